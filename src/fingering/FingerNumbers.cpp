// Finger numbers: every assignment of four fingers and the thumb that a hand can hold, the
// easiest kept.
#include "fingering/FingerNumbers.h"

#include <algorithm>
#include <cstdlib>
#include <vector>

namespace velmora {

namespace {

struct Press {
  int String = 0;
  int Fret = 0;
};

// How hard an assignment is, to choose between the ways one shape can be held (not between
// shapes: that is the ranking's work). In quarters of a finger.
constexpr int FingerEffort = 4;  // each finger down
constexpr int LittleEffort = 4;  // the little finger is the weakest and shortest
// The index lies flat over the top two strings with its soft base, as in the small F, when a
// finger stands further up to hold the hand; anywhere else two strings flat take more than a
// fingertip each. Over three or more the whole finger has to press, and every further string
// adds a little.
constexpr int TopTwoIndexBarreEffort = 3;
constexpr int TwoStringBarreEffort = 6;
constexpr int OtherTwoStringBarreEffort = 3;
constexpr int WideBarreEffort = 13;
constexpr int OtherWideBarreEffort = 10;
constexpr int BarreStringEffort = 1;
// The middle, ring or little finger flattened, bent back at its first joint: the ring lies flat
// over three strings (the A-shape barre), the middle and the little finger over two.
constexpr int OtherFingerBarreEffort = 8;
constexpr std::array<int, 5> MaxBarreStrings = {0, 6, 2, 3, 2};
// Curling round a finger further up on one fret (as in open D); a higher finger on a thicker
// string than a lower one on the same fret turns the hand against its slant; a finger reaching
// round two lower ones to a thicker string than both has to cross one of them.
constexpr int CrossingEffort = 4;
constexpr int LittleCrossingEffort = 4;  // more when the little finger is the one curled round
constexpr int ReversalEffort = 3;
constexpr int WrapEffort = 10;
constexpr int StretchEffort = 8;  // each fret of stretch between neighbouring fingers
// An open string right beside a barre: the flat finger has to stop short or arch clear of it.
constexpr int OpenEdgeEffort = 6;
// The thumb over the top frees a finger but turns the wrist: worth it only where the fingers
// alone would cross or run out. It comes over where the hand sits in the open position, or where
// the fingers alone would need the middle finger flat or one wrapped round two others.
constexpr int ThumbEffort = 10;
constexpr int MaxFingersWithThumb = 3;  // a hand turned round the neck spreads three fingers at most
constexpr int ThumbReach = 1;           // frets between the thumb and the lowest finger
// Between equal holds of a shape with open strings low on the neck, the one with a finger a fret
// from the first, where the hand sits for the open chords.
constexpr int PositionEffort = 1;

class Assigner {
 public:
  explicit Assigner(const Position& frets) : Frets_(frets) {
    for (int s = 1; s <= StringCount; ++s) {
      if (frets[s] >= 1) Presses_.push_back({s, frets[s]});
    }
    // Up the neck, and on one fret from the thickest string: the order fingers are given in.
    std::sort(Presses_.begin(), Presses_.end(), [](const Press& a, const Press& b) {
      return a.Fret != b.Fret ? a.Fret < b.Fret : a.String > b.String;
    });
    Choice_.assign(Presses_.size(), 0);
    // From each press on, the frets still to come: each takes a finger of its own.
    FretsAhead_.assign(Presses_.size() + 1, 0);
    for (std::size_t i = Presses_.size(); i-- > 0;) {
      const bool starts = i + 1 == Presses_.size() || Presses_[i + 1].Fret != Presses_[i].Fret;
      FretsAhead_[i] = FretsAhead_[i + 1] + (starts ? 1 : 0);
    }
  }

  std::optional<HandShape> Best() {
    Walk(0, 0, 0);
    bool open = false;
    for (int s = 1; s <= StringCount; ++s) open = open || Frets_[s] == 0;
    // The thumb's second walk, where it may come over at all (string 6 held, string 5 muted).
    const bool thumbFits = Frets_[StringCount] > 0 && Frets_[5] < 0;
    if (thumbFits && (!Best_ || open || Best_->OtherBarres > 0 || Best_->Wraps > 0)) {
      ThumbAllowed_ = true;
      Walk(0, 0, 0);
    }
    return Best_;
  }

 private:
  // Gives presses i.. their digits. below: the highest finger on a lower fret than press i's;
  // highest: the highest finger so far.
  void Walk(std::size_t i, int below, int highest) {
    if (i == Presses_.size()) {
      Consider();
      return;
    }
    const Press& p = Presses_[i];
    const bool newFret = i == 0 || Presses_[i - 1].Fret != p.Fret;
    // No better hold this way: each fret to come needs a finger more.
    if (Best_ && (Used_ + FretsAhead_[i] - (newFret ? 0 : 1)) * FingerEffort >= BestEffort_) return;
    if (newFret) below = highest;
    // The same finger again on its fret lies there as a barre, over the strings between too.
    for (int finger = 1; finger <= 4; ++finger) {
      if (Fret_[finger] != p.Fret || !Extends(finger, p)) continue;
      const int thinnest = Thinnest_[finger];
      Thinnest_[finger] = p.String;
      Choice_[i] = finger;
      Walk(i + 1, below, highest);
      Thinnest_[finger] = thinnest;
    }
    // A new finger: above every finger on a lower fret, in any order on this one, within reach
    // of every lower finger.
    for (int finger = below + 1; finger <= 4; ++finger) {
      if (Fret_[finger] != 0 || !InReach(finger, p.Fret)) continue;
      if (Best_ && (Used_ + 1) * FingerEffort >= BestEffort_) return;  // no better hold this way
      Fret_[finger] = p.Fret;
      Thinnest_[finger] = p.String;
      ++Used_;
      Choice_[i] = finger;
      Walk(i + 1, below, std::max(highest, finger));
      --Used_;
      Fret_[finger] = 0;
    }
    // The thumb damps string 5, so that one is muted.
    if (ThumbAllowed_ && p.String == StringCount && Fret_[Thumb] == 0 && Frets_[5] < 0) {
      Fret_[Thumb] = p.Fret;
      Choice_[i] = Thumb;
      Walk(i + 1, below, highest);
      Fret_[Thumb] = 0;
    }
  }

  // Whether finger, lying on p's fret down to its thinnest string so far, can reach p's string
  // flat: no more strings than it lies over, every string between pressed further up (and, but
  // for the index, by no other finger).
  bool Extends(int finger, const Press& p) const {
    const int thickest = Thickest(finger);
    if (thickest - p.String + 1 > MaxBarreStrings[static_cast<std::size_t>(finger)]) return false;
    for (int s = p.String + 1; s < Thinnest_[finger]; ++s) {
      if (Frets_[s] <= p.Fret || finger > 1) return false;
    }
    return true;
  }

  // The thickest string finger holds: its first press.
  int Thickest(int finger) const {
    for (std::size_t i = 0; i < Presses_.size(); ++i) {
      if (Presses_[i].Fret == Fret_[finger] && Choice_[i] == finger) return Presses_[i].String;
    }
    return 0;
  }

  // Two fingers reach at most one fret more than their distance.
  bool InReach(int finger, int fret) const {
    for (int f = 1; f < finger; ++f) {
      if (Fret_[f] != 0 && fret - Fret_[f] > finger - f + 1) return false;
    }
    return true;
  }

  void Consider() {
    HandShape hand;
    hand.Finger.fill(0);
    for (int s = 1; s <= StringCount; ++s) {
      if (Frets_[s] < 0) hand.Finger[s] = -1;
    }
    std::array<int, 6> fret{}, thickest{}, thinnest{};
    for (std::size_t i = 0; i < Presses_.size(); ++i) {
      const int d = Choice_[i];
      const int s = Presses_[i].String;
      hand.Finger[s] = d;
      if (fret[d] == 0) {
        fret[d] = Presses_[i].Fret;
        thickest[d] = thinnest[d] = s;
        if (d != Thumb) ++hand.FingerCount;
      }
      thickest[d] = std::max(thickest[d], s);
      thinnest[d] = std::min(thinnest[d], s);
    }
    int lowest = 0;  // the lowest fret a finger holds
    for (int f = 1; f <= 4; ++f) {
      if (fret[f] != 0 && (lowest == 0 || fret[f] < lowest)) lowest = fret[f];
    }
    int effort = 0;
    if (fret[Thumb] != 0) {
      // Over the top the thumb reaches string 6 only beside the hand, its tip damping string 5,
      // and with the index not flat across the bass strings.
      if (lowest == 0 || Frets_[5] >= 0 || thickest[1] >= 5) return;
      if (fret[Thumb] < lowest - ThumbReach || fret[Thumb] > lowest + ThumbReach) return;
      if (hand.FingerCount > MaxFingersWithThumb) return;
      hand.UsesThumb = true;
      effort += ThumbEffort;
    }
    for (int f = 1; f <= 4; ++f) {
      if (fret[f] == 0) continue;
      if (f == 4) hand.LittleFinger = true;
      if (thickest[f] == thinnest[f]) continue;
      // A barre: every string under it pressed there by it, or further up by another finger;
      // only the index leaves room under it for another finger.
      for (int s = thinnest[f]; s <= thickest[f]; ++s) {
        if (Frets_[s] < fret[f] || (Frets_[s] == fret[f] && hand.Finger[s] != f)) return;
        if (f > 1 && hand.Finger[s] != f) return;
      }
      const int strings = thickest[f] - thinnest[f] + 1;
      if (strings > MaxBarreStrings[static_cast<std::size_t>(f)]) return;
      // Flat over two strings, the middle, ring or little finger lies across the top two.
      if (f > 1 && strings == 2 && thinnest[f] != 1) return;
      ++hand.Barres;
      hand.BarreStrings += strings;
      if (f == 1) {
        bool fingerAbove = false;
        for (int g = 2; g <= 4; ++g) fingerAbove = fingerAbove || fret[g] > fret[1];
        if (strings == 2) {
          effort += thinnest[1] == 1 && fingerAbove ? TopTwoIndexBarreEffort : TwoStringBarreEffort;
        } else {
          effort += WideBarreEffort + (strings - 3) * BarreStringEffort;
        }
      } else {
        if (f == 2 || strings > 2) ++hand.OtherBarres;
        effort += OtherFingerBarreEffort + (strings == 2 ? OtherTwoStringBarreEffort : OtherWideBarreEffort);
      }
      // The tip end of a barre stops short of a string easily; its base, on the thin side, does not.
      if (thinnest[f] > 1 && Frets_[thinnest[f] - 1] == 0) ++hand.OpenEdges;
    }
    int previous = 0;
    for (int f = 1; f <= 4; ++f) {
      if (fret[f] == 0) continue;
      for (int g = f + 1; g <= 4; ++g) {
        if (fret[g] == 0) continue;
        if (fret[g] - fret[f] > g - f + 1) return;  // beyond a hand's reach
        if (fret[g] == fret[f] && thickest[g] > thickest[f]) {
          if (thickest[f] != thinnest[f]) return;  // a finger beyond a barre's tip on its own fret
          ++hand.Reversals;
        }
      }
      // A middle or ring finger bent back flat holds the next finger back by a fret.
      const int held = previous >= 2 && thickest[previous] != thinnest[previous] ? 1 : 0;
      if (previous != 0) hand.Stretch += std::max(0, fret[f] - fret[previous] - (f - previous) + held);
      previous = f;
    }
    // On one fret, a string pressed further up between its fingers: a finger curled round them.
    for (int f = 1; f <= 4; ++f) {
      if (fret[f] == 0) continue;
      bool first = true;
      int from = thickest[f], to = thinnest[f];
      for (int g = 1; g <= 4; ++g) {
        if (fret[g] != fret[f]) continue;
        first = first && g >= f;
        from = std::max(from, thickest[g]);
        to = std::min(to, thinnest[g]);
      }
      if (!first) continue;  // each fret once, from its lowest finger
      for (int s = to + 1; s < from; ++s) {
        bool underBarre = false;
        for (int g = 1; g <= 4; ++g)
          underBarre = underBarre || (fret[g] == fret[f] && s > thinnest[g] && s < thickest[g]);
        if (Frets_[s] <= fret[f] || underBarre) continue;
        ++hand.Crossings;
        if (hand.Finger[s] == 4) effort += LittleCrossingEffort;
      }
    }
    for (int f = 1; f <= 4; ++f) {
      for (int g = f + 1; g <= 4; ++g) {
        for (int h = g + 1; h <= 4; ++h) {
          if (fret[f] == 0 || fret[g] == 0 || fret[h] == 0) continue;
          // g wholly on the thin side of f (not under its barre), h beyond f's thick end.
          if (thickest[g] < thinnest[f] && thickest[f] < thickest[h]) ++hand.Wraps;
        }
      }
    }
    if (thickest[1] - thinnest[1] >= 2) {
      for (int g = 2; g <= 4; ++g) hand.BeyondBarre += fret[g] != 0 && thinnest[g] > thickest[1] ? 1 : 0;
    }
    const bool open = std::any_of(Frets_.begin() + 1, Frets_.end(), [](int f) { return f == 0; });
    const int highest = *std::max_element(Frets_.begin() + 1, Frets_.end());
    for (int f = 1; f <= 4 && open && highest <= OpenPositionTop; ++f) {
      if (fret[f] != 0) effort += std::abs(f - fret[f]) * PositionEffort;
    }
    effort += hand.FingerCount * FingerEffort + (hand.LittleFinger ? LittleEffort : 0) +
              hand.Crossings * CrossingEffort + hand.Stretch * StretchEffort +
              hand.Reversals * ReversalEffort + hand.Wraps * WrapEffort + hand.OpenEdges * OpenEdgeEffort;
    // The first of equal efforts wins; the walk tries barres and lower fingers first.
    if (!Best_ || effort < BestEffort_) {
      Best_ = hand;
      BestEffort_ = effort;
    }
  }

  const Position& Frets_;
  std::vector<Press> Presses_;
  std::vector<int> Choice_;
  std::vector<int> FretsAhead_;    // frets of presses i.. beyond press i-1's
  std::array<int, 6> Fret_{};      // the fret each digit holds so far, 0 none
  std::array<int, 6> Thinnest_{};  // the thinnest string each finger holds so far
  int Used_ = 0;                   // fingers down so far
  bool ThumbAllowed_ = false;
  std::optional<HandShape> Best_;
  int BestEffort_ = 0;
};

}  // namespace

std::optional<HandShape> FingerPosition(const Position& frets) {
  for (int s = 1; s <= StringCount; ++s) {
    if (frets[s] < -1 || frets[s] > FretCount) return std::nullopt;
  }
  return Assigner(frets).Best();
}

}  // namespace velmora
