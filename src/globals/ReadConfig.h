// ReadConfig: the chords.cfg reader, one forward pass, one character at a time.
#pragma once

#include <cstdio>
#include <optional>
#include <string>
#include <string_view>

#include "globals/ConfigTables.h"

namespace velmora {

// Either the filled tables, or the one message the user is shown (and nothing else).
struct ConfigResult {
  ConfigTables Tables;
  std::optional<std::string> Message;  // set on failure; Windows-1252 bytes
  bool Ok() const { return !Message.has_value(); }
};

// Reads the file at path ("chords.cfg" in the working directory for the programs).
ConfigResult ReadConfig(const std::string& path = "chords.cfg");
// Reads configuration text already in memory (the same rules; for tests and tools).
ConfigResult ReadConfigText(std::string_view text);

}  // namespace velmora
