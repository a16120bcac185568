// The weights of the playability ranking, in tenths of the effort of one finger put down.
#include "fingering/PlayCost.h"

#include <algorithm>
#include <array>
#include <cstdint>

namespace velmora {

namespace {

// Each finger down is a placement to learn and to land on every change.
constexpr int PerFinger = 10;
// A barre asks for strength in the whole finger; each string beyond two needs more of it.
constexpr int PerBarre = 10;
constexpr int PerBarreStringBeyondTwo = 2;
// The middle, ring or little finger laid flat cannot press as evenly as the index.
constexpr int PerOtherBarre = 10;
// A stretch beyond one finger a fret strains the hand; a finger curled round another is awkward.
constexpr int PerStretchFret = 15;
constexpr int PerCrossing = 10;
// Three frets between the outer fingers are a reach that leaves the hand no slack, four a stretch
// few hands make twice a bar.
constexpr std::array<int, 5> SpanCost = {0, 0, 5, 25, 50};
// Muting a bass string is not strumming it; a second needs care; a muted top string has to be
// damped by a finger, and a muted string between sounding ones stops every strum clean. The
// finger on a fretted neighbour leans on it to damp it; with open neighbours only, a finger of
// its own has to reach across.
constexpr int FirstBassMute = 5;
constexpr int FurtherBassMute = 15;
constexpr int TopMute = 25;
constexpr int InnerMute = 40;
constexpr int InnerMuteNoNeighbour = 70;
// Three strings make a thin chord beside the four to six a strum expects.
constexpr int FullStrings = 4;
constexpr int PerStringBelowFull = 15;
// Shapes high on the neck are less familiar and their frets narrow: a little for each fret up.
constexpr int PerFretUp = 3;
// With the hand from fret 3 up an open string sounds far from its notes and is easily touched; an
// open string with fretted strings on both sides needs the fingers beside it to arch clear of it.
constexpr int HighHandFret = 3;
constexpr int OpenUnderHighHand = 20;
constexpr int OpenBetweenFretted = 10;
// A chord not on its root sounds like another chord. A note left out thins it; least so the
// fifth, which the root's overtones already hold.
constexpr int BassNotRoot = 30;
constexpr int MissingFifth = 8;
constexpr int PerMissingNote = 15;
constexpr int FifthInterval = 8;

}  // namespace

CostParts PlayCostParts(const Position& frets, const std::optional<HandShape>& hand,
                        const ChordToVoice& chord, const Tuning& tuning) {
  CostParts parts;
  if (hand) {
    parts.Hand = hand->FingerCount * PerFinger + hand->Barres * PerBarre + hand->OtherBarres * PerOtherBarre +
                 std::max(0, hand->BarreStrings - 2 * hand->Barres) * PerBarreStringBeyondTwo +
                 hand->Stretch * PerStretchFret + hand->Crossings * PerCrossing;
  } else {
    parts.Hand = NoHandCost;
  }
  int lowFret = FretCount + 1, highFret = 0, lowest = 0, highest = 0;
  for (int s = StringCount; s >= 1; --s) {
    if (frets[s] < 0) continue;
    if (lowest == 0) lowest = s;
    highest = s;
    if (frets[s] > 0) {
      lowFret = std::min(lowFret, frets[s]);
      highFret = std::max(highFret, frets[s]);
    }
  }
  if (lowest == 0) return parts;  // nothing sounds: nothing to weigh but the hand
  if (highFret > 0) {
    parts.Span = SpanCost[static_cast<std::size_t>(std::min(highFret - lowFret, 4))];
    parts.Height = (lowFret - 1) * PerFretUp;
  }
  const int bassMutes = StringCount - lowest;
  parts.Muted = bassMutes == 0 ? 0 : FirstBassMute + (bassMutes - 1) * FurtherBassMute;
  parts.Muted += (highest - 1) * TopMute;
  int soundingStrings = 0;
  for (int s = 1; s <= StringCount; ++s) soundingStrings += frets[s] >= 0 ? 1 : 0;
  parts.Muted += std::max(0, FullStrings - soundingStrings) * PerStringBelowFull;
  std::uint16_t sounded = 0;
  for (int s = lowest; s >= highest; --s) {
    if (frets[s] < 0) {
      parts.Muted += frets[s + 1] > 0 || frets[s - 1] > 0 ? InnerMute : InnerMuteNoNeighbour;
      continue;
    }
    sounded |= NoteBitOf(WrapNote(tuning[static_cast<std::size_t>(s)] + frets[s]));
    if (frets[s] == 0 && highFret > 0) {
      if (lowFret >= HighHandFret) parts.Open += OpenUnderHighHand;
      if (s < StringCount && s > 1 && frets[s + 1] > 0 && frets[s - 1] > 0) parts.Open += OpenBetweenFretted;
    }
  }
  const int bassNote = WrapNote(tuning[static_cast<std::size_t>(lowest)] + frets[lowest]);
  if (bassNote != chord.Bass.value_or(chord.Root)) parts.Bass = BassNotRoot;
  const std::uint16_t wanted =
      static_cast<std::uint16_t>(chord.Notes.Bits() | (chord.Bass ? NoteBitOf(*chord.Bass) : 0));
  const std::uint16_t fifth = NoteBitOf(IntervalNote(FifthInterval, chord.Root));
  const std::uint16_t missing = static_cast<std::uint16_t>(wanted & ~sounded);
  parts.Missing = (missing & fifth) != 0 ? MissingFifth : 0;
  parts.Missing += BitCount16(static_cast<std::uint16_t>(missing & ~fifth)) * PerMissingNote;
  return parts;
}

}  // namespace velmora
