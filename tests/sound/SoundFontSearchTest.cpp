// Finding a SoundFont: the folders from the environment and the order of the known files.
#include "sound/SoundFontSearch.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

namespace velmora {
namespace {

namespace fs = std::filesystem;

TEST(SoundFontFoldersTest, TheVariableReplacesTheSystemFolders) {
  EXPECT_EQ(SoundFontFolders(nullptr).front(), "/usr/share/sounds/sf2");
  EXPECT_TRUE(SoundFontFolders("").empty());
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
  const std::string tim = Put("two", "TimGM6mb.sf2");
  EXPECT_EQ(FindSoundFont({Folder("one"), Folder("two")}), tim);
  const std::string fluid = Put("two", "FluidR3_GM.sf2");
  EXPECT_EQ(FindSoundFont({Folder("one"), Folder("two")}), fluid);
  const std::string first = Put("one", "TimGM6mb.sf2");
  EXPECT_EQ(FindSoundFont({Folder("one"), Folder("two")}), first);
  EXPECT_EQ(FindSoundFont({Folder("two") + "/"}), fluid);
}

}  // namespace
}  // namespace velmora
