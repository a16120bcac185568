// Loading the synthesizer module with the dynamic loader.
#include "sound/SynthModule.h"

#include <dlfcn.h>

#include <filesystem>

namespace velmora {

namespace {

// The module stays loaded as long as its synthesizer lives, and a little longer: the handle is
// never closed, since FluidSynth's libraries are not made to be unloaded.
class ModuleSynth final : public Synth {
 public:
  explicit ModuleSynth(Synth* inner) : Inner_(inner) {}
  std::optional<SoundProblem> Play(const NotePlan& plan) override { return Inner_->Play(plan); }
  bool Rest() override { return Inner_->Rest(); }
  std::variant<Pcm, SoundProblem> Render(const NotePlan& plan) override { return Inner_->Render(plan); }
  std::optional<SoundProblem> RenderBlocks(const NotePlan& plan, const PcmBlockTaker& take) override {
    return Inner_->RenderBlocks(plan, take);
  }

 private:
  std::unique_ptr<Synth> Inner_;
};

class MissingSynth final : public Synth {
 public:
  explicit MissingSynth(std::string why) : Problem_{SoundProblem::Kind::NoSynth, std::move(why)} {}
  std::optional<SoundProblem> Play(const NotePlan&) override { return Problem_; }
  std::variant<Pcm, SoundProblem> Render(const NotePlan&) override { return Problem_; }

 private:
  SoundProblem Problem_;
};

}  // namespace

std::vector<std::string> SynthModulePaths(const std::string& programPath, const std::string& moduleSubdir,
                                          const std::string& installedPath) {
  const std::filesystem::path folder = std::filesystem::path(programPath).parent_path();
  return {(folder / SynthModuleName).string(),
          (folder.parent_path() / moduleSubdir / SynthModuleName).string(), installedPath};
}

std::unique_ptr<Synth> LoadSynthModule(const std::vector<std::string>& paths) {
  std::string why = "no module found";
  for (const std::string& path : paths) {
    std::error_code error;
    if (!std::filesystem::exists(path, error)) continue;
    void* module = ::dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL);
    if (module == nullptr) {
      const char* message = ::dlerror();
      why = message != nullptr ? message : path + " cannot be loaded";
      continue;
    }
    auto make = reinterpret_cast<MakeSynthFunction>(::dlsym(module, MakeSynthSymbol));
    if (make == nullptr) {
      why = path + " is no synthesizer module";
      continue;
    }
    if (Synth* synth = make()) return std::make_unique<ModuleSynth>(synth);
  }
  return std::make_unique<MissingSynth>(NoSynthModuleMessage(why));
}

std::string NoSynthModuleMessage(const std::string& why) {
  // The loader names a library the module needs when that one is missing; anything else is the
  // module's own fault.
  const bool libraryMissing = why.find("libfluidsynth") != std::string::npos;
  return "No sound: the FluidSynth synthesizer cannot be loaded (" + why + "). " +
         (libraryMissing ? "Install libfluidsynth3." : "Reinstall Velmora.");
}

}  // namespace velmora
