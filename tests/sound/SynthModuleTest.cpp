// Finding and loading the synthesizer module: where it is looked for, and what a missing or
// broken one answers.
#include "sound/SynthModule.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

namespace velmora {
namespace {

// Checks where the synthesizer module is looked for and what the user is told when it can't be
// loaded. SynthModulePaths gives the places in order, LoadSynthModule tries such a list and still
// returns a Synth when all fail, and NoSynthModuleMessage words the problem that this Synth
// answers with.
TEST(SynthModulePathsTest, BesideTheProgramThenInItsInstallationThenWhereInstalled) {
  EXPECT_EQ(SynthModulePaths("/opt/v/bin/velmora", "lib/velmora", "/usr/lib/velmora/velmora-fluidsynth.so"),
            (std::vector<std::string>{"/opt/v/bin/velmora-fluidsynth.so",
                                      "/opt/v/lib/velmora/velmora-fluidsynth.so",
                                      "/usr/lib/velmora/velmora-fluidsynth.so"}));
}

TEST(LoadSynthModuleTest, WithoutAModuleEverySoundSaysWhatToInstall) {
  const std::filesystem::path broken =
      std::filesystem::temp_directory_path() / ("velmora-broken-" + std::to_string(::getpid()) + ".so");
  std::ofstream(broken) << "not a module";
  struct Case {
    std::vector<std::string> Paths;
    std::string Why;
  };
  // A path that doesn't exist counts as no module at all, just like an empty list. A file that
  // exists but can't be loaded is named in the message instead, so its reason is looked for by its
  // path.
  const Case cases[] = {{{}, "no module found"},
                        {{"/nonexistent/velmora-fluidsynth.so"}, "no module found"},
                        {{broken.string()}, broken.string()}};
  for (const Case& c : cases) {
    const std::unique_ptr<Synth> synth = LoadSynthModule(c.Paths);
    // Callers get an object even on failure; the problem only comes out when a sound is asked for.
    ASSERT_NE(synth, nullptr);
    const auto problem = synth->Play(NotePlan{});
    ASSERT_TRUE(problem.has_value());
    EXPECT_EQ(problem->What, SoundProblem::Kind::NoSynth);
    EXPECT_NE(problem->Message.find(c.Why), std::string::npos) << problem->Message;
    EXPECT_NE(problem->Message.find("Reinstall Velmora."), std::string::npos) << problem->Message;
    EXPECT_TRUE(std::holds_alternative<SoundProblem>(synth->Render(NotePlan{})));
  }
  std::filesystem::remove(broken);
}

TEST(LoadSynthModuleTest, SaysInstallOnlyForAMissingLibrary) {
  // The module itself was found here and the library it needs was not, so reinstalling the program
  // wouldn't help and the package is named.
  EXPECT_EQ(
      NoSynthModuleMessage("libfluidsynth.so.3: cannot open shared object file: No such file or directory"),
      "No sound: the FluidSynth synthesizer cannot be loaded (libfluidsynth.so.3: cannot open shared object "
      "file: No such file or directory). Install libfluidsynth3.");
  EXPECT_EQ(NoSynthModuleMessage("no module found"),
            "No sound: the FluidSynth synthesizer cannot be loaded (no module found). Reinstall Velmora.");
}

}  // namespace
}  // namespace velmora
