// Synth: what plays a note plan. The FluidSynth backend implements it; the logic and its tests
// only see this, so they never need a sound device.
#pragma once

#include <cstdint>
#include <optional>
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
};

}  // namespace velmora
