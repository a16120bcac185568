// Finger numbers for a fingering: which finger (1 index .. 4 little, or the thumb) presses each
// string, with barres, and what the hand has to do to hold it.
#pragma once

#include <array>
#include <optional>
#include <vector>

#include "diagrams/ChordBox.h"
#include "positions/PositionFinder.h"

namespace velmora {

// Strings 1..6 ([0] unused): -1 muted, 0 open (no finger), 1..4 the finger, Thumb the thumb.
using Fingers = std::array<int, 7>;

// The thumb over the top of the neck, written T (as the chord box draws it): only ever on
// string 6.
inline constexpr int Thumb = ThumbFinger;

// A shape with open strings whose frets stay within the first four is played from the first
// position, where the hand sits for the open chords, wherever its lowest finger lies.
inline constexpr int OpenPositionTop = 4;

// A hand holding a fingering, and the effort the ranking weighs.
struct HandShape {
  Fingers Finger{};
  int FingerCount = 0;   // distinct fingers down, the thumb not counted
  int Barres = 0;        // fingers laid across two or more strings
  int BarreStrings = 0;  // strings under the barres, all of them
  int OtherBarres = 0;   // barres of the middle finger, or of the ring over three strings
  int Stretch = 0;       // frets beyond one finger a fret, summed over pairs of neighbouring fingers
  int Crossings = 0;     // strings pressed further up between two fingers on one fret
  int Reversals = 0;     // pairs of fingers on one fret with the higher finger on the thicker string
  int Wraps = 0;         // fingers that reach round two lower ones to a thicker string than both
  int OpenEdges = 0;     // open strings right beside a barre's thin end, which the finger must keep clear
  int BeyondBarre = 0;   // fingers on thicker strings than the tip of an index barre (C and G shapes)
  bool LittleFinger = false;
  bool UsesThumb = false;

  bool operator==(const HandShape&) const = default;
};

// The easiest way a hand holds the frets (strings 1..6: -1 muted, 0 open, 1.. fretted), or
// nothing when no hand can. A higher finger never stands on a lower fret than a lower one; two
// neighbouring fingers reach at most one fret more than their distance. A barre lies on one fret
// across strings that are all pressed there or further up: the index over any number of them,
// the ring over three at most (all its own), the middle, ring and little finger over the top two. The thumb
// presses string 6 only, over the top of the neck, at the index's fret or one beside it, its tip damping
// string 5 (which is muted), and the index stays off strings 5 and 6.
std::optional<HandShape> FingerPosition(const Position& frets);

}  // namespace velmora
