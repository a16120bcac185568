// The command layer of the main window: what each key runs in each mode and nothing more, the
// list steps at both ends of every list, the change of tuning, and the menu.
#include <gtest/gtest.h>

#include <functional>

#include "mainwindow/WindowSession.h"
#include "positions/Browsing.h"

namespace velmora {
namespace {

using testing::Members;
using testing::Same;
using testing::Session;
using testing::Window;

void NextPosition(Window& w) {
  Gfx gfx(w.Picture, w.G.Tuning);
  ShowNextPosition(w.G, w.Finder, gfx);
}
void PrevPosition(Window& w) {
  Gfx gfx(w.Picture, w.G.Tuning);
  ShowPrevPosition(w.G, w.Finder, gfx);
}
void Filter(Window& w) { ToggleFilter(w.G, w.Shell); }
// B shows the Songbook window and changes nothing of this one.
void ShowSongbook(Window& w) { w.Shell.ShowWindow(WindowId::Songbook); }

class CommandsTest : public ::testing::Test {
 protected:
  // Puts both windows in the same situation, runs `command` on the first and the expected
  // operation on the twin (a logic operation, then one on the state alone; neither means the
  // command must change nothing), and compares all the two hold and show.
  void ExpectRunsExactly(const std::function<void(Session&)>& situation,
                         const std::function<void(Logic&)>& command,
                         const std::function<void(Logic&)>& onLogic,
                         const std::function<void(Window&)>& onState) {
    situation(a);
    situation(twin);
    ASSERT_FALSE(HasFatalFailure());
    const Window before(a);
    ASSERT_TRUE(Same(Window(twin), before)) << "the situation must be repeatable";

    command(a.logic);
    if (onLogic) onLogic(twin.logic);
    Window expected(twin);
    if (onState) onState(expected);
    if (onLogic || onState) {
      EXPECT_FALSE(testing::Differences(expected, before).empty())
          << "the operation shows no effect here, so it could not be told from doing nothing";
    }
    EXPECT_TRUE(Same(Window(a), expected));
  }

  Session a, twin;
};

struct KeyCase {
  const char* What;
  int Key;
  void (*OnLogic)(Logic&) = nullptr;
  void (*OnState)(Window&) = nullptr;
};
void PrintTo(const KeyCase& c, std::ostream* out) { *out << c.What; }

class ChordModeKeys : public CommandsTest, public ::testing::WithParamInterface<KeyCase> {};
class ScaleModeKeys : public CommandsTest, public ::testing::WithParamInterface<KeyCase> {};

TEST_P(ChordModeKeys, RunTheirOperationAndNothingElse) {
  const KeyCase& c = GetParam();
  ExpectRunsExactly(
      testing::ChordSituation, [&](Logic& l) { l.FormKeyDown(c.Key); }, c.OnLogic, c.OnState);
}

TEST_P(ScaleModeKeys, RunTheirOperationAndNothingElse) {
  const KeyCase& c = GetParam();
  ExpectRunsExactly(
      testing::ScaleSituation, [&](Logic& l) { l.FormKeyDown(c.Key); }, c.OnLogic, c.OnState);
}

constexpr KeyCase ChordKeys[] = {
    {"Ctrl", vk::Control, [](Logic& l) { l.ChordToKeyboard(); }},
    {"Shift", vk::Shift, [](Logic& l) { l.ChordToFretboard(); }},
    {"Up", vk::Up, nullptr, NextPosition},
    {"Down", vk::Down, nullptr, PrevPosition},
    {"Left", vk::Left, [](Logic& l) { l.FindPositions(3); }},
    {"Right", vk::Right, [](Logic& l) { l.FindPositions(2); }},
    {"Insert", vk::Insert, [](Logic& l) { l.StepRoot(1); }},
    {"Delete", vk::Delete, [](Logic& l) { l.StepRoot(2); }},
    {"Home", vk::Home, [](Logic& l) { l.StepChord(1); }},
    {"End", vk::End, [](Logic& l) { l.StepChord(2); }},
    {"PageUp", vk::PageUp, [](Logic& l) { l.StepTuning(1); }},
    {"PageDown", vk::PageDown, [](Logic& l) { l.StepTuning(2); }},
    // Switches once: the scale-mode row of the same key does not run after it.
    {"Keypad0", vk::Numpad0, [](Logic& l) { l.SwitchMode(); }},
    {"D", vk::KeyD, [](Logic& l) { l.AddChordDiagram(); }},
    {"A", vk::KeyA, [](Logic& l) { l.AddAllDiagrams(); }},
    {"F", vk::KeyF, nullptr, Filter},
    {"C", vk::KeyC, [](Logic& l) { l.ClearDiagrams(); }},
    {"B", vk::KeyB, nullptr, ShowSongbook},
    // Not bound: the letter G, the digit 0 above the letters, keypad 1, Alt.
    {"G", 0x47},
    {"Digit0", 0x30},
    {"Keypad1", 0x61},
    {"Alt", 0x12},
};

constexpr KeyCase ScaleKeys[] = {
    {"Insert", vk::Insert, [](Logic& l) { l.StepRoot(1); }},
    {"Delete", vk::Delete, [](Logic& l) { l.StepRoot(2); }},
    {"Home", vk::Home, [](Logic& l) { l.StepScale(1); }},
    {"End", vk::End, [](Logic& l) { l.StepScale(2); }},
    {"PageUp", vk::PageUp, [](Logic& l) { l.StepTuning(1); }},
    {"PageDown", vk::PageDown, [](Logic& l) { l.StepTuning(2); }},
    {"Keypad0", vk::Numpad0, [](Logic& l) { l.SwitchMode(); }},
    {"D", vk::KeyD, [](Logic& l) { l.AddScaleChart(); }},
    {"C", vk::KeyC, [](Logic& l) { l.ClearDiagrams(); }},
    // The chord commands have no place in scale mode.
    {"Ctrl", vk::Control},
    {"Shift", vk::Shift},
    {"Up", vk::Up},
    {"Down", vk::Down},
    {"Left", vk::Left},
    {"Right", vk::Right},
    {"A", vk::KeyA},
    {"F", vk::KeyF},
    {"B", vk::KeyB, nullptr, ShowSongbook},
    {"G", 0x47},
    {"Digit0", 0x30},
};

auto CaseName = [](const auto& info) { return std::string(info.param.What); };
INSTANTIATE_TEST_SUITE_P(Table, ChordModeKeys, ::testing::ValuesIn(ChordKeys), CaseName);
INSTANTIATE_TEST_SUITE_P(Table, ScaleModeKeys, ::testing::ValuesIn(ScaleKeys), CaseName);

// A step at an end of its list: the list stays, and the item is applied all the same.
constexpr int Last = -1;
struct EndCase {
  const char* What;
  int Mode;
  ListId List;
  int Row;  // where the list is before and after; Last for its last row
  int Key;
  void (*Check)(const Globals&);
};
void PrintTo(const EndCase& c, std::ostream* out) { *out << c.What; }

class ListEnds : public CommandsTest, public ::testing::WithParamInterface<EndCase> {};

TEST_P(ListEnds, StayAndApplyTheItemAsItsClickDoes) {
  const EndCase& c = GetParam();
  int row = 0;
  // The list is put on its end from code, which applies nothing.
  auto situation = [&](Session& s) {
    c.Mode == 1 ? testing::ChordSituation(s) : testing::ScaleSituation(s);
    row = c.Row == Last ? s.LastRow(c.List) : c.Row;
    s.logic.Lists().Select(c.List, row);
  };
  std::array<int, 5> positions{};  // by list number
  int focus = 0;
  auto press = [&](Logic& l) {
    for (ListId list : testing::AllLists)
      positions[static_cast<std::size_t>(list)] = l.Lists().Position(list);
    focus = a.shell.FocusHolderCalls;
    l.FormKeyDown(c.Key);
  };
  ExpectRunsExactly(
      situation, press, [&](Logic& l) { l.ListBoxClick(c.List, row); }, nullptr);
  for (ListId list : testing::AllLists) {
    EXPECT_EQ(a.logic.Lists().Position(list), positions[static_cast<std::size_t>(list)]) << "no list moves";
  }
  EXPECT_EQ(a.shell.FocusHolderCalls, focus + 1) << "the keys go back to the main window";
  c.Check(a.logic.State());
}

INSTANTIATE_TEST_SUITE_P(
    Table, ListEnds,
    ::testing::Values(
        // The chord came from the keys (E G B D, root E) while the root list shows D.
        EndCase{"InsertOnCInChordMode", 1, ListId::ListBox1, 0, vk::Insert,
                [](const Globals& g) {
                  EXPECT_EQ(g.RootNote, 1);
                  EXPECT_EQ(Members(g.ChordNotes), (std::vector<int>{1, 4, 8, 11}));
                  EXPECT_EQ(g.ChordName, "Cm7");
                }},
        EndCase{"DeleteOnBInChordMode", 1, ListId::ListBox1, 11, vk::Delete,
                [](const Globals& g) {
                  EXPECT_EQ(g.RootNote, 12);
                  EXPECT_EQ(Members(g.ChordNotes), (std::vector<int>{3, 7, 10, 12}));
                }},
        // The first chord, maj, over RootNote E replaces the chord of the keys.
        EndCase{"HomeOnTheFirstChord", 1, ListId::ListBox2, 0, vk::Home,
                [](const Globals& g) {
                  EXPECT_EQ(Members(g.ChordNotes), (std::vector<int>{5, 9, 12}));
                  EXPECT_EQ(g.ChordName, "E");
                }},
        // maj13 over E: E G# B D# F# C#.
        EndCase{"EndOnTheLastChord", 1, ListId::ListBox2, Last, vk::End,
                [](const Globals& g) {
                  EXPECT_EQ(Members(g.ChordNotes), (std::vector<int>{2, 4, 5, 7, 9, 12}));
                }},
        EndCase{"PageUpOnTheFirstTuningInChordMode", 1, ListId::ListBox4, 0, vk::PageUp,
                [](const Globals& g) { EXPECT_EQ(g.Tuning, StartTuning); }},
        // D std, string 6 first: D G C F A D.
        EndCase{"PageDownOnTheLastTuningInChordMode", 1, ListId::ListBox4, Last, vk::PageDown,
                [](const Globals& g) {
                  EXPECT_EQ(g.Tuning, (std::array<int, 7>{0, 3, 10, 6, 1, 8, 3}));
                }},
        // The user scale D F A keeps its intervals on the new root.
        EndCase{"InsertOnCInScaleMode", 2, ListId::ListBox1, 0, vk::Insert,
                [](const Globals& g) {
                  EXPECT_EQ(g.RootNote, 1);
                  EXPECT_EQ(Members(g.ScaleNotes), (std::vector<int>{1, 4, 8}));
                }},
        EndCase{"DeleteOnBInScaleMode", 2, ListId::ListBox1, 11, vk::Delete,
                [](const Globals& g) {
                  EXPECT_EQ(g.RootNote, 12);
                  EXPECT_EQ(Members(g.ScaleNotes), (std::vector<int>{3, 7, 12}));
                }},
        EndCase{"HomeOnTheFirstScale", 2, ListId::ListBox3, 0, vk::Home,
                [](const Globals& g) {
                  EXPECT_EQ(g.UserScale, 0);
                  EXPECT_EQ(Members(g.ScaleNotes), (std::vector<int>{2, 3, 5, 7, 8, 10, 12}));
                }},
        // From the user scale back to the listed one, Chromatic.
        EndCase{"EndOnTheLastScale", 2, ListId::ListBox3, Last, vk::End,
                [](const Globals& g) {
                  EXPECT_EQ(g.UserScale, 0);
                  EXPECT_EQ(g.ScaleNotes.Count(), 12);
                }},
        EndCase{"PageUpOnTheFirstTuningInScaleMode", 2, ListId::ListBox4, 0, vk::PageUp,
                [](const Globals& g) { EXPECT_EQ(g.Tuning, StartTuning); }},
        EndCase{"PageDownOnTheLastTuningInScaleMode", 2, ListId::ListBox4, Last, vk::PageDown,
                [](const Globals& g) {
                  EXPECT_EQ(g.Tuning, (std::array<int, 7>{0, 3, 10, 6, 1, 8, 3}));
                }}),
    CaseName);

TEST_F(CommandsTest, ReapplyingTheLastTuningSearchesTheChordAgain) {
  testing::ChordSituation(a);
  a.logic.ListBoxClick(ListId::ListBox4, a.LastRow(ListId::ListBox4));
  a.logic.FormKeyDown(vk::Up);
  ASSERT_EQ(a.logic.Finder().CurrentPosition, 2);
  a.logic.FormKeyDown(vk::PageDown);
  EXPECT_EQ(a.logic.Lists().Position(ListId::ListBox4), a.g().TuningCount);
  EXPECT_EQ(a.logic.Finder().CurrentPosition, 1);
  EXPECT_EQ(a.g().Frets, testing::ShownPosition(a.logic.Finder(), 1));
  EXPECT_TRUE(
      testing::FretboardShows(a.logic.Picture(), testing::FretboardWith(a.sans, a.g().Frets, a.g().Tuning)));
}

// DADGAD ends in 3: string 1, the top line, is tuned to D.
TEST_F(CommandsTest, ATuningEndingInThreePutsDOnTheTopStringAndRedrawsTheInstrument) {
  const std::array<int, 7> dadgad{0, 3, 10, 8, 3, 10, 3};
  for (int mode : {1, 2}) {
    SCOPED_TRACE(mode);
    Session s;
    s.Start();
    if (mode == 2) s.logic.SwitchMode();
    const noteset chord = s.g().ChordNotes, scale = s.g().ScaleNotes;
    s.Click(ListId::ListBox4, "DADGAD");
    EXPECT_EQ(s.g().Tuning, dadgad);
    EXPECT_EQ(s.g().Tuning[1], 3);
    EXPECT_TRUE(testing::TuningColumnShows(s.logic.Picture(), s.sans, dadgad));
    if (mode == 1) {
      EXPECT_EQ(s.g().ChordNotes, chord);
      EXPECT_EQ(s.g().RootNote, 1);
      ASSERT_GT(s.logic.Finder().PositionCount, 0);
      EXPECT_EQ(s.g().Frets, testing::ShownPosition(s.logic.Finder(), 1));
      EXPECT_TRUE(
          testing::FretboardShows(s.logic.Picture(), testing::FretboardWith(s.sans, s.g().Frets, dadgad)))
          << "only the new position's marks stand";
      EXPECT_TRUE(testing::BoxShows(s.logic.Picture(), s.sans, &Gfx::ShowChordBox, "C"));
    } else {
      EXPECT_EQ(s.g().ScaleNotes, scale);
      EXPECT_TRUE(testing::FretboardShows(s.logic.Picture(), testing::ScaleBoard(s.sans, dadgad, scale)));
    }
  }
}

struct MenuCase {
  const char* What;
  void (*Situation)(Session&);
  void (Logic::*Click)();
  void (*OnLogic)(Logic&) = nullptr;
  void (*OnState)(Window&) = nullptr;
};
void PrintTo(const MenuCase& c, std::ostream* out) { *out << c.What; }

class Menu : public CommandsTest, public ::testing::WithParamInterface<MenuCase> {};

TEST_P(Menu, ItemsRunTheirOperationAndNothingElse) {
  const MenuCase& c = GetParam();
  auto situation = [&](Session& s) {
    c.Situation(s);
    s.shell.Hide(WindowId::About);  // the user has closed it
  };
  ExpectRunsExactly(
      situation, [&](Logic& l) { (l.*c.Click)(); }, c.OnLogic, c.OnState);
}

INSTANTIATE_TEST_SUITE_P(
    Table, Menu,
    ::testing::Values(MenuCase{"ModeInChordMode", testing::ChordSituation, &Logic::Mode1Click,
                               [](Logic& l) { l.SwitchMode(); }},
                      MenuCase{"ModeInScaleMode", testing::ScaleSituation, &Logic::Mode1Click,
                               [](Logic& l) { l.SwitchMode(); }},
                      MenuCase{"About", testing::ChordSituation, &Logic::Help1Click, nullptr,
                               [](Window& w) { w.Shell.ShowWindow(WindowId::About); }},
                      MenuCase{"Help", testing::ScaleSituation, &Logic::Help2Click, nullptr,
                               [](Window& w) { w.Shell.ShowWindow(WindowId::Help); }}),
    CaseName);

}  // namespace
}  // namespace velmora
