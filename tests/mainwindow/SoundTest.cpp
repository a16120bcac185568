// The window's sound as its logic asks for it: what P and K play in each mode, "Play each new
// chord" after the operations that make a new chord, and a sound that is unavailable.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>

#include "support/WindowFixture.h"

#include "support/PlanNotes.h"

namespace velmora {
namespace {

// Records every plan; answers with a problem once one is set.
class RecordingSynth final : public Synth {
 public:
  std::optional<SoundProblem> Play(const NotePlan& plan) override {
    Plans.push_back(plan);
    return Problem;
  }
  std::variant<Pcm, SoundProblem> Render(const NotePlan&) override { return Pcm{}; }

  std::vector<NotePlan> Plans;
  std::optional<SoundProblem> Problem;
};

using test::Pitches;
using test::Starts;

class SoundTest : public testing::WindowTest {
 protected:
  void SetUp() override {
    logic.SetSound(synth);
    Start();
  }
  void ClickFret(int fret, int string) {
    logic.FormMouseDown(27 * fret + 17, 23 * string + 19, MouseButton::Left);
  }

  RecordingSynth synth;
};

TEST_F(SoundTest, PStrumsTheFingeringAndKPlaysTheLitKeysTogether) {
  EXPECT_TRUE(synth.Plans.empty()) << "start-up plays nothing";
  logic.FormKeyDown(vk::KeyP);
  ASSERT_EQ(synth.Plans.size(), 1U);
  EXPECT_EQ(synth.Plans[0].Program, SteelGuitarProgram);
  EXPECT_EQ(Pitches(synth.Plans[0]), (std::vector<int>{48, 52, 55, 60, 64}));  // C major at start-up
  logic.FormKeyDown(vk::KeyK);
  ASSERT_EQ(synth.Plans.size(), 2U);
  EXPECT_EQ(synth.Plans[1].Program, PianoProgram);
  std::vector<int> keys;
  for (int k : LitKeys()) keys.push_back(47 + k);
  EXPECT_EQ(Pitches(synth.Plans[1]), keys);
  EXPECT_EQ(Starts(synth.Plans[1]), std::vector<int>(keys.size(), 0));
  EXPECT_TRUE(shell.Messages.empty());
}

TEST_F(SoundTest, InScaleModePRunsTheScaleAndKTheLitKeys) {
  logic.SwitchMode();  // C Major from the first row of the list
  logic.FormKeyDown(vk::KeyP);
  logic.FormKeyDown(vk::KeyK);
  ASSERT_EQ(synth.Plans.size(), 2U);
  EXPECT_EQ(Pitches(synth.Plans[0]), Pitches(ScaleRunPlan(g().ScaleNotes, 1)));
  EXPECT_EQ(Pitches(synth.Plans[0]).front(), 48);
  EXPECT_EQ(Pitches(synth.Plans[0]).back(), 60);
  EXPECT_EQ(synth.Plans[1].Program, PianoProgram);
  EXPECT_EQ(Pitches(synth.Plans[1]).size(), LitKeys().size());
  EXPECT_EQ(Starts(synth.Plans[1])[1], RunStepMs);
}

TEST_F(SoundTest, PlaysChangeNothingOfTheWindow) {
  const Globals before = g();
  const std::vector<std::uint32_t> picture(logic.Picture().Bits(),
                                           logic.Picture().Bits() + CanvasWidth * CanvasHeight);
  logic.FormKeyDown(vk::KeyP);
  logic.FormKeyDown(vk::KeyK);
  EXPECT_EQ(g().Frets, before.Frets);
  EXPECT_EQ(g().KeyLit, before.KeyLit);
  EXPECT_EQ(g().ChordName, before.ChordName);
  EXPECT_TRUE(std::equal(picture.begin(), picture.end(), logic.Picture().Bits()));
}

TEST_F(SoundTest, EachNewChordSoundsOnlyWhenAskedAndOnlyWhenItIsNew) {
  ClickFret(5, 1);
  EXPECT_TRUE(synth.Plans.empty()) << "off at start-up";
  logic.SetPlayEachNewChord(true);
  EXPECT_TRUE(logic.PlaysEachNewChord());
  enum class Sound { None, Strum, Keys };
  struct Step {
    const char* What;
    std::function<void()> Run;
    Sound Plays;
  };
  const auto clickKey = [&](int key, MouseButton button) {
    const testing::ClientPoint p = testing::PointOnKey(key);
    logic.FormMouseDown(p.X, p.Y, button);
  };
  const Step steps[] = {
      {"string click", [&] { ClickFret(7, 1); }, Sound::Strum},
      {"nut click", [&] { logic.FormMouseDown(15, 23 * 2 + 19, MouseButton::Left); }, Sound::Strum},
      {"tuning click", [&] { logic.FormMouseDown(693, 23 * 2 + 19, MouseButton::Left); }, Sound::Strum},
      {"Shift", [&] { logic.FormKeyDown(vk::Shift); }, Sound::Strum},
      {"position step", [&] { logic.FormKeyDown(vk::Up); }, Sound::Strum},
      {"chord list step", [&] { logic.FormKeyDown(vk::End); }, Sound::Strum},
      {"root list click", [&] { logic.ListBoxClick(ListId::ListBox1, 4); }, Sound::Strum},
      {"the same root again", [&] { logic.ListBoxClick(ListId::ListBox1, 4); }, Sound::None},
      {"tuning list click", [&] { logic.ListBoxClick(ListId::ListBox4, Row(ListId::ListBox4, "Drop D")); },
       Sound::Strum},
      {"filter", [&] { logic.FormKeyDown(vk::KeyF); }, Sound::None},
      {"diagram", [&] { logic.FormKeyDown(vk::KeyD); }, Sound::None},
      // A chord made on the keyboard leaves the strings as they were: it sounds on the piano.
      {"keys unlit", [&] { clickKey(1, MouseButton::Right); }, Sound::Keys},
      {"key click", [&] { clickKey(13, MouseButton::Left); }, Sound::Keys},
      {"second key click", [&] { clickKey(17, MouseButton::Left); }, Sound::Keys},
      {"third key click", [&] { clickKey(20, MouseButton::Left); }, Sound::Keys},
  };
  for (const Step& step : steps) {
    const std::size_t plays = synth.Plans.size();
    step.Run();
    ASSERT_EQ(synth.Plans.size(), plays + (step.Plays == Sound::None ? 0 : 1)) << step.What;
    if (step.Plays == Sound::Strum) {
      EXPECT_EQ(Pitches(synth.Plans.back()), Pitches(StrumPlan(g().Frets, g().Tuning))) << step.What;
      EXPECT_EQ(synth.Plans.back().Program, SteelGuitarProgram) << step.What;
    } else if (step.Plays == Sound::Keys) {
      EXPECT_EQ(Pitches(synth.Plans.back()), Pitches(KeyChordPlan(g().KeyLit))) << step.What;
      EXPECT_EQ(synth.Plans.back().Program, PianoProgram) << step.What;
    }
  }
  // C E G made on the keys 13, 17 and 20: middle C, E and G together.
  EXPECT_EQ(Pitches(synth.Plans.back()), (std::vector<int>{60, 64, 67}));
  EXPECT_EQ(Starts(synth.Plans.back()), (std::vector<int>{0, 0, 0}));
  // In scale mode nothing sounds by itself.
  logic.Mode1Click();
  const std::size_t plays = synth.Plans.size();
  logic.FormMouseDown(693, 23 * 3 + 19, MouseButton::Left);
  clickKey(15, MouseButton::Left);
  EXPECT_EQ(synth.Plans.size(), plays);
  logic.SetPlayEachNewChord(false);
  logic.Mode1Click();
  ClickFret(2, 1);
  EXPECT_EQ(synth.Plans.size(), plays);
}

TEST_F(SoundTest, BrowsingPositionsPlaysEachChordShownFromItsFirstSoundingString) {
  logic.SetPlayEachNewChord(true);
  // C major's positions up the neck, and back: many leave their bass strings muted.
  for (int key : {vk::Up, vk::Up, vk::Up, vk::Up, vk::Down, vk::Down}) {
    const std::size_t plays = synth.Plans.size();
    logic.FormKeyDown(key);
    ASSERT_EQ(synth.Plans.size(), plays + 1);
    const NotePlan& plan = synth.Plans.back();
    EXPECT_EQ(Pitches(plan), Pitches(StrumPlan(g().Frets, g().Tuning)));
    ASSERT_FALSE(plan.Notes.empty());
    EXPECT_EQ(plan.Notes.front().StartMs, 0) << "the strum starts at once, muted strings or not";
  }
}

TEST_F(SoundTest, ASongsChordIsStrummedWhenNewOrWhenTheSongIsPlayed) {
  const Position am = {-1, 0, 1, 2, 2, 0, -1}, g7 = {-1, 1, 0, 0, 0, 2, 3};
  logic.PutChord(am);
  EXPECT_TRUE(synth.Plans.empty()) << "a chord put on the strings is silent unless asked for";
  logic.SetPlayEachNewChord(true);
  logic.PutChord(g7);
  ASSERT_EQ(synth.Plans.size(), 1u);
  EXPECT_EQ(Pitches(synth.Plans.back()), (std::vector<int>{43, 47, 50, 55, 59, 65}));
  logic.PutChord(g7);
  EXPECT_EQ(synth.Plans.size(), 1u) << "the same chord again is nothing new";
  // A song played chord by chord strums each, the same one twice too.
  logic.SetPlayEachNewChord(false);
  logic.PutChord(g7, Logic::ChordSound::Strum);
  logic.PutChord(am, Logic::ChordSound::Strum);
  ASSERT_EQ(synth.Plans.size(), 3u);
  EXPECT_EQ(Pitches(synth.Plans[1]), Pitches(synth.Plans[0]));
  EXPECT_EQ(Pitches(synth.Plans[2]), (std::vector<int>{45, 52, 57, 60, 64}));
}

TEST_F(SoundTest, AProblemIsToldAgainOnlyOnceTheUserAsksForSoundAgain) {
  synth.Problem = SoundProblem{SoundProblem::Kind::NoDevice, "No sound: no sound server."};
  logic.SetPlayEachNewChord(true);
  logic.FormKeyDown(vk::KeyP);
  EXPECT_EQ(shell.Messages, (std::vector<std::string>{"No sound: no sound server."}));
  // A new chord's sound is still tried, and its problem is not told.
  ClickFret(3, 1);
  ClickFret(5, 2);
  EXPECT_EQ(synth.Plans.size(), 3U);
  EXPECT_EQ(shell.Messages.size(), 1U);
  // A song played chord by chord tries each, and tells nothing more: one message, not a stack.
  const Position am = {-1, 0, 1, 2, 2, 0, -1}, g7 = {-1, 1, 0, 0, 0, 2, 3};
  for (const Position& chord : {am, g7, am}) logic.PutChord(chord, Logic::ChordSound::Strum);
  EXPECT_EQ(synth.Plans.size(), 6U);
  EXPECT_EQ(shell.Messages.size(), 1U);
  // K asks again: told again.
  logic.FormKeyDown(vk::KeyK);
  EXPECT_EQ(shell.Messages.size(), 2U);
  EXPECT_EQ(synth.Plans.size(), 7U);
  // The server has started: P plays, and nothing more is told.
  synth.Problem.reset();
  logic.PlayFretboard();
  EXPECT_EQ(synth.Plans.size(), 8U);
  EXPECT_EQ(synth.Plans.back().Program, SteelGuitarProgram);
  EXPECT_EQ(shell.Messages.size(), 2U);
}

TEST_F(SoundTest, AProblemFoundLaterIsToldOnceForEachTimeTheUserAsked) {
  logic.FormKeyDown(vk::KeyP);  // loading in the background: no answer yet
  logic.SoundUnavailable("No sound: no sound server.");
  logic.SoundUnavailable("No sound: still none.");  // a new chord's sound, say
  EXPECT_EQ(shell.Messages, (std::vector<std::string>{"No sound: no sound server."}));
  logic.PlayKeyboard();
  logic.SoundUnavailable("No sound: no SoundFont.");
  EXPECT_EQ(shell.Messages,
            (std::vector<std::string>{"No sound: no sound server.", "No sound: no SoundFont."}));
  EXPECT_EQ(synth.Plans.size(), 2U);
}

using SoundlessWindowTest = testing::WindowTest;

TEST_F(SoundlessWindowTest, PAndKDoNothingWithoutASynthesizer) {
  Start();
  logic.SetPlayEachNewChord(true);
  const Globals before = g();
  logic.FormKeyDown(vk::KeyP);
  logic.FormKeyDown(vk::KeyK);
  EXPECT_EQ(g().Frets, before.Frets);
  EXPECT_EQ(g().KeyLit, before.KeyLit);
  logic.FormKeyDown(vk::Up);  // a new chord, strummed by nobody
  EXPECT_TRUE(shell.Messages.empty());
}

}  // namespace
}  // namespace velmora
