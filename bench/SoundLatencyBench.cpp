// Sound latency once the synthesizer is loaded: from the key press (K on the start-up chord) to
// the first sample the synthesizer puts out: the logic and the hand-over to the synthesizer's
// thread until the notes are on the sequencer (handoff_ms, wall time), then the sound time the
// audio thread renders up to the first sample (audio_ms, which a live device spends in real
// time). A live device adds its buffer, one period of 512 frames (11.6 ms), on top.
#include <benchmark/benchmark.h>

#include <atomic>
#include <chrono>
#include <cstdlib>
#include <memory>
#include <thread>
#include <vector>

#include "mainwindow/Logic.h"
#include "raster/TextRenderer.h"
#include "screen/RecordingShell.h"
#include "sound/BackgroundSynth.h"
#include "sound/SoundFontSearch.h"
#include "sound/fluid/FluidEngine.h"

namespace velmora {
namespace {

constexpr int Period = 64;  // the synthesizer's own block, so the first sample is found to 1.5 ms

// Plays on one offline engine that the benchmark renders, and counts the plans scheduled.
class EngineSynth final : public Synth {
 public:
  EngineSynth(FluidEngine& engine, std::atomic<int>& scheduled) : Engine_(engine), Scheduled_(scheduled) {}
  std::optional<SoundProblem> Play(const NotePlan& plan) override {
    Engine_.Schedule(plan);
    Scheduled_.fetch_add(1, std::memory_order_release);
    return std::nullopt;
  }
  std::variant<Pcm, SoundProblem> Render(const NotePlan&) override { return Pcm{}; }

 private:
  FluidEngine& Engine_;
  std::atomic<int>& Scheduled_;
};

bool Sounds(const std::vector<std::int16_t>& block) {
  for (std::int16_t s : block) {
    if (std::abs(s) > 2) return true;  // above the dither
  }
  return false;
}

void KeyPressToFirstSample(benchmark::State& state) {
  const auto font = FindSoundFont(SoundFontFolders(nullptr));
  if (!font) {
    state.SkipWithError("no SoundFont");
    return;
  }
  auto made = FluidEngine::Make(*font, FluidEngine::Output::Offline);
  if (std::holds_alternative<SoundProblem>(made)) {
    state.SkipWithError(std::get<SoundProblem>(made).Message.c_str());
    return;
  }
  FluidEngine& engine = *std::get<std::unique_ptr<FluidEngine>>(made);
  RecordingShell shell;
  BoxTextRenderer sans;
  Logic window(shell, sans);
  if (!window.FormShow(VELMORA_SOURCE_DIR "/resources/chords.cfg")) {
    state.SkipWithError("chords.cfg rejected");
    return;
  }
  window.FormPaint();
  std::atomic<int> scheduled{0};
  BackgroundSynth sound(
      [&]() -> std::unique_ptr<Synth> { return std::make_unique<EngineSynth>(engine, scheduled); }, {});
  window.SetSound(sound);
  std::vector<std::int16_t> block(2 * Period);
  // Loading, and the worker thread's start, come before the timing.
  window.FormKeyDown(vk::KeyK);
  while (scheduled.load(std::memory_order_acquire) == 0) std::this_thread::yield();
  double handoff = 0.0, audio = 0.0;
  for (auto _ : state) {
    // Silence first: the notes let go, their sound rendered away.
    engine.Schedule(NotePlan{});
    for (int i = 0; i < SampleRate * 3 / Period; ++i) {
      engine.Write(block.data(), Period);
      if (!Sounds(block)) break;
    }
    const int before = scheduled.load(std::memory_order_acquire);
    const auto start = std::chrono::steady_clock::now();
    window.FormKeyDown(vk::KeyK);
    while (scheduled.load(std::memory_order_acquire) == before) std::this_thread::yield();
    const double handedOver = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    // From here the audio thread would render in real time: each period is sound time.
    long periods = 0;
    do {
      engine.Write(block.data(), Period);
      ++periods;
    } while (!Sounds(block) && periods < SampleRate);
    const double sounding = static_cast<double>(periods) * Period / SampleRate;
    handoff += handedOver;
    audio += sounding;
    state.SetIterationTime(handedOver + sounding);
  }
  const auto n = static_cast<double>(state.iterations());
  state.counters["handoff_ms"] = handoff * 1000.0 / n;
  state.counters["audio_ms"] = audio * 1000.0 / n;
}
BENCHMARK(KeyPressToFirstSample)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(200);

}  // namespace
}  // namespace velmora
