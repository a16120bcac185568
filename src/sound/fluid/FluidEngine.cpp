// The FluidSynth synthesizer, its SoundFont, its sequencer and its audio driver.
#include "sound/fluid/FluidEngine.h"

#include <alsa/asoundlib.h>
#include <fluidsynth.h>

#include <mutex>

namespace velmora {

namespace {

constexpr const char* NoDeviceMessage =
    "No sound: no sound server or audio device could be opened. Start the desktop's sound server "
    "(PulseAudio or PipeWire), or install pulseaudio.";

inline constexpr int PeriodFrames = 512;

// The drivers tried, in order: the desktop's sound server first, the sound card itself second.
constexpr const char* Drivers[] = {"pulseaudio", "alsa"};

// ALSA's library writes its own errors to standard error when no card is there.
void QuietAlsa(const char* /*file*/, int /*line*/, const char* /*function*/, int /*error*/,
               const char* /*format*/, ...) {}

}  // namespace

void SilenceFluidSynthLog() {
  static std::once_flag once;
  std::call_once(once, [] {
    for (int level : {FLUID_PANIC, FLUID_ERR, FLUID_WARN, FLUID_INFO, FLUID_DBG}) {
      fluid_set_log_function(level, nullptr, nullptr);
    }
    snd_lib_error_set_handler(&QuietAlsa);
  });
}

struct FluidEngine::Parts {
  fluid_settings_t* Settings = nullptr;
  fluid_synth_t* Synth = nullptr;
  fluid_sequencer_t* Sequencer = nullptr;
  fluid_seq_id_t SynthClient = -1;
  fluid_audio_driver_t* Driver = nullptr;
  fluid_event_t* Event = nullptr;

  ~Parts() {
    // The driver goes first: it renders, and so drives the sequencer.
    if (Driver != nullptr) delete_fluid_audio_driver(Driver);
    if (Event != nullptr) delete_fluid_event(Event);
    if (Sequencer != nullptr) delete_fluid_sequencer(Sequencer);
    if (Synth != nullptr) delete_fluid_synth(Synth);
    if (Settings != nullptr) delete_fluid_settings(Settings);
  }
};

FluidEngine::FluidEngine(std::unique_ptr<Parts> parts) : Parts_(std::move(parts)) {}

FluidEngine::~FluidEngine() = default;

std::variant<std::unique_ptr<FluidEngine>, SoundProblem> FluidEngine::Make(const std::string& soundFont,
                                                                           Output output) {
  SilenceFluidSynthLog();
  auto parts = std::make_unique<Parts>();
  const SoundProblem noSynth{SoundProblem::Kind::NoSynth,
                             "No sound: the FluidSynth synthesizer could not be made."};
  parts->Settings = new_fluid_settings();
  if (parts->Settings == nullptr) return noSynth;
  fluid_settings_setnum(parts->Settings, "synth.sample-rate", SampleRate);
  fluid_settings_setnum(parts->Settings, "synth.gain", 0.5);
  fluid_settings_setint(parts->Settings, "synth.midi-channels", 16);
  fluid_settings_setstr(parts->Settings, "audio.sample-format", "16bits");
  fluid_settings_setstr(parts->Settings, "audio.pulseaudio.media-role", "music");
  // Periods of 512 frames (11.6 ms): FluidSynth's default of 64 underruns on a busy machine.
  fluid_settings_setint(parts->Settings, "audio.period-size", PeriodFrames);
  parts->Synth = new_fluid_synth(parts->Settings);
  if (parts->Synth == nullptr) return noSynth;
  if (fluid_synth_sfload(parts->Synth, soundFont.c_str(), 1) == FLUID_FAILED) {
    return SoundProblem{
        SoundProblem::Kind::NoSoundFont,
        "No sound: the SoundFont " + soundFont + " cannot be read. Reinstall timgm6mb-soundfont."};
  }
  // The sequencer's clock is the synthesizer's own sample count: events are played by whoever
  // renders, never by a timer on the caller's thread.
  parts->Sequencer = new_fluid_sequencer2(0);
  if (parts->Sequencer == nullptr) return noSynth;
  parts->SynthClient = fluid_sequencer_register_fluidsynth(parts->Sequencer, parts->Synth);
  parts->Event = new_fluid_event();
  if (parts->SynthClient == FLUID_FAILED || parts->Event == nullptr) return noSynth;
  fluid_event_set_source(parts->Event, -1);
  fluid_event_set_dest(parts->Event, parts->SynthClient);
  if (output == Output::Device) {
    for (const char* driver : Drivers) {
      fluid_settings_setstr(parts->Settings, "audio.driver", driver);
      parts->Driver = new_fluid_audio_driver(parts->Settings, parts->Synth);
      if (parts->Driver != nullptr) break;
    }
    if (parts->Driver == nullptr) return SoundProblem{SoundProblem::Kind::NoDevice, NoDeviceMessage};
  }
  return std::unique_ptr<FluidEngine>(new FluidEngine(std::move(parts)));
}

void FluidEngine::Schedule(const NotePlan& plan) {
  Parts& p = *Parts_;
  fluid_sequencer_remove_events(p.Sequencer, -1, p.SynthClient, -1);
  fluid_synth_all_notes_off(p.Synth, 0);
  fluid_synth_program_change(p.Synth, 0, plan.Program);
  const unsigned int now = fluid_sequencer_get_tick(p.Sequencer);
  for (const PlannedNote& note : plan.Notes) {
    fluid_event_noteon(p.Event, 0, static_cast<short>(note.Pitch), static_cast<short>(note.Velocity));
    fluid_sequencer_send_at(p.Sequencer, p.Event, now + static_cast<unsigned int>(note.StartMs), 1);
    fluid_event_noteoff(p.Event, 0, static_cast<short>(note.Pitch));
    fluid_sequencer_send_at(p.Sequencer, p.Event, now + static_cast<unsigned int>(note.EndMs()), 1);
  }
}

void FluidEngine::Write(std::int16_t* stereo, int frames) {
  fluid_synth_write_s16(Parts_->Synth, frames, stereo, 0, 2, stereo, 1, 2);
}

}  // namespace velmora
