// Finger numbers of well-known fingerings: open chords, barres, partial barres, stretches, and
// shapes no hand can hold.
#include <gtest/gtest.h>

#include <ostream>
#include <vector>

#include "diagrams/ChordBox.h"
#include "fingering/FingerNumbers.h"
#include "fingering/FretsText.h"

namespace velmora {
namespace {

struct FingersCase {
  const char* Frets;    // string 6 first
  const char* Fingers;  // or "none"
};

void PrintTo(const FingersCase& c, std::ostream* os) { *os << c.Frets; }

class FingerNumbers : public testing::TestWithParam<FingersCase> {};

TEST_P(FingerNumbers, AreThoseAHandUses) {
  const auto frets = ReadFrets(GetParam().Frets);
  ASSERT_TRUE(frets);
  EXPECT_EQ(FingersText(FingerPosition(*frets)), GetParam().Fingers);
}

INSTANTIATE_TEST_SUITE_P(
    WellKnown, FingerNumbers,
    testing::Values(
        // Open chords: one finger a string, the lower finger on the thicker string of a fret.
        FingersCase{"x 3 2 0 1 0", "x 3 2 0 1 0"}, FingersCase{"x 0 2 2 2 0", "x 0 1 2 3 0"},
        FingersCase{"3 2 0 0 0 3", "2 1 0 0 0 3"}, FingersCase{"3 2 0 0 3 3", "2 1 0 0 3 4"},
        FingersCase{"0 2 2 1 0 0", "0 2 3 1 0 0"}, FingersCase{"x x 0 2 3 2", "x x 0 1 3 2"},
        FingersCase{"x 0 2 2 1 0", "x 0 2 3 1 0"}, FingersCase{"0 2 2 0 0 0", "0 1 2 0 0 0"},
        FingersCase{"x x 0 2 3 1", "x x 0 2 3 1"}, FingersCase{"x 3 2 3 1 0", "x 3 2 4 1 0"},
        FingersCase{"3 2 0 0 0 1", "3 2 0 0 0 1"}, FingersCase{"x 2 1 2 0 2", "x 2 1 3 0 4"},
        FingersCase{"0 0 0 0 0 0", "0 0 0 0 0 0"}, FingersCase{"x x x x x x", "x x x x x x"},
        // E- and A-shape barres: the index across the fret, the others ahead of it.
        FingersCase{"1 3 3 2 1 1", "1 3 4 2 1 1"}, FingersCase{"x 2 4 4 3 2", "x 1 3 4 2 1"},
        FingersCase{"2 4 4 2 2 2", "1 3 4 1 1 1"}, FingersCase{"x 3 5 5 5 3", "x 1 3 3 3 1"},
        FingersCase{"x 3 5 3 5 3", "x 1 3 1 4 1"},
        // Partial barres: two or three strings under the index, with a finger further up.
        FingersCase{"x x 3 2 1 1", "x x 3 2 1 1"}, FingersCase{"x x 0 2 1 1", "x x 0 2 1 1"},
        // Stretches: five frets is the reach of index and little finger, six is not, nor five
        // with two fingers on the lowest fret.
        FingersCase{"x 3 x 3 5 7", "none"}, FingersCase{"x 1 x x x 5", "x 1 x x x 4"},
        FingersCase{"x 1 x x x 6", "none"}, FingersCase{"x 1 3 x x x", "x 1 3 x x x"},
        FingersCase{"x 1 4 x x x", "x 1 4 x x x"}, FingersCase{"x 1 x 4 x x", "x 1 x 4 x x"},
        // A barre ahead of the index takes the fingers above it; an open string breaks a barre.
        FingersCase{"1 2 1 2 1 2", "1 2 1 3 1 4"}, FingersCase{"x 2 0 2 3 4", "x 1 0 2 3 4"},
        // Impossible: five frets in a row, a middle finger barred over five strings, more notes
        // than four fingers and a barre can take.
        FingersCase{"1 2 3 4 5 x", "none"}, FingersCase{"2 3 4 5 4 3", "none"},
        FingersCase{"1 2 3 1 2 3", "none"}));

TEST(FingerShape, SaysWhatTheHandDoes) {
  const auto f = FingerPosition(*ReadFrets("1 3 3 2 1 1"));
  ASSERT_TRUE(f);
  EXPECT_EQ(f->FingerCount, 4);
  EXPECT_EQ(f->Barres, 1);
  EXPECT_EQ(f->BarreStrings, 6);
  EXPECT_EQ(f->OtherBarres, 0);
  EXPECT_TRUE(f->LittleFinger);
  const auto d = FingerPosition(*ReadFrets("x x 0 2 3 2"));
  ASSERT_TRUE(d);
  EXPECT_EQ(d->Crossings, 1);  // the middle finger curls round the ring finger
  EXPECT_EQ(d->Barres, 0);
}

// The chord box draws a bar wherever the fingers lie flat across strings.
TEST(FingerShape, ItsBarresAreTheOnesTheChordBoxDraws) {
  struct Case {
    const char* Frets;
    std::vector<Barre> Barres;  // fret, lowest and highest string
  };
  const Case cases[] = {
      {"1 3 3 2 1 1", {{1, 1, 6}}},
      {"x 3 5 5 5 3", {{3, 1, 5}, {5, 2, 4}}},
      {"x x 3 2 1 1", {{1, 1, 2}}},
      {"x 3 2 0 1 0", {}},
  };
  for (const Case& c : cases) {
    const Position frets = *ReadFrets(c.Frets);
    const auto hand = FingerPosition(frets);
    ASSERT_TRUE(hand) << c.Frets;
    EXPECT_EQ(BarresFromFingers(frets, hand->Finger), c.Barres) << c.Frets;
  }
}

TEST(FretsText, ReadsSixTokensStringSixFirst) {
  const auto frets = ReadFrets("x,3 2\t0 1 0");
  ASSERT_TRUE(frets);
  EXPECT_EQ((*frets)[6], -1);
  EXPECT_EQ((*frets)[5], 3);
  EXPECT_EQ((*frets)[1], 0);
  EXPECT_EQ(FretsText(*frets), "x 3 2 0 1 0");
  EXPECT_EQ(FretsText(*ReadFrets("X -1 24 0 0 0")), "x x 24 0 0 0");
  for (const char* bad : {"x 3 2 0 1", "x 3 2 0 1 0 0", "x 3 2 0 1 25", "x 3 2 0 1 y", "x 3 2 0 1 01", ""}) {
    EXPECT_FALSE(ReadFrets(bad)) << bad;
  }
}

}  // namespace
}  // namespace velmora
