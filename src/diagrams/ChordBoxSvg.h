// A chord diagram as a picture: the chord box drawing written as plain SVG text.
#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "diagrams/ChordBox.h"

namespace velmora {

// The chord box of a fingering (strings 1..6; -1 muted, 0 open) under the chord's name
// (UTF-8). It shows the same four frets from the same start fret as the diagram text, so
// a fret beyond them is left out there too. Open and muted strings are drawn as a ring and a
// cross rather than letters, so only the name and the start fret depend on the font. The same
// input always gives the same bytes.
std::string ChordBoxSvg(const std::string& chordName, const std::array<int, 7>& frets);

// A whole SVG document of the drawing, its viewBox "0 0 Width Height" in box units.
std::string ChordBoxSvg(const ChordBoxDrawing& drawing);

// The elements alone, one a line, in drawing order; runs of stroked shapes stand in one group.
std::string SvgElements(const std::vector<BoxElement>& elements);

// UTF-8 text as it may stand in XML character data or a quoted attribute: the markup signs
// escaped, control characters (which XML 1.0 cannot hold) as '?', and bytes that are not UTF-8 as
// the replacement character.
std::string XmlText(std::string_view utf8);

}  // namespace velmora
