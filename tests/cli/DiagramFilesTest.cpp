// Picture file names of velmora-cli diagrams --svg and --png.
#include "cli/DiagramFiles.h"

#include <gtest/gtest.h>

#include <ostream>

namespace velmora::cli {
namespace {

// The arguments of one PictureFileName call and the file name it must return.
struct NameCase {
  int Number, Count;
  const char* Chord;
  const char* File;
};
// The case by its words, for the test's name.
void PrintTo(const NameCase& c, std::ostream* os) { *os << c.Chord << " " << c.Number << " of " << c.Count; }

class PictureFileNameTest : public ::testing::TestWithParam<NameCase> {};

TEST_P(PictureFileNameTest, SortsInTheTextsOrderAndIsSafeEverywhere) {
  const NameCase& c = GetParam();
  EXPECT_EQ(PictureFileName(c.Number, c.Count, c.Chord, ".svg"), c.File);
}

// The number has at least three digits, and four once the count is 1000, so 7 of 1000 gives 0007.
// The \xBA sign becomes dim7; a slash, a dot, a space and the byte \xE9 each become an underscore,
// while #, + and - stay.
INSTANTIATE_TEST_SUITE_P(
    Names, PictureFileNameTest,
    ::testing::Values(NameCase{1, 66, "C", "001-C.svg"}, NameCase{999, 999, "C#m7b5", "999-C#m7b5.svg"},
                      NameCase{7, 1000, "C", "0007-C.svg"}, NameCase{2, 9, "C\xBA", "002-Cdim7.svg"},
                      NameCase{3, 9, "Cm-5add11", "003-Cm-5add11.svg"},
                      NameCase{4, 9, "C7+5", "004-C7+5.svg"}, NameCase{5, 9, "C/E", "005-C_E.svg"},
                      NameCase{6, 9, "../x y\xE9", "006-___x_y_.svg"}));

// The second folder already ends in a slash, which must not be doubled.
TEST(PathInTest, JoinsWithOneSlash) {
  EXPECT_EQ(PathIn("out", "001-C.svg"), "out/001-C.svg");
  EXPECT_EQ(PathIn("out/", "001-C.svg"), "out/001-C.svg");
}

}  // namespace
}  // namespace velmora::cli
