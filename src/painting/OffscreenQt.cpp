// The offscreen Qt application and the quiet message handler.
#include "painting/OffscreenQt.h"

#include <QGuiApplication>

#include "painting/QtPictures.h"

namespace velmora {

namespace {

// Qt's own notes (a missing runtime folder, a font fallback) mean nothing to a script reading
// our standard error; a picture that fails is reported by the caller.
void Quiet(QtMsgType, const QMessageLogContext&, const QString&) {}

// Qt's platform starts once in a process, so the application made for drawing stays until the
// program ends it; a program that never does leaves it to the end of the process.
QGuiApplication*& Started() {
  static QGuiApplication* app = nullptr;
  return app;
}

}  // namespace

OffscreenQt::OffscreenQt() {
  // Only the application made for drawing is kept quiet: a window program's messages are its own.
  if (QGuiApplication::instance() == nullptr || Started() != nullptr) {
    Quieted_ = true;
    Previous_ = qInstallMessageHandler(Quiet);
  }
  // Text needs a Qt application for its fonts; the offscreen platform needs no display.
  static int argc = 3;
  static char name[] = "velmora-cli", option[] = "-platform", platform[] = "offscreen";
  static char* argv[] = {name, option, platform, nullptr};
  if (QGuiApplication::instance() == nullptr) Started() = new QGuiApplication(argc, argv);
}

OffscreenQt::~OffscreenQt() {
  if (Quieted_) qInstallMessageHandler(Previous_);
}

void EndOffscreenQt() {
  const QtMessageHandler previous = qInstallMessageHandler(Quiet);
  delete Started();
  Started() = nullptr;
  qInstallMessageHandler(previous);
}

QtDrawingScope::~QtDrawingScope() { EndOffscreenQt(); }

}  // namespace velmora
