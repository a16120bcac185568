// Finding chords.cfg beyond the working directory.
#include "files/ConfigFiles.h"

#include <filesystem>
#include <system_error>

#include "files/XdgFolder.h"

namespace velmora {

namespace {

// Read from the link the kernel keeps to the running executable; empty when it cannot be read,
// which both callers check first.
std::filesystem::path ProgramFolder() {
  std::error_code error;
  const std::filesystem::path self = std::filesystem::read_symlink("/proc/self/exe", error);
  return error ? std::filesystem::path() : self.parent_path();
}

}  // namespace

bool AnythingAt(const std::string& path) {
  std::error_code error;
  // The link itself is looked at, not its target, so a dangling link counts as something there.
  return std::filesystem::symlink_status(path, error).type() != std::filesystem::file_type::not_found &&
         !error;
}

bool RunsFrom(const std::string& folder) {
  std::error_code error;
  const std::filesystem::path own = ProgramFolder();
  // Compares the folders themselves, not their spelling; a folder that does not exist gives false.
  return !own.empty() && std::filesystem::equivalent(own, folder, error) && !error;
}

std::string UserConfig(const char* xdgConfigHome, const char* home) {
  const std::string folder = XdgFolder(xdgConfigHome, home, ".config");
  // Joined to an empty folder, the name would become relative to the working directory.
  return folder.empty() ? folder : (std::filesystem::path(folder) / "velmora" / "chords.cfg").string();
}

std::string InstalledConfig(const std::string& dataSubdir, const std::string& installedDataDir) {
  const std::filesystem::path own = ProgramFolder();
  if (!own.empty()) {
    // With the program in /opt/v/bin and dataSubdir "share/v", this is /opt/v/share/v/chords.cfg.
    const auto beside = own.parent_path() / dataSubdir / "chords.cfg";
    if (AnythingAt(beside.string())) return beside.string();
  }
  // Not looked for here, so the path returned may name nothing.
  return installedDataDir + "/chords.cfg";
}

std::string FallbackConfig(const std::string& userConfig, const std::string& installedConfig) {
  if (!userConfig.empty() && AnythingAt(userConfig)) return userConfig;
  if (AnythingAt(installedConfig)) return installedConfig;
  return {};
}

}  // namespace velmora
