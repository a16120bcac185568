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
  const auto has = [&](int s) { return (intervals >> s & 1U) != 0; };
  std::vector<SpelledNote> notes;
  for (int s = 0; s < 12; ++s) {
    if (!has(s)) continue;
    int letters = 0;
    switch (s) {
      case 0:
        letters = 0;
        break;
      case 1:
      case 2:
        letters = 1;
        break;
      case 3:
        letters = has(4) ? 1 : 2;
        break;
      case 4:
        letters = 2;
        break;
      case 5:
        letters = 3;
        break;
      case 6:
        letters = has(7) ? 3 : 4;
        break;
      case 7:
        letters = 4;
        break;
      case 8:
        letters = has(7) ? 5 : 4;
        break;
      case 9:
        letters = has(3) && has(6) && !has(7) && !has(10) && !has(11) ? 6 : 5;
        break;
      default:
        letters = 6;
        break;
    }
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
