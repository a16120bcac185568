// Speed of the songbook's ranking: every fingering of every shipped chord type on every root in
// standard tuning found, fingered and ranked; and a song of a hundred chords fingered together.
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "ShippedCases.h"
#include "fingering/RankedFingerings.h"
#include "fingering/SongFingering.h"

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

// A hundred chords as a song gives them: the changes of a jazz standard, eight bars of ii-V-I
// in two keys and their turnarounds, played round and round (seventeen chords, most of them
// again and again), fingered together.
std::vector<ChordToVoice> HundredChordSong() {
  const auto chord = [](int root, std::initializer_list<int> intervals) {
    ChordToVoice c;
    c.Root = root;
    for (int v : intervals) c.Notes.Add(IntervalNote(v, root));
    return c;
  };
  const std::initializer_list<int> m7 = {1, 4, 8, 11}, dom7 = {1, 5, 8, 11}, maj7 = {1, 5, 8, 12},
                                   m7b5 = {1, 4, 7, 11}, minor = {1, 4, 8}, dom9 = {1, 5, 8, 11, 3},
                                   dom7s9 = {1, 5, 8, 11, 4};
  const std::vector<ChordToVoice> changes = {
      chord(10, m7),   chord(3, dom7),  chord(8, maj7), chord(1, maj7),    chord(7, m7b5),  chord(12, dom7),
      chord(5, minor), chord(5, minor), chord(7, m7b5), chord(12, dom7s9), chord(5, minor), chord(3, dom9),
      chord(10, m7),   chord(3, dom7),  chord(8, maj7), chord(1, maj7),    chord(5, m7),    chord(10, dom7),
      chord(3, maj7),  chord(8, dom9),  chord(7, m7b5), chord(12, dom7),   chord(5, minor), chord(5, minor)};
  std::vector<ChordToVoice> song;
  while (song.size() < 100) song.push_back(changes[song.size() % changes.size()]);
  return song;
}

void BM_FingerAHundredChordSong(benchmark::State& state) {
  const std::vector<ChordToVoice> song = HundredChordSong();
  const Tuning standard = StartTuning;
  for (auto _ : state) benchmark::DoNotOptimize(FingerSong(song, standard));
  state.counters["chords"] = static_cast<double>(song.size());
}
BENCHMARK(BM_FingerAHundredChordSong)->Unit(benchmark::kMillisecond);

// The worst a song can ask: a hundred chords of which no two are alike, each ranked anew.
void BM_FingerAHundredDifferentChords(benchmark::State& state) {
  std::string error;
  std::vector<ChordToVoice> chords = ShippedChordsOnEveryRoot(error);
  if (chords.size() < 100) {
    state.SkipWithError(error.empty() ? "fewer than a hundred shipped chords" : error.c_str());
    return;
  }
  std::vector<ChordToVoice> song;
  for (std::size_t i = 0; song.size() < 100; i += 5) song.push_back(chords[i % chords.size()]);
  const Tuning standard = StartTuning;
  for (auto _ : state) benchmark::DoNotOptimize(FingerSong(song, standard));
}
BENCHMARK(BM_FingerAHundredDifferentChords)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace velmora
