// The synthesizer off the caller's thread: Play never waits for it to load, plans arrive in
// order (a waiting one replaced by a newer one), a problem is told once.
#include "sound/BackgroundSynth.h"

#include <gtest/gtest.h>

#include <chrono>
#include <future>
#include <vector>

namespace velmora {
namespace {

using namespace std::chrono_literals;

// A synthesizer that records the plans it gets, after a gate the test opens.
struct Recorder {
  std::mutex Mutex;
  std::condition_variable Changed;
  std::vector<int> FirstPitches;  // of each plan played
  std::optional<SoundProblem> Problem;

  void Add(const NotePlan& plan) {
    const std::lock_guard lock(Mutex);
    FirstPitches.push_back(plan.Notes.empty() ? 0 : plan.Notes.front().Pitch);
    Changed.notify_all();
  }
  bool WaitFor(std::size_t count) {
    std::unique_lock lock(Mutex);
    return Changed.wait_for(lock, 10s, [&] { return FirstPitches.size() >= count; });
  }
};

class FakeSynth final : public Synth {
 public:
  FakeSynth(Recorder& r, std::optional<SoundProblem> problem) : R_(r), Problem_(std::move(problem)) {}
  std::optional<SoundProblem> Play(const NotePlan& plan) override {
    R_.Add(plan);
    return Problem_;
  }
  std::variant<Pcm, SoundProblem> Render(const NotePlan&) override { return Pcm{{7, 7}}; }

 private:
  Recorder& R_;
  std::optional<SoundProblem> Problem_;
};

NotePlan PlanOf(int pitch) { return NotePlan{PianoProgram, {{pitch, 80, 0, 100}}}; }

TEST(BackgroundSynthTest, PlayReturnsWhileTheSynthesizerLoadsAndTheLatestPlanPlays) {
  Recorder recorder;
  std::promise<void> loaded;
  std::shared_future<void> gate = loaded.get_future().share();
  std::promise<void> making;
  int problems = 0;
  {
    BackgroundSynth synth(
        [&] {
          making.set_value();
          gate.wait();  // loading takes until the test says so
          return std::make_unique<FakeSynth>(recorder, std::nullopt);
        },
        [&](const SoundProblem&) { ++problems; });
    EXPECT_EQ(synth.Play(PlanOf(60)), std::nullopt);
    ASSERT_EQ(making.get_future().wait_for(10s), std::future_status::ready);
    // Still loading: these come back at once, and only the newest waits to be played.
    EXPECT_EQ(synth.Play(PlanOf(62)), std::nullopt);
    EXPECT_EQ(synth.Play(PlanOf(64)), std::nullopt);
    loaded.set_value();
    ASSERT_TRUE(recorder.WaitFor(1));
    EXPECT_EQ(synth.Play(PlanOf(67)), std::nullopt);
    ASSERT_TRUE(recorder.WaitFor(2));
  }
  EXPECT_EQ(recorder.FirstPitches, (std::vector<int>{64, 67}));
  EXPECT_EQ(problems, 0);
}

TEST(BackgroundSynthTest, TellsAProblemOnceAndAfterwardsAnswersWithIt) {
  Recorder recorder;
  const SoundProblem noFont{SoundProblem::Kind::NoSoundFont, "No sound: none"};
  std::promise<SoundProblem> told;
  int problems = 0;
  BackgroundSynth synth([&] { return std::make_unique<FakeSynth>(recorder, noFont); },
                        [&](const SoundProblem& p) {
                          if (++problems == 1) told.set_value(p);
                        });
  EXPECT_EQ(synth.Play(PlanOf(60)), std::nullopt);
  auto future = told.get_future();
  ASSERT_EQ(future.wait_for(10s), std::future_status::ready);
  EXPECT_EQ(future.get().Message, "No sound: none");
  const auto again = synth.Play(PlanOf(62));
  ASSERT_TRUE(again.has_value());
  EXPECT_EQ(again->What, SoundProblem::Kind::NoSoundFont);
  EXPECT_EQ(problems, 1);
  EXPECT_EQ(recorder.FirstPitches, (std::vector<int>{60}));
}

TEST(BackgroundSynthTest, RendersOnTheCallersThreadWithoutStartingTheWorker) {
  Recorder recorder;
  int made = 0;
  BackgroundSynth synth(
      [&] {
        ++made;
        return std::make_unique<FakeSynth>(recorder, std::nullopt);
      },
      {});
  const auto pcm = synth.Render(PlanOf(60));
  ASSERT_TRUE(std::holds_alternative<Pcm>(pcm));
  EXPECT_EQ(std::get<Pcm>(pcm).Samples, (std::vector<std::int16_t>{7, 7}));
  EXPECT_EQ(made, 1);
  EXPECT_TRUE(recorder.FirstPitches.empty());
}

}  // namespace
}  // namespace velmora
