// Finding a SoundFont: the folders from the environment, the order of the known files, and the
// message when none can be used.
#include "sound/SoundFontSearch.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>

namespace velmora {
namespace {

namespace fs = std::filesystem;

// Checks the search for a SoundFont from the variable's text to the message shown when it fails.
// SoundFontFolders makes the folder list, SoundFontCandidates and FindSoundFont go through it by
// folder and then by known name, and NoSoundFontMessage turns a failed search into advice. The
// search runs on real files in a temporary folder, while the message gets its knowledge of
// installed files from a function passed in, so the machine's own packages don't matter.
TEST(SoundFontFoldersTest, TheVariableReplacesTheSystemFolders) {
  EXPECT_EQ(SoundFontFolders(nullptr).front(), "/usr/share/sounds/sf2");
  EXPECT_TRUE(SoundFontFolders("").empty());
  // Empty parts between colons and after the last one are dropped, and a slash at a folder's end
  // is kept as written.
  EXPECT_EQ(SoundFontFolders("/a::/b/:"), (std::vector<std::string>{"/a", "/b/"}));
}

class FindSoundFontTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Root_ = fs::temp_directory_path() / ("velmora-sf2-" + std::to_string(::getpid()));
    fs::create_directories(Root_ / "one");
    fs::create_directories(Root_ / "two");
  }
  void TearDown() override { fs::remove_all(Root_); }
  std::string Put(const std::string& folder, const std::string& name) {
    const fs::path path = Root_ / folder / name;
    // The content is no real SoundFont: the search goes by name and by being a file, and doesn't
    // find out here whether it can be loaded.
    std::ofstream(path) << "sf2";
    return path.string();
  }
  std::string Folder(const std::string& name) const { return (Root_ / name).string(); }

  fs::path Root_;
};

TEST_F(FindSoundFontTest, TakesTheFirstKnownFileOfTheFirstFolderThatHasOne) {
  EXPECT_EQ(FindSoundFont({Folder("one"), Folder("two")}), std::nullopt);
  Put("one", "other.sf2");                                   // unknown names are not taken
  fs::create_directories(Root_ / "one" / "default-GM.sf2");  // nor a folder of a known name
  EXPECT_EQ(FindSoundFont({Folder("one"), Folder("two")}), std::nullopt);
  // The files are added from the least preferred to the most, so each new one must take over.
  // Within a folder FluidR3_GM.sf2 goes before TimGM6mb.sf2, but an earlier folder goes before a
  // better name: TimGM6mb.sf2 in "one" beats FluidR3_GM.sf2 in "two".
  const std::string tim = Put("two", "TimGM6mb.sf2");
  EXPECT_EQ(FindSoundFont({Folder("one"), Folder("two")}), tim);
  const std::string fluid = Put("two", "FluidR3_GM.sf2");
  EXPECT_EQ(FindSoundFont({Folder("one"), Folder("two")}), fluid);
  const std::string first = Put("one", "TimGM6mb.sf2");
  EXPECT_EQ(FindSoundFont({Folder("one"), Folder("two")}), first);
  // The slash at the end must not be doubled in the path found.
  EXPECT_EQ(FindSoundFont({Folder("two") + "/"}), fluid);
  // Every one is a candidate, in the order they are tried.
  EXPECT_EQ(SoundFontCandidates({Folder("one"), Folder("two")}),
            (std::vector<std::string>{first, fluid, tim}));
}

struct MessageCase {
  const char* Name;
  // In order: the folders searched, whether they came from the variable, and the files found there
  // that could not be read.
  FailedSoundFontSearch Search;
  std::vector<std::string> Installed;  // the packages' files that are there
  std::string Message;
};
void PrintTo(const MessageCase& c, std::ostream* os) { *os << c.Name; }

class NoSoundFontMessageTest : public ::testing::TestWithParam<MessageCase> {};

TEST_P(NoSoundFontMessageTest, NamesTheFoldersAndSaysInstallOnlyForAMissingPackage) {
  const MessageCase& c = GetParam();
  const auto installed = [&](const std::string& path) {
    return std::find(c.Installed.begin(), c.Installed.end(), path) != c.Installed.end();
  };
  EXPECT_EQ(NoSoundFontMessage(c.Search, installed), c.Message);
}

// The expected messages spell these folders out, so a change to the built-in list shows up as a
// failing case.
const std::vector<std::string> SystemFolders = SoundFontFolders(nullptr);
constexpr const char* Tim = "/usr/share/sounds/sf2/TimGM6mb.sf2";
constexpr const char* Fluid = "/usr/share/sounds/sf2/FluidR3_GM.sf2";

// The advice depends on what is installed and where the search looked. A broken package file in a
// searched folder means reinstalling that package. An intact one outside the variable's folders
// means adding its folder or unsetting the variable. With none installed it is install, plus
// adding the folder if the variable is set. Of several broken files the first is named and the
// rest counted, so two give "and 1 more". In the last case "/usr/share/sounds/sf2/" must count as
// Fluid's folder despite its slash, or the advice would be to add a folder already there.
INSTANTIATE_TEST_SUITE_P(
    Searches, NoSoundFontMessageTest,
    ::testing::Values(
        MessageCase{
            "NothingInstalled",
            {SystemFolders, false, {}},
            {},
            "No sound: no General MIDI SoundFont in /usr/share/sounds/sf2, /usr/share/soundfonts or "
            "/usr/local/share/soundfonts (VELMORA_SOUNDFONT_PATH unset). Install timgm6mb-soundfont (or "
            "fluid-soundfont-gm)."},
        MessageCase{
            "TheInstalledOneIsBroken",
            {SystemFolders, false, {Tim}},
            {Tim},
            "No sound: the SoundFont /usr/share/sounds/sf2/TimGM6mb.sf2 cannot be read, and no other "
            "General MIDI SoundFont is in /usr/share/sounds/sf2, /usr/share/soundfonts or "
            "/usr/local/share/soundfonts (VELMORA_SOUNDFONT_PATH unset). Reinstall timgm6mb-soundfont."},
        MessageCase{
            "TheVariableLeavesOutTheInstalledOne",
            {{"/home/u/sf2", "/opt/sf/"}, true, {}},
            {Fluid},
            "No sound: no General MIDI SoundFont in /home/u/sf2 or /opt/sf/ (VELMORA_SOUNDFONT_PATH). Add "
            "/usr/share/sounds/sf2 to VELMORA_SOUNDFONT_PATH, or unset it."},
        MessageCase{
            "BrokenOnesInTheVariablesFoldersAndNoneInstalled",
            {{"/home/u/sf2"}, true, {"/home/u/sf2/default-GM.sf2", "/home/u/sf2/TimGM6mb.sf2"}},
            {},
            "No sound: the SoundFont /home/u/sf2/default-GM.sf2 and 1 more cannot be read, and no other "
            "General MIDI SoundFont is in /home/u/sf2 (VELMORA_SOUNDFONT_PATH). Install timgm6mb-soundfont "
            "(or fluid-soundfont-gm) and add /usr/share/sounds/sf2 to VELMORA_SOUNDFONT_PATH."},
        MessageCase{"TheVariableIsEmpty",
                    {{}, true, {}},
                    {},
                    "No sound: VELMORA_SOUNDFONT_PATH names no folder. Install timgm6mb-soundfont (or "
                    "fluid-soundfont-gm) and add /usr/share/sounds/sf2 to VELMORA_SOUNDFONT_PATH."},
        // The variable names the system's folder (with a slash at its end), whose file is broken.
        MessageCase{
            "TheVariablesFolderHoldsTheBrokenPackage",
            {{"/usr/share/sounds/sf2/"}, true, {Fluid}},
            {Fluid},
            "No sound: the SoundFont /usr/share/sounds/sf2/FluidR3_GM.sf2 cannot be read, and no other "
            "General MIDI SoundFont is in /usr/share/sounds/sf2/ (VELMORA_SOUNDFONT_PATH). Reinstall "
            "fluid-soundfont-gm."}),
    [](const auto& info) { return std::string(info.param.Name); });

}  // namespace
}  // namespace velmora
