// The canvas primitives: immediate drawing into the picture, clipped at its edges.
#include "raster/Canvas.h"

#include <algorithm>
#include <cstdlib>
#include <utility>
#include <vector>

#include "raster/FixedFont.h"

namespace velmora {

namespace {

bool OnCanvas(int x, int y) { return x >= 0 && x < CanvasWidth && y >= 0 && y < CanvasHeight; }

std::size_t Index(int x, int y) {
  return static_cast<std::size_t>(y) * CanvasWidth + static_cast<std::size_t>(x);
}

std::uint8_t Blend(std::uint8_t brush, std::uint8_t font, int a) {
  return static_cast<std::uint8_t>((brush * (255 - a) + font * a + 127) / 255);
}

// Whether pixel (i, j) of a w x h box lies in the inscribed ellipse. In doubled coordinates
// from the box's centre, u = 2i + 1 - w and v = 2j + 1 - h, the pixel's centre is inside when
// u^2 h^2 + v^2 w^2 <= w^2 h^2. Depending on u^2 and v^2 only, the shape is exactly symmetric.
// The middle row(s) and column(s) always belong to it, so it touches all four sides.
class EllipseShape {
 public:
  EllipseShape(long long w, long long h) : W_(w), H_(h) {}

  // The first column of row j in the shape (the last is W - 1 - first), or -1 if j is outside.
  long long FirstColumn(long long j) const {
    if (j < 0 || j >= H_) return -1;
    const long long v = 2 * j + 1 - H_;
    if (v >= -1 && v <= 1) return 0;
    // The middle column(s) are always in; search the outermost column still inside.
    long long lo = 0, hi = (W_ - 1) / 2;
    while (lo < hi) {
      const long long mid = (lo + hi) / 2;
      if (Inside(2 * mid + 1 - W_, v)) {
        hi = mid;
      } else {
        lo = mid + 1;
      }
    }
    return lo;
  }

 private:
  bool Inside(long long u, long long v) const {
    // Exact in 64 bits for any box up to 46340 pixels a side; beyond that, near enough.
    if (W_ <= 46340 && H_ <= 46340) return u * u * H_ * H_ + v * v * W_ * W_ <= W_ * W_ * H_ * H_;
    const double x = static_cast<double>(u) / static_cast<double>(W_);
    const double y = static_cast<double>(v) / static_cast<double>(H_);
    return x * x + y * y <= 1.0;
  }

  long long W_, H_;
};

}  // namespace

Canvas::Canvas(const TextRenderer& sans)
    : Sans_(sans), Pixels_(static_cast<std::size_t>(CanvasWidth) * CanvasHeight) {
  Fill(WindowColour);
}

Rgb Canvas::Pixel(int x, int y) const {
  if (!OnCanvas(x, y)) return BlackColour;
  return Rgb::FromArgb(Pixels_[Index(x, y)]);
}

void Canvas::SetPixel(int x, int y, Rgb colour) {
  if (OnCanvas(x, y)) Pixels_[Index(x, y)] = colour.Argb();
}

void Canvas::Fill(Rgb colour) {
  // Row by row from the first: a copy of a whole row goes many pixels at a time, where a plain
  // fill goes one (it is part of every start-up, three times).
  const auto row = static_cast<std::ptrdiff_t>(CanvasWidth);
  std::fill_n(Pixels_.begin(), row, colour.Argb());
  for (auto to = Pixels_.begin() + row; to != Pixels_.end(); to += row) std::copy_n(Pixels_.begin(), row, to);
}

void Canvas::Rectangle(int l, int t, int r, int b) {
  if (l > r) std::swap(l, r);
  if (t > b) std::swap(t, b);
  const int x0 = std::max(l, 0), x1 = std::min(r, CanvasWidth);
  const int y0 = std::max(t, 0), y1 = std::min(b, CanvasHeight);
  if (x0 >= x1) return;
  const std::uint32_t pen = Pen_.Argb(), brush = Brush_.Argb();
  // Row by row: the top and bottom rows in the pen, the others in the brush between two pen
  // pixels (where those lie on the canvas).
  for (int y = y0; y < y1; ++y) {
    std::uint32_t* row = Pixels_.data() + Index(0, y);
    if (y == t || y == b - 1) {
      std::fill(row + x0, row + x1, pen);
      continue;
    }
    std::fill(row + x0, row + x1, brush);
    if (l >= x0 && l < x1) row[l] = pen;
    if (r - 1 >= x0 && r - 1 < x1) row[r - 1] = pen;
  }
}

void Canvas::Ellipse(int l, int t, int r, int b) {
  if (l > r) std::swap(l, r);
  if (t > b) std::swap(t, b);
  const long long w = static_cast<long long>(r) - l, h = static_cast<long long>(b) - t;
  if (w <= 0 || h <= 0) return;
  const EllipseShape shape(w, h);
  const int y0 = std::max(t, 0), y1 = std::min(b, CanvasHeight);
  if (y0 >= y1) return;
  // The first column of each row the loop needs, with the rows just above and below.
  std::vector<long long> firsts(static_cast<std::size_t>(y1 - y0) + 2);
  for (int y = y0 - 1; y <= y1; ++y) {
    firsts[static_cast<std::size_t>(y - y0 + 1)] = shape.FirstColumn(static_cast<long long>(y) - t);
  }
  const std::uint32_t pen = Pen_.Argb(), brush = Brush_.Argb();
  for (int y = y0; y < y1; ++y) {
    const std::size_t at = static_cast<std::size_t>(y - y0 + 1);
    const long long first = firsts[at];
    const long long above = firsts[at - 1], below = firsts[at + 1];
    // A pixel is outline when one of its four neighbours is outside the shape: the ends of
    // its row, or where the row above or below is shorter. That keeps the outline closed.
    const long long innerFirst = std::max({first + 1, above < 0 ? w : above, below < 0 ? w : below});
    const long long x0 = std::max<long long>(l + first, 0);
    const long long x1 = std::min<long long>(l + (w - 1 - first), CanvasWidth - 1);
    std::uint32_t* row = Pixels_.data() + Index(0, y);
    for (long long x = x0; x <= x1; ++x) {
      const long long i = x - l;
      row[x] = i >= innerFirst && i <= w - 1 - innerFirst ? brush : pen;
    }
  }
}

void Canvas::MoveTo(int x, int y) {
  PenX_ = x;
  PenY_ = y;
}

void Canvas::LineTo(int x, int y) {
  // Bresenham, stopping before the end point so that chained lines meet without overlap.
  long long cx = PenX_, cy = PenY_;
  const long long ex = x, ey = y;
  const long long dx = std::llabs(ex - cx), dy = -std::llabs(ey - cy);
  const int sx = cx < ex ? 1 : -1, sy = cy < ey ? 1 : -1;
  long long err = dx + dy;
  while (cx != ex || cy != ey) {
    if (OnCanvas(static_cast<int>(cx), static_cast<int>(cy))) {
      Pixels_[Index(static_cast<int>(cx), static_cast<int>(cy))] = Pen_.Argb();
    }
    const long long e2 = 2 * err;
    if (e2 >= dy) {
      err += dy;
      cx += sx;
    }
    if (e2 <= dx) {
      err += dx;
      cy += sy;
    }
  }
  PenX_ = x;
  PenY_ = y;
}

void Canvas::TextOut(int x, int y, std::string_view text) {
  const std::uint32_t ink = FontColour_.Argb(), paper = Brush_.Argb();
  if (Face_ == FontFace::Fixed) {
    const FixedFont& font = FixedFont::Shipped();
    for (int r = 0; r < FixedCellHeight; ++r) {
      const int py = y + r;
      if (py < 0 || py >= CanvasHeight) continue;
      std::uint32_t* row = Pixels_.data() + Index(0, py);
      for (std::size_t k = 0; k < text.size(); ++k) {
        const std::uint8_t bits = font.Row(static_cast<unsigned char>(text[k]), r);
        const int cellX = x + static_cast<int>(k) * FixedCellWidth;
        for (int col = 0; col < FixedCellWidth; ++col) {
          const int px = cellX + col;
          if (px >= 0 && px < CanvasWidth) row[px] = (bits & (0x80 >> col)) ? ink : paper;
        }
      }
    }
    return;
  }
  const TextMask mask = Sans_.Render(text, FontHeight_);
  for (int r = 0; r < mask.Height; ++r) {
    const int py = y + r;
    if (py < 0 || py >= CanvasHeight) continue;
    std::uint32_t* row = Pixels_.data() + Index(0, py);
    for (int col = 0; col < mask.Width; ++col) {
      const int px = x + col;
      if (px < 0 || px >= CanvasWidth) continue;
      const std::size_t at =
          static_cast<std::size_t>(r) * static_cast<std::size_t>(mask.Width) + static_cast<std::size_t>(col);
      const int a = at < mask.Coverage.size() ? mask.Coverage[at] : 0;
      // Most of a mask is empty or full ink; only the glyphs' edges need blending.
      row[px] = a == 0     ? paper
                : a == 255 ? ink
                           : Rgb{Blend(Brush_.R, FontColour_.R, a), Blend(Brush_.G, FontColour_.G, a),
                                 Blend(Brush_.B, FontColour_.B, a)}
                                 .Argb();
    }
  }
}

void Canvas::CopyRect(int dx, int dy, int l, int t, int r, int b) {
  if (l > r) std::swap(l, r);
  if (t > b) std::swap(t, b);
  // Read the whole source before writing, so overlapping rectangles copy correctly.
  const int x0 = std::max(l, 0), x1 = std::min(r, CanvasWidth);
  const int y0 = std::max(t, 0), y1 = std::min(b, CanvasHeight);
  if (x0 >= x1 || y0 >= y1) return;
  std::vector<std::uint32_t> source;
  source.reserve(static_cast<std::size_t>(x1 - x0) * static_cast<std::size_t>(y1 - y0));
  for (int y = y0; y < y1; ++y) {
    source.insert(source.end(), Pixels_.begin() + static_cast<std::ptrdiff_t>(Index(x0, y)),
                  Pixels_.begin() + static_cast<std::ptrdiff_t>(Index(x1 - 1, y)) + 1);
  }
  std::size_t at = 0;
  for (int y = y0; y < y1; ++y) {
    for (int x = x0; x < x1; ++x, ++at) {
      const long long tx = static_cast<long long>(dx) + (x - l), ty = static_cast<long long>(dy) + (y - t);
      if (tx >= 0 && tx < CanvasWidth && ty >= 0 && ty < CanvasHeight) {
        Pixels_[Index(static_cast<int>(tx), static_cast<int>(ty))] = source[at];
      }
    }
  }
}

}  // namespace velmora
