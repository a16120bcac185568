// The playability ranking: how hard a fingering is to play, as a pure function of the fingering,
// the chord and the tuning. Lower is easier.
#pragma once

#include <optional>

#include "fingering/FingerNumbers.h"
#include "fingering/Voicing.h"

namespace velmora {

// What the cost is made of, for tests and for anyone tuning the weights.
struct CostParts {
  int Hand = 0;     // fingers, barres, stretches and crossings, or NoHand
  int Span = 0;     // frets between the lowest and the highest fretted string
  int Muted = 0;    // muted strings, by where they lie
  int Height = 0;   // how far up the neck
  int Open = 0;     // open strings that the hand's place makes awkward
  int Bass = 0;     // the lowest note not the root
  int Missing = 0;  // chord notes left out
  int Total() const { return Hand + Span + Muted + Height + Open + Bass + Missing; }
};

// A fingering no hand can hold costs this more than any that can.
inline constexpr int NoHandCost = 1000;

// The parts of the cost of the frets (strings 1..6) given their hand (nothing: no hand holds it).
CostParts PlayCostParts(const Position& frets, const std::optional<HandShape>& hand,
                        const ChordToVoice& chord, const Tuning& tuning);

inline int PlayCost(const Position& frets, const std::optional<HandShape>& hand, const ChordToVoice& chord,
                    const Tuning& tuning) {
  return PlayCostParts(frets, hand, chord, tuning).Total();
}

// The same with the hand FingerPosition gives the frets.
inline int PlayCost(const Position& frets, const ChordToVoice& chord, const Tuning& tuning) {
  return PlayCost(frets, FingerPosition(frets), chord, tuning);
}

}  // namespace velmora
