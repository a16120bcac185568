// Building the Songbook window and turning what the user does into the session's calls.
#include "shell/SongbookWindow.h"

#include <QAction>
#include <QActionGroup>
#include <QCloseEvent>
#include <QComboBox>
#include <QKeySequence>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QSpinBox>
#include <QSplitter>
#include <QStatusBar>
#include <QToolBar>
#include <cstdlib>

#include "fingering/Capo.h"
#include "shell/SheetView.h"
#include "shell/SongEditor.h"

namespace velmora {

namespace {

QString FromUtf8(const std::string& text) { return QString::fromStdString(text); }

// 3 gives "+3", 0 gives "0" and -2 gives "-2".
QString Signed(int value) { return value > 0 ? QStringLiteral("+%1").arg(value) : QString::number(value); }

}  // namespace

SongbookWindow::SongbookWindow(const ConfigTables& tables, QWidget* parent)
    : QMainWindow(parent),
      Session_(tables, Metrics_),
      Dialogs_(SongbookDialogs::Of(*this)),
      Recent_(RecentSongsPath(std::getenv("XDG_STATE_HOME"), std::getenv("HOME"))) {
  setWindowFlag(Qt::Window);
  setObjectName(QStringLiteral("Songbook"));
  setWindowTitle(QStringLiteral("Songbook"));
  menuBar()->setNativeMenuBar(false);

  Editor_ = new SongEditor;
  Editor_->setObjectName(QStringLiteral("SongText"));
  // The view holds a reference to the session's layout, so a changed layout shows once Changed()
  // is called.
  Sheet_ = new SheetView(Session_.Sheet());
  Sheet_->setObjectName(QStringLiteral("SongSheet"));
  Splitter_ = new QSplitter(Qt::Horizontal);
  Splitter_->addWidget(Editor_);
  Splitter_->addWidget(Sheet_);
  Splitter_->setChildrenCollapsible(false);
  Splitter_->setSizes({500, 600});
  setCentralWidget(Splitter_);
  Warnings_ = new QLabel;
  Warnings_->setObjectName(QStringLiteral("SongWarnings"));
  Warnings_->setTextFormat(Qt::PlainText);
  statusBar()->addWidget(Warnings_, 1);

  // The menus come first: the toolbar reuses their LeftHanded_ and ChordGrid_ actions. Both need
  // Editor_, whose undo signals the menus connect.
  BuildMenus();
  BuildControls();
  resize(1100, 700);

  // One redraw waits at a time: a keystroke while one waits only moves it on.
  RedrawTimer_.setSingleShot(true);
  // An interval of zero fires once the waiting events are handled, so a burst of typing costs one
  // redraw.
  RedrawTimer_.setInterval(0);
  connect(&RedrawTimer_, &QTimer::timeout, this, &SongbookWindow::RedrawIfBehind);
  connect(Editor_, &QPlainTextEdit::textChanged, this, &SongbookWindow::RedrawSoon);
  // The move is just noted here. The session's text may still be behind the editor's, and its
  // chord offsets would not fit until the redraw.
  connect(Editor_, &QPlainTextEdit::cursorPositionChanged, this, [this] {
    CursorMoved_ = true;
    RedrawSoon();
  });
  connect(Sheet_, &SheetView::Clicked, this, &SongbookWindow::SheetClicked);
  connect(&PlayTimer_, &QTimer::timeout, this, &SongbookWindow::PlayStep);
  // Fills title, controls and sheet from the empty song, so the window is consistent before any
  // input.
  Redraw();
}

SongbookWindow::~SongbookWindow() = default;

// Needs Editor_ to exist. The actions kept in members are those whose text or state changes later
// or that the toolbar shares.
void SongbookWindow::BuildMenus() {
  const auto add = [this](QMenu* menu, const QString& text, const char* name, const QKeySequence& keys,
                          auto slot) {
    QAction* action = menu->addAction(text);
    action->setObjectName(QString::fromLatin1(name));
    action->setShortcut(keys);
    connect(action, &QAction::triggered, this, slot);
    return action;
  };
  QMenu* file = menuBar()->addMenu(QStringLiteral("&File"));
  add(file, QStringLiteral("&New"), "NewSong", QKeySequence::New, [this] { NewSong(); });
  add(file, QStringLiteral("&Open…"), "OpenSong", QKeySequence::Open, [this] { AskAndOpen(); });
  RecentMenu_ = file->addMenu(QStringLiteral("Open &Recent"));
  RecentMenu_->setObjectName(QStringLiteral("RecentSongs"));
  // Another window of the program may have opened songs since.
  connect(RecentMenu_, &QMenu::aboutToShow, this, [this] {
    Recent_.Read();
    ShowRecent();
  });
  file->addSeparator();
  add(file, QStringLiteral("&Save"), "SaveSong", QKeySequence::Save, [this] { Save(); });
  add(file, QStringLiteral("Save &As…"), "SaveSongAs", QKeySequence::SaveAs, [this] { SaveAs(); });
  add(file, QStringLiteral("&Export PDF…"), "ExportPdf", QKeySequence(QStringLiteral("Ctrl+E")),
      [this] { ExportPdf(); });
  add(file, QStringLiteral("&Print…"), "PrintSong", QKeySequence::Print, [this] { Print(); });
  file->addSeparator();
  add(file, QStringLiteral("&Close"), "CloseSongbook", QKeySequence(QStringLiteral("Ctrl+W")),
      [this] { close(); });
  Recent_.Read();
  ShowRecent();

  QMenu* edit = menuBar()->addMenu(QStringLiteral("&Edit"));
  QAction* undo =
      add(edit, QStringLiteral("&Undo"), "UndoEdit", QKeySequence::Undo, [this] { Editor_->undo(); });
  QAction* redo =
      add(edit, QStringLiteral("&Redo"), "RedoEdit", QKeySequence::Redo, [this] { Editor_->redo(); });
  // Disabled by hand, because the editor's signals report a change of availability and a new
  // editor has nothing to undo.
  undo->setEnabled(false);
  redo->setEnabled(false);
  connect(Editor_, &QPlainTextEdit::undoAvailable, undo, &QAction::setEnabled);
  connect(Editor_, &QPlainTextEdit::redoAvailable, redo, &QAction::setEnabled);
  edit->addSeparator();
  add(edit, QStringLiteral("Cu&t"), "CutText", QKeySequence::Cut, [this] { Editor_->cut(); });
  add(edit, QStringLiteral("&Copy"), "CopyText", QKeySequence::Copy, [this] { Editor_->copy(); });
  add(edit, QStringLiteral("&Paste"), "PasteText", QKeySequence::Paste, [this] { Editor_->paste(); });
  add(edit, QStringLiteral("Select &All"), "SelectAllText", QKeySequence::SelectAll,
      [this] { Editor_->selectAll(); });

  QMenu* song = menuBar()->addMenu(QStringLiteral("&Song"));
  add(song, QStringLiteral("Transpose &Up"), "TransposeUp", QKeySequence(QStringLiteral("Alt+Up")),
      [this] { TransposeBy(+1); });
  add(song, QStringLiteral("Transpose &Down"), "TransposeDown", QKeySequence(QStringLiteral("Alt+Down")),
      [this] { TransposeBy(-1); });
  song->addSeparator();
  add(song, QStringLiteral("&Next Chord"), "NextChord", QKeySequence(QStringLiteral("Alt+Right")),
      [this] { Step(+1); });
  add(song, QStringLiteral("P&revious Chord"), "PreviousChord", QKeySequence(QStringLiteral("Alt+Left")),
      [this] { Step(-1); });
  song->addSeparator();
  Play_ = add(song, QStringLiteral("&Play"), "PlaySong", QKeySequence(QStringLiteral("Ctrl+Space")),
              [this] { TogglePlaying(); });
  add(song, QStringLiteral("&Stop"), "StopSong", QKeySequence(Qt::Key_Escape), [this] { StopPlaying(); });

  QMenu* view = menuBar()->addMenu(QStringLiteral("&View"));
  // A switch of how the sheet is shown, on or off.
  const auto viewSwitch = [this, view](const QString& text, const char* name, bool SongbookView::*member) {
    QAction* action = view->addAction(text);
    action->setObjectName(QString::fromLatin1(name));
    action->setCheckable(true);
    // toggled also follows setChecked from code, which is why ShowControls blocks signals while it
    // sets these actions.
    connect(action, &QAction::toggled, this, [this, member](bool on) {
      // Changes one member in a copy of the session's view, so the other settings go back as they
      // were.
      SongbookView v = Session_.View();
      v.*member = on;
      SetView(v);
    });
    return action;
  };
  LeftHanded_ = viewSwitch(QStringLiteral("&Left-Handed"), "LeftHanded", &SongbookView::LeftHanded);
  ChordGrid_ = viewSwitch(QStringLiteral("Chord &Grid"), "ChordGrid", &SongbookView::ChordGrid);
  QMenu* paper = view->addMenu(QStringLiteral("&Paper"));
  // The group is exclusive, so checking one paper unchecks the other.
  PaperGroup_ = new QActionGroup(this);
  PaperA4_ = paper->addAction(QStringLiteral("A4"));
  PaperA4_->setObjectName(QStringLiteral("PaperA4"));
  PaperLetter_ = paper->addAction(QStringLiteral("Letter"));
  PaperLetter_->setObjectName(QStringLiteral("PaperLetter"));
  for (QAction* a : {PaperA4_, PaperLetter_}) {
    a->setCheckable(true);
    PaperGroup_->addAction(a);
    // triggered comes from the user's choice and not from setChecked, so ShowControls can check
    // these two without blocking them.
    connect(a, &QAction::triggered, this, [this, a] {
      SongbookView v = Session_.View();
      v.PaperType = a == PaperLetter_ ? Paper::Letter : Paper::A4;
      SetView(v);
    });
  }
}

void SongbookWindow::BuildControls() {
  QToolBar* bar = addToolBar(QStringLiteral("Controls"));
  bar->setObjectName(QStringLiteral("SongControls"));
  bar->setMovable(false);
  bar->setToolButtonStyle(Qt::ToolButtonTextOnly);
  QAction* down = bar->addAction(QStringLiteral("♭ Down"));
  down->setToolTip(QStringLiteral("Transpose down a semitone (Alt+Down)"));
  connect(down, &QAction::triggered, this, [this] { TransposeBy(-1); });
  TransposeShown_ = new QLabel;
  TransposeShown_->setObjectName(QStringLiteral("TransposeShown"));
  // Room for a wide text, so the buttons beside it do not shift as the number changes.
  TransposeShown_->setMinimumWidth(
      TransposeShown_->fontMetrics().horizontalAdvance(QStringLiteral("Transpose +24")) + 8);
  TransposeShown_->setAlignment(Qt::AlignCenter);
  bar->addWidget(TransposeShown_);
  QAction* up = bar->addAction(QStringLiteral("♯ Up"));
  up->setToolTip(QStringLiteral("Transpose up a semitone (Alt+Up)"));
  connect(up, &QAction::triggered, this, [this] { TransposeBy(+1); });
  bar->addSeparator();

  auto* capoLabel = new QLabel(QStringLiteral(" Capo "));
  bar->addWidget(capoLabel);
  Capo_ = new QSpinBox;
  Capo_->setObjectName(QStringLiteral("Capo"));
  Capo_->setRange(0, MaxCapo);
  // Shown in place of the lowest value, so fret 0 reads "none".
  Capo_->setSpecialValueText(QStringLiteral("none"));
  Capo_->setToolTip(QStringLiteral("The fret of the capo, written into the song as {capo}"));
  capoLabel->setBuddy(Capo_);
  bar->addWidget(Capo_);
  // valueChanged also follows setValue from code; ShowControls blocks it there.
  connect(Capo_, &QSpinBox::valueChanged, this, [this](int fret) { SetCapo(fret); });
  bar->addSeparator();

  // The same action objects as in the View menu, so menu and toolbar share one state.
  bar->addAction(LeftHanded_);
  bar->addAction(ChordGrid_);
  bar->addSeparator();
  bar->addWidget(new QLabel(QStringLiteral(" Paper ")));
  Paper_ = new QComboBox;
  Paper_->setObjectName(QStringLiteral("Paper"));
  Paper_->addItems({QStringLiteral("A4"), QStringLiteral("Letter")});
  bar->addWidget(Paper_);
  // activated reports the user's choice and not setCurrentIndex. Index 1 is Letter by the order of
  // addItems above, and ShowControls relies on the same order.
  connect(Paper_, &QComboBox::activated, this, [this](int index) {
    SongbookView v = Session_.View();
    v.PaperType = index == 1 ? Paper::Letter : Paper::A4;
    SetView(v);
  });
}

// Starting a running timer restarts it, so one redraw at most is waiting.
void SongbookWindow::RedrawSoon() { RedrawTimer_.start(); }

// Brings the session level with the editor. The timer calls it, and so do commands that need the
// session's title, sheet or offsets at once. When the text is equal and the cursor has not moved,
// it does nothing, so calling it twice is cheap.
void SongbookWindow::RedrawIfBehind() {
  if (Editor_->Utf8Text() != Session_.Text()) {
    Redraw();
  } else if (CursorMoved_) {
    FollowCursor();
  }
}

void SongbookWindow::Redraw() {
  // A waiting tick would find nothing left to do, as this call does its work.
  RedrawTimer_.stop();
  Session_.SetText(Editor_->Utf8Text());
  ShowSession();
  // The cursor picks a chord just when it has moved; otherwise the current chord is kept and
  // announced if its name or frets have changed.
  if (CursorMoved_) {
    FollowCursor();
  } else {
    TellCurrent(false);
  }
  emit SheetRedrawn();
}

// Shows the session's state without touching its text, which is why a change of view can use it as
// well as a redraw.
void SongbookWindow::ShowSession() {
  const std::string title = Session_.Title();
  setWindowTitle(title.empty() ? QStringLiteral("Songbook")
                               : QStringLiteral("Songbook — ") + FromUtf8(title));
  Sheet_->Changed();
  ShowControls();
  ShowWarnings();
  MarkCurrent();
}

// Carries values from the session to the controls, never back: the signals that would carry them
// back are blocked meanwhile.
void SongbookWindow::ShowControls() {
  const int transpose = Session_.Transpose();
  TransposeShown_->setText(QStringLiteral("Transpose %1").arg(Signed(transpose)));
  {
    // Without this, a capo typed into the text would run SetCapo from within the redraw that shows
    // it.
    const QSignalBlocker quiet(Capo_);
    Capo_->setValue(Session_.Capo());
  }
  const SongbookView& view = Session_.View();
  const QSignalBlocker quietHand(LeftHanded_), quietGrid(ChordGrid_), quietPaper(Paper_);
  LeftHanded_->setChecked(view.LeftHanded);
  ChordGrid_->setChecked(view.ChordGrid);
  const bool letter = view.PaperType == Paper::Letter;
  (letter ? PaperLetter_ : PaperA4_)->setChecked(true);
  Paper_->setCurrentIndex(letter ? 1 : 0);
}

void SongbookWindow::ShowWarnings() {
  const auto& warnings = Session_.Warnings();
  if (warnings.empty()) {
    Warnings_->clear();
    return;
  }
  // Blocks count from 0, warning lines from 1.
  const int line = Editor_->textCursor().blockNumber() + 1;
  const auto* shown = &warnings.front();
  for (const SongWarning& w : warnings) {
    if (w.Line == line) {
      shown = &w;
      break;
    }
  }
  QString text = QStringLiteral("Line %1: %2").arg(shown->Line).arg(FromUtf8(shown->Message));
  if (warnings.size() > 1) text += QStringLiteral("  (%1 warnings)").arg(warnings.size());
  Warnings_->setText(text);
}

// Marks the current chord on the sheet and in the editor. The index must fit the session's present
// chords, so this runs after SetText or a step, not between.
void SongbookWindow::MarkCurrent() {
  std::vector<int> lines;
  for (const SongWarning& w : Session_.Warnings()) lines.push_back(w.Line);
  const auto current = Session_.Current();
  std::optional<SourceSpan> span;
  if (current) {
    const SongbookChord& chord = Session_.Chords()[*current];
    span = chord.Source;
    // A negative page means the chord has no place on the sheet; the editor can still mark it.
    Sheet_->SetMark(chord.Page >= 0 ? std::optional(chord.Page) : std::nullopt, chord.Mark);
  } else {
    Sheet_->SetMark(std::nullopt);
  }
  // The editor's text is the session's but for what was typed since: marks wait for the redraw.
  if (Editor_->Utf8Text() == Session_.Text()) Editor_->Mark(Session_.Text(), span, lines);
}

// Announces the current chord unless it is the one last told. Name and frets are compared along
// with the index, so transposing announces the same chord again while typing lyrics after it does
// not. When played, it is announced even if unchanged, so playing can start on a chord already
// selected.
void SongbookWindow::TellCurrent(bool played) {
  const auto current = Session_.Current();
  Told now;
  if (current) {
    const SongbookChord& chord = Session_.Chords()[*current];
    now = {current, chord.Shown, chord.Frets};
  }
  if (!played && now == Told_) return;
  Told_ = now;
  // Told_ has been emptied by now, so choosing the former chord later counts as new.
  if (!current) return;
  Sheet_->ShowMark();
  // A step of the song playing leaves the cursor where the user put it; the line comes into view.
  if (played && Editor_->Utf8Text() == Session_.Text())
    Editor_->ShowLineOf(Session_.Text(), Session_.Chords()[*current].Source.Offset);
  emit CurrentChordChanged(static_cast<int>(*current), played);
}

// Needs the session's text equal to the editor's, because the cursor is turned into a byte offset
// in it; both callers make sure of that.
void SongbookWindow::FollowCursor() {
  CursorMoved_ = false;
  ShowWarnings();
  const auto chord = Session_.ChordAtOffset(Editor_->CursorOffset(Session_.Text()));
  // A cursor outside any chord, in the lyrics say, leaves the current chord as it was.
  if (chord && chord != Session_.Current()) {
    Session_.MakeCurrent(chord);
    MarkCurrent();
  }
  TellCurrent(false);
}

void SongbookWindow::Step(int direction) {
  RedrawIfBehind();
  const auto chord = Session_.Step(direction);
  if (!chord) return;
  MarkCurrent();
  Editor_->PutCursorAt(Session_.Text(), Session_.Chords()[*chord].Source.Offset);
  // Moving the cursor set this flag through the editor's signal. Left set, the waiting timer would
  // follow the cursor as though the user had moved it.
  CursorMoved_ = false;
  TellCurrent(false);
}

// Does not redraw first: the click was aimed at the sheet as it is shown, and a new layout could
// put another chord under the point.
void SongbookWindow::SheetClicked(const SheetPoint& point) {
  const auto chord = Session_.ChordAtPoint(point.Page, point.X, point.Y);
  if (!chord) return;
  Session_.MakeCurrent(chord);
  MarkCurrent();
  // The chord's offset counts in the session's text. With newer typing in the editor it could
  // point elsewhere, so the cursor then stays put.
  if (Editor_->Utf8Text() == Session_.Text()) {
    Editor_->PutCursorAt(Session_.Text(), Session_.Chords()[*chord].Source.Offset);
    CursorMoved_ = false;
  }
  TellCurrent(false);
}

// The edit's offset and length count in the session's text, so the editor must hold the same text;
// TransposeBy and SetCapo run RedrawIfBehind before asking for the edit. The offset must not lie
// past the end, or substr throws.
void SongbookWindow::ApplyEdit(const TextEdit& edit) {
  // A control at its end (two octaves up, the twelfth fret) changes nothing, not even "modified".
  if (std::string_view(Session_.Text()).substr(edit.Offset, edit.Length) == edit.Text) return;
  Editor_->Apply(Session_.Text(), edit);
  // Redraws at once rather than by the timer, so a quick second press builds on the new value.
  Redraw();
}

// The edit is asked for the total, not the step: at +2, one press up asks for 3. The redraw comes
// first because a transposition just typed has to be counted.
void SongbookWindow::TransposeBy(int semitones) {
  RedrawIfBehind();
  ApplyEdit(Session_.TransposeEdit(Session_.Transpose() + semitones));
}

// The redraw may set the spin box back to the session's capo, but fret is a copy and keeps what
// the user chose. The redraw after the edit then shows the new value.
void SongbookWindow::SetCapo(int fret) {
  RedrawIfBehind();
  if (fret == Session_.Capo()) return;
  ApplyEdit(Session_.CapoEdit(fret));
}

// Changes how the song is shown, not its text, so it does not become modified and Undo does not
// take it back.
void SongbookWindow::SetView(const SongbookView& view) {
  Session_.SetView(view);
  ShowSession();
  TellCurrent(false);
}

void SongbookWindow::TogglePlaying() {
  if (IsPlaying()) {
    StopPlaying();
    return;
  }
  RedrawIfBehind();
  if (Session_.Chords().empty()) {
    statusBar()->showMessage(QStringLiteral("The song has no chords to play"), 4000);
    return;
  }
  // Playing starts from the current chord; a step picks one when there is none.
  if (!Session_.Current()) Session_.Step(+1);
  Play_->setText(QStringLiteral("Sto&p Playing"));
  // Milliseconds a chord lasts: at a tempo of 120, each beat adds 60000 / 120 = 500. The tempo
  // must not be zero.
  PlayTimer_.start(60000 * BeatsPerChord / Session_.Tempo());
  MarkCurrent();
  TellCurrent(true);
}

// Runs when a chord's time is up, so the last chord sounds its full time before playing stops:
// with 5 chords, the tick that finds index 4 ends it. The song can be edited meanwhile, so the
// current chord may also have gone.
void SongbookWindow::PlayStep() {
  const auto current = Session_.Current();
  if (!current || *current + 1 >= Session_.Chords().size()) {
    StopPlaying();
    return;
  }
  Session_.Step(+1);
  // A {tempo} changed while the song plays counts from the next chord.
  PlayTimer_.setInterval(60000 * BeatsPerChord / Session_.Tempo());
  MarkCurrent();
  TellCurrent(true);
}

// Harmless when nothing plays, so callers need not ask first. The current chord stays, and playing
// resumes from it.
void SongbookWindow::StopPlaying() {
  PlayTimer_.stop();
  Play_->setText(QStringLiteral("&Play"));
}

// Asks for itself instead of through SettleUnsavedChanges, because Discard has more to do here: no
// other song follows to overwrite the text, so the saved one is put back. Cancel, or a save that
// did not succeed, keeps the window open.
void SongbookWindow::closeEvent(QCloseEvent* event) {
  if (!HasUnsavedChanges()) {
    event->accept();
    return;
  }
  RedrawIfBehind();
  const UnsavedAnswer answer = Dialogs_.AskUnsaved(SongName());
  if (answer == UnsavedAnswer::Cancel || (answer == UnsavedAnswer::Save && !Save())) {
    event->ignore();
    return;
  }
  if (answer == UnsavedAnswer::Discard) {
    // The song as last saved is what B shows again.
    Replace(SavedText_, Path_, CrLf_);
  }
  event->accept();
}

void SongbookWindow::hideEvent(QHideEvent* event) {
  // Closed, the song stops; minimised (the window system's own hiding), it plays on.
  if (!event->spontaneous()) StopPlaying();
  QMainWindow::hideEvent(event);
}

}  // namespace velmora
