// Finding the SoundFont, making the live engine lazily, rendering offline.
#include "sound/fluid/FluidSynthSound.h"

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
constexpr int MaxTailMs = 3000;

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
  auto font = SoundFont();
  if (auto* problem = std::get_if<SoundProblem>(&font)) return *problem;
  auto engine = FluidEngine::Make(std::get<std::string>(font), FluidEngine::Output::Offline);
  if (auto* problem = std::get_if<SoundProblem>(&engine)) return *problem;
  return RenderOffline(*std::get<std::unique_ptr<FluidEngine>>(engine), plan);
}

Pcm RenderOffline(FluidEngine& engine, const NotePlan& plan) {
  engine.Schedule(plan);
  Pcm pcm;
  const long endFrames = static_cast<long>(plan.EndMs()) * SampleRate / 1000;
  const long maxFrames = endFrames + static_cast<long>(MaxTailMs) * SampleRate / 1000;
  long frames = 0, silentFrames = 0;
  while (frames < maxFrames && silentFrames < SilentFrames) {
    const std::size_t at = pcm.Samples.size();
    pcm.Samples.resize(at + 2 * BlockFrames);
    engine.Write(pcm.Samples.data() + at, BlockFrames);
    frames += BlockFrames;
    bool silent = frames > endFrames;
    for (std::size_t i = at; silent && i < pcm.Samples.size(); ++i)
      silent = std::abs(pcm.Samples[i]) <= SilentLevel;
    silentFrames = silent ? silentFrames + BlockFrames : 0;
  }
  return pcm;
}

}  // namespace velmora
