// The pitches strings and keys sound: standard tuning, other tunings by the nearest octave, frets
// and keys.
#include "sound/Pitches.h"

#include <gtest/gtest.h>

#include <ostream>

namespace velmora {
namespace {

struct OpenCase {
  int String;
  int Note;  // 1 C .. 12 B
  int Pitch;
};
// The case by its words, for the test's name.
void PrintTo(const OpenCase& c, std::ostream* os) { *os << "string " << c.String << " on note " << c.Note; }

class OpenStringPitchTest : public ::testing::TestWithParam<OpenCase> {};

TEST_P(OpenStringPitchTest, IsTheTuningNoteNearestTheStandardPitch) {
  EXPECT_EQ(OpenStringPitch(GetParam().String, GetParam().Note), GetParam().Pitch);
}

INSTANTIATE_TEST_SUITE_P(Tunings, OpenStringPitchTest,
                         ::testing::Values(
                             // Standard tuning E2 A2 D3 G3 B3 E4.
                             OpenCase{6, 5, 40}, OpenCase{5, 10, 45}, OpenCase{4, 3, 50}, OpenCase{3, 8, 55},
                             OpenCase{2, 12, 59}, OpenCase{1, 5, 64},
                             // Drop D's string 6 down to D2, Open G's string 5 down to G2, string 5 up to B2.
                             OpenCase{6, 3, 38}, OpenCase{5, 8, 43}, OpenCase{5, 12, 47},
                             // Five semitones either way stay on their side; six is a tie and goes down.
                             OpenCase{6, 10, 45}, OpenCase{6, 12, 35}, OpenCase{6, 11, 34},
                             OpenCase{1, 11, 58}, OpenCase{2, 6, 53}, OpenCase{3, 2, 49}, OpenCase{4, 9, 44},
                             OpenCase{4, 8, 55}));

TEST(StringPitchTest, AFretAddsItsSemitones) {
  EXPECT_EQ(StringPitch(6, 5, 0), 40);
  EXPECT_EQ(StringPitch(6, 5, 24), 64);
  EXPECT_EQ(StringPitch(6, 3, 2), 40);  // Drop D at fret 2 sounds standard E2
  EXPECT_EQ(StringPitch(1, 5, 12), 76);
}

TEST(KeyPitchTest, KeyOneIsC3AndMiddleCIsKeyThirteen) {
  EXPECT_EQ(KeyPitch(1), 48);
  EXPECT_EQ(KeyPitch(13), 60);
  EXPECT_EQ(KeyPitch(41), 88);
}

}  // namespace
}  // namespace velmora
