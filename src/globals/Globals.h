// Globals: the shared state of the main window, one object so every test starts fresh.
#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "globals/ConfigTables.h"
#include "globals/NoteNames.h"
#include "globals/NoteSet.h"

namespace velmora {

inline constexpr int KeyCount = 41;
inline constexpr int StringCount = 6;
inline constexpr int FretCount = 24;

// Start shape: C major in the first position, strings 1..6 ([0] unused).
inline constexpr std::array<int, 7> StartFrets = {0, 0, 1, 0, 2, 3, -1};
// Start tuning E B G D A E, strings 1..6.
inline constexpr std::array<int, 7> StartTuning = {0, 5, 12, 8, 3, 10, 5};

// The tables come first (filled once by ReadConfig); the rest is set by SetDefaults.
struct Globals : ConfigTables {
  std::array<std::uint8_t, KeyCount + 1> KeyLit{};  // [1..41]
  std::array<int, 7> Frets = StartFrets;            // [1..6], -1 muted, 0 open
  std::array<int, 7> Tuning = StartTuning;          // [1..6], note numbers
  noteset ChordNotes;
  noteset ScaleNotes;
  std::uint8_t ChordReady = 0;
  int RootNote = 1;
  int Mode = 1;  // 1 chord mode, 2 scale mode
  std::uint8_t UserScale = 0;
  std::uint8_t FirstPaint = 1;
  std::string ChordName;
  int DiagramLine = 0;
  std::uint8_t FilterOn = 0;
};

// Puts every state variable back to its start value; leaves the tables alone.
void SetDefaults(Globals& g);

// The note string s sounds at fret f (0 open) under tuning t.
constexpr int StringNote(int tuning, int fret) { return WrapNote(tuning + fret); }

// The note of piano key k (1..41).
constexpr int KeyNote(int key) { return (key - 1) % 12 + 1; }

}  // namespace velmora
