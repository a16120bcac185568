// Reading a Standard MIDI File back through FluidSynth's own MIDI player: the notes it plays, in
// milliseconds, and the programs it sets.
#pragma once

#include <fluidsynth.h>

#include <string>
#include <vector>

#include "sound/NotePlan.h"
#include "sound/fluid/FluidEngine.h"

namespace velmora::listen {

struct MidiHeard {
  std::vector<int> Programs;
  std::vector<PlannedNote> Notes;  // in the order they start
  bool Read = false;               // the player took the file
};

namespace detail {

struct PlayerState {
  fluid_player_t* Player = nullptr;
  MidiHeard Heard;
  std::vector<std::size_t> Open;  // index of the sounding note of each pitch, or npos
};

inline int OnEvent(void* data, fluid_midi_event_t* event) {
  auto& state = *static_cast<PlayerState*>(data);
  // Format 0 at 120 bpm and 500 ticks a quarter: a tick is a millisecond.
  const int ms = fluid_player_get_current_tick(state.Player);
  const int type = fluid_midi_event_get_type(event);
  const int key = fluid_midi_event_get_key(event);
  const int velocity = fluid_midi_event_get_velocity(event);
  if (type == 0xC0) state.Heard.Programs.push_back(fluid_midi_event_get_program(event));
  if (type == 0x90 && velocity > 0) {
    state.Open[static_cast<std::size_t>(key)] = state.Heard.Notes.size();
    state.Heard.Notes.push_back({key, velocity, ms, 0});
  } else if ((type == 0x80 || type == 0x90) &&
             state.Open[static_cast<std::size_t>(key)] != std::string::npos) {
    PlannedNote& note = state.Heard.Notes[state.Open[static_cast<std::size_t>(key)]];
    note.LengthMs = ms - note.StartMs;
    state.Open[static_cast<std::size_t>(key)] = std::string::npos;
  }
  return FLUID_OK;
}

}  // namespace detail

inline MidiHeard ReadMidi(const std::string& bytes) {
  SilenceFluidSynthLog();
  fluid_settings_t* settings = new_fluid_settings();
  fluid_settings_setstr(settings, "player.timing-source", "sample");
  fluid_settings_setint(settings, "synth.lock-memory", 0);
  fluid_synth_t* synth = new_fluid_synth(settings);
  detail::PlayerState state;
  state.Open.assign(128, std::string::npos);
  state.Player = new_fluid_player(synth);
  fluid_player_set_playback_callback(state.Player, detail::OnEvent, &state);
  if (fluid_player_add_mem(state.Player, bytes.data(), bytes.size()) == FLUID_OK &&
      fluid_player_play(state.Player) == FLUID_OK) {
    state.Heard.Read = true;
    float left[64], right[64];
    // At most a minute of sound.
    for (int block = 0;
         block < 60 * 44100 / 64 && fluid_player_get_status(state.Player) == FLUID_PLAYER_PLAYING; ++block) {
      fluid_synth_write_float(synth, 64, left, 0, 1, right, 0, 1);
    }
  }
  delete_fluid_player(state.Player);
  delete_fluid_synth(synth);
  delete_fluid_settings(settings);
  return state.Heard;
}

}  // namespace velmora::listen
