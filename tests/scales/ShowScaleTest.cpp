// Scale mode: the scale slot, ScaleNotes, the keys relit in one octave, the nut names, every
// fret's dots (frets 13..24 repeating 1..12), the Scale box, and the user scale from the keys.
#include "scales/ShowScale.h"

#include <gtest/gtest.h>

#include <ostream>

#include "support/WindowFixture.h"

namespace velmora {
namespace {

using testing::KeyboardShows;

std::vector<int> Members(const noteset& notes) {
  std::vector<int> out;
  for (int n = 1; n <= 12; ++n) {
    if (notes.Has(n)) out.push_back(n);
  }
  return out;
}

class ShowScaleTest : public testing::WindowTest {
 protected:
  // Scale mode as the switch leaves it (the chord's marks erased), with a listed scale chosen.
  void StartScaleMode(const std::string& scale, int root) {
    Start();
    for (int s = 1; s <= StringCount; ++s) {
      TakeOffStringMark(g(), logic.Drawing(), s);
      g().Frets[s] = -1;
    }
    g().Mode = 2;
    g().RootNote = root;
    logic.Lists().Select(ListId::ListBox3, Row(ListId::ListBox3, scale));
    logic.ShowScale();
  }

  // The fretboard with a dot on every scale note of all 24 frets, drawn dot by dot, and the
  // open strings of the scale named at the nut.
  Canvas ScaleBoard() const {
    const Globals& s = logic.State();
    std::vector<std::pair<int, int>> dots;
    std::array<int, 7> frets{};
    for (int string = 1; string <= StringCount; ++string) {
      frets[string] = s.ScaleNotes.Has(s.Tuning[string]) ? 0 : -1;
      for (int f = 1; f <= FretCount; ++f) {
        if (s.ScaleNotes.Has(StringNote(s.Tuning[string], f))) dots.emplace_back(f, string);
      }
    }
    return testing::FretboardWith(sans, frets, s.Tuning, dots);
  }

  // The Scale box as ShowScaleBox draws it with this text on a fresh canvas.
  ::testing::AssertionResult ScaleBoxShows(const std::string& text) const {
    Canvas expected(sans);
    std::array<int, 7> tuning = StartTuning;
    Gfx gfx(expected, tuning);
    gfx.ShowScaleBox(text);
    return test::RegionEquals(picture(), {400, 476, 690, 515}, test::Snapshot(expected));
  }
};

struct ListedCase {
  const char* What;
  const char* Scale;
  int Root;
  std::vector<int> Notes, Keys;
  const char* Box;
  std::vector<int> NamedStrings;  // strings named at the nut
};
// The case by its words, for the test's name.
void PrintTo(const ListedCase& c, std::ostream* os) { *os << c.What; }

class ListedScaleTest : public ShowScaleTest, public ::testing::WithParamInterface<ListedCase> {};

TEST_P(ListedScaleTest, ShowsTheScaleOnEveryInstrumentAndInTheBox) {
  const ListedCase& c = GetParam();
  StartScaleMode(c.Scale, c.Root);
  EXPECT_EQ(Members(g().ScaleNotes), c.Notes);
  EXPECT_EQ(LitKeys(), c.Keys);
  EXPECT_TRUE(KeyboardShows(picture(), sans, c.Keys));
  EXPECT_TRUE(ScaleBoxShows(c.Box));
  std::vector<int> named;
  for (int s = 1; s <= StringCount; ++s) {
    if (g().ScaleNotes.Has(g().Tuning[s])) named.push_back(s);
  }
  EXPECT_EQ(named, c.NamedStrings);
  // Also checks that frets 13..24, copied from 1..12, equal dots drawn one by one.
  EXPECT_TRUE(testing::FretboardShows(picture(), ScaleBoard()));
  EXPECT_EQ(g().Frets, (std::array<int, 7>{0, -1, -1, -1, -1, -1, -1})) << "Frets is not used";
}

INSTANTIATE_TEST_SUITE_P(Cases, ListedScaleTest,
                         ::testing::Values(ListedCase{"CMajor",
                                                      "Major",
                                                      1,
                                                      {1, 3, 5, 6, 8, 10, 12},
                                                      {13, 15, 17, 18, 20, 22, 24},
                                                      "C Major",
                                                      {1, 2, 3, 4, 5, 6}},
                                           ListedCase{"AMajor",
                                                      "Major",
                                                      10,
                                                      {2, 3, 5, 7, 9, 10, 12},
                                                      {22, 24, 26, 27, 29, 31, 33},
                                                      "A Major",
                                                      {1, 2, 4, 5, 6}},
                                           // C D# F G A#: of the open strings E B G D A E only G belongs.
                                           ListedCase{"OnlyStringThreeNamed",
                                                      "Min. pent",
                                                      1,
                                                      {1, 4, 6, 8, 11},
                                                      {13, 16, 18, 20, 23},
                                                      "C Min. pent",
                                                      {3}}),
                         [](const auto& info) { return std::string(info.param.What); });

TEST_F(ShowScaleTest, ANewScaleReplacesEveryMarkOfTheOldOne) {
  StartScaleMode("Chromatic", 1);
  logic.Lists().Select(ListId::ListBox3, Row(ListId::ListBox3, "Wholetone"));
  g().RootNote = 2;
  logic.ShowScale();
  EXPECT_EQ(Members(g().ScaleNotes), (std::vector<int>{2, 4, 6, 8, 10, 12}));
  EXPECT_TRUE(KeyboardShows(picture(), sans, {14, 16, 18, 20, 22, 24}));
  EXPECT_TRUE(testing::FretboardShows(picture(), ScaleBoard()));
  EXPECT_TRUE(ScaleBoxShows("C# Wholetone"));
}

TEST_F(ShowScaleTest, UserScaleFromNoKeyIsTheRootAlone) {
  StartScaleMode("Major", 1);
  LightOnly({});
  logic.ScaleFromKeys();
  EXPECT_EQ(g().UserScale, 1);
  EXPECT_EQ(Members(g().ScaleNotes), (std::vector<int>{1}));
  EXPECT_TRUE(KeyboardShows(picture(), sans, {13}));
  EXPECT_TRUE(ScaleBoxShows("user"));
  EXPECT_TRUE(testing::FretboardShows(picture(), ScaleBoard()));
}

TEST_F(ShowScaleTest, UserScaleKeepsItsIntervalsAndItsRoot) {
  StartScaleMode("Major", 1);
  LightOnly({13, 17});  // C E
  logic.ScaleFromKeys();
  ASSERT_EQ(Members(g().ScaleNotes), (std::vector<int>{1, 5}));

  // A key outside the octave adds its note (already there) and goes dark again.
  LightOnly({5, 13, 17});
  logic.ScaleFromKeys();
  EXPECT_EQ(Members(g().ScaleNotes), (std::vector<int>{1, 5}));
  EXPECT_EQ(LitKeys(), (std::vector<int>{13, 17}));
  EXPECT_TRUE(KeyboardShows(picture(), sans, {13, 17}));

  // The lit root key pressed: the root stays, every spare place holds it.
  LightOnly({17});
  logic.ScaleFromKeys();
  EXPECT_EQ(Members(g().ScaleNotes), (std::vector<int>{1, 5}));
  EXPECT_EQ(LitKeys(), (std::vector<int>{13, 17}));
  EXPECT_EQ(g().Scales[0].Values, (std::array<int, 13>{0, 1, 1, 1, 1, 5, 1, 1, 1, 1, 1, 1, 1}));

  // A new root carries the same intervals: D F#.
  g().RootNote = 3;
  logic.ShowScale();
  EXPECT_EQ(Members(g().ScaleNotes), (std::vector<int>{3, 7}));
  EXPECT_EQ(LitKeys(), (std::vector<int>{15, 19}));
  EXPECT_TRUE(ScaleBoxShows("user"));
  EXPECT_TRUE(testing::FretboardShows(picture(), ScaleBoard()));
}

TEST_F(ShowScaleTest, IntervalsOfKeysBelowTheRootWrapIntoTheOctave) {
  StartScaleMode("Major", 10);  // A
  LightOnly({2, 41});           // C# (a major third) and E (a fifth), far from the root key
  logic.ScaleFromKeys();
  EXPECT_EQ(Members(g().ScaleNotes), (std::vector<int>{2, 5, 10}));
  EXPECT_EQ(LitKeys(), (std::vector<int>{22, 26, 29}));
}

TEST_F(ShowScaleTest, AOneLetterNameAtTheNutReplacesATwoLetterOneWhole) {
  StartScaleMode("Chromatic", 1);
  g().Tuning[6] = 4;  // D#, named "D#" at the nut
  logic.ShowScale();
  logic.FormMouseDown(690, geometry::StringTextRow(6) + 5, MouseButton::Left);  // up to E
  ASSERT_EQ(g().Tuning[6], 5);
  const int y0 = geometry::StringTextRow(6);
  EXPECT_TRUE(test::RegionMatches(picture(), {0, y0, 29, y0 + 14}, [&](int x, int y) {
    Rgb colour;
    return test::FixedTextPixel(geometry::OpenNoteColumn, y0, "E ", WhiteColour, WindowColour, x, y, colour)
               ? colour
               : WindowColour;
  }));
}

TEST(ScaleSlot, UserScaleOrTheSelectedRow) {
  testing::FakeShell shell;
  ListBoxes lists(shell);
  lists.Fill(ListId::ListBox3, {"a", "b", "c"});
  Globals g;
  g.ScaleCount = 3;
  lists.Select(ListId::ListBox3, 2);
  EXPECT_EQ(ScaleSlot(g, lists), 3);
  g.UserScale = 1;
  EXPECT_EQ(ScaleSlot(g, lists), 0);
  g.UserScale = 0;
  lists.Select(ListId::ListBox3, -1);
  EXPECT_EQ(ScaleSlot(g, lists), 0) << "no row selected: slot 0";
}

}  // namespace
}  // namespace velmora
