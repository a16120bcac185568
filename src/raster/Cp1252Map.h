// Windows-1252 bytes (the program's own text) to Unicode code points.
#pragma once

namespace velmora {

// The Unicode code point of a Windows-1252 byte; the five unassigned bytes map to themselves
// as C1 controls, so no byte is lost.
char32_t Cp1252CodePoint(unsigned char c);

}  // namespace velmora
