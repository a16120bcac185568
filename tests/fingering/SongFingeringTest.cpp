// A song fingered together: ii-V-I progressions in three keys and pop progressions as players
// finger them, every choice among the chord's easiest, and the hand never moving more than with
// each chord's easiest alone.
#include "fingering/SongFingering.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <ostream>
#include <string>
#include <vector>

#include "fingering/FretsText.h"
#include "globals/Globals.h"

namespace velmora {
namespace {

constexpr Tuning Standard = StartTuning;
constexpr int C = 1, D = 3, Eb = 4, E = 5, F = 6, G = 8, A = 10, Bb = 11;

ChordToVoice Chord(int root, std::initializer_list<int> intervals) {
  ChordToVoice chord;
  chord.Root = root;
  for (int v : intervals) chord.Notes.Add(IntervalNote(v, root));
  return chord;
}

const std::initializer_list<int> Major = {1, 5, 8}, Minor = {1, 4, 8}, Seventh = {1, 5, 8, 11},
                                 MinorSeventh = {1, 4, 8, 11}, MajorSeventh = {1, 5, 8, 12};

struct SongCase {
  const char* Name;
  std::vector<ChordToVoice> Chords;
  std::vector<const char*> Frets;  // as guitarists play the song
};

void PrintTo(const SongCase& c, std::ostream* os) { *os << c.Name; }

class Song : public testing::TestWithParam<SongCase> {};

TEST_P(Song, IsFingeredAsPlayersPlayIt) {
  const std::vector<std::optional<Fingering>> song = FingerSong(GetParam().Chords, Standard);
  ASSERT_EQ(song.size(), GetParam().Frets.size());
  for (std::size_t i = 0; i < song.size(); ++i) {
    ASSERT_TRUE(song[i]) << i;
    EXPECT_EQ(FretsText(song[i]->Frets), GetParam().Frets[i]) << "chord " << i + 1;
  }
}

INSTANTIATE_TEST_SUITE_P(
    Progressions, Song,
    testing::Values(
        // ii-V-I in C: the open chords, as every chord alone.
        SongCase{"ii-V-I in C",
                 {Chord(D, MinorSeventh), Chord(G, Seventh), Chord(C, MajorSeventh)},
                 {"x x 0 2 1 1", "3 2 0 0 0 1", "x 3 2 0 0 0"}},
        // ii-V-I in Bb as chord books give it: the A-shape ii at fret 3, the E-shape V and the
        // A-shape I at fret 1.
        SongCase{"ii-V-I in Bb",
                 {Chord(C, MinorSeventh), Chord(F, Seventh), Chord(Bb, MajorSeventh)},
                 {"x 3 5 3 4 3", "1 3 1 2 1 1", "x 1 3 2 3 1"}},
        // ii-V-I in Eb: the hand stays at the first frets for the I, the small D-shape Ebmaj7,
        // rather than leaping to the C shape at fret 3 to 6 that is easiest alone.
        SongCase{"ii-V-I in Eb",
                 {Chord(F, MinorSeventh), Chord(Bb, Seventh), Chord(Eb, MajorSeventh)},
                 {"1 3 1 1 1 1", "x 1 3 1 3 1", "x x 1 3 3 3"}},
        // I-V-vi-IV in G: the open chords.
        SongCase{"I-V-vi-IV in G",
                 {Chord(G, Major), Chord(D, Major), Chord(E, Minor), Chord(C, Major)},
                 {"3 2 0 0 0 3", "x x 0 2 3 2", "0 2 2 0 0 0", "x 3 2 0 1 0"}},
        // I-V-vi-IV in C: the open chords and the F barre, as every chord alone.
        SongCase{"I-V-vi-IV in C",
                 {Chord(C, Major), Chord(G, Major), Chord(A, Minor), Chord(F, Major)},
                 {"x 3 2 0 1 0", "3 2 0 0 0 3", "x 0 2 2 1 0", "1 3 3 2 1 1"}}));

// A long song of many keys: every choice among its chord's ten easiest, and the hand's moves in
// sum no more than with each chord's easiest alone; with Each, the easiest alone.
TEST(Song, ChoosesAmongTheEasiestAndMovesTheHandLess) {
  std::vector<ChordToVoice> chords;
  const std::initializer_list<int> types[] = {Major, Minor, Seventh, MinorSeventh, MajorSeventh};
  for (int i = 0; i < 24; ++i) chords.push_back(Chord((i * 5) % 12 + 1, types[i % 5]));
  const std::vector<std::optional<Fingering>> song = FingerSong(chords, Standard);
  const std::vector<std::optional<Fingering>> each =
      FingerSong(chords, Standard, {.Fingering = {}, .Each = true});
  ASSERT_EQ(song.size(), chords.size());
  int songMoves = 0, eachMoves = 0, changed = 0;
  for (std::size_t i = 0; i < chords.size(); ++i) {
    ASSERT_TRUE(song[i] && each[i]);
    const std::vector<Fingering> ranked = RankedFingerings(chords[i], Standard);
    EXPECT_EQ(*each[i], ranked.front());
    const auto at = std::find(ranked.begin(), ranked.end(), *song[i]);
    EXPECT_LT(at - ranked.begin(), SongChoices) << i;
    changed += *song[i] == *each[i] ? 0 : 1;
    if (i > 0) {
      songMoves += HandMovement(*song[i - 1], *song[i]);
      eachMoves += HandMovement(*each[i - 1], *each[i]);
    }
  }
  EXPECT_LE(songMoves, eachMoves);
  EXPECT_GT(changed, 0);  // the moves do count
}

TEST(Song, PassesOverAChordWithNoFingeringAndFingersAChordGivenAgainWhereItStands) {
  ChordToVoice none;  // no notes: no fingering
  const std::vector<std::optional<Fingering>> song =
      FingerSong({Chord(C, Major), none, Chord(A, Minor), Chord(C, Major)}, Standard);
  ASSERT_EQ(song.size(), 4U);
  EXPECT_FALSE(song[1]);
  ASSERT_TRUE(song[0] && song[2] && song[3]);
  EXPECT_EQ(FretsText(song[0]->Frets), "x 3 2 0 1 0");
  EXPECT_EQ(FretsText(song[2]->Frets), "x 0 2 2 1 0");
  EXPECT_TRUE(FingerSong({}, Standard).empty());
  // With a capo, the choices are those above it.
  const auto capo = FingerSong({Chord(A, Major), Chord(E, Major)}, Standard,
                               {.Fingering = {.Filter = false, .Capo = 2}, .Each = false});
  ASSERT_TRUE(capo[0] && capo[1]);
  EXPECT_EQ(FretsText(capo[0]->Frets), "3 2 0 0 0 3");  // A from the G shape
  EXPECT_EQ(FretsText(capo[1]->Frets), "x x 0 2 3 2");  // E from the D shape
}

// What a change of chord costs the hand: a finger left where it was costs nothing, the hand's
// place moving along the neck does, and a leap more for each fret than a short shift.
TEST(Song, WeighsTheHandsMove) {
  const auto fingering = [](const char* frets) {
    const Position p = *ReadFrets(frets);
    return Fingering{p, FingerPosition(p), 0};
  };
  const Fingering c = fingering("x 3 2 0 1 0"), am = fingering("x 0 2 2 1 0"), f = fingering("1 3 3 2 1 1");
  EXPECT_EQ(HandMovement(c, c), 0);
  // C to Am keeps the index and middle finger where they are.
  EXPECT_LT(HandMovement(c, am), HandMovement(c, f));
  // The F barre moved up: one fret and two are a short shift, each further fret of a leap costs
  // more than they do.
  const Fingering fs = fingering("2 4 4 3 2 2"), g = fingering("3 5 5 4 3 3"), a = fingering("5 7 7 6 5 5");
  EXPECT_LT(HandMovement(f, fs), HandMovement(f, g));
  EXPECT_GT(HandMovement(f, a) - HandMovement(f, g), 2 * (HandMovement(f, g) - HandMovement(f, fs)));
}

}  // namespace
}  // namespace velmora
