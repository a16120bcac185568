// Fingerings and finger numbers as text, string 6 first, as velmora-cli positions prints them.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "fingering/FingerNumbers.h"

namespace velmora {

// "x 3 2 0 1 0": x muted, 0 open, the fret otherwise.
std::string FretsText(const Position& frets);

// "x 3 2 0 1 0": x muted, 0 open, 1..4 the finger, T the thumb; "none" when no hand holds the
// fingering.
std::string FingersText(const std::optional<HandShape>& hand);

// Six words separated by blanks, tabs or commas, string 6 first: x (or X, or -1) muted, 0..24 the
// fret. Nothing for anything else.
std::optional<Position> ReadFrets(std::string_view text);

}  // namespace velmora
