// Building Form1 and routing the window system's events to the logic.
#include "shell/MainWindow.h"

#include <mutex>
#include <optional>

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QKeyEvent>
#include <QLayout>
#include <QMenu>
#include <QMenuBar>
#include <QScreen>
#include <QStyle>
#include <QTimer>
#include <QVariant>
#include <algorithm>

#include "screen/Geometry.h"
#include "screen/WindowPlacement.h"
#include "shell/AboutBox.h"
#include "shell/CanvasView.h"
#include "shell/DiagramWindow.h"
#include "shell/FixedTextView.h"
#include "shell/HelpWindow.h"
#include "shell/KeyCodes.h"
#include "shell/ListBox.h"
#include "shell/Pictures.h"
#include "shell/SongbookWindow.h"

namespace velmora {

namespace {
constexpr int AfterFirstPaintAtTheLatestMs = 2000;
}  // namespace

MainWindow::MainWindow()
    : Shell_(*this, Lists_), Logic_(Shell_, Sans_), Help_(std::make_unique<HelpWindow>()) {
  setWindowTitle(QString::fromUtf8(MainCaption));
  Shell_.SetWindow(WindowId::Help, Help_.get(), [this] { Help_->ShowHelp(); });
  // A fixed border: title, system menu, minimise and close, no maximise.
  setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                 Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint);

  // The menu stays in the window (no global menu bar), so the client area sits right below it.
  menuBar()->setNativeMenuBar(false);
  Mode1_ = menuBar()->addAction(QStringLiteral("Mode"));
  Mode1_->setObjectName(QStringLiteral("Mode1"));
  Help1_ = menuBar()->addAction(QStringLiteral("About"));
  Help1_->setObjectName(QStringLiteral("Help1"));
  Help2_ = menuBar()->addAction(QStringLiteral("Help"));
  Help2_->setObjectName(QStringLiteral("Help2"));
  QMenu* play = menuBar()->addMenu(QStringLiteral("Play"));
  play->setObjectName(QStringLiteral("PlayMenu"));
  Play1_ = play->menuAction();
  Play1_->setObjectName(QStringLiteral("Play1"));
  // The keys after the tab are only shown: P and K reach the logic through the key preview.
  Guitar1_ = play->addAction(QStringLiteral("Guitar\tP"));
  Guitar1_->setObjectName(QStringLiteral("Guitar1"));
  Piano1_ = play->addAction(QStringLiteral("Piano\tK"));
  Piano1_->setObjectName(QStringLiteral("Piano1"));
  EachChord1_ = play->addAction(QStringLiteral("Play each new chord"));
  EachChord1_->setObjectName(QStringLiteral("EachChord1"));
  EachChord1_->setCheckable(true);
  QMenu* song = menuBar()->addMenu(QStringLiteral("Song"));
  song->setObjectName(QStringLiteral("SongMenu"));
  Song1_ = song->menuAction();
  Song1_->setObjectName(QStringLiteral("Song1"));
  // B reaches the logic through the key preview, as P and K do.
  Songbook1_ = song->addAction(QStringLiteral("Songbook…\tB"));
  Songbook1_->setObjectName(QStringLiteral("Songbook1"));
  OpenSong1_ = song->addAction(QStringLiteral("Open Song…"));
  OpenSong1_->setObjectName(QStringLiteral("OpenSong1"));

  View_ = new CanvasView(Logic_, this);
  setCentralWidget(View_);
  const std::array<const geometry::ListGeometry*, 6> places = {
      nullptr,
      &geometry::ListBox1Geometry,
      &geometry::ListBox2Geometry,
      &geometry::ListBox3Geometry,
      &geometry::ListBox4Geometry,
      &geometry::ListBox5Geometry,
  };
  for (std::size_t n = 1; n < places.size(); ++n) {
    Lists_[n] = new ListBox(*places[n], View_);
    Lists_[n]->setObjectName(QStringLiteral("ListBox%1").arg(n));
  }
  // The focus holder is never seen: no scroll bar may appear on it either.
  Lists_[5]->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);

  for (int n = 1; n <= 4; ++n) {
    connect(Lists_[static_cast<std::size_t>(n)], &ListBox::RowPressed, this, [this, n](int row) {
      Logic_.ListBoxClick(static_cast<ListId>(n), row);
      View_->update();
    });
  }
  connect(Mode1_, &QAction::triggered, this, [this] {
    Logic_.Mode1Click();
    View_->update();
  });
  connect(Help1_, &QAction::triggered, this, [this] { Logic_.Help1Click(); });
  connect(Help2_, &QAction::triggered, this, [this] { Logic_.Help2Click(); });
  connect(Guitar1_, &QAction::triggered, this, [this] { Logic_.PlayFretboard(); });
  connect(Piano1_, &QAction::triggered, this, [this] { Logic_.PlayKeyboard(); });
  connect(EachChord1_, &QAction::toggled, this, [this](bool on) { Logic_.SetPlayEachNewChord(on); });
  connect(Songbook1_, &QAction::triggered, this, [this] { ShowSongbook(); });
  connect(OpenSong1_, &QAction::triggered, this, [this] {
    ShowSongbook();
    Songbook().AskAndOpen();
  });
  Shell_.SetWindow(
      WindowId::Songbook, nullptr, [this] { ShowSongbook(); }, true);

  // The client area is the canvas, exactly; the window follows it and cannot be resized.
  layout()->setSizeConstraint(QLayout::SetFixedSize);

  // Form2 stays hidden until the logic shows it, and mirrors the diagram text.
  Diagrams_ = std::make_unique<DiagramWindow>(Logic_);
  Shell_.SetWindow(WindowId::Diagrams, Diagrams_.get());
  Shell_.SetDiagramSink([this](int firstLine, std::span<const std::string> lines) {
    Diagrams_->Memo().ReplaceFrom(firstLine, lines);
    // What a command adds is at the end of the text.
    Diagrams_->Memo().ShowEnd();
  });

  qApp->installEventFilter(this);
}

MainWindow::~MainWindow() {
  // The children are destroyed after this body: their last events must not reach a half-gone
  // window's filter.
  qApp->removeEventFilter(this);
}

struct MainWindow::SoundNews {
  std::mutex Mutex;
  MainWindow* Window = nullptr;  // none once the synthesizer has been left
};

void MainWindow::UseSound(BackgroundSynth::Maker make) {
  SoundNews_ = std::make_shared<SoundNews>();
  SoundNews_->Window = this;
  // The problem is found on the synthesizer's thread; the message box belongs to this one. A
  // call queued for a window that has gone is dropped with it.
  Sound_ =
      std::make_unique<BackgroundSynth>(std::move(make), [news = SoundNews_](const SoundProblem& problem) {
        const std::lock_guard lock(news->Mutex);
        if (MainWindow* window = news->Window) {
          QMetaObject::invokeMethod(
              window, [window, message = problem.Message] { window->Logic_.SoundUnavailable(message); },
              Qt::QueuedConnection);
        }
      });
  Logic_.SetSound(*Sound_);
}

BackgroundSynth* MainWindow::LeaveSound() {
  if (SoundNews_) {
    const std::lock_guard lock(SoundNews_->Mutex);
    SoundNews_->Window = nullptr;
  }
  return Sound_.release();
}

bool MainWindow::Start(const std::string& configPath) {
  if (!Logic_.FormShow(configPath)) return false;
  CentreOnScreen();
  show();
  AfterFirstPaintDue_ = true;
  AboutDue_ = true;
  // Should the window never be painted (started minimised), the rest comes all the same.
  QTimer::singleShot(AfterFirstPaintAtTheLatestMs, this, &MainWindow::AfterFirstPaint);
  return true;
}

void MainWindow::AfterFirstPaint() {
  if (!AfterFirstPaintDue_) return;
  AfterFirstPaintDue_ = false;
  // Decoding the icon is the first use of the image readers, worth a few milliseconds.
  const QIcon icon = ProgramIcon();
  setWindowIcon(icon);
  Diagrams_->setWindowIcon(icon);
  About();
}

AboutBox& MainWindow::About() {
  if (!About_) {
    About_ = std::make_unique<AboutBox>(this);
    Shell_.SetWindow(WindowId::About, About_.get(), [this] { About_->ShowAbout(); });
  }
  if (AboutDue_) {
    AboutDue_ = false;
    About_->ShowAbout();
  }
  return *About_;
}

void MainWindow::closeEvent(QCloseEvent* event) {
  // A song's unsaved changes are asked about first: Cancel keeps the program running.
  if (Songbook_ && !Songbook_->SettleUnsavedChanges()) {
    event->ignore();
    return;
  }
  QMainWindow::closeEvent(event);
  QApplication::quit();
}

SongbookWindow& MainWindow::Songbook() {
  if (!Songbook_) {
    Songbook_ = std::make_unique<SongbookWindow>(Logic_.State());
    Songbook_->setWindowIcon(windowIcon());
    connect(Songbook_.get(), &SongbookWindow::CurrentChordChanged, this,
            [this](int chord, bool played) { PutSongChord(chord, played); });
    Shell_.SetWindow(
        WindowId::Songbook, Songbook_.get(), [this] { ShowSongbook(); }, true);
  }
  return *Songbook_;
}

void MainWindow::ShowSongbook() {
  SongbookWindow& songbook = Songbook();
  if (!songbook.isVisible() && !songbook.property("placed").toBool()) {
    songbook.setProperty("placed", true);
    // Under Wayland the compositor places every window.
    if (QGuiApplication::platformName() != QStringLiteral("wayland")) {
      const QRect frame = frameGeometry(), screenArea = screen()->availableGeometry();
      const QRect drawing(View_->mapToGlobal(QPoint(0, 0)), View_->size());
      const QSize wanted = songbook.size();
      // The frame's border around the client area, kept out of the size asked for.
      const int border = frame.width() - width(), titleBar = frame.height() - height() - border / 2;
      const Placement placed =
          PlaceBeside({frame.x(), frame.y(), frame.width(), frame.height()},
                      {drawing.x(), drawing.y(), drawing.width(), drawing.height()}, wanted.width() + border,
                      wanted.height() + titleBar + border / 2,
                      {screenArea.x(), screenArea.y(), screenArea.width(), screenArea.height()});
      // On a screen with no room beside it, this window moves aside as far as it must.
      if (placed.Main) move(placed.Main->Left, placed.Main->Top);
      songbook.move(placed.Window.Left, placed.Window.Top);
      songbook.resize(std::max(1, placed.Window.Width - border),
                      std::max(1, placed.Window.Height - titleBar - border / 2));
    }
  }
  if (songbook.isMinimized()) songbook.showNormal();
  songbook.show();
  songbook.raise();
  songbook.activateWindow();
}

void MainWindow::OpenSongs(const QStringList& paths) {
  if (paths.isEmpty()) return;
  SongbookWindow& songbook = Songbook();
  // Shown without the keys, which stay with About and then this window.
  songbook.setAttribute(Qt::WA_ShowWithoutActivating, true);
  ShowSongbook();
  songbook.setAttribute(Qt::WA_ShowWithoutActivating, false);
  // The last first: each opened song goes into Open Recent, and the first stays open.
  for (qsizetype i = paths.size() - 1; i >= 0; --i) songbook.Open(paths[i]);
}

void MainWindow::PutSongChord(int chord, bool played) {
  if (chord < 0 || !Songbook_) return;
  const auto frets = Songbook_->Session().FretsIn(static_cast<std::size_t>(chord), Logic_.State().Tuning);
  if (!frets) return;
  Logic_.PutChord(*frets, played ? Logic::ChordSound::Strum : Logic::ChordSound::AsNew);
  View_->update();
}

void MainWindow::CentreOnScreen() {
  adjustSize();
  const QRect screenArea = screen()->availableGeometry();
  move(QStyle::alignedRect(Qt::LeftToRight, Qt::AlignCenter, frameGeometry().size(), screenArea).topLeft());
}

bool MainWindow::eventFilter(QObject* watched, QEvent* event) {
  // After the first paint of the picture (queued, so the paint and its flush come first).
  if (AfterFirstPaintDue_ && watched == View_ && event->type() == QEvent::Paint) {
    QMetaObject::invokeMethod(this, &MainWindow::AfterFirstPaint, Qt::QueuedConnection);
  }
  if (event->type() == QEvent::KeyPress && watched->isWidgetType()) {
    auto* widget = static_cast<QWidget*>(watched);
    // An unhandled key travels on to the parents; only its first receiver counts, which is the
    // focused control or, without one, the window itself.
    QWidget* focused = QApplication::focusWidget();
    QWidget* firstReceiver = focused != nullptr && focused->window() == this ? focused : this;
    if (widget->window() == this && widget == firstReceiver) {
      const auto* key = static_cast<const QKeyEvent*>(event);
      if (const std::optional<int> code = VirtualKeyCode(key->key(), key->modifiers())) {
        Logic_.FormKeyDown(*code);
        View_->update();
      }
    }
  }
  // The control still gets the key.
  return QMainWindow::eventFilter(watched, event);
}

void MainWindow::showEvent(QShowEvent* event) {
  QMainWindow::showEvent(event);
  View_->RequestFormPaint();
}

void MainWindow::changeEvent(QEvent* event) {
  QMainWindow::changeEvent(event);
  if (event->type() == QEvent::WindowStateChange) {
    const auto* change = static_cast<const QWindowStateChangeEvent*>(event);
    if ((change->oldState() & Qt::WindowMinimized) && !(windowState() & Qt::WindowMinimized)) {
      View_->RequestFormPaint();
    }
  }
}

}  // namespace velmora
