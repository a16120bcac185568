// Reading note names and lines of note words.
#include "symbols/NoteWords.h"

#include <array>

#include "globals/NoteNames.h"
#include "globals/Quoted.h"

namespace velmora {

namespace {

// The natural notes by letter, C first.
constexpr std::array<int, 7> NaturalNotes = {1, 3, 5, 6, 8, 10, 12};

// Both signs take three bytes in UTF-8, and ReadNoteAt relies on their equal length.
constexpr std::string_view SharpSign = "\u266F";
constexpr std::string_view FlatSign = "\u266D";

}  // namespace

// The letter is not checked and must be 0..6.
int NaturalNote(int letter) { return NaturalNotes[static_cast<std::size_t>(letter)]; }

// The sign can step over the end of the octave: B# is 12 + 1 = 13 and wraps to 1 (C), Cb is 1 - 1
// = 0 and wraps to 12 (B).
int SpelledNote::Note() const { return WrapNote(NaturalNote(Letter) + Accidental); }

std::string SpelledNote::Text() const {
  std::string text(1, "CDEFGAB"[Letter]);
  if (Accidental > 0) text += '#';
  if (Accidental < 0) text += 'b';
  return text;
}

SpelledNote SharpSpelled(int note) {
  const std::string_view name = NoteNames[static_cast<std::size_t>(WrapNote(note))];
  // The result is used unchecked, so the names in NoteNames for 1..12 must start with a note that
  // ReadNoteAt reads.
  return ReadNoteAt(name)->Spelled;
}

std::optional<NoteAt> ReadNoteAt(std::string_view text) {
  if (text.empty()) return std::nullopt;
  const char letter = static_cast<char>(text[0] >= 'a' && text[0] <= 'z' ? text[0] - 'a' + 'A' : text[0]);
  if (letter < 'A' || letter > 'G') return std::nullopt;
  // Letters are counted from C: A gives (-2 + 7) % 7 = 5 and B gives 6.
  NoteAt at{{(letter - 'C' + 7) % 7, 0}, 1};
  const std::string_view rest = text.substr(1);
  // A 'b' in second place is a flat even after a small letter, so "bb" is B flat.
  if (rest.starts_with('#') || rest.starts_with('b')) {
    at.Spelled.Accidental = rest[0] == '#' ? 1 : -1;
    at.Length = 2;
  } else if (rest.starts_with(SharpSign) || rest.starts_with(FlatSign)) {
    at.Spelled.Accidental = rest.starts_with(SharpSign) ? 1 : -1;
    at.Length = 1 + SharpSign.size();
  }
  return at;
}

std::optional<SpelledNote> ReadNoteWord(std::string_view word) {
  const auto at = ReadNoteAt(word);
  // Bytes left over mean the word is more than a note: "Am" and "C##" give nothing.
  if (!at || at->Length != word.size()) return std::nullopt;
  return at->Spelled;
}

std::vector<Word> WordsAt(std::string_view line) {
  std::vector<Word> words;
  for (std::size_t i = 0; i < line.size(); ++i) {
    const char c = line[i];
    if (c == ' ' || c == '\t' || c == ',' || c == '\r' || c == '\n') continue;
    // A new word starts where i is not right behind the last one, so a run of separators makes one
    // break: "C, E" gives C at 0 and E at 3.
    if (words.empty() || words.back().Offset + words.back().Text.size() != i) words.push_back({"", i});
    words.back().Text += c;
  }
  return words;
}

std::vector<std::string> SplitWords(std::string_view line) {
  std::vector<std::string> texts;
  for (Word& word : WordsAt(line)) texts.push_back(std::move(word.Text));
  return texts;
}

NotesParse ParseNotes(std::string_view line) {
  NotesParse result;
  for (const Word& word : WordsAt(line)) {
    const auto note = ReadNoteWord(word.Text);
    if (!note) {
      result.Error =
          "unknown note name " + Quoted(word.Text) + " (use C C# D D# E F F# G G# A A# B, or flats)";
      result.Offset = word.Offset;
      result.Length = word.Text.size();
      // The notes read before the bad word are dropped, so a failed line gives none.
      result.Notes.clear();
      return result;
    }
    result.Notes.push_back(note->Note());
  }
  return result;
}

}  // namespace velmora
