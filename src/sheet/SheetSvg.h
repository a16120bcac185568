// A chord sheet page as SVG text: the page in millimetres, white, with its heading and boxes.
#pragma once

#include <string>

#include "sheet/SheetLayout.h"

namespace velmora {

// Page `page` (from 0) of the layout as a whole SVG document; its viewBox is in sheet units.
// The same layout always gives the same bytes.
std::string SheetSvg(const SheetLayout& layout, int page = 0);

}  // namespace velmora
