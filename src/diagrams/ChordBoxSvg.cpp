// The chord box in SVG: the drawing's integer geometry written with fixed formatting.
#include "diagrams/ChordBoxSvg.h"

#include <cstdio>
#include <type_traits>

#include "globals/Utf8.h"

namespace velmora {

namespace {

std::string Num(int n) { return std::to_string(n); }

std::string Line(int x1, int y1, int x2, int y2) {
  return "<line x1=\"" + Num(x1) + "\" y1=\"" + Num(y1) + "\" x2=\"" + Num(x2) + "\" y2=\"" + Num(y2) +
         "\"/>\n";
}

const char* AnchorName(TextAnchor anchor) {
  switch (anchor) {
    case TextAnchor::Start:
      return "start";
    case TextAnchor::End:
      return "end";
    case TextAnchor::Middle:
      break;
  }
  return "middle";
}

// Lines, rings and crosses take their stroke from the group around them.
bool Stroked(const BoxElement& e) {
  return std::holds_alternative<BoxLine>(e) || std::holds_alternative<BoxRing>(e) ||
         std::holds_alternative<BoxCross>(e);
}

// "#000" for black, "#e6e6e6" for grey 230.
std::string Colour(int grey) {
  if (grey <= 0) return "#000";
  char hex[8];
  const unsigned level = static_cast<unsigned>(grey > 255 ? 255 : grey);
  std::snprintf(hex, sizeof hex, "#%02x%02x%02x", level, level, level);
  return hex;
}

std::string Element(const BoxElement& element, const SvgFonts& fonts) {
  return std::visit(
      [&fonts](const auto& e) -> std::string {
        using T = std::decay_t<decltype(e)>;
        if constexpr (std::is_same_v<T, BoxLine>) {
          return Line(e.X1, e.Y1, e.X2, e.Y2);
        } else if constexpr (std::is_same_v<T, BoxRing>) {
          return "<circle cx=\"" + Num(e.X) + "\" cy=\"" + Num(e.Y) + "\" r=\"" + Num(e.R) + "\"/>\n";
        } else if constexpr (std::is_same_v<T, BoxCross>) {
          return Line(e.X - e.Half, e.Y - e.Half, e.X + e.Half, e.Y + e.Half) +
                 Line(e.X - e.Half, e.Y + e.Half, e.X + e.Half, e.Y - e.Half);
        } else if constexpr (std::is_same_v<T, BoxDot>) {
          return "<circle cx=\"" + Num(e.X) + "\" cy=\"" + Num(e.Y) + "\" r=\"" + Num(e.R) +
                 "\" fill=\"#000\"/>\n";
        } else if constexpr (std::is_same_v<T, BoxBar>) {
          const std::string corners = e.R > 0 ? "\" rx=\"" + Num(e.R) : "";
          return "<rect x=\"" + Num(e.X) + "\" y=\"" + Num(e.Y) + "\" width=\"" + Num(e.Width) +
                 "\" height=\"" + Num(e.Height) + corners + "\" fill=\"" + Colour(e.Grey) + "\"/>\n";
        } else {
          const std::string_view family = e.Font.Family == FontFamily::Fixed ? fonts.Fixed : fonts.Sans;
          std::string style;
          if (e.Font.Bold) style += " font-weight=\"bold\"";
          if (e.Font.Italic) style += " font-style=\"italic\"";
          // Runs of blanks, and blanks at either end, are kept as typed (a tab's columns).
          const std::string& c = e.Content;
          if (c.find("  ") != std::string::npos || (!c.empty() && (c.front() == ' ' || c.back() == ' ')))
            style += " xml:space=\"preserve\"";
          return "<text x=\"" + Num(e.X) + "\" y=\"" + Num(e.Y) + "\" font-family=\"" + std::string(family) +
                 "\" font-size=\"" + Num(e.Size) + "\" text-anchor=\"" + AnchorName(e.Anchor) + "\"" + style +
                 ">" + XmlText(e.Content) + "</text>\n";
        }
      },
      element);
}

}  // namespace

std::string XmlText(std::string_view utf8) {
  std::string escaped;
  for (char c : ValidUtf8(utf8)) {
    const auto byte = static_cast<unsigned char>(c);
    if (c == '&') {
      escaped += "&amp;";
    } else if (c == '<') {
      escaped += "&lt;";
    } else if (c == '>') {
      escaped += "&gt;";
    } else if (c == '"') {
      escaped += "&quot;";
    } else if (byte < 0x20 || byte == 0x7F) {
      escaped += '?';  // XML 1.0 cannot hold control characters
    } else {
      escaped += c;
    }
  }
  return escaped;
}

std::string SvgElements(const std::vector<BoxElement>& elements, const SvgFonts& fonts) {
  std::string svg;
  bool inGroup = false;
  for (const BoxElement& e : elements) {
    if (Stroked(e) != inGroup) {
      svg += inGroup ? "</g>\n"
                     : "<g stroke=\"#000\" stroke-width=\"1\" stroke-linecap=\"square\" fill=\"none\">\n";
      inGroup = !inGroup;
    }
    svg += Element(e, fonts);
  }
  if (inGroup) svg += "</g>\n";
  return svg;
}

std::string ChordBoxSvg(const ChordBoxDrawing& drawing) {
  const std::string w = Num(drawing.Width), h = Num(drawing.Height);
  std::string svg = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n";
  svg += "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"" + w + "\" height=\"" + h + "\" viewBox=\"0 0 " +
         w + " " + h + "\">\n";
  svg += SvgElements(drawing.Elements);
  svg += "</svg>\n";
  return svg;
}

std::string ChordBoxSvg(const std::string& chordName, const std::array<int, 7>& frets) {
  return ChordBoxSvg(DrawChordBox(ChordBoxOf(chordName, frets)));
}

}  // namespace velmora
