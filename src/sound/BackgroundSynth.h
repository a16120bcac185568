// A synthesizer kept off the caller's thread: the first Play makes it on a worker thread of its
// own (loading it may take a while), and every Play only hands its plan over, so the window
// never waits for sound.
#pragma once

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
  // Told once, on the worker thread, when the synthesizer turns out to have no sound.
  using ProblemListener = std::function<void(const SoundProblem&)>;

  BackgroundSynth(Maker make, ProblemListener onProblem);
  // Waits for the plan being handed over, then ends the worker and its synthesizer.
  ~BackgroundSynth() override;
  BackgroundSynth(const BackgroundSynth&) = delete;
  BackgroundSynth& operator=(const BackgroundSynth&) = delete;

  // Nothing while the sound may still come; the problem once the worker has found one. A plan
  // handed over while an older one still waits replaces it.
  std::optional<SoundProblem> Play(const NotePlan& plan) override;
  // On the caller's thread, with a synthesizer of its own.
  std::variant<Pcm, SoundProblem> Render(const NotePlan& plan) override;
  std::optional<SoundProblem> RenderBlocks(const NotePlan& plan, const PcmBlockTaker& take) override;

 private:
  void Work();

  Maker Make_;
  ProblemListener OnProblem_;
  std::mutex Mutex_;
  std::condition_variable Wake_;
  std::optional<NotePlan> Pending_;
  std::optional<SoundProblem> Problem_;
  bool Stop_ = false;
  std::thread Worker_;  // started by the first Play
};

}  // namespace velmora
