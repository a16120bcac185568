// How one file reaches its target: a new file beside a regular file and its rename, or the bytes
// written into what the name opens, and how each is undone.
#include "files/PreparedWrite.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <vector>

namespace velmora {

namespace {

constexpr std::size_t CopyBlock = 1 << 20;

std::string Reason(int error) { return std::strerror(error); }

bool IsPermissionError(int error) {
  return error == EACCES || error == EPERM || error == EROFS || error == ENOENT;
}

// Where the bytes for an in-place target wait until they are complete.
std::string TemporaryFolder() {
  const char* folder = std::getenv("TMPDIR");
  return folder != nullptr && *folder != '\0' ? folder : "/tmp";
}

// Copies the whole of from (read from its start) to where to stands; false with errno set.
bool CopyAll(int from, int to) {
  std::vector<char> block(CopyBlock);
  for (off_t at = 0;;) {
    const ssize_t n = ::pread(from, block.data(), block.size(), at);
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) return false;
    if (n == 0) return true;
    if (!WriteAll(to, std::string_view(block.data(), static_cast<std::size_t>(n)))) return false;
    at += n;
  }
}

bool WriteAllAt(int fd, std::string_view bytes, off_t at) {
  while (!bytes.empty()) {
    const ssize_t n = ::pwrite(fd, bytes.data(), bytes.size(), at);
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) return false;
    bytes.remove_prefix(static_cast<std::size_t>(n));
    at += n;
  }
  return true;
}

}  // namespace

StagingFolder* StagingFolders::In(const std::string& folder, int& error) {
  auto& staging = Folders_[folder];
  if (!staging) staging = StagingFolder::Make(folder, error);
  return staging.get();
}

void StagingFolders::SyncEach() const {
  for (const auto& [folder, staging] : Folders_) {
    if (staging) staging->SyncParent();
  }
}

std::optional<WriteError> PreparedWrite::Fail(int error) const { return Fail(Reason(error)); }

std::optional<WriteError> PreparedWrite::Prepare(StagingFolders& folders, bool staged, bool keepOld) {
  int error = 0;
  auto target = Resolve(Path_, error);
  if (!target) return Fail(error);
  Target_ = std::move(*target);
  KeepOld_ = keepOld;
  // Another name for the same file would keep the old text after a rename.
  bool inPlace = Target_.InPlace || (Target_.Exists && Target_.Info.st_nlink > 1);
  if (!inPlace) {
    if (auto failure = PrepareRename(folders, keepOld, inPlace)) return failure;
  }
  if (inPlace) return PrepareInPlace(folders, staged, keepOld);
  Method_ = Method::Rename;
  return std::nullopt;
}

std::optional<WriteError> PreparedWrite::PrepareRename(StagingFolders& folders, bool keepOld, bool& inPlace) {
  int error = 0;
  Staging_ = folders.In(FolderOf(Target_.Name), error);
  if (Staging_ == nullptr) {
    // A folder that takes no new file may still hold a file that can be written.
    inPlace = Target_.Exists && IsPermissionError(error);
    return inPlace ? std::nullopt : Fail(error);
  }
  // No one but the owner may read it before it has the old file's owner and mode.
  File_ = Staging_->Create(Target_.Exists ? 0600 : 0666, Entry_);
  if (!File_.Valid()) return Fail(errno);
  if (Target_.Exists) {
    struct stat made {};
    if (::fstat(File_.Get(), &made) != 0) return Fail(errno);
    if ((made.st_uid != Target_.Info.st_uid || made.st_gid != Target_.Info.st_gid) &&
        ::fchown(File_.Get(), Target_.Info.st_uid, Target_.Info.st_gid) != 0) {
      // The owner cannot be kept: the file is written in place instead.
      File_ = Descriptor();
      inPlace = true;
      return std::nullopt;
    }
    // After the owner: a change of owner clears the set-id bits.
    if (::fchmod(File_.Get(), Target_.Info.st_mode & 07777) != 0) return Fail(errno);
    if (keepOld && !Staging_->Link(LeafOf(Target_.Name), Backup_)) Backup_.clear();  // then no undo
  }
  return std::nullopt;
}

std::optional<WriteError> PreparedWrite::PrepareInPlace(StagingFolders& folders, bool staged, bool keepOld) {
  Method_ = Method::InPlace;
  if (Target_.Stream < 0) {
    const bool fifo = S_ISFIFO(Target_.Info.st_mode);
    // Not blocking on the open: a FIFO with no reader fails at once instead of waiting forever.
    File_ =
        Descriptor(::open(Target_.Name.c_str(), O_WRONLY | O_NOCTTY | O_CLOEXEC | (fifo ? O_NONBLOCK : 0)));
    if (!File_.Valid()) return errno == ENXIO && fifo ? Fail("no program is reading from it") : Fail(errno);
    if (fifo) ::fcntl(File_.Get(), F_SETFL, ::fcntl(File_.Get(), F_GETFL) & ~O_NONBLOCK);
    if (::fstat(File_.Get(), &Target_.Info) != 0) return Fail(errno);
    if (keepOld && S_ISREG(Target_.Info.st_mode)) {
      const Descriptor old(::open(Target_.Name.c_str(), O_RDONLY | O_CLOEXEC));
      struct stat info {};
      if (old.Valid() && ::fstat(old.Get(), &info) == 0) {
        std::string bytes(static_cast<std::size_t>(info.st_size), '\0');
        if (::pread(old.Get(), bytes.data(), bytes.size(), 0) == info.st_size) Old_ = std::move(bytes);
      }
    }
  }
  if (staged) {
    const std::string folder = TemporaryFolder();
    int error = 0;
    StagingFolder* temporary = folders.In(folder, error);
    std::string entry;
    if (temporary != nullptr) Staged_ = temporary->Create(0600, entry);
    if (!Staged_.Valid()) {
      return Fail("no temporary file in " + folder + ": " + Reason(temporary != nullptr ? errno : error));
    }
  }
  return std::nullopt;
}

std::optional<WriteError> PreparedWrite::Append(std::string_view bytes) {
  const int fd = Renames() ? File_.Get() : Staged_.Get();
  if (!WriteAll(fd, bytes)) return Fail(errno);
  return std::nullopt;
}

std::optional<WriteError> PreparedWrite::Overwrite(off_t offset, std::string_view bytes) {
  const int fd = Renames() ? File_.Get() : Staged_.Get();
  if (!WriteAllAt(fd, bytes, offset)) return Fail(errno);
  return std::nullopt;
}

std::optional<WriteError> PreparedWrite::Finish() {
  const bool synced = ::fsync(File_.Get()) == 0;
  const int failure = errno;
  if (!File_.Close() && synced) return Fail(errno);
  if (!synced) return Fail(failure);
  return std::nullopt;
}

std::optional<WriteError> PreparedWrite::Rename() {
  if (!Staging_->MoveOut(Entry_, LeafOf(Target_.Name))) return Fail(errno);
  return std::nullopt;
}

void PreparedWrite::UndoRename() {
  const std::string leaf = LeafOf(Target_.Name);
  if (!Backup_.empty()) {
    Staging_->MoveOut(Backup_, leaf);
  } else if (!Target_.Exists) {
    Staging_->MoveIn(leaf, Entry_);  // the new file goes with the staging folder
  }
}

std::optional<std::string> PreparedWrite::PutInPlace(std::optional<std::string_view> bytes) {
  const int fd = Target_.Stream >= 0 ? Target_.Stream : File_.Get();
  const bool regular = Target_.Stream < 0 && S_ISREG(Target_.Info.st_mode);
  off_t size = 0;
  if (bytes) {
    size = static_cast<off_t>(bytes->size());
  } else {
    struct stat staged {};
    if (::fstat(Staged_.Get(), &staged) != 0) return Reason(errno);
    size = staged.st_size;
  }
  if (regular) {
    // Never truncated before the bytes are ready; without room the old text stays untouched.
    if (size > Target_.Info.st_size && ::fallocate(fd, 0, 0, size) != 0 && errno != EOPNOTSUPP &&
        errno != ENOSYS) {
      return Reason(errno);
    }
    if (::lseek(fd, 0, SEEK_SET) < 0) return Reason(errno);
  }
  if (!(bytes ? WriteAll(fd, *bytes) : CopyAll(Staged_.Get(), fd))) return Reason(errno);
  if (regular && ::ftruncate(fd, size) != 0) return Reason(errno);
  // A device or a pipe has nothing to sync; for them only the writes' own errors count.
  if (Target_.Stream < 0 && ::fsync(fd) != 0 && regular) return Reason(errno);
  return std::nullopt;
}

std::optional<WriteError> PreparedWrite::WriteInPlace(std::optional<std::string_view> bytes) {
  if (auto reason = PutInPlace(bytes)) return Fail(std::move(*reason));
  return std::nullopt;
}

void PreparedWrite::UndoInPlace() {
  if (Old_) PutInPlace(*Old_);
}

}  // namespace velmora
