// The floor any Qt Widgets program pays: one window with a menu bar and an empty client area of
// Velmora's size (708 x 536), to its first finished paint; with --close it is then closed.
#include <cstring>

#include <QApplication>
#include <QLayout>
#include <QMainWindow>
#include <QMenuBar>

#include "StartupProbe.h"

int main(int argc, char** argv) {
  const long long start = velmora::probe::StartClock(argv);
  const long long mainEntry = velmora::probe::MonotonicNs();
  const bool close = argc == 2 && std::strcmp(argv[1], "--close") == 0;
  QGuiApplication::setHighDpiScaleFactorRoundingPolicy(Qt::HighDpiScaleFactorRoundingPolicy::Round);
  QApplication app(argc, argv);

  QMainWindow window;
  window.setWindowTitle(QStringLiteral("Empty"));
  window.menuBar()->setNativeMenuBar(false);
  window.menuBar()->addAction(QStringLiteral("Mode"));
  window.menuBar()->addAction(QStringLiteral("About"));
  window.menuBar()->addAction(QStringLiteral("Help"));
  auto* client = new QWidget(&window);
  client->setFixedSize(708, 536);
  window.setCentralWidget(client);
  window.layout()->setSizeConstraint(QLayout::SetFixedSize);
  std::function<void()> closer;
  if (close) closer = [&window] { window.close(); };
  velmora::probe::FirstPaintReport report(*client, start, mainEntry, closer);
  window.show();
  report.EnteringEventLoop();
  return QApplication::exec();
}
