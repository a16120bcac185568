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

FluidSynthSound::FluidSynthSound(std::vector<std::string> soundFontFolders)
    : Folders_(std::move(soundFontFolders)) {}

FluidSynthSound::FluidSynthSound() : FluidSynthSound(SoundFontFolders(std::getenv(SoundFontPathVariable))) {}

std::variant<std::string, SoundProblem> FluidSynthSound::SoundFont() const {
  if (auto path = FindSoundFont(Folders_)) return *path;
  return SoundProblem{SoundProblem::Kind::NoSoundFont, NoSoundFontMessage};
}

std::optional<SoundProblem> FluidSynthSound::Play(const NotePlan& plan) {
  if (Problem_) return Problem_;
  if (!Live_) {
    auto font = SoundFont();
    if (auto* problem = std::get_if<SoundProblem>(&font)) {
      Problem_ = *problem;
      return Problem_;
    }
    auto engine = FluidEngine::Make(std::get<std::string>(font), FluidEngine::Output::Device);
    if (auto* problem = std::get_if<SoundProblem>(&engine)) {
      Problem_ = *problem;
      return Problem_;
    }
    Live_ = std::move(std::get<std::unique_ptr<FluidEngine>>(engine));
  }
  Live_->Schedule(plan);
  return std::nullopt;
}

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
  auto font = SoundFont();
  if (auto* problem = std::get_if<SoundProblem>(&font)) return *problem;
  auto engine = FluidEngine::Make(std::get<std::string>(font), FluidEngine::Output::Offline);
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
