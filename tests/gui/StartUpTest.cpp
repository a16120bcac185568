// Start-up with a rejected configuration: one message box, captioned "Velmora", no window. With
// the shipped one: the first paint first, then the icons and the About window in front.
#include <QApplication>
#include <QMessageBox>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include "gui/GuiTests.h"
#include "shell/AboutBox.h"
#include "shell/CanvasView.h"
#include "shell/DiagramWindow.h"
#include "shell/MainWindow.h"

namespace velmora {
namespace {

struct SeenBox {
  QString Title;
  QString Text;
  QMessageBox::StandardButtons Buttons;
  bool Modal = false;
  int VisibleWindows = 0;  // top-level windows shown beside the box
};

bool AnAboutWindowExists() {
  for (QWidget* w : QApplication::topLevelWidgets()) {
    if (qobject_cast<AboutBox*>(w)) return true;
  }
  return false;
}

// Notes, at the picture's first paint, whether the About window had been made by then.
class FirstPaintWatch final : public QObject {
 public:
  explicit FirstPaintWatch(QWidget& view) { view.installEventFilter(this); }
  int Paints = 0;
  bool AboutBeforeFirstPaint = false;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() == QEvent::Paint && Paints++ == 0) AboutBeforeFirstPaint = AnAboutWindowExists();
    return QObject::eventFilter(watched, event);
  }
};

class StartUpTest : public QObject {
  Q_OBJECT

 private slots:
  void TheFirstPaintComesBeforeTheIconsAndTheAboutWindow() {
    MainWindow window;
    window.ShellAdapter().SetMessagePresenter([](const QString& text) { QFAIL(qPrintable(text)); });
    const FirstPaintWatch watch(window.View());
    QVERIFY(window.Start(VELMORA_SOURCE_DIR "/resources/chords.cfg"));
    QVERIFY(window.isVisible());
    QVERIFY(!AnAboutWindowExists());
    QVERIFY(window.windowIcon().isNull());

    QTRY_VERIFY(watch.Paints > 0);
    QVERIFY(!watch.AboutBeforeFirstPaint);
    QTRY_VERIFY(AnAboutWindowExists());
    AboutBox& about = window.About();
    QVERIFY(about.isVisible());
    QVERIFY(QTest::qWaitForWindowActive(&about));
    QVERIFY(!window.windowIcon().isNull());
    QVERIFY(!window.Diagrams().windowIcon().isNull());

    // Shown once: dismissed, it stays hidden.
    about.hide();
    QTest::qWait(50);
    QVERIFY(!window.About().isVisible());
  }

  void TheAboutWindowAskedForBeforeTheFirstPaintIsShownAtOnce() {
    MainWindow window;
    window.ShellAdapter().SetMessagePresenter([](const QString& text) { QFAIL(qPrintable(text)); });
    QVERIFY(window.Start(VELMORA_SOURCE_DIR "/resources/chords.cfg"));
    AboutBox& about = window.About();
    QVERIFY(about.isVisible());
    about.hide();
    // Nothing shows it again after the first paint.
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QTRY_VERIFY(!window.windowIcon().isNull());
    QVERIFY(!about.isVisible());
    QCOMPARE(&window.About(), &about);
  }

  void RejectedConfigurationShowsOneMessage_data() {
    QTest::addColumn<QString>("file");
    QTest::addColumn<QString>("message");
    QTest::newRow("missing") << QString() << QStringLiteral("Chords.cfg not found !");
    QTest::newRow("five numbers") << QStringLiteral(VELMORA_FIXTURES_DIR "/gui/five-numbers.cfg")
                                  << QStringLiteral("Invalid amount of data ! Chord: maj7");
  }

  void RejectedConfigurationShowsOneMessage() {
    QFETCH(QString, file);
    QFETCH(QString, message);
    const QTemporaryDir empty;
    const QString path = file.isEmpty() ? empty.filePath(QStringLiteral("chords.cfg")) : file;

    // The real message box: looked at and answered with OK while its modal loop runs.
    std::vector<SeenBox> seen;
    QTimer answer;
    answer.setInterval(10);
    connect(&answer, &QTimer::timeout, [&seen] {
      auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
      if (!box || !box->isVisible()) return;
      SeenBox s{box->windowTitle(), box->text(), box->standardButtons(), box->isModal(), 0};
      for (QWidget* w : QApplication::topLevelWidgets()) {
        if (w != box && w->isVisible()) ++s.VisibleWindows;
      }
      seen.push_back(s);
      box->button(QMessageBox::Ok)->click();
    });
    answer.start();
    // Should the box never be found, it is closed all the same so the test fails instead of hanging.
    QTimer guard;
    guard.setSingleShot(true);
    connect(&guard, &QTimer::timeout, [] {
      if (QWidget* modal = QApplication::activeModalWidget()) modal->close();
    });
    guard.start(5000);

    MainWindow window;
    const bool started = window.Start(path.toStdString());
    answer.stop();

    QVERIFY(!started);
    QCOMPARE(seen.size(), std::size_t{1});
    QCOMPARE(seen[0].Title, QStringLiteral("Velmora"));
    QCOMPARE(seen[0].Text, message);
    QCOMPARE(seen[0].Buttons, QMessageBox::StandardButtons(QMessageBox::Ok));
    QVERIFY(seen[0].Modal);
    QCOMPARE(seen[0].VisibleWindows, 0);
    QVERIFY(!window.isVisible());
    for (QWidget* w : QApplication::topLevelWidgets())
      QVERIFY2(!w->isVisible(), qPrintable(w->windowTitle()));
  }
};

}  // namespace

int guitests::RunStartUpTest(int argc, char** argv) {
  StartUpTest test;
  return QTest::qExec(&test, argc, argv);
}

}  // namespace velmora

#include "StartUpTest.moc"
