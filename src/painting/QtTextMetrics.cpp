// Measuring through QFontMetricsF: each face once, at a size large enough that the hinting of
// small sizes plays no part, then scaled, as the PDF sets text at any size.
#include "painting/QtTextMetrics.h"

#include <QFontMetricsF>
#include <QString>
#include <array>
#include <optional>
#include <string>
#include <unordered_map>

#include "painting/Fonts.h"
#include "painting/OffscreenQt.h"

namespace velmora {

namespace {

constexpr int MeasureSize = 1000;

std::size_t FaceIndex(const FontSpec& face) {
  return (face.Family == FontFamily::Fixed ? 4U : 0U) + (face.Bold ? 2U : 0U) + (face.Italic ? 1U : 0U);
}

// A song's layout measures the same words and the same beginnings of lines again and again, and
// again at every keystroke in the Songbook window: each face keeps the widths it has measured,
// most of a redraw's time otherwise. Forgotten all at once when there are very many, so a long
// session's typing cannot grow them without end.
constexpr std::size_t MostWidthsKept = 200000;

}  // namespace

struct QtTextMetrics::Faces {
  OffscreenQt Qt;
  std::array<std::optional<QFontMetricsF>, 8> Metrics;
  std::array<std::unordered_map<std::string, double>, 8> Widths;  // at MeasureSize

  const QFontMetricsF& Of(const FontSpec& face) {
    auto& metrics = Metrics[FaceIndex(face)];
    if (!metrics) metrics.emplace(FontFor(face, MeasureSize));
    return *metrics;
  }

  double Width(std::string_view text, const FontSpec& face) {
    auto& widths = Widths[FaceIndex(face)];
    const std::string key(text);
    if (const auto found = widths.find(key); found != widths.end()) return found->second;
    if (widths.size() >= MostWidthsKept) widths.clear();
    const double width =
        Of(face).horizontalAdvance(QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())));
    widths.emplace(key, width);
    return width;
  }
};

QtTextMetrics::QtTextMetrics() : Faces_(std::make_unique<Faces>()) {}

QtTextMetrics::~QtTextMetrics() = default;

double QtTextMetrics::Advance(std::string_view text, const FontSpec& font, double size) const {
  return Faces_->Width(text, font) * size / MeasureSize;
}

double QtTextMetrics::Ascent(const FontSpec& font, double size) const {
  return Faces_->Of(font).ascent() * size / MeasureSize;
}

double QtTextMetrics::Descent(const FontSpec& font, double size) const {
  return Faces_->Of(font).descent() * size / MeasureSize;
}

}  // namespace velmora
