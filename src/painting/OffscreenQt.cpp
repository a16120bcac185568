// The offscreen Qt application and the quiet message handler.
#include "painting/OffscreenQt.h"

#include <QGuiApplication>

namespace velmora {

namespace {

// Qt's own notes (a missing runtime folder, a font fallback) mean nothing to a script reading
// our standard error; a picture that fails is reported by the caller.
void Quiet(QtMsgType, const QMessageLogContext&, const QString&) {}

}  // namespace

OffscreenQt::OffscreenQt() : Previous_(qInstallMessageHandler(Quiet)) {
  // Text needs a Qt application for its fonts; the offscreen platform needs no display. The one
  // made here lives as long as the process: Qt cannot start its platform a second time.
  static int argc = 3;
  static char name[] = "velmora-cli", option[] = "-platform", platform[] = "offscreen";
  static char* argv[] = {name, option, platform, nullptr};
  static QGuiApplication* made = nullptr;
  if (QGuiApplication::instance() == nullptr) made = new QGuiApplication(argc, argv);
  (void)made;
}

OffscreenQt::~OffscreenQt() { qInstallMessageHandler(Previous_); }

}  // namespace velmora
