// The chord, scale and tuning tables that the configuration file fills.
#pragma once

#include <array>
#include <string>

namespace velmora {

// A chord type (six interval numbers) or a tuning (six note numbers, string 6 first).
struct chordrecord {
  std::string Name;             // Windows-1252 bytes, as in the file
  std::array<int, 7> Values{};  // [1..6]; [0] unused
};

// A scale: twelve interval numbers; scales of fewer notes repeat intervals.
struct scalerecord {
  std::string Name;
  std::array<int, 13> Values{};  // [1..12]; [0] unused
};

inline constexpr int MaxChords = 100;
inline constexpr int MaxScaleSlot = 100;  // slots 0..100, slot 0 the user scale
inline constexpr int MaxTunings = 100;

// Tables are 1-based like the lists they feed; slot 0 of Chords and Tunings is unused,
// slot 0 of Scales is the user scale.
struct ConfigTables {
  std::array<chordrecord, MaxChords + 1> Chords{};
  int ChordCount = 0;
  std::array<scalerecord, MaxScaleSlot + 1> Scales{};
  int ScaleCount = 0;  // highest slot filled
  std::array<chordrecord, MaxTunings + 1> Tunings{};
  int TuningCount = 0;
};

}  // namespace velmora
