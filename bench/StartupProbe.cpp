// Velmora's start-up to its first finished paint: the application and the main window built and
// started as the program's main does, with the shipped chords.cfg given on the command line.
#include <QApplication>

#include "StartupProbe.h"
#include "screen/Titles.h"
#include "shell/CanvasView.h"
#include "shell/MainWindow.h"

int main(int argc, char** argv) {
  const long long start = velmora::probe::StartClock(argv);
  const long long mainEntry = velmora::probe::MonotonicNs();
  if (argc != 2) {
    std::fprintf(stderr, "usage: %s CHORDS.CFG\n", argv[0]);
    return 2;
  }
  QGuiApplication::setHighDpiScaleFactorRoundingPolicy(Qt::HighDpiScaleFactorRoundingPolicy::Round);
  QApplication app(argc, argv);
  QApplication::setApplicationName(QString::fromUtf8(velmora::ApplicationTitle));

  velmora::MainWindow window;
  velmora::probe::FirstPaintReport report(window.View(), start, mainEntry);
  if (!window.Start(argv[1])) return 1;
  report.EnteringEventLoop();
  return QApplication::exec();
}
