// A sheet page as SVG text: the page in millimetres, white, with its shapes, texts and boxes.
#pragma once

#include <string>

#include "diagrams/ChordBoxSvg.h"
#include "sheet/Pages.h"

namespace velmora {

// The fonts song sheets are measured in (the toolkit's), then their metric twins, for a viewer
// that lacks them.
inline constexpr SvgFonts MeasuredFonts{"'Liberation Sans', Arial, Helvetica, sans-serif",
                                        "'Liberation Mono', 'Courier New', monospace"};

// Page `page` (from 0) of the layout as a whole SVG document; its viewBox is in sheet units, its
// texts name the fonts given. The same layout always gives the same bytes.
std::string SheetSvg(const SheetLayout& layout, int page = 0, const SvgFonts& fonts = {});

}  // namespace velmora
