// The subcommands of velmora-cli; each returns the exit status (0 ok, 1 rejected, 2 usage).
#pragma once

#include <iosfwd>
#include <string>
#include <vector>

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
int DiagramsCommand(const std::vector<std::string>& args, Io io);
int ChartCommand(const std::vector<std::string>& args, Io io);
int ReplayCommand(const std::vector<std::string>& args, Io io);

}  // namespace velmora::cli
