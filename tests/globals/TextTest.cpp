// UTF-8 walking and the quoting of words in messages.
#include <gtest/gtest.h>

#include <string>

#include "globals/Cp1252.h"
#include "globals/Quoted.h"
#include "globals/Utf8.h"

namespace velmora {
namespace {

TEST(Utf8Test, ReadsValidCharactersAndRefusesEveryMalformedSequence) {
  const struct {
    const char* What;
    std::string Text;
    char32_t CodePoint;  // 0: no character
    std::size_t Length;
  } cases[] = {
      {"ASCII", "C", U'C', 1},
      {"two bytes", "é", U'é', 2},
      {"three bytes", "♭", U'♭', 3},
      {"four bytes", "𝄞", U'𝄞', 4},
      {"a continuation byte alone", "\x80", 0, 0},
      {"overlong", "\xC0\xAF", 0, 0},
      {"overlong three-byte form", "\xE0\x80\xAF", 0, 0},
      {"a surrogate", "\xED\xA0\x80", 0, 0},
      {"beyond Unicode", "\xF4\x90\x80\x80", 0, 0},
      {"cut short", "\xE2\x99", 0, 0},
      {"Windows-1252 byte", "\xBA", 0, 0},
  };
  for (const auto& c : cases) {
    const auto read = Utf8At(c.Text, 0);
    if (c.Length == 0) {
      EXPECT_FALSE(read) << c.What;
    } else {
      ASSERT_TRUE(read) << c.What;
      EXPECT_EQ(read->CodePoint, c.CodePoint) << c.What;
      EXPECT_EQ(read->Length, c.Length) << c.What;
      EXPECT_EQ(Utf8Of(c.CodePoint), c.Text) << c.What;
    }
  }
  EXPECT_EQ(ValidUtf8("C\xBA"
                      "7 B♭",
                      "?"),
            "C?7 B♭");
}

TEST(Utf8Test, WidthCountsWideEastAsianCharactersTwiceAndCombiningMarksNever) {
  EXPECT_EQ(Utf8Width("Am7"), 3);
  EXPECT_EQ(Utf8Width("Песня"), 5);
  EXPECT_EQ(Utf8Width("歌の日"), 6);
  EXPECT_EQ(Utf8Width("e\xCC\x81"), 1);  // e and a combining acute
}

// An editor counts UTF-16 units; a song's chords stand at byte offsets: lyrics in French,
// Russian and a clef outside the Basic Multilingual Plane.
TEST(Utf8Test, ByteOffsetsAndUtf16UnitsConvertBothWays) {
  const std::string text = "Déjà [Am]п𝄞[G]";
  const struct {
    std::size_t Byte;
    std::size_t Units;
  } places[] = {
      {0, 0}, {1, 1}, {3, 2}, {4, 3}, {7, 5}, {8, 6}, {10, 8}, {11, 9}, {13, 10}, {17, 12}, {20, 15},
  };
  for (const auto& p : places) {
    EXPECT_EQ(Utf16Units(text, p.Byte), p.Units) << "byte " << p.Byte;
    EXPECT_EQ(Utf8Offset(text, p.Units), p.Byte) << "units " << p.Units;
  }
  EXPECT_EQ(text.substr(Utf8Offset(text, 5), 4), "[Am]");
  // Inside a character: its start; beyond the text: its end.
  EXPECT_EQ(Utf16Units(text, 2), 1u);
  EXPECT_EQ(Utf8Offset(text, 11), 13u) << "between the clef's two units";
  EXPECT_EQ(Utf16Units(text, 99), 15u);
  EXPECT_EQ(Utf8Offset(text, 99), text.size());
}

TEST(Cp1252Test, ASongWrittenBeforeUtf8IsReadAsWindows1252WhereItIsNotUtf8) {
  bool foreign = true;
  EXPECT_EQ(Utf8ReadingCp1252("Café [Am]", &foreign), "Café [Am]");
  EXPECT_FALSE(foreign);
  // "Café" and a curly apostrophe as Windows-1252 wrote them, beside a UTF-8 "é".
  EXPECT_EQ(Utf8ReadingCp1252("Caf\xE9 don\x92t é", &foreign), "Café don’t é");
  EXPECT_TRUE(foreign);
}

TEST(QuotedTest, CutsLongWordsAfter64BytesNeverInsideACharacter) {
  EXPECT_EQ(Quoted("Xq7"), "'Xq7'");
  EXPECT_EQ(Quoted("Xq7", '"'), "\"Xq7\"");
  const std::string exact(64, 'a');
  EXPECT_EQ(Quoted(exact), "'" + exact + "'");
  EXPECT_EQ(Quoted(exact + "b"), "'" + exact + "...'");
  // 63 ASCII bytes and a two-byte letter: the letter would end at byte 65, so it goes.
  const std::string straddling = std::string(63, 'a') + "éé";
  EXPECT_EQ(Shortened(straddling), std::string(63, 'a') + "...");
  EXPECT_EQ(Shortened(std::string(4096, 'x')).size(), 67u);
}

}  // namespace
}  // namespace velmora
