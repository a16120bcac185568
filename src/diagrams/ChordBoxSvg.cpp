// The chord box in SVG: integer geometry in a fixed viewBox, written with fixed formatting.
#include "diagrams/ChordBoxSvg.h"

#include "diagrams/Diagrams.h"
#include "globals/Cp1252.h"
#include "globals/Globals.h"

namespace velmora {

namespace {

// String 6 stands at Left, string 1 at Right; the frets are FretGap apart below Top.
constexpr int Left = 30;
constexpr int StringGap = 16;
constexpr int Right = Left + 5 * StringGap;
constexpr int Top = 50;
constexpr int FretGap = 24;
constexpr int Rows = 4;
constexpr int Bottom = Top + Rows * FretGap;
constexpr int MarkY = 38;  // the ring or cross over an open or muted string
constexpr int NameY = 24;  // baseline of the chord name
static_assert(Bottom < ChordBoxHeight && Right + Left == ChordBoxWidth, "the box is centred and fits");

std::string Num(int n) { return std::to_string(n); }

int StringX(int string) { return Left + (StringCount - string) * StringGap; }

std::string Line(int x1, int y1, int x2, int y2) {
  return "<line x1=\"" + Num(x1) + "\" y1=\"" + Num(y1) + "\" x2=\"" + Num(x2) + "\" y2=\"" + Num(y2) +
         "\"/>\n";
}

}  // namespace

std::string XmlText(std::string_view cp1252) {
  std::string escaped;
  for (char c : Cp1252ToUtf8(cp1252)) {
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

std::string ChordBoxSvg(const std::string& chordName, const std::array<int, 7>& frets) {
  const int start = DiagramStartFret(frets);
  const std::string w = Num(ChordBoxWidth), h = Num(ChordBoxHeight);
  std::string svg = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n";
  svg += "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"" + w + "\" height=\"" + h + "\" viewBox=\"0 0 " +
         w + " " + h + "\">\n";
  svg += "<text x=\"" + Num(ChordBoxWidth / 2) + "\" y=\"" + Num(NameY) +
         "\" font-family=\"sans-serif\" font-size=\"18\" text-anchor=\"middle\">" + XmlText(chordName) +
         "</text>\n";

  svg += "<g stroke=\"#000\" stroke-width=\"1\" stroke-linecap=\"square\" fill=\"none\">\n";
  for (int s = StringCount; s >= 1; --s) svg += Line(StringX(s), Top, StringX(s), Bottom);
  for (int r = 0; r <= Rows; ++r) svg += Line(Left, Top + r * FretGap, Right, Top + r * FretGap);
  for (int s = StringCount; s >= 1; --s) {
    const int f = frets[static_cast<std::size_t>(s)], x = StringX(s);
    if (f == 0) {
      svg += "<circle cx=\"" + Num(x) + "\" cy=\"" + Num(MarkY) + "\" r=\"5\"/>\n";
    } else if (f == -1) {
      svg += Line(x - 4, MarkY - 4, x + 4, MarkY + 4);
      svg += Line(x - 4, MarkY + 4, x + 4, MarkY - 4);
    }
  }
  svg += "</g>\n";

  if (start == 1) {
    // The nut: a thick bar resting on the top line.
    svg += "<rect x=\"" + Num(Left - 1) + "\" y=\"" + Num(Top - 5) + "\" width=\"" + Num(Right - Left + 2) +
           "\" height=\"5\" fill=\"#000\"/>\n";
  } else {
    svg += "<text x=\"" + Num(Left - 8) + "\" y=\"" + Num(Top + FretGap / 2 + 6) +
           "\" font-family=\"sans-serif\" font-size=\"16\" text-anchor=\"end\">" + Num(start) + "</text>\n";
  }
  for (int s = StringCount; s >= 1; --s) {
    const int row = frets[static_cast<std::size_t>(s)] - start;
    if (frets[static_cast<std::size_t>(s)] < 1 || row >= Rows) continue;
    svg += "<circle cx=\"" + Num(StringX(s)) + "\" cy=\"" + Num(Top + row * FretGap + FretGap / 2) +
           "\" r=\"6\" fill=\"#000\"/>\n";
  }
  svg += "</svg>\n";
  return svg;
}

}  // namespace velmora
