// Finding the configuration file of velmora-cli.
#include "cli/ConfigLocation.h"

#include <filesystem>
#include <ostream>
#include <system_error>

namespace velmora::cli {

namespace {

bool IsFile(const std::filesystem::path& path) {
  std::error_code error;
  return std::filesystem::is_regular_file(path, error);
}

}  // namespace

std::string InstalledConfig() {
  std::error_code error;
  const std::filesystem::path self = std::filesystem::read_symlink("/proc/self/exe", error);
  if (!error) {
    const auto beside = self.parent_path().parent_path() / VELMORA_DATA_SUBDIR / "chords.cfg";
    if (IsFile(beside)) return beside.string();
  }
  return std::string(VELMORA_INSTALLED_DATA_DIR) + "/chords.cfg";
}

std::string ConfigToRead(const std::optional<std::string>& given, Io io) {
  std::string path = "chords.cfg";
  if (given) {
    path = *given;
  } else if (!IsFile("chords.cfg")) {
    const std::string installed = InstalledConfig();
    if (IsFile(installed)) path = installed;
  }
  if (io.Verbose) io.Err << "velmora-cli: reading the configuration " << path << '\n';
  return path;
}

}  // namespace velmora::cli
