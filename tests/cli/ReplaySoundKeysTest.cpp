// velmora-cli replay takes the sound keys P and K as the window does, with no sound: every state
// block after them is the one before them, in both modes.
#include <gtest/gtest.h>

#include <sstream>

#include "cli/Commands.h"

namespace velmora::cli {
namespace {

TEST(ReplaySoundKeysTest, PAndKChangeNoState) {
  std::istringstream script(
      "state\nkey P\nkey K\nkey p\nstate\n"
      "key Numpad0\nstate\nkey P\nkey K\nstate\n");
  std::ostringstream out, err;
  const int status =
      ReplayCommand({"--config", VELMORA_SOURCE_DIR "/resources/chords.cfg"}, Io{script, out, err, false});
  ASSERT_EQ(status, 0) << err.str();
  EXPECT_EQ(err.str(), "");
  std::vector<std::string> blocks;
  std::istringstream lines(out.str());
  std::string line, block;
  while (std::getline(lines, line)) {
    if (line.empty()) {
      blocks.push_back(block);
      block.clear();
    } else {
      block += line + '\n';
    }
  }
  ASSERT_EQ(blocks.size(), 4U);
  EXPECT_EQ(blocks[0], blocks[1]);
  EXPECT_NE(blocks[1], blocks[2]) << "the mode switch shows in the state";
  EXPECT_EQ(blocks[2], blocks[3]);
}

}  // namespace
}  // namespace velmora::cli
