// The sheet layout: pages and boxes per page for each paper and column count, every box inside
// the margins and clear of the others in reading order, the heading on every page, repeats
// drawn once, and the heading's text.
#include "sheet/SheetLayout.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <ostream>

#include <string>
#include <vector>

namespace velmora {
namespace {

constexpr int Margin = 150;  // 15 mm

// The numbered titles tell the boxes apart, so a test can check their order although every entry
// has the same frets. Index 0 of both arrays is unused and 1 to 6 are the strings; -1 is a muted
// string, and a finger of 0 means none.
std::vector<SheetEntry> Entries(int count, bool fingers = false) {
  std::vector<SheetEntry> entries;
  for (int i = 0; i < count; ++i) {
    SheetEntry e{"C" + std::to_string(i), {0, 0, 1, 0, 2, 3, -1}, std::nullopt};
    if (fingers) e.Fingers = std::array<int, 7>{0, 0, 1, 0, 2, 3, 0};
    entries.push_back(e);
  }
  return entries;
}

// BoxesPerPage has one number for each page, so its length is also the expected page count. An
// empty sheet still has one page, written {0}.
struct PagesCase {
  const char* What;
  int Count, Columns;
  Paper PaperType;
  bool Fingers, Title;
  std::vector<int> BoxesPerPage;
};
// The case by its words, for the test's name.
void PrintTo(const PagesCase& c, std::ostream* os) { *os << c.What; }

class SheetPagesTest : public ::testing::TestWithParam<PagesCase> {};

// Walks the pages in order and checks each box against the paper, the heading and the box before
// it, then compares the counts per page with the case.
TEST_P(SheetPagesTest, FillsEachPageBeforeTheNextInsideTheMargins) {
  const PagesCase& c = GetParam();
  SheetRequest request{c.Title ? "Song" : "",
                       "Tuning E A D G B E",
                       Entries(c.Count, c.Fingers),
                       c.Columns,
                       c.PaperType,
                       false,
                       false};
  const SheetLayout layout = LayOutSheet(request);
  const PaperSize paper = SizeOf(c.PaperType);
  EXPECT_EQ(layout.Width, paper.Width);
  EXPECT_EQ(layout.Height, paper.Height);

  std::vector<int> perPage;
  // Runs on across the pages, so a box lost, repeated or swapped at a page break shows up as a
  // wrong title.
  int next = 0;
  for (const SheetPage& page : layout.Pages) {
    perPage.push_back(static_cast<int>(page.Boxes.size()));
    // The heading stands on every page.
    ASSERT_EQ(page.Texts.size(), c.Title ? 2u : 1u) << c.What;
    EXPECT_EQ(page.Texts.back().Content, "Tuning E A D G B E");
    const int headingBottom = page.Texts.back().Y;
    for (std::size_t i = 0; i < page.Boxes.size(); ++i) {
      const PlacedBox& box = page.Boxes[i];
      // The title is expected as the drawing's first element; a change to the order of elements or
      // to the title's place in the box breaks this check.
      EXPECT_EQ(box.Drawing.Elements.front(),
                BoxElement(BoxText{70, 24, 18, TextAnchor::Middle, "C" + std::to_string(next++)}))
          << c.What << ": boxes out of order";
      // A drawing has its own units; Scale turns them into the page's tenths of a millimetre.
      const double right = box.X + box.Scale * box.Drawing.Width;
      const double bottom = box.Y + box.Scale * box.Drawing.Height;
      EXPECT_GE(box.X, Margin) << c.What;
      // Half a unit, 0.05 mm, is allowed for rounding at the right edge.
      EXPECT_LE(right, layout.Width - Margin + 0.5) << c.What;
      EXPECT_GT(box.Y, headingBottom) << c.What;
      EXPECT_LE(bottom, layout.Height - Margin) << c.What;
      // The first box of a page has no box before it on that page to compare with.
      if (i == 0) continue;
      // Reading order: right of the one before in its row, or in a lower row.
      const PlacedBox& before = page.Boxes[i - 1];
      // Boxes of one row must have exactly the same Y. The slightest difference makes it a new
      // row, which then has to clear the whole height of the box before it.
      const bool sameRow = box.Y == before.Y;
      if (sameRow) {
        EXPECT_GE(box.X, before.X + before.Scale * before.Drawing.Width) << c.What;
      } else {
        EXPECT_GE(box.Y, before.Y + before.Scale * before.Drawing.Height) << c.What;
        EXPECT_EQ(box.X, page.Boxes[0].X) << c.What;
      }
    }
  }
  EXPECT_EQ(perPage, c.BoxesPerPage) << c.What;
}

// The counts are columns times the rows that fit: 60 boxes in five columns and five rows give 25,
// 25 and 10. With finger numbers eight columns get eight rows, so 70 boxes split into 64 and 6;
// without them all 70 fit, which takes nine rows.
INSTANTIATE_TEST_SUITE_P(
    Sheets, SheetPagesTest,
    ::testing::Values(PagesCase{"empty", 0, 5, Paper::A4, false, true, {0}},
                      PagesCase{"one", 1, 5, Paper::A4, false, true, {1}},
                      PagesCase{"sixty on A4", 60, 5, Paper::A4, false, true, {25, 25, 10}},
                      PagesCase{"exactly full", 25, 5, Paper::A4, false, true, {25}},
                      PagesCase{"one over", 26, 5, Paper::A4, false, true, {25, 1}},
                      PagesCase{"A4 holds seven rows of six", 43, 6, Paper::A4, false, true, {42, 1}},
                      PagesCase{"letter holds six rows of six", 43, 6, Paper::Letter, false, true, {36, 7}},
                      PagesCase{"four columns, wide boxes", 20, 4, Paper::A4, false, true, {16, 4}},
                      PagesCase{"one column", 6, 1, Paper::A4, false, false, {5, 1}},
                      PagesCase{"ten columns", 101, 10, Paper::Letter, false, false, {100, 1}},
                      PagesCase{"finger numbers make rows taller", 70, 8, Paper::A4, true, true, {64, 6}},
                      PagesCase{"without them", 70, 8, Paper::A4, false, true, {70}}));

TEST(SheetLayoutTest, OnePageGrowsToHoldEveryBox) {
  // The last flag asks for a single page; the one before it asks for left-handed boxes.
  SheetRequest request{"Song", "Tuning E A D G B E", Entries(60), 5, Paper::A4, false, true};
  const SheetLayout layout = LayOutSheet(request);
  ASSERT_EQ(layout.Pages.size(), 1u);
  ASSERT_EQ(layout.Pages[0].Boxes.size(), 60u);
  const PlacedBox& last = layout.Pages[0].Boxes.back();
  // The page must end one margin below the last box, rounded up by less than a unit. Sixty boxes
  // in five columns make twelve rows, where the paper's own height holds five.
  const double bottom = last.Y + last.Scale * last.Drawing.Height + Margin;
  EXPECT_GE(layout.Height, bottom);
  EXPECT_LT(layout.Height, bottom + 1);
  EXPECT_EQ(layout.Width, 2100);
  // A short sheet keeps the paper's height.
  request.Entries = Entries(3);
  EXPECT_EQ(LayOutSheet(request).Height, 2970);
}

// The expected box is drawn directly from the same entry, so this checks what the layout passes
// on, not how a box looks. An empty title and heading must leave no texts at all, not empty ones.
TEST(SheetLayoutTest, BoxesAreDrawnLeftHandedWithTheirFingersWhenAsked) {
  SheetRequest request{"", "", Entries(2, true), 5, Paper::A4, true, false};
  const SheetLayout layout = LayOutSheet(request);
  ASSERT_EQ(layout.Pages.size(), 1u);
  EXPECT_TRUE(layout.Pages[0].Texts.empty());
  ASSERT_EQ(layout.Pages[0].Boxes.size(), 2u);
  for (std::size_t i = 0; i < 2; ++i) {
    const PlacedBox& box = layout.Pages[0].Boxes[i];
    const SheetEntry& entry = request.Entries[i];
    const ChordBoxDrawing expected = DrawChordBox(ChordBoxOf(entry.Title, entry.Frets, entry.Fingers, true));
    EXPECT_EQ(box.Drawing.Elements, expected.Elements);
    EXPECT_EQ(box.Drawing.Height, FingeredBoxHeight);
  }
}

// Two entries are the same only when both title and frets agree. Of the ten given, the later two
// of c and the second g and bb go, which leaves six.
TEST(SheetLayoutTest, RepeatsAreDrawnOnceInTheOrderOfFirstAppearance) {
  const SheetEntry c{"C", {0, 0, 1, 0, 2, 3, -1}, std::nullopt};
  const SheetEntry g{"G", {0, 3, 0, 0, 0, 2, 3}, std::nullopt};
  const SheetEntry am{"Am", {0, 0, 1, 2, 2, 0, -1}, std::nullopt};
  SheetEntry cHigh = c;
  cHigh.Frets = {0, 3, 5, 5, 5, 3, -1};  // another fingering under the same title stays
  const SheetEntry bb{"Bb", {0, 1, 3, 3, 3, 1, -1}, std::nullopt};
  SheetEntry aSharp = bb;
  aSharp.Title = "A#";  // the same chord written otherwise stays as written
  EXPECT_EQ(DistinctEntries({c, g, c, am, g, cHigh, c, bb, aSharp, bb}),
            (std::vector<SheetEntry>{c, g, am, cHigh, bb, aSharp}));
}

TEST(SheetLayoutTest, ALongTitleIsSetSmallerToStayBetweenTheMargins) {
  SheetRequest request{"Song", "Tuning E A D G B E", Entries(1), 5, Paper::A4, false, false};
  EXPECT_EQ(LayOutSheet(request).Pages[0].Texts[0].Size, 70);
  request.Title = std::string(120, 'W');
  // Copied, not bound by reference into the layout: the layout is a temporary that is gone after
  // this statement.
  const BoxText title = LayOutSheet(request).Pages[0].Texts[0];
  // 120 characters, each at most 0.6 of the size wide, within the 1800 units between margins.
  EXPECT_LT(title.Size, 70);
  // Both sides are multiplied by ten to keep 0.6 in whole numbers. Size 25 gives 120 * 25 * 6 =
  // 18000, which just fits; 26 gives 18720 and is too wide.
  EXPECT_LE(120 * title.Size * 6, 1800 * 10);
  EXPECT_GT(120 * (title.Size + 1) * 6, 1800 * 10) << "the largest size that fits";
}

// The name is taken in lower case or capitalised, and an unknown or empty one gives no paper
// instead of a default.
TEST(SheetLayoutTest, PapersByName) {
  EXPECT_EQ(PaperNamed("a4"), Paper::A4);
  EXPECT_EQ(PaperNamed("Letter"), Paper::Letter);
  EXPECT_EQ(PaperNamed("A5"), std::nullopt);
  EXPECT_EQ(PaperNamed(""), std::nullopt);
}

// Tuning starts with an unused 0, then strings 1 to 6 as notes counted from C = 1. The heading
// reads them backwards: in {0, 5, 12, 8, 3, 10, 3} the last 3 is string 6, so the text begins with
// D.
struct HeadingCase {
  std::array<int, 7> Tuning;
  const char* Name;
  int Capo;
  const char* Heading;
};
// The case by its words, for the test's name.
void PrintTo(const HeadingCase& c, std::ostream* os) { *os << c.Heading; }

class TuningHeadingTest : public ::testing::TestWithParam<HeadingCase> {};

TEST_P(TuningHeadingTest, NamesTheOpenStringsFromStringSix) {
  const HeadingCase& c = GetParam();
  EXPECT_EQ(TuningHeading(c.Tuning, c.Name, c.Capo), c.Heading);
}

// The capo is only added at the end and the strings keep their open names: capo 3 still reads E A
// D G B E. A capo of 0 adds nothing, and an empty name drops the colon with it.
INSTANTIATE_TEST_SUITE_P(
    Tunings, TuningHeadingTest,
    ::testing::Values(HeadingCase{{0, 5, 12, 8, 3, 10, 5}, "", 0, "Tuning E A D G B E"},
                      HeadingCase{{0, 5, 12, 8, 3, 10, 5}, "", 3, "Tuning E A D G B E, capo 3"},
                      HeadingCase{{0, 5, 12, 8, 3, 10, 3}, "Drop D", 0, "Tuning Drop D: D A D G B E"},
                      HeadingCase{
                          {0, 3, 10, 7, 3, 10, 3}, "Open D", 12, "Tuning Open D: D A D F# A D, capo 12"}));

}  // namespace
}  // namespace velmora
