// The subcommands of velmora-cli; each returns the exit status (0 ok, 1 rejected, 2 usage).
#pragma once

#include <functional>
#include <iosfwd>
#include <optional>
#include <string>
#include <vector>

namespace velmora {
class Synth;
}

namespace velmora::cli {

struct Io {
  std::istream& In;
  std::ostream& Out;
  std::ostream& Err;
  // --verbose: say which files are read.
  bool Verbose = false;
};

int CheckConfigCommand(const std::vector<std::string>& args, Io io);
int NameCommand(const std::vector<std::string>& args, Io io);
int PositionsCommand(const std::vector<std::string>& args, Io io);
// Draws SVG pictures as PNG files of width x height pixels on white, or gives nothing when one
// cannot be drawn. Empty in a build without Qt.
using PngRenderer = std::function<std::optional<std::vector<std::string>>(
    const std::vector<std::string>& svgs, int width, int height)>;

int DiagramsCommand(const std::vector<std::string>& args, Io io, const PngRenderer& png = {});
int ChartCommand(const std::vector<std::string>& args, Io io);
int ReplayCommand(const std::vector<std::string>& args, Io io);
int PlayCommand(const std::vector<std::string>& args, Io io, Synth& synth);

}  // namespace velmora::cli
