// Reading a whole file of text a user gave (a song, a script): all of it or a reason why not.
#pragma once

#include <cstddef>
#include <string>
#include <variant>

namespace velmora {

struct ReadError {
  std::string Reason;  // the system's words, or that the file is too large
};

// The bytes of the file at path (a FIFO or a device is read to its end), or why they cannot be
// read: it does not exist or cannot be opened, it is a folder, reading fails, or it holds more
// than `most` bytes (a device that never ends is refused once that much is read).
std::variant<std::string, ReadError> ReadWholeFile(const std::string& path, std::size_t most);

}  // namespace velmora
