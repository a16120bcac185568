// The sheet's fingering from the position finder's first window.
#include "sheet/SheetFingering.h"

#include "globals/Globals.h"
#include "positions/PositionFinder.h"

namespace velmora {

// Fills a fresh Globals with the chord and tuning, runs the position finder on it and copies out
// position 1, muting the strings numbered above the root string.
std::optional<Fingering> SheetFingering(const noteset& notes, int root, const std::array<int, 7>& tuning) {
  Globals g;
  g.Tuning = tuning;
  g.ChordNotes = notes;
  g.RootNote = root;
  g.FilterOn = 0;
  g.ChordReady = 1;
  PositionFinder finder;
  finder.Search(1, g);
  if (finder.PositionCount < 1) return std::nullopt;
  Fingering fingering;
  for (int s = 1; s <= StringCount; ++s) {
    fingering.Frets[static_cast<std::size_t>(s)] =
        s > finder.RootString ? -1 : finder.Positions[1][static_cast<std::size_t>(s)];
  }
  return fingering;
}

std::array<int, 7> TuningAboveCapo(const std::array<int, 7>& tuning, int capo) {
  std::array<int, 7> raised = tuning;
  for (int s = 1; s <= StringCount; ++s) {
    int& note = raised[static_cast<std::size_t>(s)];
    // Notes run 1..12, so the sum is taken from 0 and moved back; note 12 with capo 3 gives (11 +
    // 3 + 12) % 12 + 1 = 3.
    note = (note - 1 + capo % 12 + 12) % 12 + 1;
  }
  return raised;
}

}  // namespace velmora
