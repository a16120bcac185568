// Any bytes as a chord symbol, against the shipped configuration and one with names of its own:
// a reading's notes are always a valid set, spelled with one sign at most, and the name printed
// for a reading reads back as the same notes; a refusal points into the text and suggests only
// readings; a line of words gives a chord or an error, and six strings at most.
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>

#include "globals/Cp1252.h"
#include "globals/ReadConfig.h"
#include "symbols/ChordSymbol.h"
#include "symbols/ChordWords.h"

namespace {

using namespace velmora;

// Each input goes through the symbol reader and then the word reader, under both configurations,
// and the first rule that fails prints the text and aborts the process. The two table pointers are
// filled once by the initializer, which has to run before any input. A symbol that reads is
// checked field by field first, then printed and read again, and last read with blanks around it.
// A refused symbol is judged by its error alone.
[[noreturn]] void Broken(const std::string& what, std::string_view text) {
  // The view has no terminating zero, so its length is passed as the precision; a zero byte inside
  // the text still ends the printed part.
  std::fprintf(stderr, "ChordSymbolFuzzer: %s (\"%.*s\")\n", what.c_str(), static_cast<int>(text.size()),
               text.data());
  std::abort();
}

// Both point into static results held by LLVMFuzzerInitialize and stay null until it has run.
const ConfigTables* Shipped = nullptr;
const ConfigTables* Own = nullptr;

// Bit k of the result stands for k semitones above the root, so the mask does not depend on which
// root it is. With root 10, note 1 gives (1 - 10 + 12) % 12 = 3 and sets bit 3.
std::uint16_t IntervalsOf(const noteset& notes, int root) {
  std::uint16_t bits = 0;
  for (int n = 1; n <= 12; ++n) {
    if (notes.Has(n)) bits = static_cast<std::uint16_t>(bits | 1U << ((n - root + 12) % 12));
  }
  return bits;
}

void CheckNote(const SpelledNote& note, std::string_view text) {
  if (note.Letter < 0 || note.Letter > 6 || note.Accidental < -1 || note.Accidental > 1)
    Broken("a note is no note", text);
}

void CheckReading(const ChordSymbol& s, const ConfigTables& tables, std::string_view text) {
  if (s.Notes.empty() || !(s.Notes.front() == s.Root)) Broken("the notes do not start at the root", text);
  CheckNote(s.Root, text);
  // Starting at -1 lets the root through with interval 0. The strict rise after it rules out
  // duplicates as well as disorder: notes 1, 5, 8 over root 1 give 0, 4, 7.
  int last = -1;
  for (const SpelledNote& note : s.Notes) {
    CheckNote(note, text);
    const int interval = (note.Note() - s.Root.Note() + 12) % 12;
    if (interval <= last) Broken("the notes are not each once in the order of their intervals", text);
    last = interval;
  }
  if (s.NoteSet().Count() != static_cast<int>(s.Notes.size()))
    Broken("the note set differs from the notes", text);
  // Notes leaves the bass out of account, so it is added to a copy here; a bass that is already a
  // chord note changes nothing.
  noteset sounding = s.NoteSet();
  if (s.Bass) {
    CheckNote(*s.Bass, text);
    sounding.Add(s.Bass->Note());
  }
  if (!(s.Sounding() == sounding)) Broken("the sounding notes are not the notes and the bass", text);
  // Type 0 means that no listed type fits, and real slots start at 1. The range has to be checked
  // before the number is used as an index below.
  if (s.ChordType < 0 || s.ChordType > tables.ChordCount) Broken("no such chord type", text);
  if (s.ChordType != 0) {
    std::uint16_t type = 0;
    // Listed intervals count the root as 1, hence the minus one. Shorter chords repeat values to
    // fill the six places and the OR absorbs them: 1,5,8,1,5,8 sets bits 0, 4 and 7.
    for (int k = 1; k <= 6; ++k)
      type = static_cast<std::uint16_t>(type | 1U << (tables.Chords[s.ChordType].Values[k] - 1));
    if (type != IntervalsOf(s.NoteSet(), s.Root.Note())) Broken("the chord type named has other notes", text);
    // Table names are Windows-1252 and the reading's name is UTF-8, so they are compared after
    // conversion.
    if (s.TypeName != Cp1252ToUtf8(tables.Chords[s.ChordType].Name))
      Broken("the chord type's name is another", text);
  }
}

void CheckSymbol(std::string_view text, const ConfigTables& tables) {
  const SymbolRead read = ReadChordSymbol(text, tables);
  if (!read.Symbol) {
    const ReadingError& e = read.Error;
    if (!e.Message.starts_with("unknown ")) Broken("an unknown message: " + e.Message, text);
    // Testing the offset first keeps the subtraction from wrapping, and no sum is formed that
    // could overflow. In a text of 5 bytes, offset 3 allows a length of at most 2, and an empty
    // range at the very end passes.
    if (e.Offset > text.size() || e.Length > text.size() - e.Offset)
      Broken("the fault lies outside the text", text);
    for (const std::string& suggestion : e.Suggestions) {
      if (!ReadChordSymbol(suggestion, tables).Symbol)
        Broken("a suggestion does not read: " + suggestion, text);
    }
    return;
  }
  const ChordSymbol& s = *read.Symbol;
  CheckReading(s, tables, text);
  const std::string printed = PrintedName(s, tables);
  const SymbolRead again = ReadChordSymbol(printed, tables);
  if (!again.Symbol) Broken("the printed name " + printed + " does not read: " + again.Error.Message, text);
  const ChordSymbol& a = *again.Symbol;
  // The roots must agree in spelling, but the basses only in pitch. Comparing has_value first
  // guarantees that a.Bass is set when it is dereferenced.
  if (!(a.NoteSet() == s.NoteSet()) || !(a.Root == s.Root) || a.Bass.has_value() != s.Bass.has_value() ||
      (s.Bass && a.Bass->Note() != s.Bass->Note()) || a.ChordType != s.ChordType) {
    Broken("the printed name " + printed + " reads as other notes", text);
  }
  const std::string spaced = " " + std::string(text) + "\t";
  const SymbolRead padded = ReadChordSymbol(spaced, tables);
  if (!padded.Symbol || !(padded.Symbol->NoteSet() == s.NoteSet()))
    Broken("spaces around it change it", text);
}

void CheckWords(std::string_view text, const ConfigTables& tables) {
  ChordWordsRead read = ReadChordWords(text, tables);
  if (!read.Chord) {
    if (read.Error.Message.empty()) Broken("no chord and no error", text);
    return;
  }
  WrittenChord& chord = *read.Chord;
  // The root is held both as a number and as a spelled name, and the two must give the same note.
  if (chord.Notes.Empty() || chord.Root < 1 || chord.Root > 12 || chord.RootName.Note() != chord.Root)
    Broken("a chord of words without notes or root", text);
  // Here the bass belongs to Notes, unlike in a ChordSymbol, where it is kept apart.
  if (chord.Bass && !chord.Notes.Has(*chord.Bass)) Broken("the bass does not sound", text);
  // The count is taken after FitToSixStrings has run, and the limit is waived when that call
  // returns true.
  if (!FitToSixStrings(chord) && chord.Notes.Count() > 6) Broken("more than six notes on six strings", text);
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  // Static storage keeps both results alive after the return, since the global pointers refer to
  // their tables.
  static const ConfigResult shipped = ReadConfig(VELMORA_SOURCE_DIR "/resources/chords.cfg");
  // Names the grammar reads otherwise (11 without the third, 7-5 without the fifth, M as the
  // major seventh), one that starts with a sign, and one it does not read.
  static const ConfigResult own = ReadConfigText(
      "^maj,1,5,8,1,5,8\r\n^11,1,8,11,3,6,1\r\n^7-5,1,5,11,1,5,11\r\n^M,1,5,8,12,1,5\r\n^b5,1,5,7,1,5,7\r\n"
      "^power,1,8,1,8,1,8\r\n^7(no5),1,5,11,1,5,11\r\n~u,1,1,1,1,1,1,1,1,1,1,1,1\r\n%Standard,5,10,3,8,12,"
      "5\r\n");
  if (!shipped.Ok() || !own.Ok()) Broken("the configurations do not read", "");
  Shipped = &shipped.Tables;
  Own = &own.Tables;
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  for (const ConfigTables* tables : {Shipped, Own}) {
    CheckSymbol(text, *tables);
    CheckWords(text, *tables);
  }
  return 0;
}
