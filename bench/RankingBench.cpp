// Speed of the songbook's ranking: every fingering of every shipped chord type on every root in
// standard tuning found, fingered and ranked.
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "ShippedCases.h"
#include "fingering/RankedFingerings.h"

namespace velmora {
namespace {

std::vector<ChordToVoice> ShippedChordsOnEveryRoot(std::string& error) {
  const ConfigTables* tables = bench::ShippedTables(error);
  if (tables == nullptr) return {};
  std::vector<ChordToVoice> chords;
  for (int c = 1; c <= tables->ChordCount; ++c) {
    for (int root = 1; root <= 12; ++root) chords.push_back({bench::ChordOf(*tables, c, root), root, {}});
  }
  return chords;
}

// One iteration ranks the whole table; the counters give the chords and fingerings per pass.
void BM_RankEveryShippedChordInStandardTuning(benchmark::State& state) {
  std::string error;
  const std::vector<ChordToVoice> chords = ShippedChordsOnEveryRoot(error);
  if (chords.empty()) {
    state.SkipWithError(error.empty() ? "no chords in resources/chords.cfg" : error.c_str());
    return;
  }
  const Tuning standard = StartTuning;
  long fingerings = 0;
  for (auto _ : state) {
    fingerings = 0;
    for (const ChordToVoice& chord : chords) {
      const std::vector<Fingering> ranked = RankedFingerings(chord, standard);
      fingerings += static_cast<long>(ranked.size());
      benchmark::DoNotOptimize(ranked.data());
    }
  }
  state.counters["chords"] = static_cast<double>(chords.size());
  state.counters["fingerings"] = static_cast<double>(fingerings);
  state.counters["chords_per_s"] =
      benchmark::Counter(static_cast<double>(chords.size()), benchmark::Counter::kIsIterationInvariantRate);
}
BENCHMARK(BM_RankEveryShippedChordInStandardTuning)->Unit(benchmark::kMillisecond);

// The easiest fingering alone, as a chord sheet asks for it, for one chord after another.
void BM_EasiestFingering(benchmark::State& state) {
  std::string error;
  const std::vector<ChordToVoice> chords = ShippedChordsOnEveryRoot(error);
  if (chords.empty()) {
    state.SkipWithError(error.empty() ? "no chords in resources/chords.cfg" : error.c_str());
    return;
  }
  const Tuning standard = StartTuning;
  std::size_t next = 0;
  for (auto _ : state) {
    benchmark::DoNotOptimize(EasiestFingering(chords[next], standard));
    if (++next == chords.size()) next = 0;
  }
}
BENCHMARK(BM_EasiestFingering)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace velmora
