// A sheet's boxes from chords as written: titled under a capo with the shape played, fingered
// alone or as a song, a chord given again drawn as where it first appears.
#include "sheet/ChordEntries.h"

#include <gtest/gtest.h>

#include "fingering/FretsText.h"
#include "globals/Globals.h"
#include "sheet/CapoTitle.h"

namespace velmora {
namespace {

constexpr Tuning Standard = StartTuning;

TEST(CapoTitle, NamesTheShapeAsPlayersCallIt) {
  struct Case {
    const char* Name;
    int Capo;
    const char* Title;
  };
  const Case cases[] = {
      {"A", 2, "A (G shape)"},
      {"Bbmaj7", 3, "Bbmaj7 (Gmaj7 shape)"},
      {"F#m7", 2, "F#m7 (Em7 shape)"},
      {"C/G", 5, "C/G (G/D shape)"},
      {"Eb", 1, "Eb (D shape)"},
      {"Db", 1, "Db (C shape)"},
      {"C#m", 4, "C#m (Am shape)"},
      {"C", 1, "C (B shape)"},
      {"C", 2, "C (Bb shape)"},  // a natural name gets the chart spelling
      {"E", 1, "E (Eb shape)"},
      {"B7", 4, "B7 (G7 shape)"},
      {"C6/9", 2, "C6/9 (Bb6/9 shape)"},  // a slash that names no bass stays as it is
      {"A", 0, "A"},
      {"A", 12, "A (A shape)"},
      {"D:C E G", 2, "D:C E G"},  // no name of a note first: no shape
  };
  for (const Case& c : cases) EXPECT_EQ(CapoTitle(c.Name, c.Capo), c.Title) << c.Name << " at " << c.Capo;
}

ChordToVoice Major(int root) {
  return {noteset::FromBits(static_cast<std::uint16_t>((1U << root) | (1U << WrapNote(root + 4)) |
                                                       (1U << WrapNote(root + 7)))),
          root, std::nullopt};
}

TEST(ChordEntries, AChordAboveACapoIsTitledAsItSoundsWithItsShape) {
  const std::optional<SheetEntry> a = EntryFor(Major(10), "A", Standard, 2);
  ASSERT_TRUE(a);
  EXPECT_EQ(a->Title, "A (G shape)");
  EXPECT_EQ(FretsText(a->Frets), "3 2 0 0 0 3");
  ASSERT_TRUE(a->Fingers);
  EXPECT_EQ((*a->Fingers)[6], 2);
  const std::optional<SheetEntry> c = EntryFor(Major(1), "C", Standard, 0);
  ASSERT_TRUE(c);
  EXPECT_EQ(c->Title, "C");
  EXPECT_EQ(FretsText(c->Frets), "x 3 2 0 1 0");
  EXPECT_FALSE(EntryFor(ChordToVoice{}, "none", Standard, 0));
}

TEST(ChordEntries, ASongIsFingeredTogetherAndAChordGivenAgainDrawnAsItFirstWas) {
  // I-V-vi-IV in Bb and its first half again; Gm alone is the open one.
  const ChordToVoice gm{noteset::FromBits((1U << 8) | (1U << 11) | (1U << 3)), 8, std::nullopt};
  const std::vector<SheetChord> song = {{Major(11), "Bb"}, {Major(6), "F"},   {gm, "Gm"},
                                          {Major(4), "Eb"},  {Major(11), "Bb"}, {gm, "Gm"}};
  const std::vector<std::optional<SheetEntry>> together = SongEntries(song, Standard, {});
  ASSERT_EQ(together.size(), song.size());
  for (const auto& entry : together) ASSERT_TRUE(entry);
  EXPECT_EQ(*together[4], *together[0]);
  EXPECT_EQ(*together[5], *together[2]);
  EXPECT_EQ(DistinctEntries({together[0].value(), together[1].value(), together[2].value(),
                             together[3].value(), together[4].value(), together[5].value()})
                .size(),
            4U);
  const std::vector<std::optional<SheetEntry>> each =
      SongEntries(song, Standard, {.Fingering = {}, .Each = true});
  ASSERT_TRUE(each[2]);
  EXPECT_EQ(FretsText(each[2]->Frets), "3 1 0 0 3 3");
  const std::vector<std::optional<SheetEntry>> none = SongEntries({{ChordToVoice{}, "none"}}, Standard, {});
  ASSERT_EQ(none.size(), 1U);
  EXPECT_FALSE(none[0]);
}

}  // namespace
}  // namespace velmora
