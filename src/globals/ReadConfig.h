// ReadConfig: the chords.cfg reader, one forward pass, one character at a time.
#pragma once

#include <cstdio>
#include <optional>
#include <string>
#include <string_view>

#include "globals/ConfigTables.h"

namespace velmora {

// No configuration needs more: a larger file, or one that grows while it is read, is refused.
inline constexpr long MaxConfigBytes = 1024 * 1024;
// No list can show a longer name; a longer one is refused, so every later step is bounded too.
inline constexpr std::size_t MaxNameLength = 64;

// Either the filled tables, or the one message the user is shown (and nothing else).
struct ConfigResult {
  ConfigTables Tables;
  std::optional<std::string> Message;  // set on failure; Windows-1252 bytes
  bool Ok() const { return !Message.has_value(); }
};

// Reads the file at path ("chords.cfg" in the working directory for the programs). Only a
// regular file is read: a device, a FIFO or a folder gets a message at once and is never waited
// on.
ConfigResult ReadConfig(const std::string& path = "chords.cfg");
// Reads configuration text already in memory (the same rules; for tests and tools).
ConfigResult ReadConfigText(std::string_view text);

}  // namespace velmora
