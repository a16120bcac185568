// Finger numbers: every assignment of the four fingers that a hand can hold, the easiest kept.
#include "fingering/FingerNumbers.h"

#include <algorithm>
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
// A flat finger over two strings is little more than a fingertip; over three or more the whole
// finger has to press, and every further string adds a little.
constexpr int TwoStringBarreEffort = 3;
constexpr int WideBarreEffort = 9;
constexpr int BarreStringEffort = 1;
constexpr int OtherFingerBarreEffort = 6;  // the middle, ring or little finger flattened
constexpr int MaxOtherBarreStrings = 3;    // as far as a finger bent back at its first joint lies flat
constexpr int CrossingEffort = 1;          // curling round a finger further up (as in open D)
constexpr int StretchEffort = 8;           // each fret of stretch between neighbouring fingers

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
  }

  std::optional<HandShape> Best() {
    Walk(0, 0);
    return Best_;
  }

 private:
  // Gives presses i.. their fingers, the finger of press i-1 being last.
  void Walk(std::size_t i, int last) {
    if (i == Presses_.size()) {
      Consider();
      return;
    }
    // The same finger again lies on the same fret as a barre.
    if (last > 0 && Presses_[i - 1].Fret == Presses_[i].Fret) {
      Choice_[i] = last;
      Walk(i + 1, last);
    }
    for (int finger = last + 1; finger <= 4; ++finger) {
      Choice_[i] = finger;
      Walk(i + 1, finger);
    }
  }

  void Consider() {
    HandShape hand;
    hand.Finger.fill(0);
    for (int s = 1; s <= StringCount; ++s) {
      if (Frets_[s] < 0) hand.Finger[s] = -1;
    }
    std::array<int, 5> fret{}, thickest{}, thinnest{};
    for (std::size_t i = 0; i < Presses_.size(); ++i) {
      const int f = Choice_[i];
      hand.Finger[Presses_[i].String] = f;
      if (fret[f] == 0) {
        fret[f] = Presses_[i].Fret;
        thickest[f] = thinnest[f] = Presses_[i].String;
        ++hand.FingerCount;
      }
      thickest[f] = std::max(thickest[f], Presses_[i].String);
      thinnest[f] = std::min(thinnest[f], Presses_[i].String);
    }
    int effort = 0;
    for (int f = 1; f <= 4; ++f) {
      if (fret[f] == 0) continue;
      if (f == 4) hand.LittleFinger = true;
      if (thickest[f] == thinnest[f]) continue;
      // A barre: every string under it pressed there or further up.
      for (int s = thinnest[f]; s <= thickest[f]; ++s) {
        if (Frets_[s] < fret[f]) return;
      }
      const int strings = thickest[f] - thinnest[f] + 1;
      bool fingerAbove = false;
      for (int g = f + 1; g <= 4; ++g) fingerAbove = fingerAbove || fret[g] > fret[f];
      // Two strings flat are only worth it when another finger stands further up.
      if (strings == 2 && !fingerAbove) return;
      ++hand.Barres;
      hand.BarreStrings += strings;
      effort += strings == 2 ? TwoStringBarreEffort : WideBarreEffort + (strings - 3) * BarreStringEffort;
      if (f > 1) {
        if (strings > MaxOtherBarreStrings) return;
        ++hand.OtherBarres;
        effort += OtherFingerBarreEffort;
      }
    }
    int previous = 0;
    for (int f = 1; f <= 4; ++f) {
      if (fret[f] == 0) continue;
      for (int g = f + 1; g <= 4; ++g) {
        if (fret[g] == 0) continue;
        if (fret[g] - fret[f] > g - f + 1) return;  // beyond a hand's reach
        // On one fret, a string pressed further up between the two fingers.
        if (fret[g] == fret[f]) {
          for (int s = thickest[g] + 1; s < thinnest[f]; ++s) hand.Crossings += Frets_[s] > fret[f] ? 1 : 0;
        }
      }
      if (previous != 0) hand.Stretch += std::max(0, fret[f] - fret[previous] - (f - previous));
      previous = f;
    }
    effort += hand.FingerCount * FingerEffort + (hand.LittleFinger ? LittleEffort : 0) +
              hand.Crossings * CrossingEffort + hand.Stretch * StretchEffort;
    // The first of equal efforts wins; the walk tries lower fingers first.
    if (!Best_ || effort < BestEffort_) {
      Best_ = hand;
      BestEffort_ = effort;
    }
  }

  const Position& Frets_;
  std::vector<Press> Presses_;
  std::vector<int> Choice_;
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
