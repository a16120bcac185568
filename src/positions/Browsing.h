// Browsing: stepping through the stored positions on the fretboard, and the playability filter.
#pragma once

#include <array>

#include "globals/Globals.h"
#include "screen/Gfx.h"
#include "screen/Shell.h"
#include "positions/PositionFinder.h"

namespace velmora {

// Show the next (previous) stored position, wrapping at both ends: the old marks of every string
// are taken off, the open strings named left of the nut and the strings below the root string
// muted. Nothing happens without a ready chord or with no position stored.
void ShowNextPosition(Globals& g, PositionFinder& finder, Gfx& gfx);
void ShowPrevPosition(Globals& g, PositionFinder& finder, Gfx& gfx);

// Whether a hand can hold the candidate (strings 1..6) once the strings below rootString are
// muted.
bool IsPlayable(const std::array<int, 7>& candidate, int rootString);

// Switches the filter and says so in the main window's caption; takes effect at the next search.
void ToggleFilter(Globals& g, Shell& shell);

}  // namespace velmora
