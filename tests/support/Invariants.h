// What must hold of the main window after every user event, whatever came before: the state in
// range, the boxes naming the state, the diagram text in step with its line counter, and the
// picture exactly what the state says. Shared by the event fuzzer and the soak test, so it uses
// no test framework: a check returns what broke, or nothing.
#pragma once

#include <array>
#include <cstdint>
#include <cstring>
#include <optional>
#include <string>

#include "analysis/ChordNamer.h"
#include "mainwindow/Logic.h"
#include "positions/PositionFinder.h"
#include "raster/FixedFont.h"
#include "scales/ShowScale.h"
#include "screen/Geometry.h"
#include "screen/Marks.h"
#include "screen/RecordingShell.h"

namespace velmora::testing {

class InvariantChecker {
 public:
  explicit InvariantChecker(const TextRenderer& sans) : Expected_(sans) {}

  // For a window after FormShow and its first paint. Nothing when all holds, else what broke.
  std::optional<std::string> Check(const Logic& logic, const RecordingShell& shell, bool withPicture = true) {
    if (auto broken = CheckState(logic.State())) return broken;
    if (auto broken = CheckFinder(logic.Finder())) return broken;
    if (auto broken = CheckDiagrams(logic, shell)) return broken;
    if (auto broken = CheckLists(logic, shell)) return broken;
    if (auto broken = CheckBoxes(logic)) return broken;
    if (auto broken = CheckLitKeys(logic)) return broken;
    if (withPicture) return CheckPicture(logic);
    return std::nullopt;
  }

 private:
  using Result = std::optional<std::string>;

  static Result CheckState(const Globals& g) {
    if (g.Mode != 1 && g.Mode != 2) return "Mode " + std::to_string(g.Mode);
    if (g.RootNote < 1 || g.RootNote > 12) return "RootNote " + std::to_string(g.RootNote);
    for (int s = 1; s <= StringCount; ++s) {
      if (g.Tuning[s] < 1 || g.Tuning[s] > 12) return "Tuning of string " + std::to_string(s);
      if (g.Frets[s] < -1 || g.Frets[s] > FretCount) return "Frets of string " + std::to_string(s);
    }
    if (g.KeyLit[0] != 0) return "KeyLit[0] set";
    for (int k = 1; k <= KeyCount; ++k) {
      if (g.KeyLit[k] > 1) return "KeyLit of key " + std::to_string(k) + " neither 0 nor 1";
    }
    if (g.ChordReady > 1 || g.UserScale > 1 || g.FilterOn > 1 || g.FirstPaint != 0)
      return "a flag out of range";
    return std::nullopt;
  }

  static Result CheckFinder(const PositionFinder& f) {
    if (f.PositionCount < 0 || f.PositionCount > MaxPositions)
      return "PositionCount " + std::to_string(f.PositionCount);
    if (f.CurrentPosition < 0 || f.CurrentPosition > f.PositionCount) {
      return "CurrentPosition " + std::to_string(f.CurrentPosition) + " of " +
             std::to_string(f.PositionCount);
    }
    return std::nullopt;
  }

  // The text is empty until the first diagram command; from then on it ends either at
  // DiagramLine (after a clear or a chart) or with the six rows of the block open there.
  static Result CheckDiagrams(const Logic& logic, const RecordingShell& shell) {
    const int line = logic.State().DiagramLine, count = logic.Diagrams().LineCount();
    const bool untouched = line == 0 && count == 0;
    if (!untouched && (line < 3 || (count != line && count != line + 6))) {
      return "DiagramLine " + std::to_string(line) + " with " + std::to_string(count) + " lines";
    }
    if (shell.DiagramLines != logic.Diagrams().Lines()) return "the diagram window shows other text";
    return std::nullopt;
  }

  static Result CheckLists(const Logic& logic, const RecordingShell& shell) {
    for (ListId id : {ListId::ListBox1, ListId::ListBox2, ListId::ListBox3, ListId::ListBox4}) {
      const ListBoxState& list = logic.Lists()[id];
      const std::string which = "list " + std::to_string(static_cast<int>(id));
      if (list.ItemIndex < -1 || list.ItemIndex >= static_cast<int>(list.Items.size()))
        return which + " selection";
      const auto mirror = shell.Lists.find(id);
      if (mirror == shell.Lists.end() || mirror->second.Items != list.Items ||
          mirror->second.Selection != list.ItemIndex || mirror->second.Enabled != list.Enabled) {
        return which + " differs from its control";
      }
    }
    const bool chordMode = logic.State().Mode == 1;
    if (logic.Lists()[ListId::ListBox2].Enabled != chordMode ||
        logic.Lists()[ListId::ListBox3].Enabled == chordMode) {
      return "the chord and scale lists enabled in the wrong mode";
    }
    return std::nullopt;
  }

  // The notes of the scale the Scale box names, over the root.
  static noteset ScaleOf(const Globals& g, int slot) {
    noteset notes;
    for (int i = 1; i <= 12; ++i)
      notes.Add(IntervalNote(g.Scales[static_cast<std::size_t>(slot)].Values[i], g.RootNote));
    return notes;
  }

  // Chord mode: both boxes name the chord held, the Scale box is empty. Scale mode: the other
  // way round, and the scale held and lit is the one the scale list (or the user scale) gives.
  static Result CheckBoxes(const Logic& logic) {
    const Globals& g = logic.State();
    const Gfx& d = logic.Drawing();
    if (g.Mode == 1) {
      const std::string chord = NameChordText(g.ChordNotes, g.RootNote, 1);
      if (g.ChordName != chord) return "ChordName '" + g.ChordName + "', the notes name '" + chord + "'";
      if (d.ChordBoxText() != chord)
        return "Chord box '" + d.ChordBoxText() + "', the notes name '" + chord + "'";
      const std::string inversion = NameChordText(g.ChordNotes, g.RootNote, 2);
      if (d.InversionBoxText() != inversion)
        return "Inversion box '" + d.InversionBoxText() + "', not '" + inversion + "'";
      if (!d.ScaleBoxText().empty()) return "Scale box '" + d.ScaleBoxText() + "' in chord mode";
      return std::nullopt;
    }
    if (!d.ChordBoxText().empty() || !d.InversionBoxText().empty())
      return "chord boxes not empty in scale mode";
    const int slot = ScaleSlot(g, logic.Lists());
    const std::string name = g.UserScale != 0 ? "user"
                                              : std::string(NoteNames[g.RootNote]) + " " +
                                                    g.Scales[static_cast<std::size_t>(slot)].Name;
    if (d.ScaleBoxText() != name) return "Scale box '" + d.ScaleBoxText() + "', not '" + name + "'";
    if (g.ScaleNotes != ScaleOf(g, slot)) return "ScaleNotes are not the scale named";
    for (int k = 1; k <= KeyCount; ++k) {
      const int note = KeyNote(k);
      const bool inOctave = note >= g.RootNote ? k == note + 12 : k == note + 24;
      if ((g.KeyLit[k] != 0) != (inOctave && g.ScaleNotes.Has(note))) {
        return "key " + std::to_string(k) + " lit otherwise than the scale in its octave";
      }
    }
    return std::nullopt;
  }

  // A point well inside key k's upper part, and for a white key one inside its lower part.
  static bool PixelLit(const Canvas& c, int x, int y) { return c.Pixel(x, y) == LitColour; }

  static Result CheckLitKeys(const Logic& logic) {
    using namespace geometry;
    const Canvas& c = logic.Picture();
    for (int k = 1; k <= KeyCount; ++k) {
      const KeyKind kind = KeyShapes[static_cast<std::size_t>(KeyNote(k))].Kind;
      const KeyFigure& figure = KeyFigureOf(kind);
      const int x = KeyOrigin(k);
      const bool upper =
          PixelLit(c, x + (figure.Upper.L + figure.Upper.R) / 2, (figure.Upper.T + figure.Upper.B) / 2);
      const bool lower = figure.HasLower ? PixelLit(c, x + (figure.Lower.L + figure.Lower.R) / 2,
                                                    (figure.Lower.T + figure.Lower.B) / 2)
                                         : upper;
      if (upper != lower) return "key " + std::to_string(k) + " half lit";
      if (upper != (logic.State().KeyLit[k] != 0)) {
        return "key " + std::to_string(k) + (upper ? " drawn lit, KeyLit 0" : " drawn dark, KeyLit 1");
      }
    }
    return std::nullopt;
  }

  // Draws from the state alone what the window must show and compares every pixel: each string's
  // mark (chord mode) or the scale's dots and open strings (scale mode), the tuning labels, the
  // lit keys with their names, the three boxes and the captions.
  Result CheckPicture(const Logic& logic) {
    const Globals& g = logic.State();
    Tuning_ = g.Tuning;
    Gfx gfx(Expected_, Tuning_);
    Expected_.Fill(WindowColour);
    gfx.DrawFretboard();
    gfx.DrawKeyboard();
    for (int s = 1; s <= StringCount; ++s) {
      WriteTuningNote(gfx, s, NoteNames[g.Tuning[s]]);
      if (g.Mode == 1) {
        ShowStringMark(g, gfx, s);
      } else {
        if (g.ScaleNotes.Has(g.Tuning[s])) WriteOpenNote(gfx, s, NoteNames[g.Tuning[s]]);
        for (int f = 1; f <= FretCount; ++f) {
          if (g.ScaleNotes.Has(StringNote(g.Tuning[s], f))) gfx.ShowFretNote(f, s);
        }
      }
    }
    for (int k = 1; k <= KeyCount; ++k) {
      if (g.KeyLit[k] != 0) gfx.LightKey(k);
    }
    gfx.ShowChordBox(logic.Drawing().ChordBoxText());
    gfx.ShowInversionBox(logic.Drawing().InversionBoxText());
    gfx.ShowScaleBox(logic.Drawing().ScaleBoxText());
    for (const auto& [text, x, y] : Captions) gfx.WriteLabel(x, y, text);

    const std::uint32_t* want = Expected_.Bits();
    const std::uint32_t* have = logic.Picture().Bits();
    if (std::memcmp(want, have, sizeof(std::uint32_t) * CanvasWidth * CanvasHeight) == 0) return std::nullopt;
    for (int y = 0; y < CanvasHeight; ++y) {
      for (int x = 0; x < CanvasWidth; ++x) {
        const std::size_t i = static_cast<std::size_t>(y) * CanvasWidth + static_cast<std::size_t>(x);
        if (want[i] != have[i] && !PastBoxText(x, y)) {
          return "the picture differs from the state first at (" + std::to_string(x) + ", " +
                 std::to_string(y) + ")";
        }
      }
    }
    return std::nullopt;
  }

  // A box's text is drawn unclipped, as the window always drew it: a name longer than the box
  // runs past its right edge, and what it leaves there stays until the next paint.
  static bool PastBoxText(int x, int y) {
    using namespace geometry;
    for (const Box& box : {ChordBox, InversionBox, ScaleBox}) {
      const int top = box.T + BoxTextDy;
      if (x >= box.R && y >= top && y < top + BoxFontHeight) return true;
    }
    return false;
  }

  struct Caption {
    const char* Text;
    int X, Y;
  };
  // The captions above the lists and boxes, as every paint writes them.
  static constexpr Caption Captions[] = {
      {"Root", 33, 358},   {"Basic Chords", 87, 358}, {"Basic Scales", 195, 358}, {"Basic Tunings", 304, 358},
      {"Chord", 411, 358}, {"Inversion", 411, 411},   {"Scale", 411, 464},
  };

  Canvas Expected_;
  std::array<int, 7> Tuning_{};
};

}  // namespace velmora::testing
