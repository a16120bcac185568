// Speed of the main window's picture on a scaled screen: the blocks of every line and column
// (made once per factor and place) and the copy onto the device pixels (made on every paint).
#include <benchmark/benchmark.h>

#include <cmath>
#include <vector>

#include "raster/Canvas.h"
#include "screen/CanvasLines.h"
#include "screen/ScaledAxis.h"
#include "screen/ScaledPicture.h"

namespace velmora {
namespace {

// The factor in hundredths: Google Benchmark's arguments are whole numbers.
double FactorOf(const benchmark::State& state) { return static_cast<double>(state.range(0)) / 100; }

void CanvasBlocks(benchmark::State& state) {
  const double factor = FactorOf(state);
  const std::vector<int> columns = geometry::CanvasLineColumns(), rows = geometry::CanvasLineRows();
  for (auto _ : state) {
    const ScaledAxis across(CanvasWidth, factor, 0, columns), down(CanvasHeight, factor, 21 * factor, rows);
    benchmark::DoNotOptimize(across.Begin(CanvasWidth) + down.Begin(CanvasHeight));
  }
}
BENCHMARK(CanvasBlocks)->Arg(125)->Arg(150)->Arg(200)->Arg(300)->Unit(benchmark::kMicrosecond);

void CanvasCopy(benchmark::State& state) {
  const double factor = FactorOf(state);
  const ScaledAxis across(CanvasWidth, factor, 0, geometry::CanvasLineColumns());
  const ScaledAxis down(CanvasHeight, factor, 0, geometry::CanvasLineRows());
  std::vector<std::uint32_t> picture(static_cast<std::size_t>(CanvasWidth) * CanvasHeight);
  for (std::size_t i = 0; i < picture.size(); ++i) picture[i] = static_cast<std::uint32_t>(i * 2654435761u);
  const int width = across.Begin(CanvasWidth), height = down.Begin(CanvasHeight);
  std::vector<std::uint32_t> device(static_cast<std::size_t>(width) * static_cast<std::size_t>(height));
  for (auto _ : state) {
    ScalePicture({picture.data(), CanvasWidth, CanvasHeight, CanvasWidth}, across, down, 0, 0,
                 {device.data(), width, height, static_cast<std::size_t>(width)});
    benchmark::DoNotOptimize(device.data());
    benchmark::ClobberMemory();
  }
  state.SetItemsProcessed(state.iterations() * width * height);
}
BENCHMARK(CanvasCopy)->Arg(125)->Arg(150)->Arg(200)->Arg(300)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace velmora
