// Moving a song's chords by semitones, each spelled for the key they then stand in: only the
// root and the bass of a chord change, every other byte of it stays as written.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

#include "songs/Song.h"

namespace velmora {

// The most semitones a song's {transpose} (and velmora-cli's --transpose) moves its chords, up or
// down: two octaves.
inline constexpr int MaxTranspose = 24;

struct MusicalKey {
  int Tonic = 1;  // 1..12, C = 1
  bool Minor = false;
  bool operator==(const MusicalKey&) const = default;
};

// The key a {key} names: a note name, then "m", "min" or "minor" for a minor key ("G", "Em",
// "Bb", "F#m", "A minor", "C major"); nothing for anything else.
std::optional<MusicalKey> ReadKey(std::string_view text);

// The key as songbooks name it, in the spelling of fewer sharps or flats: "Eb", "F#m", "Bbm".
std::string KeyName(MusicalKey key);

// Note 1..12 as written in the key: the letter of the scale degree it is (the minor key's raised
// sixth and seventh too, and the sharp fourth, flat second, third, sixth and seventh of a major
// key), so that in A the sixth is F# and in Ab the fifth is Eb; a name that would need a double
// sign, E#, B#, Cb or Fb is written as the plain note it sounds instead.
std::string SpellNote(int note, MusicalKey key);

// A note name in a chord's text.
struct NoteInText {
  std::size_t Offset = 0, Length = 0;
  int Note = 0;  // 1..12
  bool operator==(const NoteInText&) const = default;
};

// The root at the start of a chord symbol and a bass after its last '/', where each stands; the
// bass only where all that follows the slash is a note name ("C/G", "D/F#", not "C6/9").
struct RootAndBass {
  NoteInText Root;
  std::optional<NoteInText> Bass;
};
std::optional<RootAndBass> ReadRootAndBass(std::string_view chord);

// The key a chord symbol suggests: its root, minor when "m" (not "maj"), "min" or "-" follows.
std::optional<MusicalKey> KeyOfChord(std::string_view chord);

// The chord moved by semitones, root and bass spelled for `key` (the key the moved chord stands
// in); as written when it has no root or semitones is a whole number of octaves.
std::string TransposeChord(std::string_view chord, int semitones, MusicalKey key);

// A {key}'s text moved by semitones: its note renamed as KeyName names the new key, the rest of
// the text as it was; as written when it names no key or semitones is a whole number of octaves.
std::string TransposeKeyText(std::string_view text, int semitones);

// The key a chord of the song stands in as written: the {key} in force where it stands (its
// Key), else the key of the song's first chord; nothing for a song without either.
std::optional<MusicalKey> WrittenKey(const Song& song, const ChordAt& chord);

// The key moved by semitones.
MusicalKey Moved(MusicalKey key, int semitones);

// A chord as the song shows it: moved by the song's {transpose} where it stands and by
// `semitones` more, spelled for the key it then stands in. Annotations and no-chord marks, and
// chords without a root, as written.
std::string ShownChord(const Song& song, const ChordAt& chord, int semitones);

}  // namespace velmora
