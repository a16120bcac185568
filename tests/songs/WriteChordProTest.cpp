// Writing a song back: only its chords and its key change, and moving it down and up again gives
// the file's bytes back.
#include "songs/WriteChordPro.h"

#include <gtest/gtest.h>

#include <string>

namespace velmora {
namespace {

// Swing Low, Sweet Chariot (traditional) as players keep it: a byte order mark, CR LF, a
// comment of the file, a tab and a grid, a chord shape of its own.
const std::string SwingLow =
    "\xEF\xBB\xBF{title: Swing Low, Sweet Chariot}\r\n"
    "{artist: Traditional}\r\n"
    "{key: D}\r\n"
    "# in D, as the choir sings it\r\n"
    "{define: A7 base-fret 1 frets x 0 2 0 2 0}\r\n"
    "\r\n"
    "{start_of_chorus}\r\n"
    "[D]Swing low, sweet [G]chari[D]ot,\r\n"
    "Comin' for to carry me [A7]home;\r\n"
    "[D]Swing low, sweet [G]chari[D]ot,\r\n"
    "Comin' for to [A7]carry me [D]home.\r\n"
    "{end_of_chorus}\r\n"
    "\r\n"
    "{c: [D] is sung softly}\r\n"
    "I [D]looked over Jordan and [G]what did I [D]see,\r\n"
    "Comin' for to carry me [A7]home? [D/F#]\r\n"
    "{sot}\r\n"
    "e|--2--[D]--|\r\n"
    "{eot}\r\n"
    "{start_of_grid}\r\n"
    "| D . G . | D . A7 . | D |\r\n"
    "{end_of_grid}\r\n"
    "{chorus}\r\n";

// The same song a whole tone down, in C, as a songbook in C prints it.
const std::string SwingLowInC =
    "\xEF\xBB\xBF{title: Swing Low, Sweet Chariot}\r\n"
    "{artist: Traditional}\r\n"
    "{key: C}\r\n"
    "# in D, as the choir sings it\r\n"
    "{define: A7 base-fret 1 frets x 0 2 0 2 0}\r\n"
    "\r\n"
    "{start_of_chorus}\r\n"
    "[C]Swing low, sweet [F]chari[C]ot,\r\n"
    "Comin' for to carry me [G7]home;\r\n"
    "[C]Swing low, sweet [F]chari[C]ot,\r\n"
    "Comin' for to [G7]carry me [C]home.\r\n"
    "{end_of_chorus}\r\n"
    "\r\n"
    "{c: [D] is sung softly}\r\n"
    "I [C]looked over Jordan and [F]what did I [C]see,\r\n"
    "Comin' for to carry me [G7]home? [C/E]\r\n"
    "{sot}\r\n"
    "e|--2--[D]--|\r\n"
    "{eot}\r\n"
    "{start_of_grid}\r\n"
    "| C . F . | C . G7 . | C |\r\n"
    "{end_of_grid}\r\n"
    "{chorus}\r\n";

TEST(WriteChordProTest, OnlyTheChordsAndTheKeyMove) {
  EXPECT_EQ(TransposedChordPro(SwingLow, -2), SwingLowInC);
  EXPECT_EQ(TransposedChordPro(SwingLowInC, 2), SwingLow);
}

TEST(WriteChordProTest, NoMoveOrWholeOctavesGiveTheBytesAsTheyWere) {
  EXPECT_EQ(TransposedChordPro(SwingLow, 0), SwingLow);
  EXPECT_EQ(TransposedChordPro(SwingLow, 12), SwingLow);
  // A byte that is not UTF-8, a chord that is no chord, a directive left open: kept as they are.
  const std::string odd = "[G]no line end, \xE9 not UTF-8 [Xq7]\r\n\r\n{title";
  EXPECT_EQ(TransposedChordPro(odd, 0), odd);
  EXPECT_EQ(TransposedChordPro(odd, 2), "[A]no line end, \xE9 not UTF-8 [Xq7]\r\n\r\n{title");
}

// Songs spelled as published: down and up again by every amount gives their bytes back.
TEST(WriteChordProTest, DownAndUpAgainGivesTheOriginal) {
  const std::string songs[] = {
      SwingLow,
      // Amazing Grace (John Newton), in G, with the secondary dominants players add.
      "{title: Amazing Grace}\n{key: G}\n{time: 3/4}\n"
      "A[G]mazing [G7]grace, how [C]sweet the [G]sound\n"
      "That [G]saved a [Em]wretch like [A7]me; [D7]\n"
      "I [G]once was [B7]lost, but [C]now am [G]found,\n"
      "Was [Em]blind, but [D7]now I [G]see.\n"
      "[C#dim] [F] [Bb]\n",
      // The House of the Rising Sun (traditional), in A minor, no key given.
      "There [Am]is a [C]house in [D]New Or[F]leans\nThey [Am]call the [C]Rising [E]Sun[E7]\n",
      // Greensleeves (traditional), in E minor with a key in words.
      "{key: E minor}\nA[Em]las, my [D]love, you [Em]do me [B7]wrong\n[G]Green[D]sleeves was [Em]all my "
      "[B7]joy\n",
      // Oh! Susanna (Stephen Foster), in Bb.
      "{key: Bb}\nOh! Su[Eb]sanna, oh [Bb]don\xE2\x80\x99t you [F7]cry for me\n[Gm] [Cm7] [Dm] [Bb/D]\n",
  };
  for (const std::string& song : songs) {
    for (int n = 1; n <= 11; ++n) {
      EXPECT_EQ(TransposedChordPro(TransposedChordPro(song, -n), n), song) << "down and up by " << n << ":\n"
                                                                           << song;
      EXPECT_EQ(TransposedChordPro(TransposedChordPro(song, n), -n), song) << "up and down by " << n << ":\n"
                                                                           << song;
    }
  }
}

TEST(WriteChordProTest, TheSongsOwnTransposeStays) {
  EXPECT_EQ(TransposedChordPro("{key: G}\n{transpose: 2}\n[G]Home on the [D7]range\n", 5),
            "{key: C}\n{transpose: 2}\n[C]Home on the [G7]range\n");
}

TEST(WriteChordProTest, SongsOfSeveralFilesJoinWithNewSong) {
  EXPECT_EQ(JoinedChordPro({"\xEF\xBB\xBF{t: One}\r\n[C]a", "\xEF\xBB\xBF{t: Two}\n[G]b\n", "{t: Three}\n"}),
            "\xEF\xBB\xBF{t: One}\r\n[C]a\r\n{new_song}\n{t: Two}\n[G]b\n{new_song}\n{t: Three}\n");
  EXPECT_EQ(JoinedChordPro({"[C]a\n"}), "[C]a\n");
}

}  // namespace
}  // namespace velmora
