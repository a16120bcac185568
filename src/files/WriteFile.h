// Writing a file the way an editor does, so that no write ever destroys what was there: the one
// helper behind the diagram window's Save, velmora-cli --output and every picture, sheet or sound.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace velmora {

struct WriteError {
  std::string Path;    // the name as the caller gave it
  std::string Reason;  // the system's words, about that name
  bool operator==(const WriteError&) const = default;
};

// Writes bytes to path:
// - a symbolic link is followed, and its target written as below; the link stays a link;
// - a regular file (or a new one) is written to a temporary file in a staging folder of its own
//   beside it (".velmora-" and random letters, mode 0700), synced and renamed over it, so a
//   failure leaves the old file whole; the temporary file has the old file's owner and mode
//   before its first byte (no one else may read it until then), so the new file keeps them;
// - where a rename would break other hard links, where the owner cannot be kept, or where the
//   folder takes no new files but the file itself can be written, the file is written in place,
//   its space reserved first where the file system allows;
// - standard output by any of its names (/dev/stdout, /dev/fd/1, /proc/self/fd/1; any open
//   descriptor of the program so) is written as a stream, from where it stands: never sought
//   or cut, as '>>' and a pipe expect;
// - anything else that is not a folder (a character device, a FIFO) is written in place; a FIFO
//   that no process reads is an error, never a wait.
// SIGINT, SIGTERM and SIGHUP during a write (where their action is the default) remove the
// temporary files before they end the program; the old file stays as it was.
std::optional<WriteError> WriteFile(const std::string& path, std::string_view bytes);

struct FileToWrite {
  std::string Path;
  std::string Bytes;
};

// Writes every file, all or none: every target is opened and every temporary file complete before
// the first file changes; the targets written in place (a FIFO, a device, a file with other hard
// links) come next, then the renames, which a signal does not interrupt. On any failure the
// temporary files are removed and every file that was there before is as it was (a regular file
// written in place gets its old bytes back; a FIFO or a device keeps what it was sent).
std::optional<WriteError> WriteFiles(const std::vector<FileToWrite>& files);

// A file written in parts, for what is too large to hold at once (a rendered sound): begun where
// WriteFile would write it, appended to block by block, then put in place by Commit as WriteFile
// puts its bytes. Until then the target is untouched: a regular file's bytes go to its temporary
// file beside it, those of a device, a FIFO or standard output wait in a temporary file in
// $TMPDIR (else /tmp). Ended without Commit, or by a signal, it leaves nothing behind.
class FileInProgress {
 public:
  // Every failure that can be known before the first byte is known here (no folder, no reader
  // on a FIFO, no permission).
  static std::variant<FileInProgress, WriteError> Begin(const std::string& path);
  FileInProgress(FileInProgress&&) noexcept;
  FileInProgress& operator=(FileInProgress&&) noexcept;
  ~FileInProgress();

  std::optional<WriteError> Append(std::string_view bytes);
  // Writes bytes over the ones appended from offset on: a header whose sizes are known only at
  // the end.
  std::optional<WriteError> Overwrite(std::uint64_t offset, std::string_view bytes);
  // Puts the file in place; once only.
  std::optional<WriteError> Commit();

 private:
  struct Parts;
  explicit FileInProgress(std::unique_ptr<Parts> parts);
  std::unique_ptr<Parts> Parts_;
};

}  // namespace velmora
