// The mouse zones of the main window and the string, fret and key under a point, read from the
// same geometry the drawing uses. Every bound is strict on the outside: the board's and the
// keyboard's outlines belong to no zone.
#pragma once

#include "raster/Canvas.h"
#include "screen/Geometry.h"

namespace velmora::geometry {

enum class Zone { None, Keyboard, Strings, Nut, TuningColumn };

// Rows of the fretboard's zones (strings, nut, tuning column): inside the board's outline.
constexpr int ZoneTop = BoardTop + 1, ZoneBottom = BoardBottom - 2;             // 31..168
constexpr int ZoneLeft = BoardLeft + 1, ZoneRight = BoardRight - 2;             // 31..677
constexpr int KeyZoneTop = KeyboardTop + 1, KeyZoneBottom = KeyLineBottom - 1;  // 201..338
// Rows down to here are the keyboard's upper part, with the black keys; below, white keys only.
constexpr int UpperPartBottom = KeySeamRow;
constexpr int StringBand = 23;
constexpr int FretWidth = 27;

constexpr Zone ZoneAt(int x, int y) {
  if (x >= ZoneLeft && x <= ZoneRight && y >= KeyZoneTop && y <= KeyZoneBottom) return Zone::Keyboard;
  if (y < ZoneTop || y > ZoneBottom) return Zone::None;
  if (x >= ZoneLeft && x <= ZoneRight) return Zone::Strings;
  if (x >= 1 && x < BoardLeft) return Zone::Nut;
  if (x > BoardRight - 1 && x < CanvasWidth) return Zone::TuningColumn;
  return Zone::None;
}

// String 1..6 of a row in the fretboard's zones: each band of 23 rows centred on its line.
constexpr int StringAt(int y) { return (y - ZoneTop) / StringBand + 1; }
// Fret 1..24 of a column in the strings zone: its space and the fret line on its right.
constexpr int FretAt(int x) { return (x - ZoneLeft) / FretWidth + 1; }

// Whether column c (relative to its octave's first zone column) lies on note n's part of the
// keyboard: the columns its figure covers there, less its left border, which belongs to the key
// on its left.
constexpr bool KeyPartHolds(int n, bool upper, int c) {
  const KeyShape& shape = KeyShapes[static_cast<std::size_t>(n)];
  const KeyFigure& figure = KeyFigureOf(shape.Kind);
  if (!upper && !figure.HasLower) return false;
  const Box& part = upper ? figure.Upper : figure.Lower;
  const int first = KeyboardLeft + shape.Offset + part.L + 1 - ZoneLeft;
  const int last = KeyboardLeft + shape.Offset + part.R - 1 - ZoneLeft;
  return c >= first && c <= last;
}

// Key 1..41 under a point of the keyboard zone.
constexpr int KeyAt(int x, int y) {
  const int d = x - ZoneLeft;
  const int octave = d / OctaveWidth, c = d % OctaveWidth;
  const bool upper = y <= UpperPartBottom;
  for (int n = 1; n <= 12; ++n) {
    if (KeyPartHolds(n, upper, c)) return 12 * octave + n;
  }
  return 0;  // not reached: the parts tile every octave
}

}  // namespace velmora::geometry
