// A folder of our own for the temporary files of a write: made in the folder of the files they
// are to replace, so that a rename puts each in place; named ".velmora-" and eight random letters
// and digits, so names never run out; mode 0700, so no other user sees into it. Its entries are
// numbered. It goes, with whatever it still holds, when the object ends or a signal ends the
// program.
#pragma once

#include <sys/types.h>

#include <memory>
#include <string>

#include "files/Descriptor.h"

namespace velmora {

class StagingFolder {
 public:
  // In folder ("" for the working directory); nothing with error set when it cannot be made.
  static std::unique_ptr<StagingFolder> Make(const std::string& folder, int& error);
  ~StagingFolder();
  StagingFolder(const StagingFolder&) = delete;
  StagingFolder& operator=(const StagingFolder&) = delete;

  // A new empty file in it, open for reading and writing, with mode from the start (the umask
  // applies); entry is its name. An invalid descriptor with errno set on failure.
  Descriptor Create(mode_t mode, std::string& entry);
  // A second name in it for the file `name` of the folder beside it; false with errno set.
  bool Link(const std::string& name, std::string& entry);
  // Renames an entry over `name` of the folder beside it, and the other way; false with errno.
  bool MoveOut(const std::string& entry, const std::string& name) const;
  bool MoveIn(const std::string& name, const std::string& entry) const;
  // A rename is durable only once the folder it happened in is synced.
  void SyncParent() const;

 private:
  StagingFolder() = default;
  std::string NextEntry();

  Descriptor Parent_;
  Descriptor Folder_;
  std::string Name_;
  int Place_ = -1;
  unsigned Entries_ = 0;
};

}  // namespace velmora
