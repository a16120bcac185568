// The Songbook window: the song's ChordPro text on the left, its sheet on the right, redrawn as
// the user types; the controls that transpose, put on a capo, mirror the boxes, pick the paper
// and show the chord grid; files, PDF and printing; the current chord, stepped through, clicked
// or under the cursor, and the song played chord by chord at its tempo. Every rule is the
// session's; the window shows it and passes on what the user does.
#pragma once

#include <cstddef>
#include <optional>
#include <string>

#include <QMainWindow>
#include <QTimer>

#include "painting/QtTextMetrics.h"
#include "shell/DialogFolder.h"
#include "shell/SongbookDialogs.h"
#include "songbook/RecentSongsFile.h"
#include "songbook/SongbookSession.h"

class QAction;
class QActionGroup;
class QComboBox;
class QLabel;
class QMenu;
class QPrinter;
class QSpinBox;
class QSplitter;

namespace velmora {

class SheetView;
class SongEditor;
struct SheetPoint;

class SongbookWindow final : public QMainWindow {
  Q_OBJECT

 public:
  // A top-level window (also with a parent), hidden until shown, with no song. The tables name
  // the chords; they outlive the window.
  explicit SongbookWindow(const ConfigTables& tables, QWidget* parent = nullptr);
  ~SongbookWindow() override;

  // Shows the song at path. When it cannot be read, its message is shown and false returned,
  // and the window keeps what it had; when it can, unsaved changes are asked about first (false
  // when the user keeps them). No chord is current after it.
  bool Open(const QString& path);
  // Open…: the file dialog, then the song chosen opened.
  void AskAndOpen();
  // Whether the text differs from the song's file (Undo back to it counts as no change).
  bool HasUnsavedChanges() const;
  // Asks Save / Discard / Cancel when the song has unsaved changes: true when it may go (saved,
  // discarded or unchanged), false when the user keeps it or the save failed. For the program's
  // end.
  bool SettleUnsavedChanges();
  // The file the song is read from or saved to; empty for a new song.
  const QString& SongPath() const { return Path_; }

  const SongbookSession& Session() const { return Session_; }
  // The editor's text read, the sheet laid out anew and its repaint asked for: the work a
  // keystroke starts (coalesced, at most one behind the typing), done now. (The paint itself
  // comes with the next turn of the event loop, or at once by Sheet().viewport()->repaint().)
  void Redraw();
  bool IsPlaying() const { return PlayTimer_.isActive(); }

  // The dialogs, replaceable for tests; and the folder rule shared with the program's other
  // windows (by default the window's own).
  SongbookDialogs& Dialogs() { return Dialogs_; }
  void UseDialogFolder(DialogFolder& folders) { Folders_ = &folders; }
  // Every page of the sheet on the printer's paper, each fitted to it: false when the printer
  // cannot be painted on.
  bool PrintOn(QPrinter& printer);

  SongEditor& Editor() const { return *Editor_; }
  SheetView& Sheet() const { return *Sheet_; }

 signals:
  // The current chord is now Session().Chords()[chord]: made current by the user (a step, a
  // click on the sheet, the cursor in its brackets, an edit that changed it) or, with played,
  // by a step of the song playing, which is told every time, even for a chord like the last.
  void CurrentChordChanged(int chord, bool played);
  // The sheet shows the text as it is now.
  void SheetRedrawn();

 protected:
  // Closing hides the window, once any unsaved changes are settled.
  void closeEvent(QCloseEvent* event) override;
  void hideEvent(QHideEvent* event) override;

 private:
  void BuildMenus();
  void BuildControls();
  void RedrawSoon();
  void RedrawIfBehind();
  // What the session now holds, shown: sheet, marks, warnings, controls, title.
  void ShowSession();
  void ShowControls();
  void ShowWarnings();
  void MarkCurrent();
  // Tells the current chord's change (every played step); scrolls the sheet to it.
  void TellCurrent(bool played);
  void FollowCursor();
  void Step(int direction);
  void SheetClicked(const SheetPoint& point);
  void TransposeBy(int semitones);
  void SetCapo(int fret);
  void ApplyEdit(const TextEdit& edit);
  void SetView(const SongbookView& view);
  void TogglePlaying();
  void PlayStep();
  void StopPlaying();

  // Files: SongbookFiles.cpp.
  void NewSong();
  bool Save();
  bool SaveAs();
  bool WriteSong(const QString& path);
  void ExportPdf();
  void Print();
  void ShowRecent();
  // What keeping Open Recent ran into, on the status bar: the song is not affected.
  void TellRecent(const std::optional<std::string>& problem);
  // The song replaced by text (read from path, or empty for a new song).
  void Replace(const std::string& text, const QString& path, bool crLf);
  QString SongName() const;
  // The file name a save dialog suggests: the song's own, else its title, with the ending.
  QString SuggestedName(const QString& ending) const;
  std::optional<QString> AskFile(FileQuestion question, const QString& title, const QString& name);
  void Tell(const QString& message);

  QtTextMetrics Metrics_;
  SongbookSession Session_;
  SongbookDialogs Dialogs_;
  DialogFolder OwnFolders_;
  DialogFolder* Folders_ = &OwnFolders_;
  RecentSongsFile Recent_;  // Open Recent, kept in the user's state folder
  QString Path_;
  bool CrLf_ = false;         // the file's lines end in CR LF, and are written back so
  std::string SavedText_;     // the text as last read or saved, what Discard on closing keeps
  bool CursorMoved_ = false;  // since the cursor was last followed

  // The chord last told, to tell only a change.
  struct Told {
    std::optional<std::size_t> Chord;
    std::string Shown;
    std::optional<Position> Frets;
    bool operator==(const Told&) const = default;
  };
  Told Told_;

  QTimer RedrawTimer_;
  QTimer PlayTimer_;
  SongEditor* Editor_ = nullptr;
  SheetView* Sheet_ = nullptr;
  QSplitter* Splitter_ = nullptr;
  QLabel* Warnings_ = nullptr;
  QLabel* TransposeShown_ = nullptr;
  QSpinBox* Capo_ = nullptr;
  QComboBox* Paper_ = nullptr;
  QAction* LeftHanded_ = nullptr;
  QAction* ChordGrid_ = nullptr;
  QActionGroup* PaperGroup_ = nullptr;
  QAction* PaperA4_ = nullptr;
  QAction* PaperLetter_ = nullptr;
  QAction* Play_ = nullptr;
  QMenu* RecentMenu_ = nullptr;
};

}  // namespace velmora
