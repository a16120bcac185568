// Chord box pictures and chord sheets drawn through Qt: PNG files of boxes, and the PDF and PNG
// files of a sheet. The one part of velmora-cli that needs Qt, linked in only when Qt is built;
// this header itself names no Qt type.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "diagrams/ChordBox.h"
#include "sheet/Pages.h"

namespace velmora {

// Qt starts with the first drawing below and stays for the next ones (it cannot start twice in a
// process); it ends when this ends. A program that draws keeps one for as long as it may draw,
// so Qt ends before the program does.
class QtDrawingScope {
 public:
  QtDrawingScope() = default;
  ~QtDrawingScope();
  QtDrawingScope(const QtDrawingScope&) = delete;
  QtDrawingScope& operator=(const QtDrawingScope&) = delete;
};

// Each drawing stretched over width x height pixels on white, antialiased, as PNG file bytes;
// nothing when one cannot be drawn or encoded.
std::optional<std::vector<std::string>> ChordBoxesToPng(const std::vector<ChordBoxDrawing>& drawings,
                                                        int width, int height);

// Every page of the sheet as one PDF document on its paper: vector shapes, the text kept as text
// in an embedded font, so it can be searched and copied. Nothing when it cannot be made.
std::optional<std::string> SheetToPdf(const SheetLayout& layout);

// The first page of the sheet as a PNG width pixels wide on white, its height in the page's
// proportion. Nothing when it cannot be drawn.
std::optional<std::string> SheetToPng(const SheetLayout& layout, int width);

// The PNG's height for a page of the layout drawn width pixels wide.
int SheetPngHeight(const SheetLayout& layout, int width);

}  // namespace velmora
