// Measuring through QFontMetricsF: each face once, at a size large enough that the hinting of
// small sizes plays no part, then scaled, as the PDF sets text at any size.
#include "painting/QtTextMetrics.h"

#include <QFontMetricsF>
#include <QString>
#include <array>
#include <optional>

#include "painting/Fonts.h"
#include "painting/OffscreenQt.h"

namespace velmora {

namespace {

constexpr int MeasureSize = 1000;

std::size_t FaceIndex(const FontSpec& spec) {
  return (spec.Family == FontFamily::Fixed ? 4U : 0U) + (spec.Bold ? 2U : 0U) + (spec.Italic ? 1U : 0U);
}

}  // namespace

struct QtTextMetrics::Faces {
  OffscreenQt Qt;
  mutable std::array<std::optional<QFontMetricsF>, 8> Metrics;

  const QFontMetricsF& Of(const FontSpec& spec) const {
    auto& metrics = Metrics[FaceIndex(spec)];
    if (!metrics) metrics.emplace(FontFor(spec, MeasureSize));
    return *metrics;
  }
};

QtTextMetrics::QtTextMetrics() : Faces_(std::make_unique<Faces>()) {}

QtTextMetrics::~QtTextMetrics() = default;

double QtTextMetrics::Advance(std::string_view text, const FontSpec& font, double size) const {
  const QString content = QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
  return Faces_->Of(font).horizontalAdvance(content) * size / MeasureSize;
}

double QtTextMetrics::Ascent(const FontSpec& font, double size) const {
  return Faces_->Of(font).ascent() * size / MeasureSize;
}

double QtTextMetrics::Descent(const FontSpec& font, double size) const {
  return Faces_->Of(font).descent() * size / MeasureSize;
}

}  // namespace velmora
