// Start-up, paint and input dispatch of the main window.
#include "mainwindow/Logic.h"

#include <vector>

#include "analysis/ChordNamer.h"
#include "globals/ReadConfig.h"
#include "screen/Geometry.h"
#include "positions/Browsing.h"

namespace velmora {

namespace {

struct Caption {
  const char* Text;
  int X, Y;
};
constexpr Caption Captions[] = {
    {"Root", 33, 358},   {"Basic Chords", 87, 358}, {"Basic Scales", 195, 358}, {"Basic Tunings", 304, 358},
    {"Chord", 411, 358}, {"Inversion", 411, 411},   {"Scale", 411, 464},
};

}  // namespace

Logic::Logic(Shell& shell, const TextRenderer& sans)
    : Shell_(shell), Canvas_(sans), Gfx_(Canvas_, G_.Tuning), Lists_(shell) {
  Canvas_.Fill(WindowColour);
}

bool Logic::FormShow(const std::string& configPath) {
  ConfigResult config = ReadConfig(configPath);
  if (!config.Ok()) {
    Shell_.ShowMessage(*config.Message);
    return false;
  }
  static_cast<ConfigTables&>(G_) = std::move(config.Tables);
  SetDefaults(G_);

  std::vector<std::string> roots(NoteNames.begin() + 1, NoteNames.end());
  std::vector<std::string> chords, scales, tunings;
  for (int i = 1; i <= G_.ChordCount; ++i) chords.push_back(G_.Chords[i].Name);
  for (int i = 1; i <= G_.ScaleCount; ++i) scales.push_back(G_.Scales[i].Name);
  for (int i = 1; i <= G_.TuningCount; ++i) tunings.push_back(G_.Tunings[i].Name);
  Lists_.Fill(ListId::ListBox1, std::move(roots));
  Lists_.Fill(ListId::ListBox2, std::move(chords));
  Lists_.Fill(ListId::ListBox3, std::move(scales));
  Lists_.Fill(ListId::ListBox4, std::move(tunings));
  for (ListId list : {ListId::ListBox1, ListId::ListBox2, ListId::ListBox3, ListId::ListBox4}) {
    Lists_.Select(list, 0);
  }
  Lists_.Enable(ListId::ListBox3, false);
  return true;
}

void Logic::FormPaint() {
  // The window system clears the client area to the window colour before each paint.
  Canvas_.Fill(WindowColour);
  Gfx_.DrawFretboard();
  Gfx_.DrawKeyboard();
  for (int s = 1; s <= StringCount; ++s) {
    Gfx_.WriteNote(geometry::TuningNoteColumn, geometry::StringTextRow(s), NoteNames[G_.Tuning[s]]);
  }
  for (const auto& caption : Captions) Gfx_.WriteLabel(caption.X, caption.Y, caption.Text);
}

void Logic::FormKeyDown(int key) {
  // The mode is read once: a key that switches it runs nothing of the new mode.
  if (G_.Mode != 1) return;
  switch (key) {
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
    case vk::KeyF:
      ToggleFilter(G_, Shell_);
      break;
    default:
      break;
  }
}

void Logic::FormMouseDown(int /*x*/, int /*y*/, MouseButton /*button*/) {
  // The fretboard and keyboard zones are not wired to operations yet.
}

void Logic::NameChord(int kind) { velmora::NameChord(G_, Gfx_, kind); }

void Logic::FindPositions(int direction) { velmora::FindPositions(G_, Finder_, Gfx_, direction); }

}  // namespace velmora
