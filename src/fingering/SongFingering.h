// A song's chords fingered together: each chord's choice among its easiest fingerings, so that
// the whole sequence is easiest to play, the hand's moves from chord to chord counted in.
#pragma once

#include <optional>
#include <vector>

#include "fingering/RankedFingerings.h"

namespace velmora {

// How many of a chord's easiest fingerings a song may choose from.
inline constexpr int SongChoices = 10;

struct SongOptions {
  FingeringOptions Fingering;  // the filter and the capo, as for one chord
  bool Each = false;           // every chord's easiest alone, the moves not counted
};

// What the hand does from one fingering to the next (both counted from the same capo), in the
// ranking's units: each fret the hand's place moves, and each finger put down anew.
int HandMovement(const Fingering& from, const Fingering& to);

// One choice per chord, in order: the one of its SongChoices easiest fingerings that makes the
// sum of every chord's cost and every move between neighbouring chords least (a chord with no
// fingering is nothing, and the moves pass over it); of equal sums the one with easier chords
// first. So the hand never moves more, in sum, than with each chord's easiest alone. A chord
// given again gets its choice where it stands.
std::vector<std::optional<Fingering>> FingerSong(const std::vector<ChordToVoice>& chords,
                                                 const Tuning& tuning, const SongOptions& options = {});

}  // namespace velmora
