// PositionFinder: the fingerings of the current chord, found window by window along the neck.
#pragma once

#include <array>

#include "globals/Globals.h"

namespace velmora {

class Gfx;

inline constexpr int MaxPositions = 500;

// Six fret values, strings 1..6 ([0] unused): -1 muted, 0 open, 1..24 the fret pressed.
using Position = std::array<int, 7>;

// A window is a (WindowFret, RootString) pair where the root string sounds RootNote; its
// positions hold the root there, mute every lower string (higher number) and take open strings
// or frets within one four-fret span on the strings above it.
struct PositionFinder {
  // FretNotes[s][f]: the note string s sounds at fret f under the tuning of the last search.
  std::array<std::array<int, FretCount + 1>, StringCount + 1> FretNotes{};
  int NoteCount = 0;
  int WindowFret = 0;
  int RootString = 0;
  int ReachBelow = 0;
  int ReachAbove = 0;
  int SpanShift = 0;
  int MaxSpanShift = 0;
  int StepString = 0;
  Position Candidate{};
  // Numbered from 1; entries above PositionCount are left over from earlier windows.
  std::array<Position, MaxPositions + 1> Positions{};
  int PositionCount = 0;
  int CurrentPosition = 0;

  // Moves (WindowFret, RootString) to the next window of rootNote in forward order (fret by fret
  // upward, string 6 down to NoteCount within a fret, fret 24 wrapping to 0); PrevWindow is the
  // exact reverse. Both read FretNotes and NoteCount, which a search sets first, and return false
  // (without looping on) when the state is out of range or no string sounds rootNote.
  bool NextWindow(int rootNote);
  bool PrevWindow(int rootNote);
  // Advances Candidate by one combination from string StepString on, string 1 the fastest digit:
  // open, then the frets of the span upward, then open again with a carry.
  void StepCandidate();

  // One search without drawing: direction 1 finds the first window of the chord, 2 the next
  // window after the kept one, 3 the previous one. Ends at the first window that yields a
  // position, or, when none does, back at the window it started from with PositionCount 0.
  // Does nothing unless g.ChordReady is set. CurrentPosition is 0 afterwards.
  void Search(int direction, const Globals& g);
  // The same search by trying every combination of every span, one StepCandidate at a time.
  // It leaves exactly the state Search leaves, only slower; kept as the reference that the
  // pruned enumeration of Search is checked against.
  void ReferenceSearch(int direction, const Globals& g);

  bool operator==(const PositionFinder&) const = default;
};

// The search, then the first position of the window found is put on the fretboard.
void FindPositions(Globals& g, PositionFinder& finder, Gfx& gfx, int direction);

}  // namespace velmora
