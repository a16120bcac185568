// A synthesizer loaded from a module at run time: the window's sound backend stays out of the
// program until it is first wanted.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "sound/Synth.h"

namespace velmora {

// The function every synthesizer module exports: a new synthesizer, owned by the caller.
extern "C" {
using MakeSynthFunction = Synth* (*)();
}
inline constexpr const char* MakeSynthSymbol = "velmora_make_synth";
inline constexpr const char* SynthModuleName = "velmora-fluidsynth.so";

// Where the module may lie, in order: beside the program (a build folder), in the library folder
// of its own installation (moduleSubdir, relative to the program's parent folder), and where it
// was installed (installedPath).
std::vector<std::string> SynthModulePaths(const std::string& programPath, const std::string& moduleSubdir,
                                          const std::string& installedPath);

// The synthesizer of the first of these modules that loads; when none does, one that answers
// every Play with the problem, saying what to install.
std::unique_ptr<Synth> LoadSynthModule(const std::vector<std::string>& paths);

// What that problem says, from why the last module did not load: install FluidSynth's library
// when the loader missed it, else reinstall the program.
std::string NoSynthModuleMessage(const std::string& why);

}  // namespace velmora
