// Transposition: note names by scale degree, keys by their usual names, chords by root and bass.
#include "songs/Transposition.h"

#include <array>
#include <cctype>

#include "globals/AsciiText.h"
#include "globals/NoteSet.h"
#include "symbols/ChordSymbol.h"

namespace velmora {

namespace {

constexpr std::array<char, 7> Letters = {'C', 'D', 'E', 'F', 'G', 'A', 'B'};
constexpr std::array<int, 7> LetterNotes = {1, 3, 5, 6, 8, 10, 12};
// The degree (0 the tonic .. 6 the seventh) whose letter a note this many semitones above the
// tonic takes, in a major key and in a minor one alike: the flat second, the third (minor in
// major, major in minor), the sharp fourth, the sixth and the seventh each share a letter.
constexpr std::array<int, 12> DegreeOfStep = {0, 1, 1, 2, 2, 3, 3, 4, 5, 5, 6, 6};

constexpr std::array<std::string_view, 13> MajorKeys = {"",   "C", "Db", "D", "Eb", "E", "F",
                                                        "F#", "G", "Ab", "A", "Bb", "B"};
constexpr std::array<std::string_view, 13> MinorKeys = {"",    "Cm", "C#m", "Dm", "Ebm", "Em", "Fm",
                                                        "F#m", "Gm", "G#m", "Am", "Bbm", "Bm"};

int LetterIndex(char letter) {
  for (std::size_t i = 0; i < Letters.size(); ++i) {
    if (Letters[i] == letter) return static_cast<int>(i);
  }
  return 0;
}

// Flat keys write a black key as a flat where its degree gives no letter.
bool FlatKey(MusicalKey key) {
  const int major = key.Minor ? WrapNote(key.Tonic + 3) : key.Tonic;
  return major == 6 || major == 11 || major == 4 || major == 9 || major == 2;
}

}  // namespace

std::optional<MusicalKey> ReadKey(std::string_view text) {
  while (!text.empty() && (text.front() == ' ' || text.front() == '\t')) text.remove_prefix(1);
  while (!text.empty() && (text.back() == ' ' || text.back() == '\t')) text.remove_suffix(1);
  if (text.empty()) return std::nullopt;
  std::string word(text);
  word[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(word[0])));
  const auto root = ReadNoteAt(word);
  if (!root) return std::nullopt;
  std::string rest = AsciiLower(std::string_view(word).substr(root->Length));
  while (!rest.empty() && rest.front() == ' ') rest.erase(0, 1);
  if (rest.empty() || rest == "maj" || rest == "major" || rest == "dur") return MusicalKey{root->Note, false};
  if (rest == "m" || rest == "min" || rest == "minor" || rest == "-" || rest == "moll")
    return MusicalKey{root->Note, true};
  return std::nullopt;
}

std::string KeyName(MusicalKey key) {
  const auto tonic = static_cast<std::size_t>(WrapNote(key.Tonic));
  return std::string(key.Minor ? MinorKeys[tonic] : MajorKeys[tonic]);
}

std::string SpellNote(int note, MusicalKey key) {
  note = WrapNote(note);
  const int tonicLetter = LetterIndex(KeyName(key).front());
  const int step = WrapNote(note - key.Tonic + 1) - 1;
  const auto letter =
      static_cast<std::size_t>((tonicLetter + DegreeOfStep[static_cast<std::size_t>(step)]) % 7);
  int sign = (note - LetterNotes[letter] + 12) % 12;
  if (sign > 6) sign -= 12;
  const char l = Letters[letter];
  const bool awkward = (sign == 1 && (l == 'E' || l == 'B')) || (sign == -1 && (l == 'C' || l == 'F'));
  if (sign == 0) return std::string(1, l);
  if (!awkward && sign == 1) return std::string(1, l) + '#';
  if (!awkward && sign == -1) return std::string(1, l) + 'b';
  // The plain name of the note: a natural, else the key's kind of sign on the letter beside it.
  const bool flat = FlatKey(key);
  for (std::size_t i = 0; i < Letters.size(); ++i) {
    if (LetterNotes[i] == note) return std::string(1, Letters[i]);
  }
  for (std::size_t i = 0; i < Letters.size(); ++i) {
    if (LetterNotes[i] == WrapNote(note + (flat ? 1 : -1)))
      return std::string(1, Letters[i]) + (flat ? 'b' : '#');
  }
  return std::string(1, l);  // not reached: every note is a letter or beside one
}

std::optional<RootAndBass> ReadRootAndBass(std::string_view chord) {
  const auto root = ReadNoteAt(chord);
  if (!root) return std::nullopt;
  RootAndBass found{{0, root->Length, root->Note}, std::nullopt};
  const std::size_t slash = chord.rfind('/');
  if (slash != std::string_view::npos && slash >= root->Length) {
    const std::string_view after = chord.substr(slash + 1);
    const auto bass = ReadNoteAt(after);
    if (bass && bass->Length == after.size()) found.Bass = NoteInText{slash + 1, bass->Length, bass->Note};
  }
  return found;
}

std::optional<MusicalKey> KeyOfChord(std::string_view chord) {
  const auto notes = ReadRootAndBass(chord);
  if (!notes) return std::nullopt;
  const std::string_view quality = chord.substr(notes->Root.Length);
  const bool minor = (quality.starts_with("m") && !quality.starts_with("maj")) || quality.starts_with("-");
  return MusicalKey{notes->Root.Note, minor};
}

MusicalKey Moved(MusicalKey key, int semitones) { return {WrapNote(key.Tonic + semitones), key.Minor}; }

std::string TransposeChord(std::string_view chord, int semitones, MusicalKey key) {
  const auto notes = ReadRootAndBass(chord);
  if (!notes || semitones % 12 == 0) return std::string(chord);
  std::string moved(chord);
  // The bass first: it stands after the root, so the root's offset holds.
  if (notes->Bass) {
    moved.replace(notes->Bass->Offset, notes->Bass->Length, SpellNote(notes->Bass->Note + semitones, key));
  }
  moved.replace(0, notes->Root.Length, SpellNote(notes->Root.Note + semitones, key));
  return moved;
}

std::string TransposeKeyText(std::string_view text, int semitones) {
  const auto key = ReadKey(text);
  if (!key || semitones % 12 == 0) return std::string(text);
  std::size_t start = 0;
  while (start < text.size() && (text[start] == ' ' || text[start] == '\t')) ++start;
  std::string upper(text.substr(start));
  upper[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(upper[0])));
  const std::size_t rootLength = ReadNoteAt(upper)->Length;
  std::string name = KeyName(Moved(*key, semitones));
  if (key->Minor) name.pop_back();  // the 'm' of the name; the text's own word for minor stays
  std::string moved(text);
  moved.replace(start, rootLength, name);
  return moved;
}

std::optional<MusicalKey> WrittenKey(const Song& song, const ChordAt& chord) {
  if (chord.Key >= 0 && chord.Key < static_cast<int>(song.Keys.size())) {
    if (const auto key = ReadKey(song.Keys[static_cast<std::size_t>(chord.Key)].Text)) return key;
  }
  for (const SongItem& item : song.Items) {
    for (const ChordAt& first : item.Chords) {
      if (first.Kind != ChordKind::Chord) continue;
      if (const auto key = KeyOfChord(first.Text)) return key;
    }
  }
  return std::nullopt;
}

std::string ShownChord(const Song& song, const ChordAt& chord, int semitones) {
  const int total = chord.Transpose + semitones;
  if (chord.Kind != ChordKind::Chord || total % 12 == 0) return chord.Text;
  const auto key = WrittenKey(song, chord);
  if (!key) return chord.Text;
  return TransposeChord(chord.Text, total, Moved(*key, total));
}

}  // namespace velmora
