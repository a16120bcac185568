// The Songbook window's session: a song's chords in the order of the text, what a player holds
// for each, stepping through them, finding them by the cursor and on the sheet, and the
// directives the window's controls write.
#include "songbook/SongbookSession.h"

#include <gtest/gtest.h>

#include <string>

#include "globals/Globals.h"
#include "support/ShippedTables.h"

namespace velmora {
namespace {

// Strings 1..6 from six frets written string 6 first.
Position Low(std::array<int, 6> frets) {
  Position p{};
  p[0] = -1;  // unused
  for (int i = 0; i < 6; ++i) p[static_cast<std::size_t>(6 - i)] = frets[static_cast<std::size_t>(i)];
  return p;
}

const std::string Swing =
    "{title: Swing Low, Sweet Chariot}\n"
    "{key: D}\n"
    "\n"
    "Swing [D]low, sweet [G]chari[D]ot,\n"
    "Comin' for to carry me [A7]home\n";

class SongbookSessionTest : public ::testing::Test {
 protected:
  SongbookSession Session(const std::string& text) {
    SongbookSession session(ShippedTables(), Metrics);
    session.SetText(text);
    return session;
  }
  std::vector<std::string> Shown(const SongbookSession& s) {
    std::vector<std::string> names;
    for (const SongbookChord& c : s.Chords()) names.push_back(c.Shown);
    return names;
  }
  FixedRatioMetrics Metrics;
};

TEST_F(SongbookSessionTest, TheChordsInTheOrderOfTheTextWithTheGripsPlayersHold) {
  const SongbookSession s = Session(Swing);
  EXPECT_EQ(s.Title(), "Swing Low, Sweet Chariot");
  EXPECT_EQ(Shown(s), (std::vector<std::string>{"D", "G", "D", "A7"}));
  ASSERT_EQ(s.Chords().size(), 4u);
  // Each chord's bytes are the ones between its brackets.
  for (const SongbookChord& c : s.Chords())
    EXPECT_EQ(Swing.substr(c.Source.Offset, c.Source.Length), c.Shown);
  // The open chords of a song in D, as any songbook draws them.
  EXPECT_EQ(s.Chords()[0].Frets, Low({-1, -1, 0, 2, 3, 2}));
  EXPECT_EQ(s.Chords()[1].Frets, Low({3, 2, 0, 0, 0, 3}));
  EXPECT_EQ(s.Chords()[3].Frets, Low({-1, 0, 2, 0, 2, 0}));
  EXPECT_TRUE(s.Warnings().empty());
}

TEST_F(SongbookSessionTest, UnderACapoTheShapesAsWrittenSoundTheCaposFretsUp) {
  // Capo 2 and the G shapes: on the neck, the G shape two frets up (the open strings at the capo).
  const SongbookSession s = Session("{title: Capo}\n{capo: 2}\n[G]Down in the [C]valley\n");
  EXPECT_EQ(s.Capo(), 2);
  EXPECT_EQ(s.Chords()[0].Frets, Low({5, 4, 2, 2, 2, 5}));
  EXPECT_EQ(s.Chords()[1].Frets, Low({-1, 5, 4, 2, 3, 2}));
}

TEST_F(SongbookSessionTest, ADefinedShapeIsHeldAsDefinedAndAnUnreadableChordNotAtAll) {
  const SongbookSession s = Session(
      "{define: Dsus4add9 base-fret 1 frets x x 0 2 3 0}\n"
      "[Dsus4add9]Morning has [Xq7]broken\n");
  ASSERT_EQ(s.Chords().size(), 2u);
  EXPECT_EQ(s.Chords()[0].Frets, Low({-1, -1, 0, 2, 3, 0}));
  EXPECT_FALSE(s.Chords()[1].Frets);
  ASSERT_EQ(s.Warnings().size(), 1u);
  EXPECT_EQ(s.Warnings()[0].Line, 2);
  EXPECT_NE(s.Warnings()[0].Message.find("Xq7"), std::string::npos) << s.Warnings()[0].Message;
}

TEST_F(SongbookSessionTest, StepsFromNoChordToTheFirstAndStaysAtEitherEnd) {
  SongbookSession s = Session(Swing);
  EXPECT_FALSE(s.Current()) << "opening a song makes no chord current";
  EXPECT_EQ(s.Step(-1), 0u) << "the first step makes the first chord current, whichever way";
  EXPECT_EQ(s.Step(-1), 0u);
  EXPECT_EQ(s.Step(+1), 1u);
  EXPECT_EQ(s.Step(+1), 2u);
  EXPECT_EQ(s.Step(+1), 3u);
  EXPECT_EQ(s.Step(+1), 3u);
  EXPECT_TRUE(s.MakeCurrent(1));
  EXPECT_FALSE(s.MakeCurrent(4));
  EXPECT_EQ(s.Current(), 1u);
  // An edit keeps the current chord's place in the order, as far as chords are left.
  s.SetText("[C]One [G]two\n");
  EXPECT_EQ(s.Current(), 1u);
  s.SetText("[C]One\n");
  EXPECT_EQ(s.Current(), 0u);
  s.SetText("no chords\n");
  EXPECT_FALSE(s.Current());
  EXPECT_FALSE(s.Step(+1));
}

TEST_F(SongbookSessionTest, TheCursorInsideAChordsBracketsFindsIt) {
  const SongbookSession s = Session(Swing);
  const std::size_t g = Swing.find("[G]");
  EXPECT_EQ(s.ChordAtOffset(g + 1), 1u);  // before the G
  EXPECT_EQ(s.ChordAtOffset(g + 2), 1u);  // after it, before the bracket
  EXPECT_FALSE(s.ChordAtOffset(g + 4)) << "in the lyric after the chord";
  EXPECT_FALSE(s.ChordAtOffset(0)) << "in the title";
}

TEST_F(SongbookSessionTest, EveryChordIsMarkedOnTheSheetAndFoundThereByAClick) {
  const SongbookSession s = Session(Swing);
  for (std::size_t i = 0; i < s.Chords().size(); ++i) {
    const SongbookChord& c = s.Chords()[i];
    ASSERT_EQ(c.Page, 0) << c.Shown;
    EXPECT_GT(c.Mark.Width, 0);
    EXPECT_EQ(s.ChordAtPoint(0, c.Mark.X + c.Mark.Width / 2, c.Mark.Y + c.Mark.Height / 2), i) << c.Shown;
  }
  // Chords of one line stand left to right, on one row; the next line's below.
  EXPECT_LT(s.Chords()[0].Mark.X, s.Chords()[1].Mark.X);
  EXPECT_EQ(s.Chords()[0].Mark.Y, s.Chords()[2].Mark.Y);
  EXPECT_GT(s.Chords()[3].Mark.Y, s.Chords()[0].Mark.Y);
  EXPECT_FALSE(s.ChordAtPoint(0, 0, 0));
  EXPECT_FALSE(s.ChordAtPoint(1, s.Chords()[0].Mark.X + 1, s.Chords()[0].Mark.Y + 1));
}

TEST_F(SongbookSessionTest, TheControlsWriteTheirDirectivesIntoTheText) {
  const struct {
    const char* What;
    std::string Text;
    int Transpose;
    std::string After;
  } cases[] = {
      {"added after the directives the song starts with", "{title: T}\n{key: G}\n[G]la\n", 2,
       "{title: T}\n{key: G}\n{transpose: 2}\n[G]la\n"},
      {"its value changed", "{title: T}\n{transpose: 2}\n[G]la\n", -1,
       "{title: T}\n{transpose: -1}\n[G]la\n"},
      {"taken out at 0", "{title: T}\n{transpose: 2}\n[G]la\n", 0, "{title: T}\n[G]la\n"},
      {"the file's CR LF kept", "{title: T}\r\n[G]la\r\n", 5, "{title: T}\r\n{transpose: 5}\r\n[G]la\r\n"},
      {"a byte order mark stays first", "\xEF\xBB\xBF[G]la\n", 3, "\xEF\xBB\xBF{transpose: 3}\n[G]la\n"},
      {"a song of lyrics alone gets it at the top", "[G]la\n", 1, "{transpose: 1}\n[G]la\n"},
      {"with the details, not inside the first verse",
       "{title: T}\n{start_of_verse}\n[G]la\n{end_of_verse}\n", 2,
       "{title: T}\n{transpose: 2}\n{start_of_verse}\n[G]la\n{end_of_verse}\n"},
      {"before a printed comment", "{title: T}\n{c: Intro}\n[G]la\n", -2,
       "{title: T}\n{transpose: -2}\n{c: Intro}\n[G]la\n"},
  };
  for (const auto& c : cases) {
    SongbookSession s = Session(c.Text);
    const TextEdit edit = s.TransposeEdit(c.Transpose);
    std::string text = c.Text;
    text.replace(edit.Offset, edit.Length, edit.Text);
    EXPECT_EQ(text, c.After) << c.What;
    s.SetText(text);
    EXPECT_EQ(s.Transpose(), c.Transpose) << c.What;
  }
  // Transposed up a tone, the sheet shows G as A; a capo is written the same way.
  SongbookSession s = Session("{title: T}\n[G]la [Em]la\n");
  std::string text = s.Text();
  const TextEdit up = s.TransposeEdit(2);
  text.replace(up.Offset, up.Length, up.Text);
  s.SetText(text);
  EXPECT_EQ(Shown(s), (std::vector<std::string>{"A", "F#m"}));
  const TextEdit capo = s.CapoEdit(3);
  text.replace(capo.Offset, capo.Length, capo.Text);
  EXPECT_EQ(text, "{title: T}\n{transpose: 2}\n{capo: 3}\n[G]la [Em]la\n");
  // The capo for this guitar, as the sheet reads it: a guitar's own counts and is changed in place,
  // another instrument's does not.
  const std::string capos = "{title: T}\n{capo-guitar: 3}\n{capo-ukulele: 5}\n[G]la\n";
  SongbookSession guitar = Session(capos);
  EXPECT_EQ(guitar.Capo(), 3);
  const TextEdit four = guitar.CapoEdit(4);
  EXPECT_EQ(std::string(capos).replace(four.Offset, four.Length, four.Text),
            "{title: T}\n{capo-guitar: 4}\n{capo-ukulele: 5}\n[G]la\n");
  EXPECT_EQ(Session("{title: T}\n{capo-ukulele: 5}\n[G]la\n").Capo(), 0);
  // Never beyond what the reader takes: two octaves, the twelfth fret.
  EXPECT_EQ(Session("[G]la\n").TransposeEdit(-30).Text, "{transpose: -24}\n");
  EXPECT_EQ(Session("[G]la\n").CapoEdit(13).Text, "{capo: 12}\n");
}

TEST_F(SongbookSessionTest, TheTempoIsTheSongsElseNinety) {
  EXPECT_EQ(Session("{tempo: 120}\n[C]la\n").Tempo(), 120);
  EXPECT_EQ(Session("{tempo: 96 bpm}\n[C]la\n").Tempo(), 96);
  EXPECT_EQ(Session("[C]la\n").Tempo(), DefaultTempo);
  EXPECT_EQ(Session("{tempo: fast}\n[C]la\n").Tempo(), DefaultTempo);
}

TEST_F(SongbookSessionTest, InAnotherTuningTheChordIsFingeredThere) {
  const SongbookSession s = Session(Swing);
  // Drop D: D with the low string open, as players of the tuning hold it.
  const Tuning dropD = {0, 5, 12, 8, 3, 10, 3};
  EXPECT_EQ(s.FretsIn(0, dropD), Low({0, 0, 0, 2, 3, 2}));
  EXPECT_EQ(s.FretsIn(0, StartTuning), s.Chords()[0].Frets);
  EXPECT_FALSE(s.FretsIn(9, StartTuning));
}

}  // namespace
}  // namespace velmora
