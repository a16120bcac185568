// One FluidSynth synthesizer with a SoundFont and a sequencer the notes are scheduled on, with an
// audio driver of its own or rendered by the caller. The only part of the program that includes
// FluidSynth.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <variant>

#include "sound/Synth.h"

namespace velmora {

class FluidEngine {
 public:
  enum class Output {
    Device,   // the sound server through FluidSynth's PulseAudio driver, else ALSA
    Offline,  // no device: samples come only from Write
  };

  // A synthesizer on the SoundFont at path: why not, or the engine.
  static std::variant<std::unique_ptr<FluidEngine>, SoundProblem> Make(const std::string& soundFont,
                                                                       Output output);
  ~FluidEngine();
  FluidEngine(const FluidEngine&) = delete;
  FluidEngine& operator=(const FluidEngine&) = delete;

  // Cuts off what still rings and schedules the plan from the sequencer's present on, to play
  // as the synthesizer renders (on the driver's thread, or in Write).
  void Schedule(const NotePlan& plan);
  // Renders the next frames offline: interleaved 16-bit stereo, 2 * frames samples.
  void Write(std::int16_t* stereo, int frames);

 private:
  struct Parts;
  explicit FluidEngine(std::unique_ptr<Parts> parts);
  std::unique_ptr<Parts> Parts_;
};

// FluidSynth says nothing on the console: its messages would only repeat what a SoundProblem says.
void SilenceFluidSynthLog();

}  // namespace velmora
