// The songbook's entry point: every fingering of a chord with its finger numbers, easiest first,
// with or without a capo.
#pragma once

#include <optional>
#include <vector>

#include "fingering/FingerNumbers.h"
#include "fingering/PlayCost.h"
#include "fingering/Voicing.h"

namespace velmora {

inline constexpr int MaxCapo = 12;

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
};

// The tuning the strings have with a capo on fret capo.
Tuning CapoTuning(const Tuning& tuning, int capo);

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

}  // namespace velmora
