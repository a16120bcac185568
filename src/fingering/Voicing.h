// The wider voicing search of the songbook: every fingering players use for a chord, beyond the
// window finder's, with the notes a voicing may leave out.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <vector>

#include "fingering/Capo.h"
#include "globals/NoteSet.h"
#include "positions/PositionFinder.h"

namespace velmora {

// A chord to voice: its notes, its root and, for a slash chord, the note that must sound lowest
// (added to the notes when it is not one of them).
struct ChordToVoice {
  noteset Notes;
  int Root = 1;
  std::optional<int> Bass;

  bool operator==(const ChordToVoice&) const = default;
};

// Which notes a voicing must sound and which it may leave out, and which notes may be its bass.
struct VoicingRules {
  std::uint16_t Allowed = 0;      // note bits (bit n for note n) a string may sound
  std::uint16_t Required = 0;     // note bits every voicing sounds
  std::uint16_t BassAllowed = 0;  // notes the lowest sounding string may sound
  bool BassLowest = false;        // no other string may sound below it (a slash chord's bass)
};

// The rules players voice by: the root (or the slash bass) lowest, all notes present, except
// that a chord of four or more notes may leave out its perfect fifth; one of five or six notes
// under a 13th its 9th and 11th, and one with an 11th its major third, which clashes with it.
// Kept always: the third (or the sus note), the seventh, an altered fifth, the 9, 11 or 13 that
// names the chord. A diminished seventh, whose notes are symmetric, may have any of them lowest.
// A slash chord's bass is the lowest pitch that sounds, not only the lowest string's note.
VoicingRules RulesFor(const ChordToVoice& chord);

// Every fingering of the chord on frets 0..topFret: open strings anywhere, the fretted strings
// within four frets, any string muted, at least three strings sounding, each string a note of
// the chord, the required notes all there, the lowest sounding string an allowed bass. Holds
// every position the window finder gives for the chord (with no filter); a slash chord's only where
// no string sounds below its bass. Ordered by the lowest fretted fret, then string 6 to 1 from
// muted upward.
std::vector<Position> WideVoicings(const ChordToVoice& chord, const OpenStrings& strings,
                                   int topFret = FretCount);
inline std::vector<Position> WideVoicings(const ChordToVoice& chord, const Tuning& tuning,
                                          int topFret = FretCount) {
  return WideVoicings(chord, StringsWithCapo(tuning), topFret);
}

// The note bit of note 1..12.
constexpr std::uint16_t NoteBitOf(int note) { return static_cast<std::uint16_t>(1U << note); }

}  // namespace velmora
