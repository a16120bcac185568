// The Synth of the programs: FluidSynth with a General MIDI SoundFont, made on the first Play.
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
  // Looks for the SoundFont in these folders (SoundFontFolders).
  explicit FluidSynthSound(std::vector<std::string> soundFontFolders);
  // The folders of VELMORA_SOUNDFONT_PATH, else the system's.
  FluidSynthSound();

  // The first call finds the SoundFont and opens the device, and waits for them; a problem found
  // then is the answer to every later call.
  std::optional<SoundProblem> Play(const NotePlan& plan) override;
  std::variant<Pcm, SoundProblem> Render(const NotePlan& plan) override;
  std::optional<SoundProblem> RenderBlocks(const NotePlan& plan, const PcmBlockTaker& take) override;

  // The SoundFont found, or the problem of finding none.
  std::variant<std::string, SoundProblem> SoundFont() const;

 private:
  std::vector<std::string> Folders_;
  std::unique_ptr<FluidEngine> Live_;
  std::optional<SoundProblem> Problem_;
};

// Renders the plan offline on an engine until its notes have ended and their sound has died
// away (at most RenderTailMs after), handing each block over as it is made; false from take
// stops it.
void RenderOffline(FluidEngine& engine, const NotePlan& plan, const PcmBlockTaker& take);

}  // namespace velmora
