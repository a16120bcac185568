// Where a General MIDI SoundFont is looked for, which ones are tried, and what to say when none
// can be used.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace velmora {

// The environment variable that replaces the folders searched (a colon-separated list).
inline constexpr const char* SoundFontPathVariable = "VELMORA_SOUNDFONT_PATH";

// The folders to search: those of the variable's value when it is set (even to nothing), else
// the ones Debian's SoundFont packages install into.
std::vector<std::string> SoundFontFolders(const char* variableValue);

// The known General MIDI SoundFonts (the system's default-GM.sf2 first, then FluidR3_GM.sf2,
// then TimGM6mb.sf2) found as readable files, folder by folder: the order they are tried in.
std::vector<std::string> SoundFontCandidates(const std::vector<std::string>& folders);

// The first of the candidates.
std::optional<std::string> FindSoundFont(const std::vector<std::string>& folders);

// The SoundFonts Debian's packages install, and the packages.
struct PackagedSoundFont {
  const char* Path;
  const char* Package;
};
inline constexpr PackagedSoundFont PackagedSoundFonts[] = {
    {"/usr/share/sounds/sf2/TimGM6mb.sf2", "timgm6mb-soundfont"},
    {"/usr/share/sounds/sf2/FluidR3_GM.sf2", "fluid-soundfont-gm"},
};

// A search that found no SoundFont to use.
struct FailedSoundFontSearch {
  std::vector<std::string> Folders;     // searched, in order
  bool FromVariable = false;            // the folders are the variable's
  std::vector<std::string> Unreadable;  // candidates that would not load
};

// The one line that says so: the folders searched, the files that would not load, and what to
// do, by what `exists` says of the packages' files: reinstall a package whose file is there but
// failed, point the variable at one that is there but was not searched, install one only when
// none is there.
std::string NoSoundFontMessage(const FailedSoundFontSearch& search,
                               const std::function<bool(const std::string&)>& exists);
// The same, asking this machine's file system.
std::string NoSoundFontMessage(const FailedSoundFontSearch& search);

}  // namespace velmora
