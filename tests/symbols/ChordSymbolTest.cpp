// Chord symbols as lead sheets, real books, chart apps and songbooks write them, read against the
// shipped chords.cfg: their notes spelled as a chart spells them, the refusals and their messages,
// the configuration's own names, and the name printed for a reading.
#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include "globals/Cp1252.h"
#include "globals/ReadConfig.h"
#include "support/ShippedTables.h"
#include "symbols/ChordSymbol.h"

namespace velmora {
namespace {

std::string NotesText(const ChordSymbol& symbol) {
  std::string text;
  for (const SpelledNote& note : symbol.Notes) text += (text.empty() ? "" : " ") + note.Text();
  if (symbol.Bass) text += " / " + symbol.Bass->Text();
  return text;
}

struct SymbolCase {
  const char* Text;
  const char* Notes;  // from the root up in interval order, spelled by degree; then " / " and the bass
};

void PrintTo(const SymbolCase& c, std::ostream* os) { *os << '"' << c.Text << '"'; }

class ReadSymbol : public testing::TestWithParam<SymbolCase> {};

TEST_P(ReadSymbol, GivesTheNotesAChartMeans) {
  const SymbolRead read = ReadChordSymbol(GetParam().Text, ShippedTables());
  ASSERT_TRUE(read.Symbol) << read.Error.Message;
  EXPECT_EQ(NotesText(*read.Symbol), GetParam().Notes);
}

INSTANTIATE_TEST_SUITE_P(
    Roots, ReadSymbol,
    testing::Values(
        // Each note with the letter of its degree and one sign; where it would need two, the
        // plain note.
        SymbolCase{"C", "C E G"}, SymbolCase{"Bb", "Bb D F"}, SymbolCase{"B\u266Dm7", "Bb Db F Ab"},
        SymbolCase{"F\u266F7", "F# A# C# E"}, SymbolCase{"Ebm7", "Eb Gb Bb Db"},
        SymbolCase{"Abmaj7", "Ab C Eb G"}, SymbolCase{"C#7", "C# E# G# B"}, SymbolCase{"Gb", "Gb Bb Db"},
        SymbolCase{"Cb", "Cb Eb Gb"}, SymbolCase{"Fbmaj7", "Fb Ab Cb Eb"}, SymbolCase{"B#7", "B# E G A#"},
        SymbolCase{"Cdim7", "C Eb Gb A"}, SymbolCase{"C#dim7", "C# E G Bb"},
        SymbolCase{"Dbdim7", "Db Fb G Bb"},
        // A sign after the root belongs to it: Bb5 is B flat's power chord, not B with a flat fifth.
        SymbolCase{"Bb5", "Bb F"}, SymbolCase{"Cb5", "Cb Gb"}, SymbolCase{"C#5", "C# G#"}));

INSTANTIATE_TEST_SUITE_P(
    Qualities, ReadSymbol,
    testing::Values(SymbolCase{"CM", "C E G"}, SymbolCase{"Cmaj", "C E G"}, SymbolCase{"CMA", "C E G"},
                    SymbolCase{"Cm", "C Eb G"}, SymbolCase{"Cmi", "C Eb G"}, SymbolCase{"Cmin", "C Eb G"},
                    SymbolCase{"C-", "C Eb G"}, SymbolCase{"Cdim", "C Eb Gb"}, SymbolCase{"Cdim.", "C Eb Gb"},
                    SymbolCase{"C\u00B0", "C Eb Gb"}, SymbolCase{"Co", "C Eb Gb"},
                    SymbolCase{"C\u00F8", "C Eb Gb Bb"}, SymbolCase{"C\u00D87", "C Eb Gb Bb"},
                    SymbolCase{"Ch7", "C Eb Gb Bb"}, SymbolCase{"Cm7b5", "C Eb Gb Bb"},
                    SymbolCase{"Cm7-5", "C Eb Gb Bb"}, SymbolCase{"Cmi7(b5)", "C Eb Gb Bb"},
                    SymbolCase{"C-7b5", "C Eb Gb Bb"}, SymbolCase{"Caug", "C E G#"},
                    SymbolCase{"C+", "C E G#"}, SymbolCase{"C+5", "C E G#"}, SymbolCase{"C(#5)", "C E G#"},
                    SymbolCase{"Caug7", "C E G# Bb"}, SymbolCase{"C+7", "C E G# Bb"},
                    SymbolCase{"Csus", "C F G"}, SymbolCase{"Csus4", "C F G"}, SymbolCase{"Csus2", "C D G"},
                    SymbolCase{"C7sus", "C F G Bb"}, SymbolCase{"C9sus", "C D F G Bb"},
                    SymbolCase{"C13sus", "C D F G A Bb"}, SymbolCase{"C5", "C G"},
                    SymbolCase{"C(no3)", "C G"}, SymbolCase{"C(omit3)", "C G"},
                    // The program's own sign of the diminished seventh.
                    SymbolCase{"D\u00BA", "D F Ab Cb"}));

INSTANTIATE_TEST_SUITE_P(
    Extensions, ReadSymbol,
    testing::Values(
        SymbolCase{"C6", "C E G A"}, SymbolCase{"Cm6", "C Eb G A"}, SymbolCase{"C-6", "C Eb G A"},
        SymbolCase{"C7", "C E G Bb"}, SymbolCase{"C9", "C D E G Bb"}, SymbolCase{"C11", "C D E F G Bb"},
        SymbolCase{"C13", "C D E G A Bb"}, SymbolCase{"Cm9", "C D Eb G Bb"}, SymbolCase{"C-9", "C D Eb G Bb"},
        SymbolCase{"C-7", "C Eb G Bb"}, SymbolCase{"Cm13", "C D Eb G A Bb"},
        // The major seventh.
        SymbolCase{"Cmaj7", "C E G B"}, SymbolCase{"Cma7", "C E G B"}, SymbolCase{"CMA7", "C E G B"},
        SymbolCase{"CM7", "C E G B"}, SymbolCase{"C\u0394", "C E G B"}, SymbolCase{"C\u03947", "C E G B"},
        SymbolCase{"C^", "C E G B"}, SymbolCase{"C^7", "C E G B"}, SymbolCase{"Cj7", "C E G B"},
        SymbolCase{"C7M", "C E G B"}, SymbolCase{"Cmaj9", "C D E G B"},
        SymbolCase{"C\u039413", "C D E G A B"},
        // Minor and major seventh.
        SymbolCase{"CmMaj7", "C Eb G B"}, SymbolCase{"CmM7", "C Eb G B"}, SymbolCase{"Cm(maj7)", "C Eb G B"},
        SymbolCase{"Cmi(ma7)", "C Eb G B"}, SymbolCase{"C-^7", "C Eb G B"},
        SymbolCase{"C-\u03947", "C Eb G B"},
        // The diminished seventh.
        SymbolCase{"C\u00B07", "C Eb Gb A"}, SymbolCase{"Co7", "C Eb Gb A"}, SymbolCase{"Ddim7", "D F Ab Cb"},
        // Sixth and ninth, added notes.
        SymbolCase{"C69", "C D E G A"}, SymbolCase{"C6/9", "C D E G A"}, SymbolCase{"C6add9", "C D E G A"},
        SymbolCase{"Cadd9", "C D E G"}, SymbolCase{"C(add9)", "C D E G"}, SymbolCase{"Cadd2", "C D E G"},
        SymbolCase{"C2", "C D E G"}, SymbolCase{"Cadd11", "C E F G"}, SymbolCase{"Cadd4", "C E F G"},
        SymbolCase{"Cadd13", "C E G A"}, SymbolCase{"Cm(add9)", "C D Eb G"}));

INSTANTIATE_TEST_SUITE_P(
    Alterations, ReadSymbol,
    testing::Values(SymbolCase{"C7b5", "C E Gb Bb"}, SymbolCase{"C7-5", "C E Gb Bb"},
                    SymbolCase{"C-5", "C E Gb"}, SymbolCase{"C7#5", "C E G# Bb"},
                    SymbolCase{"C7+5", "C E G# Bb"}, SymbolCase{"C7b9", "C Db E G Bb"},
                    SymbolCase{"C7-9", "C Db E G Bb"}, SymbolCase{"C7(b9)", "C Db E G Bb"},
                    SymbolCase{"C7#9", "C D# E G Bb"}, SymbolCase{"C7+9", "C D# E G Bb"},
                    SymbolCase{"C7#11", "C E F# G Bb"}, SymbolCase{"C9+11", "C D E F# G Bb"},
                    SymbolCase{"G7(b13)", "G B D Eb F"}, SymbolCase{"C7-13", "C E G Ab Bb"},
                    SymbolCase{"C13b9", "C Db E G A Bb"},
                    // Several, with or without parentheses, apart by commas, spaces or nothing.
                    SymbolCase{"C7(b9,#11)", "C Db E F# G Bb"}, SymbolCase{"C7b9#11", "C Db E F# G Bb"},
                    SymbolCase{"C7(b9)(#11)", "C Db E F# G Bb"}, SymbolCase{"C7 b9 #11", "C Db E F# G Bb"},
                    SymbolCase{"C7(b9 #11)", "C Db E F# G Bb"}, SymbolCase{"Cmaj7#11", "C E F# G B"},
                    SymbolCase{"Cadd#11", "C E F# G"},
                    // alt: the seventh with a raised fifth and a raised ninth.
                    SymbolCase{"C7alt", "C D# E G# Bb"}, SymbolCase{"Calt", "C D# E G# Bb"},
                    // Left out.
                    SymbolCase{"C7(no3)", "C G Bb"}, SymbolCase{"C7(omit5)", "C E Bb"},
                    SymbolCase{"C9(no5)", "C D E Bb"}, SymbolCase{"C13(no9)", "C E G A Bb"}));

INSTANTIATE_TEST_SUITE_P(OlderForms, ReadSymbol,
                         testing::Values(SymbolCase{"C7(9+)", "C D# E G Bb"},
                                         SymbolCase{"C7(5b)", "C E Gb Bb"}, SymbolCase{"C6(5b)", "C E Gb A"},
                                         SymbolCase{"C7+", "C E G# Bb"}, SymbolCase{"C9+", "C D E G# Bb"},
                                         SymbolCase{"Cm#7", "C Eb G B"}, SymbolCase{"Cm(7#)", "C Eb G B"},
                                         SymbolCase{"A4", "A D E"}, SymbolCase{"CaddE", "C E G"},
                                         SymbolCase{"Cm(addE)", "C Eb E G"}, SymbolCase{"C(addD)", "C D E G"},
                                         SymbolCase{"Am(sus4)", "A D E"}, SymbolCase{"Amsus9", "A B E"},
                                         SymbolCase{"C11/13", "C D E F G A Bb"},
                                         SymbolCase{"C9(11)", "C D E F G Bb"},
                                         SymbolCase{"C9(add6)", "C D E G A Bb"},
                                         SymbolCase{"C7/6", "C E G A Bb"}, SymbolCase{"C7/9", "C D E G Bb"}));

INSTANTIATE_TEST_SUITE_P(
    SlashBass, ReadSymbol,
    testing::Values(SymbolCase{"C/G", "C E G / G"}, SymbolCase{"C/Bb", "C E G / Bb"},
                    SymbolCase{"D/F#", "D F# A / F#"}, SymbolCase{"Am7/G", "A C E G / G"},
                    SymbolCase{"C6/9/E", "C D E G A / E"}, SymbolCase{"Bb/D", "Bb D F / D"},
                    SymbolCase{"C/B\u266D", "C E G / Bb"}, SymbolCase{"C7(b9)/E", "C Db E G Bb / E"}));

// Case and spaces are never why a symbol is refused.
INSTANTIATE_TEST_SUITE_P(CaseAndSpaces, ReadSymbol,
                         testing::Values(SymbolCase{"CMI7", "C Eb G Bb"}, SymbolCase{"CMIN7", "C Eb G Bb"},
                                         SymbolCase{"CSUS", "C F G"}, SymbolCase{"CSUS4", "C F G"},
                                         SymbolCase{"CDIM7", "C Eb Gb A"},
                                         SymbolCase{"C7ALT", "C D# E G# Bb"}, SymbolCase{"CADD9", "C D E G"},
                                         SymbolCase{"am7", "A C E G"}, SymbolCase{"f#m7b5", "F# A C E"},
                                         SymbolCase{"C/e", "C E G / E"}, SymbolCase{"Am ", "A C E"},
                                         SymbolCase{"  Am7\t", "A C E G"}, SymbolCase{"Cmi add9", "C D Eb G"},
                                         SymbolCase{"C7 (b9)", "C Db E G Bb"},
                                         SymbolCase{"C m7", "C Eb G Bb"}, SymbolCase{"C / G", "C E G / G"}));

// Each symbol is kept as typed, the spaces around it left out.
TEST(ReadSymbolName, IsTheSymbolAsTyped) {
  const SymbolRead read = ReadChordSymbol("  B\u266Dm7 ", ShippedTables());
  ASSERT_TRUE(read.Symbol);
  EXPECT_EQ(read.Symbol->Name, "B\u266Dm7");
  EXPECT_EQ(read.Symbol->Root, (SpelledNote{6, -1}));
}

struct ErrorCase {
  const char* Text;
  const char* Error;
  std::size_t Offset, Length;  // the bytes at fault
};

void PrintTo(const ErrorCase& c, std::ostream* os) { *os << '"' << c.Text << '"'; }

class RefuseSymbol : public testing::TestWithParam<ErrorCase> {};

TEST_P(RefuseSymbol, NamesTheWordAndTheNearestReadings) {
  const SymbolRead read = ReadChordSymbol(GetParam().Text, ShippedTables());
  ASSERT_FALSE(read.Symbol) << NotesText(*read.Symbol);
  EXPECT_EQ(read.Error.Message, GetParam().Error);
  EXPECT_EQ(read.Error.Offset, GetParam().Offset);
  EXPECT_EQ(read.Error.Length, GetParam().Length);
}

INSTANTIATE_TEST_SUITE_P(
    Errors, RefuseSymbol,
    testing::Values(
        // The nearest readings keep the root as typed.
        ErrorCase{"Bbmj7", "unknown chord \"Bbmj7\"; did you mean Bbmaj7, Bbm7?", 3, 2},
        ErrorCase{"bbmj7", "unknown chord \"bbmj7\"; did you mean bbmaj7, bbm7?", 3, 2},
        ErrorCase{"B\u266Dmj7", "unknown chord \"B\u266Dmj7\"; did you mean B\u266Dmaj7, B\u266Dm7?", 5, 2},
        ErrorCase{"Csus5", "unknown chord \"Csus5\"; did you mean Csus2, Csus4?", 4, 1},
        ErrorCase{"Cmj7/G", "unknown chord \"Cmj7/G\"; did you mean Cmaj7/G, Cm7/G?", 2, 2},
        // A chord the configuration does not list is suggested from the grammar.
        ErrorCase{"C7alr", "unknown chord \"C7alr\"; did you mean C7alt?", 2, 3},
        ErrorCase{"Am7 G", "unknown chord \"Am7 G\"; did you mean Am7/G, Am7?", 4, 1},
        ErrorCase{"Cxyzzy", "unknown chord \"Cxyzzy\"", 1, 5},
        ErrorCase{"  Cxyzzy ", "unknown chord \"Cxyzzy\"", 3, 5},
        ErrorCase{"C(no3,no5)", "unknown chord \"C(no3,no5)\" (it leaves nothing but the root)", 1, 9},
        ErrorCase{"Cmaj7/Q",
                  "unknown bass note \"Q\" in \"Cmaj7/Q\" (after '/' comes a note: C, D, E, F, G, A or B, "
                  "then # or b)",
                  6, 1},
        ErrorCase{
            "C/",
            "unknown bass note \"\" in \"C/\" (after '/' comes a note: C, D, E, F, G, A or B, then # or b)",
            2, 0},
        ErrorCase{"H7", "unknown chord \"H7\" (a chord symbol starts with a root: C, D, E, F, G, A or B)", 0,
                  1},
        ErrorCase{"\u0394",
                  "unknown chord \"\u0394\" (a chord symbol starts with a root: C, D, E, F, G, A or B)", 0,
                  2},
        ErrorCase{"C\x01m", "unknown chord \"C\x01m\"; did you mean Cm?", 1, 2},
        ErrorCase{"", "unknown chord \"\" (a chord symbol starts with a root: C, D, E, F, G, A or B)", 0,
                  0}));

TEST(RefuseSymbolSuggestions, AreReadingsWithTheRootAsTyped) {
  const SymbolRead read = ReadChordSymbol("Ebmj7", ShippedTables());
  ASSERT_FALSE(read.Symbol);
  EXPECT_EQ(read.Error.Suggestions, (std::vector<std::string>{"Ebmaj7", "Ebm7"}));
  for (const std::string& suggestion : read.Error.Suggestions) {
    EXPECT_TRUE(ReadChordSymbol(suggestion, ShippedTables()).Symbol) << suggestion;
  }
}

// Where what follows the root is exactly a chord type name of the configuration, its notes stand;
// the grammar reads everything else, and a chord type with the grammar's notes names it.
TEST(ReadSymbolConfiguration, OwnNamesWin) {
  const ConfigResult own = ReadConfigText(
      "^maj,1,5,8,1,5,8\r\n^11,1,8,11,3,6,1\r\n^M,1,5,8,12,1,5\r\n^power,1,8,1,8,1,8\r\n^7-5,1,5,11,1,5,"
      "11\r\n"
      "^sus9,1,6,8,11,3,1\r\n~u,1,1,1,1,1,1,1,1,1,1,1,1\r\n%Standard,5,10,3,8,12,5\r\n");
  ASSERT_TRUE(own.Ok());
  struct Case {
    const char* Text;
    const char* Notes;
    int ChordType;
  };
  const Case cases[] = {
      // A user's 11 without the third, M as the major seventh, a name of their own.
      {"C11", "C D F G Bb", 2},
      {"CM", "C E G B", 3},
      {"Epower", "E B", 4},
      // sus9 is theirs: the ninth chord suspended.
      {"Csus9", "C D F G Bb", 6},
      // A name never reads without a note it spells out: 7-5 has the flat fifth.
      {"C7-5", "C E Gb Bb", 0},
      // The grammar reads what the configuration lacks, and names it where a chord type has its notes.
      {"Em7", "E G B D", 0},
      {"Cmaj7", "C E G B", 3},
      {"C", "C E G", 1},
      {"C7(no5)", "C E Bb", 0},
  };
  for (const Case& c : cases) {
    const SymbolRead read = ReadChordSymbol(c.Text, own.Tables);
    ASSERT_TRUE(read.Symbol) << c.Text << ": " << read.Error.Message;
    EXPECT_EQ(NotesText(*read.Symbol), c.Notes) << c.Text;
    EXPECT_EQ(read.Symbol->ChordType, c.ChordType) << c.Text;
  }
}

// Every shipped chord type, written after a root, reads as its own notes and is named by it: all
// but "7-5", which lacks the flat fifth its name spells out, and after a natural root the names
// that start with a sign ("Cb5" is C flat's power chord).
TEST(ReadSymbolShipped, EveryChordTypeOnEveryRoot) {
  const ConfigTables& tables = ShippedTables();
  ASSERT_GT(tables.ChordCount, 40);
  for (const char* root : {"C", "F#", "Bb", "E", "Ab", "B"}) {
    for (int i = 1; i <= tables.ChordCount; ++i) {
      const std::string name = Cp1252ToUtf8(tables.Chords[i].Name);
      const bool natural = root[1] == '\0';
      if (name == "7-5" || (natural && (name[0] == 'b' || name[0] == '#'))) continue;
      const std::string text = root + name;
      const SymbolRead read = ReadChordSymbol(text, tables);
      ASSERT_TRUE(read.Symbol) << text << ": " << read.Error.Message;
      EXPECT_EQ(read.Symbol->ChordType, i) << text;
      noteset expected;
      for (int k = 1; k <= 6; ++k)
        expected.Add(IntervalNote(tables.Chords[i].Values[k], read.Symbol->Root.Note()));
      EXPECT_EQ(read.Symbol->NoteSet(), expected) << text;
      EXPECT_EQ(read.Symbol->Notes.front(), read.Symbol->Root) << text;
    }
  }
}

struct PrintedCase {
  const char* Text;
  const char* Printed;
};

void PrintTo(const PrintedCase& c, std::ostream* os) { *os << '"' << c.Text << '"'; }

class PrintSymbol : public testing::TestWithParam<PrintedCase> {};

// The configuration's name where it names the chord, else the grammar's; read again, the same notes.
TEST_P(PrintSymbol, NamesTheReadingSoItReadsBack) {
  const SymbolRead read = ReadChordSymbol(GetParam().Text, ShippedTables());
  ASSERT_TRUE(read.Symbol) << read.Error.Message;
  const std::string printed = PrintedName(*read.Symbol, ShippedTables());
  EXPECT_EQ(printed, GetParam().Printed);
  const SymbolRead again = ReadChordSymbol(printed, ShippedTables());
  ASSERT_TRUE(again.Symbol) << again.Error.Message;
  EXPECT_EQ(NotesText(*again.Symbol), NotesText(*read.Symbol));
}

INSTANTIATE_TEST_SUITE_P(Names, PrintSymbol,
                         testing::Values(PrintedCase{"CMI7", "Cm7"}, PrintedCase{"B\u266D\u0394", "Bbmaj7"},
                                         PrintedCase{"C7-5", "C7b5"}, PrintedCase{"C-7b5", "Cm7b5"},
                                         PrintedCase{"Cm(maj7)", "Cmmaj7"}, PrintedCase{"C69", "C6add9"},
                                         PrintedCase{"C7(b9,#11)", "C7(b9,#11)"},
                                         PrintedCase{"G7(b13)", "G7(b13)"}, PrintedCase{"C13#11", "C13(#11)"},
                                         PrintedCase{"C7alt", "C7#5#9"}, PrintedCase{"C5", "C5"},
                                         PrintedCase{"C7(no5)", "C7(no5)"},
                                         PrintedCase{"Cm(addE)", "C(addEb)"}, PrintedCase{"C(b5)", "C(b5)"},
                                         PrintedCase{"Ddim7/F", "Ddim7/F"},
                                         PrintedCase{"C11/13", "C13(add11)"}, PrintedCase{"C#dim7", "C#dim7"},
                                         PrintedCase{"C7b9b13", "C7(b9,b13)"}));

}  // namespace
}  // namespace velmora
