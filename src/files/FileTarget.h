// Where a name leads when it is written: the file at the end of its symbolic links, and whether
// the bytes go into what the name opens (a device, a FIFO, a file reached through /proc) or into
// one of the program's own open descriptors (standard output by any of its names).
#pragma once

#include <sys/stat.h>

#include <optional>
#include <string>

namespace velmora {

struct Target {
  std::string Name;     // the file that is written (the link's target, or the path itself)
  bool Exists = false;  // Info is set when it exists
  struct stat Info {};
  // The bytes go into what the name opens, not beside it: a device, a FIFO, a file reached
  // through /proc (what an open descriptor names), or a name that leads elsewhere than its chain.
  bool InPlace = false;
  // The descriptor the name stands for (/dev/stdout, /dev/fd/N, /proc/self/fd/N), or -1: it is
  // written as a stream, from where it stands, as '>>' or a pipe expects.
  int Stream = -1;
};

// The folder part of a path, with its trailing slash ("" for a bare file name).
std::string FolderOf(const std::string& path);
// The last part of a path, the name within its folder.
std::string LeafOf(const std::string& path);

// Where path leads; nothing with error set when it cannot be known or is a folder.
std::optional<Target> Resolve(const std::string& path, int& error);

}  // namespace velmora
