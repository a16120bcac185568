// Which chord a command reads from a line: note names, a chord symbol, or an error, and when it
// needs the configuration.
#include "cli/ChordWords.h"

#include <gtest/gtest.h>

#include <ostream>

#include <sstream>

#include "globals/ReadConfig.h"

namespace velmora::cli {
namespace {

const ConfigTables& Shipped() {
  static const ConfigResult config = ReadConfig(VELMORA_SOURCE_DIR "/resources/chords.cfg");
  EXPECT_TRUE(config.Ok());
  return config.Tables;
}

struct LineCase {
  const char* Line;
  std::optional<int> Root;  // --root
  std::uint16_t Notes;      // note bits of every note that sounds; 0 for an error
  int ChordRoot;
  std::optional<int> Bass;
  bool Symbol;
};
// The case by its words, for the test's name.
void PrintTo(const LineCase& c, std::ostream* os) { *os << '"' << c.Line << '"'; }

constexpr std::uint16_t Bits(std::initializer_list<int> notes) {
  std::uint16_t bits = 0;
  for (int n : notes) bits = static_cast<std::uint16_t>(bits | 1U << n);
  return bits;
}

class ReadLine : public testing::TestWithParam<LineCase> {};

TEST_P(ReadLine, TakesNotesOrOneSymbol) {
  const LineCase& c = GetParam();
  ChordReader reader(Shipped());
  const ChordRead read = reader.Read(c.Line, c.Root);
  if (c.Notes == 0) {
    EXPECT_FALSE(read.Chord);
    EXPECT_FALSE(read.Error.empty());
    EXPECT_EQ(read.Status, 2);
    return;
  }
  ASSERT_TRUE(read.Chord) << read.Error;
  EXPECT_EQ(read.Status, 0);
  EXPECT_EQ(read.Chord->Notes.Bits(), c.Notes) << c.Line;
  EXPECT_EQ(read.Chord->Root, c.ChordRoot) << c.Line;
  EXPECT_EQ(read.Bass, c.Bass) << c.Line;
  EXPECT_EQ(read.Symbol.has_value(), c.Symbol) << c.Line;
}

INSTANTIATE_TEST_SUITE_P(
    Lines, ReadLine,
    testing::Values(
        LineCase{"C E G", std::nullopt, Bits({1, 5, 8}), 1, std::nullopt, false},
        LineCase{"C", std::nullopt, Bits({1, 5, 8}), 1, std::nullopt, true},
        LineCase{"  Am7 ", std::nullopt, Bits({10, 1, 5, 8}), 10, std::nullopt, true},
        // The bass of a slash chord sounds too, a chord note or not.
        LineCase{"C/Bb", std::nullopt, Bits({1, 5, 8, 11}), 1, 11, true},
        // A word that is no symbol but a note name stays the one note; --root and "NOTE:" mean notes.
        LineCase{"c", std::nullopt, Bits({1}), 1, std::nullopt, false},
        LineCase{"G", 1, Bits({8}), 1, std::nullopt, false},
        LineCase{"C: E", std::nullopt, Bits({5}), 1, std::nullopt, false},
        // Errors: an unknown symbol, an unknown note among several, more than six notes.
        LineCase{"Cmj7", std::nullopt, 0, 0, std::nullopt, false},
        LineCase{"Am7 G", std::nullopt, 0, 0, std::nullopt, false},
        LineCase{"C13/G#", std::nullopt, 0, 0, std::nullopt, false}));

TEST(ChordReaderConfig, IsReadOnlyForASymbolAndItsFaultIsStatusOne) {
  std::ostringstream out, err;
  std::istringstream in;
  ChordReader reader(std::string(VELMORA_FIXTURES_DIR "/no-such.cfg"), Io{in, out, err, false});
  const ChordRead notes = reader.Read("C E G", std::nullopt);
  EXPECT_TRUE(notes.Chord);
  const ChordRead symbol = reader.Read("Am", std::nullopt);
  EXPECT_FALSE(symbol.Chord);
  EXPECT_EQ(symbol.Status, 1);
  EXPECT_NE(symbol.Error.find("cannot open the configuration " VELMORA_FIXTURES_DIR
                              "/no-such.cfg: No such file or directory"),
            std::string::npos)
      << symbol.Error;
  EXPECT_EQ(reader.Read("Dm", std::nullopt).Status, 1);  // the same answer, not read again
}

}  // namespace
}  // namespace velmora::cli
