// Painting the drawing model with the same pens and shapes an SVG renderer uses for its SVG, so
// a PNG drawn here and one drawn from the SVG agree.
#include "painting/BoxPainter.h"

#include <QFont>
#include <QFontMetricsF>
#include <QPainter>
#include <QPen>
#include <QString>
#include <type_traits>

namespace velmora {

namespace {

// Draws chord-box elements and sheet pages on a QPainter. PaintSheetPage paints the page's texts
// in page coordinates, then each box under its own translation and scale, both through
// PaintElements, which chooses the drawing by element type. Each element sets the pen, brush or
// font it needs first, so it does not depend on what was drawn before it.
QFont SansFont(int size) {
  QFont font(QStringLiteral("Liberation Sans"));
  font.setStyleHint(QFont::SansSerif);
  font.setPixelSize(size);
  return font;
}

// One-unit black strokes with square ends, nothing filled: lines, rings, crosses.
void Stroke(QPainter& painter) {
  QPen pen(QBrush(Qt::black), 1.0, Qt::SolidLine, Qt::SquareCap, Qt::SvgMiterJoin);
  // SVG's default miter limit is 4, while Qt's is 2.
  pen.setMiterLimit(4);
  painter.setPen(pen);
  painter.setBrush(Qt::NoBrush);
}

// Without a pen the shape keeps its exact size; a one-unit outline would add half a unit all
// round.
void Fill(QPainter& painter) {
  painter.setPen(Qt::NoPen);
  painter.setBrush(Qt::black);
}

// Centre (10, 20) with radius 3 gives a square from (7, 17) with sides of 6.
QRectF Around(int x, int y, int r) { return QRectF(x - r, y - r, 2.0 * r, 2.0 * r); }

void Paint(QPainter& painter, const BoxText& text) {
  const QString content = QString::fromStdString(text.Content);
  const QFont font = SansFont(text.Size);
  painter.setFont(font);
  painter.setPen(Qt::black);
  const double advance = QFontMetricsF(font, painter.device()).horizontalAdvance(content);
  double x = text.X;
  // With X at 100 and an advance of 30, Middle starts the text at 85 and End at 70; any other
  // anchor leaves it at 100.
  if (text.Anchor == TextAnchor::Middle) x -= advance / 2;
  if (text.Anchor == TextAnchor::End) x -= advance;
  // The point is the left end of the baseline, so Y needs no correction for the font's height.
  painter.drawText(QPointF(x, text.Y), content);
}

}  // namespace

void PaintElements(QPainter& painter, const std::vector<BoxElement>& elements) {
  for (const BoxElement& element : elements) {
    std::visit(
        [&painter](const auto& e) {
          using T = std::decay_t<decltype(e)>;
          if constexpr (std::is_same_v<T, BoxLine>) {
            Stroke(painter);
            painter.drawLine(QLineF(e.X1, e.Y1, e.X2, e.Y2));
          } else if constexpr (std::is_same_v<T, BoxRing>) {
            Stroke(painter);
            painter.drawEllipse(Around(e.X, e.Y, e.R));
          } else if constexpr (std::is_same_v<T, BoxCross>) {
            Stroke(painter);
            painter.drawLine(QLineF(e.X - e.Half, e.Y - e.Half, e.X + e.Half, e.Y + e.Half));
            painter.drawLine(QLineF(e.X - e.Half, e.Y + e.Half, e.X + e.Half, e.Y - e.Half));
          } else if constexpr (std::is_same_v<T, BoxDot>) {
            Fill(painter);
            painter.drawEllipse(Around(e.X, e.Y, e.R));
          } else if constexpr (std::is_same_v<T, BoxBar>) {
            Fill(painter);
            const QRectF rect(e.X, e.Y, e.Width, e.Height);
            if (e.R > 0) {
              painter.drawRoundedRect(rect, e.R, e.R);
            } else {
              painter.drawRect(rect);
            }
          } else {
            // Whatever type is left goes to the text overload, so a new element type without its
            // own branch does not compile unless Paint accepts it.
            Paint(painter, e);
          }
        },
        element);
  }
}

void PaintSheetPage(QPainter& painter, const SheetPage& page) {
  // The texts are copied because PaintElements takes a vector of the variant type.
  PaintElements(painter, std::vector<BoxElement>(page.Texts.begin(), page.Texts.end()));
  for (const PlacedBox& box : page.Boxes) {
    // Save and restore keep one box's translation and scale from carrying over to the next.
    painter.save();
    // Translation comes before scaling so that the box's position stays in page units: at X 100
    // and scale 0.5, the box's point 10 lands at 105, where the other order would give 55.
    painter.translate(box.X, box.Y);
    painter.scale(box.Scale, box.Scale);
    PaintElements(painter, box.Drawing.Elements);
    painter.restore();
  }
}

}  // namespace velmora
