// Note names as players type them (C, F#, Bb, B♭, either case) and lines of note words.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "globals/NoteSet.h"

namespace velmora {

// A note as it is spelled: a letter and at most one sharp or flat.
struct SpelledNote {
  int Letter = 0;      // 0..6 for C D E F G A B
  int Accidental = 0;  // -1 flat, 0 natural, +1 sharp

  int Note() const;          // 1..12
  std::string Text() const;  // "C", "F#", "Bb": the letter in capitals, the sign as '#' or 'b'

  bool operator==(const SpelledNote&) const = default;
};

// The natural note of a letter (0..6 for C D E F G A B): 1 for C ... 12 for B.
int NaturalNote(int letter);

// The note in the program's own spelling, sharps only (the spelling of NoteNames).
SpelledNote SharpSpelled(int note);

// A note name at the start of text: a letter A..G in either case, then one '#', 'b', '♯' or
// '♭'. Gives the note and the bytes read, or nothing.
struct NoteAt {
  SpelledNote Spelled;
  std::size_t Length = 0;
};
std::optional<NoteAt> ReadNoteAt(std::string_view text);

// A word that is exactly one note name, or nothing.
std::optional<SpelledNote> ReadNoteWord(std::string_view word);

// The words of a line, separated by blanks, tabs or commas, with where each starts.
struct Word {
  std::string Text;
  std::size_t Offset = 0;
};
std::vector<Word> WordsAt(std::string_view line);
// Only the words' texts.
std::vector<std::string> SplitWords(std::string_view line);

// The notes of the words of a line, in order, repeats kept.
struct NotesParse {
  std::vector<int> Notes;
  std::string Error;                   // set for a word that is no note name
  std::size_t Offset = 0, Length = 0;  // where that word stands in the line
};
NotesParse ParseNotes(std::string_view line);

}  // namespace velmora
