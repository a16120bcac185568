// Finger numbers of well-known fingerings: open chords, barres of every finger, the barre
// shapes' seventh and colour forms, the thumb over the top, stretches, and shapes no hand can
// hold.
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

// As a teacher writes them: the ring or little finger flat over the top strings where the shape
// needs it, the index over the lowest fret, the thumb over the top for the bass of the usual
// thumb grips.
INSTANTIATE_TEST_SUITE_P(
    TeachersGrips, FingerNumbers,
    testing::Values(
        // 13th grips: the little finger flat over the top two strings.
        FingersCase{"x 3 2 3 5 5", "x 2 1 3 4 4"}, FingersCase{"3 x 3 4 5 5", "1 x 2 3 4 4"},
        FingersCase{"1 x 1 2 3 3", "1 x 2 3 4 4"},
        // G with the A on string 3: the G grip of ring, middle and little, the index added.
        FingersCase{"3 2 0 2 3 3", "3 2 0 1 4 4"},
        // Minor 9th: the ring finger flat over the top three; the little finger never lies flat
        // over three strings, the ring does.
        FingersCase{"x 3 1 3 3 3", "x 2 1 3 3 3"}, FingersCase{"x 3 1 4 4 4", "x 2 1 3 3 3"},
        // The A-shape barre and its forms.
        FingersCase{"x 3 5 3 4 3", "x 1 3 1 2 1"}, FingersCase{"x 3 5 4 5 3", "x 1 3 2 4 1"},
        FingersCase{"x 3 4 3 4 x", "x 1 3 2 4 x"}, FingersCase{"x 3 4 2 4 x", "x 2 3 1 4 x"},
        FingersCase{"x 3 2 3 3 3", "x 2 1 3 3 3"},
        // The E-shape barre and its forms.
        FingersCase{"1 3 3 1 1 1", "1 3 4 1 1 1"}, FingersCase{"3 5 3 4 3 3", "1 3 1 2 1 1"},
        FingersCase{"3 5 3 3 3 3", "1 3 1 1 1 1"}, FingersCase{"3 x 3 3 2 x", "2 x 3 4 1 x"},
        FingersCase{"2 x 1 2 1 x", "2 x 1 3 1 x"},
        // The C-, G- and D-shape barres.
        FingersCase{"x 5 4 2 3 2", "x 4 3 1 2 1"}, FingersCase{"5 4 2 2 2 5", "3 2 1 1 1 4"},
        FingersCase{"x x 2 4 5 4", "x x 1 2 4 3"},
        // 7#9: the Hendrix grip.
        FingersCase{"x 7 6 7 8 x", "x 2 1 3 4 x"}, FingersCase{"x 5 4 5 6 x", "x 2 1 3 4 x"},
        // Sus chords in their triad's grip, E/G# with the little finger on the bass.
        FingersCase{"x 0 2 2 3 0", "x 0 1 2 3 0"}, FingersCase{"4 x 2 1 0 0", "4 x 2 1 0 0"},
        // The thumb over the top: D/F#, F and Fmaj7 with string 5 damped by it.
        FingersCase{"2 x 0 2 3 2", "T x 0 1 3 2"}, FingersCase{"1 x 3 2 1 1", "T x 3 2 1 1"},
        FingersCase{"1 x 3 2 1 0", "T x 3 2 1 0"},
        // ... but not where the fingers hold the shape as well: the G grip.
        FingersCase{"3 x 0 0 0 3", "2 x 0 0 0 3"}));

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
  const auto thumb = FingerPosition(*ReadFrets("1 x 3 2 1 1"));
  ASSERT_TRUE(thumb);
  EXPECT_TRUE(thumb->UsesThumb);
  EXPECT_EQ(thumb->FingerCount, 3);  // the thumb is no finger
  EXPECT_EQ(thumb->Finger[6], Thumb);
  const auto open = FingerPosition(*ReadFrets("2 4 2 2 2 0"));
  ASSERT_TRUE(open);
  EXPECT_EQ(open->OpenEdges, 1);  // the barre's base has to keep clear of the open top string
}

// The chord box draws a bar wherever the fingers lie flat across strings.
TEST(FingerShape, ItsBarresAreTheOnesTheChordBoxDraws) {
  struct Case {
    const char* Frets;
    std::vector<Barre> Barres;  // fret, lowest and highest string
  };
  const Case cases[] = {
      {"1 3 3 2 1 1", {{1, 1, 6}}}, {"x 3 5 5 5 3", {{3, 1, 5}, {5, 2, 4}}},
      {"x x 3 2 1 1", {{1, 1, 2}}}, {"x 3 2 0 1 0", {}},
      {"x 3 2 3 5 5", {{5, 1, 2}}}, {"x 3 1 3 3 3", {{3, 1, 3}}},
      {"1 x 3 2 1 1", {{1, 1, 2}}},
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
