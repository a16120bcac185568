// A chord sheet of sixty chords (twelve roots, five chord types) from the symbols as typed to the
// PDF file written, as velmora-cli sheet makes it: each symbol read, its easiest fingering with
// finger numbers found, the pages laid out and painted; and the fingering and layout alone.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

#include <unistd.h>

#include "cli/Commands.h"
#include "fingering/RankedFingerings.h"
#include "globals/Globals.h"
#include "globals/NoteNames.h"
#include "globals/NoteSet.h"
#include "painting/QtPictures.h"
#include "sheet/SheetLayout.h"

namespace velmora {
namespace {

struct Chord {
  std::string Written;  // the symbol
  noteset Notes;
  int Root = 0;
};

// Major, minor, dominant seventh, major seventh and minor seventh on every root.
std::vector<Chord> SixtyChords() {
  std::vector<Chord> chords;
  const struct {
    const char* Suffix;
    std::vector<int> Steps;
  } types[] = {{"", {0, 4, 7}},
               {"m", {0, 3, 7}},
               {"7", {0, 4, 7, 10}},
               {"maj7", {0, 4, 7, 11}},
               {"m7", {0, 3, 7, 10}}};
  for (int root = 1; root <= 12; ++root) {
    for (const auto& type : types) {
      Chord chord{std::string(NoteNames[static_cast<std::size_t>(root)]) + type.Suffix, {}, root};
      for (int step : type.Steps) chord.Notes.Add((root - 1 + step) % 12 + 1);
      chords.push_back(chord);
    }
  }
  return chords;
}

void BM_SheetOfSixtyChordsToPdf(benchmark::State& state) {
  const std::string path = (std::filesystem::temp_directory_path() /
                            ("velmora-bench-sheet-" + std::to_string(::getpid()) + ".pdf"))
                               .string();
  std::vector<std::string> args = {
      "--title", "Sixty chords", "--config", VELMORA_SOURCE_DIR "/resources/chords.cfg", "--output", path};
  for (const Chord& chord : SixtyChords()) args.push_back(chord.Written);
  const cli::SheetPainters painters{SheetToPdf, SheetToPng};
  for (auto _ : state) {
    std::istringstream in;
    std::ostringstream out, err;
    if (cli::SheetCommand(args, {in, out, err}, painters) != 0) {
      state.SkipWithError(err.str().c_str());
      break;
    }
  }
  std::error_code ignored;
  state.counters["bytes"] = static_cast<double>(std::filesystem::file_size(path, ignored));
  std::filesystem::remove(path, ignored);
}
BENCHMARK(BM_SheetOfSixtyChordsToPdf)->Unit(benchmark::kMillisecond);

void BM_SheetOfSixtyChordsLaidOut(benchmark::State& state) {
  const std::vector<Chord> chords = SixtyChords();
  for (auto _ : state) {
    SheetRequest request;
    request.Title = "Sixty chords";
    for (const Chord& chord : chords) {
      const auto fingering = EasiestFingering({chord.Notes, chord.Root, std::nullopt}, StartTuning);
      if (!fingering) continue;
      std::optional<std::array<int, 7>> fingers;
      if (fingering->Hand) fingers = fingering->Hand->Finger;
      request.Entries.push_back({chord.Written, fingering->Frets, fingers});
    }
    benchmark::DoNotOptimize(LayOutSheet(request));
  }
}
BENCHMARK(BM_SheetOfSixtyChordsLaidOut)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace velmora
