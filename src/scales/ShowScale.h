// Scale mode: a listed scale or the user scale on the current root, on every fret and key.
#pragma once

#include "globals/Globals.h"
#include "screen/Gfx.h"
#include "screen/ListBoxes.h"

namespace velmora {

// The slot shown: 0 (the user scale) when UserScale is set, else the scale list's selected
// row + 1 (0 again when no row is selected).
int ScaleSlot(const Globals& g, const ListBoxes& lists);

// Computes ScaleNotes and shows them: the keys relit in one octave from the root, the open
// strings named at the nut, a dot on every scale note of frets 1..12, frets 13..24 as a copy of
// them, and the Scale box.
void ShowScale(Globals& g, Gfx& gfx, const ListBoxes& lists);

// Makes the user scale the root and the intervals of all lit keys (stored as intervals, so it
// follows a change of root), sets UserScale and shows it.
void ScaleFromKeys(Globals& g, Gfx& gfx, const ListBoxes& lists);

}  // namespace velmora
