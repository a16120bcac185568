// The shipped chords.cfg's tables, read once for a test program.
#pragma once

#include <gtest/gtest.h>

#include "globals/ReadConfig.h"

namespace velmora {

inline const ConfigTables& ShippedTables() {
  static const ConfigResult config = ReadConfig(VELMORA_SOURCE_DIR "/resources/chords.cfg");
  EXPECT_TRUE(config.Ok());
  return config.Tables;
}

}  // namespace velmora
