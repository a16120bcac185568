// How the window's logical pixels fall on the device pixels of a scaled screen, along one axis.
#pragma once

#include <vector>

namespace velmora {

// One table serves the picture (which device pixels show logical pixel i) and the hit test
// (which logical pixel a device pixel shows), so a press always lands on the pixel drawn under
// it. Logical pixel i covers the device pixels from Begin(i) up to Begin(i + 1) - 1.
//
// Without lines, the block of i starts at the first device pixel at or right of the logical
// edge origin + i * factor, so a device pixel belongs to the logical pixel that holds its left
// edge: floor((d - origin) / factor). At a whole factor every block is `factor` wide and the
// picture is made of crisp squares.
//
// At a fractional factor those blocks are floor(factor) or ceil(factor) device pixels wide in a
// repeating pattern (1 or 2 between 1 and 2), and a one-pixel line would come out 1 wide in one
// place and 2 in another. So every line pixel gets the same width, LineWidth(factor), and the
// pixels after it take up the difference, each still floor(factor) or ceil(factor) wide: away
// from clusters of lines no block strays more than a device pixel from its true place, and
// none is empty.
class ScaledAxis {
 public:
  // `count` logical pixels, the first one's edge at device position `origin` (its logical
  // position times the factor; fractional at fractional factors). `lines` lists, ascending, the
  // logical pixels that carry one-pixel lines.
  ScaledAxis(int count, double factor, double origin, const std::vector<int>& lines = {});

  int Count() const { return static_cast<int>(Begins_.size()) - 1; }
  // The first device pixel of logical pixel i; Begin(Count()) is one past the last one's.
  int Begin(int i) const { return Begins_[static_cast<std::size_t>(i)]; }
  int Width(int i) const { return Begin(i + 1) - Begin(i); }

  // The logical pixel whose block holds device pixel d; before the first block 0, after the
  // last Count() - 1, where the window system still hands over a press on a shared edge.
  int LogicalAt(int device) const;

 private:
  std::vector<int> Begins_;
};

// The width of every one-pixel line at a factor: the whole number nearest to it, at least 1.
int LineWidth(double factor);

// The device pixel under a position the window system reports in logical units (a device
// position divided by the factor): the pixel that holds it, never the nearest edge.
int DevicePixelAt(double logicalPosition, double factor);

}  // namespace velmora
