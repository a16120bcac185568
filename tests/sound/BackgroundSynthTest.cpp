// The synthesizer off the caller's thread: Play never waits for it to load, plans arrive in
// order (a waiting one replaced by a newer one), a failed try is told and made again at most once
// a second, and the synthesizer rests once its plan has ended.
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
  std::vector<int> FirstPitches;        // of each plan played
  std::optional<SoundProblem> Problem;  // the answer of every Play while set
  int RingingRests = 0;                 // Rest answers "still ringing" this many times first
  int Rests = 0;
  int Problems = 0;

  std::optional<SoundProblem> Add(const NotePlan& plan) {
    const std::lock_guard lock(Mutex);
    FirstPitches.push_back(plan.Notes.empty() ? 0 : plan.Notes.front().Pitch);
    Changed.notify_all();
    return Problem;
  }
  bool Rest() {
    const std::lock_guard lock(Mutex);
    ++Rests;
    Changed.notify_all();
    return Rests > RingingRests;
  }
  void Told() {
    const std::lock_guard lock(Mutex);
    ++Problems;
    Changed.notify_all();
  }
  template <typename Done>
  bool WaitUntil(Done done) {
    std::unique_lock lock(Mutex);
    return Changed.wait_for(lock, 10s, done);
  }
  bool WaitFor(std::size_t count) {
    return WaitUntil([&] { return FirstPitches.size() >= count; });
  }
};

class FakeSynth final : public Synth {
 public:
  FakeSynth(Recorder& r, std::optional<SoundProblem> problem) : R_(r) {
    const std::lock_guard lock(r.Mutex);
    if (problem) r.Problem = std::move(problem);
  }
  std::optional<SoundProblem> Play(const NotePlan& plan) override { return R_.Add(plan); }
  bool Rest() override { return R_.Rest(); }
  std::variant<Pcm, SoundProblem> Render(const NotePlan&) override { return Pcm{{7, 7}}; }

 private:
  Recorder& R_;
};

NotePlan PlanOf(int pitch) { return NotePlan{PianoProgram, {{pitch, 80, 0, 20}}}; }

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

TEST(BackgroundSynthTest, AFailedTryIsToldAndMadeAgainAtMostOnceASecond) {
  Recorder recorder;
  const SoundProblem noServer{SoundProblem::Kind::NoDevice, "No sound: no server"};
  std::mutex clockMutex;
  auto now = std::chrono::steady_clock::now();
  const auto later = [&](std::chrono::milliseconds by) {
    const std::lock_guard lock(clockMutex);
    now += by;
  };
  std::vector<std::string> told;
  BackgroundSynth synth([&] { return std::make_unique<FakeSynth>(recorder, noServer); },
                        [&](const SoundProblem& p) {
                          told.push_back(p.Message);  // before Told, which the test waits for
                          recorder.Told();
                        },
                        [&] {
                          const std::lock_guard lock(clockMutex);
                          return now;
                        });
  EXPECT_EQ(synth.Play(PlanOf(60)), std::nullopt);
  ASSERT_TRUE(recorder.WaitUntil([&] { return recorder.Problems == 1; }));
  // Within the second: not tried, nothing told again.
  later(600ms);
  EXPECT_EQ(synth.Play(PlanOf(62)), std::nullopt);
  later(300ms);
  EXPECT_EQ(synth.Play(PlanOf(64)), std::nullopt);
  // A second after the try: tried, and told, again.
  later(200ms);
  EXPECT_EQ(synth.Play(PlanOf(65)), std::nullopt);
  ASSERT_TRUE(recorder.WaitUntil([&] { return recorder.Problems == 2; }));
  // The server has started: the next try plays, and so does every Play after it.
  {
    const std::lock_guard lock(recorder.Mutex);
    recorder.Problem.reset();
  }
  later(1100ms);
  EXPECT_EQ(synth.Play(PlanOf(67)), std::nullopt);
  ASSERT_TRUE(recorder.WaitFor(3));
  EXPECT_EQ(synth.Play(PlanOf(69)), std::nullopt);
  ASSERT_TRUE(recorder.WaitFor(4));
  const std::lock_guard lock(recorder.Mutex);
  EXPECT_EQ(recorder.FirstPitches, (std::vector<int>{60, 65, 67, 69}));
  EXPECT_EQ(told, (std::vector<std::string>{"No sound: no server", "No sound: no server"}));
}

TEST(BackgroundSynthTest, OnceAPlanHasEndedTheSynthesizerRestsAndPlaysAgainAfterwards) {
  Recorder recorder;
  recorder.RingingRests = 1;  // the notes still ring at the plan's end
  BackgroundSynth synth([&] { return std::make_unique<FakeSynth>(recorder, std::nullopt); }, {});
  EXPECT_EQ(synth.Play(PlanOf(60)), std::nullopt);
  // Asked at the plan's end, and again while it still rang.
  ASSERT_TRUE(recorder.WaitUntil([&] { return recorder.Rests == 2; }));
  EXPECT_EQ(synth.Play(PlanOf(62)), std::nullopt);
  ASSERT_TRUE(recorder.WaitUntil([&] { return recorder.Rests == 3; }));
  const std::lock_guard lock(recorder.Mutex);
  EXPECT_EQ(recorder.FirstPitches, (std::vector<int>{60, 62}));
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
