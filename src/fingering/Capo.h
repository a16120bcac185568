// The capo: the frets it may sit on, and what the strings sound with it.
#pragma once

#include <array>
#include <optional>
#include <string_view>

namespace velmora {

// The note string s sounds at fret 0 in the tuning (strings 1..6, [0] unused; 1 C .. 12 B).
using Tuning = std::array<int, 7>;

// A capo sits on fret 1 to MaxCapo: above it the neck has too few frets left for the shapes.
inline constexpr int MaxCapo = 12;

// The capo's fret written as a plain decimal number from 1 to MaxCapo (as --capo and a song's
// capo line give it), or nothing.
std::optional<int> ReadCapo(std::string_view text);

// The notes the strings sound with a capo on fret capo.
Tuning CapoTuning(const Tuning& tuning, int capo);

// The strings as a fingering sees them with the capo on: the note and the pitch (MIDI number)
// each sounds at the capo's fret, which a fingering counts as 0.
struct OpenStrings {
  Tuning Notes{};
  std::array<int, 7> Pitches{};
  bool operator==(const OpenStrings&) const = default;
};
OpenStrings StringsWithCapo(const Tuning& tuning, int capo = 0);

}  // namespace velmora
