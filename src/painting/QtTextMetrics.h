// Text measured in the fonts the painters set it in, for laying out song sheets; this header
// names no Qt type.
#pragma once

#include <memory>

#include "drawing/TextMetrics.h"

namespace velmora {

// Starts Qt on the offscreen platform unless it runs (as the painters do). Keeps the widths it
// measures, so one thread at a time measures with it.
class QtTextMetrics final : public TextMetrics {
 public:
  QtTextMetrics();
  ~QtTextMetrics() override;
  QtTextMetrics(const QtTextMetrics&) = delete;
  QtTextMetrics& operator=(const QtTextMetrics&) = delete;

  double Advance(std::string_view text, const FontSpec& font, double size) const override;
  double Ascent(const FontSpec& font, double size) const override;
  double Descent(const FontSpec& font, double size) const override;

 private:
  struct Faces;
  std::unique_ptr<Faces> Faces_;
};

}  // namespace velmora
