// The drawing model every picture is made of: lines, rings, crosses, dots, bars and texts in
// whole units with y downwards. The SVG writer and the toolkit's painters only render it.
#pragma once

#include <string>
#include <variant>
#include <vector>

namespace velmora {

// Lines, rings and crosses are stroked one unit wide with square ends; dots and bars are filled.
struct BoxLine {
  int X1 = 0, Y1 = 0, X2 = 0, Y2 = 0;
  bool operator==(const BoxLine&) const = default;
};
struct BoxRing {
  int X = 0, Y = 0, R = 0;
  bool operator==(const BoxRing&) const = default;
};
struct BoxCross {  // the two diagonals of the square of half side Half around (X, Y)
  int X = 0, Y = 0, Half = 0;
  bool operator==(const BoxCross&) const = default;
};
struct BoxDot {
  int X = 0, Y = 0, R = 0;
  bool operator==(const BoxDot&) const = default;
};
struct BoxBar {  // a filled rectangle with corners of radius R (0: square)
  int X = 0, Y = 0, Width = 0, Height = 0, R = 0;
  int Grey = 0;  // its colour: 0 black .. 255 white
  bool operator==(const BoxBar&) const = default;
};

// The faces a text is set in: the sans-serif of boxes and lyrics, the fixed-pitch of tabs.
enum class FontFamily { Sans, Fixed };
struct FontSpec {
  FontFamily Family = FontFamily::Sans;
  bool Bold = false;
  bool Italic = false;
  bool operator==(const FontSpec&) const = default;
};

enum class TextAnchor { Start, Middle, End };
struct BoxText {  // Size units high, its baseline at Y, X its start, middle or end
  int X = 0, Y = 0, Size = 0;
  TextAnchor Anchor = TextAnchor::Start;
  std::string Content;  // UTF-8
  FontSpec Font = {};
  bool operator==(const BoxText&) const = default;
};
using BoxElement = std::variant<BoxLine, BoxRing, BoxCross, BoxDot, BoxBar, BoxText>;

}  // namespace velmora
