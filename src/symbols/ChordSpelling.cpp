// Spelling notes by degree, and the namer's names with the root as written.
#include "symbols/ChordSpelling.h"

#include "analysis/ChordNamer.h"
#include "globals/NoteNames.h"

namespace velmora {

SpelledNote SpellAbove(SpelledNote root, int letters, int semitones) {
  const int letter = (root.Letter + letters) % 7;
  const int target = WrapNote(root.Note() + semitones);
  int accidental = (target - NaturalNote(letter) + 12) % 12;
  if (accidental > 6) accidental -= 12;
  if (accidental >= -1 && accidental <= 1) return {letter, accidental};
  for (int l = 0; l < 7; ++l) {
    if (NaturalNote(l) == target) return {l, 0};
  }
  // A black key: named from the white key below it when the double sign was sharp, above when flat.
  const int step = accidental > 0 ? 1 : -1;
  for (int l = 0; l < 7; ++l) {
    if (WrapNote(NaturalNote(l) + step) == target) return {l, step};
  }
  return SharpSpelled(target);
}

std::vector<SpelledNote> SpellIntervals(SpelledNote root, std::uint16_t intervals) {
  // The letters above the root of each interval where it is not in doubt: the tritone is the
  // flat fifth, the minor sixth the sharp fifth.
  constexpr int Letters[12] = {0, 1, 1, 2, 2, 3, 4, 4, 4, 5, 6, 6};
  const auto has = [&](int s) { return (intervals >> s & 1U) != 0; };
  std::vector<SpelledNote> notes;
  for (int s = 0; s < 12; ++s) {
    if (!has(s)) continue;
    int letters = Letters[s];
    if (s == 3 && has(4)) letters = 1;                           // the sharp ninth beside the major third
    if ((s == 6 || s == 8) && has(7)) letters = s == 6 ? 3 : 5;  // #11 and b13 beside the fifth
    if (s == 9 && has(3) && has(6) && !has(7) && !has(10) && !has(11)) letters = 6;  // the diminished seventh
    notes.push_back(SpellAbove(root, letters, s));
  }
  return notes;
}

std::string NameAsWritten(const noteset& notes, SpelledNote root) {
  std::string name = NameChordText(notes, root.Note(), 1);
  const std::string_view sharp = NoteNames[static_cast<std::size_t>(root.Note())];
  if (name.starts_with(sharp)) name.replace(0, sharp.size(), root.Text());
  return name;
}

}  // namespace velmora
