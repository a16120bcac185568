// The fingering a sheet draws for a chord, and the neck above a capo.
#pragma once

#include <array>
#include <optional>

#include "globals/NoteSet.h"

namespace velmora {

struct Fingering {
  std::array<int, 7> Frets{};                 // strings 1..6: -1 muted, 0 open
  std::optional<std::array<int, 7>> Fingers;  // strings 1..6: 0 none, 1..4
};

// The one choice of fingering for a sheet: the first position the position finder gives for the
// chord in the tuning (strings 1..6), the one `velmora-cli positions` prints first, with the
// strings below its root string muted and no finger numbers. Nothing when the chord has no
// position there.
std::optional<Fingering> SheetFingering(const noteset& notes, int root, const std::array<int, 7>& tuning);

// What the open strings sound with a capo at fret `capo`: every string capo semitones up, so
// frets found on it count from the capo.
std::array<int, 7> TuningAboveCapo(const std::array<int, 7>& tuning, int capo);

}  // namespace velmora
