// The song sheet's layout, measured by the fixed-ratio metrics (a lyric character 20 units wide,
// a chord character 19.8): chords over the first letter of their syllable and pushed right only
// where they would meet, the chorus bar, comments, tab and grid blocks, breaking lines and
// pages, the chord grid's place, the details at the top.
#include "sheet/SongLayout.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <ostream>
#include <sstream>
#include <string>
#include <vector>

#include "sheet/SheetSvg.h"
#include "songs/ReadChordPro.h"

namespace velmora {
namespace {

// Sheet units. An A4 page is 2100 wide, so two margins leave 1800, which is 90 lyric letters; the
// tests on breaking lines count on that room.
constexpr int Margin = 150;
constexpr double Letter = 20;      // a lyric character
constexpr double Chord = 19.8;     // a bold chord character
constexpr double Gap = 2 * Chord;  // two blanks, at least, between chords

// The same metrics go to the layout and into the expected values, so a position can be compared as
// a number with no installed font involved.
const FixedRatioMetrics Metrics;

// The parsed songs are kept beside their layout because each SongSheet holds the address of a song
// in Read. Read has to be filled first and left in place while the songs are laid out.
struct Laid {
  ChordProRead Read;
  SheetLayout Layout;
};

// Parses the text and lays out all its songs with one transposition and one chord grid, with capo
// 0 and an empty tuning text. A test that needs a capo or a tuning line builds its SongSheet
// itself.
Laid LayOut(const std::string& text, SongSheetOptions options = {}, int transpose = 0,
            std::vector<SheetEntry> grid = {}) {
  Laid laid{ReadChordPro(text), {}};
  std::vector<SongSheet> sheets;
  // The loop variable must stay a reference: its address goes into the sheet, and the address of a
  // copy would dangle before LayOutSongs reads it.
  for (const Song& song : laid.Read.Songs) sheets.push_back({&song, transpose, 0, "", grid});
  laid.Layout = LayOutSongs(sheets, options, Metrics);
  return laid;
}

// The texts of a page with this content, in order.
std::vector<BoxText> Find(const SheetPage& page, const std::string& content) {
  // Matches the whole content, not a part of it, so looking for "A" passes over "Amen" and over a
  // grid row that holds an A. The texts are copied, and no match gives an empty vector.
  std::vector<BoxText> found;
  for (const BoxText& t : page.Texts) {
    if (t.Content == content) found.push_back(t);
  }
  return found;
}

// Gives the first text with exactly this content and does not check that it is the only one; tests
// that care about the number use Find. The reference points into the page, so the layout must
// outlive it.
const BoxText& One(const SheetPage& page, const std::string& content) {
  // Static because it is returned by reference. When the text is missing, the expectation below
  // records the failure and the caller goes on with this empty text instead of dereferencing the
  // end iterator.
  static const BoxText none{};
  const auto found = std::find_if(page.Texts.begin(), page.Texts.end(),
                                  [&](const BoxText& t) { return t.Content == content; });
  EXPECT_NE(found, page.Texts.end()) << "no text '" << content << "'";
  return found == page.Texts.end() ? none : *found;
}

// Picks bars by their grey, which is how the tests tell them apart: 0 for the chorus bar and the
// sides of a comment's box, 228 for the ground of a plain comment, 200 for that of a highlight.
// Shapes of other kinds are passed over.
std::vector<BoxBar> Bars(const SheetPage& page, int grey) {
  std::vector<BoxBar> bars;
  for (const BoxElement& e : page.Shapes) {
    if (const auto* bar = std::get_if<BoxBar>(&e); bar != nullptr && bar->Grey == grey) bars.push_back(*bar);
  }
  return bars;
}

// One line given straight to PlaceChords. Positions count from the start of the lyric, without the
// page margin, and chord offsets are bytes of the UTF-8 text: in "Été" the t is at offset 2, since
// the É before it takes two bytes.
struct ChordsCase {
  const char* What;
  std::string Lyric;
  // Left empty for a plain line, which also turns on the check of each chord against its syllable
  // at the end of the test.
  std::vector<StyledRun> Runs;
  std::vector<ChordOverLyric> Chords;
  std::vector<double> Xs;
  std::vector<PlacedChords::Opening> Openings;  // where the lyric opens, and its whole shift there
  // Left edges of the hyphens. With Cmaj7 over the A of "Amen", the A ends at 20 and the rest
  // starts at 138.6; a hyphen 20 wide centred in that gap starts at 20 + (118.6 - 20) / 2 = 69.3.
  std::vector<double> Hyphens;
};

// The case by its words, for the test's name.
void PrintTo(const ChordsCase& c, std::ostream* os) { *os << c.What; }

class PlaceChordsTest : public testing::TestWithParam<ChordsCase> {};

TEST_P(PlaceChordsTest, EachChordOverItsSyllableTheLyricOpenedWhereAChordIsWide) {
  const ChordsCase& c = GetParam();
  const PlacedChords placed = PlaceChords(c.Lyric, c.Runs, c.Chords, Metrics);
  // The sizes are asserted, not just expected, because the loops index both vectors by the
  // expected length and would read past the end of a shorter result.
  ASSERT_EQ(placed.Xs.size(), c.Xs.size());
  // The expected sums may be added up in another order than the code adds them, so the doubles are
  // compared with a small tolerance.
  for (std::size_t i = 0; i < c.Xs.size(); ++i) EXPECT_NEAR(placed.Xs[i], c.Xs[i], 1e-9) << "chord " << i;
  ASSERT_EQ(placed.Openings.size(), c.Openings.size());
  for (std::size_t i = 0; i < c.Openings.size(); ++i) {
    EXPECT_EQ(placed.Openings[i].Offset, c.Openings[i].Offset) << "opening " << i;
    // A shift is counted from the unopened line, not from the opening before it. In "Oh yeah ho"
    // the first is 99 - 60 = 39 and the second 217.8 - 160 = 57.8, which already includes the 39.
    EXPECT_NEAR(placed.Openings[i].Shift, c.Openings[i].Shift, 1e-9) << "opening " << i;
  }
  ASSERT_EQ(placed.Hyphens.size(), c.Hyphens.size());
  for (std::size_t i = 0; i < c.Hyphens.size(); ++i) EXPECT_NEAR(placed.Hyphens[i].X, c.Hyphens[i], 1e-9);
  // However the line opens, every chord of a plain line stands over the syllable it falls on.
  for (std::size_t i = 0; i < c.Chords.size() && c.Runs.empty(); ++i) {
    // An offset past the end counts as the end, which also keeps the substr below within its
    // range.
    const std::size_t at = std::min(c.Chords[i].Offset, c.Lyric.size());
    // Two kinds of chord have no syllable to stand over: one after the last word, such as the G7
    // of "Oh", and the second of two at one offset, such as the D/F# over "Love", which moves
    // right while its syllable stays.
    if (at == c.Lyric.size() || (i > 0 && c.Chords[i - 1].Offset == at)) continue;
    // The unopened width before the syllable plus the shift in force there; an opening at this
    // very offset has to count. For the F in "Yesterday" that is 6 * 20 + 19.2 = 139.2.
    const double syllable = Metrics.Advance(c.Lyric.substr(0, at), LyricFont, LyricSize) + placed.ShiftAt(at);
    EXPECT_NEAR(placed.Xs[i], syllable, 1e-9) << "chord " << i << " over its syllable";
  }
}

// Lines as songs have them, a wide chord over a short syllable as lead sheets of standards and
// hymns print it.
const ChordsCase ChordsCases[] = {
    {"chords far enough apart stand over the first letter of their syllables, nothing opened",
     "There is a house in New Orleans",
     {},
     {{6, "Am", ChordFont}, {11, "C", ChordFont}, {20, "D", ChordFont}, {27, "F", ChordFont}},
     {6 * Letter, 11 * Letter, 20 * Letter, 27 * Letter},
     {},
     {}},
    {"a word opened by a wide chord is joined by a hyphen in the middle of the gap",
     "Amen",
     {},
     {{0, "Cmaj7", ChordFont}, {1, "G", ChordFont}},
     {0, 5 * Chord + Gap},
     {{1, 5 * Chord + Gap - Letter}},
     {Letter + (5 * Chord + Gap - Letter - Letter) / 2}},
    {"openings add up along the line; between words no hyphen",
     "Oh yeah ho",
     {},
     {{0, "Dm7", ChordFont}, {3, "G7/B", ChordFont}, {8, "Cmaj7", ChordFont}},
     {0, 3 * Chord + Gap, 3 * Chord + Gap + 4 * Chord + Gap},
     {{3, 3 * Chord + Gap - 3 * Letter}, {8, 3 * Chord + Gap + 4 * Chord + Gap - 8 * Letter}},
     {}},
    {"a word opened by less than a blank still reads as one, no hyphen",
     "Yesterday",
     {},
     {{3, "Am", ChordFont}, {6, "F", ChordFont}},
     {3 * Letter, 3 * Letter + 2 * Chord + Gap},
     {{6, 3 * Letter + 2 * Chord + Gap - 6 * Letter}},
     {}},
    {"a gap of a blank or more is widened to hold its hyphen, the chord moving with it",
     "amen",
     {},
     {{0, "D", ChordFont}, {1, "G", ChordFont}},
     {0, Letter + 2 * Letter},
     {{1, 2 * Letter}},
     {Letter + Letter / 2}},
    {"a passing bass over the syllable after a widened gap stands clear of the chord where it moved",
     "amen",
     {},
     {{0, "D", ChordFont}, {1, "G", ChordFont}, {1, "G/F#", ChordFont}},
     {0, 3 * Letter, 3 * Letter + Chord + Gap},
     {{1, 2 * Letter}},
     {Letter + Letter / 2}},
    {"no second hyphen where the lyric already has one",
     "Hal-le-lu-jah",
     {},
     {{0, "F#m7b5", ChordFont}, {4, "B7", ChordFont}},
     {0, 6 * Chord + Gap},
     {{4, 6 * Chord + Gap - 4 * Letter}},
     {}},
    {"two chords over one syllable: the second moves right alone, the next syllable opens after it",
     "Love me do",
     {},
     {{0, "G", ChordFont}, {0, "D/F#", ChordFont}, {8, "Em", ChordFont}},
     {0, Chord + Gap, Chord + Gap + 4 * Chord + Gap},
     {{8, Chord + Gap + 4 * Chord + Gap - 8 * Letter}},
     {}},
    {"a chord after the last word moves right, nothing to open",
     "Oh",
     {},
     {{0, "C", ChordFont}, {2, "G7", ChordFont}},
     {0, Chord + Gap},
     {},
     {}},
    {"accented letters are joined by a hyphen too",
     "\xC3\x89t\xC3\xA9",
     {},
     {{0, "Cmaj7", ChordFont}, {2, "G", ChordFont}},
     {0, 5 * Chord + Gap},
     {{2, 5 * Chord + Gap - Letter}},
     {Letter + (5 * Chord + Gap - 2 * Letter) / 2}},
    {"East Asian characters open without a hyphen",
     "\xE3\x81\x95\xE3\x81\x8F",
     {},
     {{0, "Am7", ChordFont}, {3, "Dm7", ChordFont}},
     {0, 3 * Chord + Gap},
     {{3, 3 * Chord + Gap - 2 * Letter}},
     {}},
    {"a line of chords alone stands on its blanks",
     "      ",
     {},
     {{0, "C", ChordFont}, {3, "G", ChordFont}, {6, "Am", ChordFont}},
     {0, 3 * Letter, 6 * Letter},
     {},
     {}},
    {"a bold stretch before the chord is measured bold",
     "sweet chariot",
     {{0, 5, TextStyle::Bold}},
     {{6, "G", ChordFont}},
     {5 * Letter * 1.1 + Letter},
     {},
     {}},
    {"wide East Asian characters are twice as wide, combining marks nothing",
     "\xE3\x81\x95\xE3\x81\x8F\xE3\x82\x89 ka\xCC\x81ze fuku",
     {},
     {{10, "Em", ChordFont}, {17, "B7", ChordFont}},
     {3 * 2 * Letter + Letter, 3 * 2 * Letter + Letter + 5 * Letter},
     {},
     {}},
};

// The cases get no name function, so gtest numbers them in the order of the table and a row put in
// the middle renumbers those after it. The words from PrintTo show which one failed.
INSTANTIATE_TEST_SUITE_P(Lines, PlaceChordsTest, testing::ValuesIn(ChordsCases));

TEST(SongLayoutTest, ChordsStandOverTheirLyricLine) {
  const Laid laid = LayOut("{title: Swing Low}\nSwing [D]low, sweet [G]chari[D]ot\n");
  ASSERT_EQ(laid.Layout.Pages.size(), 1u);
  const SheetPage& page = laid.Layout.Pages[0];
  // Finding the lyric as one text shows that nothing was opened: an opened line is set in several
  // pieces, as the test of the wide chord below expects.
  const BoxText& lyric = One(page, "Swing low, sweet chariot");
  const BoxText& g = One(page, "G");
  EXPECT_EQ(lyric.X, Margin);
  EXPECT_EQ(g.X, Margin + 17 * Letter);
  EXPECT_EQ(g.Font, ChordFont);
  EXPECT_LT(g.Y, lyric.Y);
  EXPECT_GT(g.Y, lyric.Y - 2 * LyricSize) << "the chord belongs to the line under it";
  const std::vector<BoxText> ds = Find(page, "D");
  ASSERT_EQ(ds.size(), 2u);
  EXPECT_EQ(ds[0].X, Margin + 6 * Letter);
  // The G at 340 takes 19.8 and the gap 39.6, so the next chord could stand from 399.4 on; the D
  // falls on 22 * 20 = 440 and needs no push.
  EXPECT_EQ(ds[1].X, Margin + 22 * Letter);
  for (const BoxText& t : page.Texts) EXPECT_EQ(t.Content.find('['), std::string::npos) << t.Content;
}

TEST(SongLayoutTest, ALineOfChordsAloneHasNoLyricRow) {
  const Laid laid = LayOut("[C] [G] [Am]\nwords\n");
  const SheetPage& page = laid.Layout.Pages.at(0);
  const BoxText& c = One(page, "C");
  const BoxText& words = One(page, "words");
  EXPECT_EQ(One(page, "G").Y, c.Y);
  // The count also rules out a page number on this sheet of a single page.
  EXPECT_EQ(page.Texts.size(), 4u) << "three chords and a line of words, no text of blanks";
  EXPECT_LT(words.Y - c.Y, 2 * LyricSize);
}

TEST(SongLayoutTest, TheChorusHasABarBesideItAndTheRecallToo) {
  const Laid laid = LayOut(
      "Verse [D]one\n{soc}\n[D]Swing low\n\nComin' for to [A7]carry me home\n{eoc}\nVerse "
      "[G]two\n{chorus}\n");
  const SheetPage& page = laid.Layout.Pages.at(0);
  const std::vector<BoxBar> bars = Bars(page, 0);
  ASSERT_EQ(bars.size(), 2u) << "one bar for the chorus, a blank line within it included, one for the recall";
  const BoxText& first = One(page, "Swing low");
  const BoxText& last = One(page, "Comin' for to carry me home");
  const BoxBar& bar = bars[0];
  EXPECT_LT(bar.X + bar.Width, Margin);
  const std::vector<BoxText> ds = Find(page, "D");
  // The first D belongs to the verse and the second opens the chorus, hence the index 1 below. A
  // count of two also shows that the recall prints its label without the chorus's chords again.
  ASSERT_EQ(ds.size(), 2u);
  // Y is a baseline and grows down the page, so the top of a text is its Y less the ascent.
  EXPECT_LE(bar.Y, ds[1].Y - Metrics.Ascent(ChordFont, ChordSize)) << "from above the chorus's first chords";
  EXPECT_GT(bar.Y + bar.Height, last.Y);
  EXPECT_LT(bar.Y, first.Y);
  EXPECT_GT(One(page, "Verse one").Y, 0);
  EXPECT_GE(One(page, "G").Y - Metrics.Ascent(ChordFont, ChordSize), bar.Y + bar.Height)
      << "the second verse has no bar";
  const BoxText& recall = One(page, "Chorus");
  EXPECT_LE(bars[1].Y, recall.Y - LyricSize / 2);
  EXPECT_GE(bars[1].Y + bars[1].Height, recall.Y);
}

TEST(SongLayoutTest, CommentsInTheirStyles) {
  const Laid laid = LayOut("{c: Intro}\n{ci: softly}\n{cb: Coda}\n{highlight: Key change}\n");
  const SheetPage& page = laid.Layout.Pages.at(0);
  const BoxText& plain = One(page, "Intro");
  const std::vector<BoxBar> grounds = Bars(page, 228);
  ASSERT_EQ(grounds.size(), 1u);
  EXPECT_LT(grounds[0].X, plain.X);
  // Comments are set at size 38 and Letter is the width at size 40, so one letter is 20 * 38 / 40
  // = 19 and "Intro" is 95 units wide.
  EXPECT_GT(grounds[0].X + grounds[0].Width, plain.X + 5 * Letter * 38 / 40) << "the ground covers the text";
  EXPECT_LT(grounds[0].Y, plain.Y - 38 / 2);
  EXPECT_GT(grounds[0].Y + grounds[0].Height, plain.Y);
  EXPECT_TRUE(One(page, "softly").Font.Italic);
  const BoxText& coda = One(page, "Coda");
  // The text has no chorus, so each bar of grey 0 on this page is a side of the box around "Coda".
  const std::vector<BoxBar> frame = Bars(page, 0);
  ASSERT_EQ(frame.size(), 4u) << "four sides of a box";
  // Starting values far outside a page, so that the first side replaces them. The four sides
  // together then give the outer bounds of the box, whatever order they are drawn in.
  int left = 1 << 20, top = 1 << 20, right = 0, bottom = 0;
  for (const BoxBar& side : frame) {
    left = std::min(left, side.X), top = std::min(top, side.Y);
    right = std::max(right, side.X + side.Width), bottom = std::max(bottom, side.Y + side.Height);
  }
  const FontSpec plainFont{};
  EXPECT_LT(left, coda.X);
  EXPECT_GT(right, coda.X + Metrics.Advance("Coda", plainFont, 38));
  EXPECT_LT(top, coda.Y - Metrics.Ascent(plainFont, 38));
  EXPECT_GT(bottom, coda.Y + Metrics.Descent(plainFont, 38));
  EXPECT_LT(bottom, One(page, "Key change").Y - Metrics.Ascent(plainFont, 38))
      << "the box stays clear of the next line";
  const BoxText& change = One(page, "Key change");
  EXPECT_TRUE(change.Font.Bold);
  // The highlight has a ground of its own grey, so it was not counted among the grounds of 228
  // above.
  ASSERT_EQ(Bars(page, 200).size(), 1u);
}

TEST(SongLayoutTest, TabAndGridAreFixedPitchAsWrittenTheGridTransposed) {
  // Transposed up by two, G, C and D7 become A, D and E7. The names keep their lengths here, so
  // the expected grid row has the same blanks as the written one.
  const Laid laid =
      LayOut("{key: G}\n[G]la\n{sot}\ne|--0--3--|\n{eot}\n{sog}\n| G . C . | D7 . . . |\n{eog}\n", {}, 2);
  const SheetPage& page = laid.Layout.Pages.at(0);
  const BoxText& tab = One(page, "e|--0--3--|");
  EXPECT_EQ(tab.Font.Family, FontFamily::Fixed);
  const BoxText& grid = One(page, "| A . D . | E7 . . . |");
  EXPECT_EQ(grid.Font.Family, FontFamily::Fixed);
  EXPECT_GT(grid.Y, tab.Y);
  // The grid row is a single text, so its A is not found here; the one match is the chord over
  // "la".
  EXPECT_EQ(Find(page, "A").size(), 1u) << "the lyric's chord transposed too";
}

TEST(SongLayoutTest, ATabTooWideForThePageIsSetSmallerWholeItsStringsStillInColumns) {
  // A picking pattern of 134 columns, as tab files have them; the fixed-pitch letter is 20.4
  // units wide at 34, so 88 columns fill the 1800 units between the margins.
  const std::string wide = "e|" + std::string(130, '-') + "3-|";
  const std::string narrow = "B|" + std::string(130, '-') + "--|";
  // The second tab is a block of its own after a lyric line: the size is chosen for each block,
  // and the wide one must not shrink the other.
  const Laid laid = LayOut("{sot}\n" + wide + "\n" + narrow + "\n{eot}\n[G]la\n{sot}\ne|--0--3--|\n{eot}\n");
  const SheetPage& page = laid.Layout.Pages.at(0);
  const BoxText& e = One(page, wide);
  const BoxText& b = One(page, narrow);
  EXPECT_LT(e.Size, 34);
  EXPECT_EQ(b.Size, e.Size) << "one size for the block, so its columns stay one under the other";
  EXPECT_LE(e.X + Metrics.Advance(wide, e.Font, e.Size), 2100 - Margin) << "nothing cut at the margin";
  EXPECT_LT(b.Y - e.Y, 40) << "the rows closer as the letters are smaller";
  EXPECT_EQ(One(page, "e|--0--3--|").Size, 34) << "a tab that fits keeps its size";
}

TEST(SongLayoutTest, ALineTooWideBreaksAtABlankTheChordsGoingWithTheirSyllables) {
  // Ninety-five letters: five more than the 1800 units between the margins hold.
  std::string words;
  // The words start 100 units apart and a C with its gap takes 59.4, so no chord opens the lyric
  // and only the width of the words decides the break.
  for (int i = 0; i < 19; ++i) words += (i == 0 ? "" : " ") + std::string("[C]aaaa");
  const Laid laid = LayOut(words + "\n");
  const SheetPage& page = laid.Layout.Pages.at(0);
  std::vector<BoxText> lyrics;
  for (const BoxText& t : page.Texts) {
    if (t.Content.starts_with("aaaa")) lyrics.push_back(t);
  }
  ASSERT_EQ(lyrics.size(), 2u);
  // 18 * 4 letters and 17 blanks make 89, or 1780 of the 1800 units. The blank at the break
  // belongs to neither line.
  EXPECT_EQ(lyrics[0].Content.size(), 18u * 5 - 1) << "eighteen words fit in 89 letters";
  EXPECT_EQ(lyrics[1].Content, "aaaa");
  EXPECT_EQ(lyrics[1].X, Margin + 80) << "the rest indented";
  const std::vector<BoxText> chords = Find(page, "C");
  ASSERT_EQ(chords.size(), 19u);
  // The eighteenth word starts after 17 words of five letters with their blanks: 150 + 1700 =
  // 1850.
  EXPECT_EQ(chords[17].X, Margin + 17 * 5 * Letter);
  EXPECT_EQ(chords[18].X, Margin + 80);
  // The chord row moves down by as much as its lyric row, so each chord keeps its distance from
  // the words under it.
  EXPECT_EQ(chords[18].Y, chords[0].Y + (lyrics[1].Y - lyrics[0].Y));
}

TEST(SongLayoutTest, AWideChordOpensTheLyricUnderIt) {
  const Laid laid = LayOut("[Cmaj7]A[G]men, [Dm7]Oh [G7/B]yeah\n");
  const SheetPage& page = laid.Layout.Pages.at(0);
  const BoxText& a = One(page, "A");
  const BoxText& hyphen = One(page, "-");
  // The line is cut only where it opens, and a piece keeps its trailing blank. Dm7 could stand
  // from 198 and falls on 238.6, so "Oh" stays in this piece; G7/B needs 337.6 where "yeah" would
  // start at 298.6, so a new piece begins there.
  const BoxText& men = One(page, "men, Oh ");
  const BoxText& yeah = One(page, "yeah");
  EXPECT_EQ(a.X, One(page, "Cmaj7").X);
  EXPECT_EQ(men.X, One(page, "G").X) << "the rest of the word under its chord";
  EXPECT_GT(hyphen.X, a.X + Letter);
  // With the check above, the hyphen has to stand clear of the letters on both sides.
  EXPECT_LT(hyphen.X + Letter, men.X);
  EXPECT_EQ(hyphen.Y, men.Y);
  EXPECT_EQ(One(page, "Dm7").X, men.X + 5 * Letter) << "far enough from G, nothing opened";
  EXPECT_EQ(yeah.X, One(page, "G7/B").X);
}

TEST(SongLayoutTest, ALineIsBrokenByItsOpenedWidthAndItsChords) {
  // Seventy-nine letters fit the 1800 units between the margins, but not once wide chords open them.
  std::string words;
  // Each chord takes 9 * 19.8 + 39.6 = 217.8 units while its word and blank take only 100, so each
  // word after the first is pushed right and becomes a text of its own.
  for (int i = 0; i < 16; ++i) words += (i == 0 ? "" : " ") + std::string("[Cmaj7add9]aaaa");
  const Laid laid = LayOut(words + " [G13sus4]\n");
  const SheetPage& page = laid.Layout.Pages.at(0);
  std::size_t lyrics = 0, lines = 0;
  // No text has this Y, so the first word counts as a new line. The count relies on the pieces of
  // one line following each other in Texts.
  int y = -1;
  for (const BoxText& t : page.Texts) {
    const FontSpec font = t.Font;
    // Holds for chords as well as lyrics, so the last chord, which has no word under it, must also
    // end before the right margin.
    EXPECT_LE(t.X + Metrics.Advance(t.Content, font, t.Size), 2100 - Margin)
        << "'" << t.Content << "' at " << t.X;
    if (t.Content.starts_with("aaaa")) {
      ++lyrics;
      if (t.Y != y) ++lines, y = t.Y;
    }
  }
  EXPECT_EQ(lyrics, 16u) << "each word opened apart";
  // Eight chords end at 7 * 217.8 + 178.2 = 1702.8 and a ninth would end at 1920.6, past the 1800
  // units. The second line still fits eight after its indent of 80, ending at 1782.8.
  EXPECT_EQ(lines, 2u) << "eight opened words a line";
  EXPECT_EQ(Find(page, "Cmaj7add9").size(), 16u);
}

TEST(SongLayoutTest, ALineWithNoBlankToBreakAtBreaksBeforeAChordHyphenated) {
  // A note held over four chords, written out: 96 letters, wider than the 1800 units of the room.
  const std::string held = "[C]Oo" + std::string(38, 'o') + "[G]" + std::string(40, 'o') + "[Am]" +
                           std::string(14, 'o') + "[F]oh\n";
  const Laid laid = LayOut(held);
  const SheetPage& page = laid.Layout.Pages.at(0);
  // The break falls before the last chord that leaves a fitting line: 80 letters and the hyphen
  // take 1620 units, while breaking before the F would need 94 letters and a hyphen, 1900 units.
  // The hyphen is part of the line's text.
  const BoxText& first = One(page, "Oo" + std::string(78, 'o') + "-");
  const BoxText& rest = One(page, std::string(14, 'o') + "oh");
  EXPECT_GT(rest.Y, first.Y) << "on a line of its own";
  EXPECT_EQ(rest.X, Margin + 80) << "indented as the rest of a line";
  EXPECT_EQ(One(page, "Am").X, rest.X) << "the chord over the syllable it began with";
  for (const BoxText& t : page.Texts)
    EXPECT_LE(t.X + Metrics.Advance(t.Content, t.Font, t.Size), 2100 - Margin);
}

TEST(SongLayoutTest, EachSongFromANewPageALongOneOnMoreWithItsTitleAtTheTop) {
  std::string text = "{title: Short}\n[C]one\n{ns}\n{title: Long}\n";
  for (int i = 0; i < 120; ++i) text += "[G]line " + std::to_string(i) + "\n";
  text += "{ns}\n{title: Last}\n[D]end\n";
  const Laid laid = LayOut(text);
  const SheetLayout& layout = laid.Layout;
  // One page for the first song, at least two for the long one and one for the last; the indexes
  // used below depend on this.
  ASSERT_GE(layout.Pages.size(), 4u);
  EXPECT_EQ(layout.Title, "Short, Long, Last");
  EXPECT_EQ(Find(layout.Pages[0], "Short").size(), 1u);
  EXPECT_EQ(Find(layout.Pages[1], "Long").size(), 1u);
  EXPECT_EQ(Find(layout.Pages.back(), "Last").size(), 1u);
  EXPECT_EQ(Find(layout.Pages.back(), "end").size(), 1u);
  const PaperSize paper = SizeOf(Paper::A4);
  for (std::size_t p = 0; p < layout.Pages.size(); ++p) {
    const SheetPage& page = layout.Pages[p];
    EXPECT_EQ(Find(page, std::to_string(p + 1)).size(), 1u) << "page " << p + 1 << " has its number";
    for (const BoxText& t : page.Texts) {
      // The page number is left out of the check on the margins that follows.
      if (t.Content == std::to_string(p + 1)) continue;
      EXPECT_GE(t.Y - t.Size, Margin - 1) << t.Content;
      EXPECT_LE(t.Y, paper.Height - Margin) << t.Content;
    }
    // The lines go down the page without meeting.
    int last = 0;
    // Relies on Texts listing the lyric lines from top to bottom; the last Y starts again at 0 on
    // each page.
    for (const BoxText& t : page.Texts) {
      if (!t.Content.starts_with("line")) continue;
      EXPECT_GE(t.Y, last + LyricSize) << t.Content;
      last = t.Y;
    }
  }
  // Page 0 is the short song, page 1 opens the long one under its full title and the final page is
  // the last song. The pages between carry the long one on and repeat its title small, in italics
  // at the right.
  for (std::size_t p = 2; p + 1 < layout.Pages.size(); ++p) {
    const BoxText& head = One(layout.Pages[p], "Long");
    EXPECT_TRUE(head.Font.Italic);
    EXPECT_EQ(head.Anchor, TextAnchor::End);
  }
  EXPECT_EQ(Find(layout.Pages[2], "line 0").size() + Find(layout.Pages[1], "line 0").size(), 1u);
}

TEST(SongLayoutTest, OnePageAsLongAsTheSongNeeds) {
  std::string text = "{title: Long}\n";
  for (int i = 0; i < 120; ++i) text += "[G]line " + std::to_string(i) + "\n";
  SongSheetOptions options;
  options.OnePage = true;
  const Laid laid = LayOut(text, options);
  ASSERT_EQ(laid.Layout.Pages.size(), 1u);
  // The layout's own height grows with the song, and the last line still keeps the bottom margin
  // below it.
  EXPECT_GT(laid.Layout.Height, SizeOf(Paper::A4).Height);
  EXPECT_EQ(Find(laid.Layout.Pages[0], "line 119").size(), 1u);
  EXPECT_LE(One(laid.Layout.Pages[0], "line 119").Y, laid.Layout.Height - Margin);
  EXPECT_EQ(Find(laid.Layout.Pages[0], "1").size(), 0u) << "a picture has no page number";
}

TEST(SongLayoutTest, TheChordGridAfterTheSongAtTheTopOrNone) {
  // Frets are indexed by string number from 1, with index 0 unused and -1 for a muted string: the
  // D reads x x 0 2 3 2 from string 6 to string 1.
  const std::vector<SheetEntry> grid = {{"D", {0, 2, 3, 2, 0, -1, -1}, std::nullopt},
                                        {"G", {0, 3, 0, 0, 0, 2, 3}, std::nullopt}};
  const std::string text = "{title: Swing Low}\n[D]Swing low, sweet [G]chariot\n";
  for (const DiagramPlace place : {DiagramPlace::Bottom, DiagramPlace::Top, DiagramPlace::None}) {
    SongSheetOptions options;
    options.Diagrams = place;
    const Laid laid = LayOut(text, options, 0, grid);
    const SheetPage& page = laid.Layout.Pages.at(0);
    if (place == DiagramPlace::None) {
      EXPECT_TRUE(page.Boxes.empty());
      continue;
    }
    ASSERT_EQ(page.Boxes.size(), 2u);
    const PlacedBox& first = page.Boxes[0];
    const BoxText& lyric = One(page, "Swing low, sweet chariot");
    if (place == DiagramPlace::Bottom) {
      EXPECT_GT(first.Y, lyric.Y);
    } else {
      // A box is drawn in its own units and scaled when placed, so its bottom edge is Y plus the
      // scaled height. It has to end above the first row of chords.
      EXPECT_LT(first.Y + first.Scale * first.Drawing.Height, One(page, "D").Y - ChordSize);
      EXPECT_GT(first.Y, One(page, "Swing Low").Y);
    }
    // Both boxes stand in one row, in the order of the entries.
    EXPECT_EQ(page.Boxes[1].Y, first.Y);
    EXPECT_GT(page.Boxes[1].X, first.X);
    // Comparing the elements with a box drawn directly from the same frets shows that the layout
    // only places and scales the drawing and does not alter it.
    EXPECT_EQ(first.Drawing.Elements, DrawChordBox(ChordBoxOf("D", grid[0].Frets)).Elements);
  }
  SongSheetOptions left;
  left.LeftHanded = true;
  const Laid mirrored = LayOut(text, left, 0, grid);
  EXPECT_EQ(mirrored.Layout.Pages.at(0).Boxes.at(0).Drawing.Elements,
            DrawChordBox(ChordBoxOf("D", grid[0].Frets, std::nullopt, true)).Elements);
}

TEST(SongLayoutTest, TheDetailsAtTheTopTheKeyAsShown) {
  const std::string text =
      "{title: Amazing Grace}\n{subtitle: New Britain}\n{artist: Traditional}\n{lyricist: John Newton}\n"
      "{composer: Anonymous}\n{album: Hymns}\n{year: 1779}\n{key: G}\n{tempo: 80}\n{time: 3/4}\n"
      "A[G]mazing grace\n";
  // Laid out without the helper, since this test needs a capo and a tuning text. The sheet points
  // into laid.Read, which therefore has to live until the layout is done.
  Laid laid{ReadChordPro(text), {}};
  // Transposed by 2 with a capo at 2: the key G is shown as A, and the capo is printed as given.
  const SongSheet sheet{&laid.Read.Songs.at(0), 2, 2, "Tuning Drop D: D A D G B E", {}};
  const SheetLayout layout = LayOutSongs({sheet}, {}, Metrics);
  const SheetPage& page = layout.Pages.at(0);
  const BoxText& title = One(page, "Amazing Grace");
  EXPECT_TRUE(title.Font.Bold);
  EXPECT_EQ(title.Anchor, TextAnchor::Middle);
  std::vector<std::string> lines;
  for (const BoxText& t : page.Texts) lines.push_back(t.Content);
  // The details must come before the lyrics in Texts and in this order. Lyricist and composer
  // share one line, album and year another, and key, capo, tempo, time and tuning a third, joined
  // by middle dots.
  const std::vector<std::string> top(lines.begin(), lines.begin() + 6);
  EXPECT_EQ(
      top,
      (std::vector<std::string>{
          "Amazing Grace", "New Britain", "Traditional", "Words: John Newton \xC2\xB7 Music: Anonymous",
          "Hymns \xC2\xB7 1779",
          "Key A \xC2\xB7 Capo 2 \xC2\xB7 Tempo 80 \xC2\xB7 Time 3/4 \xC2\xB7 Tuning Drop D: D A D G B E"}));
  // The G stands over the second letter of "Amazing", one letter in from the margin, and is
  // printed as A because the song is transposed by 2.
  EXPECT_EQ(One(page, "A").X, Margin + Letter);
}

// One short song, laid out by the fixed ratios, as SVG: the golden file shows the whole page.
TEST(SongLayoutTest, GoldenSvgOfAShortSong) {
  const std::string text =
      "{title: Swing Low, Sweet Chariot}\n{artist: Traditional}\n{key: D}\n\n{soc}\n"
      "[D]Swing low, sweet [G]chari[D]ot,\nComin' for to carry me [A7]home.\n{eoc}\n\n"
      "{c: Verse}\nI [D]looked over Jordan and [G]what did I [D]see?\n";
  const std::vector<SheetEntry> grid = {
      {"D", {0, 2, 3, 2, 0, -1, -1}, std::array<int, 7>{0, 2, 3, 1, 0, -1, -1}},
      {"G", {0, 3, 0, 0, 0, 2, 3}, std::array<int, 7>{0, 3, 0, 0, 0, 1, 2}},
      {"A7", {0, 0, 2, 0, 2, 0, -1}, std::array<int, 7>{0, 0, 2, 0, 1, 0, -1}}};
  const Laid laid = LayOut(text, {}, 0, grid);
  const std::string svg = SheetSvg(laid.Layout, 0, MeasuredFonts);
  // The macro must expand to a string literal, as it is joined to the rest of the path while
  // compiling. The file lies in the source tree, not the build directory.
  const std::string path = VELMORA_SOURCE_DIR "/tests/sheet/golden/swing-low.svg";
  // Only the presence of the variable counts, not its value. The temporary stream closes at the
  // end of this statement, so the file is complete before it is opened again below, and such a run
  // compares the SVG with what it has just written.
  if (std::getenv("VELMORA_WRITE_GOLDEN") != nullptr) std::ofstream(path) << svg;
  std::ifstream in(path);
  std::stringstream golden;
  // If the file cannot be opened, this stays empty and the comparison fails, so a missing golden
  // file does not pass unnoticed.
  golden << in.rdbuf();
  // Compared byte for byte: a change in the order of elements or in the format of a number fails
  // as surely as a moved text.
  EXPECT_EQ(svg, golden.str()) << "VELMORA_WRITE_GOLDEN=1 writes the test's SVG into " << path;
}

}  // namespace
}  // namespace velmora
