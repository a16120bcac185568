// Item painting for the list boxes: background, then the fixed-font glyphs of the item's bytes.
#include "shell/ListBoxDelegate.h"

#include <algorithm>

#include <QByteArray>
#include <QImage>
#include <QPainter>

#include "raster/FixedFont.h"
#include "raster/Rgb.h"
#include "screen/Geometry.h"

namespace velmora {

namespace {

constexpr int TextIndent = 2;  // pixels between the list's left edge and the first glyph

QColor ToQColor(Rgb c) { return QColor(c.R, c.G, c.B); }

// More columns than any row can show, for the size a row asks for.
constexpr qsizetype MostColumns = 256;

// The glyphs of the first `columns` bytes of the text in the given colour on a transparent image.
QImage GlyphImage(const QByteArray& bytes, int columns, QColor colour) {
  QImage image(FixedCellWidth * columns, FixedCellHeight, QImage::Format_ARGB32_Premultiplied);
  image.fill(Qt::transparent);
  const QRgb ink = colour.rgba();
  const FixedFont& font = FixedFont::Shipped();
  for (int i = 0; i < columns; ++i) {
    const auto c = static_cast<unsigned char>(bytes[i]);
    for (int row = 0; row < FixedCellHeight; ++row) {
      const std::uint8_t bits = font.Row(c, row);
      for (int col = 0; col < FixedCellWidth; ++col) {
        if (bits & (0x80 >> col)) image.setPixel(i * FixedCellWidth + col, row, ink);
      }
    }
  }
  return image;
}

}  // namespace

void ListBoxDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option,
                            const QModelIndex& index) const {
  const bool enabled = option.state & QStyle::State_Enabled;
  const bool selected = option.state & QStyle::State_Selected;
  // Selection inverts the item (white on the board colour becomes board on white); a disabled
  // list keeps its layout but greys both.
  const QColor board = ToQColor(BoardColour);
  const QColor light = ToQColor(enabled ? ListTextColour : FrameColour);
  const QColor background = selected ? light : board;
  const QColor text = selected ? board : light;

  painter->save();
  painter->setClipRect(option.rect);
  painter->fillRect(option.rect, background);
  const QByteArray bytes = index.data(BytesRole).toByteArray();
  // Only the columns the row shows are drawn, however long the item is.
  const int visible = std::max(0, (option.rect.width() - TextIndent + FixedCellWidth - 1) / FixedCellWidth);
  const int columns = static_cast<int>(std::min<qsizetype>(bytes.size(), visible));
  if (columns > 0) {
    // Whole pixels, no smoothing: the glyphs stay as sharp as the drawn text on the canvas.
    painter->setRenderHint(QPainter::SmoothPixmapTransform, false);
    painter->drawImage(option.rect.topLeft() + QPoint(TextIndent, 0), GlyphImage(bytes, columns, text));
  }
  painter->restore();
}

QSize ListBoxDelegate::sizeHint(const QStyleOptionViewItem& /*option*/, const QModelIndex& index) const {
  const auto length = static_cast<int>(std::min(index.data(BytesRole).toByteArray().size(), MostColumns));
  return {TextIndent + FixedCellWidth * length, geometry::ListItemHeight};
}

}  // namespace velmora
