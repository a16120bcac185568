// The note sources: every way the current chord (ChordNotes over RootNote) is built, and the
// two copies of it onto the other instrument.
#pragma once

#include "globals/Globals.h"
#include "positions/PositionFinder.h"
#include "screen/Gfx.h"

namespace velmora {

// From the strings: every played string gives its note; the highest-numbered one the root.
// Clears ChordReady, then names the chord and its inversion.
void NotesFromFrets(Globals& g, Gfx& gfx);

// From the lit keys: the six lowest lit keys count, the lowest gives the root. Clears
// ChordReady, then names the chord and its inversion. The keys stay as they are.
void NotesFromKeys(Globals& g, Gfx& gfx);

// The same chord moved to a new root (1..12), named and put on both instruments.
void TransposeChord(Globals& g, PositionFinder& finder, Gfx& gfx, int root);

// The chord type at slot index (1..ChordCount) over the current root, named and put on both
// instruments.
void NotesFromChordList(Globals& g, PositionFinder& finder, Gfx& gfx, int index);

// Lights the chord in close position upward from key RootNote + 12 after unlighting every key;
// a chord of fewer than three notes leaves the keyboard dark. Sets ChordReady for three or more.
void ChordToKeyboard(Globals& g, Gfx& gfx);

// Mutes every string, then (for a ready chord) searches its positions and shows the first.
// Sets ChordReady for three or more notes.
void ChordToFretboard(Globals& g, PositionFinder& finder, Gfx& gfx);

// The notes of the played strings, and the note of the highest-numbered one (or `root` when
// every string is muted): the computation NotesFromFrets and the repaint share.
struct FretChord {
  noteset Notes;
  int Root;
};
FretChord ChordOfFrets(const Globals& g);

}  // namespace velmora
