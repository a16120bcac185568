// The sans-serif text interface: the shell renders glyphs with a real font, tests fill boxes.
#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

namespace velmora {

// Coverage of one line of text: Width x Height bytes, 0 = background, 255 = glyph ink.
struct TextMask {
  int Width = 0;
  int Height = 0;
  std::vector<std::uint8_t> Coverage;  // row-major
};

class TextRenderer {
 public:
  virtual ~TextRenderer() = default;
  // Renders Windows-1252 text in the sans-serif face with the given character-cell height.
  // The mask's height is the cell height; its width is the advance of the whole text.
  virtual TextMask Render(std::string_view text, int cellHeight) const = 0;
};

// For tests and headless runs that do not care about glyph shapes: every character is a solid
// cell 'cellHeight / 2' wide (at least 1), so the text's box is filled with the font colour.
class BoxTextRenderer final : public TextRenderer {
 public:
  TextMask Render(std::string_view text, int cellHeight) const override;
};

}  // namespace velmora
