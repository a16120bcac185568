// The worker thread that makes the synthesizer and passes it the plans.
#include "sound/BackgroundSynth.h"

#include <utility>

namespace velmora {

namespace {

// Render and RenderBlocks when the maker made nothing.
SoundProblem NoSynth() {
  return {SoundProblem::Kind::NoSynth, "No sound: the synthesizer could not be made."};
}

}  // namespace

BackgroundSynth::BackgroundSynth(Maker make, ProblemListener onProblem)
    : Make_(std::move(make)), OnProblem_(std::move(onProblem)) {}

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
    if (Problem_) return Problem_;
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
  for (;;) {
    NotePlan plan;
    {
      std::unique_lock lock(Mutex_);
      Wake_.wait(lock, [this] { return Stop_ || Pending_.has_value(); });
      // A plan handed over just before the end still plays: its Play said it would.
      if (!Pending_) return;
      plan = std::move(*Pending_);
      Pending_.reset();
    }
    std::optional<SoundProblem> problem =
        synth ? synth->Play(plan)
              : SoundProblem{SoundProblem::Kind::NoSynth, "No sound: the synthesizer could not be made."};
    if (problem) {
      {
        const std::lock_guard lock(Mutex_);
        Problem_ = problem;
        Pending_.reset();
      }
      if (OnProblem_) OnProblem_(*problem);
      return;
    }
  }
}

}  // namespace velmora
