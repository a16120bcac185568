// One FluidSynth synthesizer with a SoundFont and a sequencer the notes are scheduled on, with an
// audio driver of its own or rendered by the caller. The only part of the program that includes
// FluidSynth.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <variant>

#include "sound/Synth.h"

namespace velmora {

class FluidEngine {
 public:
  enum class Output {
    Device,   // the sound server's stream, else ALSA: opened at once, and again by Resume
    Offline,  // no device until Resume: samples come only from Write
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

  // Lets the sound device play what is scheduled: opens it when it is not open (or has gone),
  // the sound server first, else ALSA; why not, when neither opens.
  std::optional<SoundProblem> Resume();
  // Once nothing rings and nothing is scheduled: corks the server's stream (ALSA's device is
  // closed), so that an idle engine costs no processor time. False while something still rings.
  bool Rest();

 private:
  struct Parts;
  explicit FluidEngine(std::unique_ptr<Parts> parts);
  std::unique_ptr<Parts> Parts_;
};

// What the sound device holds in all, from the synthesizer to the loudspeaker: 1024 frames
// (23 ms). Rendered when the server asks, this rides out a machine with every core busy, and a
// key still sounds within 40 ms.
inline constexpr int DeviceLatencyFrames = 1024;
inline constexpr int AlsaPeriods = 4;

// FluidSynth says nothing on the console: its messages would only repeat what a SoundProblem says.
void SilenceFluidSynthLog();

}  // namespace velmora
