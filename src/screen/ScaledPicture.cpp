// The scaled copy, a row at a time: rows that show the same logical row are copied whole.
#include "screen/ScaledPicture.h"

#include <cstring>
#include <vector>

namespace velmora {

void ScalePicture(ConstPixelRows picture, const ScaledAxis& columns, const ScaledAxis& rows, int left,
                  int top, PixelRows device) {
  std::vector<int> sourceColumn(static_cast<std::size_t>(device.Width));
  for (int d = 0; d < device.Width; ++d)
    sourceColumn[static_cast<std::size_t>(d)] = columns.LogicalAt(left + d);
  int previous = -1;
  for (int d = 0; d < device.Height; ++d) {
    std::uint32_t* out = device.Pixels + static_cast<std::size_t>(d) * device.Stride;
    const int row = rows.LogicalAt(top + d);
    if (row == previous) {
      std::memcpy(out, out - device.Stride, static_cast<std::size_t>(device.Width) * sizeof(std::uint32_t));
      continue;
    }
    const std::uint32_t* in = picture.Pixels + static_cast<std::size_t>(row) * picture.Stride;
    for (int x = 0; x < device.Width; ++x) out[x] = in[sourceColumn[static_cast<std::size_t>(x)]];
    previous = row;
  }
}

}  // namespace velmora
