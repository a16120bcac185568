// Finding one-pixel lines in a picture: lines long enough, and no bars, dithering or strokes.
#include "screen/PictureLines.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace velmora {
namespace {

// '#' one colour, '.' another. Column 1 a line of 5; columns 4 and 5 a bar; column 8 a stroke of
// 3; columns 11..14 dithered; row 7 a line across all but the last column.
const std::vector<std::string> Art = {
    "................",  //
    ".#..##..#..#.#..",  //
    ".#..##..#...#.#.",  //
    ".#..##..#..#.#..",  //
    ".#..##......#.#.",  //
    ".#..##.....#.#..",  //
    "................",  //
    "###############.",  //
    "................",  //
};

std::vector<std::uint32_t> Pixels() {
  std::vector<std::uint32_t> pixels;
  for (const std::string& row : Art) {
    for (char c : row) pixels.push_back(c == '#' ? 0xffffffffu : 0xff000000u);
  }
  return pixels;
}

TEST(PictureLinesTest, FindsTheLongOnePixelLinesOnly) {
  const std::vector<std::uint32_t> pixels = Pixels();
  const int width = static_cast<int>(Art[0].size()), height = static_cast<int>(Art.size());
  EXPECT_EQ(LineColumnsOf(pixels.data(), width, height, 4), std::vector<int>{1});
  EXPECT_EQ(LineRowsOf(pixels.data(), width, height, 4), std::vector<int>{7});
  // A longer least length drops the column; a shorter one takes the stroke in.
  EXPECT_EQ(LineColumnsOf(pixels.data(), width, height, 6), std::vector<int>{});
  EXPECT_EQ(LineColumnsOf(pixels.data(), width, height, 3), (std::vector<int>{1, 8}));
}

}  // namespace
}  // namespace velmora
