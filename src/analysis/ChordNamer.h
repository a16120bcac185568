// ChordNamer: names a set of notes as a chord over a given root, and as its inversion.
#pragma once

#include <string>

#include "globals/Globals.h"
#include "globals/NoteSet.h"
#include "screen/Gfx.h"

namespace velmora {

// The name of the notes over root (a note 1..12, which need not be one of the notes).
// Kind 2 names the inversion: the root goes to the bass ("/" and its name at the end) and
// the next note above it becomes the root; any other kind names the chord itself.
// "None" for notes the rules cannot name, and for a root outside 1..12.
// Names are Windows-1252 bytes: "\xBA" is the diminished-seventh sign.
std::string NameChordText(const noteset& notes, int root, int kind);

// Names ChordNotes over RootNote. Kind 1 shows the name in the Chord box and keeps it in
// ChordName; kind 2 shows the inversion name in the Inversion box. Other kinds do nothing.
void NameChord(Globals& g, Gfx& gfx, int kind);

}  // namespace velmora
