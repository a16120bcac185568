// The picture files of velmora-cli diagrams --svg and --png: their names and their folder.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace velmora::cli {

// A chord name (Windows-1252) as it may stand in a file name on any system: letters, digits,
// '#', '+' and '-' stay, the 0xBA sign of the diminished seventh becomes "dim7", and every other
// byte ('/' of a slash chord, blanks, accents) becomes '_'.
std::string FileNameSafe(std::string_view chordName);

// The name of picture `number` (from 1) of `count`: the number with leading zeros to three
// digits, or more when count needs them, so that the names sort in the text's order; then '-',
// the safe chord name and the extension: "001-Cdim7.svg".
std::string PictureFileName(int number, int count, std::string_view chordName, std::string_view extension);

// folder/name, with no doubled slash.
std::string PathIn(const std::string& folder, const std::string& name);

// Why folder cannot take new files (missing, not a folder, not writable), or nothing.
std::optional<std::string> FolderProblem(const std::string& folder);

}  // namespace velmora::cli
