// Songs from ChordPro files to the PDF written, as velmora-cli song makes them: a songbook of 200
// songs and a single song, each read, its chords read and fingered, laid out by the fonts'
// measured widths and painted.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include <unistd.h>

#include "cli/Commands.h"
#include "painting/QtPictures.h"
#include "painting/QtTextMetrics.h"

namespace velmora {
namespace {

// A song as song circles keep it: details, a chorus sung between three verses, a comment, about
// forty lines and nine chords; the number makes each title its own.
std::string Song(int number) {
  std::string song =
      "{title: Swing Low, Sweet Chariot " + std::to_string(number) +
      "}\n{artist: Traditional}\n{key: D}\n{time: 4/4}\n\n{start_of_chorus}\n"
      "[D]Swing low, sweet [G]chari[D]ot,\nComin' for to carry me [A7]home;\n"
      "[D]Swing low, sweet [G]chari[D]ot,\nComin' for to [A7]carry me [D]home.\n{end_of_chorus}\n\n";
  const char* verses[] = {
      "I [D]looked over Jordan and [G]what did I [D]see,", "A [D]band of angels [G]comin' after [D]me,",
      "If [Bm]you get there be[Em]fore I [D]do,", "Tell [D]all my [F#m]friends I'm [G]comin' [D/F#]too."};
  for (int v = 0; v < 3; ++v) {
    song += "{c: Verse " + std::to_string(v + 1) + "}\n";
    for (const char* line : verses) song += std::string(line) + "\nComin' for to carry me [A7]home.\n";
    song += "\n{chorus}\n\n";
  }
  return song;
}

class SongFiles {
 public:
  explicit SongFiles(int songs) {
    const auto dir = std::filesystem::temp_directory_path();
    const std::string stem = "velmora-bench-song-" + std::to_string(::getpid()) + "-" + std::to_string(songs);
    Input_ = (dir / (stem + ".cho")).string();
    Output_ = (dir / (stem + ".pdf")).string();
    std::ofstream out(Input_);
    for (int i = 1; i <= songs; ++i) out << (i > 1 ? "{new_song}\n" : "") << Song(i);
  }
  ~SongFiles() {
    std::error_code ignored;
    std::filesystem::remove(Input_, ignored);
    std::filesystem::remove(Output_, ignored);
  }
  SongFiles(const SongFiles&) = delete;
  SongFiles& operator=(const SongFiles&) = delete;

  void Run(benchmark::State& state) const {
    const std::vector<std::string> args = {"--config", VELMORA_SOURCE_DIR "/resources/chords.cfg", "--output",
                                           Output_, Input_};
    const cli::SongPainters painters{SheetToPdf, SheetToPng,
                                     [] { return std::make_unique<QtTextMetrics>(); }};
    for (auto _ : state) {
      std::istringstream in;
      std::ostringstream out, err;
      if (cli::SongCommand(args, {in, out, err}, painters) != 0) {
        state.SkipWithError(err.str().c_str());
        break;
      }
    }
    std::error_code ignored;
    state.counters["bytes"] = static_cast<double>(std::filesystem::file_size(Output_, ignored));
  }

 private:
  std::string Input_, Output_;
};

void BM_SongbookOf200SongsToPdf(benchmark::State& state) { SongFiles(200).Run(state); }
BENCHMARK(BM_SongbookOf200SongsToPdf)->Unit(benchmark::kMillisecond);

void BM_OneSongToPdf(benchmark::State& state) { SongFiles(1).Run(state); }
BENCHMARK(BM_OneSongToPdf)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace velmora
