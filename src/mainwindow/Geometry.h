// Pixel geometry of the main window, shared by the drawing and (later) the hit tests.
#pragma once

#include <array>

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
