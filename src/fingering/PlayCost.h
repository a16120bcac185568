// The playability ranking: how hard a fingering is to play and how far it sounds from the chord
// players expect, as a pure function of the fingering, the chord and the strings. Lower is
// easier.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <vector>

#include "fingering/FingerNumbers.h"
#include "fingering/Voicing.h"

namespace velmora {

// What the cost is made of, for tests and for anyone tuning the weights.
struct CostParts {
  int Hand = 0;     // fingers, barres, stretches, crossings and the thumb, or NoHand
  int Span = 0;     // frets between the lowest and the highest fretted string
  int Muted = 0;    // muted strings, by where they lie
  int Height = 0;   // how far up the neck
  int Open = 0;     // open strings that the hand's place makes awkward
  int Bass = 0;     // the lowest pitch not the root
  int Missing = 0;  // chord notes left out
  int Clash = 0;    // seconds low in the voicing, minor ninths anywhere, one pitch on two strings
  int Grip = 0;     // not the grip players know the chord by
  int Total() const { return Hand + Span + Muted + Height + Open + Bass + Missing + Clash + Grip; }
};

// A fingering no hand can hold costs this more than any that can.
inline constexpr int NoHandCost = 1000;

// The grips of the chords a chord is played from (ParentChords), each chord with its easiest
// fingerings: a fingering far from all of them costs more. Empty for a chord with no parent.
struct ParentGrips {
  struct Of {
    ChordToVoice Chord;
    std::vector<Position> Grips;
  };
  std::vector<Of> Parents;
};

// The cost of fingerings of one chord on the strings as the capo leaves them, what the chord
// asks worked out once. It holds on to the three it is given.
class PlayCoster {
 public:
  PlayCoster(const ChordToVoice& chord, const OpenStrings& strings, const ParentGrips& parents);
  // The parts of the cost of the frets (strings 1..6) given their hand (nothing: no hand holds it).
  CostParts Parts(const Position& frets, const std::optional<HandShape>& hand) const;

 private:
  int Clash(const std::array<int, 7>& pitches, int count) const;

  const ChordToVoice& Chord_;
  const OpenStrings& Strings_;
  const ParentGrips& Parents_;
  std::uint16_t BassAllowed_ = 0, Wanted_ = 0, SusNotes_ = 0;
  bool Colour_ = false, FlatNinthChord_ = false, Power_ = false;
  std::array<int, 13> MissingWeight_{};  // what leaving out note 1..12 costs
};

// The same for one fingering.
CostParts PlayCostParts(const Position& frets, const std::optional<HandShape>& hand,
                        const ChordToVoice& chord, const OpenStrings& strings,
                        const ParentGrips& parents = {});

inline int PlayCost(const Position& frets, const std::optional<HandShape>& hand, const ChordToVoice& chord,
                    const OpenStrings& strings, const ParentGrips& parents = {}) {
  return PlayCostParts(frets, hand, chord, strings, parents).Total();
}

// The Hand part alone, and the least it can be for the frets whatever the hand: a finger (or the
// thumb, which costs more) on every fret held.
int HandCost(const std::optional<HandShape>& hand);
int LeastHandCost(const Position& frets);

}  // namespace velmora
