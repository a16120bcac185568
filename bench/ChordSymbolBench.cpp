// Speed of the chord-symbol reader: 10,000 symbols as lead sheets write them, on every root, read
// against the shipped configuration; and 10,000 that do not read, with their nearest readings.
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "ShippedCases.h"
#include "symbols/ChordSymbol.h"

namespace velmora {
namespace {

constexpr int SymbolCount = 10000;

// The symbols cycled over the roots up to SymbolCount.
std::vector<std::string> Symbols(const std::vector<const char*>& descriptors) {
  static constexpr const char* Roots[] = {"C", "Db", "D", "Eb", "E", "F", "F#", "G", "Ab", "A", "Bb", "B"};
  std::vector<std::string> symbols;
  // The root changes at every step and the descriptor only after all twelve roots: i = 11 gives B
  // with the first descriptor, i = 12 gives C with the second. With 25 descriptors the list
  // repeats after 300 symbols.
  for (int i = 0; static_cast<int>(symbols.size()) < SymbolCount; ++i) {
    symbols.push_back(std::string(Roots[i % 12]) +
                      descriptors[static_cast<std::size_t>(i / 12) % descriptors.size()]);
  }
  return symbols;
}

// Shared by both benchmarks. One iteration reads the whole list, so the item count is iterations
// times list size and the rate comes out per symbol.
void Read(benchmark::State& state, const std::vector<std::string>& symbols, bool readable) {
  std::string error;
  const ConfigTables* tables = bench::ShippedTables(error);
  if (tables == nullptr) {
    state.SkipWithError(error.c_str());
    return;
  }
  for (auto _ : state) {
    for (const std::string& symbol : symbols) {
      const SymbolRead read = ReadChordSymbol(symbol, *tables);
      // Checked on each read, so a symbol that reads when it should not, or the reverse, ends the
      // run with its name instead of a time for the wrong kind of work.
      if (read.Symbol.has_value() != readable) {
        state.SkipWithError(("unexpected reading of " + symbol).c_str());
        return;
      }
      benchmark::DoNotOptimize(read);
    }
  }
  state.SetItemsProcessed(state.iterations() * static_cast<long>(symbols.size()));
}

void ReadTenThousandSymbols(benchmark::State& state) {
  static const std::vector<std::string> symbols =
      Symbols({"",        "m",       "7",      "maj7",   "m7",   "m7b5", "dim7",  "7(b9,#11)", "13#11",
               "mi add9", "7alt",    "-^7",    "6/9",    "sus4", "7sus", "9(11)", "m(maj7)/G", "7(9+)",
               "MA7",     "\u03947", "\u00F8", "add9/E", "5",    "7-5",  "11/13"});
  Read(state, symbols, true);
}
BENCHMARK(ReadTenThousandSymbols)->Unit(benchmark::kMillisecond);

void RefuseTenThousandSymbols(benchmark::State& state) {
  static const std::vector<std::string> symbols = Symbols({"mj7", "sus5", "xyzzy", "7alr", "maj7/H", "m7 G"});
  Read(state, symbols, false);
}
BENCHMARK(RefuseTenThousandSymbols)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace velmora
