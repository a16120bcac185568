// The window's sound as its logic asks for it: what P and K play in each mode, "Play each new
// chord" after the operations that change the strings' notes, and a sound that is unavailable.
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

TEST_F(SoundTest, EachNewChordIsStrummedOnlyWhenAskedAndOnlyWhenTheStringsChange) {
  ClickFret(5, 1);
  EXPECT_TRUE(synth.Plans.empty()) << "off at start-up";
  logic.SetPlayEachNewChord(true);
  EXPECT_TRUE(logic.PlaysEachNewChord());
  struct Step {
    const char* What;
    std::function<void()> Run;
    bool Strums;
  };
  const Step steps[] = {
      {"string click", [&] { ClickFret(7, 1); }, true},
      {"nut click", [&] { logic.FormMouseDown(15, 23 * 2 + 19, MouseButton::Left); }, true},
      {"tuning click", [&] { logic.FormMouseDown(693, 23 * 2 + 19, MouseButton::Left); }, true},
      {"Shift", [&] { logic.FormKeyDown(vk::Shift); }, true},
      {"position step", [&] { logic.FormKeyDown(vk::Up); }, true},
      {"chord list step", [&] { logic.FormKeyDown(vk::End); }, true},
      {"root list click", [&] { logic.ListBoxClick(ListId::ListBox1, 4); }, true},
      {"the same root again", [&] { logic.ListBoxClick(ListId::ListBox1, 4); }, false},
      {"tuning list click", [&] { logic.ListBoxClick(ListId::ListBox4, Row(ListId::ListBox4, "Drop D")); },
       true},
      {"filter", [&] { logic.FormKeyDown(vk::KeyF); }, false},
      {"diagram", [&] { logic.FormKeyDown(vk::KeyD); }, false},
      {"key click",
       [&] {
         const testing::ClientPoint p = testing::PointOnKey(30);
         logic.FormMouseDown(p.X, p.Y, MouseButton::Left);
       },
       false},
  };
  for (const Step& step : steps) {
    const std::size_t plays = synth.Plans.size();
    step.Run();
    ASSERT_EQ(synth.Plans.size(), plays + (step.Strums ? 1 : 0)) << step.What;
    if (step.Strums) {
      EXPECT_EQ(Pitches(synth.Plans.back()), Pitches(StrumPlan(g().Frets, g().Tuning))) << step.What;
      EXPECT_EQ(synth.Plans.back().Program, SteelGuitarProgram) << step.What;
    }
  }
  // In scale mode nothing strums by itself.
  logic.Mode1Click();
  const std::size_t plays = synth.Plans.size();
  logic.FormMouseDown(693, 23 * 3 + 19, MouseButton::Left);
  EXPECT_EQ(synth.Plans.size(), plays);
  logic.SetPlayEachNewChord(false);
  logic.Mode1Click();
  ClickFret(2, 1);
  EXPECT_EQ(synth.Plans.size(), plays);
}

TEST_F(SoundTest, AnUnavailableSoundIsToldOnceAndThenStaysSilent) {
  synth.Problem = SoundProblem{SoundProblem::Kind::NoSoundFont, "No sound: no SoundFont."};
  logic.SetPlayEachNewChord(true);
  logic.FormKeyDown(vk::KeyP);
  EXPECT_EQ(shell.Messages, (std::vector<std::string>{"No sound: no SoundFont."}));
  logic.FormKeyDown(vk::KeyK);
  ClickFret(3, 1);
  logic.SoundUnavailable("No sound: later.");
  EXPECT_EQ(shell.Messages.size(), 1U);
  EXPECT_EQ(synth.Plans.size(), 1U) << "nothing is asked of the synthesizer again";
}

TEST_F(SoundTest, AProblemFoundLaterIsToldOnceToo) {
  logic.FormKeyDown(vk::KeyP);  // loading in the background: no answer yet
  logic.SoundUnavailable("No sound: no sound server.");
  logic.FormKeyDown(vk::KeyP);
  EXPECT_EQ(shell.Messages, (std::vector<std::string>{"No sound: no sound server."}));
  EXPECT_EQ(synth.Plans.size(), 1U);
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
