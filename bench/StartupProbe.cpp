// Velmora's start-up to its first finished paint: the application and the main window built and
// started as the program's main does, with the shipped chords.cfg given on the command line.
// With --close the window is then closed as by its close button, to time the way out, once the
// About window has been painted too.
#include <cstring>

#include <QApplication>

#include "StartupProbe.h"
#include "screen/Titles.h"
#include "shell/CanvasView.h"
#include "shell/MainWindow.h"

int main(int argc, char** argv) {
  const long long start = velmora::probe::StartClock(argv);
  const long long mainEntry = velmora::probe::MonotonicNs();
  const bool close = argc == 3 && std::strcmp(argv[1], "--close") == 0;
  if (argc != 2 && !close) {
    std::fprintf(stderr, "usage: %s [--close] CHORDS.CFG\n", argv[0]);
    return 2;
  }
  QGuiApplication::setHighDpiScaleFactorRoundingPolicy(Qt::HighDpiScaleFactorRoundingPolicy::Round);
  QApplication app(argc, argv);
  QApplication::setApplicationName(QString::fromUtf8(velmora::ApplicationTitle));

  velmora::MainWindow window;
  std::function<void()> closer;
  if (close) closer = [&window] { window.close(); };
  // The About window follows the main window; the time until it is painted is printed too.
  std::function<bool(const QWidget&)> about;
  if (close) about = [](const QWidget& w) { return w.window()->objectName() == QStringLiteral("AboutBox"); };
  velmora::probe::FirstPaintReport report(window.View(), start, mainEntry, closer, about);
  if (!window.Start(argv[argc - 1])) return 1;
  report.EnteringEventLoop();
  return QApplication::exec();
}
