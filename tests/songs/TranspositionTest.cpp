// Transposition as songbooks print a song in another key: each chord's root and bass spelled for
// the new key, the rest of the symbol as written.
#include "songs/Transposition.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include "songs/ReadChordPro.h"

namespace velmora {
namespace {

struct ChordCase {
  const char* Key;  // the key the chord is written in
  int Semitones;
  const char* Written;
  const char* Moved;
};

// What a chart of the song in the new key prints.
const ChordCase ChordCases[] = {
    // G +2 is A: the sixth is F#.
    {"G", 2, "G", "A"},
    {"G", 2, "Em", "F#m"},
    {"G", 2, "D7", "E7"},
    {"G", 2, "C", "D"},
    {"G", 2, "B7", "C#7"},
    {"G", 2, "F", "G"},  // the flat seventh stays a natural in A
    // Bb -2 is Ab: the fifth is Eb.
    {"Bb", -2, "Bb", "Ab"},
    {"Bb", -2, "F7", "Eb7"},
    {"Bb", -2, "Gm", "Fm"},
    {"Bb", -2, "Cm7", "Bbm7"},
    {"Bb", -2, "Eb", "Db"},
    // D +1 is Eb.
    {"D", 1, "A7", "Bb7"},
    {"D", 1, "F#m", "Gm"},
    {"D", 1, "Bm", "Cm"},
    {"D", 1, "D/F#", "Eb/G"},
    // C -1 is B.
    {"C", -1, "F", "E"},
    {"C", -1, "G7", "F#7"},
    {"C", -1, "Am", "G#m"},
    {"C", -1, "C/G", "B/F#"},
    // E +2 is F#: its third is A#, its seventh E# written F.
    {"E", 2, "G#m", "A#m"},
    {"E", 2, "C#m7", "D#m7"},
    {"E", 2, "D#dim", "Fdim"},
    // Minor keys: Am -2 is Gm, Em +1 is Fm, Am +6 is Ebm.
    {"Am", -2, "E7", "D7"},
    {"Am", -2, "F", "Eb"},
    {"Am", -2, "Dm", "Cm"},
    {"Em", 1, "B7", "C7"},
    {"Em", 1, "Am", "Bbm"},
    {"Em", 1, "D", "Eb"},
    {"Am", 6, "F", "B"},
    {"Am", 6, "E7", "Bb7"},
    {"Em", 2, "F#m7b5", "G#m7b5"},
    // The rest of the symbol stays byte for byte; a 6/9 is no bass.
    {"G", 5, "Gsus4", "Csus4"},
    {"G", 5, "G6/9", "C6/9"},
    {"C", 3, "Cmaj7(#11)", "Ebmaj7(#11)"},
    {"C", 2, "C/E", "D/F#"},
    // Nothing to move: no root, or whole octaves.
    {"C", 2, "Xq7", "Xq7"},
    {"C", 2, "", ""},
    {"C", 12, "C#", "C#"},
    {"C", -12, "Db", "Db"},
};

// The case by its words, for the test's name.
void PrintTo(const ChordCase& c, std::ostream* os) {
  *os << c.Written << " in " << c.Key << " by " << c.Semitones << " is " << c.Moved;
}

class TransposeChordTest : public testing::TestWithParam<ChordCase> {};

TEST_P(TransposeChordTest, SpelledForTheNewKey) {
  const ChordCase& c = GetParam();
  const auto key = ReadKey(c.Key);
  ASSERT_TRUE(key) << c.Key;
  EXPECT_EQ(TransposeChord(c.Written, c.Semitones, Moved(*key, c.Semitones)), c.Moved)
      << c.Written << " in " << c.Key << " by " << c.Semitones;
}

INSTANTIATE_TEST_SUITE_P(Charts, TransposeChordTest, testing::ValuesIn(ChordCases));

TEST(KeyTest, KeysReadAsWritten) {
  const struct {
    const char* Text;
    std::optional<MusicalKey> Key;
  } cases[] = {{"G", MusicalKey{8, false}},
               {"Em", MusicalKey{5, true}},
               {"Bb", MusicalKey{11, false}},
               {"F#m", MusicalKey{7, true}},
               {"A minor", MusicalKey{10, true}},
               {"C major", MusicalKey{1, false}},
               {" Ebm ", MusicalKey{4, true}},
               {"H", std::nullopt},
               {"Gsus", std::nullopt},
               {"", std::nullopt}};
  for (const auto& c : cases) EXPECT_EQ(ReadKey(c.Text), c.Key) << c.Text;
}

TEST(KeyTest, AMovedKeyHasItsUsualName) {
  const struct {
    const char* From;
    int Semitones;
    const char* To;
  } cases[] = {{"G", 2, "A"},   {"Bb", -2, "Ab"}, {"Em", 2, "F#m"}, {"Am", 6, "Ebm"}, {"C", 6, "F#"},
               {"D", 11, "Db"}, {"Dm", 1, "Ebm"}, {"E", -1, "Eb"},  {"F", -11, "F#"}, {"Cm", 1, "C#m"}};
  for (const auto& c : cases) EXPECT_EQ(KeyName(Moved(*ReadKey(c.From), c.Semitones)), c.To) << c.From;
}

TEST(KeyTest, AKeysTextKeepsItsOwnWords) {
  EXPECT_EQ(TransposeKeyText("G", 2), "A");
  EXPECT_EQ(TransposeKeyText("Em", 2), "F#m");
  EXPECT_EQ(TransposeKeyText("A minor", 3), "C minor");
  EXPECT_EQ(TransposeKeyText("Bb major", -2), "Ab major");
  EXPECT_EQ(TransposeKeyText("Gsus", 2), "Gsus");
  EXPECT_EQ(TransposeKeyText("D", 12), "D");
}

TEST(ShownChordTest, TheSongsTransposeAndTheCommandsAddUp) {
  const ChordProRead read = ReadChordPro(
      "{key: G}\n[G]Home, home on the [C]range\n{transpose: 2}\n[G]Where the [Em]deer and the "
      "[D7]antelope play\n[*Coda][N.C.]\n");
  ASSERT_EQ(read.Songs.size(), 1u);
  const Song& song = read.Songs[0];
  const auto shown = [&](std::size_t item, std::size_t chord, int semitones) {
    return ShownChord(song, song.Items[item].Chords[chord], semitones);
  };
  EXPECT_EQ(shown(0, 0, 0), "G");
  EXPECT_EQ(shown(0, 1, 0), "C");
  EXPECT_EQ(shown(1, 0, 0), "A");
  EXPECT_EQ(shown(1, 1, 0), "F#m");
  EXPECT_EQ(shown(1, 2, 0), "E7");
  EXPECT_EQ(shown(1, 0, 1), "Bb");  // G +2 +1 is Bb major
  EXPECT_EQ(shown(1, 2, 1), "F7");
  EXPECT_EQ(shown(0, 1, -2), "Bb");  // G -2 is F
  EXPECT_EQ(shown(1, 1, -2), "Em");
  EXPECT_EQ(shown(2, 0, 3), "Coda");
  EXPECT_EQ(shown(2, 1, 3), "N.C.");
}

TEST(ShownChordTest, WithoutAKeyTheFirstChordGivesIt) {
  const ChordProRead read = ReadChordPro("There [Am]is a [C]house in [D]New Or[F]leans\n");
  const Song& song = read.Songs.at(0);
  std::string moved;
  for (const ChordAt& chord : song.Items.at(0).Chords) moved += ShownChord(song, chord, 1) + " ";
  EXPECT_EQ(moved, "Bbm Db Eb Gb ");  // Am +1 is Bbm: flats
}

}  // namespace
}  // namespace velmora
