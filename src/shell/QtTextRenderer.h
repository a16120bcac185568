// The sans-serif text of the canvas (captions, the three boxes), rendered with Qt.
#pragma once

#include <map>

#include <QFont>
#include <QRawFont>

#include "raster/TextRenderer.h"

namespace velmora {

// Liberation Sans, the metric twin of the usual Windows sans, at the largest pixel size whose
// character cell (ascent + descent) fits the requested height.
class QtTextRenderer final : public TextRenderer {
 public:
  TextMask Render(std::string_view text, int cellHeight) const override;

  // The font used for a cell height (cached: the search runs once per height).
  const QFont& FontFor(int cellHeight) const;

 private:
  int FittingPixelSize(QFont font, int cellHeight) const;

  mutable std::map<int, QFont> Fonts_;
  // The face at some size, whose copies at other sizes measure the cells of the search.
  mutable QRawFont Measure_;
};

}  // namespace velmora
