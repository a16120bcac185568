// Scanning a picture for runs of one-pixel line, down its columns or along its rows.
#include "screen/PictureLines.h"

namespace velmora {

namespace {

// Line i of `count` lines, each `along` pixels long; `at(i, j)` is pixel j of line i, and the
// neighbours across are lines i - 1 and i + 1.
template <typename At>
std::vector<int> LinesOf(int count, int along, int leastLength, At at) {
  std::vector<int> lines;
  for (int i = 1; i + 1 < count; ++i) {
    int run = 0;
    for (int j = 0; j < along; ++j) {
      const std::uint32_t p = at(i, j);
      const bool apart = p != at(i - 1, j) && p != at(i + 1, j);
      const bool continues = run > 0 && p == at(i, j - 1);
      run = apart ? (continues ? run + 1 : 1) : 0;
      if (run >= leastLength) {
        lines.push_back(i);
        break;
      }
    }
  }
  return lines;
}

}  // namespace

std::vector<int> LineColumnsOf(const std::uint32_t* pixels, int width, int height, int leastLength) {
  return LinesOf(width, height, leastLength, [=](int x, int y) {
    return pixels[static_cast<std::size_t>(y) * static_cast<std::size_t>(width) +
                  static_cast<std::size_t>(x)];
  });
}

std::vector<int> LineRowsOf(const std::uint32_t* pixels, int width, int height, int leastLength) {
  return LinesOf(height, width, leastLength, [=](int y, int x) {
    return pixels[static_cast<std::size_t>(y) * static_cast<std::size_t>(width) +
                  static_cast<std::size_t>(x)];
  });
}

}  // namespace velmora
