// The worker thread that makes the synthesizer, passes it the plans and lets it rest.
#include "sound/BackgroundSynth.h"

#include <utility>

namespace velmora {

namespace {

// Render and RenderBlocks when the maker made nothing.
SoundProblem NoSynth() {
  return {SoundProblem::Kind::NoSynth, "No sound: the synthesizer could not be made."};
}

}  // namespace

BackgroundSynth::BackgroundSynth(Maker make, ProblemListener onProblem, Clock clock)
    : Make_(std::move(make)), OnProblem_(std::move(onProblem)), Clock_(std::move(clock)) {}

BackgroundSynth::~BackgroundSynth() {
  {
    const std::lock_guard lock(Mutex_);
    Stop_ = true;
  }
  Wake_.notify_one();
  if (Worker_.joinable()) Worker_.join();
}

std::optional<SoundProblem> BackgroundSynth::Play(const NotePlan& plan) {
  {
    const std::lock_guard lock(Mutex_);
    if (FailedAt_ && Clock_() - *FailedAt_ < RetryAfter) return std::nullopt;
    Pending_ = plan;
    if (!Worker_.joinable()) Worker_ = std::thread([this] { Work(); });
  }
  Wake_.notify_one();
  return std::nullopt;
}

std::variant<Pcm, SoundProblem> BackgroundSynth::Render(const NotePlan& plan) {
  const std::unique_ptr<Synth> synth = Make_();
  if (!synth) return NoSynth();
  return synth->Render(plan);
}

std::optional<SoundProblem> BackgroundSynth::RenderBlocks(const NotePlan& plan, const PcmBlockTaker& take) {
  const std::unique_ptr<Synth> synth = Make_();
  if (!synth) return NoSynth();
  return synth->RenderBlocks(plan, take);
}

void BackgroundSynth::Work() {
  const std::unique_ptr<Synth> synth = Make_();
  // When the synthesizer is next asked to rest, while a plan has played.
  bool restDue = false;
  auto restAt = std::chrono::steady_clock::now();
  for (;;) {
    NotePlan plan;
    {
      std::unique_lock lock(Mutex_);
      const auto due = [this] { return Stop_ || Pending_.has_value(); };
      if (!restDue) {
        Wake_.wait(lock, due);
      } else if (!Wake_.wait_until(lock, restAt, due)) {
        lock.unlock();
        restDue = !synth->Rest();
        restAt = std::chrono::steady_clock::now() + RestCheck;
        continue;
      }
      // A plan handed over just before the end still plays: its Play said it would.
      if (!Pending_) return;
      plan = std::move(*Pending_);
      Pending_.reset();
    }
    std::optional<SoundProblem> problem =
        synth ? synth->Play(plan)
              : SoundProblem{SoundProblem::Kind::NoSynth, "No sound: the synthesizer could not be made."};
    {
      const std::lock_guard lock(Mutex_);
      FailedAt_ = problem ? std::optional(Clock_()) : std::nullopt;
      // What came while the try failed waits for the next Play.
      if (problem) Pending_.reset();
    }
    restDue = !problem;
    if (problem) {
      if (OnProblem_) OnProblem_(*problem);
    } else {
      restAt = std::chrono::steady_clock::now() + std::chrono::milliseconds(plan.EndMs());
    }
  }
}

}  // namespace velmora
