// Shared helpers of the position tests: chord states and positions written as fret text.
#pragma once

#include <initializer_list>
#include <ostream>
#include <string>
#include <vector>

#include "globals/Globals.h"
#include "positions/PositionFinder.h"

namespace velmora::testing {

// A ready chord in the given tuning (strings 1..6), filter off unless asked for.
inline Globals ChordState(std::initializer_list<int> notes, int root,
                          const std::array<int, 7>& tuning = StartTuning, bool filter = false) {
  Globals g;
  for (int n : notes) g.ChordNotes.Add(n);
  g.RootNote = root;
  g.Tuning = tuning;
  g.FilterOn = filter ? 1 : 0;
  g.ChordReady = 1;
  return g;
}

// Strings 1..6 from a tuning written as the configuration does, string 6 first.
inline std::array<int, 7> TuningFromLowString(std::initializer_list<int> sixToOne) {
  std::array<int, 7> tuning{};
  int s = 6;
  for (int n : sixToOne) tuning[s--] = n;
  return tuning;
}

// A position as a guitarist writes it: strings 6 to 1, 'x' for the muted strings below the root.
inline std::string FretText(const Position& p, int rootString) {
  std::string text;
  for (int s = 6; s >= 1; --s) {
    text += s > rootString ? std::string("x") : std::to_string(p[s]);
    if (s > 1) text += ' ';
  }
  return text;
}

inline std::vector<std::string> StoredPositions(const PositionFinder& f) {
  std::vector<std::string> out;
  for (int i = 1; i <= f.PositionCount; ++i) out.push_back(FretText(f.Positions[i], f.RootString));
  return out;
}

struct Window {
  int Fret, String;
  bool operator==(const Window&) const = default;
};

inline Window WindowOf(const PositionFinder& f) { return {f.WindowFret, f.RootString}; }

inline void PrintTo(const Window& w, std::ostream* os) {
  *os << "(fret " << w.Fret << ", string " << w.String << ")";
}

}  // namespace velmora::testing
