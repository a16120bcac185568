// The sound server in the message: "start" for one that is installed, "install" for none.
#include "sound/SoundServer.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <fstream>

namespace velmora {
namespace {

namespace fs = std::filesystem;

TEST(SoundServerTest, StartAnInstalledServerInstallAMissingOne) {
  const fs::path root = fs::temp_directory_path() / ("velmora-path-" + std::to_string(::getpid()));
  fs::create_directories(root / "empty");
  fs::create_directories(root / "bin");
  const std::string bin = (root / "bin").string(), empty = (root / "empty").string();
  // Not a program until it may be run.
  std::ofstream(root / "bin" / "pipewire-pulse") << "#!/bin/sh\n";
  EXPECT_FALSE(SoundServerInstalled((empty + ":" + bin).c_str()));
  fs::permissions(root / "bin" / "pipewire-pulse", fs::perms::owner_exec, fs::perm_options::add);
  EXPECT_TRUE(SoundServerInstalled((empty + "::" + bin).c_str()));
  EXPECT_FALSE(SoundServerInstalled(empty.c_str()));
  EXPECT_FALSE(SoundServerInstalled(""));
  fs::remove_all(root);

  EXPECT_EQ(NoDeviceMessage(true),
            "No sound: no sound server or audio device could be opened. Start the desktop's sound server "
            "(PulseAudio or PipeWire).");
  EXPECT_EQ(
      NoDeviceMessage(false),
      "No sound: no sound server or audio device could be opened. Install pulseaudio (or pipewire-pulse).");
}

}  // namespace
}  // namespace velmora
