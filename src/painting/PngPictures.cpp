// PNG files: chord boxes, each drawing stretched over its picture as an SVG viewer stretches the
// box's viewBox, and the first page of a sheet.
#include <QBuffer>
#include <QByteArray>
#include <QImage>
#include <QPainter>

#include "painting/BoxPainter.h"
#include "painting/OffscreenQt.h"
#include "painting/QtPictures.h"

namespace velmora {

namespace {

std::optional<std::string> PngBytes(const QImage& image) {
  QByteArray bytes;
  QBuffer buffer(&bytes);
  // Opening and encoding share one failure result; the short circuit means save never writes to a
  // buffer that did not open.
  if (!buffer.open(QIODevice::WriteOnly) || !image.save(&buffer, "PNG")) return std::nullopt;
  return bytes.toStdString();
}

// The two axes are scaled separately, so a drawing 100 wide and 200 high put on 300 x 300 pixels
// grows 3 times across and 1.5 times down.
std::optional<std::string> Draw(const ChordBoxDrawing& drawing, int width, int height) {
  QImage image(width, height, QImage::Format_RGB32);
  // QImage is null for a size of zero or less, or when its memory cannot be had; a painter could
  // not start on it.
  if (image.isNull()) return std::nullopt;
  // A new QImage holds undefined pixels, so the background has to be set before painting.
  image.fill(Qt::white);
  {
    // The inner block ends the painter before the image is encoded.
    QPainter painter(&image);
    painter.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing |
                           QPainter::SmoothPixmapTransform);
    painter.scale(static_cast<double>(width) / drawing.Width, static_cast<double>(height) / drawing.Height);
    PaintElements(painter, drawing.Elements);
  }
  return PngBytes(image);
}

}  // namespace

std::optional<std::vector<std::string>> ChordBoxesToPng(const std::vector<ChordBoxDrawing>& drawings,
                                                        int width, int height) {
  // Declared ahead of the loop so that Qt is running before the first image is painted and one
  // instance serves the whole list.
  const OffscreenQt qt;
  std::vector<std::string> pngs;
  for (const ChordBoxDrawing& drawing : drawings) {
    auto png = Draw(drawing, width, height);
    // One failure discards the pictures already made, so a returned list always matches the
    // drawings one to one.
    if (!png) return std::nullopt;
    pngs.push_back(std::move(*png));
  }
  return pngs;
}

int SheetPngHeight(const SheetLayout& layout, int width) {
  // Adding half the divisor rounds to the nearest pixel: a 2100 x 2970 layout at width 200 gives
  // 595050 / 2100 = 283, where plain division gives 282. The product is taken in 64 bits so it
  // cannot overflow int. layout.Width must not be zero.
  return static_cast<int>((static_cast<long long>(width) * layout.Height + layout.Width / 2) / layout.Width);
}

std::optional<std::string> SheetToPng(const SheetLayout& layout, int width) {
  // This guards both the division by layout.Width and the call to Pages.front() below.
  if (layout.Pages.empty() || layout.Width <= 0) return std::nullopt;
  const OffscreenQt qt;
  QImage image(width, SheetPngHeight(layout, width), QImage::Format_RGB32);
  if (image.isNull()) return std::nullopt;
  image.fill(Qt::white);
  {
    QPainter painter(&image);
    painter.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing |
                           QPainter::SmoothPixmapTransform);
    // One factor serves both axes, so the page keeps its proportions; the height rounding affects
    // only the image's bottom edge.
    const double scale = static_cast<double>(width) / layout.Width;
    painter.scale(scale, scale);
    PaintSheetPage(painter, layout.Pages.front());
  }
  return PngBytes(image);
}

}  // namespace velmora
