// A grid of chord boxes on a page: the chords it holds and the rows they stand in.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "sheet/Pages.h"

namespace velmora {

// One chord of a grid.
struct SheetEntry {
  std::string Title;                          // UTF-8, as the user wrote it
  std::array<int, 7> Frets{};                 // strings 1..6: -1 muted, 0 open
  std::optional<std::array<int, 7>> Fingers;  // strings 1..6: 0 none, 1..4, 5 the thumb
  bool operator==(const SheetEntry&) const = default;
};

// The entries with every repeat left out (the same title and fingering as an earlier one), in
// the order of first appearance.
std::vector<SheetEntry> DistinctEntries(const std::vector<SheetEntry>& entries);

// The boxes of each entry, mirrored for a left-handed player.
std::vector<ChordBoxDrawing> DrawEntries(const std::vector<SheetEntry>& entries, bool leftHanded);

// Rows of boxes across a width: each box centred in its column and as wide as the column allows
// (less a gap), at most maxScale box units to a sheet unit.
struct GridRows {
  int Left = 0;
  int Columns = 1;
  double CellWidth = 0;
  double Scale = 1;
  int RowPitch = 0;   // from one row's top to the next
  int BoxHeight = 0;  // of the tallest box, in sheet units
  // A box in `column` of the row whose top is at `top`.
  PlacedBox Place(int column, int top, ChordBoxDrawing drawing) const;
};
GridRows RowsFor(int left, int width, int columns, int tallestBox, double maxScale, int columnGap, int rowGap);

}  // namespace velmora
