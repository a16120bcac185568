// Which chords.cfg velmora-cli reads: the one named, else the one in the working directory,
// else the user's own, else the default installed with the program.
#pragma once

#include <optional>
#include <string>

#include "cli/Commands.h"

namespace velmora::cli {

// The installed default: share/velmora/chords.cfg beside the program's own bin folder (so an
// unpacked or relocated installation finds its own), else the one of the install prefix.
std::string InstalledConfig();

// The path to read: `given` when there is one, else ./chords.cfg when anything by that name
// exists, else (for a velmora-cli run from its build tree) the source tree's
// resources/chords.cfg, else the user's own (UserConfig) when that exists, else the installed
// default when that exists, else "chords.cfg" (whose absence the reader reports). With --verbose, says on
// standard error which file that is.
std::string ConfigToRead(const std::optional<std::string>& given, Io io);

// What a command says when the configuration at path was refused with the reader's message:
// "cannot open the configuration PATH: reason" when it could not be opened, else "PATH: " and
// the message on one line.
std::string ConfigRefusal(const std::string& path, const std::string& message);

}  // namespace velmora::cli
