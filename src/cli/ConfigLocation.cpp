// Finding the configuration file of velmora-cli, and saying why it cannot be used.
#include "cli/ConfigLocation.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <ostream>
#include <system_error>

#include "cli/CommandSupport.h"

namespace velmora::cli {

namespace {

// Anything by that name counts, a folder or a FIFO too: the reader then says what is wrong with
// it, rather than another file being read in its place.
bool Exists(const std::filesystem::path& path) {
  std::error_code error;
  return std::filesystem::symlink_status(path, error).type() != std::filesystem::file_type::not_found && !error;
}

std::filesystem::path OwnFolder() {
  std::error_code error;
  const std::filesystem::path self = std::filesystem::read_symlink("/proc/self/exe", error);
  return error ? std::filesystem::path() : self.parent_path();
}

// The build tree this program was built in, when it runs from there: a newcomer's first commands
// then find the source tree's configuration. An installed program is never there.
bool RunsFromItsBuildTree() {
  std::error_code error;
  const std::filesystem::path own = OwnFolder();
  return !own.empty() && std::filesystem::equivalent(own, VELMORA_BUILD_DIR, error) && !error;
}

}  // namespace

std::string InstalledConfig() {
  const std::filesystem::path own = OwnFolder();
  if (!own.empty()) {
    const auto beside = own.parent_path() / VELMORA_DATA_SUBDIR / "chords.cfg";
    if (Exists(beside)) return beside.string();
  }
  return std::string(VELMORA_INSTALLED_DATA_DIR) + "/chords.cfg";
}

std::string ConfigToRead(const std::optional<std::string>& given, Io io) {
  std::string path = "chords.cfg";
  const char* why = "";
  if (given) {
    path = *given;
  } else if (!Exists("chords.cfg")) {
    if (RunsFromItsBuildTree() && Exists(VELMORA_SOURCE_CONFIG)) {
      path = VELMORA_SOURCE_CONFIG;
      why = " (the source tree's: this velmora-cli runs from its build tree)";
    } else if (const std::string installed = InstalledConfig(); Exists(installed)) {
      path = installed;
      why = " (the one installed with velmora-cli)";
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
    return "cannot open the configuration " + path + ": " + std::strerror(error);
  }
  return path + ": " + OneLineUtf8(message);
}

}  // namespace velmora::cli
