// Copying a picture of logical pixels onto the device pixels of a scaled screen.
#pragma once

#include <cstddef>
#include <cstdint>

#include "screen/ScaledAxis.h"

namespace velmora {

// A picture's pixels, rows of Width one after another, Stride pixels apart.
struct PixelRows {
  std::uint32_t* Pixels;
  int Width, Height;
  std::size_t Stride;
};
struct ConstPixelRows {
  const std::uint32_t* Pixels;
  int Width, Height;
  std::size_t Stride;
};

// Fills `device`, whose pixel (0, 0) is device pixel (left, top), with the colour of the
// logical pixel of `picture` whose block holds each device pixel (columns and rows give the
// blocks; pixels outside them take the nearest edge's).
void ScalePicture(ConstPixelRows picture, const ScaledAxis& columns, const ScaledAxis& rows, int left,
                  int top, PixelRows device);

}  // namespace velmora
