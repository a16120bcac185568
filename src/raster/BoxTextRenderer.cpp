// The text renderer for tests: every character a solid cell, half as wide as it is high.
#include <algorithm>

#include "raster/TextRenderer.h"

namespace velmora {

TextMask BoxTextRenderer::Render(std::string_view text, int cellHeight) const {
  if (cellHeight <= 0) return {};
  TextMask mask;
  mask.Width = std::max(1, cellHeight / 2) * static_cast<int>(text.size());
  mask.Height = cellHeight;
  mask.Coverage.assign(static_cast<std::size_t>(mask.Width) * static_cast<std::size_t>(mask.Height), 255);
  return mask;
}

}  // namespace velmora
