// The string marks, tuning labels and lit keys, drawn and kept in step with the state.
#include "screen/Marks.h"

#include "screen/Geometry.h"

namespace velmora {

// Marks are drawn through Gfx alone; the key functions also write KeyLit, which records the keys
// to unlight later.
void WriteOpenNote(Gfx& gfx, int s, std::string_view text) {
  gfx.WriteNote(geometry::OpenNoteColumn, geometry::StringTextRow(s), text);
}

void WriteTuningNote(Gfx& gfx, int s, std::string_view text) {
  gfx.WriteNote(geometry::TuningNoteColumn, geometry::StringTextRow(s), text);
}

void TakeOffStringMark(Gfx& gfx, int s, int fret) {
  // A fret outside 0 to FretCount, as for a muted string, matches neither branch and nothing is
  // erased.
  if (fret >= 1 && fret <= FretCount) {
    gfx.ClearFretNote(fret, s);
  } else if (fret == 0) {
    WriteOpenNote(gfx, s, "  ");
  }
}

void ShowStringMark(Gfx& gfx, int s, int fret, int tuning) {
  if (fret >= 1 && fret <= FretCount) {
    gfx.ShowFretNote(fret, s);
  } else if (fret == 0) {
    WriteOpenNote(gfx, s, NoteNames[tuning]);
  }
}

void UnlightAllKeys(Globals& g, Gfx& gfx) {
  for (int k = 1; k <= KeyCount; ++k) {
    if (g.KeyLit[k] != 0) gfx.UnlightKey(k);
    g.KeyLit[k] = 0;
  }
}

void LightInOctave(Globals& g, Gfx& gfx, const noteset& notes) {
  for (int j = 1; j <= 12; ++j) {
    if (!notes.Has(j)) continue;
    // Notes from the root up take the lower octave: with RootNote 10, note 10 lights key 22 and
    // note 9 key 33.
    const int key = j >= g.RootNote ? j + 12 : j + 24;
    gfx.LightKey(key);
    g.KeyLit[key] = 1;
  }
}

}  // namespace velmora
