// The marks the rules keep in step with the state: a string's dot or open-string name, the
// tuning labels, and the lit keys of a chord or scale.
#pragma once

#include <string_view>

#include "globals/Globals.h"
#include "screen/Gfx.h"

namespace velmora {

// Small text left of the nut (the open-string name) or right of the board (the tuning label) of
// string s; "  " erases either.
void WriteOpenNote(Gfx& gfx, int s, std::string_view text);
void WriteTuningNote(Gfx& gfx, int s, std::string_view text);

// Takes the mark of string s at `fret` off the fretboard: its dot, or its open-string name. A
// muted string has none.
void TakeOffStringMark(Gfx& gfx, int s, int fret);
// Draws the mark of string s at `fret` under its tuning: its dot, or its open-string name.
void ShowStringMark(Gfx& gfx, int s, int fret, int tuning);
// The same for the fret Frets holds now (Frets is not changed).
inline void TakeOffStringMark(const Globals& g, Gfx& gfx, int s) { TakeOffStringMark(gfx, s, g.Frets[s]); }
inline void ShowStringMark(const Globals& g, Gfx& gfx, int s) {
  ShowStringMark(gfx, s, g.Frets[s], g.Tuning[s]);
}

// Unlights every lit key and clears KeyLit.
void UnlightAllKeys(Globals& g, Gfx& gfx);
// Lights the notes in one octave upward from key RootNote + 12: a note below the root goes to
// the octave above.
void LightInOctave(Globals& g, Gfx& gfx, const noteset& notes);

}  // namespace velmora
