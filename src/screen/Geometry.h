// Pixel geometry of the main window, shared by the drawing and the hit tests.
#pragma once

#include <array>
#include <cstddef>

namespace velmora::geometry {

// Fretboard.
constexpr int StringRow(int s) { return 23 * s + 19; }      // string line
constexpr int StringTextRow(int s) { return 23 * s + 12; }  // texts centred on the string
constexpr int FretDotColumn(int f) { return 27 * f + 17; }
constexpr int FretLineColumn(int i) { return 27 * i + 3; }
constexpr int OpenNoteColumn = 7;
constexpr int TuningNoteColumn = 685;
constexpr int FretNumberRow = 8;
constexpr int FretNumberColumn(int n) { return n < 10 ? 27 * n + 13 : 27 * n + 9; }
constexpr int BoardLeft = 30, BoardTop = 30, BoardRight = 679, BoardBottom = 170;

// Keyboard.
constexpr int KeyboardLeft = 30, KeyboardTop = 200, KeyboardRight = 679, KeyboardBottom = 340;
constexpr int OctaveWidth = 189;
constexpr int KeyNameRow = 178;

enum class KeyKind { WhiteBlackRight, WhiteBlackBoth, WhiteBlackLeft, Black };

struct KeyShape {
  int Offset;
  KeyKind Kind;
};

// Indexed by note number 1..12.
constexpr std::array<KeyShape, 13> KeyShapes = {{
    {0, KeyKind::WhiteBlackRight},
    {0, KeyKind::WhiteBlackRight},   // C
    {14, KeyKind::Black},            // C#
    {27, KeyKind::WhiteBlackBoth},   // D
    {41, KeyKind::Black},            // D#
    {54, KeyKind::WhiteBlackLeft},   // E
    {81, KeyKind::WhiteBlackRight},  // F
    {95, KeyKind::Black},            // F#
    {108, KeyKind::WhiteBlackBoth},  // G
    {122, KeyKind::Black},           // G#
    {135, KeyKind::WhiteBlackBoth},  // A
    {149, KeyKind::Black},           // A#
    {162, KeyKind::WhiteBlackLeft},  // B
}};

constexpr int KeyOrigin(int key) {
  return KeyboardLeft + OctaveWidth * ((key - 1) / 12) + KeyShapes[(key - 1) % 12 + 1].Offset;
}

struct Box {
  int L, T, R, B;
};

// Fret dot of fret f on string s: the ellipse box around the dot's centre and its note text.
constexpr Box FretDotBox(int f, int s) {
  return {FretDotColumn(f) - 11, StringRow(s) - 10, FretDotColumn(f) + 11, StringRow(s) + 11};
}
constexpr int FretNoteDx = -8, FretNoteDy = -7;
// The piece of string line under a dot, from (FretDotColumn - 11) up to (FretDotColumn + 11).
constexpr int StringPatchHalfWidth = 11;

// The figure of each kind of key, relative to the key's origin column x: the upper and lower
// rectangles (the lower one absent for a black key) and the seam line on row 290, drawn in
// the key's fill colour, that removes the border between the two parts of a white key.
struct KeyFigure {
  Box Upper;
  bool HasLower;
  Box Lower;
  int SeamFrom, SeamTo;
};
constexpr int KeySeamRow = 290;
// Indexed by KeyKind.
constexpr std::array<KeyFigure, 4> KeyFigures = {{
    {{0, 200, 20, 291}, true, {0, 290, 28, 340}, 1, 19},  // WhiteBlackRight (C, F)
    {{8, 200, 20, 291}, true, {0, 290, 28, 340}, 9, 19},  // WhiteBlackBoth (D, G, A)
    {{8, 200, 28, 291}, true, {0, 290, 28, 340}, 9, 27},  // WhiteBlackLeft (E, B)
    {{5, 200, 22, 291}, false, {0, 0, 0, 0}, 0, 0},       // Black
}};
constexpr const KeyFigure& KeyFigureOf(KeyKind kind) { return KeyFigures[static_cast<std::size_t>(kind)]; }
constexpr bool IsWhiteKey(KeyKind kind) { return kind != KeyKind::Black; }

// The key's name on row KeyNameRow: one-character names further right than two-character ones.
constexpr int KeyNameColumn(int key, int nameLength) { return KeyOrigin(key) + (nameLength == 1 ? 10 : 5); }

// The keyboard's fixed lines, drawn before the keys: per octave, the outlines of its black
// keys (by centre column, relative to the octave's beginning) and the borders between E and F
// and between B and the next C. The last octave is partial: its first two black keys only.
constexpr int FullOctaves = 3;
constexpr int OctaveStart(int o) { return KeyboardLeft + OctaveWidth * o; }
constexpr std::array<int, 5> BlackKeyCentres = {27, 54, 108, 135, 162};
constexpr int PartialOctaveBlackKeys = 2;
constexpr std::array<int, 2> OctaveBorders = {81, 189};
constexpr int BlackKeyHalfWidth = 8;
constexpr int BlackKeyBottom = 290;  // row of the black keys' lower outline
constexpr int KeyLineBottom = 339;   // key borders run from KeyboardTop down to here

// Scale mode repeats frets 1..12 (with the nut column and the board's top edge) on frets 13..24.
constexpr Box ScaleCopySource{30, 30, 353, 169};
constexpr Box ScaleCopyTarget{354, 30, 677, 169};

// The three text boxes and their text origins.
constexpr Box ChordBox{408, 370, 679, 401};
constexpr Box InversionBox{408, 423, 679, 454};
constexpr Box ScaleBox{408, 476, 679, 507};
constexpr int BoxTextDx = 8, BoxTextDy = 4;
constexpr int BoxFontHeight = 24;
constexpr int CaptionFontHeight = 12;
constexpr int RestingFontHeight = 9;

// The list boxes: left, top, width, height.
struct ListGeometry {
  int Left, Top, Width, Height;
};
constexpr ListGeometry ListBox1Geometry{30, 370, 41, 137};
constexpr ListGeometry ListBox2Geometry{84, 370, 95, 137};
constexpr ListGeometry ListBox3Geometry{192, 370, 95, 137};
constexpr ListGeometry ListBox4Geometry{300, 370, 95, 137};
constexpr ListGeometry ListBox5Geometry{15, 370, 0, 2};
constexpr int ListItemHeight = 15;

}  // namespace velmora::geometry
