// Chord symbols ("Am7", "F#m7b5", "C/G") read against the chord types of a configuration.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "globals/ConfigTables.h"
#include "globals/NoteSet.h"

namespace velmora {

// A chord symbol as read: its root, the chord type of the configuration it names, and the bass
// after a slash.
struct ChordSymbol {
  std::string Name;         // the symbol as typed (UTF-8), the name to show
  int Root = 0;             // 1..12
  int ChordType = 0;        // the slot in ConfigTables::Chords
  std::vector<int> Notes;   // the chord type's notes, each once, in the order of their intervals
  std::optional<int> Bass;  // the note after '/', also when it is one of Notes

  // Notes and the bass together: what a fingering of the symbol sounds.
  noteset Sounding() const;
};

struct SymbolRead {
  std::optional<ChordSymbol> Symbol;
  std::string Error;  // set when Symbol is empty: one line, naming the word and the nearest names
};

// Reads a root (C D E F G A B, then '#' or 'b'), a chord type of the tables by its name or by one
// of the usual spellings (ChordTypeAliases), nothing for the first chord type, then optionally
// '/' and a bass note. The longest name that leaves a valid rest wins, so "Cmaj7" is never
// "Cmaj" and junk. text is UTF-8 (the spellings hold signs like the delta that Windows-1252
// lacks); the tables' names are Windows-1252.
SymbolRead ReadChordSymbol(std::string_view text, const ConfigTables& tables);

// A usual spelling and the configuration name it stands for when the configuration has that name
// and no chord type of its own spelled the same way.
struct ChordTypeAlias {
  std::string_view Spelling;  // UTF-8
  std::string_view Name;      // Windows-1252, as in chords.cfg
};
extern const std::vector<ChordTypeAlias> ChordTypeAliases;

// A note name at the start of text: an upper-case letter C..B and an optional '#' or 'b'.
// Gives the note 1..12 and the bytes read, or nothing.
struct NoteAt {
  int Note = 0;
  std::size_t Length = 0;
};
std::optional<NoteAt> ReadNoteAt(std::string_view text, bool withAccidental = true);

}  // namespace velmora
