// The picture's line columns and rows, read from the geometry the drawing uses.
#include "screen/CanvasLines.h"

#include <algorithm>

#include "globals/Globals.h"
#include "screen/Geometry.h"

namespace velmora::geometry {

namespace {

// Lines can coincide: column 57 is both the fret line for i = 2 and the first black key's centre,
// 30 + 27. Sorting comes first because unique drops only neighbouring duplicates.
std::vector<int> Sorted(std::vector<int> v) {
  std::sort(v.begin(), v.end());
  v.erase(std::unique(v.begin(), v.end()), v.end());
  return v;
}

// The centre counts too, as the border between two white keys runs down from there; centre 57
// gives 49, 57 and 65.
void AddBlackKey(std::vector<int>& columns, int centre) {
  columns.insert(columns.end(), {centre - BlackKeyHalfWidth, centre, centre + BlackKeyHalfWidth});
}

// A rectangle's outline covers its first and its last column or row.
void AddEdges(std::vector<int>& v, int from, int to) { v.insert(v.end(), {from, to - 1}); }

}  // namespace

std::vector<int> CanvasLineColumns() {
  std::vector<int> columns;
  AddEdges(columns, BoardLeft, BoardRight);
  // Starts at 2 because i = 1 gives 30, the board's left edge, already added.
  for (int i = 2; i <= FretCount; ++i) columns.push_back(FretLineColumn(i));
  AddEdges(columns, KeyboardLeft, KeyboardRight);
  for (int o = 0; o < FullOctaves; ++o) {
    for (int centre : BlackKeyCentres) AddBlackKey(columns, OctaveStart(o) + centre);
    for (int border : OctaveBorders) columns.push_back(OctaveStart(o) + border);
  }
  // This octave starts at 597, giving centres 624 and 651; a third, at 705, would lie past the
  // keyboard's last column, 678.
  for (int k = 0; k < PartialOctaveBlackKeys; ++k) {
    AddBlackKey(columns, OctaveStart(FullOctaves) + BlackKeyCentres[static_cast<std::size_t>(k)]);
  }
  for (const Box& box : {ChordBox, InversionBox, ScaleBox}) AddEdges(columns, box.L, box.R);
  return Sorted(std::move(columns));
}

std::vector<int> CanvasLineRows() {
  std::vector<int> rows;
  AddEdges(rows, BoardTop, BoardBottom);
  for (int s = 1; s <= StringCount; ++s) rows.push_back(StringRow(s));
  AddEdges(rows, KeyboardTop, KeyboardBottom);
  // The black keys' tops share the keyboard's top row, so only their lower edge is new.
  rows.push_back(BlackKeyBottom);
  for (const Box& box : {ChordBox, InversionBox, ScaleBox}) AddEdges(rows, box.T, box.B);
  return Sorted(std::move(rows));
}

}  // namespace velmora::geometry
