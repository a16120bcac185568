// The note sources and the copies of the chord onto the keyboard and the fretboard.
#include "analysis/NoteSources.h"

#include "analysis/ChordNamer.h"
#include "screen/Marks.h"

namespace velmora {

namespace {

// The current chord lives in Globals as ChordNotes over RootNote; each source fills these two and
// then has the chord named. A chord read off the strings or keys is only named, with ChordReady
// set to 0. A transposed or listed chord is also copied to the fretboard and then the keyboard.
void NameBoth(Globals& g, Gfx& gfx) {
  NameChord(g, gfx, 1);
  NameChord(g, gfx, 2);
}

void OnBothInstruments(Globals& g, PositionFinder& finder, Gfx& gfx) {
  NameBoth(g, gfx);
  ChordToFretboard(g, finder, gfx);
  ChordToKeyboard(g, gfx);
}

}  // namespace

FretChord ChordOfFrets(const Globals& g) {
  FretChord chord{{}, g.RootNote};
  for (int s = 1; s <= StringCount; ++s) {
    if (g.Frets[s] == -1) continue;
    const int n = StringNote(g.Tuning[s], g.Frets[s]);
    chord.Notes.Add(n);
    // Each played string overwrites the root, so with strings 2 and 5 played, the note of string 5
    // stays.
    chord.Root = n;
  }
  return chord;
}

void NotesFromFrets(Globals& g, Gfx& gfx) {
  const FretChord chord = ChordOfFrets(g);
  g.ChordNotes = chord.Notes;
  g.RootNote = chord.Root;
  g.ChordReady = 0;
  NameBoth(g, gfx);
}

void NotesFromKeys(Globals& g, Gfx& gfx) {
  g.ChordNotes.Clear();
  // This counts keys, not different notes: two lit keys an octave apart use up two of the six.
  int taken = 0;
  for (int k = 1; k <= KeyCount && taken < 6; ++k) {
    if (g.KeyLit[k] == 0) continue;
    g.ChordNotes.Add(KeyNote(k));
    if (taken == 0) g.RootNote = KeyNote(k);
    ++taken;
  }
  g.ChordReady = 0;
  NameBoth(g, gfx);
}

void TransposeChord(Globals& g, PositionFinder& finder, Gfx& gfx, int root) {
  // The shift must be taken before RootNote is overwritten. It can be negative: from root 10 to 3
  // it is -7, and note 2 becomes -5, which wraps to 7.
  const int shift = root - g.RootNote;
  g.RootNote = root;
  noteset moved;
  for (int j = 1; j <= 12; ++j) {
    if (g.ChordNotes.Has(j)) moved.Add(WrapNote(j + shift));
  }
  g.ChordNotes = moved;
  OnBothInstruments(g, finder, gfx);
}

void NotesFromChordList(Globals& g, PositionFinder& finder, Gfx& gfx, int index) {
  g.ChordNotes.Clear();
  const chordrecord& chord = g.Chords[static_cast<std::size_t>(index)];
  for (int i = 1; i <= 6; ++i) g.ChordNotes.Add(IntervalNote(chord.Values[i], g.RootNote));
  OnBothInstruments(g, finder, gfx);
}

void ChordToKeyboard(Globals& g, Gfx& gfx) {
  const bool enough = g.ChordNotes.Count() >= 3;
  if (enough) g.ChordReady = 1;
  UnlightAllKeys(g, gfx);
  if (!enough) return;
  LightInOctave(g, gfx, g.ChordNotes);
}

void ChordToFretboard(Globals& g, PositionFinder& finder, Gfx& gfx) {
  if (g.ChordNotes.Count() >= 3) g.ChordReady = 1;
  for (int s = 1; s <= StringCount; ++s) {
    TakeOffStringMark(g, gfx, s);
    g.Frets[s] = -1;
  }
  FindPositions(g, finder, gfx, 1);
}

}  // namespace velmora
