// One file written at once or in parts, and the all-or-none order of a set: open everything,
// fill everything, write in place, rename, and undo in the reverse order.
#include "files/WriteFile.h"

#include "files/CleanupOnSignal.h"
#include "files/PreparedWrite.h"

namespace velmora {

std::optional<WriteError> WriteFile(const std::string& path, std::string_view bytes) {
  StagingFolders folders;
  PreparedWrite write(path);
  if (auto error = write.Prepare(folders, false, false)) return error;
  if (!write.Renames()) return write.WriteInPlace(bytes);
  if (auto error = write.Append(bytes)) return error;
  if (auto error = write.Finish()) return error;
  if (auto error = write.Rename()) return error;
  folders.SyncEach();
  return std::nullopt;
}

std::optional<WriteError> WriteFiles(const std::vector<FileToWrite>& files) {
  // Declared first, so they go last: the staging folders take what is left with them.
  StagingFolders folders;
  std::vector<PreparedWrite> writes;
  writes.reserve(files.size());
  for (const FileToWrite& file : files) {
    PreparedWrite& write = writes.emplace_back(file.Path);
    if (auto error = write.Prepare(folders, false, true)) return error;
    if (!write.Renames()) continue;
    // Closed once complete, so a set of any size holds no more descriptors than its in-place files.
    if (auto error = write.Append(file.Bytes)) return error;
    if (auto error = write.Finish()) return error;
  }
  // In place first: these are the writes that may still fail (a full device, a reader that went
  // away), and nothing has been renamed yet.
  const auto undoInPlace = [&writes](std::size_t upTo) {
    for (std::size_t j = 0; j < upTo; ++j) {
      if (!writes[j].Renames()) writes[j].UndoInPlace();
    }
  };
  for (std::size_t i = 0; i < writes.size(); ++i) {
    if (writes[i].Renames()) continue;
    if (auto error = writes[i].WriteInPlace(files[i].Bytes)) {
      undoInPlace(i + 1);
      return error;
    }
  }
  {
    // A signal now would leave some files renamed and others not.
    const cleanup::HoldSignals hold;
    for (std::size_t i = 0; i < writes.size(); ++i) {
      if (!writes[i].Renames()) continue;
      if (auto error = writes[i].Rename()) {
        for (std::size_t j = i; j-- > 0;) {
          if (writes[j].Renames()) writes[j].UndoRename();
        }
        undoInPlace(writes.size());
        return error;
      }
    }
  }
  folders.SyncEach();
  return std::nullopt;
}

struct FileInProgress::Parts {
  explicit Parts(const std::string& path) : Write(path) {}
  StagingFolders Folders;
  PreparedWrite Write;
  bool Committed = false;
};

FileInProgress::FileInProgress(std::unique_ptr<Parts> parts) : Parts_(std::move(parts)) {}
FileInProgress::FileInProgress(FileInProgress&&) noexcept = default;
FileInProgress& FileInProgress::operator=(FileInProgress&&) noexcept = default;
FileInProgress::~FileInProgress() = default;

std::variant<FileInProgress, WriteError> FileInProgress::Begin(const std::string& path) {
  auto parts = std::make_unique<Parts>(path);
  if (auto error = parts->Write.Prepare(parts->Folders, true, false)) return std::move(*error);
  return FileInProgress(std::move(parts));
}

std::optional<WriteError> FileInProgress::Append(std::string_view bytes) {
  return Parts_->Write.Append(bytes);
}

std::optional<WriteError> FileInProgress::Overwrite(std::uint64_t offset, std::string_view bytes) {
  return Parts_->Write.Overwrite(static_cast<off_t>(offset), bytes);
}

std::optional<WriteError> FileInProgress::Commit() {
  Parts& p = *Parts_;
  if (p.Committed) return std::nullopt;
  p.Committed = true;
  if (!p.Write.Renames()) return p.Write.WriteInPlace(std::nullopt);
  if (auto error = p.Write.Finish()) return error;
  if (auto error = p.Write.Rename()) return error;
  p.Folders.SyncEach();
  return std::nullopt;
}

}  // namespace velmora
