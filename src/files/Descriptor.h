// An open file descriptor that closes itself, and writing all of a text to one.
#pragma once

#include <poll.h>
#include <unistd.h>

#include <cerrno>
#include <string_view>
#include <utility>

namespace velmora {

class Descriptor {
 public:
  explicit Descriptor(int fd = -1) : Fd_(fd) {}
  ~Descriptor() {
    if (Fd_ >= 0) ::close(Fd_);
  }
  Descriptor(Descriptor&& other) noexcept : Fd_(std::exchange(other.Fd_, -1)) {}
  Descriptor& operator=(Descriptor&& other) noexcept {
    if (this != &other) {
      if (Fd_ >= 0) ::close(Fd_);
      Fd_ = std::exchange(other.Fd_, -1);
    }
    return *this;
  }
  Descriptor(const Descriptor&) = delete;
  Descriptor& operator=(const Descriptor&) = delete;

  int Get() const { return Fd_; }
  bool Valid() const { return Fd_ >= 0; }
  // Closes now, so a late write error (NFS reports them at close) is seen; errno is set on failure.
  bool Close() { return ::close(std::exchange(Fd_, -1)) == 0; }

 private:
  int Fd_;
};

// Writes every byte, through short writes, interruptions and a descriptor that does not block
// (a terminal or a pipe handed over so); false with errno set on failure.
inline bool WriteAll(int fd, std::string_view bytes) {
  while (!bytes.empty()) {
    const ssize_t n = ::write(fd, bytes.data(), bytes.size());
    if (n < 0) {
      if (errno == EINTR) continue;
      if (errno == EAGAIN) {
        pollfd ready{fd, POLLOUT, 0};
        if (::poll(&ready, 1, -1) < 0 && errno != EINTR) return false;
        continue;
      }
      return false;
    }
    bytes.remove_prefix(static_cast<std::size_t>(n));
  }
  return true;
}

}  // namespace velmora
