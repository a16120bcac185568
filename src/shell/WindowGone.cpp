// Watching the X server's DestroyNotify for the main window.
#include "shell/WindowGone.h"

#include <xcb/xcb.h>

#include <QByteArray>
#include <QWidget>
#include <QWindow>
#include <utility>

namespace velmora {

WindowGone::WindowGone(const QWidget& window, std::function<void()> onGone)
    : Window_(window), OnGone_(std::move(onGone)) {}

bool WindowGone::nativeEventFilter(const QByteArray& eventType, void* message, qintptr*) {
  if (eventType != "xcb_generic_event_t" || !OnGone_ || Window_.windowHandle() == nullptr) return false;
  const auto* event = static_cast<const xcb_generic_event_t*>(message);
  // The top bit marks an event another client sent.
  if ((event->response_type & 0x7F) != XCB_DESTROY_NOTIFY) return false;
  const auto* destroyed = static_cast<const xcb_destroy_notify_event_t*>(message);
  if (destroyed->window != static_cast<xcb_window_t>(Window_.windowHandle()->winId())) return false;
  const std::function<void()> gone = std::move(OnGone_);
  OnGone_ = nullptr;
  gone();
  return false;
}

}  // namespace velmora
