// Qt for drawing without a window: a GUI application on the offscreen platform when none runs,
// and Qt's own notes kept off standard error while it lives.
#pragma once

#include <QtGlobal>

namespace velmora {

class OffscreenQt {
 public:
  OffscreenQt();
  ~OffscreenQt();
  OffscreenQt(const OffscreenQt&) = delete;
  OffscreenQt& operator=(const OffscreenQt&) = delete;

 private:
  QtMessageHandler Previous_;
};

}  // namespace velmora
