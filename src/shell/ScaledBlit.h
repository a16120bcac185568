// Putting a picture made of logical pixels on a scaled device without smoothing any of them.
#pragma once

#include <vector>

#include <QImage>
#include <QPointF>

#include "screen/ScaledAxis.h"

class QPainter;

namespace velmora {

// The blocks of device pixels a picture's logical pixels fill, for one factor and one place of
// the picture's top-left corner on the device.
struct PixelBlocks {
  PixelBlocks(QSize size, double factor, QPointF deviceOrigin, const std::vector<int>& lineColumns = {},
              const std::vector<int>& lineRows = {})
      : Factor(factor),
        Origin(deviceOrigin),
        Columns(size.width(), factor, deviceOrigin.x(), lineColumns),
        Rows(size.height(), factor, deviceOrigin.y(), lineRows) {}

  double Factor;
  QPointF Origin;
  ScaledAxis Columns, Rows;
};

// The device image: every device pixel from the one holding the picture's corner to the one
// holding its far corner, each the colour of the logical pixel whose block holds it. `into`
// is reused between calls.
void FillBlocks(const QImage& picture, const PixelBlocks& blocks, QImage& into);

// Draws `picture` at the painter's origin, one device pixel of the painter's device per device
// pixel of the blocks. `into` is a buffer kept between paints.
void DrawBlocks(QPainter& painter, const QImage& picture, const PixelBlocks& blocks, QImage& into);

}  // namespace velmora
