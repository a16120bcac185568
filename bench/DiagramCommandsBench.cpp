// The A command (all diagrams of the chord) and the D command of scale mode (the scale chart) end
// to end through the window logic, on the heaviest shipped case a sweep finds; and the slowest
// single position search of any shipped chord, root and tuning. The window is the real logic
// with the recording shell and the box text renderer: the times are the logic's, with no glyph
// rendering and no toolkit.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <memory>
#include <optional>
#include <vector>

#include "ShippedCases.h"
#include "mainwindow/Logic.h"
#include "raster/TextRenderer.h"
#include "screen/RecordingShell.h"
#include "screen/VirtualKeys.h"

namespace velmora::bench {
namespace {

// A main window on the shipped configuration after its first paint.
struct Window {
  RecordingShell Shell;
  BoxTextRenderer Sans;
  Logic Behaviour{Shell, Sans};

  bool Start(bool filter) {
    if (!Behaviour.FormShow(ShippedConfigPath)) return false;
    Behaviour.FormPaint();
    if (filter) Behaviour.FormKeyDown(vk::KeyF);
    return true;
  }
  // The user picks the tuning, the root and the chord type from the lists (rows from 0).
  void ChooseChord(int tuning, int root, int chord) {
    Behaviour.ListBoxClick(ListId::ListBox4, tuning - 1);
    Behaviour.ListBoxClick(ListId::ListBox1, root - 1);
    Behaviour.ListBoxClick(ListId::ListBox2, chord - 1);
  }
  void ChooseScale(int tuning, int root, int scale) {
    Behaviour.ListBoxClick(ListId::ListBox4, tuning - 1);
    Behaviour.ListBoxClick(ListId::ListBox1, root - 1);
    Behaviour.ListBoxClick(ListId::ListBox3, scale - 1);
  }
  // One A command and the clear that lets the next one start from the same text.
  void AllDiagramsOnce() {
    Behaviour.AddAllDiagrams();
    Behaviour.ClearDiagrams();
  }
  void ScaleChartOnce() {
    Behaviour.AddScaleChart();
    Behaviour.ClearDiagrams();
  }
};

struct Sweep {
  std::string Error;
  int Cases = 0;
  double MedianUs = 0;
  double WorstUs = 0;
  int Tuning = 0, Root = 0, Item = 0;  // the worst case
  int TextLines = 0;                   // its diagram text
  long Diagrams = 0;                   // its fingerings, one diagram each
  double SearchUs = 0;                 // its searches alone, all windows, best of five
};

double Median(std::vector<double> times) {
  std::sort(times.begin(), times.end());
  return times.empty() ? 0 : times[times.size() / 2];
}

// Every case is timed once; the slowest few are timed again as the best of five, so that a
// disturbed run does not make a case the heaviest.
Sweep SweepAllDiagrams(bool filter) {
  Sweep sweep;
  const ConfigTables* tables = ShippedTables(sweep.Error);
  if (tables == nullptr) return sweep;
  auto window = std::make_unique<Window>();
  if (!window->Start(filter)) {
    sweep.Error = "the shipped configuration was rejected";
    return sweep;
  }
  struct Timed {
    double Us;
    int Tuning, Root, Chord;
  };
  std::vector<Timed> timed;
  for (int t = 1; t <= tables->TuningCount; ++t) {
    for (int root = 1; root <= 12; ++root) {
      for (int c = 1; c <= tables->ChordCount; ++c) {
        window->ChooseChord(t, root, c);
        const Globals& g = window->Behaviour.State();
        if (g.ChordNotes != ChordOf(*tables, c, root) || g.Tuning != TuningOf(*tables, t)) {
          sweep.Error = "the lists did not choose " + ChordLabel(*tables, c, root, t);
          return sweep;
        }
        timed.push_back({BestMicros(1, [&] { window->AllDiagramsOnce(); }), t, root, c});
      }
    }
  }
  std::sort(timed.begin(), timed.end(), [](const Timed& a, const Timed& b) { return a.Us > b.Us; });
  sweep.Cases = static_cast<int>(timed.size());
  sweep.MedianUs = timed[timed.size() / 2].Us;
  for (std::size_t i = 0; i < std::min<std::size_t>(timed.size(), 16); ++i) {
    const Timed& one = timed[i];
    window->ChooseChord(one.Tuning, one.Root, one.Chord);
    const double us = BestMicros(5, [&] { window->AllDiagramsOnce(); });
    if (us > sweep.WorstUs) {
      sweep.WorstUs = us;
      sweep.Tuning = one.Tuning;
      sweep.Root = one.Root;
      sweep.Item = one.Chord;
      window->Behaviour.AddAllDiagrams();
      sweep.TextLines = window->Behaviour.Diagrams().LineCount();
      window->Behaviour.ClearDiagrams();
      PositionFinder finder;
      const Globals& g = window->Behaviour.State();
      sweep.Diagrams = FingeringsOfAllWindows(finder, g);
      sweep.SearchUs = BestMicros(5, [&] { FingeringsOfAllWindows(finder, g); });
    }
  }
  return sweep;
}

Sweep SweepScaleCharts() {
  Sweep sweep;
  const ConfigTables* tables = ShippedTables(sweep.Error);
  if (tables == nullptr) return sweep;
  auto window = std::make_unique<Window>();
  if (!window->Start(false)) {
    sweep.Error = "the shipped configuration was rejected";
    return sweep;
  }
  window->Behaviour.SwitchMode();
  std::vector<double> times;
  for (int t = 1; t <= tables->TuningCount; ++t) {
    for (int root = 1; root <= 12; ++root) {
      for (int s = 1; s <= tables->ScaleCount; ++s) {
        window->ChooseScale(t, root, s);
        const double us = BestMicros(5, [&] { window->ScaleChartOnce(); });
        times.push_back(us);
        if (us > sweep.WorstUs) {
          sweep.WorstUs = us;
          sweep.Tuning = t;
          sweep.Root = root;
          sweep.Item = s;
        }
      }
    }
  }
  sweep.Cases = static_cast<int>(times.size());
  sweep.MedianUs = Median(times);
  return sweep;
}

void Report(benchmark::State& state, const Sweep& sweep, const std::string& label) {
  state.counters["sweep_cases"] = sweep.Cases;
  state.counters["sweep_median_us"] = sweep.MedianUs;
  state.counters["sweep_worst_us"] = sweep.WorstUs;
  state.SetLabel(label);
}

// Arg: the filter off (0) or on (1), switched with the F key before the sweep.
void BM_AllDiagramsOfHeaviestShippedChord(benchmark::State& state) {
  const bool filter = state.range(0) != 0;
  static std::optional<Sweep> sweeps[2];
  std::optional<Sweep>& kept = sweeps[filter ? 1 : 0];
  if (!kept) kept = SweepAllDiagrams(filter);
  const Sweep& sweep = *kept;
  if (!sweep.Error.empty()) {
    state.SkipWithError(sweep.Error.c_str());
    return;
  }
  std::string error;
  const ConfigTables& tables = *ShippedTables(error);
  auto window = std::make_unique<Window>();
  window->Start(filter);
  window->ChooseChord(sweep.Tuning, sweep.Root, sweep.Item);
  for (auto _ : state) window->AllDiagramsOnce();
  state.counters["text_lines"] = sweep.TextLines;
  state.counters["diagrams"] = static_cast<double>(sweep.Diagrams);
  state.counters["search_us"] = sweep.SearchUs;
  Report(state, sweep, ChordLabel(tables, sweep.Item, sweep.Root, sweep.Tuning));
}
BENCHMARK(BM_AllDiagramsOfHeaviestShippedChord)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

void BM_ScaleChartOfHeaviestShippedScale(benchmark::State& state) {
  static const Sweep sweep = SweepScaleCharts();
  if (!sweep.Error.empty()) {
    state.SkipWithError(sweep.Error.c_str());
    return;
  }
  std::string error;
  const ConfigTables& tables = *ShippedTables(error);
  auto window = std::make_unique<Window>();
  window->Start(false);
  window->Behaviour.SwitchMode();
  window->ChooseScale(sweep.Tuning, sweep.Root, sweep.Item);
  for (auto _ : state) window->ScaleChartOnce();
  Report(state, sweep,
         std::string(NoteNames[sweep.Root]) + " " + tables.Scales[sweep.Item].Name + " in " +
             tables.Tunings[sweep.Tuning].Name);
}
BENCHMARK(BM_ScaleChartOfHeaviestShippedScale)->Unit(benchmark::kMicrosecond);

// The slowest single search: every search the A command makes (the first window, then each
// next window) for every shipped chord, root and tuning, each timed as the best of three from
// the window it starts at. A next-window search reads only the kept window of the finder.
struct SearchCase {
  Globals G;
  int Direction = 1;
  int WindowFret = 0, RootString = 0;
  double Us = 0;
  std::string Label;
};

struct SearchSweep {
  std::string Error;
  int Searches = 0;
  double MedianUs = 0;
  SearchCase Worst;
};

SearchSweep SweepSearches(bool filter) {
  SearchSweep sweep;
  const ConfigTables* tables = ShippedTables(sweep.Error);
  if (tables == nullptr) return sweep;
  std::vector<double> times;
  PositionFinder finder;
  for (int t = 1; t <= tables->TuningCount; ++t) {
    for (int c = 1; c <= tables->ChordCount; ++c) {
      for (int root = 1; root <= 12; ++root) {
        SearchCase one;
        one.G.Tuning = TuningOf(*tables, t);
        one.G.ChordNotes = ChordOf(*tables, c, root);
        one.G.RootNote = root;
        one.G.ChordReady = 1;
        one.G.FilterOn = filter ? 1 : 0;
        auto timed = [&](int direction) {
          const int fret = finder.WindowFret, string = finder.RootString;
          const double us = BestMicros(3, [&] {
            finder.WindowFret = fret;
            finder.RootString = string;
            finder.Search(direction, one.G);
          });
          times.push_back(us);
          if (us > sweep.Worst.Us) {
            sweep.Worst = one;
            sweep.Worst.Direction = direction;
            sweep.Worst.WindowFret = fret;
            sweep.Worst.RootString = string;
            sweep.Worst.Us = us;
            sweep.Worst.Label = ChordLabel(*tables, c, root, t) +
                                (direction == 1 ? ", first window"
                                                : ", window after fret " + std::to_string(fret) + " string " +
                                                      std::to_string(string));
          }
        };
        timed(1);
        if (finder.PositionCount == 0) continue;
        const int startFret = finder.WindowFret, startString = finder.RootString;
        do {
          timed(2);
        } while (finder.WindowFret != startFret || finder.RootString != startString);
      }
    }
  }
  sweep.Searches = static_cast<int>(times.size());
  sweep.MedianUs = Median(times);
  return sweep;
}

void BM_WorstSingleSearchOfShippedChords(benchmark::State& state) {
  const bool filter = state.range(0) != 0;
  static std::optional<SearchSweep> sweeps[2];
  std::optional<SearchSweep>& kept = sweeps[filter ? 1 : 0];
  if (!kept) kept = SweepSearches(filter);
  const SearchSweep& sweep = *kept;
  if (!sweep.Error.empty()) {
    state.SkipWithError(sweep.Error.c_str());
    return;
  }
  const SearchCase& worst = sweep.Worst;
  PositionFinder finder;
  for (auto _ : state) {
    finder.WindowFret = worst.WindowFret;
    finder.RootString = worst.RootString;
    finder.Search(worst.Direction, worst.G);
    benchmark::DoNotOptimize(finder.PositionCount);
  }
  state.counters["positions"] = finder.PositionCount;
  state.counters["sweep_searches"] = sweep.Searches;
  state.counters["sweep_median_us"] = sweep.MedianUs;
  state.counters["sweep_worst_us"] = worst.Us;
  state.SetLabel(worst.Label);
}
BENCHMARK(BM_WorstSingleSearchOfShippedChords)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace velmora::bench
