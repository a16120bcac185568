// The songbook's entry point: every fingering of a chord with its finger numbers, easiest first,
// with or without a capo.
#pragma once

#include <optional>
#include <vector>

#include "fingering/Capo.h"
#include "fingering/FingerNumbers.h"
#include "fingering/PlayCost.h"
#include "fingering/Voicing.h"

namespace velmora {

struct Fingering {
  Position Frets{};               // strings 1..6; with a capo, counted from it
  std::optional<HandShape> Hand;  // nothing when no hand holds it
  int Cost = 0;

  bool operator==(const Fingering&) const = default;
};

struct FingeringOptions {
  // Only fingerings the window's playability filter passes (its rule, with the lowest sounding
  // string as the root string) and that a hand can hold.
  bool Filter = false;
  // A capo on fret 1..MaxCapo (0 none): the chord is what sounds; the fingerings are found with
  // every string that many semitones up, on the frets left above the capo, and counted from it.
  int Capo = 0;
  // Only the Count easiest (0: all of them), the same as the first Count of all; fewer hands
  // are worked out for them.
  int Count = 0;
};

// How many of a parent chord's easiest fingerings count as its grips.
inline constexpr int ParentGripCount = 4;

// Sorts by cost, then by the frets (string 6 first), so the order depends on nothing but the
// fingerings themselves: a shuffled copy ranks the same.
void RankFingerings(std::vector<Fingering>& fingerings);

// Every fingering of WideVoicings on the tuning (with the capo), each with its hand and cost,
// ranked. Empty for a capo outside 0..MaxCapo.
std::vector<Fingering> RankedFingerings(const ChordToVoice& chord, const Tuning& tuning,
                                        const FingeringOptions& options = {});

// The first of RankedFingerings, or nothing when the chord has no fingering.
std::optional<Fingering> EasiestFingering(const ChordToVoice& chord, const Tuning& tuning,
                                          const FingeringOptions& options = {});

// The grips of the chord's parents (ParentChords) that its ranking compares it with.
ParentGrips GripsOfParents(const ChordToVoice& chord, const Tuning& tuning, int capo = 0);

// The cost the ranking gives one fingering of the chord (frets counted from the capo).
int FingeringCost(const Position& frets, const ChordToVoice& chord, const Tuning& tuning, int capo = 0);

}  // namespace velmora
