// The chord box as one drawing: what a box shows, and the lines, dots, rings, crosses, bars and
// texts that draw it in box units. The SVG writer and the toolkit's painters only render it.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <variant>
#include <vector>

namespace velmora {

// A box is this wide in box units, and this high, or FingeredBoxHeight with finger numbers.
inline constexpr int ChordBoxWidth = 140;
inline constexpr int ChordBoxHeight = 160;
inline constexpr int FingeredBoxHeight = 172;
// The frets a box shows.
inline constexpr int BoxRows = 5;
// The finger number of the thumb over the top of the neck, drawn T.
inline constexpr int ThumbFinger = 5;

// One finger laid across strings Low..High (string numbers, Low < High) at a fret.
struct Barre {
  int Fret = 0;
  int Low = 0;
  int High = 0;
  bool operator==(const Barre&) const = default;
};

// What a chord box shows.
struct ChordBox {
  std::string Title;                          // UTF-8
  std::array<int, 7> Frets{};                 // strings 1..6 ([0] unused): -1 muted, 0 open
  std::optional<std::array<int, 7>> Fingers;  // strings 1..6: 0 none, 1 index .. 4 little, 5 thumb
  std::vector<Barre> Barres;
  bool LeftHanded = false;  // mirrored: string 1 on the left
};

// The barres a hand makes: one finger on two or more strings at the same fret, from its lowest
// to its highest string there, in finger order; none where a string between sounds lower (open,
// muted or at a lower fret), since the flat finger would stop it.
std::vector<Barre> BarresFromFingers(const std::array<int, 7>& frets, const std::array<int, 7>& fingers);

// A box of a fingering, its barres taken from the fingers when they are given.
ChordBox ChordBoxOf(std::string title, const std::array<int, 7>& frets,
                    const std::optional<std::array<int, 7>>& fingers = std::nullopt, bool leftHanded = false);

// The shapes, in box units with y downwards. Lines, rings and crosses are stroked one unit wide
// with square ends; dots and bars are filled.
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
  bool operator==(const BoxBar&) const = default;
};
enum class TextAnchor { Start, Middle, End };
struct BoxText {  // sans-serif, Size units high, its baseline at Y, X its start, middle or end
  int X = 0, Y = 0, Size = 0;
  TextAnchor Anchor = TextAnchor::Start;
  std::string Content;  // UTF-8
  bool operator==(const BoxText&) const = default;
};
using BoxElement = std::variant<BoxLine, BoxRing, BoxCross, BoxDot, BoxBar, BoxText>;

struct ChordBoxDrawing {
  int Width = ChordBoxWidth;
  int Height = ChordBoxHeight;
  std::vector<BoxElement> Elements;  // in drawing order
};

// The fret a box's first row shows: 1, drawn from the nut, when no fret lies beyond the box's
// BoxRows; else the lowest fret held, its number beside the first row.
int BoxStartFret(const std::array<int, 7>& frets);

// The drawing of a box: the title, six strings and BoxRows + 1 fret lines, o and x above the
// strings, the nut (thick) when the box starts at fret 1 or else the start fret beside the first
// row (BoxStartFret), the barres, a dot on every other fretted string, and the finger numbers (T
// for the thumb) below the strings.
ChordBoxDrawing DrawChordBox(const ChordBox& box);

}  // namespace velmora
