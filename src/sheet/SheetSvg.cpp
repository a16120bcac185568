// The sheet in SVG: each box is its own drawing's SVG inside a translated, scaled group.
#include "sheet/SheetSvg.h"

#include <cmath>
#include <cstdio>

#include "diagrams/ChordBoxSvg.h"

namespace velmora {

namespace {

// Tenths of a millimetre as millimetres: "210", "215.9".
std::string Millimetres(int tenths) {
  std::string mm = std::to_string(tenths / 10);
  if (tenths % 10 != 0) {
    mm += '.';
    mm += std::to_string(tenths % 10);
  }
  return mm + "mm";
}

// At most four decimals, no trailing zeros, so the bytes do not depend on the printing library.
std::string Decimal(double value) {
  const long long tenThousandths = std::llround(value * 10000);
  std::string text = std::to_string(tenThousandths / 10000);
  long long fraction = tenThousandths % 10000;
  if (fraction != 0) {
    char digits[8];
    std::snprintf(digits, sizeof digits, "%04lld", fraction);
    std::string tail = digits;
    while (tail.back() == '0') tail.pop_back();
    text += "." + tail;
  }
  return text;
}

}  // namespace

std::string SheetSvg(const SheetLayout& layout, int page) {
  const std::string w = std::to_string(layout.Width), h = std::to_string(layout.Height);
  std::string svg = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n";
  svg += "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"" + Millimetres(layout.Width) + "\" height=\"" +
         Millimetres(layout.Height) + "\" viewBox=\"0 0 " + w + " " + h + "\">\n";
  if (!layout.Title.empty()) svg += "<title>" + XmlText(layout.Title) + "</title>\n";
  svg += "<rect width=\"" + w + "\" height=\"" + h + "\" fill=\"#fff\"/>\n";
  if (page >= 0 && page < static_cast<int>(layout.Pages.size())) {
    const SheetPage& p = layout.Pages[static_cast<std::size_t>(page)];
    svg += SvgElements(std::vector<BoxElement>(p.Texts.begin(), p.Texts.end()));
    for (const PlacedBox& box : p.Boxes) {
      svg += "<g transform=\"translate(" + std::to_string(box.X) + " " + std::to_string(box.Y) + ") scale(" +
             Decimal(box.Scale) + ")\">\n";
      svg += SvgElements(box.Drawing.Elements);
      svg += "</g>\n";
    }
  }
  svg += "</svg>\n";
  return svg;
}

}  // namespace velmora
