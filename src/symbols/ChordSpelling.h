// Spelling a chord's notes as charts do: each note with the letter of its degree above the root.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "globals/NoteSet.h"
#include "symbols/NoteWords.h"

namespace velmora {

// The note `semitones` above root, spelled with the letter `letters` steps above the root's
// (2 for a third, 4 for a fifth ...) and one sharp or flat; where that letter would need two,
// the plain enharmonic note (a natural where there is one, else the sharp or flat the double
// sign leaned to: Bbb is A, Cbb is Bb).
SpelledNote SpellAbove(SpelledNote root, int letters, int semitones);

// The intervals of a chord (bit s for the note s semitones above the root) spelled as a chart
// spells a chord of them: the third a minor or major third unless both are there (then the
// lower is the sharp ninth), a tritone the flat fifth unless the fifth is there (then the sharp
// eleventh), the minor sixth the sharp fifth unless the fifth is there (then the flat
// thirteenth), the sixth of a diminished triad without a seventh its diminished seventh. In the
// order of the intervals, the root first.
std::vector<SpelledNote> SpellIntervals(SpelledNote root, std::uint16_t intervals);

// The program's name of the notes over root (as the name command gives it), with the root
// spelled as written: the notes Bb D F are "Bb", not "A#". "None" where the namer has no name.
std::string NameAsWritten(const noteset& notes, SpelledNote root);

}  // namespace velmora
