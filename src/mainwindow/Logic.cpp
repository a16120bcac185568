// The window's state and the rules' operations, bound to it.
#include "mainwindow/Logic.h"

#include "analysis/ChordNamer.h"
#include "analysis/NoteSources.h"
#include "scales/ShowScale.h"

namespace velmora {

Logic::Logic(Shell& shell, const TextRenderer& sans)
    : Shell_(shell), Canvas_(sans), Gfx_(Canvas_, G_.Tuning), Lists_(shell) {
  Canvas_.Fill(WindowColour);
}

void Logic::NameChord(int kind) { velmora::NameChord(G_, Gfx_, kind); }
void Logic::FindPositions(int direction) { velmora::FindPositions(G_, Finder_, Gfx_, direction); }
void Logic::NotesFromFrets() { velmora::NotesFromFrets(G_, Gfx_); }
void Logic::NotesFromKeys() { velmora::NotesFromKeys(G_, Gfx_); }
// The lists keep their positions inside their items; a position outside them is ignored.
void Logic::TransposeChord(int root) {
  if (root >= 1 && root <= 12) velmora::TransposeChord(G_, Finder_, Gfx_, root);
}
void Logic::NotesFromChordList(int index) {
  if (index >= 1 && index <= G_.ChordCount) velmora::NotesFromChordList(G_, Finder_, Gfx_, index);
}
void Logic::ChordToKeyboard() { velmora::ChordToKeyboard(G_, Gfx_); }
void Logic::ChordToFretboard() { velmora::ChordToFretboard(G_, Finder_, Gfx_); }
void Logic::ShowScale() { velmora::ShowScale(G_, Gfx_, Lists_); }
void Logic::ScaleFromKeys() { velmora::ScaleFromKeys(G_, Gfx_, Lists_); }

}  // namespace velmora
