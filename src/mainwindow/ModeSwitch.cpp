// Switching between chord mode and scale mode: lists, tuning and instruments back to the start.
#include "mainwindow/Logic.h"
#include "screen/Marks.h"

namespace velmora {

void Logic::SwitchMode() {
  for (ListId list : {ListId::ListBox1, ListId::ListBox2, ListId::ListBox3, ListId::ListBox4}) {
    Lists_.Select(list, 0);
  }
  G_.Tuning = StartTuning;
  for (int s = 1; s <= StringCount; ++s) {
    WriteOpenNote(Gfx_, s, "  ");
    WriteTuningNote(Gfx_, s, "  ");
    WriteTuningNote(Gfx_, s, NoteNames[G_.Tuning[s]]);
  }
  if (G_.Mode == 1) {
    G_.Mode = 2;
    Lists_.Enable(ListId::ListBox2, false);
    Lists_.Enable(ListId::ListBox3, true);
    Gfx_.ShowChordBox("");
    Gfx_.ShowInversionBox("");
    G_.RootNote = 1;
    G_.UserScale = 0;
    ShowScale();
  } else {
    G_.Mode = 1;
    Lists_.Enable(ListId::ListBox2, true);
    Lists_.Enable(ListId::ListBox3, false);
    G_.Frets = StartFrets;
    G_.ChordNotes.Clear();
    G_.ChordReady = 0;
    G_.RootNote = 1;
    // Every dot of the scale goes; the start shape's marks come back with its first position.
    for (int f = 1; f <= FretCount; ++f) {
      for (int s = 1; s <= StringCount; ++s) Gfx_.ClearFretNote(f, s);
    }
    Gfx_.ShowScaleBox("");
    NotesFromFrets();
    ChordToKeyboard();
    ChordToFretboard();
  }
}

}  // namespace velmora
