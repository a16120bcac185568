// The pitches and the start times of a note plan, in its order, for tests to compare.
#pragma once

#include <vector>

#include "sound/NotePlan.h"

namespace velmora::test {

inline std::vector<int> Pitches(const NotePlan& plan) {
  std::vector<int> pitches;
  for (const PlannedNote& note : plan.Notes) pitches.push_back(note.Pitch);
  return pitches;
}

inline std::vector<int> Starts(const NotePlan& plan) {
  std::vector<int> starts;
  for (const PlannedNote& note : plan.Notes) starts.push_back(note.StartMs);
  return starts;
}

}  // namespace velmora::test
