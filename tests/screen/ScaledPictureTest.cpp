// The scaled copy of a small picture: whole squares at 2x, the line column two wide at 1.5,
// rows apart by their strides, and the pixels before the first block taking the edge's colour.
#include "screen/ScaledPicture.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace velmora {
namespace {

// 'a'..'f' as pixel values; the picture is 3 x 2 with a stride of 4 (one unused pixel a row).
const std::vector<std::uint32_t> Picture = {'a', 'b', 'c', '-', 'd', 'e', 'f', '-'};

std::vector<std::string> Scaled(double factor, std::vector<int> lineColumns, int left, int top, int width,
                                int height) {
  const ScaledAxis columns(3, factor, 0, lineColumns), rows(2, factor, 0);
  const std::size_t stride = static_cast<std::size_t>(width) + 2;
  std::vector<std::uint32_t> device(stride * static_cast<std::size_t>(height), '?');
  ScalePicture({Picture.data(), 3, 2, 4}, columns, rows, left, top, {device.data(), width, height, stride});
  std::vector<std::string> lines;
  for (int y = 0; y < height; ++y) {
    std::string line;
    for (std::size_t x = 0; x < stride; ++x)
      line += static_cast<char>(device[static_cast<std::size_t>(y) * stride + x]);
    lines.push_back(line);
  }
  return lines;
}

TEST(ScalePictureTest, FillsEachBlockWithItsPixel) {
  // The two pixels past each row's width are left alone.
  EXPECT_EQ(Scaled(2, {}, 0, 0, 6, 4),
            (std::vector<std::string>{"aabbcc??", "aabbcc??", "ddeeff??", "ddeeff??"}));
  EXPECT_EQ(Scaled(1.5, {1}, 0, 0, 5, 3), (std::vector<std::string>{"aabbc??", "aabbc??", "ddeef??"}));
  // Without the line, column 1 is one pixel wide and column 2 two.
  EXPECT_EQ(Scaled(1.5, {}, 0, 0, 5, 3), (std::vector<std::string>{"aabcc??", "aabcc??", "ddeff??"}));
  // From device pixel (-1, -1): the pixels before the blocks repeat the edge.
  EXPECT_EQ(Scaled(2, {}, -1, -1, 7, 5),
            (std::vector<std::string>{"aaabbcc??", "aaabbcc??", "aaabbcc??", "dddeeff??", "dddeeff??"}));
}

}  // namespace
}  // namespace velmora
