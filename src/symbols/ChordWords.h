// The chord a line of words names: note names ("C E G", "Bb: D F") or one chord symbol
// ("Cmaj7", "C7(b9,#11)", "Cmi add9"), and the input of the songbook's search for it.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "fingering/Voicing.h"
#include "globals/ConfigTables.h"
#include "globals/NoteSet.h"
#include "symbols/ChordSymbol.h"
#include "symbols/NoteWords.h"

namespace velmora {

struct WrittenChord {
  noteset Notes;                      // every note that sounds, a slash bass included
  int Root = 0;                       // 1..12
  SpelledNote RootName;               // the root as written
  int NoteCount = 0;                  // the notes as written, repeats included
  std::optional<int> Bass;            // a slash chord's bass, the lowest note
  std::optional<ChordSymbol> Symbol;  // set when the words were a chord symbol
};

struct ChordWordsRead {
  std::optional<WrittenChord> Chord;
  ReadingError Error;  // set when Chord is empty
};

// Whether a line reads as one chord symbol rather than as note names: no root is given, no
// "NOTE:" prefix stands before the notes, and at most one of its words (a bass after a slash
// aside) is a note name, as in "Cmi add9" or "C / G"; one note name alone is a symbol in
// capitals (C is C major), the note in small letters ("c").
bool ReadsAsSymbol(std::string_view line, bool rootGiven);

// Reads a line as note names or as one symbol (ReadChordSymbol against tables), as ReadsAsSymbol
// tells. root, when given, is the root of the notes.
ChordWordsRead ReadChordWords(std::string_view text, const ConfigTables& tables,
                              std::optional<int> root = std::nullopt);

// Note names only: the first the root unless a leading "NOTE:" (or root) gives another.
ChordWordsRead ParseChord(std::string_view line, std::optional<int> root = std::nullopt);

// The chord of a symbol as read.
WrittenChord ChordOfSymbol(ChordSymbol symbol);

// Six strings hold at most six different notes. A symbol of more leaves out its perfect fifth
// (unless that is its bass), as players do; still more, or note names of more, is an error text.
std::optional<std::string> FitToSixStrings(WrittenChord& chord);

// The chord as the songbook's search takes it: a slash chord's notes are its chord's, a bass
// that is none of them apart.
ChordToVoice VoiceOf(const WrittenChord& chord);

}  // namespace velmora
