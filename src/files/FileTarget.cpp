// Following a name to its target by hand, to know the folder the target lies in, and knowing the
// names of the program's own descriptors.
#include "files/FileTarget.h"

#include <unistd.h>

#include <cerrno>
#include <string_view>

namespace velmora {

namespace {

constexpr int MaxLinkHops = 40;  // the kernel's own limit before ELOOP

// The descriptor a name stands for by its spelling, or -1.
int DescriptorNamed(const std::string& name) {
  static constexpr std::string_view Standard[] = {"/dev/stdin", "/dev/stdout", "/dev/stderr"};
  for (int fd = 0; fd < 3; ++fd) {
    if (name == Standard[fd]) return fd;
  }
  const std::string own = "/proc/" + std::to_string(::getpid()) + "/fd/";
  for (const std::string_view folder : {std::string_view("/dev/fd/"), std::string_view("/proc/self/fd/"),
                                        std::string_view("/proc/thread-self/fd/"), std::string_view(own)}) {
    if (!name.starts_with(folder)) continue;
    const std::string_view number = std::string_view(name).substr(folder.size());
    if (number.empty() || number.size() > 9 ||
        number.find_first_not_of("0123456789") != std::string_view::npos)
      return -1;
    return std::stoi(std::string(number));
  }
  return -1;
}

// Follows the links of path by hand, to know the folder the target lies in. Stops at a name of
// one of our descriptors (its link leads to no name a write could use).
std::optional<std::string> FollowLinks(const std::string& path, bool& viaProc, int& descriptor, int& error) {
  std::string name = path;
  for (int hop = 0; hop <= MaxLinkHops; ++hop) {
    viaProc = viaProc || name.starts_with("/proc/");
    descriptor = DescriptorNamed(name);
    if (descriptor >= 0) return name;
    struct stat info {};
    if (::lstat(name.c_str(), &info) != 0) {
      if (errno == ENOENT) return name;  // a new file, perhaps the target of a dangling link
      error = errno;
      return std::nullopt;
    }
    if (!S_ISLNK(info.st_mode)) return name;
    std::string link(static_cast<std::size_t>(info.st_size > 0 ? info.st_size : 255) + 1, '\0');
    const ssize_t n = ::readlink(name.c_str(), link.data(), link.size());
    if (n < 0) {
      error = errno;
      return std::nullopt;
    }
    link.resize(static_cast<std::size_t>(n));
    name = link.starts_with('/') ? link : FolderOf(name) + link;
  }
  error = ELOOP;
  return std::nullopt;
}

bool SameFile(const struct stat& a, const struct stat& b) {
  return a.st_dev == b.st_dev && a.st_ino == b.st_ino;
}

}  // namespace

std::string FolderOf(const std::string& path) {
  const auto slash = path.rfind('/');
  return slash == std::string::npos ? std::string() : path.substr(0, slash + 1);
}

std::string LeafOf(const std::string& path) {
  const auto slash = path.rfind('/');
  return slash == std::string::npos ? path : path.substr(slash + 1);
}

std::optional<Target> Resolve(const std::string& path, int& error) {
  if (path.empty()) {
    error = ENOENT;
    return std::nullopt;
  }
  Target target;
  // What the kernel reaches through the name: the truth about its type.
  struct stat reached {};
  const bool exists = ::stat(path.c_str(), &reached) == 0;
  if (!exists && errno != ENOENT) {
    error = errno;
    return std::nullopt;
  }
  if (exists && S_ISDIR(reached.st_mode)) {
    error = EISDIR;
    return std::nullopt;
  }
  bool viaProc = false;
  int descriptor = -1;
  const auto name = FollowLinks(path, viaProc, descriptor, error);
  if (!name) return std::nullopt;
  target.Name = *name;
  target.Exists = exists;
  target.Info = reached;
  if (exists) {
    struct stat open {};
    if (descriptor >= 0 && ::fstat(descriptor, &open) == 0 && SameFile(open, reached))
      target.Stream = descriptor;
    struct stat found {};
    const bool same = ::stat(target.Name.c_str(), &found) == 0 && SameFile(found, reached);
    target.InPlace = !S_ISREG(reached.st_mode) || viaProc || descriptor >= 0 || !same;
    if (target.InPlace) target.Name = path;  // the kernel follows what our walk cannot
  }
  return target;
}

}  // namespace velmora
