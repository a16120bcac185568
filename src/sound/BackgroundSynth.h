// A synthesizer kept off the caller's thread: the first Play makes it on a worker thread of its
// own (loading it may take a while), and every Play only hands its plan over, so the window
// never waits for sound. Once a plan has ended the device is let go; a try that failed is made
// again by a later Play, at most once a second.
#pragma once

#include <chrono>
#include <condition_variable>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <thread>

#include "sound/Synth.h"

namespace velmora {

class BackgroundSynth final : public Synth {
 public:
  // Makes the synthesizer; called on the worker thread, and again for each Render.
  using Maker = std::function<std::unique_ptr<Synth>()>;
  // Told on the worker thread each time a plan turns out to have no sound.
  using ProblemListener = std::function<void(const SoundProblem&)>;
  using Clock = std::function<std::chrono::steady_clock::time_point()>;

  // After a try that failed, Plays are dropped for this long.
  static constexpr std::chrono::milliseconds RetryAfter{1000};
  // While something still rings after its plan, the synthesizer is asked again this often.
  static constexpr std::chrono::milliseconds RestCheck{250};

  BackgroundSynth(Maker make, ProblemListener onProblem, Clock clock = std::chrono::steady_clock::now);
  // Waits for the plan being handed over, then ends the worker and its synthesizer.
  ~BackgroundSynth() override;
  BackgroundSynth(const BackgroundSynth&) = delete;
  BackgroundSynth& operator=(const BackgroundSynth&) = delete;

  // Always nothing: the problem, if any, comes to the listener. The plan is handed over (a plan
  // handed over while an older one still waits replaces it), or dropped within RetryAfter of a
  // try that failed, whose problem has just been told.
  std::optional<SoundProblem> Play(const NotePlan& plan) override;
  // On the caller's thread, with a synthesizer of its own.
  std::variant<Pcm, SoundProblem> Render(const NotePlan& plan) override;
  std::optional<SoundProblem> RenderBlocks(const NotePlan& plan, const PcmBlockTaker& take) override;

 private:
  void Work();

  Maker Make_;
  ProblemListener OnProblem_;
  Clock Clock_;
  std::mutex Mutex_;
  std::condition_variable Wake_;
  std::optional<NotePlan> Pending_;
  std::optional<std::chrono::steady_clock::time_point> FailedAt_;
  bool Stop_ = false;
  std::thread Worker_;  // started by the first Play
};

}  // namespace velmora
