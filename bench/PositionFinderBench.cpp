// Speed of the position finder: first searches of every shipped chord, fruitless full cycles,
// and the slowest single searches found; the plain odometer alongside for comparison.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <string>
#include <vector>

#include "ShippedCases.h"
#include "globals/Globals.h"
#include "positions/PositionFinder.h"

namespace velmora {
namespace {

struct ChordCase {
  noteset Notes;
  int Root;
  std::array<int, 7> Tuning;
};

// Every chord type of the shipped configuration on every root in every shipped tuning.
std::vector<ChordCase> ShippedChords(std::string& error) {
  const ConfigTables* tables = bench::ShippedTables(error);
  if (tables == nullptr) return {};
  std::vector<ChordCase> cases;
  for (int t = 1; t <= tables->TuningCount; ++t) {
    for (int c = 1; c <= tables->ChordCount; ++c) {
      for (int root = 1; root <= 12; ++root) {
        cases.push_back({bench::ChordOf(*tables, c, root), root, bench::TuningOf(*tables, t)});
      }
    }
  }
  return cases;
}

void Load(Globals& g, const ChordCase& c) {
  g.ChordNotes = c.Notes;
  g.RootNote = c.Root;
  g.Tuning = c.Tuning;
}

// Arg: the filter off (0) or on (1). The time is the mean of one first search; the counters
// give the median and the slowest case, each case timed as the best of three.
void BM_FirstSearchOfShippedChords(benchmark::State& state) {
  std::string error;
  const std::vector<ChordCase> cases = ShippedChords(error);
  if (cases.empty()) {
    state.SkipWithError(error.empty() ? "no chords in resources/chords.cfg" : error.c_str());
    return;
  }
  Globals g;
  g.ChordReady = 1;
  g.FilterOn = static_cast<std::uint8_t>(state.range(0));
  PositionFinder finder;
  std::size_t next = 0;
  for (auto _ : state) {
    Load(g, cases[next]);
    finder.Search(1, g);
    benchmark::DoNotOptimize(finder.PositionCount);
    if (++next == cases.size()) next = 0;
  }
  std::vector<double> times;
  for (const ChordCase& c : cases) {
    Load(g, c);
    double best = 1e9;
    for (int i = 0; i < 3; ++i) {
      const auto start = std::chrono::steady_clock::now();
      finder.Search(1, g);
      best = std::min(best, bench::Micros(std::chrono::steady_clock::now() - start));
    }
    times.push_back(best);
  }
  std::sort(times.begin(), times.end());
  state.counters["cases"] = static_cast<double>(cases.size());
  state.counters["median_us"] = times[times.size() / 2];
  state.counters["worst_us"] = times.back();
}
BENCHMARK(BM_FirstSearchOfShippedChords)->Arg(0)->Arg(1);

// A chord whose root is not among its notes: every window of the neck is tried, none yields.
Globals RootOutsideChord() {
  Globals g;
  for (int n : {1, 5, 8}) g.ChordNotes.Add(n);  // C E G
  g.RootNote = 3;                               // D
  g.ChordReady = 1;
  return g;
}

// The costliest fruitless cycle a sweep over random chords, roots and tunings turned up: the
// root is in the chord and five open strings sound a chord note, so every window has much to
// try, and the filter rejects all of it.
Globals EveryFingeringFiltered() {
  Globals g;
  for (int n : {5, 6, 7, 10}) g.ChordNotes.Add(n);  // E F F# A
  g.RootNote = 5;
  g.Tuning = {0, 10, 10, 10, 10, 10, 5};  // A A A A A E
  g.FilterOn = 1;
  g.ChordReady = 1;
  return g;
}

template <bool Plain>
void FullCycle(benchmark::State& state, const Globals& g) {
  PositionFinder finder;
  for (auto _ : state) {
    if constexpr (Plain) {
      finder.ReferenceSearch(1, g);
    } else {
      finder.Search(1, g);
    }
    benchmark::DoNotOptimize(finder.PositionCount);
  }
  if (finder.PositionCount != 0) state.SkipWithError("the cycle found positions");
}

void BM_FruitlessCycleRootOutsideChord(benchmark::State& state) {
  FullCycle<false>(state, RootOutsideChord());
}
void BM_FruitlessCycleRootOutsideChordPlain(benchmark::State& state) {
  FullCycle<true>(state, RootOutsideChord());
}
void BM_FruitlessCycleAllFiltered(benchmark::State& state) {
  FullCycle<false>(state, EveryFingeringFiltered());
}
void BM_FruitlessCycleAllFilteredPlain(benchmark::State& state) {
  FullCycle<true>(state, EveryFingeringFiltered());
}
BENCHMARK(BM_FruitlessCycleRootOutsideChord);
BENCHMARK(BM_FruitlessCycleRootOutsideChordPlain)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_FruitlessCycleAllFiltered);
BENCHMARK(BM_FruitlessCycleAllFilteredPlain)->Unit(benchmark::kMillisecond);

// The slowest search that a sweep over random chords, roots and tunings turned up: five notes a
// semitone apart and every open string one of them, so the open-root window on string 6 fills
// its list with 474 fingerings.
Globals CrowdedOpenWindow() {
  Globals g;
  for (int n : {7, 9, 10, 11, 12}) g.ChordNotes.Add(n);  // F# G# A A# B
  g.RootNote = 12;
  g.Tuning = {0, 7, 8, 7, 9, 7, 12};
  g.ChordReady = 1;
  return g;
}

// Also found by the sweep: every open string a chord note and the filter on. From the open-root
// window on string 6 the next-window search tries every other window, deep but in vain, and
// comes back to it.
Globals DeepCycleFiltered() {
  Globals g;
  for (int n : {5, 6, 7, 9, 10}) g.ChordNotes.Add(n);  // E F F# G# A
  g.RootNote = 10;
  g.Tuning = {0, 7, 7, 7, 5, 9, 10};
  g.FilterOn = 1;
  g.ChordReady = 1;
  return g;
}

// Repeats one search: the window reached is the one it starts from, so each is the same.
template <bool Plain>
void RepeatedSearch(benchmark::State& state, const Globals& g, int direction) {
  PositionFinder finder;
  finder.Search(1, g);
  const int fret = finder.WindowFret, string = finder.RootString;
  for (auto _ : state) {
    if constexpr (Plain) {
      finder.ReferenceSearch(direction, g);
    } else {
      finder.Search(direction, g);
    }
    benchmark::DoNotOptimize(finder.PositionCount);
  }
  if (finder.WindowFret != fret || finder.RootString != string) state.SkipWithError("the search moved on");
  state.counters["positions"] = finder.PositionCount;
}
void BM_WorstSearchFound(benchmark::State& state) { RepeatedSearch<false>(state, CrowdedOpenWindow(), 1); }
void BM_WorstSearchFoundPlain(benchmark::State& state) {
  RepeatedSearch<true>(state, CrowdedOpenWindow(), 1);
}
void BM_DeepCycleFiltered(benchmark::State& state) { RepeatedSearch<false>(state, DeepCycleFiltered(), 2); }
void BM_DeepCycleFilteredPlain(benchmark::State& state) {
  RepeatedSearch<true>(state, DeepCycleFiltered(), 2);
}
BENCHMARK(BM_WorstSearchFound);
BENCHMARK(BM_WorstSearchFoundPlain)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_DeepCycleFiltered);
BENCHMARK(BM_DeepCycleFilteredPlain)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace velmora
