// Logic: the main window's behaviour, everything Form1 does, without a toolkit.
#pragma once

#include <string>

#include "globals/Globals.h"
#include "screen/Gfx.h"
#include "screen/ListBoxes.h"
#include "screen/Shell.h"
#include "screen/Titles.h"
#include "screen/VirtualKeys.h"
#include "positions/PositionFinder.h"
#include "raster/Canvas.h"

namespace velmora {

class Logic {
 public:
  Logic(Shell& shell, const TextRenderer& sans);

  // The show event: reads the configuration, sets the start state and fills the lists.
  // False when the configuration was rejected: its message has been shown and the program
  // must end without using the window.
  bool FormShow(const std::string& configPath = "chords.cfg");
  // The paint event: rebuilds the picture from the state.
  void FormPaint();
  // Key-down with a Windows virtual-key code, seen before the focused control.
  void FormKeyDown(int key);
  // A press of a mouse button at a client pixel.
  void FormMouseDown(int x, int y, MouseButton button);

  // Operations reached through the keys and, later, the lists.
  void NameChord(int kind);
  void FindPositions(int direction);

  const Globals& State() const { return G_; }
  Globals& State() { return G_; }
  const PositionFinder& Finder() const { return Finder_; }
  const ListBoxes& Lists() const { return Lists_; }
  const Canvas& Picture() const { return Canvas_; }
  Gfx& Drawing() { return Gfx_; }

 private:
  Shell& Shell_;
  Globals G_;
  PositionFinder Finder_;
  Canvas Canvas_;
  Gfx Gfx_;
  ListBoxes Lists_;
};

}  // namespace velmora
