// The paint event of the main window: the whole picture rebuilt from the state.
#include "analysis/NoteSources.h"
#include "mainwindow/Logic.h"
#include "screen/Marks.h"

namespace velmora {

namespace {

struct Caption {
  const char* Text;
  int X, Y;
};
constexpr Caption Captions[] = {
    {"Root", 33, 358},   {"Basic Chords", 87, 358}, {"Basic Scales", 195, 358}, {"Basic Tunings", 304, 358},
    {"Chord", 411, 358}, {"Inversion", 411, 411},   {"Scale", 411, 464},
};

}  // namespace

void Logic::FormPaint() {
  // The window system clears the client area to the window colour before each paint.
  Canvas_.Fill(WindowColour);
  Gfx_.DrawFretboard();
  Gfx_.DrawKeyboard();
  for (int s = 1; s <= StringCount; ++s) WriteTuningNote(Gfx_, s, NoteNames[G_.Tuning[s]]);
  for (const auto& caption : Captions) Gfx_.WriteLabel(caption.X, caption.Y, caption.Text);

  if (G_.Mode == 1 && G_.FirstPaint != 0) {
    // The start-up chord: C major from the start shape, named, lit and fingered.
    Gfx_.ShowScaleBox("");
    NotesFromFrets();
    ChordToKeyboard();
    ChordToFretboard();
    G_.FirstPaint = 0;
  } else if (G_.Mode == 1) {
    // The boxes describe the fretboard again; whether the chord may be browsed stays as it was.
    const FretChord chord = ChordOfFrets(G_);
    G_.ChordNotes = chord.Notes;
    G_.RootNote = chord.Root;
    NameChord(1);
    NameChord(2);
    Gfx_.ShowScaleBox("");
    for (int s = 1; s <= StringCount; ++s) ShowStringMark(G_, Gfx_, s);
    for (int k = 1; k <= KeyCount; ++k) {
      if (G_.KeyLit[k] != 0) Gfx_.LightKey(k);
    }
  } else {
    Gfx_.ShowChordBox("");
    Gfx_.ShowInversionBox("");
    ShowScale();
  }
}

}  // namespace velmora
