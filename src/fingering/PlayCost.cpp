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
// The thumb over the top is a grip of its own to learn, with string 5 muted besides (counted
// with the muted strings): the two about as hard as the two bass strings left out of Fmaj7 x x 3
// 2 1 0, and easier than a barre over all six for D/F#. A hand turned against its slant on one
// fret is awkward; a finger reaching round two others to a thicker string is a knot few hands
// tie cleanly.
constexpr int PerThumb = 16;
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
// the strumming hand has to aim at. A muted top string has to be damped by a finger (in a colour
// chord's grip and a power chord, the finger beside it, lying on it as the grip is held). A muted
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
constexpr int PowerChordStrings = 3;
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
// is. A 13th chord's colour is its 13th over the seventh: its 9th and 11th are left out as often
// as not.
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

}  // namespace

int HandCost(const std::optional<HandShape>& hand) {
  if (!hand) return NoHandCost;
  return hand->FingerCount * PerFinger + hand->Barres * PerBarre + hand->OtherBarres * PerOtherBarre +
         std::max(0, hand->BarreStrings - 2 * hand->Barres) * PerBarreStringBeyondTwo +
         hand->Stretch * PerStretchFret + hand->Crossings * PerCrossing + (hand->UsesThumb ? PerThumb : 0) +
         hand->Reversals * PerReversal + hand->Wraps * PerWrap + hand->OpenEdges * PerOpenEdge +
         hand->BeyondBarre * PerFingerBeyondBarre;
}

int LeastHandCost(const Position& frets) {
  std::array<bool, FretCount + 1> held{};
  int count = 0;
  for (int s = 1; s <= StringCount; ++s) {
    const int f = frets[static_cast<std::size_t>(s)];
    if (f < 1 || held[static_cast<std::size_t>(f)]) continue;
    held[static_cast<std::size_t>(f)] = true;
    ++count;
  }
  static_assert(PerThumb >= PerFinger, "the thumb costs no less than the finger it frees");
  return count * PerFinger;
}

PlayCoster::PlayCoster(const ChordToVoice& chord, const OpenStrings& strings, const ParentGrips& parents)
    : Chord_(chord), Strings_(strings), Parents_(parents) {
  const auto has = [&](int interval) { return chord.Notes.Has(IntervalNote(interval, chord.Root)); };
  const auto note = [&](int interval) { return IntervalNote(interval, chord.Root); };
  BassAllowed_ = RulesFor(chord).BassAllowed;
  Wanted_ = static_cast<std::uint16_t>(chord.Notes.Bits() | (chord.Bass ? NoteBitOf(*chord.Bass) : 0));
  Colour_ = IsColourChord(chord);
  Power_ = chord.Notes.Count() <= 2;
  FlatNinthChord_ = has(FlatNinth);
  if (!has(MinorThird) && !has(MajorThird)) {
    SusNotes_ = static_cast<std::uint16_t>(NoteBitOf(note(Ninth)) | NoteBitOf(note(Eleventh)));
  }
  const bool thirteenth = has(Thirteenth) && (has(MinorSeventh) || has(MajorSeventh));
  MissingWeight_.fill(PerMissingNote);
  for (const int interval : {MinorThird, MajorThird, MinorSeventh, MajorSeventh}) {
    MissingWeight_[static_cast<std::size_t>(note(interval))] = MissingThirdOrSeventh;
  }
  if (thirteenth) {
    MissingWeight_[static_cast<std::size_t>(note(Ninth))] = MissingUnderThirteenth;
    MissingWeight_[static_cast<std::size_t>(note(Eleventh))] = MissingUnderThirteenth;
  }
  MissingWeight_[static_cast<std::size_t>(note(Fifth))] = MissingFifth;
}

int PlayCoster::Clash(const std::array<int, 7>& pitches, int count) const {
  if (count == 0) return 0;
  const int bass = *std::min_element(pitches.begin(), pitches.begin() + count);
  const int root = Chord_.Root - 1;  // pitch class, C = 0
  std::array<int, 7> pitchClass{};
  std::array<bool, 7> sus{};
  for (int i = 0; i < count; ++i) {
    pitchClass[static_cast<std::size_t>(i)] = pitches[static_cast<std::size_t>(i)] % 12;
    sus[static_cast<std::size_t>(i)] =
        (SusNotes_ & NoteBitOf(pitchClass[static_cast<std::size_t>(i)] + 1)) != 0;
  }
  int cost = 0;
  for (int i = 0; i < count; ++i) {
    for (int j = i + 1; j < count; ++j) {
      const auto a = static_cast<std::size_t>(i), b = static_cast<std::size_t>(j);
      const bool up = pitches[a] <= pitches[b];
      const std::size_t low = up ? a : b, high = up ? b : a;
      const int gap = pitches[high] - pitches[low];
      if (gap == 0) cost += Unison;
      if ((gap == 1 || gap == 2) && pitches[high] < bass + 12 && !sus[low] && !sus[high]) cost += LowSecond;
      const bool named = (FlatNinthChord_ && pitchClass[low] == root) || pitchClass[high] == root;
      if (gap == 13 && !named) cost += MinorNinth;
    }
  }
  return cost;
}

CostParts PlayCoster::Parts(const Position& frets, const std::optional<HandShape>& hand) const {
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
      !Colour_ || (highFret > 0 && Chord_.Notes.Has(WrapNote(Strings_.Notes[1] + lowFret)));
  // A power chord (root and fifth) is three strings low on the neck, the rest damped by the
  // fretting hand lying on them.
  for (int s = highest - 1; s >= 1; --s) {
    const bool damped = Power_ || (s == highest - 1 && frets[highest] > 0 && !barreWouldSound);
    parts.Muted += damped ? TopMuteByNeighbour : TopMute;
  }
  int soundingStrings = 0;
  for (int s = 1; s <= StringCount; ++s) soundingStrings += frets[s] >= 0 ? 1 : 0;
  parts.Muted +=
      std::max(0, (Power_ ? PowerChordStrings : FullStrings) - soundingStrings) * PerStringBelowFull;
  std::uint16_t sounded = 0;
  std::array<int, 7> pitches{};
  int count = 0, bassPitch = 0, bassNote = 0;
  for (int s = lowest; s >= highest; --s) {
    if (frets[s] < 0) {
      if (s == StringCount - 1 && frets[StringCount] > 0) {
        parts.Muted += MuteOverLowBass;
      } else {
        parts.Muted += frets[s + 1] > 0 || frets[s - 1] > 0 ? InnerMute : InnerMuteNoNeighbour;
      }
      continue;
    }
    const int note = WrapNote(Strings_.Notes[static_cast<std::size_t>(s)] + frets[s]);
    const int pitch = Strings_.Pitches[static_cast<std::size_t>(s)] + frets[s];
    sounded |= NoteBitOf(note);
    pitches[static_cast<std::size_t>(count++)] = pitch;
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
  if ((BassAllowed_ & NoteBitOf(bassNote)) == 0) parts.Bass = BassNotRoot;
  const std::uint16_t missing = static_cast<std::uint16_t>(Wanted_ & ~sounded);
  for (int note = 1; note <= 12; ++note) {
    if ((missing & NoteBitOf(note)) != 0) parts.Missing += MissingWeight_[static_cast<std::size_t>(note)];
  }
  parts.Clash = Clash(pitches, count);
  if (!Chord_.Bass && Colour_ && !IsStandardGrip(frets, Chord_, Strings_)) parts.Grip = NotStandardGrip;
  // Off the grip of its chord's easiest fingering, the one the hand knows best.
  std::optional<int> gripCost;
  for (const ParentGrips::Of& parent : Parents_.Parents) {
    for (std::size_t i = 0; i < parent.Grips.size(); ++i) {
      const int cost = InParentGrip(frets, Chord_, parent.Chord, parent.Grips[i], Strings_)
                           ? (i == 0 ? 0 : OffEasiestParentGrip)
                           : LeavesParentGrip;
      gripCost = std::min(gripCost.value_or(cost), cost);
    }
  }
  parts.Grip += gripCost.value_or(0);
  return parts;
}

CostParts PlayCostParts(const Position& frets, const std::optional<HandShape>& hand,
                        const ChordToVoice& chord, const OpenStrings& strings, const ParentGrips& parents) {
  return PlayCoster(chord, strings, parents).Parts(frets, hand);
}

}  // namespace velmora
