// Pages of paper as the sheets lay them out, in tenths of a millimetre: what the SVG writer and
// the toolkit's PDF and PNG painters render.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "diagrams/ChordBox.h"
#include "drawing/Drawing.h"

namespace velmora {

enum class Paper { A4, Letter };

struct PaperSize {
  int Width = 0, Height = 0;  // tenths of a millimetre, portrait
};
PaperSize SizeOf(Paper paper);

// "a4" or "letter", in any case.
std::optional<Paper> PaperNamed(std::string_view name);

// A chord box on the page: its top left corner, and the size of one box unit, in sheet units.
struct PlacedBox {
  int X = 0, Y = 0;
  double Scale = 1;
  ChordBoxDrawing Drawing;
};

// Where a chord of a song's lyrics stands on its page: the box around its text, and the place
// of the chord in the song's file (the offset of its first byte), so that a window can mark the
// chord it plays and find the chord under a click.
struct ChordMark {
  std::size_t Source = 0;
  int X = 0, Y = 0, Width = 0, Height = 0;
  bool operator==(const ChordMark&) const = default;
};

// What a page holds, in sheet units, drawn in this order.
struct SheetPage {
  std::vector<BoxElement> Shapes;  // bars and backgrounds behind the texts
  std::vector<BoxText> Texts;
  std::vector<PlacedBox> Boxes;
  std::vector<ChordMark> Chords;  // not drawn
};

struct SheetLayout {
  Paper PaperType = Paper::A4;
  int Width = 0, Height = 0;  // of every page, in sheet units
  std::string Title;          // UTF-8: the document's title
  std::vector<SheetPage> Pages;
};

}  // namespace velmora
