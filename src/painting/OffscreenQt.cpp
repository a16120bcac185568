// The offscreen Qt application and the quiet message handler.
#include "painting/OffscreenQt.h"

namespace velmora {

namespace {

// Qt's own notes (a missing runtime folder, a font fallback) mean nothing to a script reading
// our standard error; a picture that fails is reported by the caller.
void Quiet(QtMsgType, const QMessageLogContext&, const QString&) {}

}  // namespace

OffscreenQt::OffscreenQt() : Previous_(qInstallMessageHandler(Quiet)) {
  // Text needs a Qt application for its fonts; the offscreen platform needs no display.
  static int argc = 3;
  static char name[] = "velmora-cli", option[] = "-platform", platform[] = "offscreen";
  static char* argv[] = {name, option, platform, nullptr};
  if (QGuiApplication::instance() == nullptr) App_ = std::make_unique<QGuiApplication>(argc, argv);
}

OffscreenQt::~OffscreenQt() {
  App_.reset();
  qInstallMessageHandler(Previous_);
}

}  // namespace velmora
