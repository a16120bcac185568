// The FluidSynth synthesizer, its SoundFont, its sequencer and its sound device.
#include "sound/fluid/FluidEngine.h"

#include <alsa/asoundlib.h>
#include <fluidsynth.h>
#include <glib.h>

#include <cstdlib>
#include <mutex>

#include "sound/SoundServer.h"
#include "sound/fluid/PulseOutput.h"

namespace velmora {

namespace {

// ALSA's library writes its own errors to standard error when no card is there.
void QuietAlsa(const char* /*file*/, int /*line*/, const char* /*function*/, int /*error*/,
               const char* /*format*/, ...) {}

void QuietGlib(const gchar* /*domain*/, GLogLevelFlags /*level*/, const gchar* /*message*/,
               gpointer /*data*/) {}

// A SoundFont FluidSynth cannot read goes on to libinstpatch, whose complaints about it come
// through GLib's default handler: kept quiet while a SoundFont loads, since the problem says it.
class QuietGlibLog {
 public:
  QuietGlibLog() : Before_(g_log_set_default_handler(&QuietGlib, nullptr)) {}
  ~QuietGlibLog() { g_log_set_default_handler(Before_, nullptr); }
  QuietGlibLog(const QuietGlibLog&) = delete;
  QuietGlibLog& operator=(const QuietGlibLog&) = delete;

 private:
  GLogFunc Before_;
};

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
  std::unique_ptr<PulseOutput> Pulse;      // the sound server's stream, or
  fluid_audio_driver_t* Driver = nullptr;  // FluidSynth's ALSA driver when there is no server
  fluid_event_t* Event = nullptr;
  unsigned int EndTick = 0;  // when the last plan scheduled ends

  void CloseAlsa() {
    if (Driver != nullptr) delete_fluid_audio_driver(Driver);
    Driver = nullptr;
  }

  ~Parts() {
    // The device goes first: it renders, and so drives the sequencer.
    Pulse.reset();
    CloseAlsa();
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
  // ALSA's buffer, without a server, holds as much as the server's stream.
  fluid_settings_setint(parts->Settings, "audio.period-size", DeviceLatencyFrames / AlsaPeriods);
  fluid_settings_setint(parts->Settings, "audio.periods", AlsaPeriods);
  parts->Synth = new_fluid_synth(parts->Settings);
  if (parts->Synth == nullptr) return noSynth;
  int loaded = FLUID_FAILED;
  {
    const QuietGlibLog quiet;
    loaded = fluid_synth_sfload(parts->Synth, soundFont.c_str(), 1);
  }
  if (loaded == FLUID_FAILED) {
    return SoundProblem{SoundProblem::Kind::NoSoundFont,
                        "No sound: the SoundFont " + soundFont + " cannot be read."};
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
  auto engine = std::unique_ptr<FluidEngine>(new FluidEngine(std::move(parts)));
  if (output == Output::Device) {
    if (auto problem = engine->Resume()) return *problem;
  }
  return engine;
}

std::optional<SoundProblem> FluidEngine::Resume() {
  Parts& p = *Parts_;
  if (p.Pulse && !p.Pulse->Usable()) p.Pulse.reset();
  if (!p.Pulse && p.Driver == nullptr) {
    // The sound server first, each time anew, so that one started late is found.
    p.Pulse = PulseOutput::Open(
        [synth = p.Synth](std::int16_t* stereo, int frames) {
          fluid_synth_write_s16(synth, frames, stereo, 0, 2, stereo, 1, 2);
        },
        DeviceLatencyFrames);
    if (!p.Pulse) {
      fluid_settings_setstr(p.Settings, "audio.driver", "alsa");
      p.Driver = new_fluid_audio_driver(p.Settings, p.Synth);
    }
    if (!p.Pulse && p.Driver == nullptr)
      return SoundProblem{SoundProblem::Kind::NoDevice,
                          NoDeviceMessage(SoundServerInstalled(std::getenv("PATH")))};
  }
  if (p.Pulse) p.Pulse->Resume();
  return std::nullopt;
}

bool FluidEngine::Rest() {
  Parts& p = *Parts_;
  if (fluid_synth_get_active_voice_count(p.Synth) > 0 || fluid_sequencer_get_tick(p.Sequencer) < p.EndTick)
    return false;
  if (p.Pulse) p.Pulse->Pause();
  // ALSA's device cannot be paused through FluidSynth: it is closed, and opened by the next sound.
  p.CloseAlsa();
  return true;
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
  p.EndTick = now + static_cast<unsigned int>(plan.EndMs());
}

void FluidEngine::Write(std::int16_t* stereo, int frames) {
  fluid_synth_write_s16(Parts_->Synth, frames, stereo, 0, 2, stereo, 1, 2);
}

}  // namespace velmora
