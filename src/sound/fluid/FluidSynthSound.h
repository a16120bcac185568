// The Synth of the programs: FluidSynth with a General MIDI SoundFont, made on the first Play,
// its device corked while nothing sounds.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "sound/Synth.h"
#include "sound/fluid/FluidEngine.h"

namespace velmora {

class FluidSynthSound final : public Synth {
 public:
  // Looks for the SoundFont in these folders (SoundFontFolders), the variable's or not.
  explicit FluidSynthSound(std::vector<std::string> soundFontFolders, bool fromVariable = false);
  // The folders of VELMORA_SOUNDFONT_PATH, else the system's.
  FluidSynthSound();

  // Loads the SoundFont once (the first of those found that loads) and opens the device when it
  // is not open, and waits for them. What failed is tried again at the next call.
  std::optional<SoundProblem> Play(const NotePlan& plan) override;
  // Corks the device once nothing rings.
  bool Rest() override;
  std::variant<Pcm, SoundProblem> Render(const NotePlan& plan) override;
  std::optional<SoundProblem> RenderBlocks(const NotePlan& plan, const PcmBlockTaker& take) override;

 private:
  // An engine on the first SoundFont found that loads, or why there is none.
  std::variant<std::unique_ptr<FluidEngine>, SoundProblem> MakeEngine(FluidEngine::Output output) const;

  std::vector<std::string> Folders_;
  bool FromVariable_ = false;
  std::unique_ptr<FluidEngine> Live_;
};

// Renders the plan offline on an engine until its notes have ended and their sound has died
// away (at most RenderTailMs after), handing each block over as it is made; false from take
// stops it.
void RenderOffline(FluidEngine& engine, const NotePlan& plan, const PcmBlockTaker& take);

}  // namespace velmora
