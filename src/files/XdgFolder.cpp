// The XDG base folders.
#include "files/XdgFolder.h"

#include <filesystem>

namespace velmora {

std::string XdgFolder(const char* variable, const char* home, std::string_view underHome) {
  // An empty value fails the '/' test too, so home is tried next.
  if (variable != nullptr && variable[0] == '/') return variable;
  // underHome must stay relative: path's operator/ lets an absolute right side replace home.
  if (home != nullptr && home[0] != '\0') return (std::filesystem::path(home) / underHome).string();
  return {};
}

}  // namespace velmora
