// Painting the canvas at one logical pixel per canvas pixel, and forwarding presses.
#include "shell/CanvasView.h"

#include <cmath>
#include <optional>

#include <QImage>
#include <QMouseEvent>
#include <QPainter>

#include "mainwindow/Logic.h"
#include "raster/Canvas.h"

namespace velmora {

namespace {

std::optional<MouseButton> ToMouseButton(Qt::MouseButton button) {
  switch (button) {
    case Qt::LeftButton:
      return MouseButton::Left;
    case Qt::RightButton:
      return MouseButton::Right;
    case Qt::MiddleButton:
      return MouseButton::Middle;
    default:
      return std::nullopt;
  }
}

}  // namespace

CanvasView::CanvasView(Logic& logic, QWidget* parent) : QWidget(parent), Logic_(logic) {
  setFixedSize(CanvasWidth, CanvasHeight);
  // Every pixel is painted from the canvas; nothing needs erasing first.
  setAttribute(Qt::WA_OpaquePaintEvent);
  setFocusPolicy(Qt::NoFocus);
}

QSize CanvasView::sizeHint() const { return {CanvasWidth, CanvasHeight}; }

void CanvasView::RequestFormPaint() {
  FormPaintDue_ = true;
  update();
}

void CanvasView::paintEvent(QPaintEvent* /*event*/) {
  if (FormPaintDue_) {
    FormPaintDue_ = false;
    Logic_.FormPaint();
  }
  const QImage picture(reinterpret_cast<const uchar*>(Logic_.Picture().Bits()), CanvasWidth, CanvasHeight,
                       qsizetype{CanvasWidth} * 4, QImage::Format_RGB32);
  QPainter painter(this);
  // On a scaled screen each canvas pixel becomes a whole block of device pixels, unsmoothed.
  painter.setRenderHint(QPainter::SmoothPixmapTransform, false);
  painter.drawImage(QRect(0, 0, CanvasWidth, CanvasHeight), picture);
}

void CanvasView::mousePressEvent(QMouseEvent* event) { Press(event); }

// The second press of a double click is a press like any other.
void CanvasView::mouseDoubleClickEvent(QMouseEvent* event) { Press(event); }

void CanvasView::Press(QMouseEvent* event) {
  const std::optional<MouseButton> button = ToMouseButton(event->button());
  if (!button) return;
  const QPointF at = event->position();
  Logic_.FormMouseDown(static_cast<int>(std::floor(at.x())), static_cast<int>(std::floor(at.y())), *button);
  update();
}

}  // namespace velmora
