// Speed of the chord namer: every non-empty note set on every root, chord and inversion.
#include <benchmark/benchmark.h>

#include <cstdint>

#include "analysis/ChordNamer.h"
#include "globals/NoteSet.h"

namespace velmora {
namespace {

void NameChordTextOnEverySet(benchmark::State& state) {
  for (auto _ : state) {
    for (unsigned bits = 1; bits < 1U << 12; ++bits) {
      const noteset notes = noteset::FromBits(static_cast<std::uint16_t>(bits << 1));
      for (int root = 1; root <= 12; ++root) {
        benchmark::DoNotOptimize(NameChordText(notes, root, 1));
        benchmark::DoNotOptimize(NameChordText(notes, root, 2));
      }
    }
  }
  state.SetItemsProcessed(state.iterations() * 4095 * 12 * 2);
}
BENCHMARK(NameChordTextOnEverySet)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace velmora
