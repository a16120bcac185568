// Painting a fixed picture at one logical pixel per picture pixel, unsmoothed when scaled.
#include "shell/PixelPicture.h"

#include <QPainter>
#include <QPixmap>

#include "screen/PictureLines.h"
#include "shell/ScaledBlit.h"

namespace velmora {

namespace {
// Longer than the small lettering's strokes: side by side, they would push the picture a few
// device pixels out of place.
constexpr int LeastLineLength = 7;
}  // namespace

PixelPicture::PixelPicture(const QImage& picture, QWidget* parent)
    : QLabel(parent), Picture_(picture.convertToFormat(QImage::Format_RGB32)) {
  setPixmap(QPixmap::fromImage(Picture_));
  const auto* pixels = reinterpret_cast<const std::uint32_t*>(Picture_.constBits());
  LineColumns_ = LineColumnsOf(pixels, Picture_.width(), Picture_.height(), LeastLineLength);
  LineRows_ = LineRowsOf(pixels, Picture_.width(), Picture_.height(), LeastLineLength);
}

void PixelPicture::paintEvent(QPaintEvent* event) {
  QPainter painter(this);
  const QTransform toDevice = painter.deviceTransform();
  if (toDevice.type() <= QTransform::TxTranslate) {
    painter.end();
    QLabel::paintEvent(event);
    return;
  }
  const PixelBlocks blocks(Picture_.size(), toDevice.m11(), QPointF(toDevice.dx(), toDevice.dy()),
                           LineColumns_, LineRows_);
  DrawBlocks(painter, Picture_, blocks, DevicePicture_);
}

}  // namespace velmora
