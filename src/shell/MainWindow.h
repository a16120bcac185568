// Form1, the main window: menu bar, the canvas view with its list boxes, key preview.
#pragma once

#include <array>
#include <memory>
#include <string>

#include <QMainWindow>

#include "mainwindow/Logic.h"
#include "shell/QtShell.h"
#include "shell/QtTextRenderer.h"
#include "sound/BackgroundSynth.h"

class QAction;

namespace velmora {

class AboutBox;
class CanvasView;
class DiagramWindow;
class HelpWindow;
class SongbookWindow;
class ListBox;

class MainWindow final : public QMainWindow {
  Q_OBJECT

 public:
  MainWindow();
  ~MainWindow() override;

  // The show event's work, before the window is ever shown: false when the configuration was
  // rejected (its message has been shown; the window must not be used). On success the window
  // is centred on the screen and shown. The first paint waits for nothing else: the windows'
  // icons and the About window in front come once it is done (About sooner when asked for).
  bool Start(const std::string& configPath = "chords.cfg");

  // The synthesizer P and K play on, made by `make` on a thread of its own at the first sound.
  void UseSound(BackgroundSynth::Maker make);
  // For the program's end, once the event loop is over: the synthesizer is handed over as it is,
  // unfinished, and is told nothing more. Ending it would wait for its driver, which may wait a
  // second or more for the sound server to take what it has written.
  BackgroundSynth* LeaveSound();

  QtShell& ShellAdapter() { return Shell_; }
  Logic& Behaviour() { return Logic_; }
  CanvasView& View() const { return *View_; }
  // ListBox1..ListBox5.
  ListBox& List(int number) const { return *Lists_[static_cast<std::size_t>(number)]; }
  QAction& Mode1() const { return *Mode1_; }
  QAction& Help1() const { return *Help1_; }
  QAction& Help2() const { return *Help2_; }
  // The "Play" menu and its items "Guitar", "Piano" and "Play each new chord".
  QAction& Play1() const { return *Play1_; }
  QAction& Guitar1() const { return *Guitar1_; }
  QAction& Piano1() const { return *Piano1_; }
  QAction& EachChord1() const { return *EachChord1_; }
  // The "Song" menu and its items "Songbook…" (B) and "Open Song…".
  QAction& Song1() const { return *Song1_; }
  QAction& Songbook1() const { return *Songbook1_; }
  QAction& OpenSong1() const { return *OpenSong1_; }
  AboutBox& About();
  HelpWindow& Help() const { return *Help_; }
  // Form2, a top-level window of its own.
  DiagramWindow& Diagrams() const { return *Diagrams_; }
  // The Songbook window, made when first asked for; its current chord goes onto the fretboard.
  SongbookWindow& Songbook();
  // Shows it (beside this window the first time, raised when it is shown already).
  void ShowSongbook();
  // Songs given on the command line: the first opened in the Songbook window, the others in its
  // Open Recent menu. The window is shown without taking the keys from About or this window.
  void OpenSongs(const QStringList& paths);

 protected:
  // Key preview: every key press meant for this window reaches FormKeyDown first.
  bool eventFilter(QObject* watched, QEvent* event) override;
  void showEvent(QShowEvent* event) override;
  void changeEvent(QEvent* event) override;
  // Closing the main window ends the program, whatever other window is still shown.
  void closeEvent(QCloseEvent* event) override;

 private:
  void CentreOnScreen();
  void AfterFirstPaint();

  QtTextRenderer Sans_;
  std::array<ListBox*, 6> Lists_{};
  CanvasView* View_ = nullptr;
  QAction* Mode1_ = nullptr;
  QAction* Help1_ = nullptr;
  QAction* Help2_ = nullptr;
  QAction* Play1_ = nullptr;
  QAction* Guitar1_ = nullptr;
  QAction* Piano1_ = nullptr;
  QAction* EachChord1_ = nullptr;
  QAction* Song1_ = nullptr;
  QAction* Songbook1_ = nullptr;
  QAction* OpenSong1_ = nullptr;
  QtShell Shell_;
  Logic Logic_;
  // After the logic that plays on it; its worker ends before the window goes.
  std::unique_ptr<BackgroundSynth> Sound_;
  // Where the synthesizer's thread sends the news of a problem, until LeaveSound.
  struct SoundNews;
  std::shared_ptr<SoundNews> SoundNews_;
  std::unique_ptr<AboutBox> About_;  // made when first shown
  bool AboutDue_ = false;            // the start-up's About window is still to be shown
  bool AfterFirstPaintDue_ = false;
  std::unique_ptr<HelpWindow> Help_;
  // After the logic it calls, so it is destroyed before the logic.
  std::unique_ptr<DiagramWindow> Diagrams_;
  // After the logic its chords reach; made when first shown.
  std::unique_ptr<SongbookWindow> Songbook_;
  // The song's chord on the fretboard, as the strings would be pressed for it.
  void PutSongChord(int chord, bool played);
};

}  // namespace velmora
