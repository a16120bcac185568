// The ranking against chords every guitarist knows, its determinism, the wider search against
// the window finder, and the capo.
#include <gtest/gtest.h>

#include <algorithm>
#include <ostream>
#include <random>
#include <set>
#include <string>
#include <vector>

#include "fingering/FretsText.h"
#include "fingering/RankedFingerings.h"
#include "globals/Globals.h"
#include "globals/ReadConfig.h"
#include "positions/PositionFinder.h"

namespace velmora {
namespace {

constexpr Tuning Standard = StartTuning;
constexpr Tuning OpenG = {0, 3, 12, 8, 3, 8, 3};  // strings 1..6: D B G D G D

ChordToVoice Chord(int root, std::initializer_list<int> intervals, std::optional<int> bass = std::nullopt) {
  ChordToVoice chord;
  chord.Root = root;
  for (int v : intervals) chord.Notes.Add(IntervalNote(v, root));
  chord.Bass = bass;
  return chord;
}

// Notes as chords.cfg counts them.
constexpr int C = 1, D = 3, E = 5, F = 6, Fs = 7, G = 8, A = 10, B = 12;

struct EasiestCase {
  const char* Name;
  Tuning Strings;
  ChordToVoice Chord;
  const char* Frets;    // the easiest
  const char* OrFrets;  // an equally good answer, or nullptr
};

void PrintTo(const EasiestCase& c, std::ostream* os) { *os << c.Name; }

class Easiest : public testing::TestWithParam<EasiestCase> {};

TEST_P(Easiest, IsTheShapePlayersUse) {
  const auto best = EasiestFingering(GetParam().Chord, GetParam().Strings);
  ASSERT_TRUE(best);
  const std::string frets = FretsText(best->Frets);
  if (GetParam().OrFrets != nullptr && frets == GetParam().OrFrets) return;
  EXPECT_EQ(frets, GetParam().Frets);
  EXPECT_TRUE(best->Hand);
}

const std::initializer_list<int> Major = {1, 5, 8}, Minor = {1, 4, 8}, Seventh = {1, 5, 8, 11},
                                 MinorSeventh = {1, 4, 8, 11}, MajorSeventh = {1, 5, 8, 12};

INSTANTIATE_TEST_SUITE_P(WellKnownChords, Easiest,
                         testing::Values(
                             // Open chords.
                             EasiestCase{"C", Standard, Chord(C, Major), "x 3 2 0 1 0", nullptr},
                             EasiestCase{"A", Standard, Chord(A, Major), "x 0 2 2 2 0", nullptr},
                             EasiestCase{"G", Standard, Chord(G, Major), "3 2 0 0 0 3", "3 2 0 0 3 3"},
                             EasiestCase{"E", Standard, Chord(E, Major), "0 2 2 1 0 0", nullptr},
                             EasiestCase{"D", Standard, Chord(D, Major), "x x 0 2 3 2", nullptr},
                             EasiestCase{"Am", Standard, Chord(A, Minor), "x 0 2 2 1 0", nullptr},
                             EasiestCase{"Em", Standard, Chord(E, Minor), "0 2 2 0 0 0", nullptr},
                             EasiestCase{"Dm", Standard, Chord(D, Minor), "x x 0 2 3 1", nullptr},
                             // E-shape and A-shape barres.
                             EasiestCase{"F", Standard, Chord(F, Major), "1 3 3 2 1 1", nullptr},
                             EasiestCase{"F#m", Standard, Chord(Fs, Minor), "2 4 4 2 2 2", nullptr},
                             EasiestCase{"Bm", Standard, Chord(B, Minor), "x 2 4 4 3 2", nullptr},
                             EasiestCase{"B", Standard, Chord(B, Major), "x 2 4 4 4 2", nullptr},
                             // Common sevenths; C7 leaves out its fifth as players do.
                             EasiestCase{"C7", Standard, Chord(C, Seventh), "x 3 2 3 1 0", nullptr},
                             EasiestCase{"G7", Standard, Chord(G, Seventh), "3 2 0 0 0 1", nullptr},
                             EasiestCase{"E7", Standard, Chord(E, Seventh), "0 2 0 1 0 0", nullptr},
                             EasiestCase{"A7", Standard, Chord(A, Seventh), "x 0 2 0 2 0", nullptr},
                             EasiestCase{"D7", Standard, Chord(D, Seventh), "x x 0 2 1 2", nullptr},
                             EasiestCase{"B7", Standard, Chord(B, Seventh), "x 2 1 2 0 2", nullptr},
                             EasiestCase{"Am7", Standard, Chord(A, MinorSeventh), "x 0 2 0 1 0", nullptr},
                             EasiestCase{"Em7", Standard, Chord(E, MinorSeventh), "0 2 0 0 0 0", nullptr},
                             EasiestCase{"Dm7", Standard, Chord(D, MinorSeventh), "x x 0 2 1 1", nullptr},
                             EasiestCase{"Cmaj7", Standard, Chord(C, MajorSeventh), "x 3 2 0 0 0", nullptr},
                             EasiestCase{"Fmaj7", Standard, Chord(F, MajorSeventh), "x x 3 2 1 0", nullptr},
                             // Open G: the open strings, and the one-finger barre up the neck.
                             EasiestCase{"G in open G", OpenG, Chord(G, Major), "x 0 0 0 0 0", nullptr},
                             EasiestCase{"C in open G", OpenG, Chord(C, Major), "x 5 5 5 5 5", nullptr},
                             EasiestCase{"D in open G", OpenG, Chord(D, Major), "x 7 7 7 7 7", nullptr},
                             // A slash chord: its bass lowest.
                             EasiestCase{"C/G", Standard, Chord(C, Major, G), "3 3 2 0 1 0", nullptr}));

// Pairs that differ in one thing players feel: the first is easier.
TEST(Ranking, WeighsWhatPlayersFeel) {
  struct Pair {
    const char* Why;
    ChordToVoice Chord;
    const char* Easier;
    const char* Harder;
  };
  const Pair pairs[] = {
      {"a muted string inside the chord", Chord(G, Major), "3 2 0 0 0 3", "3 x 0 0 0 3"},
      {"a muted top string", Chord(F, Major), "1 3 3 2 1 1", "1 3 3 2 1 x"},
      {"two bass strings muted", Chord(A, Minor), "x 0 2 2 1 0", "x x 2 2 1 0"},
      {"a barre high on the neck", Chord(C, Major), "x 3 2 0 1 0", "8 10 10 9 8 8"},
      {"the same shape further up", Chord(E, Minor), "x 7 9 9 8 7", "x 19 21 21 20 19"},
      {"a fourth finger", Chord(G, Major), "3 2 0 0 0 3", "3 2 0 0 3 3"},
      {"a stretch over four frets", Chord(C, Major), "x 3 2 0 1 0", "x 3 5 5 5 0"},
      {"the third left out", Chord(A, Major), "x 0 2 2 2 0", "x 0 2 2 0 0"},
      {"a fingering no hand holds", Chord(C, Major), "8 10 10 9 8 8", "x 3 5 0 1 8"},
  };
  for (const Pair& p : pairs) {
    EXPECT_LT(FingeringCost(*ReadFrets(p.Easier), p.Chord, Standard),
              FingeringCost(*ReadFrets(p.Harder), p.Chord, Standard))
        << p.Why << ": " << p.Easier << " against " << p.Harder;
  }
}

TEST(Ranking, AShuffledCopyRanksTheSame) {
  std::mt19937 random(18);
  for (const ChordToVoice& chord : {Chord(C, Major), Chord(B, Minor), Chord(G, Seventh)}) {
    const std::vector<Fingering> ranked = RankedFingerings(chord, Standard);
    ASSERT_GT(ranked.size(), 20U);
    for (int round = 0; round < 3; ++round) {
      std::vector<Fingering> shuffled = ranked;
      std::shuffle(shuffled.begin(), shuffled.end(), random);
      RankFingerings(shuffled);
      EXPECT_EQ(shuffled, ranked);
    }
    EXPECT_TRUE(std::is_sorted(ranked.begin(), ranked.end(),
                               [](const Fingering& a, const Fingering& b) { return a.Cost < b.Cost; }));
  }
}

TEST(Ranking, AFingeringNoHandHoldsComesAfterAllThatOne) {
  const std::vector<Fingering> ranked = RankedFingerings(Chord(C, {1, 5, 8, 11, 3}), Standard);
  const auto firstNone =
      std::find_if(ranked.begin(), ranked.end(), [](const Fingering& f) { return !f.Hand; });
  ASSERT_NE(firstNone, ranked.end());
  EXPECT_TRUE(std::all_of(firstNone, ranked.end(), [](const Fingering& f) { return !f.Hand; }));
  EXPECT_GE(firstNone->Cost, NoHandCost);
}

// The window finder's positions of a chord, every window, with no filter.
std::set<std::string> FinderPositions(const ChordToVoice& chord, const Tuning& tuning) {
  Globals g;
  g.Tuning = tuning;
  g.ChordNotes = chord.Notes;
  g.RootNote = chord.Root;
  g.ChordReady = 1;
  PositionFinder finder;
  finder.Search(1, g);
  std::set<std::string> positions;
  if (finder.PositionCount == 0) return positions;
  const int startFret = finder.WindowFret, startString = finder.RootString;
  do {
    for (int i = 1; i <= finder.PositionCount; ++i) {
      Position p = finder.Positions[i];
      for (int s = finder.RootString + 1; s <= StringCount; ++s) p[s] = -1;
      positions.insert(FretsText(p));
    }
    finder.Search(2, g);
  } while (finder.WindowFret != startFret || finder.RootString != startString);
  return positions;
}

TEST(WideSearch, HoldsEveryPositionOfTheFinderForEveryShippedChord) {
  const ConfigResult config = ReadConfig(VELMORA_SOURCE_DIR "/resources/chords.cfg");
  ASSERT_TRUE(config.Ok());
  for (const Tuning& tuning : {Standard, OpenG}) {
    for (int type = 1; type <= config.Tables.ChordCount; ++type) {
      for (int root : {C, Fs, A}) {
        ChordToVoice chord;
        chord.Root = root;
        for (int k = 1; k <= 6; ++k)
          chord.Notes.Add(IntervalNote(config.Tables.Chords[type].Values[k], root));
        std::set<std::string> wide;
        for (const Position& p : WideVoicings(chord, tuning)) wide.insert(FretsText(p));
        const std::set<std::string> finder = FinderPositions(chord, tuning);
        std::vector<std::string> lost;
        std::set_difference(finder.begin(), finder.end(), wide.begin(), wide.end(), std::back_inserter(lost));
        EXPECT_TRUE(lost.empty()) << config.Tables.Chords[type].Name << " on " << root << ": " << lost.size()
                                  << " lost, first " << lost.front();
        EXPECT_GE(wide.size(), finder.size());
      }
    }
  }
}

// Which notes a voicing may leave out and which must sound.
TEST(WideSearch, LeavesOutOnlyTheNotesPlayersDrop) {
  struct Case {
    const char* Name;
    ChordToVoice Chord;
    const char* Contains;  // a voicing that leaves out a note
    bool Found;
  };
  const Case cases[] = {
      {"C7 without its fifth", Chord(C, Seventh), "x 3 2 3 1 0", true},
      {"C without its fifth: a triad keeps all three", Chord(C, Major), "x 3 2 x 1 0", false},
      {"C7 without its third", Chord(C, Seventh), "x 3 x 3 1 3", false},
      {"C7 without its seventh", Chord(C, Seventh), "x 3 2 0 1 0", false},
      {"C13 without the 9th and the fifth", Chord(C, {1, 5, 8, 11, 3, 10}), "x 3 x 3 5 5", true},
      {"C9 without its 9th", Chord(C, {1, 5, 8, 11, 3}), "x 3 2 3 1 0", false},
      {"C11 without its third", Chord(C, {1, 5, 8, 11, 3, 6}), "x 3 x 3 3 1", true},
      {"Cm11 without its minor third", Chord(C, {1, 4, 8, 11, 3, 6}), "x 3 x 3 3 1", false},
      {"C7b5 keeps the altered fifth", Chord(C, {1, 5, 7, 11}), "x 3 2 3 1 0", false},
      {"A diminished seventh with its third lowest", Chord(C, {1, 4, 7, 10}), "x x 1 2 1 2", true},
      {"C with another note than the root lowest", Chord(C, Major), "3 3 2 0 1 0", false},
      {"C/G with the root lowest", Chord(C, Major, G), "x 3 2 0 1 0", false},
      {"an inner string muted", Chord(G, Major), "3 x 0 0 0 3", true},
  };
  for (const Case& c : cases) {
    bool found = false;
    for (const Position& p : WideVoicings(c.Chord, Standard)) found = found || FretsText(p) == c.Contains;
    EXPECT_EQ(found, c.Found) << c.Name << ": " << c.Contains;
  }
}

TEST(Capo, FindsTheShapeAsThePlayerSeesIt) {
  // A with the capo on fret 2 sounds from the G shape.
  const auto a = EasiestFingering(Chord(A, Major), Standard, {.Capo = 2});
  ASSERT_TRUE(a);
  EXPECT_EQ(FretsText(a->Frets), "3 2 0 0 0 3");
  // The C shape on fret 3 sounds D#; no fret lies beyond the neck above the capo.
  const auto ds = EasiestFingering(Chord(4, Major), Standard, {.Capo = 3});
  ASSERT_TRUE(ds);
  EXPECT_EQ(FretsText(ds->Frets), "x 3 2 0 1 0");
  for (const Fingering& f : RankedFingerings(Chord(E, Major), Standard, {.Capo = 12})) {
    EXPECT_LE(*std::max_element(f.Frets.begin() + 1, f.Frets.end()), FretCount - 12) << FretsText(f.Frets);
  }
  EXPECT_TRUE(RankedFingerings(Chord(E, Major), Standard, {.Capo = 13}).empty());
  EXPECT_EQ(CapoTuning(Standard, 2), (Tuning{0, 7, 2, 10, 5, 12, 7}));
}

TEST(Filter, KeepsOnlyWhatTheWindowFilterPassesAndAHandHolds) {
  const auto all = RankedFingerings(Chord(C, Major), Standard);
  const auto kept = RankedFingerings(Chord(C, Major), Standard, {.Filter = true});
  EXPECT_LT(kept.size(), all.size());
  EXPECT_FALSE(kept.empty());
  EXPECT_TRUE(std::all_of(kept.begin(), kept.end(), [](const Fingering& f) { return f.Hand.has_value(); }));
  EXPECT_EQ(FretsText(kept.front().Frets), "x 3 2 0 1 0");
}

}  // namespace
}  // namespace velmora
