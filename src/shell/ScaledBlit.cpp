// Copying each logical pixel to its block of device pixels, a row at a time.
#include "shell/ScaledBlit.h"

#include <cmath>
#include <cstring>

#include <QPainter>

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
  std::vector<int> sourceColumn(static_cast<std::size_t>(width));
  for (int d = 0; d < width; ++d)
    sourceColumn[static_cast<std::size_t>(d)] = blocks.Columns.LogicalAt(left + d);
  int previous = -1;
  for (int d = 0; d < height; ++d) {
    const int row = blocks.Rows.LogicalAt(top + d);
    auto* out = reinterpret_cast<QRgb*>(into.scanLine(d));
    if (row == previous) {
      std::memcpy(out, into.constScanLine(d - 1), static_cast<std::size_t>(width) * sizeof(QRgb));
      continue;
    }
    const auto* in = reinterpret_cast<const QRgb*>(source.constScanLine(row));
    for (int x = 0; x < width; ++x) out[x] = in[sourceColumn[static_cast<std::size_t>(x)]];
    previous = row;
  }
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
