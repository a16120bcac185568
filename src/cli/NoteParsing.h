// Note names as users type them on the command line: C C# Db ... B, either case.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "globals/NoteSet.h"

namespace velmora::cli {

// 1..12, or nothing for a word that is not a note name. Flats are taken as their sharps.
std::optional<int> ParseNoteName(std::string_view word);

// One chord as written: notes separated by blanks or commas, the first the root unless a
// "NOTE:" prefix (or rootOverride) gives another.
struct ChordArgs {
  noteset Notes;
  int Root = 0;
  int NoteCount = 0;  // notes as written, repeats included
};
struct ChordParse {
  std::optional<ChordArgs> Chord;
  std::string Error;  // set when Chord is empty
};
ChordParse ParseChord(std::string_view line, std::optional<int> rootOverride = std::nullopt);
// ParseChord for the commands that put the chord on the strings: six strings hold at most six
// different notes, so more are refused.
ChordParse ParseStringChord(std::string_view line, std::optional<int> rootOverride = std::nullopt);

// The notes of the words of a line, in order, repeats kept.
struct NotesParse {
  std::vector<int> Notes;
  std::string Error;  // set for a word that is no note name
};
NotesParse ParseNotes(std::string_view line);

// Splits words separated by blanks, tabs or commas.
std::vector<std::string> SplitWords(std::string_view line);

}  // namespace velmora::cli
