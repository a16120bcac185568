// Finger numbers for a fingering: which finger (1 index .. 4 little) presses each string, with
// barres, and what the hand has to do to hold it.
#pragma once

#include <array>
#include <optional>
#include <vector>

#include "positions/PositionFinder.h"

namespace velmora {

// Strings 1..6 ([0] unused): -1 muted, 0 open (no finger), 1..4 the finger.
using Fingers = std::array<int, 7>;

// A hand holding a fingering, and the effort the ranking weighs.
struct HandShape {
  Fingers Finger{};
  int FingerCount = 0;   // distinct fingers down
  int Barres = 0;        // fingers laid across two or more strings
  int BarreStrings = 0;  // strings under the barres, all of them
  int OtherBarres = 0;   // barres of the middle, ring or little finger
  int Stretch = 0;       // frets beyond one finger a fret, summed over pairs of neighbouring fingers
  int Crossings = 0;     // strings pressed further up between two fingers on one fret
  bool LittleFinger = false;

  bool operator==(const HandShape&) const = default;
};

// The easiest way a hand holds the frets (strings 1..6: -1 muted, 0 open, 1.. fretted), or
// nothing when four fingers cannot. A higher finger never stands on a lower fret than a lower
// one; on one fret the lower finger takes the thicker string; a barre lies on one fret across
// strings that are all pressed there or further up; two neighbouring fingers reach at most one
// fret more than their distance.
std::optional<HandShape> FingerPosition(const Position& frets);

}  // namespace velmora
