// Logic: the main window's behaviour, everything Form1 does, without a toolkit. The window's
// event handlers and velmora-cli replay call these same entry points.
#pragma once

#include <string>
#include <vector>

#include "diagrams/DiagramText.h"
#include "globals/Globals.h"
#include "positions/PositionFinder.h"
#include "raster/Canvas.h"
#include "screen/Gfx.h"
#include "screen/ListBoxes.h"
#include "screen/Shell.h"
#include "screen/Titles.h"
#include "screen/VirtualKeys.h"
#include "sound/Synth.h"

namespace velmora {

class Logic {
 public:
  Logic(Shell& shell, const TextRenderer& sans);

  // --- Events of the main window (StartUp.cpp, Paint.cpp, Mouse.cpp, Keys.cpp) ---------------
  // The show event: reads the configuration, sets the start state and fills the lists.
  // False when the configuration was rejected: its message has been shown and the program
  // must end without using the window.
  bool FormShow(const std::string& configPath = "chords.cfg");
  // The paint event: rebuilds the picture from the state; the first one in chord mode also
  // makes the start-up chord.
  void FormPaint();
  // Key-down with a Windows virtual-key code, seen before the focused control.
  void FormKeyDown(int key);
  // A press of a mouse button at a client pixel; outside every zone it does nothing.
  void FormMouseDown(int x, int y, MouseButton button);

  // --- Mouse operations of the zones (Mouse.cpp) ----------------------------------------------
  void KeyboardClick(int x, int y, MouseButton button);
  void StringClick(int x, int y, MouseButton button);
  void NutClick(int x, int y, MouseButton button);
  void TuningClick(int x, int y, MouseButton button);

  // --- Note sources and scale mode, on this window's state (Logic.cpp) ------------------------
  void NameChord(int kind);
  void FindPositions(int direction);
  void NotesFromFrets();
  void NotesFromKeys();
  void TransposeChord(int root);
  void NotesFromChordList(int index);
  void ChordToKeyboard();
  void ChordToFretboard();
  void ShowScale();
  void ScaleFromKeys();

  // --- Lists, steps, tuning and the mode (ListCommands.cpp, ModeSwitch.cpp) -------------------
  // A click on row `row` of a visible list: the row becomes selected and the list's click
  // operation runs. A click on a disabled list, or outside its rows, does nothing.
  void ListBoxClick(ListId list, int row);
  void ListBox1Click();
  void ListBox2Click();
  void ListBox3Click();
  void ListBox4Click();
  // Directions: 1 up (towards the first item), 2 down. No wrap-around; the item selected after
  // the step is applied even when the list could not move.
  void StepRoot(int direction);
  void StepChord(int direction);
  void StepScale(int direction);
  void StepTuning(int direction);
  void ApplyTuning(int tuning);
  void SwitchMode();

  // --- The menus of the main window and of the diagram window (Menus.cpp) ---------------------
  void Mode1Click();
  void Help1Click();
  void Help2Click();
  // The diagram window's "Save" and "Clear".
  void Saveas1Click();
  void Clear1Click();

  // --- Sound (Sound.cpp) -------------------------------------------------------------------------
  // What plays the notes; without one (velmora-cli replay, the tests) P and K are silent. The
  // synthesizer must outlive this window.
  void SetSound(Synth& synth) { Sound_ = &synth; }
  // P and the "Play" menu's "Guitar": what the fretboard shows; K and "Piano": the keyboard.
  void PlayFretboard();
  void PlayKeyboard();
  // The check item "Play each new chord": after any operation that changes the notes of the
  // strings in chord mode, the new fingering is strummed as P strums it; a chord made on the
  // keyboard, which leaves the strings as they were (or one no string can play), sounds on the
  // piano as K plays it. Off at start-up.
  void SetPlayEachNewChord(bool on) { PlayEachNewChord_ = on; }
  bool PlaysEachNewChord() const { return PlayEachNewChord_; }
  // The sound is unavailable: the message is shown for the first problem, and again only after
  // the user has asked for sound once more (P, K, or their menu items), never for a new chord's
  // sound. Every later sound is still tried: the synthesizer says when it is back.
  void SoundUnavailable(const std::string& message);

  // --- A chord from the songbook (PutChord.cpp) -------------------------------------------------
  // In chord mode, puts the frets (strings 1..6: -1 muted, 0 open) on the strings as presses of
  // each string would, and ends as a press does: the chord is named in the Chord and Inversion
  // boxes, and strummed when "Play each new chord" is on. In scale mode it does nothing, as a
  // press on the strings does nothing there. With ChordSound::Strum (a song played chord by
  // chord) it is strummed as P strums it, new or not; a sound that is unavailable is told as for
  // a new chord's sound (the first problem only, until P or K asks again).
  enum class ChordSound { AsNew, Strum };
  void PutChord(const Position& frets, ChordSound sound = ChordSound::AsNew);

  // --- Diagram commands (Menus.cpp) -------------------------------------------------------------
  void ClearDiagrams();
  void AddChordDiagram();
  void AddAllDiagrams();
  void AddScaleChart();

  const Globals& State() const { return G_; }
  Globals& State() { return G_; }
  const PositionFinder& Finder() const { return Finder_; }
  const ListBoxes& Lists() const { return Lists_; }
  ListBoxes& Lists() { return Lists_; }
  const Canvas& Picture() const { return Canvas_; }
  Gfx& Drawing() { return Gfx_; }
  const Gfx& Drawing() const { return Gfx_; }
  const DiagramText& Diagrams() const { return Diagrams_; }

 private:
  // Runs a diagram command and mirrors the text to the diagram window once, at its end.
  template <typename Command>
  void WithDiagrams(Command command);
  // What the strings and the lit keys sound now; after an operation, the new chord when "Play
  // each new chord" is on and it has changed.
  struct Sounding {
    std::vector<int> Strings;
    std::vector<int> Keys;
  };
  Sounding NowSounding() const;
  void PlayIfNew(const Sounding& before);
  // asked: the user asked for this sound, so a problem with it may be told again.
  void Play(const NotePlan& plan, bool asked);
  // After every list command and list step: the keys go to the main window again.
  void FocusHolder() { Shell_.FocusHolder(); }

  Shell& Shell_;
  Globals G_;
  PositionFinder Finder_;
  Canvas Canvas_;
  Gfx Gfx_;
  ListBoxes Lists_;
  DiagramText Diagrams_;
  Synth* Sound_ = nullptr;
  bool TellSoundProblem_ = true;
  bool PlayEachNewChord_ = false;
};

}  // namespace velmora
