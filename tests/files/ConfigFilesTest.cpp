// Where chords.cfg is looked for beyond the working directory.
#include "files/ConfigFiles.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

namespace velmora {
namespace {

TEST(ConfigFilesTest, TheUsersOwnLiesInTheXdgConfigFolder) {
  const struct {
    const char* Xdg;
    const char* Home;
    const char* Expected;
  } cases[] = {
      {nullptr, "/home/ann", "/home/ann/.config/velmora/chords.cfg"},
      {"/etc/xdg-ann", "/home/ann", "/etc/xdg-ann/velmora/chords.cfg"},
      {"", "/home/ann", "/home/ann/.config/velmora/chords.cfg"},  // set but empty: as unset
      {"relative", "/home/ann", "/home/ann/.config/velmora/chords.cfg"},
      {nullptr, nullptr, ""},
      {nullptr, "", ""},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(UserConfig(c.Xdg, c.Home), c.Expected)
        << (c.Xdg ? c.Xdg : "(unset)") << " " << (c.Home ? c.Home : "(unset)");
  }
}

TEST(ConfigFilesTest, TheUsersOwnComesBeforeTheInstalledDefault) {
  const std::filesystem::path dir =
      std::filesystem::temp_directory_path() / ("velmora-config-" + std::to_string(::getpid()));
  std::filesystem::create_directories(dir);
  const std::string user = (dir / "user.cfg").string(), installed = (dir / "installed.cfg").string();
  EXPECT_EQ(FallbackConfig(user, installed), "") << "neither is there";
  std::ofstream(installed) << "^,1,5,8,1,1,1\n";
  EXPECT_EQ(FallbackConfig(user, installed), installed);
  EXPECT_EQ(FallbackConfig("", installed), installed) << "no home folder";
  // The user's own counts as soon as anything has its name: the reader then says what is wrong.
  std::filesystem::create_directory(user);
  EXPECT_EQ(FallbackConfig(user, installed), user);
  std::filesystem::remove_all(dir);
}

}  // namespace
}  // namespace velmora
