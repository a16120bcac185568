// Parsing of note names and chord lines for velmora-cli.
#include "cli/NoteParsing.h"

#include <cctype>

#include "cli/CommandSupport.h"
#include "globals/Globals.h"

namespace velmora::cli {

// Turns typed note names into numbers from 1 for C to 12 for B, and lines of them into chords.
// SplitWords cuts the line, ParseNoteName reads each word, ParseNotes gathers them, ParseChord
// adds the root and ParseStringChord the limit of six strings. Failures travel up as text in
// Error, with no chord set.
std::optional<int> ParseNoteName(std::string_view word) {
  if (word.empty() || word.size() > 2) return std::nullopt;
  static constexpr int Naturals[7] = {10, 12, 1, 3, 5, 6, 8};  // A B C D E F G
  // Only the letter may be in either case; the flat sign must be a small b, so 'bb' is B flat, 11,
  // and 'BB' is refused.
  const char letter = static_cast<char>(std::toupper(static_cast<unsigned char>(word[0])));
  if (letter < 'A' || letter > 'G') return std::nullopt;
  int note = Naturals[letter - 'A'];
  if (word.size() == 2) {
    if (word[1] == '#') {
      ++note;
    } else if (word[1] == 'b') {
      --note;
    } else {
      return std::nullopt;
    }
  }
  // B# comes here as 13 and Cb as 0; wrapping makes them 1 and 12.
  return WrapNote(note);
}

std::vector<std::string> SplitWords(std::string_view line) {
  std::vector<std::string> words;
  std::string word;
  for (char c : line) {
    if (c == ' ' || c == '\t' || c == ',' || c == '\r' || c == '\n') {
      if (!word.empty()) words.push_back(std::move(word));
      // A moved-from string has no promised content, so it is emptied before the next word.
      word.clear();
    } else {
      word += c;
    }
  }
  if (!word.empty()) words.push_back(std::move(word));
  return words;
}

// One bad word drops the notes already read. An empty line gives no notes and no error, which
// ParseChord then refuses.
NotesParse ParseNotes(std::string_view line) {
  NotesParse result;
  for (const auto& word : SplitWords(line)) {
    const auto note = ParseNoteName(word);
    if (!note) {
      result.Error = "unknown note name " + Quoted(word) + " (use C C# D D# E F F# G G# A A# B, or flats)";
      result.Notes.clear();
      return result;
    }
    result.Notes.push_back(*note);
  }
  return result;
}

// A prefix beats rootOverride, which beats the first note: 'G: C E G' has root 8 and notes 1, 5,
// 8.
ChordParse ParseChord(std::string_view line, std::optional<int> rootOverride) {
  ChordParse result;
  std::optional<int> root = rootOverride;
  if (const auto colon = line.find(':'); colon != std::string_view::npos) {
    const auto prefix = SplitWords(line.substr(0, colon));
    if (prefix.size() != 1 || !ParseNoteName(prefix[0])) {
      result.Error = "unknown root before ':': " + Quoted(line.substr(0, colon));
      return result;
    }
    root = ParseNoteName(prefix[0]);
    line = line.substr(colon + 1);
  }
  const NotesParse notes = ParseNotes(line);
  if (!notes.Error.empty()) {
    result.Error = notes.Error;
    return result;
  }
  ChordArgs chord;
  for (int note : notes.Notes) {
    if (chord.NoteCount == 0 && !root) root = note;
    chord.Notes.Add(note);
    ++chord.NoteCount;
  }
  if (chord.NoteCount == 0) {
    result.Error = "no notes given";
    return result;
  }
  // Always set by now: without a prefix or override, the first note became the root.
  chord.Root = *root;
  result.Chord = chord;
  return result;
}

ChordParse ParseStringChord(std::string_view line, std::optional<int> rootOverride) {
  ChordParse result = ParseChord(line, rootOverride);
  // Counts different notes, so 'C E G C' counts 3 although NoteCount is 4.
  if (result.Chord && result.Chord->Notes.Count() > StringCount) {
    result.Error = "more than six different notes (" + std::to_string(result.Chord->Notes.Count()) +
                   "); a chord on six strings has at most six";
    result.Chord.reset();
  }
  return result;
}

}  // namespace velmora::cli
