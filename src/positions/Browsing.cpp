// Browsing the stored positions and the playability rule.
#include "positions/Browsing.h"

#include <algorithm>
#include <string>

#include "screen/Marks.h"
#include "screen/Titles.h"

namespace velmora {

namespace {

// CurrentPosition must already lie in 1..PositionCount; both callers wrap it before calling.
void ShowCurrentPosition(Globals& g, const PositionFinder& finder, Gfx& gfx) {
  const Position& position = finder.Positions[finder.CurrentPosition];
  // The clamp keeps the string index within position and g.Frets whatever root string the finder
  // holds.
  const int rootString = std::clamp(finder.RootString, 0, StringCount);
  for (int s = 1; s <= rootString; ++s) {
    const int v = position[s];
    // The old mark is taken off while g.Frets still holds the old fret, and the new one is drawn
    // only after the value has changed.
    TakeOffStringMark(g, gfx, s);
    g.Frets[s] = v;
    ShowStringMark(g, gfx, s);
  }
  for (int s = rootString + 1; s <= StringCount; ++s) {
    TakeOffStringMark(g, gfx, s);
    g.Frets[s] = -1;
  }
}

// The upper bound keeps CurrentPosition, once wrapped, inside the Positions array.
bool CanBrowse(const Globals& g, const PositionFinder& finder) {
  return g.ChordReady != 0 && finder.PositionCount >= 1 && finder.PositionCount <= MaxPositions;
}

}  // namespace

void ShowNextPosition(Globals& g, PositionFinder& finder, Gfx& gfx) {
  if (!CanBrowse(g, finder)) return;
  // A search leaves CurrentPosition at 0, so the first step lands on 1. With 5 positions stored,
  // stepping on from 5 gives 6, which wraps to 1.
  if (++finder.CurrentPosition > finder.PositionCount || finder.CurrentPosition < 1)
    finder.CurrentPosition = 1;
  ShowCurrentPosition(g, finder, gfx);
}

void ShowPrevPosition(Globals& g, PositionFinder& finder, Gfx& gfx) {
  if (!CanBrowse(g, finder)) return;
  // Stepping back from 1 gives 0, and from a fresh search's 0 gives -1; both wrap to the last
  // position.
  if (--finder.CurrentPosition < 1 || finder.CurrentPosition > finder.PositionCount) {
    finder.CurrentPosition = finder.PositionCount;
  }
  ShowCurrentPosition(g, finder, gfx);
}

// Counts open and fretted strings, then judges whether four fingers, or a barre at the lowest fret
// plus three more, can hold them. Frets 1 1 2 3 3 1 on strings 1..6 pass: six are fretted, but
// only three lie above the barre at fret 1.
bool IsPlayable(const std::array<int, 7>& candidate, int rootString) {
  std::array<int, 7> p = candidate;
  // The lower limit of 1 keeps the index valid when rootString is negative.
  for (int s = std::max(rootString + 1, 1); s <= StringCount; ++s) p[s] = -1;
  int soundingCount = 0, frettedCount = 0, lowestFret = FretCount;
  for (int s = 1; s <= StringCount; ++s) {
    if (p[s] >= 0) ++soundingCount;
    if (p[s] >= 1) {
      ++frettedCount;
      lowestFret = std::min(lowestFret, p[s]);
    }
  }
  const int openCount = soundingCount - frettedCount;
  int aboveCount = 0;
  // These are the strings a barre at lowestFret leaves for the other fingers; muted and open
  // strings never count, as lowestFret is at least 1.
  for (int s = 1; s <= StringCount; ++s) aboveCount += p[s] > lowestFret ? 1 : 0;
  int bassValue = 0;
  // The bass is the sounding string with the highest number, so the scan runs down from
  // StringCount and stops at the first hit.
  for (int s = StringCount; s >= 1; --s) {
    if (p[s] >= 0) {
      bassValue = p[s];
      break;
    }
  }
  const bool onlyBassOpen = openCount == 1 && bassValue == 0;
  // High up the neck an open string is only reachable as the bass below a barre.
  if (lowestFret >= 7 && openCount >= 1) return onlyBassOpen && aboveCount <= 3;
  // Five or six fretted strings need a barre at the lowest fret.
  return frettedCount <= 4 || (aboveCount <= 3 && (openCount == 0 || onlyBassOpen));
}

void ToggleFilter(Globals& g, Shell& shell) {
  // Any nonzero value counts as on. The flag and the caption change together in both branches, so
  // the title keeps telling the filter's state.
  if (g.FilterOn != 0) {
    g.FilterOn = 0;
    shell.SetCaption(ApplicationTitle);
  } else {
    g.FilterOn = 1;
    shell.SetCaption(std::string(ApplicationTitle) + " - filter ON");
  }
}

}  // namespace velmora
