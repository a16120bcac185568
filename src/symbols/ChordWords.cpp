// Reading a line as note names or as one chord symbol.
#include "symbols/ChordWords.h"

#include <algorithm>

#include "globals/Globals.h"
#include "globals/Quoted.h"

namespace velmora {

namespace {

bool IsSmallLetter(char c) { return c >= 'a' && c <= 'z'; }

}  // namespace

bool ReadsAsSymbol(std::string_view line, bool rootGiven) {
  if (rootGiven || line.find(':') != std::string_view::npos) return false;
  const std::vector<Word> words = WordsAt(line);
  // One word is a symbol unless it is a note name in small letters: "C" and "Am7" are symbols, "c"
  // is a note. Text[0] exists because WordsAt makes no empty words.
  if (words.size() == 1) return !ReadNoteWord(words[0].Text) || !IsSmallLetter(words[0].Text[0]);
  // A symbol holds one note name, its root; a bass after a slash is the other one it may hold.
  int notes = 0;
  for (std::size_t i = 0; i < words.size(); ++i) {
    // In "C / G" the word before G ends with '/', so G is not counted and one note remains: a
    // symbol. "C E G" counts three and is read as notes.
    if (ReadNoteWord(words[i].Text) && (i == 0 || !words[i - 1].Text.ends_with('/'))) ++notes;
  }
  // A blank line is no symbol, so ParseChord gets it and answers "no notes given".
  return notes < 2 && !words.empty();
}

ChordWordsRead ParseChord(std::string_view line, std::optional<int> root) {
  ChordWordsRead result;
  ReadingError& error = result.Error;
  std::optional<SpelledNote> rootName;
  if (root) rootName = SharpSpelled(*root);
  std::size_t notesAt = 0;
  // A prefix overrides the root passed in. It sets the root but adds no note: "Bb: D F" holds D
  // and F alone.
  if (const auto colon = line.find(':'); colon != std::string_view::npos) {
    const std::vector<Word> prefix = WordsAt(line.substr(0, colon));
    const auto note = prefix.size() == 1 ? ReadNoteWord(prefix[0].Text) : std::nullopt;
    if (!note) {
      error.Message = "unknown root before ':': " + Quoted(line.substr(0, colon));
      error.Length = colon;
      return result;
    }
    rootName = note;
    notesAt = colon + 1;
  }
  const NotesParse notes = ParseNotes(line.substr(notesAt));
  if (!notes.Error.empty()) {
    error.Message = notes.Error;
    // ParseNotes counts from the start of its substring, so notesAt is added to point into the
    // whole line: in "Bb: D H" the H is at 3 there and at 6 here.
    error.Offset = notesAt + notes.Offset;
    error.Length = notes.Length;
    return result;
  }
  if (notes.Notes.empty()) {
    error.Message = "no notes given";
    return result;
  }
  WrittenChord chord;
  // The first word is read again to keep its spelling, which the numbers in notes.Notes have lost
  // (Bb or A#). Both front() and the note exist, as ParseNotes has just read at least one.
  if (!rootName) rootName = ReadNoteWord(WordsAt(line.substr(notesAt)).front().Text);
  for (int note : notes.Notes) chord.Notes.Add(note);
  chord.NoteCount = static_cast<int>(notes.Notes.size());
  chord.RootName = *rootName;
  chord.Root = rootName->Note();
  result.Chord = chord;
  return result;
}

WrittenChord ChordOfSymbol(ChordSymbol symbol) {
  WrittenChord chord;
  chord.Notes = symbol.Sounding();
  chord.Root = symbol.Root.Note();
  chord.RootName = symbol.Root;
  chord.NoteCount = chord.Notes.Count();
  if (symbol.Bass) chord.Bass = symbol.Bass->Note();
  // The move comes last because the lines above still read symbol.
  chord.Symbol = std::move(symbol);
  return chord;
}

ChordWordsRead ReadChordWords(std::string_view text, const ConfigTables& tables, std::optional<int> root) {
  if (!ReadsAsSymbol(text, root.has_value())) return ParseChord(text, root);
  SymbolRead read = ReadChordSymbol(text, tables);
  ChordWordsRead result;
  if (read.Symbol) {
    result.Chord = ChordOfSymbol(std::move(*read.Symbol));
    return result;
  }
  result.Error = std::move(read.Error);
  return result;
}

std::optional<std::string> FitToSixStrings(WrittenChord& chord) {
  if (chord.Symbol && chord.Notes.Count() > StringCount) {
    const int fifth = IntervalNote(8, chord.Root);
    const auto& notes = chord.Symbol->Notes;
    const bool plainFifth =
        std::any_of(notes.begin(), notes.end(), [&](const SpelledNote& n) { return n.Note() == fifth; });
    // An empty Bass compares unequal to fifth, so a chord without a slash bass can lose its fifth
    // too. Only chord.Notes shrinks; Symbol->Notes and NoteCount keep the full chord.
    if (plainFifth && chord.Bass != fifth) chord.Notes.Remove(fifth);
  }
  const int count = chord.Notes.Count();
  if (count <= StringCount) return std::nullopt;
  std::string counted = "(";  // in steps: g++ 12 warns falsely of overlapping copies otherwise
  counted += std::to_string(count);
  counted += "); a chord on six strings has at most six";
  if (chord.Symbol)
    return "more than six different notes in " + Quoted(chord.Symbol->Name, '"') + " " + counted;
  return "more than six different notes " + counted;
}

ChordToVoice VoiceOf(const WrittenChord& chord) {
  ChordToVoice voice;
  voice.Notes = chord.Notes;
  voice.Root = chord.Root;
  // The bass is passed on here, so taking it out of voice.Notes below does not lose it.
  voice.Bass = chord.Bass;
  // A slash chord's own notes, without a bass that is none of them (C/Bb is C over Bb): the
  // ranking keeps it in the grip of that chord.
  if (chord.Symbol && chord.Bass && !chord.Symbol->NoteSet().Has(*chord.Bass))
    voice.Notes.Remove(*chord.Bass);
  return voice;
}

}  // namespace velmora
