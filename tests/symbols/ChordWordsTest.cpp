// Which chord a line of words names: note names or one chord symbol, the errors and where they
// stand, the fit to six strings, and the names of note chords with the root as written.
#include "symbols/ChordWords.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <ostream>

#include "globals/ReadConfig.h"
#include "support/ShippedTables.h"
#include "symbols/ChordSpelling.h"

namespace velmora {
namespace {

constexpr std::uint16_t Bits(std::initializer_list<int> notes) {
  std::uint16_t bits = 0;
  for (int n : notes) bits = static_cast<std::uint16_t>(bits | 1U << n);
  return bits;
}

struct LineCase {
  const char* Line;
  std::optional<int> Root;  // given apart, as --root gives it
  std::uint16_t Notes;      // note bits of every note that sounds
  const char* RootName;
  std::optional<int> Bass;
  bool Symbol;
};

void PrintTo(const LineCase& c, std::ostream* os) { *os << '"' << c.Line << '"'; }

class ReadLine : public testing::TestWithParam<LineCase> {};

TEST_P(ReadLine, TakesNotesOrOneSymbol) {
  const LineCase& c = GetParam();
  const ChordWordsRead read = ReadChordWords(c.Line, ShippedTables(), c.Root);
  ASSERT_TRUE(read.Chord) << read.Error.Message;
  EXPECT_EQ(read.Chord->Notes.Bits(), c.Notes) << c.Line;
  EXPECT_EQ(read.Chord->RootName.Text(), c.RootName) << c.Line;
  EXPECT_EQ(read.Chord->Root, read.Chord->RootName.Note()) << c.Line;
  EXPECT_EQ(read.Chord->Bass, c.Bass) << c.Line;
  EXPECT_EQ(read.Chord->Symbol.has_value(), c.Symbol) << c.Line;
}

INSTANTIATE_TEST_SUITE_P(
    Lines, ReadLine,
    testing::Values(LineCase{"C E G", std::nullopt, Bits({1, 5, 8}), "C", std::nullopt, false},
                    LineCase{"Bb,D,F", std::nullopt, Bits({11, 3, 6}), "Bb", std::nullopt, false},
                    LineCase{"B\u266D D F", std::nullopt, Bits({11, 3, 6}), "Bb", std::nullopt, false},
                    LineCase{"Bb: D F", std::nullopt, Bits({3, 6}), "Bb", std::nullopt, false},
                    LineCase{"C", std::nullopt, Bits({1, 5, 8}), "C", std::nullopt, true},
                    LineCase{"  Am7 ", std::nullopt, Bits({10, 1, 5, 8}), "A", std::nullopt, true},
                    // A symbol's commas and spaces are its own.
                    LineCase{"C7(b9,#11)", std::nullopt, Bits({1, 2, 5, 7, 8, 11}), "C", std::nullopt, true},
                    LineCase{"Cmi add9", std::nullopt, Bits({1, 3, 4, 8}), "C", std::nullopt, true},
                    // The bass of a slash chord sounds too, a chord note or not.
                    LineCase{"C/Bb", std::nullopt, Bits({1, 5, 8, 11}), "C", 11, true},
                    LineCase{"C / G", std::nullopt, Bits({1, 5, 8}), "C", 8, true},
                    // A small note name alone, a root given apart, a "NOTE:" prefix: note names.
                    LineCase{"c", std::nullopt, Bits({1}), "C", std::nullopt, false},
                    LineCase{"bb", std::nullopt, Bits({11}), "Bb", std::nullopt, false},
                    LineCase{"G", 1, Bits({8}), "C", std::nullopt, false},
                    LineCase{"C: E", std::nullopt, Bits({5}), "C", std::nullopt, false},
                    // A small letter is no reason to refuse a symbol.
                    LineCase{"am", std::nullopt, Bits({10, 1, 5}), "A", std::nullopt, true}));

struct ErrorCase {
  const char* Line;
  const char* Message;
  std::size_t Offset, Length;
};

void PrintTo(const ErrorCase& c, std::ostream* os) { *os << '"' << c.Line << '"'; }

class RefuseLine : public testing::TestWithParam<ErrorCase> {};

TEST_P(RefuseLine, SaysWhatAndWhere) {
  const ErrorCase& c = GetParam();
  const ChordWordsRead read = ReadChordWords(c.Line, ShippedTables());
  ASSERT_FALSE(read.Chord) << c.Line;
  EXPECT_EQ(read.Error.Message, c.Message);
  EXPECT_EQ(read.Error.Offset, c.Offset) << c.Line;
  EXPECT_EQ(read.Error.Length, c.Length) << c.Line;
}

INSTANTIATE_TEST_SUITE_P(
    Errors, RefuseLine,
    testing::Values(
        ErrorCase{"Cmj7", "unknown chord \"Cmj7\"; did you mean Cmaj7, Cm7?", 2, 2},
        // Mostly note names: the word at fault is named.
        ErrorCase{"C E G7", "unknown note name 'G7' (use C C# D D# E F F# G G# A A# B, or flats)", 4, 2},
        ErrorCase{"C E Hb", "unknown note name 'Hb' (use C C# D D# E F F# G G# A A# B, or flats)", 4, 2},
        ErrorCase{"Q: C E", "unknown root before ':': 'Q'", 0, 1}, ErrorCase{"C: ", "no notes given", 0, 0}));

// More than six notes: a symbol leaves out its plain fifth, unless that is its bass.
TEST(FitToSixStrings, LeavesOutTheFifthAsPlayersDo) {
  struct Case {
    const char* Line;
    std::uint16_t Notes;  // 0: refused
  };
  const Case cases[] = {
      {"C13#11", Bits({1, 3, 5, 7, 10, 11})},
      {"C13/G#", Bits({1, 3, 5, 9, 10, 11})},
      {"C13#11/G", 0},
      {"C7b9#9#11b13", 0},
      {"C Db D Eb E F G", 0},
      {"C13", Bits({1, 3, 5, 8, 10, 11})},
  };
  for (const Case& c : cases) {
    ChordWordsRead read = ReadChordWords(c.Line, ShippedTables());
    ASSERT_TRUE(read.Chord) << c.Line << ": " << read.Error.Message;
    const auto error = FitToSixStrings(*read.Chord);
    if (c.Notes == 0) {
      ASSERT_TRUE(error) << c.Line;
      EXPECT_NE(error->find("more than six different notes"), std::string::npos) << *error;
    } else {
      EXPECT_FALSE(error) << c.Line << ": " << *error;
      EXPECT_EQ(read.Chord->Notes.Bits(), c.Notes) << c.Line;
    }
  }
}

// A sheet titles note chords by the namer, with the root as written.
TEST(NameAsWritten, SpellsTheRootAsWritten) {
  const auto name = [](const char* line) {
    const ChordWordsRead read = ParseChord(line);
    return NameAsWritten(read.Chord->Notes, read.Chord->RootName);
  };
  EXPECT_EQ(name("Bb D F"), "Bb");
  EXPECT_EQ(name("A# D F"), "A#");
  EXPECT_EQ(name("Eb Gb Bb Db"), "Ebm7");
  EXPECT_EQ(name("C E G"), "C");
  EXPECT_EQ(name("C Db"), "None");
}

}  // namespace
}  // namespace velmora
