// Two hundred chords rendered to a WAV file as a user asks for them, velmora-cli play --output
// song.wav - (a bar each, 6 min 40 s of sound): the time of the whole run and the program's peak
// memory, which a render written in blocks keeps near that of a single chord.
#include <benchmark/benchmark.h>

#include <fcntl.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

extern char** environ;

namespace velmora {
namespace {

namespace fs = std::filesystem;

constexpr int Chords = 200;

void BM_TwoHundredChordsToWav(benchmark::State& state) {
  const fs::path folder = fs::temp_directory_path() / ("velmora-bench-render-" + std::to_string(::getpid()));
  fs::create_directories(folder);
  const fs::path input = folder / "chords.txt";
  const fs::path output = folder / "song.wav";
  {
    std::ofstream chords(input);
    const char* progression[] = {"C", "Am", "F", "G7"};
    for (int i = 0; i < Chords; ++i) chords << progression[i % 4] << '\n';
  }
  const std::string config = VELMORA_SOURCE_DIR "/resources/chords.cfg";
  std::vector<std::string> words = {VELMORA_CLI, "play",          "--config", config,
                                    "--output",  output.string(), "-"};
  std::vector<char*> argv;
  argv.reserve(words.size() + 1);
  for (std::string& word : words) argv.push_back(word.data());
  argv.push_back(nullptr);
  long peakKb = 0;
  for (auto _ : state) {
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 0, input.c_str(), O_RDONLY, 0);
    pid_t pid = 0;
    const int spawned = posix_spawn(&pid, argv[0], &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    if (spawned != 0) {
      state.SkipWithError("velmora-cli cannot be started");
      break;
    }
    int status = 0;
    rusage usage{};
    if (::wait4(pid, &status, 0, &usage) != pid || !WIFEXITED(status) || WEXITSTATUS(status) != 0) {
      state.SkipWithError("velmora-cli play failed");
      break;
    }
    peakKb = std::max(peakKb, usage.ru_maxrss);
  }
  std::error_code ignored;
  state.counters["peak_mib"] = static_cast<double>(peakKb) / 1024;
  state.counters["file_mib"] = static_cast<double>(fs::file_size(output, ignored)) / (1 << 20);
  fs::remove_all(folder, ignored);
}
BENCHMARK(BM_TwoHundredChordsToWav)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
}  // namespace velmora
