// Start values of the shared state.
#include "globals/Globals.h"

namespace velmora {

void SetDefaults(Globals& g) {
  g.KeyLit.fill(0);
  g.Frets = StartFrets;
  g.Tuning = StartTuning;
  g.ChordNotes.Clear();
  g.ScaleNotes.Clear();
  g.ChordReady = 0;
  g.RootNote = 1;
  g.Mode = 1;
  g.UserScale = 0;
  g.FirstPaint = 1;
  g.ChordName.clear();
  g.DiagramLine = 0;
  g.FilterOn = 0;
}

}  // namespace velmora
