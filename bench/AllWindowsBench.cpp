// Every fingering of every shipped chord type on every root in standard tuning, window after
// window as the A command and velmora-cli positions visit them: the search of the first window,
// then the next-window searches until the first window comes round again.
#include <benchmark/benchmark.h>

#include <vector>

#include "ShippedCases.h"

namespace velmora::bench {
namespace {

// Arg: the filter off (0) or on (1). One iteration is the whole table; the counters say how
// many chords and fingerings it holds, for the time per chord and per fingering.
void BM_AllWindowsOfShippedChordsStandardTuning(benchmark::State& state) {
  std::string error;
  const ConfigTables* tables = ShippedTables(error);
  if (tables == nullptr) {
    state.SkipWithError(error.c_str());
    return;
  }
  std::vector<noteset> chords;
  std::vector<int> roots;
  for (int c = 1; c <= tables->ChordCount; ++c) {
    for (int root = 1; root <= 12; ++root) {
      chords.push_back(ChordOf(*tables, c, root));
      roots.push_back(root);
    }
  }
  Globals g;
  g.Tuning = StartTuning;
  g.ChordReady = 1;
  g.FilterOn = static_cast<std::uint8_t>(state.range(0));
  PositionFinder finder;
  long fingerings = 0;
  for (auto _ : state) {
    fingerings = 0;
    for (std::size_t i = 0; i < chords.size(); ++i) {
      g.ChordNotes = chords[i];
      g.RootNote = roots[i];
      fingerings += FingeringsOfAllWindows(finder, g);
    }
    benchmark::DoNotOptimize(fingerings);
  }
  state.counters["chords"] = static_cast<double>(chords.size());
  state.counters["fingerings"] = static_cast<double>(fingerings);
  state.SetItemsProcessed(state.iterations() * static_cast<long>(chords.size()));
}
BENCHMARK(BM_AllWindowsOfShippedChordsStandardTuning)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace velmora::bench
