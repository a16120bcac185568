// Where Velmora's programs look for chords.cfg when none is named: the working directory, the
// user's own configuration folder, the default installed with the program.
#pragma once

#include <string>

namespace velmora {

// Anything by that name counts, a folder or a FIFO too: the reader then says what is wrong with
// it, rather than another file being read in its place.
bool AnythingAt(const std::string& path);

// Whether the running program lies in this folder (the build tree it was built in).
bool RunsFrom(const std::string& folder);

// The user's own: $XDG_CONFIG_HOME/velmora/chords.cfg, else $HOME/.config/velmora/chords.cfg;
// empty when neither variable is set (an unset or relative XDG_CONFIG_HOME is passed over, as the
// XDG rules say).
std::string UserConfig(const char* xdgConfigHome, const char* home);

// The installed default: dataSubdir/chords.cfg beside the program's own bin folder (so an
// unpacked or relocated installation finds its own), else installedDataDir/chords.cfg.
std::string InstalledConfig(const std::string& dataSubdir, const std::string& installedDataDir);

// For a program with no chords.cfg in its working directory: the user's own when there is one,
// else the installed default when it is there, else empty.
std::string FallbackConfig(const std::string& userConfig, const std::string& installedConfig);

}  // namespace velmora
