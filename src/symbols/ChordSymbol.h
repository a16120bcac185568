// Chord symbols ("Am7", "F#m7b5", "C7(b9,#11)", "B♭/D") read by the chord-symbol grammar and named
// by the chord types of a configuration where it lists them.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "globals/ConfigTables.h"
#include "globals/NoteSet.h"
#include "symbols/NoteWords.h"

namespace velmora {

// A chord symbol as read.
struct ChordSymbol {
  std::string Name;                 // the symbol as typed, the spaces around it left out (UTF-8)
  SpelledNote Root;                 // as typed
  std::vector<SpelledNote> Notes;   // each note once, spelled by its degree above the root, in the
                                    // order of their intervals, the root first
  std::optional<SpelledNote> Bass;  // the note after '/', also when it is one of Notes
  // The configuration's chord type that names these notes on this root (its name written after
  // the root reads back as them), 0 when it lists none.
  int ChordType = 0;
  std::string TypeName;  // that chord type's name, UTF-8

  noteset NoteSet() const;
  // Notes and the bass together: what a fingering of the symbol sounds.
  noteset Sounding() const;
};

// Why a chord cannot be read, and where.
struct ReadingError {
  std::string Message;                   // one line, naming the word
  std::size_t Offset = 0;                // the first byte of the text at fault
  std::size_t Length = 0;                // the bytes at fault
  std::vector<std::string> Suggestions;  // the nearest readings, each with the root as typed
};

struct SymbolRead {
  std::optional<ChordSymbol> Symbol;
  ReadingError Error;  // set when Symbol is empty
};

// Reads a symbol (UTF-8): a root, what follows it as the grammar reads it (SymbolGrammar.h),
// then optionally '/' and a bass note. Where what follows the root is exactly the name of a
// chord type of the tables (Windows-1252), that chord type's notes are taken, unless they lack a
// note the name spells out as an alteration or an added note, or hold one it leaves out. A symbol
// that does not read gives one line naming it and its nearest readings.
SymbolRead ReadChordSymbol(std::string_view text, const ConfigTables& tables);

// The name of a reading as the program prints it: the root, the configuration's name where it
// names the chord, else the grammar's own spelling of its notes ("7(b9,#11)"); then '/' and the
// bass. Read again against the same tables, it gives the same notes.
std::string PrintedName(const ChordSymbol& symbol, const ConfigTables& tables);

}  // namespace velmora
