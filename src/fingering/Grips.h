// The grips players learn a chord by: the chord a sus, add, sixth or slash chord is voiced from
// (its parent), whether a fingering keeps that chord's grip, and the standard shell, drop-2 and
// drop-3 grips of the colour chords.
#pragma once

#include <vector>

#include "fingering/Voicing.h"

namespace velmora {

// The chords whose grips a chord is played from, or none: a sus chord's major and minor chord
// (the sus note back to the third); an add, sixth or 6/9 chord's triad (the added notes left
// out); a slash chord's chord without its bass.
std::vector<ChordToVoice> ParentChords(const ChordToVoice& chord);

// Whether frets voice the chord from parentFrets, a grip of its parent. A slash chord: every
// string above its bass as in the grip (two of them sounding at least), one muted at most; any
// other: every string as in the grip, or on a note the parent lacks (the sus note for the third,
// the added note for a doubled one), with the same strings sounding.
bool InParentGrip(const Position& frets, const ChordToVoice& chord, const ChordToVoice& parent,
                  const Position& parentFrets, const OpenStrings& strings);

// A chord whose colour lies in more than its seventh: a seventh chord with a 9th, 11th or 13th, an
// altered fifth or ninth; the half-diminished and the diminished seventh.
bool IsColourChord(const ChordToVoice& chord);

// The grips chord books give colour chords: a shell (the root lowest on string 6 or 5, then the
// third and the seventh, in either order, before any other note), four notes on four strings in
// drop-2 or drop-3 (the second or the third voice from the top of a close chord, an octave down),
// or for an extended chord that is not altered an open-position shape (open strings, frets 1-4).
bool IsStandardGrip(const Position& frets, const ChordToVoice& chord, const OpenStrings& strings);

}  // namespace velmora
