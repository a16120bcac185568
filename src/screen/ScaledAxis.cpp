// The device pixels of each logical pixel along one axis, and the way back.
#include "screen/ScaledAxis.h"

#include <algorithm>
#include <cmath>

namespace velmora {

namespace {

// Products such as 48.8 * 1.25 land a hair either side of the whole device pixel they name.
constexpr double Slack = 1e-6;

int FirstAtOrAfter(double edge) { return static_cast<int>(std::ceil(edge - Slack)); }

}  // namespace

ScaledAxis::ScaledAxis(int count, double factor, double origin, const std::vector<int>& lines) {
  const int lineWidth = LineWidth(factor);
  // Every other block is as wide as one of the plain pattern's: it catches up with its true
  // place no faster than that. Below 1 some pixels must vanish; lines still keep one.
  const int narrow = static_cast<int>(std::floor(factor)), wide = static_cast<int>(std::ceil(factor));
  Begins_.reserve(static_cast<std::size_t>(count) + 1);
  Begins_.push_back(FirstAtOrAfter(origin));
  auto nextLine = lines.begin();
  for (int i = 0; i < count; ++i) {
    while (nextLine != lines.end() && *nextLine < i) ++nextLine;
    const int begin = Begins_.back();
    if (nextLine != lines.end() && *nextLine == i) {
      Begins_.push_back(begin + lineWidth);
    } else {
      Begins_.push_back(std::clamp(FirstAtOrAfter(origin + (i + 1) * factor), begin + narrow, begin + wide));
    }
  }
}

int ScaledAxis::LogicalAt(int device) const {
  // The last block beginning at or before d; empty blocks (factors below 1) are passed over.
  const auto after = std::upper_bound(Begins_.begin(), Begins_.end() - 1, device);
  if (after == Begins_.begin()) return 0;
  return std::min(static_cast<int>(after - Begins_.begin()) - 1, Count() - 1);
}

int LineWidth(double factor) { return std::max(1, static_cast<int>(std::floor(factor + 0.5))); }

int DevicePixelAt(double logicalPosition, double factor) {
  return static_cast<int>(std::floor(logicalPosition * factor + Slack));
}

}  // namespace velmora
