// Logic: the main window's behaviour, everything Form1 does, without a toolkit. The window's
// event handlers and velmora-cli replay call these same entry points.
#pragma once

#include <string>

#include "diagrams/DiagramText.h"
#include "globals/Globals.h"
#include "positions/PositionFinder.h"
#include "raster/Canvas.h"
#include "screen/Gfx.h"
#include "screen/ListBoxes.h"
#include "screen/Shell.h"
#include "screen/Titles.h"
#include "screen/VirtualKeys.h"

namespace velmora {

class Logic {
 public:
  Logic(Shell& shell, const TextRenderer& sans);

  // --- Events of the main window (StartUp.cpp, Paint.cpp, Mouse.cpp, Keys.cpp) ---------------
  // The show event: reads the configuration, sets the start state and fills the lists.
  // False when the configuration was rejected: its message has been shown and the program
  // must end without using the window.
  bool FormShow(const std::string& configPath = "chords.cfg");
  // The paint event: rebuilds the picture from the state; the first one in chord mode also
  // makes the start-up chord.
  void FormPaint();
  // Key-down with a Windows virtual-key code, seen before the focused control.
  void FormKeyDown(int key);
  // A press of a mouse button at a client pixel; outside every zone it does nothing.
  void FormMouseDown(int x, int y, MouseButton button);

  // --- Mouse operations of the zones (Mouse.cpp) ----------------------------------------------
  void KeyboardClick(int x, int y, MouseButton button);
  void StringClick(int x, int y, MouseButton button);
  void NutClick(int x, int y, MouseButton button);
  void TuningClick(int x, int y, MouseButton button);

  // --- Note sources and scale mode, on this window's state (Logic.cpp) ------------------------
  void NameChord(int kind);
  void FindPositions(int direction);
  void NotesFromFrets();
  void NotesFromKeys();
  void TransposeChord(int root);
  void NotesFromChordList(int index);
  void ChordToKeyboard();
  void ChordToFretboard();
  void ShowScale();
  void ScaleFromKeys();

  const Globals& State() const { return G_; }
  Globals& State() { return G_; }
  const PositionFinder& Finder() const { return Finder_; }
  const ListBoxes& Lists() const { return Lists_; }
  ListBoxes& Lists() { return Lists_; }
  const Canvas& Picture() const { return Canvas_; }
  Gfx& Drawing() { return Gfx_; }
  const DiagramText& Diagrams() const { return Diagrams_; }

 private:
  Shell& Shell_;
  Globals G_;
  PositionFinder Finder_;
  Canvas Canvas_;
  Gfx Gfx_;
  ListBoxes Lists_;
  DiagramText Diagrams_;
};

}  // namespace velmora
