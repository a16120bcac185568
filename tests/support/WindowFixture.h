// The main window's logic on the shipped chords.cfg, with a recording shell and box-filled
// sans text, and the helpers its tests share: lit keys and a reference picture to compare with.
#pragma once

#include <gtest/gtest.h>

#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

#include "mainwindow/Logic.h"
#include "raster/PixelCheck.h"
#include "screen/Geometry.h"
#include "screen/Marks.h"
#include "support/FakeShell.h"

namespace velmora::testing {

inline const std::string ShippedConfig = VELMORA_SOURCE_DIR "/resources/chords.cfg";

// Lights exactly these keys, drawn and in KeyLit, as clicks would leave them before the chord is
// rebuilt.
inline void LightOnlyKeys(Logic& logic, std::initializer_list<int> keys) {
  Globals& g = logic.State();
  for (int k = 1; k <= KeyCount; ++k) {
    if (g.KeyLit[k] != 0) logic.Drawing().UnlightKey(k);
    g.KeyLit[k] = 0;
  }
  for (int k : keys) {
    logic.Drawing().LightKey(k);
    g.KeyLit[k] = 1;
  }
}

// The list row (0-based) whose item is `name`, or -1.
inline int ListRow(const Logic& logic, ListId list, const std::string& name) {
  const auto& items = logic.Lists()[list].Items;
  for (std::size_t i = 0; i < items.size(); ++i) {
    if (items[i] == name) return static_cast<int>(i);
  }
  return -1;
}

class WindowTest : public ::testing::Test {
 protected:
  // After start-up; `paint` also runs the first paint (C major named, lit and fingered).
  void Start(bool paint = true) {
    ASSERT_TRUE(logic.FormShow(ShippedConfig));
    if (paint) logic.FormPaint();
  }

  Globals& g() { return logic.State(); }
  const Canvas& picture() const { return logic.Picture(); }

  std::vector<int> LitKeys() const {
    std::vector<int> keys;
    for (int k = 1; k <= KeyCount; ++k) {
      if (logic.State().KeyLit[k] != 0) keys.push_back(k);
    }
    return keys;
  }

  void LightOnly(std::initializer_list<int> keys) { LightOnlyKeys(logic, keys); }

  // The list row (0-based) whose item is `name`, or -1.
  int Row(ListId list, const std::string& name) const { return ListRow(logic, list, name); }

  FakeShell shell;
  BoxTextRenderer sans;
  Logic logic{shell, sans};
};

// A keyboard (with its name row) as DrawKeyboard leaves it with exactly these keys lit.
inline Canvas KeyboardWith(const TextRenderer& sans, const std::vector<int>& lit) {
  Canvas c(sans);
  std::array<int, 7> tuning = StartTuning;
  Gfx gfx(c, tuning);
  gfx.DrawKeyboard();
  for (int k : lit) gfx.LightKey(k);
  return c;
}

inline constexpr test::Region KeyboardArea{0, 175, CanvasWidth - 1, 345};

// The keyboard area of the picture equals a keyboard with exactly these keys lit.
inline ::testing::AssertionResult KeyboardShows(const Canvas& picture, const TextRenderer& sans,
                                                const std::vector<int>& lit) {
  return test::RegionEquals(picture, KeyboardArea, test::Snapshot(KeyboardWith(sans, lit)));
}

// The fretboard area: fret numbers, the board, the open-string names and the tuning column,
// down to just above the key names.
inline constexpr test::Region FretboardArea{0, 0, CanvasWidth - 1, 176};

// Position i of the finder as the fretboard shows it: the strings below the root string muted.
inline std::array<int, 7> ShownPosition(const PositionFinder& finder, int i) {
  std::array<int, 7> frets = finder.Positions[static_cast<std::size_t>(i)];
  for (int s = finder.RootString + 1; s <= StringCount; ++s) frets[s] = -1;
  frets[0] = 0;
  return frets;
}

// A fretboard as the paint leaves it, with the tuning labels and, per string, the mark `frets`
// says (strings 1..6: -1 none, 0 the open-string name, else a dot); `extraDots` adds dots
// (fret, string) of its own, for scales.
inline Canvas FretboardWith(const TextRenderer& sans, const std::array<int, 7>& frets,
                            const std::array<int, 7>& tuning,
                            const std::vector<std::pair<int, int>>& extraDots = {}) {
  Canvas c(sans);
  Globals g;
  g.Tuning = tuning;
  g.Frets = frets;
  Gfx gfx(c, g.Tuning);
  gfx.DrawFretboard();
  for (int s = 1; s <= StringCount; ++s) {
    WriteTuningNote(gfx, s, NoteNames[g.Tuning[s]]);
    ShowStringMark(g, gfx, s);
  }
  for (auto [f, s] : extraDots) gfx.ShowFretNote(f, s);
  return c;
}

inline ::testing::AssertionResult FretboardShows(const Canvas& picture, const Canvas& expected) {
  return test::RegionEquals(picture, FretboardArea, test::Snapshot(expected));
}

// A client pixel of the main window, where a press lands.
struct ClientPoint {
  int X, Y;
};

// A press on this key: the middle of a white key's lower part, or of a black key.
inline ClientPoint PointOnKey(int key) {
  const int n = KeyNote(key);
  const bool black = n == 2 || n == 4 || n == 7 || n == 9 || n == 11;
  return black ? ClientPoint{geometry::KeyOrigin(key) + 13, 250}
               : ClientPoint{geometry::KeyOrigin(key) + 14, 320};
}

// The three text boxes and the operation that writes each.
struct TextBox {
  geometry::Box Frame;
  void (Gfx::*Show)(std::string_view);
};
inline constexpr TextBox ChordTextBox{geometry::ChordBox, &Gfx::ShowChordBox};
inline constexpr TextBox InversionTextBox{geometry::InversionBox, &Gfx::ShowInversionBox};
inline constexpr TextBox ScaleTextBox{geometry::ScaleBox, &Gfx::ShowScaleBox};

// The box in the picture equals the box written with this text on a fresh canvas.
inline ::testing::AssertionResult TextBoxShows(const Canvas& picture, const TextRenderer& sans,
                                               const TextBox& box, std::string_view text) {
  Canvas expected(sans);
  std::array<int, 7> tuning = StartTuning;
  Gfx gfx(expected, tuning);
  (gfx.*box.Show)(text);
  const geometry::Box& f = box.Frame;
  return test::RegionEquals(picture, {f.L, f.T, f.R - 1, f.B - 1}, test::Snapshot(expected));
}

}  // namespace velmora::testing
