// The note plans of a strum, a scale run and the keyboard.
#include "sound/NotePlan.h"

#include <algorithm>

#include "globals/Globals.h"
#include "sound/Pitches.h"

namespace velmora {

namespace {

// Plans made for the same instrument share one velocity, so a strum and a scale run strike equally
// hard.
constexpr int GuitarVelocity = 96;
constexpr int PianoVelocity = 88;

// Notes one run step apart, the last one held longer.
NotePlan Run(int program, int velocity, const std::vector<int>& pitches) {
  NotePlan plan{program, {}};
  for (std::size_t i = 0; i < pitches.size(); ++i) {
    // Only the final pitch gets LastRunNoteMs; a single pitch is both first and last, and an empty
    // list gives a plan without notes.
    const bool last = i + 1 == pitches.size();
    // Starts are multiples of RunStepMs, each note ending as the next begins: three pitches start
    // at 0, 250 and 500 ms, and the plan ends at 1250.
    plan.Notes.push_back(
        {pitches[i], velocity, static_cast<int>(i) * RunStepMs, last ? LastRunNoteMs : RunStepMs});
  }
  return plan;
}

std::vector<int> LitPitches(const std::array<std::uint8_t, 42>& lit) {
  std::vector<int> pitches;
  // Slot 0 is skipped. Keys are visited in ascending order, which is what makes KeyRunPlan climb.
  for (int k = 1; k <= KeyCount; ++k) {
    if (lit[static_cast<std::size_t>(k)] != 0) pitches.push_back(KeyPitch(k));
  }
  return pitches;
}

}  // namespace

int NotePlan::EndMs() const {
  int end = 0;
  for (const PlannedNote& note : Notes) end = std::max(end, note.EndMs());
  return end;
}

NotePlan StrumPlan(const std::array<int, 7>& frets, const std::array<int, 7>& tuning) {
  NotePlan plan{SteelGuitarProgram, {}};
  int start = 0;
  for (int s = StringCount; s >= 1; --s) {
    const int fret = frets[static_cast<std::size_t>(s)];
    // Skipping before start advances means a muted string leaves no gap in the strum.
    if (fret < 0) continue;
    // The length shrinks as the start moves, so all strings end together at RingMs: the second one
    // sounding starts at 35 and lasts 1865 ms.
    plan.Notes.push_back(
        {StringPitch(s, tuning[static_cast<std::size_t>(s)], fret), GuitarVelocity, start, RingMs - start});
    start += StrumStepMs;
  }
  return plan;
}

NotePlan ScaleRunPlan(const noteset& scale, int root) {
  const int rootPitch = KeyPitch(root);  // keys 1..12 sound notes 1..12
  std::vector<int> pitches;
  for (int step = 0; step < 12; ++step) {
    // Only the set lookup wraps; the pitch keeps climbing. With root 10 (pitch 57), step 3 is
    // looked up as wrapped 13 but sounds 60.
    if (step == 0 || scale.Has(WrapNote(root + step))) pitches.push_back(rootPitch + step);
  }
  pitches.push_back(rootPitch + 12);
  return Run(SteelGuitarProgram, GuitarVelocity, pitches);
}

NotePlan KeyChordPlan(const std::array<std::uint8_t, 42>& lit) {
  NotePlan plan{PianoProgram, {}};
  for (int pitch : LitPitches(lit)) plan.Notes.push_back({pitch, PianoVelocity, 0, RingMs});
  return plan;
}

NotePlan KeyRunPlan(const std::array<std::uint8_t, 42>& lit) {
  return Run(PianoProgram, PianoVelocity, LitPitches(lit));
}

NotePlan FretboardPlan(const Globals& g) {
  return g.Mode == 1 ? StrumPlan(g.Frets, g.Tuning) : ScaleRunPlan(g.ScaleNotes, g.RootNote);
}

NotePlan KeyboardPlan(const Globals& g) {
  return g.Mode == 1 ? KeyChordPlan(g.KeyLit) : KeyRunPlan(g.KeyLit);
}

NotePlan OneBarEach(const std::vector<NotePlan>& plans) {
  NotePlan joined;
  if (!plans.empty()) joined.Program = plans.front().Program;
  for (std::size_t bar = 0; bar < plans.size(); ++bar) {
    for (PlannedNote note : plans[bar].Notes) {
      // The note is a copy, so the caller's plans stay unchanged. The trim below takes the bar's
      // offset off again: a 750 ms note starting 1750 ms into its bar is cut to 250.
      note.StartMs += static_cast<int>(bar) * BarMs;
      // A note never rings into the next bar.
      note.LengthMs = std::min(note.LengthMs, BarMs - (note.StartMs - static_cast<int>(bar) * BarMs));
      joined.Notes.push_back(note);
    }
  }
  return joined;
}

}  // namespace velmora
