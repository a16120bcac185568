// Chords, strums and runs rendered through the real FluidSynth and SoundFont, and listened to:
// every note's fundamental at its pitch, nothing where no note is, strum order and spacing, a
// muted string silent, the tuning moving the pitches.
#include <gtest/gtest.h>

#include <ostream>

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <set>
#include <span>
#include <string>

#include "globals/Globals.h"
#include "sound/SoundFontSearch.h"
#include "sound/SynthModule.h"
#include "sound/fluid/ChordExpectation.h"
#include "sound/fluid/FluidSynthSound.h"

namespace velmora {
namespace {

using listen::ChordFromMs;
using listen::ChordWindow;
using listen::ExpectChordOf;
using listen::Frame;
using listen::Overtones;
using listen::PowerAtPitch;
using listen::ToleranceCents;

// Tunings, strings 1..6.
constexpr std::array<int, 7> Standard = {0, 5, 12, 8, 3, 10, 5};
// Only string 6 differs from Standard: 3 (D) for 5 (E), which takes the open string from 40 to 38.
constexpr std::array<int, 7> DropD = {0, 5, 12, 8, 3, 10, 3};
// Strings 1, 5 and 6 are each two semitones below Standard: 62, 43 and 38 for 64, 45 and 40.
constexpr std::array<int, 7> OpenG = {0, 3, 12, 8, 3, 8, 3};

// ASSERT macros need a void function, so a problem is recorded with ADD_FAILURE and an empty
// vector returned; the calling test goes on with no samples.
std::vector<double> Rendered(const NotePlan& plan) {
  FluidSynthSound synth;
  auto pcm = synth.Render(plan);
  if (auto* problem = std::get_if<SoundProblem>(&pcm)) {
    ADD_FAILURE() << problem->Message;
    return {};
  }
  // The sound must last at least to the end of the plan's last note, or a window late in the plan
  // would run past the samples.
  EXPECT_GE(std::get<Pcm>(pcm).Frames(), static_cast<std::size_t>(Frame(plan.EndMs())));
  return listen::Mono(std::get<Pcm>(pcm));
}

// Frets and Tuning have a filler at index 0, and fret -1 mutes a string. Pitches runs the other
// way, from string 6, and leaves muted strings out: in FretsHigh the frets 12, 13 and 5 of strings
// 1, 2 and 6 become 45, 72, 76.
struct StrumCase {
  const char* Name;
  std::array<int, 7> Frets;   // strings 1..6
  std::array<int, 7> Tuning;  // strings 1..6
  std::vector<int> Pitches;   // what a guitarist hears, string 6 first
};
void PrintTo(const StrumCase& c, std::ostream* os) { *os << c.Name; }

class StrumRenderTest : public ::testing::TestWithParam<StrumCase> {};

TEST_P(StrumRenderTest, SoundsEveryStringAtItsPitchAndNothingElse) {
  const std::vector<double> x = Rendered(StrumPlan(GetParam().Frets, GetParam().Tuning));
  ExpectChordOf(x, GetParam().Pitches, Frame(ChordFromMs), ChordWindow);
}

INSTANTIATE_TEST_SUITE_P(
    Chords, StrumRenderTest,
    ::testing::Values(StrumCase{"CMajorAtStartUp", StartFrets, Standard, {48, 52, 55, 60, 64}},
                      StrumCase{"EMinorOpen", {0, 0, 0, 0, 2, 2, 0}, Standard, {40, 47, 52, 55, 59, 64}},
                      // The retuned strings move down into their own octave.
                      StrumCase{"DropDOpen", {0, 0, 0, 0, 0, 0, 0}, DropD, {38, 45, 50, 55, 59, 64}},
                      StrumCase{"OpenGOpen", {0, 0, 0, 0, 0, 0, 0}, OpenG, {38, 43, 50, 55, 59, 62}},
                      StrumCase{"FretsHigh", {0, 12, 13, -1, -1, -1, 5}, Standard, {45, 72, 76}}),
    [](const auto& info) { return std::string(info.param.Name); });

TEST(StrumOrderTest, StringsSetInFromSixToOneAStepApartAndAMutedStringIsPassedOver) {
  // Pitches apart from one another's overtones, so each onset is heard on its own: E2 C3 (muted
  // D#3) G#3 C#4 F#4.
  const std::array<int, 7> frets = {0, 2, 2, 1, -1, 3, 0};
  // From string 6: open 40, fret 3 on 45 is 48, string 4 is muted, fret 1 on 55 is 56, fret 2 on
  // 59 is 61, fret 2 on 64 is 66.
  const std::vector<double> x = Rendered(StrumPlan(frets, Standard));
  const std::vector<int> pitches = {40, 48, 56, 61, 66};
  const std::vector<int> slots = {0, 1, 2, 3, 4};  // string 4 is muted: it takes no step
  // A wrong order or spacing moves an onset by a step of 35 ms or more.
  std::vector<int> onsets;
  for (int p : pitches) onsets.push_back(listen::OnsetMs(x, p, 700));
  for (std::size_t i = 1; i < onsets.size(); ++i) {
    // Pitch 56 is in slot 2, so it is due 70 ms after the first; had the muted string taken a
    // step, it would come at 105.
    const int expected = (slots[i] - slots[0]) * StrumStepMs;
    // Onsets are measured from the first one, so a delay shared by all the strings cancels out.
    // The 12 ms allowed is about a third of a step, too little to hide a wrong slot.
    EXPECT_NEAR(onsets[i] - onsets[0], expected, 12) << "pitch " << pitches[i] << " sets in at " << onsets[i]
                                                     << " ms, pitch " << pitches[0] << " at " << onsets[0];
  }
  // The loop compares differences only and would pass a strum that is late as a whole, so the
  // first onset is bounded on its own.
  EXPECT_GE(onsets[0], 0);
  EXPECT_LE(onsets[0], 50);
  ExpectChordOf(x, pitches, Frame(ChordFromMs), ChordWindow);  // D#3 (51) among the silent ones
}

// Pitches holds one entry for each step of Plan, in playing order, including the root's octave
// that closes a scale run.
struct RunCase {
  const char* Name;
  NotePlan Plan;
  std::vector<int> Pitches;
};
void PrintTo(const RunCase& c, std::ostream* os) { *os << c.Name; }

// Keys are indexes from 0 to 41 and are not checked here. Key 1 sounds as pitch 48, so a key's
// pitch is its number plus 47: key 29 is 76.
std::array<std::uint8_t, 42> Lit(std::initializer_list<int> keys) {
  std::array<std::uint8_t, 42> lit{};
  for (int k : keys) lit[static_cast<std::size_t>(k)] = 1;
  return lit;
}

// Notes count from 1 for C to 12 for B. The order of the list does not matter: {10, 1, 3, 5, 8}
// with root 10 still runs upwards from A.
noteset Notes(std::initializer_list<int> notes) {
  noteset set;
  for (int n : notes) set.Add(n);
  return set;
}

class RunRenderTest : public ::testing::TestWithParam<RunCase> {};

// While each note sounds, it is the strongest pitch but for its own overtones (a piano's octave
// may outsound its fundamental), and its fundamental is in tune and not faint beside them.
TEST_P(RunRenderTest, PlaysItsNotesInOrderEachInItsStep) {
  const std::vector<double> x = Rendered(GetParam().Plan);
  const std::vector<int>& pitches = GetParam().Pitches;
  // Steps are found by index alone, so a plan with a note too many or too few must stop the test
  // here.
  ASSERT_EQ(GetParam().Plan.Notes.size(), pitches.size());
  const auto [lowest, highest] = std::minmax_element(pitches.begin(), pitches.end());
  constexpr int Window = 8192;  // 186 ms, inside a step of 250 ms
  for (std::size_t i = 0; i < pitches.size(); ++i) {
    // The window opens 40 ms into the step, past the note's onset, and closes at about 226 ms,
    // before the next note at 250.
    const int start = Frame(static_cast<double>(i) * RunStepMs + 40);
    const std::set<int> overtones = Overtones({pitches[i]});
    int loudest = 0;
    // Starting at -1 lets even a power of zero be taken as the loudest, so the first pitch
    // compared always sets it.
    double loudestPower = -1.0, overall = 0.0;
    // The scan reaches an octave beyond the run on both sides: for a run from 48 to 60 it covers
    // 36 to 72.
    for (int q = *lowest - 12; q <= *highest + 12; ++q) {
      const double power = PowerAtPitch(x, q, start, Window);
      // Taken before overtones are skipped, because the faintness check below weighs the note
      // against them as well.
      overall = std::max(overall, power);
      // The note itself always stays in the contest, even if the set of overtones should contain
      // it.
      if (q != pitches[i] && overtones.contains(q)) continue;
      if (power > loudestPower) {
        loudestPower = power;
        loudest = q;
      }
    }
    EXPECT_EQ(loudest, pitches[i]) << "step " << i;
    // The fundamental needs at least a twentieth of the strongest power found, its own overtones
    // included.
    EXPECT_GE(PowerAtPitch(x, pitches[i], start, Window), 0.05 * overall) << "step " << i << " is faint";
    EXPECT_LE(std::abs(listen::PeakCents(x, pitches[i], start, Window)), ToleranceCents) << "step " << i;
  }
}

// Seven scale notes give eight steps and five give six, as each run ends on the root an octave up.
// The lit keys get no such closing note.
INSTANTIATE_TEST_SUITE_P(
    Runs, RunRenderTest,
    ::testing::Values(
        RunCase{"CMajorOnTheGuitar",
                ScaleRunPlan(Notes({1, 3, 5, 6, 8, 10, 12}), 1),
                {48, 50, 52, 53, 55, 57, 59, 60}},
        RunCase{"AMinorPentatonic", ScaleRunPlan(Notes({10, 1, 3, 5, 8}), 10), {57, 60, 62, 64, 67, 69}},
        RunCase{"LitKeysOnThePiano", KeyRunPlan(Lit({1, 8, 13, 17, 29})), {48, 55, 60, 64, 76}}),
    [](const auto& info) { return std::string(info.param.Name); });

TEST(KeyChordRenderTest, SoundsTheLitKeysTogether) {
  const NotePlan plan = KeyChordPlan(Lit({1, 5, 8, 13, 23}));  // C3 E3 G3 C4 A#4
  EXPECT_EQ(plan.Program, PianoProgram);
  const std::vector<double> x = Rendered(plan);
  // The keys start together, without a strum's steps, so the window can open at 100 ms. Its 16384
  // samples last about 372 ms.
  ExpectChordOf(x, {48, 52, 55, 60, 70}, Frame(100), 16384);
}

// A plan without notes is no error: Render still gives samples, less than a second of them.
TEST(RenderTest, ASilentPlanRendersSilence) {
  const std::vector<double> x = Rendered(NotePlan{});
  EXPECT_LT(x.size(), static_cast<std::size_t>(SampleRate));
  // The limit is two steps of a 16-bit sample. ASSERT stops at the first loud sample instead of
  // reporting thousands.
  for (double s : x) ASSERT_LE(std::abs(s), 2.0 / 32768) << "more than the dither";
}

// One synth renders the plan three times, so the comparison also shows that nothing of an earlier
// render carries over into the next.
TEST(RenderTest, InBlocksItIsTheSameSoundHandedOverAsItIsMadeAndStopsWhenTold) {
  const NotePlan plan = StrumPlan(StartFrets, Standard);
  FluidSynthSound synth;
  const auto whole = synth.Render(plan);
  ASSERT_TRUE(std::holds_alternative<Pcm>(whole)) << std::get<SoundProblem>(whole).Message;
  std::vector<std::int16_t> samples;
  std::size_t largest = 0;
  // An empty optional means that no problem came up; returning true asks for the next block.
  EXPECT_EQ(synth.RenderBlocks(plan,
                               [&](std::span<const std::int16_t> block) {
                                 samples.insert(samples.end(), block.begin(), block.end());
                                 largest = std::max(largest, block.size());
                                 return true;
                               }),
            std::nullopt);
  // Compared inside EXPECT_TRUE so that a failure prints the message and not the sample lists.
  EXPECT_TRUE(samples == std::get<Pcm>(whole).Samples) << "the blocks differ from the whole render";
  // Left and right samples alternate, so 4096 frames are 8192 values.
  EXPECT_LE(largest, 2u * 4096) << "not handed over in blocks";
  // Halving the sample count gives frames, the unit of MaxRenderFrames.
  EXPECT_LE(static_cast<std::int64_t>(samples.size() / 2), MaxRenderFrames(plan));

  int blocks = 0;
  // The third call returns false, since 3 < 3 fails. Stopping this way is not a problem, so the
  // result is still empty, and a further call would raise the count to 4.
  EXPECT_EQ(synth.RenderBlocks(plan, [&](std::span<const std::int16_t>) { return ++blocks < 3; }),
            std::nullopt);
  EXPECT_EQ(blocks, 3);
}

TEST(RenderTest, WithoutASoundFontSaysWhereItLooked) {
  FluidSynthSound synth(std::vector<std::string>{"/nonexistent-velmora-folder"}, true);
  const auto pcm = synth.Render(StrumPlan(StartFrets, Standard));
  ASSERT_TRUE(std::holds_alternative<SoundProblem>(pcm));
  EXPECT_EQ(std::get<SoundProblem>(pcm).What, SoundProblem::Kind::NoSoundFont);
  EXPECT_NE(std::get<SoundProblem>(pcm).Message.find(
                "no General MIDI SoundFont in /nonexistent-velmora-folder (VELMORA_SOUNDFONT_PATH)."),
            std::string::npos)
      << std::get<SoundProblem>(pcm).Message;
  // Play must give the same reason as Render; a complaint about the sound device would hide that
  // the SoundFont is what is missing.
  const auto played = synth.Play(StrumPlan(StartFrets, Standard));
  ASSERT_TRUE(played.has_value());
  EXPECT_EQ(played->What, SoundProblem::Kind::NoSoundFont);
}

TEST(RenderTest, ABrokenSoundFontGivesWayToTheNextAndSaysNothingOnTheConsole) {
  namespace fs = std::filesystem;
  // A SoundFont that loads is needed for the good folder, so the test cannot run without one
  // installed.
  const auto real = FindSoundFont(SoundFontFolders(nullptr));
  ASSERT_TRUE(real.has_value()) << "no SoundFont on this machine";
  const fs::path root = fs::temp_directory_path() / ("velmora-broken-sf2-" + std::to_string(::getpid()));
  fs::create_directories(root / "broken");
  fs::create_directories(root / "good");
  // A RIFF header and nothing after it, and noise: FluidSynth's loader and libinstpatch's both fail.
  std::ofstream(root / "broken" / "default-GM.sf2", std::ios::binary)
      << std::string("RIFF\x10\0\0\0sfbkLIST", 16);
  // The second bad file has no RIFF header at all. With two of them in the folder, the message has
  // to say "and 1 more".
  std::ofstream(root / "broken" / "TimGM6mb.sf2", std::ios::binary) << std::string(4096, '\x5a');
  // A link spares copying the SoundFont, and remove_all later deletes the link, not the file it
  // points to.
  fs::create_symlink(*real, root / "good" / "TimGM6mb.sf2");
  const std::string broken = (root / "broken").string(), good = (root / "good").string();

  ::testing::internal::CaptureStderr();
  FluidSynthSound onlyBroken(std::vector<std::string>{broken}, true);
  const auto failed = onlyBroken.Render(StrumPlan(StartFrets, Standard));
  // The broken folder comes first, so a good render proves that the search went on after both
  // failures.
  FluidSynthSound brokenFirst(std::vector<std::string>{broken, good}, true);
  const auto rendered = brokenFirst.Render(StrumPlan(StartFrets, Standard));
  // The capture ends and the folder goes before any check below, as a failing ASSERT would return
  // and leave both in place.
  const std::string console = ::testing::internal::GetCapturedStderr();
  fs::remove_all(root);

  EXPECT_EQ(console, "");
  ASSERT_TRUE(std::holds_alternative<SoundProblem>(failed));
  // rfind from position 0 can match only at the very start, so this tests a prefix; whatever
  // follows it in the message is free.
  EXPECT_EQ(
      std::get<SoundProblem>(failed).Message.rfind("No sound: the SoundFont " + broken +
                                                       "/default-GM.sf2 and 1 more cannot be read, and no "
                                                       "other General MIDI SoundFont is in " +
                                                       broken + " (VELMORA_SOUNDFONT_PATH).",
                                                   0),
      0U)
      << std::get<SoundProblem>(failed).Message;
  ASSERT_TRUE(std::holds_alternative<Pcm>(rendered)) << std::get<SoundProblem>(rendered).Message;
  ExpectChordOf(listen::Mono(std::get<Pcm>(rendered)), {48, 52, 55, 60, 64}, Frame(ChordFromMs), ChordWindow);
}

// The chord goes through the Synth interface of a module loaded at run time, whose path the build
// supplies, and must give the same pitches as CMajorAtStartUp above.
TEST(RenderTest, TheWindowsModuleRendersTheSameChord) {
  const std::unique_ptr<Synth> synth = LoadSynthModule({VELMORA_SYNTH_MODULE});
  auto pcm = synth->Render(StrumPlan(StartFrets, Standard));
  ASSERT_TRUE(std::holds_alternative<Pcm>(pcm)) << std::get<SoundProblem>(pcm).Message;
  ExpectChordOf(listen::Mono(std::get<Pcm>(pcm)), {48, 52, 55, 60, 64}, Frame(ChordFromMs), ChordWindow);
}

}  // namespace
}  // namespace velmora
