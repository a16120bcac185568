// Reading files whole through read(2), so a folder, a failure or an endless device is named.
#include "files/ReadFile.h"

#include <cerrno>
#include <cstring>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace velmora {

namespace {

// Gathers blocks until read returns 0 and asks for no size first, since a FIFO or a device has
// none to give; the caller closes fd.
std::variant<std::string, ReadError> ReadWholeDescriptor(int fd, std::size_t most) {
  std::string bytes;
  char buffer[65536];
  for (;;) {
    const ssize_t got = ::read(fd, buffer, sizeof buffer);
    if (got < 0) {
      if (errno == EINTR) continue;
      return ReadError{std::strerror(errno)};
    }
    if (got == 0) return bytes;
    // Checked before the append, so bytes never grows past most; a file of exactly most bytes
    // still passes.
    if (bytes.size() + static_cast<std::size_t>(got) > most) {
      return ReadError{"larger than " + std::to_string(most / (1024 * 1024)) + " MB"};
    }
    bytes.append(buffer, static_cast<std::size_t>(got));
  }
}

}  // namespace

std::variant<std::string, ReadError> ReadWholeFile(const std::string& path, std::size_t most) {
  const int fd = ::open(path.c_str(), O_RDONLY | O_NOCTTY | O_CLOEXEC);
  if (fd < 0) return ReadError{std::strerror(errno)};
  struct stat info {};
  // Opening a folder read-only succeeds, so it is caught here; if fstat fails, the read decides.
  if (::fstat(fd, &info) == 0 && S_ISDIR(info.st_mode)) {
    ::close(fd);
    return ReadError{std::strerror(EISDIR)};
  }
  // A failure is already text here, so close cannot change it through errno.
  auto read = ReadWholeDescriptor(fd, most);
  ::close(fd);
  return read;
}

}  // namespace velmora
