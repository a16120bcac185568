// The shipped chords.cfg as benchmark cases: chord types, scales and tunings by their table slots,
// read once for the whole benchmark program.
#pragma once

#include <array>
#include <chrono>
#include <string>

#include "globals/Globals.h"
#include "globals/NoteNames.h"
#include "globals/NoteSet.h"
#include "globals/ReadConfig.h"
#include "positions/PositionFinder.h"

namespace velmora::bench {

inline constexpr const char* ShippedConfigPath = VELMORA_SOURCE_DIR "/resources/chords.cfg";

// The tables, or nothing with the reader's message in `error`.
inline const ConfigTables* ShippedTables(std::string& error) {
  static const ConfigResult config = ReadConfig(ShippedConfigPath);
  if (!config.Ok()) {
    error = std::string("resources/chords.cfg: ") + *config.Message;
    return nullptr;
  }
  return &config.Tables;
}

// Strings 1..6; a tuning lists string 6 first.
inline std::array<int, 7> TuningOf(const ConfigTables& tables, int t) {
  std::array<int, 7> tuning{};
  for (int s = 1; s <= StringCount; ++s) tuning[s] = tables.Tunings[t].Values[7 - s];
  return tuning;
}

inline noteset ChordOf(const ConfigTables& tables, int chord, int root) {
  noteset notes;
  for (int k = 1; k <= 6; ++k) notes.Add(IntervalNote(tables.Chords[chord].Values[k], root));
  return notes;
}

// Every window of the chord that has fingerings, from the first one along the neck, as the A
// command visits them; returns how many fingerings they hold. The finder ends at the first window.
inline long FingeringsOfAllWindows(PositionFinder& finder, const Globals& g) {
  finder.Search(1, g);
  if (finder.PositionCount == 0) return 0;  // the first search has tried every window
  long fingerings = 0;
  const int startFret = finder.WindowFret, startString = finder.RootString;
  do {
    fingerings += finder.PositionCount;
    finder.Search(2, g);
  } while (finder.WindowFret != startFret || finder.RootString != startString);
  return fingerings;
}

// "Cmaj7 in Drop D", for labels.
inline std::string ChordLabel(const ConfigTables& tables, int chord, int root, int tuning) {
  return std::string(NoteNames[root]) + tables.Chords[chord].Name + " in " + tables.Tunings[tuning].Name;
}

inline double Micros(std::chrono::steady_clock::duration d) {
  return std::chrono::duration<double, std::micro>(d).count();
}

// The best of `runs` timings of f, in microseconds: the least disturbed run.
template <typename F>
double BestMicros(int runs, F&& f) {
  double best = 1e300;
  for (int i = 0; i < runs; ++i) {
    const auto start = std::chrono::steady_clock::now();
    f();
    const double t = Micros(std::chrono::steady_clock::now() - start);
    if (t < best) best = t;
  }
  return best;
}

}  // namespace velmora::bench
