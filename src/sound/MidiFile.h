// Standard MIDI Files (format 0) of note plans: one track, 120 bpm, one tick a millisecond.
#pragma once

#include <string>

#include "sound/NotePlan.h"

namespace velmora {

// Ticks per quarter note: at 120 bpm a quarter lasts 500 ms, so a tick is a millisecond.
inline constexpr int MidiTicksPerQuarter = 500;

// The bytes of the file: tempo, the plan's program on channel 1, its notes on and off.
std::string MidiFileBytes(const NotePlan& plan);

}  // namespace velmora
