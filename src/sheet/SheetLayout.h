// A chord sheet laid out on paper: a heading, then a grid of chord boxes, page after page, in
// tenths of a millimetre. Pure; the SVG writer and the toolkit's PDF and PNG painters render it.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "sheet/ChordGrid.h"
#include "sheet/Pages.h"

namespace velmora {

inline constexpr int DefaultColumns = 5;
inline constexpr int MaxColumns = 10;

struct SheetRequest {
  std::string Title;    // UTF-8; empty for none
  std::string Heading;  // the line under it: the tuning and the capo
  std::vector<SheetEntry> Entries;
  int Columns = DefaultColumns;  // 1..MaxColumns
  Paper PaperType = Paper::A4;
  bool LeftHanded = false;
  // One page as long as the boxes need (never shorter than the paper) instead of as many pages
  // of the paper as they take: the form of a single picture.
  bool OnePage = false;
};

// The boxes fill the rows left to right, as many rows on a page as fit below the heading, which
// every page repeats. A box is as wide as its column allows, up to 42 mm; a sheet of no entries
// is one page with the heading.
SheetLayout LayOutSheet(const SheetRequest& request);

// The heading of a sheet: "Tuning E A D G B E", or "Tuning Drop D: D A D G B E" for a named
// tuning (tuning: strings 1..6, note numbers 1..12), then ", capo N" when capo is above 0.
std::string TuningHeading(const std::array<int, 7>& tuning, const std::string& tuningName = {}, int capo = 0);

}  // namespace velmora
