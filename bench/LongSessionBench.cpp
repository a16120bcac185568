// A long session: ten thousand A presses in one diagram window, each timed on its own. A press
// must cost the same whatever came before it, so the ratio of the last thousand presses to the
// first thousand (the "ratio" counter) stays near 1; a cost that grows with the text shows here.
#include <benchmark/benchmark.h>

#include <chrono>
#include <vector>

#include "ShippedCases.h"
#include "mainwindow/Logic.h"
#include "raster/TextRenderer.h"
#include "screen/RecordingShell.h"
#include "screen/VirtualKeys.h"

namespace velmora::bench {
namespace {

constexpr int Presses = 10000;
constexpr int Group = 1000;

void BM_TenThousandAPresses(benchmark::State& state) {
  for (auto _ : state) {
    RecordingShell shell;
    BoxTextRenderer sans;
    Logic window(shell, sans);
    if (!window.FormShow(ShippedConfigPath)) {
      state.SkipWithError("the shipped chords.cfg was rejected");
      return;
    }
    window.FormPaint();  // C major on the strings
    std::vector<double> seconds;
    seconds.reserve(Presses);
    for (int n = 0; n < Presses; ++n) {
      const auto start = std::chrono::steady_clock::now();
      window.FormKeyDown(vk::KeyA);
      seconds.push_back(std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
    }
    double first = 0, last = 0;
    for (int n = 0; n < Group; ++n) {
      first += seconds[static_cast<std::size_t>(n)];
      last += seconds[static_cast<std::size_t>(Presses - Group + n)];
    }
    state.counters["first_us"] = first / Group * 1e6;
    state.counters["last_us"] = last / Group * 1e6;
    state.counters["ratio"] = last / first;
    state.counters["lines"] = window.Diagrams().LineCount();
  }
}
BENCHMARK(BM_TenThousandAPresses)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace velmora::bench
