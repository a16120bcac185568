// How wide and how high text is set: what a layout measures lines by. The toolkit measures its
// real fonts; the fixed ratios stand in for them in tests and in builds without the toolkit.
#pragma once

#include <string_view>

#include "drawing/Drawing.h"

namespace velmora {

class TextMetrics {
 public:
  virtual ~TextMetrics() = default;
  // The advance of UTF-8 text set size units high: where the next character would start.
  virtual double Advance(std::string_view text, const FontSpec& font, double size) const = 0;
  // How far the font reaches above and below the baseline at that size.
  virtual double Ascent(const FontSpec& font, double size) const = 0;
  virtual double Descent(const FontSpec& font, double size) const = 0;
};

// Every character a fixed part of the size wide: half of it in the sans-serif (a wide East Asian
// character twice that, a combining mark nothing), 0.6 in the fixed-pitch; bold a tenth wider.
// Ascent 0.8 and descent 0.2 of the size.
class FixedRatioMetrics final : public TextMetrics {
 public:
  double Advance(std::string_view text, const FontSpec& font, double size) const override;
  double Ascent(const FontSpec& font, double size) const override;
  double Descent(const FontSpec& font, double size) const override;
};

}  // namespace velmora
