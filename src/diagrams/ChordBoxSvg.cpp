// The chord box in SVG: the drawing's integer geometry written with fixed formatting.
#include "diagrams/ChordBoxSvg.h"

#include <type_traits>

#include "globals/Utf8.h"

namespace velmora {

namespace {

// Writes a chord box drawing as SVG text, with all coordinates as plain integers. The document
// function adds the header and the closing tag around the elements, which are written one after
// another in drawing order. Each shape becomes its own markup, and text content is escaped on the
// way.
std::string Num(int n) { return std::to_string(n); }

std::string Line(int x1, int y1, int x2, int y2) {
  return "<line x1=\"" + Num(x1) + "\" y1=\"" + Num(y1) + "\" x2=\"" + Num(x2) + "\" y2=\"" + Num(y2) +
         "\"/>\n";
}

// Middle leaves the switch for the last return, which also gives every path a value.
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
  // Must agree with Element: the shapes named here are written without stroke or fill of their
  // own, and the others carry their fill or, for text, use the default.
  return std::holds_alternative<BoxLine>(e) || std::holds_alternative<BoxRing>(e) ||
         std::holds_alternative<BoxCross>(e);
}

std::string Element(const BoxElement& element) {
  return std::visit(
      [](const auto& e) -> std::string {
        using T = std::decay_t<decltype(e)>;
        if constexpr (std::is_same_v<T, BoxLine>) {
          return Line(e.X1, e.Y1, e.X2, e.Y2);
        } else if constexpr (std::is_same_v<T, BoxRing>) {
          return "<circle cx=\"" + Num(e.X) + "\" cy=\"" + Num(e.Y) + "\" r=\"" + Num(e.R) + "\"/>\n";
        } else if constexpr (std::is_same_v<T, BoxCross>) {
          // Two diagonals: a cross at (30, 38) with Half 4 runs from (26, 34) to (34, 42) and from
          // (26, 42) to (34, 34).
          return Line(e.X - e.Half, e.Y - e.Half, e.X + e.Half, e.Y + e.Half) +
                 Line(e.X - e.Half, e.Y + e.Half, e.X + e.Half, e.Y - e.Half);
        } else if constexpr (std::is_same_v<T, BoxDot>) {
          return "<circle cx=\"" + Num(e.X) + "\" cy=\"" + Num(e.Y) + "\" r=\"" + Num(e.R) +
                 "\" fill=\"#000\"/>\n";
        } else if constexpr (std::is_same_v<T, BoxBar>) {
          // The piece starts with the quote that closes height and leaves its own value open for
          // the next quote to close: R 6 gives height="12" rx="6", R 0 leaves rx out.
          const std::string corners = e.R > 0 ? "\" rx=\"" + Num(e.R) : "";
          return "<rect x=\"" + Num(e.X) + "\" y=\"" + Num(e.Y) + "\" width=\"" + Num(e.Width) +
                 "\" height=\"" + Num(e.Height) + corners + "\" fill=\"#000\"/>\n";
        } else {
          return "<text x=\"" + Num(e.X) + "\" y=\"" + Num(e.Y) +
                 "\" font-family=\"sans-serif\" font-size=\"" + Num(e.Size) + "\" text-anchor=\"" +
                 AnchorName(e.Anchor) + "\">" + XmlText(e.Content) + "</text>\n";
        }
      },
      element);
}

}  // namespace

std::string XmlText(std::string_view utf8) {
  std::string escaped;
  for (char c : ValidUtf8(utf8)) {
    // Where char is signed, a byte such as 0xC3 would be negative and pass the test for control
    // characters below, so accented letters would turn into question marks.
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

std::string SvgElements(const std::vector<BoxElement>& elements) {
  std::string svg;
  bool inGroup = false;
  for (const BoxElement& e : elements) {
    // The group opens or closes only when the kind changes: line, ring, dot, line gives two groups
    // with the dot between them.
    if (Stroked(e) != inGroup) {
      svg += inGroup ? "</g>\n"
                     : "<g stroke=\"#000\" stroke-width=\"1\" stroke-linecap=\"square\" fill=\"none\">\n";
      inGroup = !inGroup;
    }
    svg += Element(e);
  }
  // A list ending in a stroked shape leaves its group open; an empty list writes nothing.
  if (inGroup) svg += "</g>\n";
  return svg;
}

std::string ChordBoxSvg(const ChordBoxDrawing& drawing) {
  // Size and viewBox share these numbers, so one box unit is one SVG pixel.
  const std::string w = Num(drawing.Width), h = Num(drawing.Height);
  std::string svg = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n";
  svg += "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"" + w + "\" height=\"" + h + "\" viewBox=\"0 0 " +
         w + " " + h + "\">\n";
  svg += SvgElements(drawing.Elements);
  svg += "</svg>\n";
  return svg;
}

std::string ChordBoxSvg(const std::string& chordName, const std::array<int, 7>& frets) {
  // No fingers are passed, so the box has no barres or finger numbers and keeps the lower height.
  return ChordBoxSvg(DrawChordBox(ChordBoxOf(chordName, frets)));
}

}  // namespace velmora
