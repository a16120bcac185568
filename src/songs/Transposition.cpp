// Transposition: note names by scale degree, keys by their usual names, chords by root and bass.
#include "songs/Transposition.h"

#include <array>

#include "globals/AsciiText.h"
#include "globals/NoteSet.h"
#include "symbols/ChordSpelling.h"
#include "symbols/NoteWords.h"

namespace velmora {

namespace {

// The degree (0 the tonic .. 6 the seventh) whose letter a note this many semitones above the
// tonic takes, in a major key and in a minor one alike: the flat second, the third (minor in
// major, major in minor), the sharp fourth, the sixth and the seventh each share a letter.
constexpr std::array<int, 12> DegreeOfStep = {0, 1, 1, 2, 2, 3, 3, 4, 5, 5, 6, 6};

constexpr std::array<std::string_view, 13> MajorKeys = {"",   "C", "Db", "D", "Eb", "E", "F",
                                                        "F#", "G", "Ab", "A", "Bb", "B"};
constexpr std::array<std::string_view, 13> MinorKeys = {"",    "Cm", "C#m", "Dm", "Ebm", "Em", "Fm",
                                                        "F#m", "Gm", "G#m", "Am", "Bbm", "Bm"};

// A note name as a chord symbol starts with one: a capital letter, then a sharp or flat.
std::optional<NoteAt> CapitalNoteAt(std::string_view text) {
  if (text.empty() || text.front() < 'A' || text.front() > 'G') return std::nullopt;
  return ReadNoteAt(text);
}

}  // namespace

std::optional<MusicalKey> ReadKey(std::string_view text) {
  text = Trimmed(text);
  const auto root = ReadNoteAt(text);
  if (!root) return std::nullopt;
  const std::string rest = AsciiLower(Trimmed(text.substr(root->Length)));
  const int tonic = root->Spelled.Note();
  if (rest.empty() || rest == "maj" || rest == "major" || rest == "dur") return MusicalKey{tonic, false};
  if (rest == "m" || rest == "min" || rest == "minor" || rest == "-" || rest == "moll")
    return MusicalKey{tonic, true};
  return std::nullopt;
}

std::string KeyName(MusicalKey key) {
  const auto tonic = static_cast<std::size_t>(WrapNote(key.Tonic));
  return std::string(key.Minor ? MinorKeys[tonic] : MajorKeys[tonic]);
}

std::string SpellNote(int note, MusicalKey key) {
  const SpelledNote tonic = ReadNoteAt(KeyName(key))->Spelled;
  const int step = WrapNote(note - key.Tonic + 1) - 1;
  const SpelledNote spelled = SpellAbove(tonic, DegreeOfStep[static_cast<std::size_t>(step)], step);
  // E#, B#, Cb and Fb are written as the naturals they sound, as chord charts write them.
  constexpr int C = 0, E = 2, F = 3, B = 6;
  const bool awkward = (spelled.Accidental == 1 && (spelled.Letter == E || spelled.Letter == B)) ||
                       (spelled.Accidental == -1 && (spelled.Letter == C || spelled.Letter == F));
  return awkward ? SharpSpelled(WrapNote(note)).Text() : spelled.Text();
}

std::optional<RootAndBass> ReadRootAndBass(std::string_view chord) {
  const auto root = CapitalNoteAt(chord);
  if (!root) return std::nullopt;
  RootAndBass found{{0, root->Length, root->Spelled.Note()}, std::nullopt};
  const std::size_t slash = chord.rfind('/');
  if (slash != std::string_view::npos && slash >= root->Length) {
    const std::string_view after = chord.substr(slash + 1);
    const auto bass = CapitalNoteAt(after);
    if (bass && bass->Length == after.size()) {
      found.Bass = NoteInText{slash + 1, bass->Length, bass->Spelled.Note()};
    }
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
  const std::size_t start = text.find_first_not_of(" \t");
  const std::size_t rootLength = ReadNoteAt(text.substr(start))->Length;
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
