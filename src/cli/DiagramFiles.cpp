// Picture file names and the folder they go into.
#include "cli/DiagramFiles.h"

#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>

namespace velmora::cli {

std::string FileNameSafe(std::string_view chordName) {
  std::string safe;
  for (char c : chordName) {
    const bool keep = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') ||
                      c == '#' || c == '+' || c == '-';
    if (keep) {
      // The check is by byte value, not by locale, so "C/G" gives "C_G" on every system.
      safe += c;
    } else if (static_cast<unsigned char>(c) == 0xBA) {
      safe += "dim7";
    } else {
      safe += '_';
    }
  }
  return safe;
}

std::string PictureFileName(int number, int count, std::string_view chordName, std::string_view extension) {
  // A count of 12 gives width 3 and "007"; a count of 1500 gives width 4 and "0007".
  const std::size_t width = std::max<std::size_t>(3, std::to_string(count).size());
  std::string digits = std::to_string(number);
  // The guard keeps the unsigned subtraction from wrapping when number has more digits than width.
  if (digits.size() < width) digits.insert(0, width - digits.size(), '0');
  return digits + "-" + FileNameSafe(chordName) + std::string(extension);
}

std::string PathIn(const std::string& folder, const std::string& name) {
  return folder.ends_with('/') ? folder + name : folder + "/" + name;
}

std::optional<std::string> FolderProblem(const std::string& folder) {
  struct stat info {};
  // An empty name skips stat, so errno would be stale and ENOENT is used in its place.
  if (folder.empty() || ::stat(folder.c_str(), &info) != 0)
    return std::strerror(folder.empty() ? ENOENT : errno);
  if (!S_ISDIR(info.st_mode)) return std::strerror(ENOTDIR);
  // Creating a file in a folder takes both write and search permission. The answer holds only for
  // this moment, so a later write can still fail.
  if (::access(folder.c_str(), W_OK | X_OK) != 0) return std::strerror(errno);
  return std::nullopt;
}

}  // namespace velmora::cli
