// The window's picture: 708 x 536 pixels with exact drawing primitives, drawn at once.
#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

#include "raster/Rgb.h"
#include "raster/TextRenderer.h"

namespace velmora {

inline constexpr int CanvasWidth = 708;
inline constexpr int CanvasHeight = 536;

enum class FontFace { Fixed, Sans };

// Conventions: a rectangle (L, T, R, B) covers columns L..R-1 and rows T..B-1, outline in
// the pen, inside in the brush; an ellipse is inscribed in the same box; a line leaves out its
// end point and a chain continues from it; text is opaque (cells in the brush, glyphs in the
// font colour). Pixels outside the canvas are clipped.
class Canvas {
 public:
  // A new canvas is all WindowColour, the window's background.
  explicit Canvas(const TextRenderer& sans);

  void SetPen(Rgb colour) { Pen_ = colour; }
  void SetBrush(Rgb colour) { Brush_ = colour; }
  void SetFontColour(Rgb colour) { FontColour_ = colour; }
  // Fixed is the 8 x 15 bitmap font whatever the height; Sans uses the height as cell height.
  void SetFont(FontFace face, int height) {
    Face_ = face;
    FontHeight_ = height;
  }
  FontFace Face() const { return Face_; }
  int FontHeight() const { return FontHeight_; }

  void Fill(Rgb colour);
  void Rectangle(int l, int t, int r, int b);
  void Ellipse(int l, int t, int r, int b);
  void MoveTo(int x, int y);
  void LineTo(int x, int y);
  void Line(int x1, int y1, int x2, int y2) {
    MoveTo(x1, y1);
    LineTo(x2, y2);
  }
  // Text in the current font at (x, y), the top-left corner of the first cell.
  void TextOut(int x, int y, std::string_view text);
  // Copies the pixels of source rectangle (l, t, r, b) so that its corner lands on (dx, dy).
  void CopyRect(int dx, int dy, int l, int t, int r, int b);

  // A pixel outside the canvas reads as black; setting one does nothing.
  Rgb Pixel(int x, int y) const;
  void SetPixel(int x, int y, Rgb colour);
  // Row-major 0xFFRRGGBB pixels, CanvasWidth per row.
  const std::uint32_t* Bits() const { return Pixels_.data(); }

 private:
  const TextRenderer& Sans_;
  std::vector<std::uint32_t> Pixels_;
  Rgb Pen_ = BlackColour;
  Rgb Brush_ = WhiteColour;
  Rgb FontColour_ = BlackColour;
  FontFace Face_ = FontFace::Fixed;
  int FontHeight_ = 9;
  int PenX_ = 0, PenY_ = 0;
};

}  // namespace velmora
