// Finding the configuration file of velmora-cli, and saying why it cannot be used.
#include "cli/ConfigLocation.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <ostream>

#include "cli/CommandSupport.h"
#include "files/ConfigFiles.h"

namespace velmora::cli {

std::string InstalledConfig() {
  return velmora::InstalledConfig(VELMORA_DATA_SUBDIR, VELMORA_INSTALLED_DATA_DIR);
}

std::string ConfigToRead(const std::optional<std::string>& given, Io io) {
  std::string path = "chords.cfg";
  const char* why = "";
  if (given) {
    path = *given;
  } else if (!AnythingAt("chords.cfg")) {
    const std::string user = UserConfig(std::getenv("XDG_CONFIG_HOME"), std::getenv("HOME"));
    if (RunsFrom(VELMORA_BUILD_DIR) && AnythingAt(VELMORA_SOURCE_CONFIG)) {
      // A newcomer's first commands in the build tree find the source tree's configuration.
      path = VELMORA_SOURCE_CONFIG;
      why = " (the source tree's: this velmora-cli runs from its build tree)";
    } else if (const std::string found = FallbackConfig(user, InstalledConfig()); !found.empty()) {
      path = found;
      why = found == user ? " (your own, in your configuration folder)"
                          : " (the one installed with velmora-cli)";
    }
  }
  if (io.Verbose) io.Err << "velmora-cli: reading the configuration " << TerminalText(path) << why << '\n';
  return path;
}

std::string ConfigRefusal(const std::string& path, const std::string& message) {
  if (message == "Chords.cfg not found !") {
    // The reader's own words would name the file a second time, in another spelling.
    const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    const int error = fd < 0 ? errno : ENOENT;
    if (fd >= 0) ::close(fd);
    return "cannot open the configuration " + Shortened(path) + ": " + std::strerror(error);
  }
  return Shortened(path) + ": " + OneLineUtf8(message);
}

}  // namespace velmora::cli
