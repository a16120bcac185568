// The columns and rows of the main window's picture on which its one-pixel lines lie.
#pragma once

#include <vector>

namespace velmora::geometry {

// Ascending, each once: the board's and the keyboard's outlines, the fret lines, the black
// keys' outlines and the borders between white keys, the text boxes' borders (columns); the
// outlines, the strings, the black keys' lower edge and the boxes' borders (rows). A scaled
// picture gives every one of them the same width.
std::vector<int> CanvasLineColumns();
std::vector<int> CanvasLineRows();

}  // namespace velmora::geometry
