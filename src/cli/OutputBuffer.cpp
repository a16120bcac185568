// Buffered writes to a file descriptor that remember why they failed.
#include "cli/OutputBuffer.h"

#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <ostream>

namespace velmora::cli {

// Collects output in a fixed buffer and passes it to a file descriptor when it is full, synced or
// destroyed. The first error other than an interrupted call is kept in Errno_ and never cleared,
// so all later writes fail and Problem can still name the cause. The descriptor is not closed
// here.
OutputBuffer::OutputBuffer(int fd) : Fd_(fd) { setp(Buffer_.data(), Buffer_.data() + Buffer_.size()); }

OutputBuffer::~OutputBuffer() { Drain(); }

std::string OutputBuffer::Problem() const { return Errno_ == 0 ? std::string() : std::strerror(Errno_); }

bool OutputBuffer::WriteAll(const char* data, std::size_t size) {
  while (size > 0 && Errno_ == 0) {
    // write may take only part of the block; the loop goes on with the rest.
    const ssize_t written = ::write(Fd_, data, size);
    if (written < 0) {
      // An interrupted call is simply tried again.
      if (errno != EINTR) Errno_ = errno;
      continue;
    }
    data += written;
    size -= static_cast<std::size_t>(written);
  }
  return Errno_ == 0;
}

bool OutputBuffer::Drain() {
  const bool ok = WriteAll(pbase(), static_cast<std::size_t>(pptr() - pbase()));
  // Emptied even after a failure, so unsent bytes are dropped.
  setp(Buffer_.data(), Buffer_.data() + Buffer_.size());
  return ok;
}

OutputBuffer::int_type OutputBuffer::overflow(int_type c) {
  if (!Drain()) return traits_type::eof();
  if (!traits_type::eq_int_type(c, traits_type::eof())) {
    *pptr() = traits_type::to_char_type(c);
    pbump(1);
  }
  // Called with eof there is no character to store, and not_eof keeps the result from looking like
  // a failure.
  return traits_type::not_eof(c);
}

std::streamsize OutputBuffer::xsputn(const char* data, std::streamsize size) {
  if (size <= epptr() - pptr()) {
    std::memcpy(pptr(), data, static_cast<std::size_t>(size));
    // pbump takes an int; size fits, being no more than the room left in the buffer.
    pbump(static_cast<int>(size));
    return size;
  }
  // Too large for what is left: out with the buffer, and the block written straight through.
  if (!Drain() || !WriteAll(data, static_cast<std::size_t>(size))) return 0;
  return size;
}

int OutputBuffer::sync() { return Drain() ? 0 : -1; }

std::string OutputProblem(const std::ostream& out) {
  // Any other kind of stream buffer gives a null pointer here, and so an empty reason.
  const auto* buffer = dynamic_cast<const OutputBuffer*>(out.rdbuf());
  return buffer == nullptr ? std::string() : buffer->Problem();
}

}  // namespace velmora::cli
