// The key-down event of the main window: the shortcut table of each mode.
#include "mainwindow/Logic.h"
#include "positions/Browsing.h"

namespace velmora {

void Logic::FormKeyDown(int key) {
  // The mode is read once: a key that switches it runs nothing of the new mode.
  if (G_.Mode == 1) {
    switch (key) {
      case vk::Control:
        ChordToKeyboard();
        break;
      case vk::Shift:
        ChordToFretboard();
        break;
      case vk::Up:
        ShowNextPosition(G_, Finder_, Gfx_);
        break;
      case vk::Down:
        ShowPrevPosition(G_, Finder_, Gfx_);
        break;
      case vk::Left:
        FindPositions(3);
        break;
      case vk::Right:
        FindPositions(2);
        break;
      case vk::Insert:
        StepRoot(1);
        break;
      case vk::Delete:
        StepRoot(2);
        break;
      case vk::Home:
        StepChord(1);
        break;
      case vk::End:
        StepChord(2);
        break;
      case vk::PageUp:
        StepTuning(1);
        break;
      case vk::PageDown:
        StepTuning(2);
        break;
      case vk::Numpad0:
        SwitchMode();
        break;
      case vk::KeyD:
        AddChordDiagram();
        break;
      case vk::KeyA:
        AddAllDiagrams();
        break;
      case vk::KeyF:
        ToggleFilter(G_, Shell_);
        break;
      case vk::KeyC:
        ClearDiagrams();
        break;
      default:
        break;
    }
    return;
  }
  switch (key) {
    case vk::Insert:
      StepRoot(1);
      break;
    case vk::Delete:
      StepRoot(2);
      break;
    case vk::Home:
      StepScale(1);
      break;
    case vk::End:
      StepScale(2);
      break;
    case vk::PageUp:
      StepTuning(1);
      break;
    case vk::PageDown:
      StepTuning(2);
      break;
    case vk::Numpad0:
      SwitchMode();
      break;
    case vk::KeyD:
      AddScaleChart();
      break;
    case vk::KeyC:
      ClearDiagrams();
      break;
    default:
      break;
  }
}

}  // namespace velmora
