// Two main windows driven side by side: one gets the command, its twin gets the operation the
// command should run, and everything the two hold and show is compared. Also the situations
// the command tests start from and reference pictures of the boxes and the tuning column.
#pragma once

#include <gtest/gtest.h>

#include <array>
#include <initializer_list>
#include <string>
#include <vector>

#include "raster/FixedFont.h"
#include "screen/Geometry.h"
#include "support/WindowFixture.h"

namespace velmora::testing {

inline std::vector<int> Members(const noteset& notes) {
  std::vector<int> out;
  for (int n = 1; n <= 12; ++n) {
    if (notes.Has(n)) out.push_back(n);
  }
  return out;
}

inline constexpr ListId AllLists[] = {ListId::ListBox1, ListId::ListBox2, ListId::ListBox3, ListId::ListBox4};

// A main window on the shipped configuration and the shell it talks to.
struct Session {
  FakeShell shell;
  BoxTextRenderer sans;
  Logic logic{shell, sans};

  Globals& g() { return logic.State(); }

  // Start-up and the first paint: C major named, lit and fingered.
  void Start() {
    ASSERT_TRUE(logic.FormShow(ShippedConfig));
    logic.FormPaint();
  }

  void LightOnly(std::initializer_list<int> keys) { LightOnlyKeys(logic, keys); }

  int Row(ListId list, const std::string& name) const { return ListRow(logic, list, name); }
  int LastRow(ListId list) const { return static_cast<int>(logic.Lists()[list].Items.size()) - 1; }

  // The user clicks the item called `name`.
  void Click(ListId list, const std::string& name) {
    const int row = Row(list, name);
    ASSERT_GE(row, 0) << name;
    logic.ListBoxClick(list, row);
  }
};

// Everything a command can change: the state, the finder, the lists, the picture, the diagram
// text and all the shell was told.
struct Window {
  explicit Window(const Session& s)
      : G(s.logic.State()),
        Finder(s.logic.Finder()),
        Picture(s.logic.Picture()),
        Diagrams(s.logic.Diagrams().Lines()),
        Shell(s.shell) {
    for (ListId list : AllLists) Lists[static_cast<std::size_t>(list) - 1] = s.logic.Lists()[list];
  }

  Globals G;
  PositionFinder Finder;
  std::array<ListBoxState, 4> Lists;
  Canvas Picture;
  std::vector<std::string> Diagrams;
  FakeShell Shell;
};

// The parts in which two windows differ; the tables, read once at start-up, are left out, but
// the user scale, which the keys write into slot 0, is in.
inline std::vector<std::string> Differences(const Window& a, const Window& b) {
  std::vector<std::string> differ;
  auto check = [&](bool same, std::string what) {
    if (!same) differ.push_back(std::move(what));
  };
  const Globals &x = a.G, &y = b.G;
  check(x.KeyLit == y.KeyLit, "KeyLit");
  check(x.Frets == y.Frets, "Frets");
  check(x.Tuning == y.Tuning, "Tuning");
  check(x.ChordNotes == y.ChordNotes, "ChordNotes");
  check(x.ScaleNotes == y.ScaleNotes, "ScaleNotes");
  check(x.ChordReady == y.ChordReady, "ChordReady");
  check(x.RootNote == y.RootNote, "RootNote");
  check(x.Mode == y.Mode, "Mode");
  check(x.UserScale == y.UserScale, "UserScale");
  check(x.FirstPaint == y.FirstPaint, "FirstPaint");
  check(x.ChordName == y.ChordName, "ChordName");
  check(x.DiagramLine == y.DiagramLine, "DiagramLine");
  check(x.FilterOn == y.FilterOn, "FilterOn");
  check(x.Scales[0].Values == y.Scales[0].Values, "user scale");
  check(a.Finder == b.Finder, "finder");
  for (ListId list : AllLists) {
    const std::size_t i = static_cast<std::size_t>(list) - 1;
    const ListBoxState &p = a.Lists[i], &q = b.Lists[i];
    check(p.Items == q.Items && p.ItemIndex == q.ItemIndex && p.Enabled == q.Enabled,
          "ListBox" + std::to_string(i + 1));
    const auto &m = a.Shell.Lists.at(list), &n = b.Shell.Lists.at(list);
    check(m.Items == n.Items && m.Selection == n.Selection && m.Enabled == n.Enabled,
          "shell's ListBox" + std::to_string(i + 1));
  }
  check(a.Diagrams == b.Diagrams, "diagram text");
  check(a.Shell.DiagramLines == b.Shell.DiagramLines, "shell's diagram text");
  check(a.Shell.Caption == b.Shell.Caption, "caption");
  check(a.Shell.FocusHolderCalls == b.Shell.FocusHolderCalls, "focus holder calls");
  check(a.Shell.Visible == b.Shell.Visible, "visible windows");
  check(a.Shell.ShowRequests == b.Shell.ShowRequests, "window show requests");
  check(a.Shell.Messages == b.Shell.Messages, "messages");
  check(a.Shell.SaveDialogs == b.Shell.SaveDialogs, "save dialogs");
  check(test::Snapshot(a.Picture) == test::Snapshot(b.Picture), "picture");
  return differ;
}

inline ::testing::AssertionResult Same(const Window& got, const Window& want) {
  const std::vector<std::string> differ = Differences(got, want);
  if (differ.empty()) return ::testing::AssertionSuccess();
  auto failure = ::testing::AssertionFailure() << "differ in:";
  for (const std::string& what : differ) failure << ' ' << what << ';';
  const auto pixels = test::RegionEquals(got.Picture, test::WholeCanvas, test::Snapshot(want.Picture));
  if (!pixels) failure << '\n' << pixels.message();
  return failure;
}

// Chord mode with no list at an end and nothing in step with the lists: tuning Open G, the root
// list on D and the chord list on m7, but the chord E G B D taken from the keys (root E) with
// a position of its last window on the fretboard, one diagram written, and keys lit that are not
// the chord's.
inline void ChordSituation(Session& s) {
  s.Start();
  s.Click(ListId::ListBox4, "Open G");
  s.logic.ListBoxClick(ListId::ListBox1, 2);
  s.Click(ListId::ListBox2, "m7");
  s.LightOnly({17, 20, 24, 27});
  s.logic.NotesFromKeys();
  s.logic.ChordToFretboard();
  s.logic.FindPositions(3);
  s.logic.AddChordDiagram();
  s.LightOnly({1, 2, 3});
  // So that the next and the previous position differ.
  ASSERT_GE(s.logic.Finder().PositionCount, 3);
}

// Scale mode away from the start: tuning Open G, root D, the scale list on Dorian but the user
// scale D F A shown, one chart written.
inline void ScaleSituation(Session& s) {
  s.Start();
  s.logic.SwitchMode();
  s.Click(ListId::ListBox4, "Open G");
  s.logic.ListBoxClick(ListId::ListBox1, 2);
  s.Click(ListId::ListBox3, "Dorian");
  s.LightOnly({15, 18, 22});
  s.logic.ScaleFromKeys();
  s.logic.AddScaleChart();
}

// The fretboard showing `notes` under `tuning`: a dot on each of its notes at every fret, and
// the open strings that belong to it named at the nut.
inline Canvas ScaleBoard(const TextRenderer& sans, const std::array<int, 7>& tuning, const noteset& notes) {
  std::vector<std::pair<int, int>> dots;
  std::array<int, 7> frets{};
  for (int s = 1; s <= StringCount; ++s) {
    frets[s] = notes.Has(tuning[s]) ? 0 : -1;
    for (int f = 1; f <= FretCount; ++f) {
      if (notes.Has(StringNote(tuning[s], f))) dots.emplace_back(f, s);
    }
  }
  return FretboardWith(sans, frets, tuning, dots);
}

// One of the three text boxes, as its Show operation draws it with `text` on a fresh canvas.
inline ::testing::AssertionResult BoxShows(const Canvas& picture, const TextRenderer& sans,
                                           void (Gfx::*show)(std::string_view), std::string_view text) {
  const geometry::Box box = show == &Gfx::ShowChordBox       ? geometry::ChordBox
                            : show == &Gfx::ShowInversionBox ? geometry::InversionBox
                                                             : geometry::ScaleBox;
  Canvas expected(sans);
  std::array<int, 7> tuning = StartTuning;
  Gfx gfx(expected, tuning);
  (gfx.*show)(text);
  return test::RegionEquals(picture, {box.L, box.T, box.R - 1, box.B - 1}, test::Snapshot(expected));
}

// The labels right of the board, each string's note under `tuning`.
inline ::testing::AssertionResult TuningColumnShows(const Canvas& picture, const TextRenderer& sans,
                                                    const std::array<int, 7>& tuning) {
  Canvas expected(sans);
  std::array<int, 7> t = tuning;
  Gfx gfx(expected, t);
  for (int s = 1; s <= StringCount; ++s) WriteTuningNote(gfx, s, NoteNames[tuning[s]]);
  const test::Region column{geometry::TuningNoteColumn, geometry::StringTextRow(1),
                            geometry::TuningNoteColumn + 2 * FixedCellWidth - 1,
                            geometry::StringTextRow(StringCount) + FixedCellHeight - 1};
  return test::RegionEquals(picture, column, test::Snapshot(expected));
}

}  // namespace velmora::testing
