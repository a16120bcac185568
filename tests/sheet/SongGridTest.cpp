// A song's chord grid: its distinct chords in the order they first appear, each in the fingering
// a chord chart prints (or the song's own shape), transposed, above a capo, and the chords that
// cannot be drawn named with their lines.
#include "sheet/SongGrid.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "globals/ReadConfig.h"
#include "songs/ReadChordPro.h"

namespace velmora {
namespace {

// An entry as a chart names it: "G 3 2 0 0 0 3 / 2 1 0 0 0 3", strings 6 to 1, x muted.
std::string Chart(const SheetEntry& entry) {
  const auto six = [](const std::array<int, 7>& values) {
    std::string text;
    for (int s = 6; s >= 1; --s) {
      const int v = values[static_cast<std::size_t>(s)];
      text += std::string(s < 6 ? " " : "") + (v < 0 ? "x" : std::to_string(v));
    }
    return text;
  };
  return entry.Title + " " + six(entry.Frets) + " / " + (entry.Fingers ? six(*entry.Fingers) : "none");
}

std::vector<std::string> Charts(const std::vector<SheetEntry>& entries) {
  std::vector<std::string> charts;
  for (const SheetEntry& e : entries) charts.push_back(Chart(e));
  return charts;
}

class SongGridTest : public testing::Test {
 protected:
  static void SetUpTestSuite() {
    Config = new ConfigResult(ReadConfig(VELMORA_SOURCE_DIR "/resources/chords.cfg"));
  }
  static void TearDownTestSuite() { delete Config; }

  SongGrid Grid(const std::string& text, SongGridOptions options = {}, SongGridCache* cache = nullptr) {
    Read = ReadChordPro(text);
    EXPECT_EQ(Read.Songs.size(), 1u);
    return GridOfSong(Read.Songs.at(0), Config->Tables, options, cache);
  }

  static ConfigResult* Config;
  ChordProRead Read;
};

ConfigResult* SongGridTest::Config = nullptr;

TEST_F(SongGridTest, EveryChordOnceInTheOrderItFirstAppearsInItsChartFingering) {
  // Amazing Grace in G, a grid block at the end.
  const SongGrid grid = Grid(
      "A[G]mazing [G7]grace, how [C]sweet the [G]sound\nThat [G]saved a [Em]wretch like [D7]me\n"
      "{sog}\n| G . . | C . G | Am . D7 |\n{eog}\n");
  ASSERT_TRUE(grid.Warnings.empty()) << grid.Warnings[0].Message;
  const std::vector<std::string> expected = {
      "G 3 2 0 0 0 3 / 2 1 0 0 0 3",  "G7 3 2 0 0 0 1 / 3 2 0 0 0 1", "C x 3 2 0 1 0 / x 3 2 0 1 0",
      "Em 0 2 2 0 0 0 / 0 1 2 0 0 0", "D7 x x 0 2 1 2 / x x 0 2 1 3", "Am x 0 2 2 1 0 / x 0 2 3 1 0",
  };
  EXPECT_EQ(Charts(grid.Entries), expected);
  EXPECT_EQ(grid.Capo, 0);
}

TEST_F(SongGridTest, TheSongsOwnShapeIsDrawnAsDefined) {
  const SongGrid grid = Grid(
      "{define: G base-fret 1 frets 3 2 0 0 3 3 fingers 2 1 0 0 3 4}\n{define: C base-fret 1 frets x 3 2 0 1 "
      "0}\n"
      "{define: Dsus2* base-fret 5 frets x x 1 3 4 1}\n[G]Home, [C]home on the [Dsus2*]range\n");
  ASSERT_TRUE(grid.Warnings.empty()) << grid.Warnings[0].Message;
  const std::vector<std::string> expected = {
      "G 3 2 0 0 3 3 / 2 1 0 0 3 4",  // not the easiest: the song's
      "C x 3 2 0 1 0 / x 3 2 0 1 0",  // fingers of its own shape
      "Dsus2* x x 5 7 8 5 / x x 1 3 4 1",
  };
  EXPECT_EQ(Charts(grid.Entries), expected);
}

TEST_F(SongGridTest, AChordThatCannotBeReadIsLeftOutAndNamedOnEachLine) {
  const SongGrid grid = Grid("[G]one\nthe [Xq7]two\n[C]three\n[Xq7]four [Xq7]five\n");
  ASSERT_EQ(grid.Entries.size(), 2u);
  EXPECT_EQ(grid.Entries[0].Title, "G");
  EXPECT_EQ(grid.Entries[1].Title, "C");
  ASSERT_EQ(grid.Warnings.size(), 2u);
  EXPECT_EQ(grid.Warnings[0].Line, 2);
  EXPECT_EQ(grid.Warnings[1].Line, 4);
  EXPECT_TRUE(grid.Warnings[0].Message.starts_with("unknown chord \"Xq7\"")) << grid.Warnings[0].Message;
}

// ii-V-I in Eb as a chord book fingers it together: the Ebmaj7 stays at the first frets with the
// others, not at the sixth where it is easiest alone.
TEST_F(SongGridTest, TheSongIsFingeredTogether) {
  const std::string text = "[Fm7]Sing it [Bb7]once, and [Ebmaj7]then\n[Fm7]sing it a[Ebmaj7]gain\n";
  const std::vector<std::string> together = {"Fm7 1 3 1 1 1 1 / 1 3 1 1 1 1", "Bb7 x 1 3 1 3 1 / x 1 3 1 4 1",
                                             "Ebmaj7 x x 1 3 3 3 / x x 1 3 3 3"};
  EXPECT_EQ(Charts(Grid(text).Entries), together);
  SongGridOptions each;
  each.Each = true;
  EXPECT_EQ(Charts(Grid(text, each).Entries).back(), "Ebmaj7 x 6 8 7 8 6 / x 1 3 2 4 1");
}

// A songbook reads and ranks a chord once for all its songs: each song's grid is the one it has
// alone, whatever the songs before it, their capo or their transposition.
TEST_F(SongGridTest, ASongbookGridsEachSongAsItWouldAlone) {
  const std::string songs[] = {"[G]Home, [C]home on the [D7]range\n", "{capo: 2}\n[C]Where the [G]deer\n",
                               "[Xq7]and the [G]antelope [C]play\n", "[C]Where [G]seldom is heard\n"};
  SongGridOptions up;
  up.Transpose = 2;
  SongGridOptions capo;
  capo.Capo = 3;
  SongGridCache cache;
  for (const SongGridOptions& options : {SongGridOptions{}, up, capo}) {
    for (const std::string& song : songs) {
      const SongGrid alone = Grid(song, options);
      const SongGrid inBook = Grid(song, options, &cache);
      EXPECT_EQ(Charts(inBook.Entries), Charts(alone.Entries)) << song;
      EXPECT_EQ(inBook.Warnings.size(), alone.Warnings.size()) << song;
    }
  }
}

TEST_F(SongGridTest, TransposedChordsAreDrawnAsShown) {
  SongGridOptions options;
  options.Transpose = 2;
  const SongGrid grid = Grid("{key: G}\n[G]Where the [Em]deer\n", options);
  const std::vector<std::string> expected = {
      "A x 0 2 2 2 0 / x 0 1 2 3 0",
      "F#m 2 4 4 2 2 2 / 1 3 4 1 1 1",
  };
  EXPECT_EQ(Charts(grid.Entries), expected);
}

struct CapoCase {
  const char* What;
  std::string Text;
  std::optional<int> CommandCapo;
  int Capo;
  std::string Entry;
};

// The case by its words, for the test's name.
void PrintTo(const CapoCase& c, std::ostream* os) { *os << c.What; }

class SongCapoTest : public SongGridTest, public testing::WithParamInterface<CapoCase> {};

TEST_P(SongCapoTest, TheBoxesShowTheShapesAboveTheCapo) {
  SongGridOptions options;
  options.Capo = GetParam().CommandCapo;
  const SongGrid grid = Grid(GetParam().Text, options);
  EXPECT_EQ(grid.Capo, GetParam().Capo) << GetParam().What;
  ASSERT_EQ(grid.Entries.size(), 1u) << GetParam().What;
  EXPECT_EQ(Chart(grid.Entries[0]), GetParam().Entry) << GetParam().What;
}

const std::string GShape = "G 3 2 0 0 0 3 / 2 1 0 0 0 3";

INSTANTIATE_TEST_SUITE_P(
    Capos, SongCapoTest,
    testing::Values(CapoCase{"the song's capo: the chord as written is the shape, titled as written",
                             "{capo: 2}\n[G]la\n", std::nullopt, 2, GShape},
                    CapoCase{"the command's capo: A sounds, played in the G shape above fret 2", "[A]la\n", 2,
                             2, "A (G shape) 3 2 0 0 0 3 / 2 1 0 0 0 3"},
                    CapoCase{"the same capo on both: the shape as written", "{capo: 2}\n[G]la\n", 2, 2,
                             GShape},
                    CapoCase{"G above the song's capo 2 sounds A; above a capo at 4 that is the F shape",
                             "{capo: 2}\n[G]la\n", 4, 4, "A (F shape) 1 3 3 2 1 1 / 1 3 4 2 1 1"},
                    CapoCase{"a defined shape stands above the song's capo",
                             "{capo: 3}\n{define: G frets 3 2 0 0 3 3}\n[G]la\n", std::nullopt, 3,
                             "G 3 2 0 0 3 3 / 2 1 0 0 3 4"}));

}  // namespace
}  // namespace velmora
