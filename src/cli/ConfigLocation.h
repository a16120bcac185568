// Which chords.cfg velmora-cli reads: the one named, else the one in the working directory,
// else the default installed with the program.
#pragma once

#include <optional>
#include <string>

#include "cli/Commands.h"

namespace velmora::cli {

// The installed default: share/velmora/chords.cfg beside the program's own bin folder (so an
// unpacked or relocated installation finds its own), else the one of the install prefix.
std::string InstalledConfig();

// The path to read: `given` when there is one, else ./chords.cfg when it exists, else the
// installed default when that exists, else "chords.cfg" (whose absence the reader reports).
// With --verbose, says on standard error which file that is.
std::string ConfigToRead(const std::optional<std::string>& given, Io io);

}  // namespace velmora::cli
