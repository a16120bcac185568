// The weights of the playability ranking, in tenths of the effort of one finger put down.
#include "fingering/PlayCost.h"

#include <algorithm>
#include <array>
#include <cstdint>

#include "fingering/Grips.h"

namespace velmora {

namespace {

// Each finger down is a placement to learn and to land on every change.
constexpr int PerFinger = 10;
// A barre asks for strength in the whole finger; each string beyond two needs more of it.
constexpr int PerBarre = 10;
constexpr int PerBarreStringBeyondTwo = 2;
// The middle, ring or little finger laid flat cannot press as evenly as the index.
constexpr int PerOtherBarre = 10;
// A stretch beyond one finger a fret strains the hand (one beyond the hand's reach has no hand at
// all); a finger curled round another is awkward.
constexpr int PerStretchFret = 15;
constexpr int PerCrossing = 10;
// The thumb over the top is a grip of its own to learn; a hand turned against its slant on one
// fret is awkward; a finger reaching round two others to a thicker string is a knot few hands tie
// cleanly.
constexpr int PerThumb = 41;
constexpr int PerReversal = 15;
constexpr int PerWrap = 30;
// A barre with an open string right beside it: the flat finger must stop short of that string or
// arch clear of it, and one that touches it kills it. Worse than the barre over it would be.
constexpr int PerOpenEdge = 30;
// Fingers reaching past the tip of the index's barre to the bass strings (the C and G shapes)
// turn the hand against the flat finger: those are the barre shapes players find hardest.
constexpr int PerFingerBeyondBarre = 10;
// Three frets between the outer fingers are a reach that leaves the hand no slack, four a stretch
// few hands make twice a bar.
constexpr std::array<int, 5> SpanCost = {0, 0, 5, 20, 50};
// Muting a bass string is not strumming it; a second leaves the strum to start on string 4, which
// the strumming hand has to aim at. A muted top string has to be damped by a finger. A muted
// string between sounding ones stops every strum clean: worse than a barre, since a strum through
// it sounds a wrong note. The finger on a fretted neighbour leans on it to damp it; with open
// neighbours only a finger of its own has to reach across. String 5 above a fretted string 6 is
// the mute every player knows (G, D/F#, E/G#): the finger or the thumb on the bass lies against
// it.
constexpr int FirstBassMute = 5;
constexpr int FurtherBassMute = 30;
constexpr int TopMute = 25;
constexpr int TopMuteByNeighbour = 10;
constexpr int InnerMute = 60;
constexpr int MuteOverLowBass = 25;
constexpr int InnerMuteNoNeighbour = 90;
// Three strings make a thin chord beside the four to six a strum expects.
constexpr int FullStrings = 4;
constexpr int PerStringBelowFull = 25;
// Shapes high on the neck are less familiar and their frets narrow: a little for each fret up.
constexpr int PerFretUp = 3;
// With the hand from fret 3 up an open string sounds far from its notes and is easily touched; an
// open string with fretted strings on both sides needs the fingers beside it to arch clear of it.
constexpr int HighHandFret = 3;
constexpr int OpenUnderHighHand = 20;
constexpr int OpenBetweenFretted = 10;
constexpr int OpenBetweenFrettedHigh = 30;  // the fingers arch over it far from the nut
// A chord not on its root sounds like another chord. A note left out thins it: least the fifth,
// which the root's overtones already hold; most the third or the seventh, which say what chord it
// is (but an 11th chord's major third, which clashes with the 11th, is left out as players do).
// A 13th chord's colour is its 13th over the seventh: its 9th and 11th are left out as often as
// not.
constexpr int BassNotRoot = 40;
constexpr int MissingFifth = 8;
constexpr int MissingThirdOrSeventh = 40;
constexpr int MissingUnderThirteenth = 4;
constexpr int PerMissingNote = 15;
// A second in the lowest octave of the voicing is mud; a minor ninth between any two notes is the
// harshest sound a chord can hold (as the #9 of a 7#9 under its third), unless it is the b9 over
// the root that names the chord, or the root over a major seventh, as open Emaj7 has it.
// A pitch sounded on two strings spends a finger for nothing and beats against itself.
constexpr int LowSecond = 25;
constexpr int MinorNinth = 30;
constexpr int Unison = 25;
// A colour chord off the shell, drop-2 and drop-3 grips is one no chord book teaches and few
// players would recognise; a sus, add, sixth or slash chord away from the grip of its chord
// leaves the shape the hand already knows.
constexpr int NotStandardGrip = 50;
constexpr int LeavesParentGrip = 40;
constexpr int OffEasiestParentGrip = 10;  // in the grip of another of its chord's easiest

// Intervals as chords.cfg counts them.
constexpr int FlatNinth = 2, Ninth = 3, MinorThird = 4, MajorThird = 5, Eleventh = 6, Fifth = 8,
              Thirteenth = 10, MinorSeventh = 11, MajorSeventh = 12;

int HandCost(const std::optional<HandShape>& hand) {
  if (!hand) return NoHandCost;
  return hand->FingerCount * PerFinger + hand->Barres * PerBarre + hand->OtherBarres * PerOtherBarre +
         std::max(0, hand->BarreStrings - 2 * hand->Barres) * PerBarreStringBeyondTwo +
         hand->Stretch * PerStretchFret + hand->Crossings * PerCrossing + (hand->UsesThumb ? PerThumb : 0) +
         hand->Reversals * PerReversal + hand->Wraps * PerWrap + hand->OpenEdges * PerOpenEdge +
         hand->BeyondBarre * PerFingerBeyondBarre;
}

int MissingCost(std::uint16_t missing, const ChordToVoice& chord) {
  const auto bit = [&](int interval) { return NoteBitOf(IntervalNote(interval, chord.Root)); };
  const auto has = [&](int interval) { return chord.Notes.Has(IntervalNote(interval, chord.Root)); };
  const bool thirteenth = has(Thirteenth) && (has(MinorSeventh) || has(MajorSeventh));
  int cost = 0;
  for (int note = 1; note <= 12; ++note) {
    if ((missing & NoteBitOf(note)) == 0) continue;
    const std::uint16_t b = NoteBitOf(note);
    if (b == bit(Fifth)) {
      cost += MissingFifth;
    } else if (thirteenth && (b == bit(Ninth) || b == bit(Eleventh))) {
      cost += MissingUnderThirteenth;
    } else if (b == bit(MinorThird) || b == bit(MajorThird) || b == bit(MinorSeventh) ||
               b == bit(MajorSeventh)) {
      cost += MissingThirdOrSeventh;
    } else {
      cost += PerMissingNote;
    }
  }
  return cost;
}

int ClashCost(const std::vector<int>& pitches, const ChordToVoice& chord) {
  if (pitches.empty()) return 0;
  const int bass = *std::min_element(pitches.begin(), pitches.end());
  const int root = chord.Root - 1;  // pitch class, C = 0
  const bool flatNinthChord = chord.Notes.Has(IntervalNote(FlatNinth, chord.Root));
  // A sus chord's fourth against its fifth, or its second against its root, is its sound.
  const bool sus = !chord.Notes.Has(IntervalNote(MinorThird, chord.Root)) &&
                   !chord.Notes.Has(IntervalNote(MajorThird, chord.Root));
  const auto susNote = [&](int pitch) {
    const int interval = WrapNote(pitch % 12 + 1 - chord.Root + 1);
    return sus && (interval == Ninth || interval == Eleventh);
  };
  int cost = 0;
  for (std::size_t i = 0; i < pitches.size(); ++i) {
    for (std::size_t j = 0; j < pitches.size(); ++j) {
      const int low = pitches[i], high = pitches[j];
      const int gap = high - low;
      if ((gap == 1 || gap == 2) && high < bass + 12 && !susNote(low) && !susNote(high)) cost += LowSecond;
      const bool named = (flatNinthChord && low % 12 == root) || high % 12 == root;
      if (gap == 13 && !named) cost += MinorNinth;
      if (gap == 0 && i < j) cost += Unison;
    }
  }
  return cost;
}

}  // namespace

CostParts PlayCostParts(const Position& frets, const std::optional<HandShape>& hand,
                        const ChordToVoice& chord, const OpenStrings& strings, const ParentGrips& parents) {
  CostParts parts;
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
  parts.Hand = HandCost(hand);
  if (lowest == 0) return parts;  // nothing sounds: nothing to weigh but the hand
  if (highFret > 0) {
    const auto span = static_cast<std::size_t>(std::min(highFret - lowFret, 4));
    parts.Span = SpanCost[span];
    parts.Height = (lowFret - 1) * PerFretUp;
  }
  const int bassMutes = StringCount - lowest;
  parts.Muted = bassMutes == 0 ? 0 : FirstBassMute + (bassMutes - 1) * FurtherBassMute;
  // A colour chord's grip leaves its top string to the finger beside it, unless the index already
  // lies on the fret where that string would sound a chord note: then it is a barre not made. A
  // strummed chord without its top string has lost its brightest note.
  const bool barreWouldSound =
      !IsColourChord(chord) || (highFret > 0 && chord.Notes.Has(WrapNote(strings.Notes[1] + lowFret)));
  for (int s = highest - 1; s >= 1; --s) {
    parts.Muted += s == highest - 1 && frets[highest] > 0 && !barreWouldSound ? TopMuteByNeighbour : TopMute;
  }
  int soundingStrings = 0;
  for (int s = 1; s <= StringCount; ++s) soundingStrings += frets[s] >= 0 ? 1 : 0;
  parts.Muted += std::max(0, FullStrings - soundingStrings) * PerStringBelowFull;
  std::uint16_t sounded = 0;
  std::vector<int> pitches;
  int bassPitch = 0, bassNote = 0;
  for (int s = lowest; s >= highest; --s) {
    if (frets[s] < 0) {
      if (s == StringCount - 1 && frets[StringCount] > 0) {
        // The thumb's tip damps it as part of its grip.
        parts.Muted += hand && hand->UsesThumb ? 0 : MuteOverLowBass;
      } else {
        parts.Muted += frets[s + 1] > 0 || frets[s - 1] > 0 ? InnerMute : InnerMuteNoNeighbour;
      }
      continue;
    }
    const int note = WrapNote(strings.Notes[static_cast<std::size_t>(s)] + frets[s]);
    const int pitch = strings.Pitches[static_cast<std::size_t>(s)] + frets[s];
    sounded |= NoteBitOf(note);
    pitches.push_back(pitch);
    if (bassNote == 0 || pitch < bassPitch) bassPitch = pitch, bassNote = note;
    if (frets[s] == 0 && highFret > 0) {
      if (lowFret >= HighHandFret) parts.Open += OpenUnderHighHand;
      if (s < StringCount && s > 1 && frets[s + 1] > 0 && frets[s - 1] > 0) {
        parts.Open += lowFret >= HighHandFret ? OpenBetweenFrettedHigh : OpenBetweenFretted;
      }
    }
  }
  // The lowest pitch is the bass, whichever string sounds it; a diminished seventh has none of
  // its own.
  const VoicingRules rules = RulesFor(chord);
  if ((rules.BassAllowed & NoteBitOf(bassNote)) == 0) parts.Bass = BassNotRoot;
  const std::uint16_t wanted =
      static_cast<std::uint16_t>(chord.Notes.Bits() | (chord.Bass ? NoteBitOf(*chord.Bass) : 0));
  parts.Missing = MissingCost(static_cast<std::uint16_t>(wanted & ~sounded), chord);
  parts.Clash = ClashCost(pitches, chord);
  if (!chord.Bass && IsColourChord(chord) && !IsStandardGrip(frets, chord, strings))
    parts.Grip = NotStandardGrip;
  // Off the grip of its chord's easiest fingering, the one the hand knows best.
  std::optional<int> gripCost;
  for (const ParentGrips::Of& parent : parents.Parents) {
    for (std::size_t i = 0; i < parent.Grips.size(); ++i) {
      const int cost = InParentGrip(frets, chord, parent.Chord, parent.Grips[i], strings)
                           ? (i == 0 ? 0 : OffEasiestParentGrip)
                           : LeavesParentGrip;
      gripCost = std::min(gripCost.value_or(cost), cost);
    }
  }
  parts.Grip += gripCost.value_or(0);
  return parts;
}

}  // namespace velmora
