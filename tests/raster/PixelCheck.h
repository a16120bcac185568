// Helpers for pixel tests: compare a region of a canvas with an expectation pixel by pixel,
// and on a mismatch say where, show a small map and dump the canvas as a PPM image.
#pragma once

#include <gtest/gtest.h>

#include <cstddef>
#include <cstdio>
#include <functional>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "raster/Canvas.h"
#include "raster/FixedFont.h"

namespace velmora::test {

// Inclusive pixel ranges: columns X0..X1, rows Y0..Y1.
struct Region {
  int X0, Y0, X1, Y1;
  bool Contains(int x, int y) const { return x >= X0 && x <= X1 && y >= Y0 && y <= Y1; }
};

inline constexpr Region WholeCanvas{0, 0, CanvasWidth - 1, CanvasHeight - 1};

inline std::vector<std::uint32_t> Snapshot(const Canvas& canvas) {
  return {canvas.Bits(), canvas.Bits() + static_cast<std::ptrdiff_t>(CanvasWidth) * CanvasHeight};
}

inline Rgb At(const std::vector<std::uint32_t>& snapshot, int x, int y) {
  return Rgb::FromArgb(snapshot[static_cast<std::size_t>(y) * CanvasWidth + static_cast<std::size_t>(x)]);
}

inline std::string Describe(Rgb c) {
  std::ostringstream out;
  out << '(' << int{c.R} << ',' << int{c.G} << ',' << int{c.B} << ')';
  return out.str();
}

// Writes the canvas to a binary PPM in the test temp folder; returns its path.
inline std::string DumpPpm(const Canvas& canvas, const std::string& name) {
  std::string path = ::testing::TempDir() + name + ".ppm";
  if (std::FILE* f = std::fopen(path.c_str(), "wb")) {
    std::fprintf(f, "P6\n%d %d\n255\n", CanvasWidth, CanvasHeight);
    for (int y = 0; y < CanvasHeight; ++y) {
      for (int x = 0; x < CanvasWidth; ++x) {
        const Rgb c = canvas.Pixel(x, y);
        const unsigned char rgb[3] = {c.R, c.G, c.B};
        std::fwrite(rgb, 1, 3, f);
      }
    }
    std::fclose(f);
  }
  return path;
}

// Every pixel of the region must equal expected(x, y).
inline ::testing::AssertionResult RegionMatches(const Canvas& canvas, Region region,
                                                const std::function<Rgb(int, int)>& expected) {
  int mismatches = 0;
  std::ostringstream out;
  for (int y = region.Y0; y <= region.Y1; ++y) {
    for (int x = region.X0; x <= region.X1; ++x) {
      const Rgb want = expected(x, y), got = canvas.Pixel(x, y);
      if (want == got) continue;
      if (++mismatches <= 12) {
        out << "\n  (" << x << ", " << y << "): expected " << Describe(want) << ", got " << Describe(got);
      }
    }
  }
  if (mismatches == 0) return ::testing::AssertionSuccess();
  std::string test = "canvas";
  if (const auto* info = ::testing::UnitTest::GetInstance()->current_test_info()) {
    test = std::string(info->test_suite_name()) + "." + info->name();
    for (char& c : test) {
      if (c == '/') c = '_';
    }
  }
  return ::testing::AssertionFailure()
         << mismatches << " pixel(s) differ in columns " << region.X0 << ".." << region.X1 << ", rows "
         << region.Y0 << ".." << region.Y1 << ":" << out.str() << "\n  picture: " << DumpPpm(canvas, test);
}

inline ::testing::AssertionResult RegionEquals(const Canvas& canvas, Region region,
                                               const std::vector<std::uint32_t>& snapshot) {
  return RegionMatches(canvas, region, [&](int x, int y) { return At(snapshot, x, y); });
}

// The colour text in the fixed font would give pixel (x, y), or nothing outside its cells.
inline bool FixedTextPixel(int x0, int y0, std::string_view text, Rgb font, Rgb brush, int x, int y,
                           Rgb& colour) {
  const int dx = x - x0, dy = y - y0;
  if (dx < 0 || dy < 0 || dy >= FixedCellHeight || dx >= FixedCellWidth * static_cast<int>(text.size())) {
    return false;
  }
  const auto c = static_cast<unsigned char>(text[static_cast<std::size_t>(dx / FixedCellWidth)]);
  const bool ink = FixedFont::Shipped().Row(c, dy) & (0x80 >> (dx % FixedCellWidth));
  colour = ink ? font : brush;
  return true;
}

// A small character map of the region for failure messages: '#' where the pixel is `ink`.
inline std::string Map(const Canvas& canvas, Region region, Rgb ink) {
  std::string out;
  for (int y = region.Y0; y <= region.Y1; ++y) {
    out += '\n';
    for (int x = region.X0; x <= region.X1; ++x) out += canvas.Pixel(x, y) == ink ? '#' : '.';
  }
  return out;
}

}  // namespace velmora::test
