// The mouse on the main window: the zone under the pointer and its four operations, each
// redrawing exactly the marks that changed before the chord or the scale is rebuilt.
#include "mainwindow/Logic.h"
#include "screen/Marks.h"
#include "screen/Zones.h"

namespace velmora {

namespace {

// Right button on the strings or at the nut: every string muted.
void MuteAllStrings(Globals& g, Gfx& gfx) {
  for (int s = 1; s <= StringCount; ++s) {
    TakeOffStringMark(g, gfx, s);
    g.Frets[s] = -1;
  }
}

}  // namespace

void Logic::FormMouseDown(int x, int y, MouseButton button) {
  using geometry::Zone;
  const Zone zone = geometry::ZoneAt(x, y);
  const Sounding before = NowSounding();
  if (G_.Mode == 1) {
    switch (zone) {
      case Zone::Keyboard:
        KeyboardClick(x, y, button);
        break;
      case Zone::Strings:
        StringClick(x, y, button);
        break;
      case Zone::Nut:
        NutClick(x, y, button);
        break;
      case Zone::TuningColumn:
        TuningClick(x, y, button);
        break;
      case Zone::None:
        break;
    }
  } else if (zone == Zone::Keyboard) {
    KeyboardClick(x, y, button);
  } else if (zone == Zone::TuningColumn) {
    TuningClick(x, y, button);
  }
  PlayIfNew(before);
}

void Logic::KeyboardClick(int x, int y, MouseButton button) {
  if (button == MouseButton::Right) {
    UnlightAllKeys(G_, Gfx_);
  } else {
    const int key = geometry::KeyAt(x, y);
    if (G_.KeyLit[key] == 0) {
      Gfx_.LightKey(key);
      G_.KeyLit[key] = 1;
    } else {
      Gfx_.UnlightKey(key);
      G_.KeyLit[key] = 0;
    }
  }
  if (G_.Mode == 1) {
    NotesFromKeys();
  } else {
    ScaleFromKeys();
  }
}

void Logic::StringClick(int x, int y, MouseButton button) {
  const int s = geometry::StringAt(y), f = geometry::FretAt(x);
  if (button == MouseButton::Right) {
    MuteAllStrings(G_, Gfx_);
  } else {
    const int old = G_.Frets[s];
    TakeOffStringMark(G_, Gfx_, s);
    if (old == f) {
      // Pressing the fret that is already pressed mutes the string.
      G_.Frets[s] = -1;
    } else {
      Gfx_.ShowFretNote(f, s);
      G_.Frets[s] = f;
    }
  }
  NotesFromFrets();
}

void Logic::NutClick(int /*x*/, int y, MouseButton button) {
  const int s = geometry::StringAt(y);
  if (button == MouseButton::Right) {
    MuteAllStrings(G_, Gfx_);
  } else if (G_.Frets[s] == 0) {
    WriteOpenNote(Gfx_, s, "  ");
    G_.Frets[s] = -1;
  } else {
    // Fretted or muted: the string becomes open.
    TakeOffStringMark(G_, Gfx_, s);
    WriteOpenNote(Gfx_, s, NoteNames[G_.Tuning[s]]);
    G_.Frets[s] = 0;
  }
  NotesFromFrets();
}

void Logic::TuningClick(int /*x*/, int y, MouseButton button) {
  const int s = geometry::StringAt(y);
  const bool chordMode = G_.Mode == 1;
  if (chordMode) TakeOffStringMark(G_, Gfx_, s);
  WriteTuningNote(Gfx_, s, "  ");
  if (button == MouseButton::Left) G_.Tuning[s] = WrapNote(G_.Tuning[s] + 1);
  if (button == MouseButton::Right) G_.Tuning[s] = WrapNote(G_.Tuning[s] - 1);
  if (chordMode) ShowStringMark(G_, Gfx_, s);
  WriteTuningNote(Gfx_, s, NoteNames[G_.Tuning[s]]);
  if (chordMode) {
    NotesFromFrets();
  } else {
    ShowScale();
  }
}

}  // namespace velmora
