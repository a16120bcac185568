// The one-pixel lines of a fixed picture, found in its pixels: for a scaled picture whose
// geometry the program does not draw itself.
#pragma once

#include <cstdint>
#include <vector>

namespace velmora {

// Rows of `width` pixels, one after the other. A column holds a line when it has a run of at
// least `leastLength` pixels of one colour down it, each differing from its left and its right
// neighbour; a row likewise across. Wider bars, dithering and short strokes are no lines.
// Ascending, each once.
std::vector<int> LineColumnsOf(const std::uint32_t* pixels, int width, int height, int leastLength);
std::vector<int> LineRowsOf(const std::uint32_t* pixels, int width, int height, int leastLength);

}  // namespace velmora
