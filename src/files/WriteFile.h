// Writing a file the way an editor does, so that no write ever destroys what was there: the one
// helper behind the diagram window's Save, velmora-cli --output and every picture or sheet.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace velmora {

struct WriteError {
  std::string Path;    // the name as the caller gave it
  std::string Reason;  // the system's words, about that name
  bool operator==(const WriteError&) const = default;
};

// Writes bytes to path:
// - a symbolic link is followed, and its target written as below; the link stays a link;
// - a regular file (or a new one) is written to a temporary file in the same folder, synced and
//   renamed over it, so a failure leaves the old file whole; an existing file keeps its mode and
//   owner;
// - where a rename would break other hard links, where the owner cannot be kept, or where the
//   folder takes no new files but the file itself can be written, the file is written in place,
//   its space reserved first where the file system allows;
// - anything else that is not a folder (a character device, a FIFO) is written in place; a FIFO
//   that no process reads is an error, never a wait.
std::optional<WriteError> WriteFile(const std::string& path, std::string_view bytes);

struct FileToWrite {
  std::string Path;
  std::string Bytes;
};

// Writes every file, all or none: each goes to a temporary file first; only when all of them are
// complete are they renamed into place. On any failure the temporary files are removed and every
// file that was there before is as it was.
std::optional<WriteError> WriteFiles(const std::vector<FileToWrite>& files);

}  // namespace velmora
