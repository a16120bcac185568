// The diagram commands: chord diagrams of the fretboard, all positions of a chord, scale charts,
// and the clear. The text lives here; the diagram window only mirrors it.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "diagrams/DiagramText.h"
#include "globals/Globals.h"
#include "positions/PositionFinder.h"
#include "screen/Gfx.h"
#include "screen/ListBoxes.h"
#include "screen/Shell.h"

namespace velmora {

// A block of diagrams ends when its first line passes this many characters.
inline constexpr int BlockWidth = 65;

// The names of the open strings, string 6 first, separated by ", ".
std::string DiagramHeader(const std::array<int, 7>& tuning);

// The fret of a diagram's first row: the lowest fretted fret, but 1 when no string is fretted
// above fret 4 and some string is open, so an open chord keeps its nut.
int DiagramStartFret(const std::array<int, 7>& frets);

// The six rows of one chord diagram (name, mute row, four fret rows), all of the name row's
// width (10 or more).
std::array<std::string, 6> ChordDiagramRows(const std::string& chordName, const std::array<int, 7>& frets);

// The twelve lines of a scale chart: header, empty, fret numbers, empty, strings 1..6, two empty.
std::vector<std::string> ScaleChartLines(const std::string& title, const std::array<int, 7>& tuning,
                                         const noteset& scaleNotes);

// Empties the text and writes the header from the tuning now; DiagramLine becomes 3.
void ClearDiagrams(Globals& g, DiagramText& text);

// Appends one chord diagram at DiagramLine, starting a new block when the line is full: the
// layout of every chord diagram the commands below write.
void AppendChordDiagram(Globals& g, DiagramText& text, const ChordDiagram& diagram);

// What the diagram commands act on.
struct DiagramContext {
  Globals& G;
  PositionFinder& Finder;
  Gfx& Drawing;
  DiagramText& Text;
  Shell& Window;
  const ListBoxes& Lists;
};

// Shows the diagram window (a hidden one is cleared first), gives the focus back to the main
// window's focus holder, then appends the diagram of the fretboard as shown.
void AddChordDiagram(DiagramContext& c);
// The diagrams of every position of the chord on the fretboard, window after window from the
// first; ends with the first window searched again and its first position shown.
void AddAllDiagrams(DiagramContext& c);
// The chart of the current scale, after the text.
void AddScaleChart(DiagramContext& c);

}  // namespace velmora
