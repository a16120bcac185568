// A chord diagram as a picture: the usual chord box, written as plain SVG text.
#pragma once

#include <array>
#include <string>
#include <string_view>

namespace velmora {

// Every chord box has this size in SVG units; the viewBox is "0 0 ChordBoxWidth ChordBoxHeight".
inline constexpr int ChordBoxWidth = 140;
inline constexpr int ChordBoxHeight = 160;

// The chord box of a fingering (strings 1..6; -1 muted, 0 open) under the chord's name
// (Windows-1252). It shows the same four frets from the same start fret as the diagram text, so
// a fret beyond them is left out there too. Open and muted strings are drawn as a ring and a
// cross rather than letters, so only the name and the start fret depend on the font. The same
// input always gives the same bytes.
std::string ChordBoxSvg(const std::string& chordName, const std::array<int, 7>& frets);

// Windows-1252 text as UTF-8 that may stand in XML character data or a quoted attribute.
std::string XmlText(std::string_view cp1252);

}  // namespace velmora
