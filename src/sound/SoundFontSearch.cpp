// Looking for a SoundFont in the usual folders.
#include "sound/SoundFontSearch.h"

#include <unistd.h>

#include <filesystem>
#include <string_view>

namespace velmora {

namespace {

constexpr std::string_view KnownNames[] = {"default-GM.sf2", "FluidR3_GM.sf2", "TimGM6mb.sf2"};

bool IsReadableFile(const std::string& path) {
  std::error_code error;
  return std::filesystem::is_regular_file(path, error) && ::access(path.c_str(), R_OK) == 0;
}

}  // namespace

std::vector<std::string> SoundFontFolders(const char* variableValue) {
  if (variableValue == nullptr)
    return {"/usr/share/sounds/sf2", "/usr/share/soundfonts", "/usr/local/share/soundfonts"};
  std::vector<std::string> folders;
  std::string_view rest = variableValue;
  while (!rest.empty()) {
    const std::size_t colon = rest.find(':');
    const std::string_view folder = rest.substr(0, colon);
    if (!folder.empty()) folders.emplace_back(folder);
    if (colon == std::string_view::npos) break;
    rest.remove_prefix(colon + 1);
  }
  return folders;
}

std::optional<std::string> FindSoundFont(const std::vector<std::string>& folders) {
  for (const std::string& folder : folders) {
    for (std::string_view name : KnownNames) {
      std::string path = folder + (folder.ends_with('/') ? "" : "/") + std::string(name);
      if (IsReadableFile(path)) return path;
    }
  }
  return std::nullopt;
}

}  // namespace velmora
