// Ends the program when its main window is destroyed from outside (a tool or a window manager
// calling XDestroyWindow on it): Qt would otherwise go on running with no window to show.
#pragma once

#include <QAbstractNativeEventFilter>
#include <functional>

class QWidget;

namespace velmora {

class WindowGone final : public QAbstractNativeEventFilter {
 public:
  // onGone runs once, when the X server reports the native window of `window` destroyed.
  WindowGone(const QWidget& window, std::function<void()> onGone);

  bool nativeEventFilter(const QByteArray& eventType, void* message, qintptr* result) override;

 private:
  const QWidget& Window_;
  std::function<void()> OnGone_;
};

}  // namespace velmora
