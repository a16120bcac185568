// The diagram text: chord diagrams and their blocks, all positions of a chord, scale charts, the
// clear, and the saved file.
#include "diagrams/Diagrams.h"

#include <gtest/gtest.h>

#include <sys/mount.h>
#include <sys/resource.h>
#include <sys/statvfs.h>
#include <unistd.h>
#include <ostream>

#include <algorithm>
#include <cerrno>
#include <csignal>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>
#include <vector>

#include "diagrams/SaveDiagrams.h"
#include "support/WindowFixture.h"

namespace velmora {
namespace {

namespace fs = std::filesystem;
using Frets = std::array<int, 7>;
using Lines = std::vector<std::string>;

// Kept apart from 0, which is an open string.
constexpr int X = -1;  // a muted string

// A fingering as chord charts write it, string 6 first, in the program's order (strings 1..6).
constexpr Frets Shape(int s6, int s5, int s4, int s3, int s2, int s1) { return {0, s1, s2, s3, s4, s5, s6}; }

const std::string StandardHeader = "E, A, D, G, B, E";

// Opened as binary so that CR LF pairs arrive unchanged. A file that cannot be opened gives an
// empty string, not an error.
std::string ReadBytes(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Replaces what the file held. The temporary stream is closed at the end of the statement, so the
// bytes are written before the caller goes on.
void WriteBytes(const fs::path& path, const std::string& bytes) {
  std::ofstream(path, std::ios::binary) << bytes;
}

// The fingerings a `velmora-cli positions` listing holds, in its order.
std::vector<Frets> ListedPositions(const std::string& file) {
  std::ifstream in(file);
  std::vector<Frets> positions;
  for (std::string line; std::getline(in, line);) {
    // Empty lines and window headings carry no fingering; any other line is taken as six words.
    if (line.empty() || line.starts_with("window")) continue;
    std::istringstream words(line);
    Frets frets{};
    // Words come string 6 first but are stored by string number, with index 0 left at 0 as Shape
    // leaves it, so the two compare equal. "x 3 2 0 1 0" becomes {0, 0, 1, 0, 2, 3, -1}.
    for (int s = StringCount; s >= 1; --s) {
      std::string word;
      words >> word;
      frets[s] = word == "x" ? X : std::stoi(word);
    }
    positions.push_back(frets);
  }
  return positions;
}

// --- The rows of one diagram -------------------------------------------------------------------

struct NameCase {
  const char* Name;
  const char* NameRow;
};
// The case by its words, for the test's name.
void PrintTo(const NameCase& c, std::ostream* os) { *os << '"' << c.Name << '"'; }

class NameRowTest : public ::testing::TestWithParam<NameCase> {};

TEST_P(NameRowTest, LongerNamesStartFurtherLeftAndWidenEveryRow) {
  const NameCase& c = GetParam();
  const auto rows = ChordDiagramRows(c.Name, Shape(X, 3, 2, 0, 1, 0));
  EXPECT_EQ(rows[0], c.NameRow);
  // Every row begins with eight fixed columns, two for the fret label and six for the strings.
  // What the name row has beyond them must be blank in the others: the 11 columns of "C#maj7/9+5 "
  // leave a tail of three.
  const std::string tail(rows[0].size() - 8, ' ');
  EXPECT_EQ(rows[1], "  x     " + tail);
  EXPECT_EQ(rows[2], "  ||||O|" + tail);
  for (const auto& row : rows) EXPECT_EQ(row.size(), rows[0].size()) << '"' << row << '"';
}

// Names of one or two characters start at column 4, and each two more move the start one column
// left, until names of nine or more start at column 0. The row stays 10 columns wide up to nine
// characters; after that it is the name and one space, so 11 characters give 12 columns.
INSTANTIATE_TEST_SUITE_P(Names, NameRowTest,
                         ::testing::Values(NameCase{"C", "    C     "}, NameCase{"C#", "    C#    "},
                                           NameCase{"Cm7", "   Cm7    "}, NameCase{"C#m7", "   C#m7   "},
                                           NameCase{"Cmaj7", "  Cmaj7   "}, NameCase{"C#maj7", "  C#maj7  "},
                                           NameCase{"Cmaj7+5", " Cmaj7+5  "},
                                           NameCase{"C#maj7+5", " C#maj7+5 "},
                                           NameCase{"Cmaj7/9+5", "Cmaj7/9+5 "},
                                           NameCase{"C#maj7/9+5", "C#maj7/9+5 "},
                                           NameCase{"C#maj7/9/11", "C#maj7/9/11 "}));

struct FretCase {
  const char* What;
  const char* Name;
  Frets Fingering;
  // The name, the muted strings, then four frets, the first of which carries the start fret in its
  // two label columns.
  std::array<const char*, 6> Rows;
};
// The case by its words, for the test's name.
void PrintTo(const FretCase& c, std::ostream* os) { *os << c.What; }

class FretRowsTest : public ::testing::TestWithParam<FretCase> {};

TEST_P(FretRowsTest, ShowsTheMutedStringsTheStartFretAndFourFrets) {
  const FretCase& c = GetParam();
  const auto rows = ChordDiagramRows(c.Name, c.Fingering);
  for (std::size_t r = 0; r < rows.size(); ++r) EXPECT_EQ(rows[r], c.Rows[r]) << "row " << r;
}

// The box starts at fret 1, with a blank label, when a string is open and no fret is above 4.
// Otherwise it starts at the lowest fret held: x 3 5 0 5 0 starts at 3, so fret 5 falls in the
// third row, and x x 4 2 3 2 starts at 2 although its frets would fit from 1. With all strings
// muted the label is 24.
INSTANTIATE_TEST_SUITE_P(
    Fingerings, FretRowsTest,
    ::testing::Values(
        FretCase{"StartShape",
                 "C",
                 Shape(X, 3, 2, 0, 1, 0),
                 {"    C     ", "  x       ", "  ||||O|  ", "  ||O|||  ", "  |O||||  ", "  ||||||  "}},
        FretCase{"AllMuted",
                 "None",
                 Shape(X, X, X, X, X, X),
                 {"   None   ", "  xxxxxx  ", "24||||||  ", "  ||||||  ", "  ||||||  ", "  ||||||  "}},
        FretCase{"AllOpen",
                 "Em7/11",
                 Shape(0, 0, 0, 0, 0, 0),
                 {"  Em7/11  ", "          ", "  ||||||  ", "  ||||||  ", "  ||||||  ", "  ||||||  "}},
        FretCase{"StartFretTenOrMoreFillsTheLabel",
                 "C",
                 Shape(X, X, 10, 12, 13, 12),
                 {"    C     ", "  xx      ", "10||O|||  ", "  ||||||  ", "  |||O|O  ", "  ||||O|  "}},
        FretCase{"FretAboveFourStartsAtTheLowestFret",
                 "C",
                 Shape(X, 3, 5, 0, 5, 0),
                 {"    C     ", "  x       ", "3 |O||||  ", "  ||||||  ", "  ||O|O|  ", "  ||||||  "}},
        FretCase{"NoOpenStringStartsAtTheLowestFret",
                 "D",
                 Shape(X, X, 4, 2, 3, 2),
                 {"    D     ", "  xx      ", "2 |||O|O  ", "  ||||O|  ", "  ||O|||  ", "  ||||||  "}},
        FretCase{"BarreAtFretOneHasABlankLabel",
                 "F",
                 Shape(1, 3, 3, 2, 1, 1),
                 {"    F     ", "          ", "  O|||OO  ", "  |||O||  ", "  |OO|||  ", "  ||||||  "}}),
    [](const auto& info) { return std::string(info.param.What); });

// --- The commands on the window ----------------------------------------------------------------

class DiagramsTest : public testing::WindowTest {
 protected:
  // Returned by reference, so tests that need an earlier state of the text copy it into a Lines of
  // their own.
  const Lines& Text() const { return logic.Diagrams().Lines(); }
  const std::string& Line(int n) const { return logic.Diagrams().Line(n); }
  bool DiagramWindowShown() const { return shell.Visible.contains(WindowId::Diagrams); }

  void Press(int key, int times = 1) {
    for (int i = 0; i < times; ++i) logic.FormKeyDown(key);
  }
  // The strings held as in the fingering, and the window repainted.
  void Finger(const Frets& frets) {
    // Set straight in the state, with no key or mouse event, so a test can hold any fingering it
    // needs.
    g().Frets = frets;
    logic.FormPaint();
  }
};

// What D writes for each fingering in turn into a fresh window of another program.
Lines DiagramsByD(const std::vector<Frets>& fingerings) {
  // A separate shell and Logic keep the text under test untouched. The result serves as the
  // expected text for A, which must write what D would have written for the same fingerings.
  testing::FakeShell shell;
  BoxTextRenderer sans;
  Logic logic(shell, sans);
  // EXPECT and not ASSERT, because a GoogleTest ASSERT needs a function that returns void.
  EXPECT_TRUE(logic.FormShow(testing::ShippedConfig));
  logic.FormPaint();
  for (const Frets& frets : fingerings) {
    logic.State().Frets = frets;
    logic.FormKeyDown(vk::KeyD);
  }
  return logic.Diagrams().Lines();
}

TEST_F(DiagramsTest, FirstDiagramShowsTheWindowWithTheTuningAndTheStartChord) {
  Start();
  ASSERT_FALSE(DiagramWindowShown());
  // Counted just before the key, so that the check below sees the calls made by D alone.
  const int focusCalls = shell.FocusHolderCalls;
  Press(vk::KeyD);
  EXPECT_TRUE(DiagramWindowShown());
  EXPECT_EQ(shell.FocusHolderCalls, focusCalls + 1);
  EXPECT_EQ(Text(), (Lines{StandardHeader, "", "", "    C     ", "  x       ", "  ||||O|  ", "  ||O|||  ",
                           "  |O||||  ", "  ||||||  "}));
  // The shell holds its own copy of the lines, which has to follow each change of the text.
  EXPECT_EQ(shell.DiagramLines, Text());

  Press(vk::Up);  // the position with string 1 at fret 3
  Press(vk::KeyD);
  ASSERT_EQ(Text().size(), 9u);
  // The second diagram is joined to the right of the first on the same six lines: 10 columns and
  // 10 more.
  for (int n = 3; n <= 8; ++n) EXPECT_EQ(Line(n).size(), 20u) << "line " << n;
  EXPECT_EQ(Line(3), "    C         C     ");
  EXPECT_EQ(Line(7), "  |O||||    |O|||O  ");
  // DiagramLine stays on the first row of the block while the block still has room.
  EXPECT_EQ(g().DiagramLine, 3);
  EXPECT_EQ(shell.DiagramLines, Text());
}

TEST_F(DiagramsTest, ABlockHoldsSevenDiagramsAndTheEighthStartsTheNext) {
  Start();
  Press(vk::KeyD, 7);
  ASSERT_EQ(Text().size(), 9u);
  // Seven diagrams of 10 columns each.
  for (int n = 3; n <= 8; ++n) EXPECT_EQ(Line(n).size(), 70u) << "line " << n;
  Press(vk::KeyD);
  EXPECT_EQ(g().DiagramLine, 11);
  ASSERT_EQ(Text().size(), 17u);
  EXPECT_EQ(Line(9), "");
  EXPECT_EQ(Line(10), "");
  EXPECT_EQ(Line(11), "    C     ");
  EXPECT_EQ(Line(16), "  ||||||  ");
  // The first block must not have been widened by the eighth diagram.
  for (int n = 3; n <= 8; ++n) EXPECT_EQ(Line(n).size(), 70u) << "line " << n;
}

TEST_F(DiagramsTest, AChartAfterADiagramBlockFollowsTwoEmptyLines) {
  Start();
  Press(vk::KeyD);
  Press(vk::Up);
  Press(vk::KeyD);
  Press(vk::Numpad0);
  // The keys are lit directly, so ScaleFromKeys has to work out the scale from them; the chart
  // then names it "C user" and not by a listed name.
  LightOnly({13, 15, 17, 18, 20, 22, 24});  // C D E F G A B
  logic.ScaleFromKeys();
  const int focusCalls = shell.FocusHolderCalls;
  Press(vk::KeyD);

  EXPECT_EQ(shell.FocusHolderCalls, focusCalls + 1);
  // A chart takes 12 lines: title, empty line, fret numbers, empty line, six strings and two empty
  // lines. Starting at 11, after the two lines that part it from the diagrams, it ends the text at
  // 23.
  ASSERT_EQ(Text().size(), 23u);
  // After a chart DiagramLine points just past the text, where the next diagram or chart will
  // begin.
  EXPECT_EQ(g().DiagramLine, 23);
  for (int n = 3; n <= 8; ++n) EXPECT_EQ(Line(n).size(), 20u) << "line " << n;
  EXPECT_EQ(Line(9), "");
  EXPECT_EQ(Line(10), "");
  EXPECT_EQ(Line(11), "  C user");
  EXPECT_EQ(Line(12), "");
  EXPECT_EQ(Line(13), "  0  1  2  3  4  5  6  7  8  9  10 11 12 13 14 15 16 17 18 19 20 21 22 23 24 ");
  EXPECT_EQ(Line(14), "");
  // Twelve frets from an open E, three columns each. Two indent columns, two octaves of 36 and one
  // more cell for fret 24 make the 77 columns checked below.
  const std::string octaveFromE = "E |F |  |G |  |A |  |B |C |  |D |  |";
  EXPECT_EQ(Line(15), "  " + octaveFromE + octaveFromE + "E |");
  // The second row starts on B, the open string 2, so the chart runs from string 1 at the top to
  // string 6 at the bottom.
  EXPECT_TRUE(Line(16).starts_with("  B |C |  |D |")) << Line(16);
  EXPECT_EQ(Line(20), Line(15)) << "strings 1 and 6 are both E";
  for (int n = 15; n <= 20; ++n) EXPECT_EQ(Line(n).size(), 77u) << "line " << n;
  EXPECT_EQ(Line(21), "");
  EXPECT_EQ(Line(22), "");
  EXPECT_EQ(shell.DiagramLines, Text());
}

TEST_F(DiagramsTest, ChartsFollowEachOtherAndADiagramFollowsAChart) {
  Start();
  Press(vk::Numpad0);  // scale mode, the first listed scale on C
  Press(vk::KeyD);
  EXPECT_EQ(Line(3), "  C Major");
  ASSERT_EQ(g().DiagramLine, 15);
  Press(vk::End);  // the next scale of the list
  Press(vk::KeyD);
  EXPECT_EQ(Line(13), "");
  EXPECT_EQ(Line(14), "");
  EXPECT_EQ(Line(15), "  C Dorian");
  ASSERT_EQ(g().DiagramLine, 27);
  ASSERT_EQ(Text().size(), 27u);

  Press(vk::Numpad0);  // chord mode, C major again
  Press(vk::KeyD);
  // The diagram opens its block on the line where the chart left off, and DiagramLine stays there
  // because the block can take more.
  EXPECT_EQ(g().DiagramLine, 27);
  ASSERT_EQ(Text().size(), 33u);
  EXPECT_EQ(Line(25), "");
  EXPECT_EQ(Line(26), "");
  EXPECT_EQ(Line(27), "    C     ");
  EXPECT_EQ(Line(32), "  ||||||  ");
}

TEST_F(DiagramsTest, ClearWithTheWindowHiddenClearsWithoutShowingIt) {
  Start();
  Press(vk::KeyD, 2);
  shell.Hide(WindowId::Diagrams);
  // Taken after hiding, so the last check also notices a show request that would leave no other
  // trace.
  const int shown = shell.ShowRequests[WindowId::Diagrams];
  // The noted diagrams are kept beside the text. Two must be there first, or finding the list
  // empty after C would prove nothing.
  ASSERT_EQ(logic.Diagrams().ChordDiagrams().size(), 2u);
  Press(vk::KeyC);
  EXPECT_EQ(Text(), (Lines{StandardHeader, "", ""}));
  EXPECT_TRUE(logic.Diagrams().ChordDiagrams().empty());
  EXPECT_EQ(shell.DiagramLines, Text());
  EXPECT_EQ(g().DiagramLine, 3);
  EXPECT_FALSE(DiagramWindowShown());
  EXPECT_EQ(shell.ShowRequests[WindowId::Diagrams], shown);
}

TEST_F(DiagramsTest, ShowingTheHiddenWindowStartsAFreshTextWithTheTuningOfThatMoment) {
  Start();
  Press(vk::KeyD, 2);
  shell.Hide(WindowId::Diagrams);
  // The tuning changes while the window is hidden, so the header can get Drop D only if the text
  // is started anew when D shows the window again.
  Press(vk::PageDown);  // the next tuning of the list: Drop D
  Press(vk::KeyD);
  ASSERT_EQ(Text().size(), 9u);
  EXPECT_EQ(Line(0), "D, A, D, G, B, E");
  // One diagram is 10 columns wide; had the two earlier ones been kept, the row would have 30.
  EXPECT_EQ(Line(3).size(), 10u) << "the earlier diagrams are gone";

  Press(vk::PageUp);  // the header keeps the tuning it was written with
  Press(vk::KeyD);
  EXPECT_EQ(Line(0), "D, A, D, G, B, E");
  EXPECT_EQ(Line(3).size(), 20u);
}

TEST_F(DiagramsTest, AllDiagramsOfFewerThanThreeNotesWritesNothingAndKeepsTheFretboard) {
  Start();
  // Brings the text to the header and two empty lines, the form that A has to leave unchanged.
  Press(vk::KeyC);
  Finger(Shape(X, X, X, X, 1, 0));  // C and E
  // Taken after Finger has repainted, so a difference can only come from A.
  const auto board = test::Snapshot(picture());
  Press(vk::KeyA);
  EXPECT_EQ(Text(), (Lines{StandardHeader, "", ""}));
  EXPECT_FALSE(DiagramWindowShown());
  EXPECT_EQ(g().Frets, Shape(X, X, X, X, 1, 0));
  EXPECT_TRUE(test::RegionEquals(picture(), testing::FretboardArea, board));
}

TEST_F(DiagramsTest, AllDiagramsOfASingleWindowWritesItOnce) {
  Start();
  Press(vk::KeyF);  // with the filter, C D B over C has positions only at fret 8 of string 6
  // From string 6 to 1 these are C, D, D, C, B and B, which gives the chord C D B over C.
  Finger(Shape(8, 5, 0, 5, 0, 7));
  Press(vk::KeyC);
  Press(vk::KeyA);
  const PositionFinder& finder = logic.Finder();
  // With at least two positions, a wrong order or a missing one shows in the text.
  ASSERT_GE(finder.PositionCount, 2);
  std::vector<Frets> window;
  // Positions are numbered from 1, in the order in which A must write them.
  for (int i = 1; i <= finder.PositionCount; ++i) window.push_back(testing::ShownPosition(finder, i));
  // If A went round to the same window again, its text would be longer than this one.
  EXPECT_EQ(Text(), DiagramsByD(window));
  EXPECT_EQ(g().Frets, window.front());
  EXPECT_EQ(finder.CurrentPosition, 1);
}

TEST_F(DiagramsTest, AllDiagramsOfCMajorAreTheListedPositionsAndEndOnTheFirst) {
  Start();
  Press(vk::KeyC);
  Press(vk::KeyA);
  // The expected output of the positions command serves here too, so the command and the A key
  // must agree on the positions and on their order.
  const auto listed = ListedPositions(VELMORA_SOURCE_DIR "/tests/cli/golden/positions-c-major.txt");
  ASSERT_GT(listed.size(), 7u) << "more than one block";
  EXPECT_TRUE(DiagramWindowShown());
  EXPECT_EQ(Text(), DiagramsByD(listed));
  std::vector<ChordDiagram> noted;
  // Each noted diagram pairs the chord's name with its fingering, in the order of the text.
  for (const Frets& frets : listed) noted.push_back({"C", frets});
  EXPECT_EQ(logic.Diagrams().ChordDiagrams(), noted) << "the pictures follow the text";
  EXPECT_EQ(g().Frets, listed.front());
  EXPECT_EQ(logic.Finder().CurrentPosition, 1);
  EXPECT_EQ(shell.DiagramLines, Text());
}

TEST_F(DiagramsTest, AllDiagramsLeavesThePictureOfWalkingEveryWindowWithDUpAndRight) {
  // A draws only its end state; a user who walks every window with D, Up and Right sees each
  // step drawn. Both must end on the same picture, state and text, also when the board and the
  // boxes showed something else before.
  testing::FakeShell otherShell;
  Logic other(otherShell, sans);
  ASSERT_TRUE(other.FormShow(testing::ShippedConfig));
  other.FormPaint();
  Start();
  // Both programs go through the same steps, so any later difference comes from A on one side and
  // the walk on the other.
  for (Logic* window : {&logic, &other}) {
    window->ListBoxClick(ListId::ListBox4, Row(ListId::ListBox4, "Drop D"));
    window->ListBoxClick(ListId::ListBox2, Row(ListId::ListBox2, "m7"));
    window->FormKeyDown(vk::KeyC);
    window->FormKeyDown(vk::Right);  // another window's second position on the board
    window->FormKeyDown(vk::Up);
    for (int k = 1; k <= KeyCount; ++k) {  // only D F# A lit, and named in the boxes
      // Key 13 is a C, so 15, 19 and 22 are D, F# and A.
      const bool lit = k == 15 || k == 19 || k == 22;
      // LightKey and UnlightKey change the drawing and KeyLit the state. Both are set, so that the
      // picture and the state agree before NotesFromKeys reads the keys.
      if (lit) window->Drawing().LightKey(k);
      if (!lit && window->State().KeyLit[k] != 0) window->Drawing().UnlightKey(k);
      window->State().KeyLit[k] = lit ? 1 : 0;
    }
    window->NotesFromKeys();
  }
  const auto before = g().Frets;
  // The boxes now say D while the strings still hold a position of the m7 chord. A has to start
  // from the strings, which the name checked after it confirms.
  ASSERT_EQ(g().ChordName, "D");
  Press(vk::KeyA);
  ASSERT_NE(g().Frets, before) << "A should end on another position than the one shown before";
  ASSERT_NE(g().ChordName, "D");

  // The walk: the chord of the board, its first window, then every window in turn.
  other.NotesFromFrets();
  // Run after NotesFromFrets, so that the windows searched are those of the chord on the strings
  // and not of the D in the boxes.
  other.ChordToFretboard();
  const PositionFinder& walker = other.Finder();
  // A window is known by its fret and its root string together. These are copies, while walker is
  // a reference that follows each key press.
  const int startFret = walker.WindowFret, startString = walker.RootString;
  int windows = 0;
  // The body must run before the test, since at the start the window is the starting one and the
  // condition would already end the loop. The limit of 200 ends a walk that never comes back.
  do {
    for (int i = 0; i < walker.PositionCount; ++i) {
      // D comes before Up, so the position shown on entering a window is written as well.
      other.FormKeyDown(vk::KeyD);
      other.FormKeyDown(vk::Up);
    }
    other.FormKeyDown(vk::Right);
    ++windows;
  } while ((walker.WindowFret != startFret || walker.RootString != startString) && windows < 200);
  ASSERT_GT(windows, 1) << "the chord should have positions in several windows";

  EXPECT_EQ(logic.Diagrams().Lines(), other.Diagrams().Lines());
  EXPECT_EQ(g().Frets, other.State().Frets);
  EXPECT_EQ(g().ChordName, other.State().ChordName);
  // The whole canvas is compared, so anything left over from the earlier board or boxes would
  // show.
  EXPECT_TRUE(test::RegionEquals(picture(), test::WholeCanvas, test::Snapshot(other.Picture())));
}

// --- Saving ------------------------------------------------------------------------------------

class SaveTest : public DiagramsTest {
 protected:
  // Each test gets a folder named after itself. It is emptied first, because a run that was cut
  // short may have left files in it.
  void SetUp() override {
    const auto* test = ::testing::UnitTest::GetInstance()->current_test_info();
    // A parameterised test's name holds a '/', which would leave a folder behind.
    std::string name = std::string("velmora-save-") + test->name();
    std::replace(name.begin(), name.end(), '/', '-');
    Folder = fs::path(::testing::TempDir()) / name;
    fs::remove_all(Folder);
    fs::create_directories(Folder);
  }
  void TearDown() override { fs::remove_all(Folder); }

  std::vector<std::string> Entries(const fs::path& folder) const {
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(folder))
      names.push_back(entry.path().filename().string());
    // A directory is read in no fixed order, so the names are sorted to make two listings
    // comparable.
    std::sort(names.begin(), names.end());
    return names;
  }

  fs::path Folder;
};

TEST_F(SaveTest, TheSavedFileIsEveryLineEndedByCrLf) {
  Start();
  Press(vk::KeyC);
  // Three lines give three CR LF pairs: the last line is ended too, even when it is empty.
  EXPECT_EQ(logic.Diagrams().SavedForm(), StandardHeader + "\r\n\r\n\r\n");

  Press(vk::KeyD);
  shell.SavePath = (Folder / "c.txt").string();
  logic.Saveas1Click();
  EXPECT_TRUE(shell.Messages.empty());
  EXPECT_EQ(ReadBytes(Folder / "c.txt"), StandardHeader +
                                             "\r\n\r\n\r\n    C     \r\n  x       \r\n  ||||O|  \r\n"
                                             "  ||O|||  \r\n  |O||||  \r\n  ||||||  \r\n");

  shell.SavePath = std::nullopt;  // Cancel
  // Removed before the cancelled save, so that a file written in spite of Cancel would show up in
  // the folder.
  fs::remove(Folder / "c.txt");
  logic.Saveas1Click();
  EXPECT_TRUE(Entries(Folder).empty());

  const Lines before = Text();
  shell.SavePath = Folder.string();  // a folder cannot be written over
  logic.Saveas1Click();
  EXPECT_EQ(shell.Messages.size(), 1u);
  EXPECT_EQ(Text(), before);
}

struct UnwritableCase {
  const char* What;
  const char* Target;  // inside the test's folder
};
// The case by its words, for the test's name.
void PrintTo(const UnwritableCase& c, std::ostream* os) { *os << c.What; }

// The parameter comes through WithParamInterface because SaveTest is already a GoogleTest fixture;
// TestWithParam would bring in a second Test base.
class UnwritableTest : public SaveTest, public ::testing::WithParamInterface<UnwritableCase> {};

TEST_P(UnwritableTest, FailsAndLeavesEveryFileAsItWas) {
  WriteBytes(Folder / "keep.txt", "keep\r\n");
  fs::create_directory(Folder / "sub");
  WriteBytes(Folder / "sub" / "inner.txt", "inner\r\n");
  DiagramText text;
  text.AddLine("new");

  // Called without the window, so the failure is seen as the returned error and not as a message.
  const auto error = SaveDiagramText((Folder / GetParam().Target).string(), text);
  ASSERT_TRUE(error.has_value());
  EXPECT_FALSE(error->empty());
  // The listing would also show a "missing" folder created on the way, or a temporary file left
  // behind.
  EXPECT_EQ(Entries(Folder), (std::vector<std::string>{"keep.txt", "sub"}));
  EXPECT_EQ(Entries(Folder / "sub"), (std::vector<std::string>{"inner.txt"}));
  EXPECT_EQ(ReadBytes(Folder / "keep.txt"), "keep\r\n");
  EXPECT_EQ(ReadBytes(Folder / "sub" / "inner.txt"), "inner\r\n");
}

// In turn, the parent folder does not exist, the target is itself a folder, and the parent is a
// regular file.
INSTANTIATE_TEST_SUITE_P(Targets, UnwritableTest,
                         ::testing::Values(UnwritableCase{"UnderAMissingFolder", "missing/d.txt"},
                                           UnwritableCase{"AFolder", "sub"},
                                           UnwritableCase{"UnderAFile", "keep.txt/d.txt"}),
                         [](const auto& info) { return std::string(info.param.What); });

// --- Saves that fail ---------------------------------------------------------------------------

// Save onto a disk that cannot take the text: one message naming the file and saying why, the
// file that was there whole, no temporary file beside it, and the diagram text as it was.
class FailedSaveTest : public SaveTest {
 protected:
  // The mounts are undone last first, so one made inside another goes before it. MNT_DETACH takes
  // a mount out of the tree even while it is still in use.
  void TearDown() override {
    // The mounts go first, or the folder under them cannot be removed.
    for (auto it = Mounts_.rbegin(); it != Mounts_.rend(); ++it) ::umount2(it->c_str(), MNT_DETACH);
    SaveTest::TearDown();
  }

  // A tmpfs of its own at the folder, unmounted after the test; false where mounting is refused.
  bool Mount(const fs::path& at, unsigned long flags = 0) {
    // The small size lets a test fill the disk quickly. On refusal errno is left for the caller's
    // message.
    if (::mount("tmpfs", at.c_str(), "tmpfs", flags, "size=64k") != 0) return false;
    // A remount changes a mount that is already listed; adding it again would unmount the same
    // place twice.
    if ((flags & MS_REMOUNT) == 0) Mounts_.push_back(at);
    return true;
  }

  // More text than a memory page, so that a disk with a page left fills up part way through.
  void StartWithLongText() {
    Start();
    Press(vk::KeyA, 3);
    ASSERT_GT(logic.Diagrams().SavedForm().size(), 3u * 4096);
  }

  void ExpectSaveFails(const fs::path& target, int error) {
    // The file, the folder's entries and the text are copied before the save, to be compared after
    // it fails.
    const std::string before = ReadBytes(target);
    const std::vector<std::string> entries = Entries(target.parent_path());
    const Lines text = Text();
    ASSERT_EQ(shell.DiagramLines, text);

    shell.SavePath = target.string();
    logic.Saveas1Click();
    // Exactly one message is expected, so a test calling this must not have caused any before.
    ASSERT_EQ(shell.Messages.size(), 1u);
    const std::string& message = shell.Messages.front();
    EXPECT_NE(message.find("\"" + target.string() + "\""), std::string::npos) << message;
    // The reason must be the system's own text for the expected error, so a save failing for some
    // other cause does not pass.
    EXPECT_NE(message.find(std::strerror(error)), std::string::npos) << message;
    EXPECT_EQ(ReadBytes(target), before);
    EXPECT_EQ(Entries(target.parent_path()), entries) << "no temporary file is left";
    EXPECT_EQ(Text(), text);
    EXPECT_EQ(shell.DiagramLines, text);
  }

 private:
  std::vector<fs::path> Mounts_;
};

TEST_F(FailedSaveTest, AFileSizeLimitReachedPartWay) {
  StartWithLongText();
  const fs::path target = Folder / "keep.txt";
  WriteBytes(target, "keep\r\n");
  rlimit old{};
  ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &old), 0);
  rlimit small = old;
  // Just the soft limit is lowered; an unprivileged process could not raise the hard limit again
  // afterwards.
  small.rlim_cur = 4096;
  // By default SIGXFSZ ends the process. When it is ignored, the write beyond the limit fails with
  // EFBIG, which the save can report.
  const auto oldHandler = std::signal(SIGXFSZ, SIG_IGN);
  ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &small), 0);
  ExpectSaveFails(target, EFBIG);
  // The limit and the signal handler belong to the whole process, so they are put back for the
  // tests that follow.
  setrlimit(RLIMIT_FSIZE, &old);
  std::signal(SIGXFSZ, oldHandler);
}

TEST_F(FailedSaveTest, AFullFileSystem) {
  const fs::path disk = Folder / "disk";
  fs::create_directory(disk);
  if (!Mount(disk)) GTEST_SKIP() << "cannot mount a tmpfs here: " << std::strerror(errno);
  StartWithLongText();
  const fs::path target = disk / "keep.txt";
  // Written while the disk still has room, so there is an old file for the failed save to keep.
  WriteBytes(target, "keep\r\n");
  // Everything else filled, then one page given back: the save's first page fits, its second
  // does not.
  {
    // The inner block closes the stream, so the filler has its final size when it is measured and
    // cut below.
    std::ofstream filler(disk / "filler", std::ios::binary);
    const std::string page(4096, 'f');
    // The write is the loop's condition and its whole work; it stops at the first one the full
    // disk refuses.
    while (filler.write(page.data(), static_cast<std::streamsize>(page.size()))) {
    }
  }
  fs::resize_file(disk / "filler", fs::file_size(disk / "filler") - 4096);
  struct statvfs space {};
  ASSERT_EQ(::statvfs(disk.c_str(), &space), 0);
  const auto free = static_cast<std::size_t>(space.f_bavail) * space.f_bsize;
  ASSERT_GT(free, 0u);
  // Some room but less than the text needs: the save can begin, and must fail part way.
  ASSERT_LT(free, logic.Diagrams().SavedForm().size());
  ExpectSaveFails(target, ENOSPC);
}

TEST_F(FailedSaveTest, AReadOnlyFileSystem) {
  StartWithLongText();
  const fs::path folder = Folder / "locked";
  fs::create_directory(folder);
  const fs::path target = folder / "keep.txt";
  if (!Mount(folder)) GTEST_SKIP() << "mounting a tmpfs is refused here";
  // The file has to be there before the remount below, after which nothing can be written to the
  // folder.
  WriteBytes(target, "keep\r\n");
  ASSERT_TRUE(Mount(folder, MS_REMOUNT | MS_RDONLY)) << std::strerror(errno);
  ExpectSaveFails(target, EROFS);
}

}  // namespace
}  // namespace velmora
