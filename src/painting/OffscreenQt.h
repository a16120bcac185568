// Qt for drawing without a window: a GUI application on the offscreen platform, started with the
// first drawing and kept for the next ones, and Qt's own notes kept off standard error.
#pragma once

#include <QtGlobal>

namespace velmora {

// Starts the application unless one runs, and keeps Qt quiet while it lives, unless the
// application is a program's own (the window program's, whose Qt messages stay its own).
class OffscreenQt {
 public:
  OffscreenQt();
  ~OffscreenQt();
  OffscreenQt(const OffscreenQt&) = delete;
  OffscreenQt& operator=(const OffscreenQt&) = delete;

 private:
  bool Quieted_ = false;
  QtMessageHandler Previous_ = nullptr;
};

// Ends the application OffscreenQt started, if it did.
void EndOffscreenQt();

}  // namespace velmora
