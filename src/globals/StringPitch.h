// Pitches of the strings as MIDI note numbers: what each string sounds open and at a fret, in any
// tuning of note names.
#pragma once

#include <array>

namespace velmora {

// Standard tuning's pitches of strings 1..6 ([0] unused): E4 B3 G3 D3 A2 E2.
inline constexpr std::array<int, 7> StandardStringPitch = {0, 64, 59, 55, 50, 45, 40};

// The open pitch of string s (1..6) tuned to note (1 C .. 12 B): that note in the octave nearest
// to the string's standard pitch; at six semitones either way the lower one, so a string is
// never tightened further than it is loosened.
constexpr int OpenStringPitch(int s, int note) {
  const int standard = StandardStringPitch[static_cast<std::size_t>(s)];
  // Pitch class of the note (C = 0) and how far it lies above the standard pitch's class.
  const int up = ((note - 1) - standard % 12 + 12) % 12;
  return up <= 6 ? (up == 6 ? standard - 6 : standard + up) : standard + up - 12;
}

// The pitch of string s at fret f (0 open) under tuning note `note`.
constexpr int StringPitch(int s, int note, int fret) { return OpenStringPitch(s, note) + fret; }

}  // namespace velmora
