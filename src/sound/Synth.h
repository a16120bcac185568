// Synth: what plays a note plan. The FluidSynth backend implements it; the logic and its tests
// only see this, so they never need a sound device.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <variant>
#include <vector>

#include "sound/NotePlan.h"

namespace velmora {

// Why there is no sound, said so that a user knows what to get.
struct SoundProblem {
  enum class Kind {
    NoSoundFont,  // no General MIDI SoundFont on this machine (or it cannot be read)
    NoDevice,     // no sound server and no audio device could be opened
    NoSynth,      // the synthesizer itself could not be made
  };
  Kind What = Kind::NoSynth;
  std::string Message;  // one line, e.g. "No sound: no General MIDI SoundFont found. Install ..."
};

inline constexpr int SampleRate = 44100;

// Interleaved 16-bit stereo samples at SampleRate.
struct Pcm {
  std::vector<std::int16_t> Samples;  // left, right, left, right ...

  std::size_t Frames() const { return Samples.size() / 2; }
};

// A render goes on until the plan's last note has ended and its sound died away, and stops at
// most this long after that end, whatever still rings.
inline constexpr int RenderTailMs = 3000;

// The most frames a render of the plan holds, known before it begins.
inline std::int64_t MaxRenderFrames(const NotePlan& plan) {
  return (static_cast<std::int64_t>(plan.EndMs()) + RenderTailMs) * SampleRate / 1000;
}

// Takes rendered samples block after block, interleaved as a Pcm holds them; false stops the
// render (the taker knows why).
using PcmBlockTaker = std::function<bool(std::span<const std::int16_t>)>;

class Synth {
 public:
  virtual ~Synth() = default;
  // Plays the plan from now on and returns at once, cutting off whatever still rings. Nothing,
  // or why nothing can sound.
  virtual std::optional<SoundProblem> Play(const NotePlan& plan) = 0;
  // Asked once the last plan has ended: lets go of the sound device (corks or closes it) when
  // nothing rings any more, until the next Play. False while something still rings: ask again.
  virtual bool Rest() { return true; }
  // The plan rendered offline with no device, until its last note has died away.
  virtual std::variant<Pcm, SoundProblem> Render(const NotePlan& plan) = 0;
  // The same sound handed over block by block as it is made, so that however long the plan, its
  // sound never lies in memory whole. Nothing, or why nothing can sound. This default renders
  // whole and hands it over at once; a synthesizer that renders in blocks hands them on.
  virtual std::optional<SoundProblem> RenderBlocks(const NotePlan& plan, const PcmBlockTaker& take) {
    auto pcm = Render(plan);
    if (auto* problem = std::get_if<SoundProblem>(&pcm)) return std::move(*problem);
    take(std::get<Pcm>(pcm).Samples);
    return std::nullopt;
  }
};

}  // namespace velmora
