// The key-down event of the main window: the shortcut table of each mode.
#include <array>

#include "mainwindow/Logic.h"
#include "positions/Browsing.h"

namespace velmora {

namespace {

// What a key runs; None where the mode has no row for it.
enum class Command {
  // Stays first: it has the value zero, which a KeyRow column left out of its initializer would
  // get.
  None,
  ChordToKeyboard,
  ChordToFretboard,
  NextPosition,
  PrevPosition,
  PrevWindow,
  NextWindow,
  RootUp,
  RootDown,
  ChordUp,
  ChordDown,
  ScaleUp,
  ScaleDown,
  TuningUp,
  TuningDown,
  SwitchMode,
  ChordDiagram,
  AllDiagrams,
  ScaleChart,
  ToggleFilter,
  ClearDiagrams,
  PlayFretboard,
  PlayKeyboard,
  ShowSongbook,
};

// One shortcut: a virtual-key code and the command it runs in each mode. None in a column makes
// the key do nothing in that mode.
struct KeyRow {
  int Key;
  Command InChordMode;
  Command InScaleMode;
};

// The size is written out, so a new row needs the 20 raised: too many rows do not compile, and too
// few leave zero-filled rows at the end. Each key has one row; the search stops at the first
// match, so a second row for a key would have no effect.
constexpr std::array<KeyRow, 20> KeyTable = {{
    {vk::Control, Command::ChordToKeyboard, Command::None},
    {vk::Shift, Command::ChordToFretboard, Command::None},
    {vk::Up, Command::NextPosition, Command::None},
    {vk::Down, Command::PrevPosition, Command::None},
    {vk::Left, Command::PrevWindow, Command::None},
    {vk::Right, Command::NextWindow, Command::None},
    {vk::Insert, Command::RootUp, Command::RootUp},
    {vk::Delete, Command::RootDown, Command::RootDown},
    {vk::Home, Command::ChordUp, Command::ScaleUp},
    {vk::End, Command::ChordDown, Command::ScaleDown},
    {vk::PageUp, Command::TuningUp, Command::TuningUp},
    {vk::PageDown, Command::TuningDown, Command::TuningDown},
    {vk::Numpad0, Command::SwitchMode, Command::SwitchMode},
    {vk::KeyD, Command::ChordDiagram, Command::ScaleChart},
    {vk::KeyA, Command::AllDiagrams, Command::None},
    {vk::KeyF, Command::ToggleFilter, Command::None},
    {vk::KeyC, Command::ClearDiagrams, Command::ClearDiagrams},
    {vk::KeyP, Command::PlayFretboard, Command::PlayFretboard},
    {vk::KeyK, Command::PlayKeyboard, Command::PlayKeyboard},
    {vk::KeyB, Command::ShowSongbook, Command::ShowSongbook},
}};

// The command of a key in a mode (1 chord, 2 scale).
constexpr Command CommandOf(int key, int mode) {
  for (const KeyRow& row : KeyTable) {
    // Mode 1 takes the chord column and any other value the scale column: Home gives ChordUp in
    // mode 1 and ScaleUp in mode 2.
    if (row.Key == key) return mode == 1 ? row.InChordMode : row.InScaleMode;
  }
  return Command::None;
}

}  // namespace

// Looks the key up for the current mode, runs its command and lets PlayIfNew compare the notes
// before and after. For a key without a command the two are equal, so nothing sounds.
void Logic::FormKeyDown(int key) {
  // Taken before the command runs, because the commands change the frets and the lit keys in
  // place.
  const Sounding before = NowSounding();
  // The mode is read once: a key that switches it runs nothing of the new mode.
  switch (CommandOf(key, G_.Mode)) {
    case Command::None:
      break;
    case Command::ChordToKeyboard:
      ChordToKeyboard();
      break;
    case Command::ChordToFretboard:
      ChordToFretboard();
      break;
    case Command::NextPosition:
      ShowNextPosition(G_, Finder_, Gfx_);
      break;
    case Command::PrevPosition:
      ShowPrevPosition(G_, Finder_, Gfx_);
      break;
    case Command::PrevWindow:
      // These direction codes are not the 1 and 2 of the list steps: Left passes 3 and Right
      // passes 2.
      FindPositions(3);
      break;
    case Command::NextWindow:
      FindPositions(2);
      break;
    case Command::RootUp:
      // With root 5 selected, Insert passes 1 and moves to root 4; Delete passes 2 and moves to
      // root 6.
      StepRoot(1);
      break;
    case Command::RootDown:
      StepRoot(2);
      break;
    case Command::ChordUp:
      StepChord(1);
      break;
    case Command::ChordDown:
      StepChord(2);
      break;
    case Command::ScaleUp:
      StepScale(1);
      break;
    case Command::ScaleDown:
      StepScale(2);
      break;
    case Command::TuningUp:
      StepTuning(1);
      break;
    case Command::TuningDown:
      StepTuning(2);
      break;
    case Command::SwitchMode:
      // PlayIfNew below sees the mode this call leaves behind, so entering scale mode stays silent
      // while entering chord mode can sound the start chord.
      SwitchMode();
      break;
    case Command::ChordDiagram:
      AddChordDiagram();
      break;
    case Command::AllDiagrams:
      AddAllDiagrams();
      break;
    case Command::ScaleChart:
      AddScaleChart();
      break;
    case Command::ToggleFilter:
      ToggleFilter(G_, Shell_);
      break;
    case Command::ClearDiagrams:
      ClearDiagrams();
      break;
    case Command::PlayFretboard:
      PlayFretboard();
      break;
    case Command::PlayKeyboard:
      PlayKeyboard();
      break;
    case Command::ShowSongbook:
      Shell_.ShowWindow(WindowId::Songbook);
      break;
  }
  PlayIfNew(before);
}

}  // namespace velmora
