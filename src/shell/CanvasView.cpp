// Painting the canvas at one logical pixel per canvas pixel, and forwarding presses: on a
// scaled screen both go through the same blocks of device pixels.
#include "shell/CanvasView.h"

#include <optional>

#include <QImage>
#include <QMouseEvent>
#include <QPainter>

#include "mainwindow/Logic.h"
#include "raster/Canvas.h"
#include "screen/CanvasLines.h"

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
  const QTransform toDevice = painter.deviceTransform();
  if (toDevice.type() <= QTransform::TxTranslate) {
    painter.drawImage(QPoint(0, 0), picture);
    return;
  }
  // On a scaled screen each canvas pixel becomes a whole block of device pixels, unsmoothed,
  // and every line of the picture comes out in one width.
  DrawBlocks(painter, picture, BlocksAt(toDevice.m11(), QPointF(toDevice.dx(), toDevice.dy())),
             DevicePicture_);
}

const PixelBlocks& CanvasView::BlocksAt(double factor, QPointF origin) {
  if (!Blocks_ || Blocks_->Factor != factor || Blocks_->Origin != origin) {
    Blocks_.emplace(QSize(CanvasWidth, CanvasHeight), factor, origin, geometry::CanvasLineColumns(),
                    geometry::CanvasLineRows());
  }
  return *Blocks_;
}

void CanvasView::mousePressEvent(QMouseEvent* event) { Press(event); }

// The second press of a double click is a press like any other.
void CanvasView::mouseDoubleClickEvent(QMouseEvent* event) { Press(event); }

void CanvasView::Press(QMouseEvent* event) {
  const std::optional<MouseButton> button = ToMouseButton(event->button());
  if (!button) return;
  // The widget's own position of the press has been rounded to a whole logical pixel on its way
  // from the window, which moves the right half of a scaled pixel into the next one. The
  // window's position is exact: take the device pixel under it and the block that holds that.
  const double factor = devicePixelRatioF();
  const QPointF corner = QPointF(mapTo(window(), QPoint(0, 0))) * factor;
  const PixelBlocks& blocks = BlocksAt(factor, corner);
  const QPointF at = event->scenePosition();
  Logic_.FormMouseDown(blocks.Columns.LogicalAt(DevicePixelAt(at.x(), factor)),
                       blocks.Rows.LogicalAt(DevicePixelAt(at.y(), factor)), *button);
  update();
}

}  // namespace velmora
