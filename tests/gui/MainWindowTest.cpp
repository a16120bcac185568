// Form1 started on the shipped chords.cfg: caption, geometry, menu, lists, painting, key preview,
// and the sound its keys and menu ask for.
#include <memory>
#include <mutex>
#include <thread>

#include <QApplication>
#include <QFile>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QScreen>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include "globals/Cp1252.h"
#include "globals/NoteNames.h"
#include "globals/ReadConfig.h"
#include "gui/GuiTests.h"
#include "raster/Rgb.h"
#include "screen/Geometry.h"
#include "shell/AboutBox.h"
#include "shell/CanvasView.h"
#include "shell/ListBox.h"
#include "shell/MainWindow.h"
#include "shell/SongbookWindow.h"

namespace velmora {
namespace {

const std::string ShippedConfig = VELMORA_SOURCE_DIR "/resources/chords.cfg";

QStringList Texts(const ListBox& list) {
  QStringList texts;
  for (int i = 0; i < list.count(); ++i) texts << list.item(i)->text();
  return texts;
}

template <typename Table>
std::vector<std::string> Names(const Table& table, int first, int last) {
  std::vector<std::string> names;
  for (int i = first; i <= last; ++i) names.push_back(table[static_cast<std::size_t>(i)].Name);
  return names;
}

QStringList Unicode(const std::vector<std::string>& names) {
  QStringList texts;
  for (const auto& n : names) texts << QString::fromUtf8(Cp1252ToUtf8(n));
  return texts;
}

QColor Colour(Rgb c) { return QColor(c.R, c.G, c.B); }

// The window's picture as the logic holds it.
QImage Picture(MainWindow& w) {
  const Canvas& canvas = w.Behaviour().Picture();
  return QImage(reinterpret_cast<const uchar*>(canvas.Bits()), CanvasWidth, CanvasHeight,
                QImage::Format_RGB32)
      .copy();
}

// What a synthesizer was asked to play, from whichever thread asked.
class Heard {
 public:
  void Add(int program) {
    const std::lock_guard lock(Mutex_);
    Programs_.push_back(program);
    Thread_ = std::this_thread::get_id();
  }
  std::vector<int> Programs() const {
    const std::lock_guard lock(Mutex_);
    return Programs_;
  }
  std::thread::id Thread() const {
    const std::lock_guard lock(Mutex_);
    return Thread_;
  }

 private:
  mutable std::mutex Mutex_;
  std::vector<int> Programs_;
  std::thread::id Thread_;
};

class HeardSynth final : public Synth {
 public:
  HeardSynth(std::shared_ptr<Heard> heard, std::optional<SoundProblem> problem)
      : Heard_(std::move(heard)), Problem_(std::move(problem)) {}
  std::optional<SoundProblem> Play(const NotePlan& plan) override {
    Heard_->Add(plan.Program);
    return Problem_;
  }
  std::variant<Pcm, SoundProblem> Render(const NotePlan&) override { return Pcm{}; }

 private:
  std::shared_ptr<Heard> Heard_;
  std::optional<SoundProblem> Problem_;
};

class MainWindowTest : public QObject {
  Q_OBJECT

 private slots:
  void init() {
    Window_ = std::make_unique<MainWindow>();
    for (int n = 1; n <= 4; ++n) {
      Spies_.push_back(std::make_unique<QSignalSpy>(&Window_->List(n), &QListWidget::currentRowChanged));
      Spies_.push_back(std::make_unique<QSignalSpy>(&Window_->List(n), &QListWidget::itemSelectionChanged));
    }
    Messages_.clear();
    Window_->ShellAdapter().SetMessagePresenter([this](const QString& text) { Messages_ << text; });
    QVERIFY(Window_->Start(ShippedConfig));
    QCOMPARE(Messages_, QStringList());
    QVERIFY(QTest::qWaitForWindowExposed(Window_.get()));
    // The About window comes up in front with the focus on OK; Enter dismisses it.
    AboutBox& about = Window_->About();
    QVERIFY(about.isVisible());
    QVERIFY(QTest::qWaitForWindowActive(&about));
    // It comes after the main window's first paint, whose activation may still be on its way.
    QTRY_COMPARE(QApplication::focusWidget(), &about.Button1());
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    QVERIFY(!about.isVisible());
  }

  void cleanup() {
    Spies_.clear();
    Window_.reset();
  }

  void WindowHasItsCaptionFixedSizeAndMenu() {
    MainWindow& w = *Window_;
    QCOMPARE(w.windowTitle(), QStringLiteral("Velmora 32"));
    const int menuHeight = w.menuBar()->height();
    QVERIFY(menuHeight > 0);
    QCOMPARE(w.menuBar()->geometry().topLeft(), QPoint(0, 0));
    QCOMPARE(w.View().geometry(), QRect(0, menuHeight, 708, 536));
    QCOMPARE(w.size(), QSize(708, 536 + menuHeight));
    QCOMPARE(w.minimumSize(), w.size());
    QCOMPARE(w.maximumSize(), w.size());
    QVERIFY(!(w.windowFlags() & Qt::WindowMaximizeButtonHint));
    QVERIFY(w.windowFlags() & Qt::WindowMinimizeButtonHint);
    const QPoint offCentre = w.frameGeometry().center() - w.screen()->availableGeometry().center();
    // Placed before the frame is known, so it may be off by the frame's width.
    QVERIFY2(offCentre.manhattanLength() <= 6, "the window is not centred on the screen");

    QStringList captions;
    for (const QAction* action : w.menuBar()->actions()) {
      captions << action->text();
      // The three items of old open no menu; "Play" and "Song" after them do.
      QCOMPARE(action->menu() != nullptr, action == &w.Play1() || action == &w.Song1());
    }
    QCOMPARE(captions, (QStringList{"Mode", "About", "Help", "Play", "Song"}));
  }

  void TheSongMenuShowsTheSongbookBesideTheMainWindowAndRaisesIt() {
    MainWindow& w = *Window_;
    QStringList items;
    for (const QAction* action : w.Song1().menu()->actions()) items << action->text();
    QCOMPARE(items, (QStringList{"Songbook…\tB", "Open Song…"}));
    const std::vector<int> frets(w.Behaviour().State().Frets.begin(), w.Behaviour().State().Frets.end());
    const QImage before = Picture(w);
    w.Songbook1().trigger();
    SongbookWindow& songbook = w.Songbook();
    QVERIFY(QTest::qWaitForWindowExposed(&songbook));
    QCOMPARE(songbook.windowTitle(), QStringLiteral("Songbook"));
    // Never over the main window's drawing, where the screen leaves room beside it (the offscreen
    // screen is small: the end-to-end test places it on a real one).
    const QRect drawing(w.View().mapToGlobal(QPoint(0, 0)), w.View().size());
    const QRect screen = w.screen()->availableGeometry();
    if (screen.right() - w.frameGeometry().right() >= 480 ||
        screen.bottom() - w.frameGeometry().bottom() >= 320) {
      QVERIFY2(!songbook.frameGeometry().intersects(drawing),
               "the Songbook window covers the main window's canvas");
    }
    // Shown again while shown: raised, with the keys.
    w.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&w));
    w.Songbook1().trigger();
    QVERIFY(QTest::qWaitForWindowActive(&songbook));
    // The main window is as it was.
    QCOMPARE(std::vector<int>(w.Behaviour().State().Frets.begin(), w.Behaviour().State().Frets.end()), frets);
    QCOMPARE(Picture(w), before);
    // B in the main window shows it again once it was closed with Ctrl+W.
    songbook.findChild<QAction*>(QStringLiteral("CloseSongbook"))->trigger();
    QVERIFY(!songbook.isVisible());
    w.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&w));
    QTest::keyClick(&w.View(), Qt::Key_B);
    QVERIFY(QTest::qWaitForWindowExposed(&songbook));
    QCOMPARE(Picture(w), before);
  }

  void ASongsCurrentChordGoesOntoTheFretboardAsIfItsStringsWerePressed() {
    MainWindow& w = *Window_;
    const QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("swing-low.cho"));
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write("{title: Swing Low}\nSwing [D]low, sweet [G]chari[D]ot\n");
    file.close();
    const std::string chordBefore = w.Behaviour().Drawing().ChordBoxText();
    w.OpenSongs({path});
    SongbookWindow& songbook = w.Songbook();
    QVERIFY(QTest::qWaitForWindowExposed(&songbook));
    QCOMPARE(songbook.windowTitle(), QString::fromUtf8("Songbook — Swing Low"));
    // Opening a song makes no chord current and leaves the main window as it was.
    QVERIFY(!songbook.Session().Current());
    QCOMPARE(w.Behaviour().Drawing().ChordBoxText(), chordBefore);
    QAction* next = songbook.findChild<QAction*>(QStringLiteral("NextChord"));
    QVERIFY(next != nullptr);
    next->trigger();
    QCOMPARE(w.Behaviour().Drawing().ChordBoxText(), std::string("D"));
    next->trigger();
    // G as every songbook draws it, 3 2 0 0 0 3, on the strings and named in the Chord box.
    QCOMPARE(w.Behaviour().State().Frets,
             (std::array<int, 7>{w.Behaviour().State().Frets[0], 3, 0, 0, 0, 2, 3}));
    QCOMPARE(w.Behaviour().Drawing().ChordBoxText(), std::string("G"));
    // In scale mode the strings take no presses, and the song's chords do not reach them.
    w.Mode1().trigger();
    const auto scaleFrets = w.Behaviour().State().Frets;
    next->trigger();
    QCOMPARE(w.Behaviour().State().Frets, scaleFrets);
  }

  void ClosingTheMainWindowAsksAboutASongsUnsavedChanges() {
    MainWindow& w = *Window_;
    SongbookWindow& songbook = w.Songbook();
    QStringList asked;
    songbook.Dialogs().AskUnsaved = [&](const QString& song) {
      asked << song;
      return UnsavedAnswer::Cancel;
    };
    w.ShowSongbook();
    QTest::keyClicks(songbook.findChild<QWidget*>(QStringLiteral("SongText")), QStringLiteral("[Am]la"));
    QVERIFY(songbook.HasUnsavedChanges());
    QVERIFY2(!w.close(), "Cancel keeps the program running");
    QCOMPARE(asked.size(), 1);
    QVERIFY(w.isVisible());
    songbook.Dialogs().AskUnsaved = [](const QString&) { return UnsavedAnswer::Discard; };
    QVERIFY(w.close());
  }

  void ThePlayMenuHoldsGuitarPianoAndACheckItemThatStartsOff() {
    MainWindow& w = *Window_;
    QStringList items;
    for (const QAction* action : w.Play1().menu()->actions()) items << action->text();
    QCOMPARE(items, (QStringList{"Guitar\tP", "Piano\tK", "Play each new chord"}));
    QVERIFY(!w.Guitar1().isCheckable());
    QVERIFY(w.EachChord1().isCheckable());
    QVERIFY(!w.EachChord1().isChecked());
    QVERIFY(!w.Behaviour().PlaysEachNewChord());
    w.EachChord1().trigger();
    QVERIFY(w.Behaviour().PlaysEachNewChord());
    w.EachChord1().trigger();
    QVERIFY(!w.Behaviour().PlaysEachNewChord());
  }

  void KeysAndMenuItemsPlayOnTheSynthesizersOwnThread() {
    MainWindow& w = *Window_;
    auto heard = std::make_shared<Heard>();
    w.UseSound(
        [heard]() -> std::unique_ptr<Synth> { return std::make_unique<HeardSynth>(heard, std::nullopt); });
    w.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&w));
    QTest::keyClick(&w, Qt::Key_P);
    QTRY_COMPARE(heard->Programs(), (std::vector<int>{SteelGuitarProgram}));
    QVERIFY(heard->Thread() != std::this_thread::get_id());
    w.Piano1().trigger();
    QTRY_COMPARE(heard->Programs(), (std::vector<int>{SteelGuitarProgram, PianoProgram}));
    QTest::keyClick(&w, Qt::Key_K);
    // A plan still waiting for the synthesizer's thread gives way to a newer one: wait for it.
    QTRY_COMPARE(heard->Programs(), (std::vector<int>{SteelGuitarProgram, PianoProgram, PianoProgram}));
    w.Guitar1().trigger();
    QTRY_COMPARE(heard->Programs(),
                 (std::vector<int>{SteelGuitarProgram, PianoProgram, PianoProgram, SteelGuitarProgram}));
    QCOMPARE(Messages_, QStringList());
  }

  void WithoutSoundTheFirstPShowsAMessageAndAMenuItemASecondLaterTriesAgain() {
    MainWindow& w = *Window_;
    auto heard = std::make_shared<Heard>();
    const SoundProblem problem{SoundProblem::Kind::NoDevice, "No sound: no sound server."};
    w.UseSound([heard, problem]() -> std::unique_ptr<Synth> {
      return std::make_unique<HeardSynth>(heard, problem);
    });
    w.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&w));
    QTest::keyClick(&w, Qt::Key_P);
    QTRY_COMPARE(Messages_, QStringList{"No sound: no sound server."});
    QTest::keyClick(&w, Qt::Key_K);
    w.Guitar1().trigger();
    QTest::keyClick(&w, Qt::Key_F);  // the window still answers
    QCOMPARE(w.windowTitle(), QStringLiteral("Velmora - filter ON"));
    QTest::qWait(50);
    // Within the second of the try that failed: not tried, not told.
    QCOMPARE(Messages_, QStringList{"No sound: no sound server."});
    QCOMPARE(heard->Programs().size(), 1U);
    // A second later the menu item tries again, and tells again that it still fails.
    QTest::qWait(1100);
    w.Piano1().trigger();
    QTRY_COMPARE(heard->Programs(), (std::vector<int>{SteelGuitarProgram, PianoProgram}));
    QTRY_COMPARE(Messages_, (QStringList{"No sound: no sound server.", "No sound: no sound server."}));
  }

  void ListsMirrorTheTablesWithoutSignalling() {
    MainWindow& w = *Window_;
    const ConfigResult config = ReadConfig(ShippedConfig);
    QVERIFY(config.Ok());
    const ConfigTables& t = config.Tables;
    const std::vector<std::string> expected[] = {
        {},
        {NoteNames.begin() + 1, NoteNames.end()},
        Names(t.Chords, 1, t.ChordCount),
        Names(t.Scales, 1, t.ScaleCount),
        Names(t.Tunings, 1, t.TuningCount),
    };
    const geometry::ListGeometry places[] = {{},
                                             geometry::ListBox1Geometry,
                                             geometry::ListBox2Geometry,
                                             geometry::ListBox3Geometry,
                                             geometry::ListBox4Geometry};
    for (int n = 1; n <= 4; ++n) {
      const ListBox& list = w.List(n);
      const auto& names = expected[n];
      QVERIFY(!names.empty());
      QCOMPARE(Texts(list), Unicode(names));
      for (int i = 0; i < list.count(); ++i) {
        QCOMPARE(list.ItemBytes(i).toStdString(), names[static_cast<std::size_t>(i)]);
      }
      QCOMPARE(list.currentRow(), 0);
      QCOMPARE(list.selectedItems(), QList<QListWidgetItem*>{list.item(0)});
      QCOMPARE(list.isEnabled(), n != 3);
      QCOMPARE(list.geometry(), QRect(places[n].Left, places[n].Top, places[n].Width, places[n].Height));
      QCOMPARE(list.visualItemRect(list.item(1)).height(), geometry::ListItemHeight);
    }
    for (const auto& spy : Spies_) QCOMPARE(spy->count(), 0);

    const ListBox& holder = w.List(5);
    QCOMPARE(holder.geometry(), QRect(15, 370, 0, 2));
    QCOMPARE(holder.count(), 0);
    QVERIFY(holder.isEnabled());
    QVERIFY(holder.focusPolicy() != Qt::NoFocus && !(holder.focusPolicy() & Qt::TabFocus));
  }

  void ListItemsArePaintedInWhiteOnTheBoard() {
    ListBox& list = Window_->List(2);
    const QImage image = list.grab().toImage();
    const QRect selected = list.visualItemRect(list.item(0));
    const QRect other = list.visualItemRect(list.item(1));
    QVERIFY2(list.ItemBytes(0).size() <= 6 && list.ItemBytes(1).size() <= 4,
             "the points below assume short names for the first two chords");
    // Right of the short names: background only.
    QCOMPARE(image.pixelColor(selected.left() + 60, selected.center().y()), Colour(ListTextColour));
    QCOMPARE(image.pixelColor(other.left() + 60, other.center().y()), Colour(BoardColour));
    // The second item's glyphs: pure white ink and the board, nothing in between.
    int ink = 0;
    for (int y = other.top(); y <= other.bottom(); ++y) {
      for (int x = other.left(); x < other.left() + 40; ++x) {
        const QColor c = image.pixelColor(x, y);
        QVERIFY(c == Colour(ListTextColour) || c == Colour(BoardColour));
        ink += c == Colour(ListTextColour);
      }
    }
    QVERIFY(ink > 10);
    // The disabled scale list is greyed: no pure white anywhere in it.
    const QImage scales = Window_->List(3).grab().toImage();
    for (int y = 0; y < scales.height(); ++y) {
      for (int x = 0; x < 60; ++x) QVERIFY(scales.pixelColor(x, y) != Colour(ListTextColour));
    }
  }

  void PaintRebuildsThePictureOnlyWhenTheWindowSystemAsks() {
    CanvasView& view = Window_->View();
    // The first paint after show drew the board.
    QCOMPARE(view.grab().toImage().pixelColor(30, 30), Colour(FrameColour));
    // What the logic draws is copied, not painted over, by an ordinary repaint ...
    Window_->Behaviour().Drawing().Surface().SetPixel(5, 5, LitColour);
    QCOMPARE(view.grab().toImage().pixelColor(5, 5), Colour(LitColour));
    // ... until the window comes back from being minimised and the paint handler rebuilds it.
    Window_->setWindowState(Qt::WindowMinimized);
    Window_->setWindowState(Qt::WindowNoState);
    QCOMPARE(view.grab().toImage().pixelColor(5, 5), Colour(WindowColour));
  }

  void KeysReachTheLogicBeforeTheFocusedControl() {
    MainWindow& w = *Window_;
    w.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&w));
    // A list box takes letters for itself; the canvas view lets every key travel on to the
    // window, where the logic must not see it a second time.
    const std::pair<QWidget*, int> receivers[] = {{&w.List(1), 0}, {&w.List(5), -1}, {&w.View(), -1}};
    for (const auto& [receiver, row] : receivers) {
      receiver->setFocus();
      QCOMPARE(w.focusWidget(), receiver);
      const QString before = w.windowTitle();
      // F toggles the playability filter, once however far the key travels.
      QTest::keyClick(receiver, Qt::Key_F);
      QCOMPARE(w.windowTitle(), before == QStringLiteral("Velmora - filter ON")
                                    ? QStringLiteral("Velmora")
                                    : QStringLiteral("Velmora - filter ON"));
      // A letter is no search key in the list: the selection stays.
      if (auto* list = qobject_cast<ListBox*>(receiver)) QCOMPARE(list->currentRow(), row);
    }
    QCOMPARE(w.windowTitle(), QStringLiteral("Velmora - filter ON"));
    // The logic's focus holder.
    w.ShellAdapter().FocusHolder();
    QCOMPARE(w.focusWidget(), &w.List(5));
    // Without a focused control the window itself receives the key.
    w.List(5).clearFocus();
    QCOMPARE(w.focusWidget(), nullptr);
    QTest::keyClick(&w, Qt::Key_F);
    QCOMPARE(w.windowTitle(), QStringLiteral("Velmora"));
  }

  void AListClickRunsItsCommandAndTheKeysThenMoveNoList() {
    MainWindow& w = *Window_;
    w.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&w));
    ListBox& chords = w.List(2);
    const int row = 1;  // m: Cm has several positions in its first window
    QTest::mouseClick(chords.viewport(), Qt::LeftButton, {},
                      chords.visualItemRect(chords.item(row)).center());
    const Logic& logic = w.Behaviour();
    QCOMPARE(logic.Lists().Position(ListId::ListBox2), row + 1);
    QCOMPARE(chords.currentRow(), row);
    QCOMPARE(QString::fromStdString(logic.State().ChordName), "C" + chords.item(row)->text());
    QCOMPARE(w.focusWidget(), &w.List(5));
    QVERIFY(logic.Finder().PositionCount >= 2);
    QCOMPARE(logic.Finder().CurrentPosition, 1);

    // Up shows the next position; Home and End step the chord list by the logic alone.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Up);
    QCOMPARE(logic.Finder().CurrentPosition, 2);
    for (int n = 1; n <= 4; ++n) QCOMPARE(w.List(n).currentRow(), n == 2 ? row : 0);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_End);
    QCOMPARE(chords.currentRow(), row + 1);
    QCOMPARE(logic.Lists().Position(ListId::ListBox2), row + 2);
    // Even with the focus back on the clicked list, its own key handling never moves it.
    chords.setFocus();
    QTest::keyClick(&chords, Qt::Key_Down);
    QCOMPARE(chords.currentRow(), row + 1);
    // Down showed the previous position, wrapping to the last.
    QCOMPARE(logic.Finder().CurrentPosition, logic.Finder().PositionCount);
  }

 private:
  std::unique_ptr<MainWindow> Window_;
  std::vector<std::unique_ptr<QSignalSpy>> Spies_;
  QStringList Messages_;
};

}  // namespace

int guitests::RunMainWindowTest(int argc, char** argv) {
  MainWindowTest test;
  return QTest::qExec(&test, argc, argv);
}

}  // namespace velmora

#include "MainWindowTest.moc"
