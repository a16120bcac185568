// The chord grid's entries and rows.
#include "sheet/ChordGrid.h"

#include <algorithm>
#include <cmath>

namespace velmora {

// Turns chord entries into drawings and works out the row geometry that places them. RowsFor fixes
// one scale, cell width and pitch for a whole grid, and GridRows::Place uses them to turn a column
// and a row's top into a placed box. Repeats are found by searching the entries kept so far, which
// keeps the order of first appearance.
std::vector<SheetEntry> DistinctEntries(const std::vector<SheetEntry>& entries) {
  std::vector<SheetEntry> distinct;
  for (const SheetEntry& entry : entries) {
    if (std::find(distinct.begin(), distinct.end(), entry) == distinct.end()) distinct.push_back(entry);
  }
  return distinct;
}

std::vector<ChordBoxDrawing> DrawEntries(const std::vector<SheetEntry>& entries, bool leftHanded) {
  std::vector<ChordBoxDrawing> drawings;
  drawings.reserve(entries.size());
  for (const SheetEntry& entry : entries) {
    drawings.push_back(DrawChordBox(ChordBoxOf(entry.Title, entry.Frets, entry.Fingers, leftHanded)));
  }
  return drawings;
}

GridRows RowsFor(int left, int width, int columns, int tallestBox, double maxScale, int columnGap,
                int rowGap) {
  GridRows rows;
  rows.Left = left;
  rows.Columns = std::max(1, columns);
  rows.CellWidth = static_cast<double>(width) / rows.Columns;
  // The gap is taken off the cell before scaling, so neighbouring boxes stay apart: a cell of 225
  // with a gap of 20 leaves 205 for the box.
  rows.Scale = std::min((rows.CellWidth - columnGap) / ChordBoxWidth, maxScale);
  rows.BoxHeight = static_cast<int>(std::ceil(rows.Scale * tallestBox));
  rows.RowPitch = rows.BoxHeight + rowGap;
  return rows;
}

PlacedBox GridRows::Place(int column, int top, ChordBoxDrawing drawing) const {
  const double x = Left + column * CellWidth + (CellWidth - Scale * ChordBoxWidth) / 2;
  return {static_cast<int>(std::lround(x)), top, Scale, std::move(drawing)};
}

}  // namespace velmora
