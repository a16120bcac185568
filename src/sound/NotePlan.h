// Note plans: what a sound plays, as pitches with their start times and lengths, and the plans
// of a strum, a scale run and the keyboard's chords and runs. Pure functions, no device.
#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "globals/NoteSet.h"

namespace velmora {

// General MIDI programs (0-based) of the two instruments.
inline constexpr int SteelGuitarProgram = 25;
inline constexpr int PianoProgram = 0;

// Timings in milliseconds.
inline constexpr int StrumStepMs = 35;     // from one string to the next
inline constexpr int RunStepMs = 250;      // from one note of a scale or key run to the next
inline constexpr int BarMs = 2000;         // a bar of 4/4 at 120 bpm; a strum rings for most of it
inline constexpr int RingMs = 1900;        // how long a strum or a key chord sounds
inline constexpr int LastRunNoteMs = 750;  // the last note of a run is held a little

struct PlannedNote {
  int Pitch = 0;     // MIDI note number
  int Velocity = 0;  // 1..127
  int StartMs = 0;   // from the start of the plan
  int LengthMs = 0;

  int EndMs() const { return StartMs + LengthMs; }
  bool operator==(const PlannedNote&) const = default;
};

struct NotePlan {
  int Program = PianoProgram;
  std::vector<PlannedNote> Notes;  // in order of their start

  // When the last note ends; 0 for a silent plan.
  int EndMs() const;
  bool Empty() const { return Notes.empty(); }
};

// The fingering strummed from string 6 to string 1, one step apart per sounding string: the strum
// starts with the first string that sounds, and a muted string (-1) is passed over. frets and tuning hold
// strings 1..6 ([0] unused).
NotePlan StrumPlan(const std::array<int, 7>& frets, const std::array<int, 7>& tuning);

// The scale upward over one octave from its root (in the octave of keys 1..12), then the root an
// octave up, on the steel guitar. The root always sounds, even when the set lacks it.
NotePlan ScaleRunPlan(const noteset& scale, int root);

// Lit keys ([1..41], non-zero lit) on the piano: all together, or one after another upward.
NotePlan KeyChordPlan(const std::array<std::uint8_t, 42>& lit);
NotePlan KeyRunPlan(const std::array<std::uint8_t, 42>& lit);

struct Globals;
// What the fretboard shows, on the guitar: the fingering strummed in chord mode, the scale run
// from RootNote in scale mode.
NotePlan FretboardPlan(const Globals& g);
// What the keyboard shows, on the piano: the lit keys together in chord mode, upward one after
// another in scale mode.
NotePlan KeyboardPlan(const Globals& g);

// The plans one after another, a bar each; the program is the first plan's.
NotePlan OneBarEach(const std::vector<NotePlan>& plans);

}  // namespace velmora
