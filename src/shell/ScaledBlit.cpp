// Copying each logical pixel to its block of device pixels, and drawing the result unscaled.
#include "shell/ScaledBlit.h"

#include <cmath>

#include <QPainter>

#include "screen/ScaledPicture.h"

namespace velmora {

namespace {

// The device pixels a scaled picture touches: Qt's own clip of a widget at a fractional place
// reaches the pixel holding the corner, which lies before the first whole block.
int FirstTouched(double origin) { return static_cast<int>(std::floor(origin)); }

}  // namespace

void FillBlocks(const QImage& picture, const PixelBlocks& blocks, QImage& into) {
  const QImage source =
      picture.format() == QImage::Format_RGB32 ? picture : picture.convertToFormat(QImage::Format_RGB32);
  const int left = FirstTouched(blocks.Origin.x()), top = FirstTouched(blocks.Origin.y());
  const int width = blocks.Columns.Begin(blocks.Columns.Count()) - left;
  const int height = blocks.Rows.Begin(blocks.Rows.Count()) - top;
  if (into.size() != QSize(width, height) || into.format() != QImage::Format_RGB32) {
    into = QImage(width, height, QImage::Format_RGB32);
  }
  ScalePicture({reinterpret_cast<const std::uint32_t*>(source.constBits()), source.width(), source.height(),
                static_cast<std::size_t>(source.bytesPerLine()) / sizeof(std::uint32_t)},
               blocks.Columns, blocks.Rows, left, top,
               {reinterpret_cast<std::uint32_t*>(into.bits()), width, height,
                static_cast<std::size_t>(into.bytesPerLine()) / sizeof(std::uint32_t)});
}

void DrawBlocks(QPainter& painter, const QImage& picture, const PixelBlocks& blocks, QImage& into) {
  FillBlocks(picture, blocks, into);
  painter.save();
  // Undo the device's scaling and the widget's place: from here on, one unit is one device
  // pixel of the backing store, counted from its own corner.
  painter.setWorldTransform(painter.deviceTransform().inverted());
  painter.setRenderHint(QPainter::SmoothPixmapTransform, false);
  painter.drawImage(QPoint(FirstTouched(blocks.Origin.x()), FirstTouched(blocks.Origin.y())), into);
  painter.restore();
}

}  // namespace velmora
