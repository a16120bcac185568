// A chord sheet laid out on paper: a heading, then a grid of chord boxes, page after page, in
// tenths of a millimetre. Pure; the SVG writer and the toolkit's PDF and PNG painters render it.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "diagrams/ChordBox.h"

namespace velmora {

enum class Paper { A4, Letter };

struct PaperSize {
  int Width = 0, Height = 0;  // tenths of a millimetre, portrait
};
PaperSize SizeOf(Paper paper);

// "a4" or "letter", in any case.
std::optional<Paper> PaperNamed(std::string_view name);

inline constexpr int DefaultColumns = 5;
inline constexpr int MaxColumns = 10;

// One chord of the sheet.
struct SheetEntry {
  std::string Title;                          // UTF-8, as the user wrote it
  std::array<int, 7> Frets{};                 // strings 1..6: -1 muted, 0 open
  std::optional<std::array<int, 7>> Fingers;  // strings 1..6: 0 none, 1..4, 5 the thumb
  bool operator==(const SheetEntry&) const = default;
};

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

// A chord box on the page: its top left corner, and the size of one box unit, in sheet units.
struct PlacedBox {
  int X = 0, Y = 0;
  double Scale = 1;
  ChordBoxDrawing Drawing;
};

struct SheetPage {
  std::vector<BoxText> Texts;  // the heading, in sheet units
  std::vector<PlacedBox> Boxes;
};

struct SheetLayout {
  Paper PaperType = Paper::A4;
  int Width = 0, Height = 0;  // of every page, in sheet units
  std::string Title;          // UTF-8: the document's title
  std::vector<SheetPage> Pages;
};

// The boxes fill the rows left to right, as many rows on a page as fit below the heading, which
// every page repeats. A box is as wide as its column allows, up to 42 mm; a sheet of no entries
// is one page with the heading.
SheetLayout LayOutSheet(const SheetRequest& request);

// The entries with every repeat left out (the same title and fingering as an earlier one), in
// the order of first appearance.
std::vector<SheetEntry> DistinctEntries(const std::vector<SheetEntry>& entries);

// The heading of a sheet: "Tuning E A D G B E", or "Tuning Drop D: D A D G B E" for a named
// tuning (tuning: strings 1..6, note numbers 1..12), then ", capo N" when capo is above 0.
std::string TuningHeading(const std::array<int, 7>& tuning, const std::string& tuningName = {}, int capo = 0);

}  // namespace velmora
