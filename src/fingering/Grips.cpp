// Parent chords, their grips, and the standard grips of the colour chords.
#include "fingering/Grips.h"

#include <algorithm>
#include <array>

#include "fingering/FingerNumbers.h"

namespace velmora {

namespace {

// Intervals as chords.cfg counts them: 1 the root ... 12 the major seventh.
constexpr int FlatNinth = 2, Ninth = 3, MinorThird = 4, MajorThird = 5, Fourth = 6, FlatFifth = 7, Fifth = 8,
              SharpFifth = 9, Sixth = 10, MinorSeventh = 11, MajorSeventh = 12;

std::array<bool, 13> IntervalsOf(const ChordToVoice& chord) {
  std::array<bool, 13> has{};
  for (int note = 1; note <= 12; ++note) {
    if (chord.Notes.Has(note)) has[static_cast<std::size_t>(WrapNote(note - chord.Root + 1))] = true;
  }
  return has;
}

bool IsDiminishedSeventh(const std::array<bool, 13>& has) {
  return has[MinorThird] && has[FlatFifth] && has[Sixth] && !has[Fifth] && !has[MinorSeventh] &&
         !has[MajorSeventh];
}

int Note(const OpenStrings& strings, int s, int fret) { return WrapNote(strings.Notes[s] + fret); }

}  // namespace

std::vector<ChordToVoice> ParentChords(const ChordToVoice& chord) {
  if (chord.Bass) return {{chord.Notes, chord.Root, std::nullopt}};
  const std::array<bool, 13> has = IntervalsOf(chord);
  const auto note = [&](int interval) { return IntervalNote(interval, chord.Root); };
  std::vector<ChordToVoice> parents;
  if (!has[MinorThird] && !has[MajorThird] && (has[Fourth] || has[Ninth])) {
    // A sus chord: the fourth (or, without one, the second) is where the third was.
    const int sus = has[Fourth] ? Fourth : Ninth;
    for (const int third : {MajorThird, MinorThird}) {
      ChordToVoice parent = chord;
      parent.Notes.Remove(note(sus));
      parent.Notes.Add(note(third));
      parents.push_back(parent);
    }
    return parents;
  }
  const bool third = has[MinorThird] || has[MajorThird];
  const bool seventh = has[MinorSeventh] || has[MajorSeventh];
  if (third && !seventh && !IsDiminishedSeventh(has) && (has[Ninth] || has[Fourth] || has[Sixth])) {
    ChordToVoice parent = chord;
    for (const int added : {Ninth, Fourth, Sixth}) parent.Notes.Remove(note(added));
    if (parent.Notes.Count() >= 3) parents.push_back(parent);
  }
  return parents;
}

bool InParentGrip(const Position& frets, const ChordToVoice& chord, const ChordToVoice& parent,
                  const Position& parentFrets, const OpenStrings& strings) {
  if (chord.Bass) {
    int bass = StringCount;
    while (bass >= 1 && frets[bass] < 0) --bass;
    int kept = 0;
    for (int s = bass - 1; s >= 1; --s) {
      if (frets[s] == parentFrets[s]) {
        kept += frets[s] >= 0 ? 1 : 0;
      } else if (!(frets[s] < 0 && s == bass - 1)) {  // only the string next to the bass damped, as in E/G#
        return false;
      }
    }
    return kept >= 2;
  }
  // The strings that move are those of the notes the chord lacks, or as many as it adds.
  const std::uint16_t added = static_cast<std::uint16_t>(chord.Notes.Bits() & ~parent.Notes.Bits());
  const std::uint16_t lacking = static_cast<std::uint16_t>(parent.Notes.Bits() & ~chord.Notes.Bits());
  int moved = 0, mustMove = 0;
  for (int s = 1; s <= StringCount; ++s) {
    if (parentFrets[s] >= 0 && (lacking & NoteBitOf(Note(strings, s, parentFrets[s]))) != 0) ++mustMove;
    if (frets[s] == parentFrets[s]) continue;
    if (frets[s] < 0 || parentFrets[s] < 0) return false;
    if ((added & NoteBitOf(Note(strings, s, frets[s]))) == 0) return false;
    ++moved;
  }
  return moved <= std::max(mustMove, BitCount16(added));
}

bool IsColourChord(const ChordToVoice& chord) {
  const std::array<bool, 13> has = IntervalsOf(chord);
  if (IsDiminishedSeventh(has)) return true;
  if (!has[MinorSeventh] && !has[MajorSeventh]) return false;
  if (!has[MinorThird] && !has[MajorThird]) return false;  // a sus chord keeps its parent's grip
  const bool sharpNinth = has[MinorThird] && has[MajorThird];
  return sharpNinth || has[FlatNinth] || has[Ninth] || has[Fourth] || has[FlatFifth] || has[SharpFifth] ||
         has[Sixth];
}

bool IsStandardGrip(const Position& frets, const ChordToVoice& chord, const OpenStrings& strings) {
  const std::array<bool, 13> has = IntervalsOf(chord);
  // Chord books give the extended chords open shapes too (E9, Em9, Fmaj9), the altered ones and
  // the diminished not.
  const bool altered = IsDiminishedSeventh(has) || has[FlatFifth] || (has[SharpFifth] && !has[Fifth]) ||
                       has[FlatNinth] || (has[MinorThird] && has[MajorThird]);
  bool open = false, low = true;
  for (int s = 1; s <= StringCount; ++s) {
    open = open || frets[s] == 0;
    low = low && frets[s] <= OpenPositionTop;
  }
  if (!altered && open && low) return true;
  struct Voice {
    int Pitch, Interval;
  };
  std::vector<Voice> voices;
  for (int s = StringCount; s >= 1; --s) {
    if (frets[s] < 0) continue;
    voices.push_back({strings.Pitches[s] + frets[s], WrapNote(Note(strings, s, frets[s]) - chord.Root + 1)});
  }
  std::sort(voices.begin(), voices.end(), [](const Voice& a, const Voice& b) { return a.Pitch < b.Pitch; });
  if (voices.size() < 3) return false;
  // The third and the seventh: with both thirds (a 7#9) the major one is the third; a diminished
  // seventh's seventh is the sixth's note.
  const int third = has[MajorThird] ? MajorThird : MinorThird;
  const int seventh = has[MajorSeventh] ? MajorSeventh : has[MinorSeventh] ? MinorSeventh : Sixth;
  std::vector<int> order;  // the intervals in the order they first sound from the bottom
  for (const Voice& v : voices) {
    if (std::find(order.begin(), order.end(), v.Interval) == order.end()) order.push_back(v.Interval);
  }
  // Books root the shells on string 6 or 5, where a strum's bass lies.
  int bassString = StringCount;
  while (frets[bassString] < 0) --bassString;
  if (order.size() >= 3 && order[0] == 1 && bassString >= 5 &&
      ((order[1] == third && order[2] == seventh) || (order[1] == seventh && order[2] == third))) {
    return true;
  }
  if (voices.size() != 4 || order.size() != 4) return false;
  const int p1 = voices[0].Pitch, p2 = voices[1].Pitch, p3 = voices[2].Pitch, p4 = voices[3].Pitch;
  const int raised = p1 + 12;
  const bool drop2 = p3 < raised && raised < p4;
  const bool drop3 = p2 < raised && raised < p3;
  return (drop2 || drop3) && p4 - p2 < 12;
}

}  // namespace velmora
