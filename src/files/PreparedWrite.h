// One file on its way to its target, in the steps a set of files needs to be written all or none:
// everything opened and filled first, then written in place or renamed into place, and undone.
#pragma once

#include <sys/stat.h>

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "files/Descriptor.h"
#include "files/FileTarget.h"
#include "files/StagingFolder.h"
#include "files/WriteFile.h"

namespace velmora {

// The staging folders of one write or one set, one for each folder that receives a file.
class StagingFolders {
 public:
  // The one in folder, made on first use; nothing with error set when it cannot be made.
  StagingFolder* In(const std::string& folder, int& error);
  void SyncEach() const;

 private:
  std::map<std::string, std::unique_ptr<StagingFolder>> Folders_;
};

class PreparedWrite {
 public:
  explicit PreparedWrite(std::string path) : Path_(std::move(path)) {}
  PreparedWrite(PreparedWrite&&) = default;
  PreparedWrite(const PreparedWrite&) = delete;
  PreparedWrite& operator=(const PreparedWrite&) = delete;
  PreparedWrite& operator=(PreparedWrite&&) = delete;

  // Finds the target and opens what the bytes go into, so that every failure that can be known
  // before a byte is written is known now: a new file in a staging folder beside a regular file
  // (with the old file's owner and mode from the start), or the target itself. Where the bytes
  // come in parts (staged), those for an in-place target wait in the temporary folder. keepOld
  // keeps what is needed to undo: a second name of a file renamed over, the old bytes of a
  // regular file written in place.
  std::optional<WriteError> Prepare(StagingFolders& folders, bool staged, bool keepOld);

  bool Renames() const { return Method_ == Method::Rename; }

  // Into the new file (or the staged one); Overwrite rewrites bytes already appended.
  std::optional<WriteError> Append(std::string_view bytes);
  std::optional<WriteError> Overwrite(off_t offset, std::string_view bytes);

  // The new file complete: synced and closed, ready to be renamed.
  std::optional<WriteError> Finish();
  std::optional<WriteError> Rename();
  // Puts back what was there before the rename, where keepOld allowed it.
  void UndoRename();

  // Writes bytes into the target itself (the staged file when bytes is nothing): a regular file
  // has its room reserved first and is cut to the new length after; a descriptor of ours is
  // written as a stream.
  std::optional<WriteError> WriteInPlace(std::optional<std::string_view> bytes);
  // Puts back the old bytes of a regular file written in place, where keepOld kept them.
  void UndoInPlace();

 private:
  enum class Method { Unprepared, Rename, InPlace };

  std::optional<WriteError> Fail(std::string reason) const { return WriteError{Path_, std::move(reason)}; }
  std::optional<WriteError> Fail(int error) const;
  std::optional<WriteError> PrepareRename(StagingFolders& folders, bool keepOld, bool& inPlace);
  std::optional<WriteError> PrepareInPlace(StagingFolders& folders, bool staged, bool keepOld);
  std::optional<std::string> PutInPlace(std::optional<std::string_view> bytes);

  std::string Path_;
  Target Target_;
  Method Method_ = Method::Unprepared;
  bool KeepOld_ = false;
  // Renamed: the new file in the staging folder beside the target, and a second name of the old.
  StagingFolder* Staging_ = nullptr;
  std::string Entry_;
  std::string Backup_;
  Descriptor File_;  // the new file while it fills, or the target opened in place
  // In place: the bytes that wait for it, and the old bytes of a regular file.
  Descriptor Staged_;
  std::optional<std::string> Old_;
};

}  // namespace velmora
