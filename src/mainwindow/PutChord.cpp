// A chord from outside the window (the songbook's current chord) put on the strings, as if each
// string had been pressed there.
#include "mainwindow/Logic.h"
#include "screen/Marks.h"
#include "sound/NotePlan.h"

namespace velmora {

void Logic::PutChord(const Position& frets, ChordSound sound) {
  if (G_.Mode != 1) return;
  const Sounding before = NowSounding();
  for (int s = 1; s <= StringCount; ++s) {
    const int fret = frets[static_cast<std::size_t>(s)];
    if (fret < -1 || fret > FretCount || fret == G_.Frets[s]) continue;
    TakeOffStringMark(G_, Gfx_, s);
    G_.Frets[s] = fret;
    ShowStringMark(G_, Gfx_, s);
  }
  NotesFromFrets();
  if (sound == ChordSound::Strum) {
    // Not asked for: a song played with no sound tells so once, not at each of its chords.
    Play(FretboardPlan(G_), false);
  } else {
    PlayIfNew(before);
  }
}

}  // namespace velmora
