// A sustained chord's sound checked in a test: each fault of ChordComplaints is a failure.
#pragma once

#include <gtest/gtest.h>

#include "sound/fluid/AudioAnalysis.h"

namespace velmora::listen {

inline void ExpectChordOf(const std::vector<double>& x, const std::vector<int>& pitches, int start,
                          int length) {
  for (const std::string& complaint : ChordComplaints(x, pitches, start, length)) ADD_FAILURE() << complaint;
}

}  // namespace velmora::listen
