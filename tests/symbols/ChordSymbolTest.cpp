// Chord symbols read against the shipped chords.cfg: notes, bass, aliases, and the errors.
#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include "globals/Cp1252.h"
#include "globals/NoteNames.h"
#include "globals/ReadConfig.h"
#include "symbols/ChordSymbol.h"

namespace velmora {
namespace {

const ConfigTables& Shipped() {
  static const ConfigResult config = ReadConfig(VELMORA_SOURCE_DIR "/resources/chords.cfg");
  EXPECT_TRUE(config.Ok());
  return config.Tables;
}

std::string NotesText(const ChordSymbol& symbol) {
  std::string text;
  for (int note : symbol.Notes) text += (text.empty() ? "" : " ") + std::string(NoteNames[note]);
  if (symbol.Bass) text += " / " + std::string(NoteNames[*symbol.Bass]);
  return text;
}

struct SymbolCase {
  const char* Text;
  const char* Notes;  // in interval order, then " / " and the bass
};

void PrintTo(const SymbolCase& c, std::ostream* os) { *os << '"' << c.Text << '"'; }

class ReadSymbol : public testing::TestWithParam<SymbolCase> {};

TEST_P(ReadSymbol, GivesTheNotesInIntervalOrder) {
  const SymbolRead read = ReadChordSymbol(GetParam().Text, Shipped());
  ASSERT_TRUE(read.Symbol) << read.Error;
  EXPECT_EQ(NotesText(*read.Symbol), GetParam().Notes);
  EXPECT_EQ(read.Symbol->Name, GetParam().Text);
}

INSTANTIATE_TEST_SUITE_P(
    Symbols, ReadSymbol,
    testing::Values(
        // The plain root is the first chord type; flats are their sharps.
        SymbolCase{"C", "C E G"}, SymbolCase{"Cmaj", "C E G"}, SymbolCase{"Bbmaj7", "A# D F A"},
        SymbolCase{"A#maj7", "A# D F A"}, SymbolCase{"Gb", "F# A# C#"}, SymbolCase{"Cb", "B D# F#"},
        SymbolCase{"Am", "A C E"}, SymbolCase{"F#m7b5", "F# A C E"}, SymbolCase{"G7sus4", "G C D F"},
        SymbolCase{"Ddim7", "D F G# B"}, SymbolCase{"D\u00BA", "D F G# B"}, SymbolCase{"E7#9", "E G G# B D"},
        SymbolCase{"C13", "C D E G A A#"}, SymbolCase{"Ebm11", "D# F F# G# A# C#"},
        // Longest name first: maj7 is not maj and junk, 7-5 not 7 and junk; b5 when "Cb" + "5"
        // does not read.
        SymbolCase{"Cmaj7", "C E G B"}, SymbolCase{"C7-5", "C E A#"}, SymbolCase{"Cb5", "C E F#"},
        SymbolCase{"Cm6add9", "C D D# G A"},
        // The usual spellings.
        SymbolCase{"CM", "C E G"}, SymbolCase{"Cmin", "C D# G"}, SymbolCase{"C-", "C D# G"},
        SymbolCase{"C+", "C E G#"}, SymbolCase{"C\u00B0", "C D# F#"}, SymbolCase{"Co", "C D# F#"},
        SymbolCase{"C\u00F8", "C D# F# A#"}, SymbolCase{"CM7", "C E G B"}, SymbolCase{"C\u0394", "C E G B"},
        SymbolCase{"C\u03947", "C E G B"}, SymbolCase{"C-7", "C D# G A#"}, SymbolCase{"C69", "C D E G A"},
        SymbolCase{"C6/9", "C D E G A"}, SymbolCase{"Csus", "C F G"}, SymbolCase{"CmM7", "C D# G B"},
        SymbolCase{"Cm(maj7)", "C D# G B"},
        // Slash chords: the bass is kept apart, a chord note or not.
        SymbolCase{"C/G", "C E G / G"}, SymbolCase{"C/Bb", "C E G / A#"}, SymbolCase{"Am7/G", "A C E G / G"},
        SymbolCase{"C6/G", "C E G A / G"}, SymbolCase{"C6/9/E", "C D E G A / E"}));

struct ErrorCase {
  const char* Text;
  const char* Error;
};

void PrintTo(const ErrorCase& c, std::ostream* os) { *os << '"' << c.Text << '"'; }

class RefuseSymbol : public testing::TestWithParam<ErrorCase> {};

TEST_P(RefuseSymbol, NamesTheWordAndTheNearestNames) {
  const SymbolRead read = ReadChordSymbol(GetParam().Text, Shipped());
  EXPECT_FALSE(read.Symbol);
  EXPECT_EQ(read.Error, GetParam().Error);
}

INSTANTIATE_TEST_SUITE_P(
    Errors, RefuseSymbol,
    testing::Values(
        ErrorCase{"Cmj7", "unknown chord \"Cmj7\"; did you mean Cmaj7, Cm7?"},
        ErrorCase{"Bbmin7", "unknown chord \"Bbmin7\"; did you mean Bbm7?"},
        ErrorCase{"Csus5", "unknown chord \"Csus5\"; did you mean Csus2, Csus4?"},
        ErrorCase{"Cxyzzy", "unknown chord \"Cxyzzy\""},
        ErrorCase{"Cmaj7/Q",
                  "unknown bass note \"Q\" in \"Cmaj7/Q\" (after '/' comes a note: C, D, E, F, G, A or "
                  "B, then # or b)"},
        ErrorCase{"H7", "unknown chord \"H7\" (a chord symbol starts with a root: C, D, E, F, G, A or B)"},
        ErrorCase{"am", "unknown chord \"am\" (a chord symbol starts with a root: C, D, E, F, G, A or B)"},
        ErrorCase{"C\tm", "unknown chord \"C\tm\"; did you mean Cm?"},
        ErrorCase{"",
                  "unknown chord \"\" (a chord symbol starts "
                  "with a root: C, D, E, F, G, A or B)"}));

// Every shipped chord type on a few roots reads back as its own intervals over the root.
TEST(ReadSymbolShipped, EveryChordTypeOnSeveralRoots) {
  const ConfigTables& tables = Shipped();
  ASSERT_GT(tables.ChordCount, 40);
  for (const char* root : {"C", "F#", "Bb", "E"}) {
    for (int i = 1; i <= tables.ChordCount; ++i) {
      const std::string text = root + Cp1252ToUtf8(tables.Chords[i].Name);
      const SymbolRead read = ReadChordSymbol(text, tables);
      ASSERT_TRUE(read.Symbol) << text << ": " << read.Error;
      EXPECT_EQ(read.Symbol->ChordType, i) << text;
      noteset expected;
      for (int k = 1; k <= 6; ++k) expected.Add(IntervalNote(tables.Chords[i].Values[k], read.Symbol->Root));
      EXPECT_EQ(read.Symbol->Sounding(), expected) << text;
      EXPECT_EQ(read.Symbol->Notes.front(), read.Symbol->Root) << text;
    }
  }
}

// An alias gives way to a chord type of the configuration spelled the same way, and is only there
// when the configuration has the name it stands for.
TEST(ReadSymbolAliases, FollowTheConfiguration) {
  const ConfigResult own = ReadConfigText(
      "^maj,1,5,8,1,5,8\r\n^M,1,5,8,12,1,5\r\n^m,1,4,8,1,4,8\r\n~u,1,1,1,1,1,1,1,1,1,1,1,1\r\n"
      "%Standard,5,10,3,8,12,5\r\n");
  ASSERT_TRUE(own.Ok());
  const SymbolRead m = ReadChordSymbol("CM", own.Tables);
  ASSERT_TRUE(m.Symbol);
  EXPECT_EQ(m.Symbol->ChordType, 2);
  EXPECT_TRUE(ReadChordSymbol("Cmin", own.Tables).Symbol);
  const SymbolRead aug = ReadChordSymbol("C+", own.Tables);
  EXPECT_FALSE(aug.Symbol);
  EXPECT_EQ(aug.Error, "unknown chord \"C+\"");
}

}  // namespace
}  // namespace velmora
