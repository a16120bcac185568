// The chord box drawing: barres from finger numbers, and where the nut, the start fret, the
// marks, the dots, the bars and the finger numbers stand, right- and left-handed.
#include "diagrams/ChordBox.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <ostream>

#include <algorithm>
#include <optional>
#include <vector>

#include "diagrams/ChordBoxSvg.h"

namespace velmora {
namespace {

using Frets = std::array<int, 7>;  // strings 1..6, [0] unused

// Written as a player reads them, string 6 first: {6, 5, 4, 3, 2, 1}.
Frets Low(std::array<int, 6> sixToOne) {
  Frets f{};
  for (int s = 1; s <= 6; ++s) f[static_cast<std::size_t>(s)] = sixToOne[static_cast<std::size_t>(6 - s)];
  return f;
}

template <class Shape>
std::vector<Shape> All(const ChordBoxDrawing& d) {
  std::vector<Shape> shapes;
  for (const BoxElement& e : d.Elements) {
    if (const auto* shape = std::get_if<Shape>(&e)) shapes.push_back(*shape);
  }
  return shapes;
}

std::vector<std::string> Texts(const ChordBoxDrawing& d) {
  std::vector<std::string> texts;
  for (const BoxText& t : All<BoxText>(d)) texts.push_back(t.Content);
  return texts;
}

struct BarreCase {
  const char* Shape;
  std::array<int, 6> Frets, Fingers;  // string 6 first
  std::vector<Barre> Barres;
};
// The case by its words, for the test's name.
void PrintTo(const BarreCase& c, std::ostream* os) { *os << c.Shape; }

class BarresFromFingersTest : public ::testing::TestWithParam<BarreCase> {};

TEST_P(BarresFromFingersTest, OneFingerOnSeveralStringsOfOneFret) {
  const BarreCase& c = GetParam();
  EXPECT_EQ(BarresFromFingers(Low(c.Frets), Low(c.Fingers)), c.Barres) << c.Shape;
}

INSTANTIATE_TEST_SUITE_P(
    Shapes, BarresFromFingersTest,
    ::testing::Values(
        BarreCase{"open C", {-1, 3, 2, 0, 1, 0}, {0, 3, 2, 0, 1, 0}, {}},
        BarreCase{"E-shape F", {1, 3, 3, 2, 1, 1}, {1, 3, 4, 2, 1, 1}, {{1, 1, 6}}},
        BarreCase{"A-shape Bm", {-1, 2, 4, 4, 3, 2}, {0, 1, 3, 4, 2, 1}, {{2, 1, 5}}},
        BarreCase{"A-shape B, two barres", {-1, 2, 4, 4, 4, 2}, {0, 1, 3, 3, 3, 1}, {{2, 1, 5}, {4, 2, 4}}},
        BarreCase{"partial barre of F on two strings", {-1, -1, 3, 2, 1, 1}, {0, 0, 3, 2, 1, 1}, {{1, 1, 2}}},
        BarreCase{"one finger on two frets is no barre", {-1, 3, 2, 0, 1, 0}, {0, 3, 1, 0, 1, 0}, {}},
        BarreCase{
            "a string between open or held lower is no barre", {-1, 3, 2, 0, 3, 3}, {0, 1, 2, 0, 1, 1}, {}},
        BarreCase{"an open string under the finger's number is not held",
                  {0, 2, 2, 1, 0, 0},
                  {1, 2, 3, 1, 0, 0},
                  {}}));

TEST(ChordBoxTest, StartsAtTheNutOrNamesItsStartFret) {
  // Open C: the thick nut on the top line, no fret number.
  const ChordBoxDrawing open = DrawChordBox(ChordBoxOf("C", Low({-1, 3, 2, 0, 1, 0})));
  EXPECT_THAT(All<BoxBar>(open), ::testing::ElementsAre(BoxBar{29, 45, 82, 5, 0}));
  EXPECT_THAT(Texts(open), ::testing::ElementsAre("C"));
  // At fret 8: the number beside the first row, right-aligned left of the strings, and no nut.
  const ChordBoxDrawing high = DrawChordBox(ChordBoxOf("C", Low({8, 10, 10, 9, 8, 8})));
  EXPECT_TRUE(All<BoxBar>(high).empty());
  EXPECT_THAT(All<BoxText>(high), ::testing::Contains(BoxText{22, 66, 16, TextAnchor::End, "8"}));
}

// One rule for every box: no fret beyond the box's five rows, drawn from the nut; else from the
// lowest fret held, its number beside the first row.
TEST(ChordBoxTest, IsDrawnFromTheNutWhenItsFretsFitTheBox) {
  struct Case {
    const char* Chord;
    std::array<int, 6> Frets;  // string 6 first
    int Start;
  };
  const Case cases[] = {
      {"Am9 with open strings under fret 5", {5, 3, 2, 0, 0, 0}, 1},
      {"F#m barred at 2", {2, 4, 4, 2, 2, 2}, 1},
      {"F#m7 barred at 2, top string open", {2, 4, 2, 2, 2, 0}, 1},
      {"C, the A-shape barre at 3 reaching fret 5", {-1, 3, 5, 5, 5, 3}, 1},
      {"open E", {0, 2, 2, 1, 0, 0}, 1},
      {"all open", {0, 0, 0, 0, 0, 0}, 1},
      {"all muted", {-1, -1, -1, -1, -1, -1}, 1},
      {"D, the C-shape barre reaching fret 5", {-1, 5, 4, 2, 3, 2}, 1},
      {"E7#9 from fret 6", {-1, 7, 6, 7, 8, -1}, 6},
      {"A, the E-shape barre at 5", {5, 7, 7, 6, 5, 5}, 5},
      {"Em with open strings under fret 7", {0, 7, 9, 9, 8, 7}, 7},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(BoxStartFret(Low(c.Frets)), c.Start) << c.Chord;
    const ChordBoxDrawing d = DrawChordBox(ChordBoxOf("x", Low(c.Frets)));
    const bool nut = !All<BoxBar>(d).empty();
    EXPECT_EQ(nut, c.Start == 1) << c.Chord;
    const std::vector<std::string> texts = Texts(d);
    EXPECT_EQ(std::count(texts.begin(), texts.end(), std::to_string(c.Start)), c.Start == 1 ? 0 : 1)
        << c.Chord;
  }
}

TEST(ChordBoxTest, TheThumbIsWrittenT) {
  // F with the thumb over the top: T x 3 2 1 1.
  const ChordBoxDrawing d = DrawChordBox(ChordBoxOf("F", Low({1, -1, 3, 2, 1, 1}), Low({5, -1, 3, 2, 1, 1})));
  EXPECT_THAT(Texts(d), ::testing::ElementsAre("F", "T", "3", "2", "1", "1"));
  EXPECT_THAT(All<BoxBar>(d), ::testing::Contains(BoxBar{94 - 6, 54, 16 + 12, 12, 6}));  // the index on 2-1
}

TEST(ChordBoxTest, MarksOpenAndMutedStringsAndDotsTheFrettedOnesWithinItsFiveFrets) {
  // String 6 at x 30 ... string 1 at x 110; rows 20 apart from y 50.
  const ChordBoxDrawing d = DrawChordBox(ChordBoxOf("x", Low({-1, 0, 2, 2, 7, 3})));
  EXPECT_THAT(All<BoxCross>(d), ::testing::ElementsAre(BoxCross{30, 38, 4}));
  EXPECT_THAT(All<BoxRing>(d), ::testing::ElementsAre(BoxRing{46, 38, 5}));
  // Fret 7 lies beyond the nut's five rows: the box starts at fret 2, whose five rows still leave
  // fret 7 out.
  EXPECT_THAT(All<BoxDot>(d),
              ::testing::ElementsAre(BoxDot{62, 60, 6}, BoxDot{78, 60, 6}, BoxDot{110, 80, 6}));
  EXPECT_EQ(d.Height, ChordBoxHeight);
}

TEST(ChordBoxTest, ABarreIsOneBarOverItsStringsAndTheFingersStandBelowThem) {
  const ChordBoxDrawing d = DrawChordBox(ChordBoxOf("F", Low({1, 3, 3, 2, 1, 1}), Low({1, 3, 4, 2, 1, 1})));
  EXPECT_EQ(d.Height, FingeredBoxHeight);
  // The bar spans string 6 to string 1 in the first row, as thick as a dot and round-ended.
  EXPECT_THAT(All<BoxBar>(d), ::testing::ElementsAre(BoxBar{29, 45, 82, 5, 0}, BoxBar{24, 54, 92, 12, 6}));
  // Only the strings the other fingers hold get dots.
  EXPECT_THAT(All<BoxDot>(d),
              ::testing::ElementsAre(BoxDot{46, 100, 6}, BoxDot{62, 100, 6}, BoxDot{78, 80, 6}));
  std::vector<BoxText> fingers = All<BoxText>(d);
  fingers.erase(fingers.begin());  // the title
  EXPECT_THAT(fingers, ::testing::ElementsAre(BoxText{30, 163, 12, TextAnchor::Middle, "1"},
                                              BoxText{46, 163, 12, TextAnchor::Middle, "3"},
                                              BoxText{62, 163, 12, TextAnchor::Middle, "4"},
                                              BoxText{78, 163, 12, TextAnchor::Middle, "2"},
                                              BoxText{94, 163, 12, TextAnchor::Middle, "1"},
                                              BoxText{110, 163, 12, TextAnchor::Middle, "1"}));
  // Open and muted strings get no finger number.
  const ChordBoxDrawing c = DrawChordBox(ChordBoxOf("C", Low({-1, 3, 2, 0, 1, 0}), Low({0, 3, 2, 0, 1, 0})));
  EXPECT_THAT(Texts(c), ::testing::ElementsAre("C", "3", "2", "1"));
}

TEST(ChordBoxTest, LeftHandedPutsStringOneOnTheLeft) {
  // Am7 at fret 5: string 6 and 1 barred by the index, string 4 by the ring finger.
  const Frets frets = Low({5, 7, 5, 5, 5, 5});
  const Frets fingers = Low({1, 3, 1, 1, 1, 1});
  const ChordBoxDrawing d = DrawChordBox(ChordBoxOf("Am7", frets, fingers, true));
  EXPECT_THAT(All<BoxDot>(d),
              ::testing::ElementsAre(BoxDot{94, 100, 6}));  // string 5, now second from the right
  EXPECT_THAT(All<BoxBar>(d), ::testing::ElementsAre(BoxBar{24, 54, 92, 12, 6}));
  const std::vector<BoxText> texts = All<BoxText>(d);
  ASSERT_EQ(texts.size(), 8u);
  EXPECT_EQ(texts[0], (BoxText{70, 24, 18, TextAnchor::Middle, "Am7"}));
  // The start fret moves to the right of the strings, starting there.
  EXPECT_EQ(texts[1], (BoxText{118, 66, 16, TextAnchor::Start, "5"}));
  // Finger numbers from string 6 (now on the right) to string 1 (on the left).
  EXPECT_EQ(texts[2], (BoxText{110, 163, 12, TextAnchor::Middle, "1"}));
  EXPECT_EQ(texts[3], (BoxText{94, 163, 12, TextAnchor::Middle, "3"}));
  EXPECT_EQ(texts[7], (BoxText{30, 163, 12, TextAnchor::Middle, "1"}));
  // Muted and open marks follow their strings.
  const ChordBoxDrawing c = DrawChordBox(ChordBoxOf("C", Low({-1, 3, 2, 0, 1, 0}), std::nullopt, true));
  EXPECT_THAT(All<BoxCross>(c), ::testing::ElementsAre(BoxCross{110, 38, 4}));
  EXPECT_THAT(All<BoxRing>(c), ::testing::ElementsAre(BoxRing{62, 38, 5}, BoxRing{30, 38, 5}));
}

TEST(ChordBoxTest, GivenBarresOutsideTheBoxOrMalformedAreLeftOut) {
  ChordBox box = ChordBoxOf("C", Low({-1, 3, 5, 5, 5, 3}));
  box.Barres = {{3, 1, 5}, {9, 1, 3}, {5, 4, 2}, {5, 0, 3}};
  const ChordBoxDrawing d = DrawChordBox(box);
  // Fret 5 is the nut's fifth row: the nut, the bar on fret 3 in the third row, the dots in the fifth.
  EXPECT_THAT(All<BoxBar>(d), ::testing::ElementsAre(BoxBar{29, 45, 82, 5, 0}, BoxBar{40, 94, 76, 12, 6}));
  EXPECT_THAT(All<BoxDot>(d),
              ::testing::ElementsAre(BoxDot{62, 140, 6}, BoxDot{78, 140, 6}, BoxDot{94, 140, 6}));
}

TEST(ChordBoxSvgTest, BarsAndFingerNumbersInTheSvg) {
  const std::string svg =
      ChordBoxSvg(DrawChordBox(ChordBoxOf("F", Low({1, 3, 3, 2, 1, 1}), Low({1, 3, 4, 2, 1, 1}))));
  EXPECT_NE(svg.find("width=\"140\" height=\"172\" viewBox=\"0 0 140 172\""), std::string::npos) << svg;
  EXPECT_NE(svg.find("<rect x=\"24\" y=\"54\" width=\"92\" height=\"12\" rx=\"6\" fill=\"#000\"/>"),
            std::string::npos)
      << svg;
  EXPECT_NE(svg.find("<text x=\"62\" y=\"163\" font-family=\"sans-serif\" font-size=\"12\" "
                     "text-anchor=\"middle\">4</text>"),
            std::string::npos)
      << svg;
}

}  // namespace
}  // namespace velmora
