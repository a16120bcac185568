// The ranking against chords every guitarist knows and the grips chord books give the harder
// ones, what it weighs, its determinism, slash basses, the wider search against the window
// finder, and the capo.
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

// Chords are built from intervals by Chord() or from the shipped chord table, passed through
// RankedFingerings, EasiestFingering or WideVoicings, and the resulting fret positions compared as
// text, string 6 first. The table-driven cases fix which shape wins, while the plain tests check
// relations: one cost below another, a short list being the start of the full one, the wide search
// containing what the window finder yields. Notes run from 1 for C to 12 for B, so sums of a
// string's note and a fret have to be wrapped before they are compared.
constexpr Tuning Standard = StartTuning;
// Element 0 is a filler, which lets a string's number serve as its index. The values are notes
// without octave, so the three D strings all read 3; telling which string sounds lower takes the
// pitches of StringsWithCapo.
constexpr Tuning OpenG = {0, 3, 12, 8, 3, 8, 3};  // strings 1..6: D B G D G D

// Intervals count from 1 for the root itself, so {1, 5, 8} on C gives notes 1, 5 and 8, that is C,
// E and G. The bass is stored apart and not added to Notes: C/B keeps the three notes of C and
// only asks for B underneath. Without a bass argument the chord is no slash chord.
ChordToVoice Chord(int root, std::initializer_list<int> intervals, std::optional<int> bass = std::nullopt) {
  ChordToVoice chord;
  chord.Root = root;
  for (int v : intervals) chord.Notes.Add(IntervalNote(v, root));
  chord.Bass = bass;
  return chord;
}

// Notes as chords.cfg counts them.
constexpr int C = 1, Cs = 2, D = 3, Eb = 4, E = 5, F = 6, Fs = 7, G = 8, Gs = 9, A = 10, Bb = 11, B = 12;

// One chord with the answer expected first. Frets and OrFrets must be spelled as FretsText prints
// them, single spaces and x for a muted string, because they are compared as strings.
struct EasiestCase {
  const char* Name;
  Tuning Strings;
  ChordToVoice Chord;
  const char* Frets;    // the easiest
  const char* OrFrets;  // an equally good answer, or nullptr
};

// GoogleTest finds this by argument-dependent lookup when it prints a parameter; without it a
// failing case would be shown as raw bytes instead of the chord's name.
void PrintTo(const EasiestCase& c, std::ostream* os) { *os << c.Name; }

// Carries no state of its own. Both suites instantiated below, WellKnownChords and ChordBooks,
// feed the one TEST_P of this fixture.
class Easiest : public testing::TestWithParam<EasiestCase> {};

// A match with either accepted shape passes. OrFrets is tested for null before the comparison
// because comparing a std::string with a null pointer is undefined.
TEST_P(Easiest, IsTheShapePlayersUse) {
  const auto best = EasiestFingering(GetParam().Chord, GetParam().Strings);
  // ASSERT rather than EXPECT: it leaves the test when there is no fingering, so best is not
  // dereferenced while empty.
  ASSERT_TRUE(best);
  const std::string frets = FretsText(best->Frets);
  if (GetParam().OrFrets != nullptr && frets == GetParam().OrFrets) return;
  EXPECT_EQ(frets, GetParam().Frets);
  // Hand is empty for a shape no hand can hold, so this asks that the winner is also playable, not
  // just spelled right.
  EXPECT_TRUE(best->Hand);
}

// Intervals in semitones plus one: 4 and 5 are the minor and major third, 8 the fifth, 11 and 12
// the minor and major seventh. At namespace scope the arrays behind these lists live as long as
// the program, so the lists can be passed around freely.
const std::initializer_list<int> Major = {1, 5, 8}, Minor = {1, 4, 8}, Seventh = {1, 5, 8, 11},
                                 MinorSeventh = {1, 4, 8, 11}, MajorSeventh = {1, 5, 8, 12};

// In the open G cases string 6 is damped because it would put the fifth under the root: at fret 5
// it sounds D + 5 = 3 + 5 = 8, a G, while string 5 gives 8 + 5 = 13, wrapped to 1, the C that has
// to be lowest. C/G is the reverse: its bass asks for the G at fret 3 of string 6.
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

// Notes beyond the octave are folded back into it: the 9th is written 3, the #9 4 and the 13th 10.
// SharpNinth therefore holds both 5 and 4, the major third and, as #9, the note a minor third
// would be; Thirteenth's 10 is the same note as Sixth's.
const std::initializer_list<int> Sus4 = {1, 6, 8}, Sus2 = {1, 3, 8}, Add9 = {1, 5, 8, 3},
                                 Sixth = {1, 5, 8, 10}, MinorSixth = {1, 4, 8, 10},
                                 HalfDiminished = {1, 4, 7, 11}, SharpNinth = {1, 5, 8, 11, 4},
                                 Ninth = {1, 5, 8, 11, 3}, MinorNinth = {1, 4, 8, 11, 3},
                                 MajorNinth = {1, 5, 8, 12, 3}, Thirteenth = {1, 5, 8, 11, 3, 10};

// What chord books print first for the rest of the open and barre chords, the sus, add and sixth
// chords in the grip of their triad, slash chords in the grip of their chord, and the colour
// chords in their shell and drop-2 grips.
INSTANTIATE_TEST_SUITE_P(
    ChordBooks, Easiest,
    testing::Values(
        EasiestCase{"B", Standard, Chord(B, Major), "x 2 4 4 4 2", nullptr},
        EasiestCase{"Bb", Standard, Chord(Bb, Major), "x 1 3 3 3 1", nullptr},
        EasiestCase{"Cm", Standard, Chord(C, Minor), "x 3 5 5 4 3", nullptr},
        EasiestCase{"Gm", Standard, Chord(G, Minor), "3 5 5 3 3 3", "3 1 0 0 3 3"},
        EasiestCase{"F#", Standard, Chord(Fs, Major), "2 4 4 3 2 2", nullptr},
        EasiestCase{"Amaj7", Standard, Chord(A, MajorSeventh), "x 0 2 1 2 0", nullptr},
        EasiestCase{"Dmaj7", Standard, Chord(D, MajorSeventh), "x x 0 2 2 2", nullptr},
        EasiestCase{"Emaj7", Standard, Chord(E, MajorSeventh), "0 2 1 1 0 0", nullptr},
        EasiestCase{"Bm7", Standard, Chord(B, MinorSeventh), "x 2 4 2 3 2", "x 2 0 2 0 2"},
        EasiestCase{"F#m7, the full barre", Standard, Chord(Fs, MinorSeventh), "2 4 2 2 2 2", nullptr},
        EasiestCase{"Bbmaj7", Standard, Chord(Bb, MajorSeventh), "x 1 3 2 3 1", nullptr},
        EasiestCase{"Cm7", Standard, Chord(C, MinorSeventh), "x 3 5 3 4 3", nullptr},
        EasiestCase{"Fm7", Standard, Chord(F, MinorSeventh), "1 3 1 1 1 1", nullptr},
        EasiestCase{"Bb7", Standard, Chord(Bb, Seventh), "x 1 3 1 3 1", nullptr},
        EasiestCase{"F7", Standard, Chord(F, Seventh), "1 3 1 2 1 1", nullptr},
        EasiestCase{"Asus4, A's grip", Standard, Chord(A, Sus4), "x 0 2 2 3 0", nullptr},
        EasiestCase{"Esus4, E's grip", Standard, Chord(E, Sus4), "0 2 2 2 0 0", nullptr},
        EasiestCase{"Dsus4", Standard, Chord(D, Sus4), "x x 0 2 3 3", nullptr},
        EasiestCase{"Dsus2", Standard, Chord(D, Sus2), "x x 0 2 3 0", nullptr},
        EasiestCase{"Asus2", Standard, Chord(A, Sus2), "x 0 2 2 0 0", nullptr},
        EasiestCase{"Csus4", Standard, Chord(C, Sus4), "x 3 3 0 1 1", nullptr},
        EasiestCase{"Cadd9", Standard, Chord(C, Add9), "x 3 2 0 3 0", nullptr},
        EasiestCase{"C6", Standard, Chord(C, Sixth), "x 3 2 2 1 0", "x 3 5 5 5 5"},
        EasiestCase{"Am6", Standard, Chord(A, MinorSixth), "x 0 2 2 1 2", nullptr},
        EasiestCase{"C/E", Standard, Chord(C, Major, E), "0 3 2 0 1 0", nullptr},
        EasiestCase{"D/F#", Standard, Chord(D, Major, Fs), "2 x 0 2 3 2", nullptr},
        EasiestCase{"G/B", Standard, Chord(G, Major, B), "x 2 0 0 0 3", "x 2 0 0 3 3"},
        EasiestCase{"Am/C", Standard, Chord(A, Minor, C), "x 3 2 2 1 0", nullptr},
        EasiestCase{"E/G#, E's grip over the bass", Standard, Chord(E, Major, Gs), "4 x 2 1 0 0", nullptr},
        EasiestCase{"F/C", Standard, Chord(F, Major, C), "x 3 3 2 1 1", nullptr},
        EasiestCase{"C/B", Standard, Chord(C, Major, B), "x 2 2 0 1 0", nullptr},
        EasiestCase{"Cm7b5", Standard, Chord(C, HalfDiminished), "x 3 4 3 4 x", nullptr},
        EasiestCase{"E7#9, the Hendrix grip", Standard, Chord(E, SharpNinth), "x 7 6 7 8 x", nullptr},
        EasiestCase{"D7#9", Standard, Chord(D, SharpNinth), "x 5 4 5 6 x", nullptr},
        EasiestCase{"C13", Standard, Chord(C, Thirteenth), "x 3 2 3 5 5", nullptr},
        EasiestCase{"C9", Standard, Chord(C, Ninth), "x 3 2 3 3 3", "x 3 2 3 3 0"},
        EasiestCase{"Cm9", Standard, Chord(C, MinorNinth), "x 3 1 3 3 3", "x 3 1 3 3 x"},
        EasiestCase{"Cmaj9", Standard, Chord(C, MajorNinth), "x 3 2 4 3 x", "x 3 2 4 3 0"},
        // Power chords: root, fifth and root on the low strings, the rest damped.
        EasiestCase{"E5", Standard, Chord(E, {1, 8}), "0 2 2 x x x", nullptr},
        EasiestCase{"A5", Standard, Chord(A, {1, 8}), "x 0 2 2 x x", nullptr},
        EasiestCase{"G5", Standard, Chord(G, {1, 8}), "3 5 5 x x x", nullptr},
        EasiestCase{"C5", Standard, Chord(C, {1, 8}), "x 3 5 5 x x", nullptr}));

// Fingerings players do not start from, however few fingers they take: each is further down
// than the first `below` of its chord.
TEST(Ranking, LeavesTheWeakShapesOutOfTheTop) {
  struct Case {
    const char* Why;
    ChordToVoice Chord;
    const char* Frets;
    // Smallest index the shape may have, counted from 0: 1 only keeps it from being first, 4 keeps
    // it out of the first four.
    std::size_t Below;
  };
  // The E7#9 row in numbers: string 3 open is the G, the #9, and string 1 at fret 4 the G#, the
  // third. Open, those strings lie 9 semitones apart, so with the 4 frets the distance is 13, a
  // minor ninth.
  const Case cases[] = {
      {"Am with its D string muted inside, after its barre", Chord(A, Minor), "x 0 x 2 1 0", 4},
      {"C with its D string muted inside", Chord(C, Major), "x 3 x 0 1 0", 4},
      {"F#m7 barred with the top string open", Chord(Fs, MinorSeventh), "2 4 2 2 2 0", 5},
      {"E7#9 with its #9 a minor ninth under its third", Chord(E, SharpNinth), "0 2 0 0 0 4", 5},
      {"Asus4 away from A's grip", Chord(A, Sus4), "x 0 0 2 3 0", 1},
      {"Esus4 away from E's grip", Chord(E, Sus4), "0 0 2 2 0 0", 1},
      {"E/G# away from E's grip", Chord(E, Major, Gs), "4 2 2 4 0 0", 1},
  };
  for (const Case& c : cases) {
    const std::vector<Fingering> ranked = RankedFingerings(c.Chord, Standard);
    const auto at = std::find_if(ranked.begin(), ranked.end(),
                                 [&](const Fingering& f) { return FretsText(f.Frets) == c.Frets; });
    // The shape has to be in the list, only low down. Without this check a shape the search no
    // longer finds would sit at end(), whose index is the size of the list, and would pass the
    // comparison below.
    ASSERT_NE(at, ranked.end()) << c.Why;
    EXPECT_GE(static_cast<std::size_t>(at - ranked.begin()), c.Below) << c.Why << ": " << c.Frets;
  }
}

// Pairs that differ in one thing players feel: the first is easier.
TEST(Ranking, WeighsWhatPlayersFeel) {
  struct Pair {
    const char* Why;
    ChordToVoice Chord;
    const char* Easier;
    const char* Harder;
  };
  // Where a shape is moved, the distance is chosen so the chord stays the same: x 19 21 21 20 19
  // is x 7 9 9 8 7 twelve frets up, the same notes an octave higher. In the Cadd9 row the harder
  // shape has C at fret 3 of string 5 and the open D string just two semitones above it, the low
  // second its label speaks of.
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
      {"an inner mute, worse than a barre", Chord(A, Minor), "5 7 7 5 5 5", "x 0 x 2 1 0"},
      {"a barre whose top string is open", Chord(Fs, MinorSeventh), "2 4 2 2 2 2", "2 4 2 2 2 0"},
      {"a second low in the voicing", Chord(C, Add9), "x 3 2 0 3 0", "x 3 0 0 1 0"},
      {"a minor ninth between the #9 and the third", Chord(E, SharpNinth), "x 7 6 7 8 x", "0 2 0 0 0 4"},
      {"a sus chord off its triad's grip", Chord(A, Sus4), "x 0 2 2 3 0", "x 0 0 2 3 0"},
      {"a slash chord off its chord's grip", Chord(E, Major, Gs), "4 x 2 1 0 0", "4 2 2 4 0 0"},
      {"a colour chord off the grips books give", Chord(C, HalfDiminished), "x 3 4 3 4 x", "x 3 1 3 1 2"},
      {"a 13th off its shell", Chord(C, Thirteenth), "x 3 2 3 5 5", "8 7 7 7 8 6"},
  };
  for (const Pair& p : pairs) {
    // Costs are computed straight from the frets, without a search, so a pair may name a shape
    // whatever its place in a ranking. The comparison is strict: equal costs fail. ReadFrets is
    // dereferenced unchecked, so every text in the table must be six valid tokens.
    EXPECT_LT(FingeringCost(*ReadFrets(p.Easier), p.Chord, Standard),
              FingeringCost(*ReadFrets(p.Harder), p.Chord, Standard))
        << p.Why << ": " << p.Easier << " against " << p.Harder;
  }
}

// What a voicing leaves out: the third or the seventh costs more than the fifth.
TEST(Ranking, WeighsAMissingThirdOrSeventhAboveAMissingFifth) {
  const OpenStrings strings = StringsWithCapo(Standard);
  // Gives the cost split into its parts, so that only Missing is compared. The total would mix in
  // what the hand does, and the shapes below differ in that too.
  const auto parts = [&](const char* frets, const ChordToVoice& chord) {
    const Position p = *ReadFrets(frets);
    return PlayCostParts(p, FingerPosition(p), chord, strings);
  };
  // C7 without its third (C G Bb G) against C7 without its fifth (C E Bb C).
  EXPECT_GT(parts("x 3 5 3 x 3", Chord(C, Seventh)).Missing, parts("x 3 2 3 1 x", Chord(C, Seventh)).Missing);
  // Without its seventh (C E G C E) against without its fifth.
  EXPECT_GT(parts("x 3 2 0 1 0", Chord(C, Seventh)).Missing, parts("x 3 2 3 1 x", Chord(C, Seventh)).Missing);
}

// A slash chord's bass sounds lowest in every fingering offered, whichever string holds it.
TEST(SlashChords, TheBassIsTheLowestPitchOfEveryFingering) {
  // VELMORA_SOURCE_DIR is joined to the path by literal concatenation, so the build must define it
  // as a quoted string.
  const ConfigResult config = ReadConfig(VELMORA_SOURCE_DIR "/resources/chords.cfg");
  ASSERT_TRUE(config.Ok());
  const OpenStrings strings = StringsWithCapo(Standard);
  // Takes types 1, 4, 7 and so on; each one is searched for two roots and three basses, six full
  // rankings per type.
  for (int type = 1; type <= config.Tables.ChordCount; type += 3) {
    for (const int root : {C, A}) {
      // The bass need not belong to the chord: over C major, E and G are chord notes and Bb is
      // not.
      for (const int bass : {E, G, Bb}) {
        ChordToVoice chord;
        chord.Root = root;
        for (int k = 1; k <= 6; ++k)
          chord.Notes.Add(IntervalNote(config.Tables.Chords[type].Values[k], root));
        chord.Bass = bass;
        for (const Fingering& f : RankedFingerings(chord, Standard)) {
          // The start value only has to lie above the first sounding string's pitch. Note 0 is no
          // note, so a fingering with every string muted would fail against the bass instead of
          // passing.
          int lowest = 1000, note = 0;
          for (int s = 1; s <= StringCount; ++s) {
            // Pitches decide, not string numbers, since a thicker string fretted high can sound
            // above a thinner open one. Muted strings are -1 and must be skipped first, or they
            // would count as one semitone below the open string.
            if (f.Frets[s] < 0 || strings.Pitches[s] + f.Frets[s] >= lowest) continue;
            lowest = strings.Pitches[s] + f.Frets[s];
            // Back from pitch to note name: string 5 at fret 3 gives 10 + 3 = 13, which wraps to
            // 1, C.
            note = WrapNote(Standard[s] + f.Frets[s]);
          }
          ASSERT_EQ(note, bass) << config.Tables.Chords[type].Name << " on " << root << " over " << bass
                                << ": " << FretsText(f.Frets);
        }
      }
    }
  }
  // Am/C: the open A string sounds below the C on string 6 at fret 8.
  for (const Fingering& f : RankedFingerings(Chord(A, Minor, C), Standard)) {
    // Fret 8 on string 6 is 8 semitones above the low E, the open A string only 5, so A would
    // sound 3 semitones under the wanted C.
    EXPECT_NE(FretsText(f.Frets), "8 0 7 5 5 5");
  }
}

// RankFingerings receives only the list, neither chord nor tuning, so the order has to follow from
// what each Fingering holds. Ties in cost must be settled that way as well: if they kept their
// incoming order, a shuffled copy could come out different.
TEST(Ranking, AShuffledCopyRanksTheSame) {
  // A fixed seed gives the same random numbers on every run, so a failure can be repeated with the
  // same standard library.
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
    // Compares with <, so neighbours of equal cost are accepted; only a drop in cost fails.
    EXPECT_TRUE(std::is_sorted(ranked.begin(), ranked.end(),
                               [](const Fingering& a, const Fingering& b) { return a.Cost < b.Cost; }));
  }
}

// Asking for the easiest few gives the first few of them all, whatever the chord and options.
TEST(Ranking, TheEasiestFewAreTheFirstOfAll) {
  const ChordToVoice chords[] = {Chord(C, Major),      Chord(B, Minor),       Chord(E, SharpNinth),
                                 Chord(C, Thirteenth), Chord(A, Sus4),        Chord(E, Major, Gs),
                                 Chord(D, Major, Fs),  Chord(F, MajorSeventh)};
  for (const ChordToVoice& chord : chords) {
    // Count 0 stands for no limit. The three settings are the defaults, the filter switched on,
    // and a capo on fret 3, so that a shortcut taken for small counts is also checked where fewer
    // or other shapes take part.
    for (const FingeringOptions& all :
         {FingeringOptions{}, FingeringOptions{.Filter = true, .Capo = 0, .Count = 0},
          FingeringOptions{.Filter = false, .Capo = 3, .Count = 0}}) {
      const std::vector<Fingering> ranked = RankedFingerings(chord, Standard, all);
      for (const int count : {1, 4, 10}) {
        FingeringOptions few = all;
        few.Count = count;
        // The cut is clamped to the list's size: with fewer than 10 fingerings, begin() + 10 would
        // run past the end, and the short request is then expected to return them all.
        const std::vector<Fingering> first(ranked.begin(),
                                           ranked.begin() + std::min<std::size_t>(count, ranked.size()));
        EXPECT_EQ(RankedFingerings(chord, Standard, few), first) << count;
      }
    }
  }
}

// Looks for the first fingering without a hand and requires that everything after it lacks one
// too, which splits the list cleanly in two.
TEST(Ranking, AFingeringNoHandHoldsComesAfterAllThatOne) {
  const std::vector<Fingering> ranked = RankedFingerings(Chord(C, {1, 5, 8, 11, 3}), Standard);
  const auto firstNone =
      std::find_if(ranked.begin(), ranked.end(), [](const Fingering& f) { return !f.Hand; });
  // A chord whose fingerings were all playable would make the next check hold over an empty range
  // and show nothing, so at least one must fail to fit a hand. It also guards the dereference of
  // firstNone.
  ASSERT_NE(firstNone, ranked.end());
  EXPECT_TRUE(std::all_of(firstNone, ranked.end(), [](const Fingering& f) { return !f.Hand; }));
  // Checking the first one is enough for the rest, because the list is in rising order of cost.
  EXPECT_GE(firstNone->Cost, NoHandCost);
}

// The window finder's positions of a chord, every window, with no filter.
std::set<std::string> FinderPositions(const ChordToVoice& chord, const Tuning& tuning) {
  // The finder takes its input from Globals, so tuning, notes, root and the ready flag must be set
  // before the first Search. The chord's bass is not handed over; slash chords are not compared
  // here.
  Globals g;
  g.Tuning = tuning;
  g.ChordNotes = chord.Notes;
  g.RootNote = chord.Root;
  g.ChordReady = 1;
  PositionFinder finder;
  finder.Search(1, g);
  std::set<std::string> positions;
  if (finder.PositionCount == 0) return positions;
  // The fret and root string of the first window mark where the walk began. Search(2) steps on
  // from the finder's present window, and the loop ends once it comes round to this same pair.
  const int startFret = finder.WindowFret, startString = finder.RootString;
  // The body must run before the test: at the start the window equals the remembered one, so a
  // plain while loop would collect nothing.
  do {
    for (int i = 1; i <= finder.PositionCount; ++i) {
      Position p = finder.Positions[i];
      // Strings thicker than the root string are no part of the position and are set to muted, so
      // that whatever stands there does not get into the text. With the root on string 5, string 6
      // becomes x.
      for (int s = finder.RootString + 1; s <= StringCount; ++s) p[s] = -1;
      // The set merges a position that turns up in more than one window, and keeps the texts
      // sorted for the set_difference of the caller.
      positions.insert(FretsText(p));
    }
    finder.Search(2, g);
  } while (finder.WindowFret != startFret || finder.RootString != startString);
  return positions;
}

// The check goes one way: the wide search may hold more than the finder, but nothing of the
// finder's may be absent from it.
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
        // Needs both ranges in the same order, which two sets of strings have. What is left are
        // the finder's positions that the wide search lacks.
        std::set_difference(finder.begin(), finder.end(), wide.begin(), wide.end(), std::back_inserter(lost));
        // The message is built only when the expectation fails, so lost.front() is not evaluated
        // on an empty vector.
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
    // False asks that the voicing is absent, so the table pins down both what may be dropped and
    // what must stay.
    bool Found;
  };
  // The same frets recur under different chords. x 3 2 3 1 0 sounds C E Bb C E: accepted for C7,
  // which may lose its G, refused for C9, where D is missing, and for C7b5, where Gb is. Likewise
  // x 3 x 3 3 1 sounds C Bb D F, and passes for C11 without its E but not for Cm11 without its Eb.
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

// Frets are counted from the capo, not from the nut. With the capo on 2, fret 3 of string 6 sounds
// 5 + 2 + 3 = 10, an A, so the G shape is the expected answer for an A chord.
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
    // The search for the highest fret starts at element 1, as element 0 belongs to no string. With
    // the capo on 12, the frets left above it are FretCount - 12.
    EXPECT_LE(*std::max_element(f.Frets.begin() + 1, f.Frets.end()), FretCount - 12) << FretsText(f.Frets);
  }
  // One fret further than the capo above, and the result is an empty list rather than an error.
  EXPECT_TRUE(RankedFingerings(Chord(E, Major), Standard, {.Capo = 13}).empty());
  // The capo is added to each string's note and wrapped: string 2 goes from 12 to 14, which
  // becomes 2. Element 0 stays 0.
  EXPECT_EQ(CapoTuning(Standard, 2), (Tuning{0, 7, 2, 10, 5, 12, 7}));
}

// The filtered list must be shorter, yet not empty: all_of is true for an empty list, so the check
// for emptiness is what gives the check of the hands its meaning. The easiest shape has to survive
// the filter and still come first.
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
