// Sans-serif text to a coverage mask: white glyphs on a clear image, the alpha copied out.
#include "shell/QtTextRenderer.h"

#include <algorithm>

#include <QFontMetrics>
#include <QImage>
#include <QPainter>
#include <QString>

#include "globals/Cp1252.h"

namespace velmora {

const QFont& QtTextRenderer::FontFor(int cellHeight) const {
  auto found = Fonts_.find(cellHeight);
  if (found != Fonts_.end()) return found->second;
  QFont font(QStringLiteral("Liberation Sans"));
  font.setStyleHint(QFont::SansSerif);
  // Grey-scale coverage only: the mask is blended in one colour by the canvas.
  font.setStyleStrategy(QFont::NoSubpixelAntialias);
  font.setPixelSize(FittingPixelSize(font, cellHeight));
  return Fonts_.emplace(cellHeight, font).first->second;
}

// Each size a font is loaded at costs a font engine, the dearest step of the first paint, so the
// sizes are tried on copies of one loaded face (QRawFont makes those without the font matching);
// only the size found is loaded, and its cell checked with the real metrics. The first face is
// loaded where Liberation Sans's proportions put the answer, so it usually is the one kept.
int QtTextRenderer::FittingPixelSize(QFont font, int cellHeight) const {
  if (!Measure_.isValid()) {
    font.setPixelSize(std::max(1, cellHeight * 7 / 8));
    Measure_ = QRawFont::fromFont(font);
  }
  const auto fits = [this, cellHeight](int size) {
    QRawFont sized = Measure_;
    sized.setPixelSize(size);
    // QFontMetrics::height() of that size.
    return sized.isValid() && qRound(sized.ascent() + sized.descent()) <= cellHeight;
  };
  int size = std::clamp(static_cast<int>(Measure_.pixelSize()), 1, std::max(1, cellHeight));
  if (fits(size)) {
    while (size < cellHeight && fits(size + 1)) ++size;
  } else {
    while (size > 1 && !fits(size - 1)) --size;
    size = std::max(1, size - 1);
  }
  font.setPixelSize(size);
  if (QFontMetrics(font).height() <= cellHeight || size == 1) return size;
  // The copies measured otherwise than the loaded font: search on loaded fonts.
  for (size = cellHeight; size > 1; --size) {
    font.setPixelSize(size);
    if (QFontMetrics(font).height() <= cellHeight) break;
  }
  return size;
}

TextMask QtTextRenderer::Render(std::string_view text, int cellHeight) const {
  TextMask mask;
  if (cellHeight <= 0) return mask;
  const QFont& font = FontFor(cellHeight);
  const QFontMetrics metrics(font);
  const QString unicode = QString::fromUtf8(Cp1252ToUtf8(text));
  mask.Width = metrics.horizontalAdvance(unicode);
  mask.Height = cellHeight;
  mask.Coverage.assign(static_cast<std::size_t>(mask.Width) * static_cast<std::size_t>(mask.Height), 0);
  if (mask.Width <= 0) return mask;

  QImage image(mask.Width, mask.Height, QImage::Format_ARGB32_Premultiplied);
  image.fill(Qt::transparent);
  {
    QPainter painter(&image);
    painter.setFont(font);
    painter.setPen(Qt::white);
    painter.drawText(0, metrics.ascent(), unicode);
  }
  for (int y = 0; y < mask.Height; ++y) {
    const auto* line = reinterpret_cast<const QRgb*>(image.constScanLine(y));
    for (int x = 0; x < mask.Width; ++x) {
      mask.Coverage[static_cast<std::size_t>(y) * static_cast<std::size_t>(mask.Width) +
                    static_cast<std::size_t>(x)] = static_cast<std::uint8_t>(qAlpha(line[x]));
    }
  }
  return mask;
}

}  // namespace velmora
