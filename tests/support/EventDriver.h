// A main window on the shipped chords.cfg driven by user events, one at a time, with the
// invariants checked after each: the event fuzzer decodes its events from bytes, the soak test
// draws them from a seeded generator.
#pragma once

#include <algorithm>
#include <array>
#include <fstream>
#include <iterator>
#include <optional>
#include <string>

#include "mainwindow/Logic.h"
#include "screen/RecordingShell.h"
#include "screen/VirtualKeys.h"
#include "support/Invariants.h"

namespace velmora::testing {

// Every key the main window has a shortcut for, in either mode.
inline constexpr std::array<int, 17> ShortcutKeys = {
    vk::Shift, vk::Control, vk::PageUp, vk::PageDown, vk::End,  vk::Home, vk::Left, vk::Up,      vk::Right,
    vk::Down,  vk::Insert,  vk::Delete, vk::KeyA,     vk::KeyC, vk::KeyD, vk::KeyF, vk::Numpad0,
};

struct Event {
  enum Kind { Press, Key, ListClick, Step, Mode, Paint, Clear, Save, HideDiagrams, Help, KindCount };
  Kind What = Paint;
  int X = 0, Y = 0;  // Press: the point. Key: X the code. ListClick: X the list 1..4, Y the row.
                     // Step: X the list 1..4, Y odd up, even down. Save: X nonzero for a path.
                     // Help: X 0 About, else Help.
  MouseButton Button = MouseButton::Left;
};

class EventDriver {
 public:
  // savePath: where Save writes when the dialog is answered with a path.
  // maxAllDiagrams: how many A keys run (the rest are dropped), as each can add hundreds of
  // diagrams and search every window of the neck.
  // The checker keeps a canvas of its own to draw the expected picture on; one can serve many.
  EventDriver(std::string configPath, std::string savePath, int maxAllDiagrams, InvariantChecker& checker)
      : SavePath_(std::move(savePath)), AllDiagramsLeft_(maxAllDiagrams), Checker_(checker) {
    Started_ = Logic_.FormShow(configPath);
    if (Started_) Logic_.FormPaint();
  }

  bool Started() const { return Started_; }
  const Logic& Window() const { return Logic_; }
  const RecordingShell& Shell() const { return Shell_; }

  // Runs the event and checks the invariants; what broke, if anything did.
  std::optional<std::string> Run(const Event& e, bool checkPicture = true) {
    if (auto broken = Apply(e)) return broken;
    return Checker_.Check(Logic_, Shell_, checkPicture);
  }

  // Runs the event only; what broke in a save, if anything did.
  std::optional<std::string> Apply(const Event& e) {
    const bool diagramsShown = Shell_.IsWindowVisible(WindowId::Diagrams);
    switch (e.What) {
      case Event::Press:
        Logic_.FormMouseDown(e.X, e.Y, e.Button);
        break;
      case Event::Key:
        if (e.X == vk::KeyA && Logic_.State().Mode == 1 && AllDiagramsLeft_-- <= 0) break;
        Logic_.FormKeyDown(e.X);
        break;
      case Event::ListClick:
        Logic_.ListBoxClick(static_cast<ListId>(e.X), e.Y);
        break;
      case Event::Step:
        Step(e.X, e.Y);
        break;
      case Event::Mode:
        Logic_.Mode1Click();
        break;
      case Event::Paint:
        Logic_.FormPaint();
        break;
      case Event::Clear:
        // The diagram window's menu: only there while the window is.
        if (diagramsShown) Logic_.Clear1Click();
        break;
      case Event::Save:
        if (diagramsShown) return Save(e.X != 0);
        break;
      case Event::HideDiagrams:
        Shell_.Hide(WindowId::Diagrams);
        break;
      case Event::Help:
        if (e.X == 0) {
          Logic_.Help1Click();
        } else {
          Logic_.Help2Click();
        }
        break;
      case Event::KindCount:
        break;
    }
    return std::nullopt;
  }

 private:
  // A list stepped as the user steps it, by its keys: Home and End step the chord list in chord
  // mode and the scale list in scale mode.
  void Step(int list, int direction) {
    constexpr std::array<std::array<int, 2>, 4> Keys = {
        {{vk::Insert, vk::Delete}, {vk::Home, vk::End}, {vk::Home, vk::End}, {vk::PageUp, vk::PageDown}}};
    const auto& keys = Keys[static_cast<std::size_t>(std::clamp(list, 1, 4) - 1)];
    Logic_.FormKeyDown(keys[(direction & 1) != 0 ? 0 : 1]);
  }

  // The dialog cancelled, or answered with the save path: then the file holds the text's saved
  // form and no message was shown.
  std::optional<std::string> Save(bool withPath) {
    Shell_.SavePath = withPath ? std::optional<std::string>(SavePath_) : std::nullopt;
    const std::size_t messages = Shell_.Messages.size();
    Logic_.Saveas1Click();
    if (Shell_.Messages.size() != messages) return "Save showed: " + Shell_.Messages.back();
    if (!withPath) return std::nullopt;
    std::ifstream file(SavePath_, std::ios::binary);
    const std::string saved{std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
    if (saved != Logic_.Diagrams().SavedForm()) return "the saved file is not the diagram text";
    return std::nullopt;
  }

  RecordingShell Shell_;
  BoxTextRenderer Sans_;
  Logic Logic_{Shell_, Sans_};
  std::string SavePath_;
  int AllDiagramsLeft_;
  bool Started_ = false;
  InvariantChecker& Checker_;
};

}  // namespace velmora::testing
