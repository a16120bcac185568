// The fixed-ratio text metrics.
#include "drawing/TextMetrics.h"

#include "globals/Utf8.h"

namespace velmora {

double FixedRatioMetrics::Advance(std::string_view text, const FontSpec& font, double size) const {
  const double ratio = font.Family == FontFamily::Fixed ? 0.6 : 0.5;
  // Four characters of width 1 in bold Sans at size 10 advance 4 * 0.5 * 10 * 1.1 = 22.
  return Utf8Width(text) * ratio * size * (font.Bold ? 1.1 : 1.0);
}

// Ascent and Descent add up to the size whatever the font.
double FixedRatioMetrics::Ascent(const FontSpec&, double size) const { return 0.8 * size; }

double FixedRatioMetrics::Descent(const FontSpec&, double size) const { return 0.2 * size; }

}  // namespace velmora
