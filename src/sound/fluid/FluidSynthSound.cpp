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
  auto engine = MakeEngine(FluidEngine::Output::Offline);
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
