// Finding the SoundFont, making the live engine lazily, rendering offline.
#include "sound/fluid/FluidSynthSound.h"

#include <algorithm>
#include <array>
#include <cstdlib>
#include <utility>

#include "sound/SoundFontSearch.h"

namespace velmora {

namespace {

// Offline rendering goes in blocks of the synthesizer's own size.
constexpr int BlockFrames = 64;
// The sound has died away once it stays below this level for a tenth of a second.
constexpr int SilentLevel = 8;
constexpr long SilentFrames = SampleRate / 10;

}  // namespace

FluidSynthSound::FluidSynthSound(std::vector<std::string> soundFontFolders, bool fromVariable)
    : Folders_(std::move(soundFontFolders)), FromVariable_(fromVariable) {}

FluidSynthSound::FluidSynthSound()
    : FluidSynthSound(SoundFontFolders(std::getenv(SoundFontPathVariable)),
                      std::getenv(SoundFontPathVariable) != nullptr) {}

std::variant<std::unique_ptr<FluidEngine>, SoundProblem> FluidSynthSound::MakeEngine(
    FluidEngine::Output output) const {
  FailedSoundFontSearch search{Folders_, FromVariable_, {}};
  // A SoundFont that will not load gives way to the next one found.
  for (const std::string& font : SoundFontCandidates(Folders_)) {
    auto engine = FluidEngine::Make(font, output);
    const auto* problem = std::get_if<SoundProblem>(&engine);
    if (problem == nullptr || problem->What != SoundProblem::Kind::NoSoundFont) return engine;
    search.Unreadable.push_back(font);
  }
  return SoundProblem{SoundProblem::Kind::NoSoundFont, NoSoundFontMessage(search)};
}

std::optional<SoundProblem> FluidSynthSound::Play(const NotePlan& plan) {
  if (!Live_) {
    // Tried again at each call: a SoundFont installed, or a server started, since the last one
    // is found.
    auto engine = MakeEngine(FluidEngine::Output::Offline);
    if (auto* problem = std::get_if<SoundProblem>(&engine)) return *problem;
    Live_ = std::move(std::get<std::unique_ptr<FluidEngine>>(engine));
  }
  // Scheduled before the device opens, so that its first samples are the plan's.
  Live_->Schedule(plan);
  if (auto problem = Live_->Resume()) {
    Live_->Schedule(NotePlan{});
    return problem;
  }
  return std::nullopt;
}

bool FluidSynthSound::Rest() { return !Live_ || Live_->Rest(); }

std::variant<Pcm, SoundProblem> FluidSynthSound::Render(const NotePlan& plan) {
  Pcm pcm;
  const auto problem = RenderBlocks(plan, [&pcm](std::span<const std::int16_t> block) {
    pcm.Samples.insert(pcm.Samples.end(), block.begin(), block.end());
    return true;
  });
  if (problem) return *problem;
  return pcm;
}

std::optional<SoundProblem> FluidSynthSound::RenderBlocks(const NotePlan& plan, const PcmBlockTaker& take) {
  auto engine = MakeEngine(FluidEngine::Output::Offline);
  if (auto* problem = std::get_if<SoundProblem>(&engine)) return *problem;
  RenderOffline(*std::get<std::unique_ptr<FluidEngine>>(engine), plan, take);
  return std::nullopt;
}

void RenderOffline(FluidEngine& engine, const NotePlan& plan, const PcmBlockTaker& take) {
  engine.Schedule(plan);
  const std::int64_t endFrames = static_cast<std::int64_t>(plan.EndMs()) * SampleRate / 1000;
  const std::int64_t maxFrames = MaxRenderFrames(plan);
  std::array<std::int16_t, std::size_t{2} * BlockFrames> block{};
  std::int64_t frames = 0, silentFrames = 0;
  while (frames < maxFrames && silentFrames < SilentFrames) {
    const int n = static_cast<int>(std::min<std::int64_t>(BlockFrames, maxFrames - frames));
    engine.Write(block.data(), n);
    frames += n;
    const std::span<const std::int16_t> samples(block.data(), 2 * static_cast<std::size_t>(n));
    bool silent = frames > endFrames;
    for (std::size_t i = 0; silent && i < samples.size(); ++i) silent = std::abs(samples[i]) <= SilentLevel;
    silentFrames = silent ? silentFrames + n : 0;
    if (!take(samples)) return;
  }
}

}  // namespace velmora
