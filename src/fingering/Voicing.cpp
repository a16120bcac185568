// The wider voicing search: which notes a voicing keeps, and the walk over every four-fret window.
#include "fingering/Voicing.h"

#include <algorithm>

namespace velmora {

namespace {

// Intervals as chords.cfg counts them: 1 the root ... 12 the major seventh.
constexpr int MinorThird = 4, MajorThird = 5, Ninth = 3, Eleventh = 6, FlatFifth = 7, Fifth = 8, Sixth = 10,
              MinorSeventh = 11, MajorSeventh = 12;

int IntervalOf(int note, int root) { return WrapNote(note - root + 1); }

}  // namespace

VoicingRules RulesFor(const ChordToVoice& chord) {
  VoicingRules rules;
  std::array<bool, 13> has{};
  int count = 0;
  for (int note = 1; note <= 12; ++note) {
    if (!chord.Notes.Has(note)) continue;
    has[static_cast<std::size_t>(IntervalOf(note, chord.Root))] = true;
    ++count;
  }
  rules.Allowed = chord.Notes.Bits();
  if (chord.Bass) rules.Allowed |= NoteBitOf(*chord.Bass);
  std::uint16_t droppable = 0;
  auto mayDrop = [&](int interval) {
    if (has[static_cast<std::size_t>(interval)]) droppable |= NoteBitOf(IntervalNote(interval, chord.Root));
  };
  const bool seventh = has[MinorSeventh] || has[MajorSeventh];
  if (count >= 4) mayDrop(Fifth);  // the fifth adds least: it is in the overtones of the root
  if (count >= 5 && seventh && has[Sixth]) {
    mayDrop(Ninth);
    mayDrop(Eleventh);
  }
  if (count >= 5 && seventh && has[Eleventh] && !has[Sixth]) mayDrop(MajorThird);
  rules.Required = static_cast<std::uint16_t>(rules.Allowed & ~droppable);
  if (chord.Bass) {
    rules.Required |= NoteBitOf(*chord.Bass);
    rules.BassAllowed = NoteBitOf(*chord.Bass);
    rules.BassLowest = true;
  } else if (count == 4 && has[1] && has[MinorThird] && has[FlatFifth] && has[Sixth]) {
    rules.BassAllowed = chord.Notes.Bits();  // the diminished seventh
  } else {
    rules.BassAllowed = NoteBitOf(chord.Root);
  }
  return rules;
}

namespace {

class WideWalk {
 public:
  WideWalk(const VoicingRules& rules, const OpenStrings& strings, int topFret)
      : Rules_(rules), Strings_(strings), Top_(topFret) {}

  std::vector<Position> Run() {
    // With no fret above the nut (a capo at the top) the one window holds open strings only.
    for (Low_ = 1; Low_ <= std::max(Top_, 1); ++Low_) {
      High_ = std::min(Low_ + 3, Top_);
      Candidate_.fill(-1);
      Walk(StringCount, 0, 0, false, false, 0);
    }
    return std::move(Found_);
  }

 private:
  int Note(int s, int fret) const { return WrapNote(Strings_.Notes[static_cast<std::size_t>(s)] + fret); }
  int Pitch(int s, int fret) const { return Strings_.Pitches[static_cast<std::size_t>(s)] + fret; }

  // Strings s..1 are still free; sounding strings so far, their notes, whether one is fretted on
  // the window's lowest fret, whether one is fretted at all, the pitch of the lowest string.
  void Walk(int s, int sounding, std::uint16_t notes, bool onLow, bool fretted, int bass) {
    // Each string left sounds one note at most: too few for the notes still wanted.
    if (BitCount16(static_cast<std::uint16_t>(Rules_.Required & ~notes)) > s) return;
    if (s == 0) {
      if (sounding < 3 || (notes & Rules_.Required) != Rules_.Required) return;
      // Each fingering once: in the window of its lowest fretted fret, or the first when all open.
      if (fretted ? !onLow : Low_ != 1) return;
      Found_.push_back(Candidate_);
      return;
    }
    auto sound = [&](int fret) {
      const std::uint16_t bit = NoteBitOf(Note(s, fret));
      if ((Rules_.Allowed & bit) == 0) return;
      if (sounding == 0 && (Rules_.BassAllowed & bit) == 0) return;
      if (sounding > 0 && Rules_.BassLowest && Pitch(s, fret) < bass) return;
      Candidate_[static_cast<std::size_t>(s)] = fret;
      Walk(s - 1, sounding + 1, notes | bit, onLow || fret == Low_, fretted || fret > 0,
           sounding == 0 ? Pitch(s, fret) : bass);
    };
    Candidate_[static_cast<std::size_t>(s)] = -1;
    Walk(s - 1, sounding, notes, onLow, fretted, bass);
    sound(0);
    for (int fret = Low_; fret <= High_; ++fret) sound(fret);
    Candidate_[static_cast<std::size_t>(s)] = -1;
  }

  const VoicingRules& Rules_;
  const OpenStrings& Strings_;
  int Top_;
  int Low_ = 1, High_ = 1;
  Position Candidate_{};
  std::vector<Position> Found_;
};

}  // namespace

std::vector<Position> WideVoicings(const ChordToVoice& chord, const OpenStrings& strings, int topFret) {
  if (topFret < 0 || topFret > FretCount) return {};
  const VoicingRules rules = RulesFor(chord);
  if ((rules.Required & ~rules.Allowed) != 0 || rules.Allowed == 0) return {};
  return WideWalk(rules, strings, topFret).Run();
}

}  // namespace velmora
