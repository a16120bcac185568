// Where a General MIDI SoundFont is looked for, and which one is taken.
#pragma once

#include <optional>
#include <string>
#include <vector>

namespace velmora {

// The environment variable that replaces the folders searched (a colon-separated list).
inline constexpr const char* SoundFontPathVariable = "VELMORA_SOUNDFONT_PATH";

// The folders to search: those of the variable's value when it is set (even to nothing), else
// the ones Debian's SoundFont packages install into.
std::vector<std::string> SoundFontFolders(const char* variableValue);

// The first of the known General MIDI SoundFonts (the system's default-GM.sf2 first, then
// FluidR3_GM.sf2, then TimGM6mb.sf2) found as a readable file, folder by folder.
std::optional<std::string> FindSoundFont(const std::vector<std::string>& folders);

// What to say when none is found.
inline constexpr const char* NoSoundFontMessage =
    "No sound: no General MIDI SoundFont found. Install timgm6mb-soundfont (or fluid-soundfont-gm).";

}  // namespace velmora
