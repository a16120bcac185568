// How a write reaches its target: where a name leads, a temporary file beside a regular file, or
// the bytes written in place; and the all-or-none commit of a set of files.
#include "files/WriteFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <ctime>
#include <utility>

namespace velmora {

namespace {

constexpr int MaxLinkHops = 40;  // the kernel's own limit before ELOOP

std::string Reason(int error) { return std::strerror(error); }

// The folder part of a path, with its trailing slash ("" for a bare file name).
std::string FolderOf(const std::string& path) {
  const auto slash = path.rfind('/');
  return slash == std::string::npos ? std::string() : path.substr(0, slash + 1);
}

// Retries short writes; false with errno set on failure.
bool WriteAll(int fd, std::string_view bytes) {
  while (!bytes.empty()) {
    const ssize_t n = ::write(fd, bytes.data(), bytes.size());
    if (n < 0) {
      if (errno == EINTR) continue;
      return false;
    }
    bytes.remove_prefix(static_cast<std::size_t>(n));
  }
  return true;
}

class Descriptor {
 public:
  explicit Descriptor(int fd = -1) : Fd_(fd) {}
  ~Descriptor() {
    if (Fd_ >= 0) ::close(Fd_);
  }
  Descriptor(Descriptor&& other) noexcept : Fd_(other.Fd_) { other.Fd_ = -1; }
  Descriptor(const Descriptor&) = delete;
  Descriptor& operator=(const Descriptor&) = delete;
  Descriptor& operator=(Descriptor&&) = delete;
  int Get() const { return Fd_; }
  bool Valid() const { return Fd_ >= 0; }
  // Closes now, so a late write error (NFS reports them at close) is seen; errno is set on failure.
  bool Close() {
    const int fd = Fd_;
    Fd_ = -1;
    return ::close(fd) == 0;
  }

 private:
  int Fd_;
};

// Where a name leads. A symbolic link is followed to the name it finally stands for, so a new
// file replaces the target, never the link.
struct Target {
  std::string Name;     // the file that is written (the link's target, or the path itself)
  bool Exists = false;  // Info is set when it exists
  struct stat Info {};
  // The bytes go into what the name opens, not beside it: a device, a FIFO, a file reached
  // through /proc (what an open descriptor names), or a name that leads elsewhere than its chain.
  bool InPlace = false;
};

// Follows the links of path by hand, to know the folder the target lies in.
std::optional<std::string> FollowLinks(const std::string& path, bool& viaProc, int& error) {
  std::string name = path;
  for (int hop = 0; hop <= MaxLinkHops; ++hop) {
    viaProc = viaProc || name.starts_with("/proc/");
    struct stat info {};
    if (::lstat(name.c_str(), &info) != 0) {
      if (errno == ENOENT) return name;  // a new file, perhaps the target of a dangling link
      error = errno;
      return std::nullopt;
    }
    if (!S_ISLNK(info.st_mode)) return name;
    std::string link(static_cast<std::size_t>(info.st_size > 0 ? info.st_size : 255) + 1, '\0');
    const ssize_t n = ::readlink(name.c_str(), link.data(), link.size());
    if (n < 0) {
      error = errno;
      return std::nullopt;
    }
    link.resize(static_cast<std::size_t>(n));
    name = link.starts_with('/') ? link : FolderOf(name) + link;
  }
  error = ELOOP;
  return std::nullopt;
}

std::optional<Target> Resolve(const std::string& path, int& error) {
  if (path.empty()) {
    error = ENOENT;
    return std::nullopt;
  }
  Target target;
  // What the kernel reaches through the name: the truth about its type.
  struct stat reached {};
  const bool exists = ::stat(path.c_str(), &reached) == 0;
  if (!exists && errno != ENOENT) {
    error = errno;
    return std::nullopt;
  }
  if (exists && S_ISDIR(reached.st_mode)) {
    error = EISDIR;
    return std::nullopt;
  }
  bool viaProc = false;
  const auto name = FollowLinks(path, viaProc, error);
  if (!name) return std::nullopt;
  target.Name = *name;
  target.Exists = exists;
  target.Info = reached;
  if (exists) {
    struct stat found {};
    const bool same = ::stat(target.Name.c_str(), &found) == 0 && found.st_dev == reached.st_dev &&
                      found.st_ino == reached.st_ino;
    target.InPlace = !S_ISREG(reached.st_mode) || viaProc || !same;
    if (target.InPlace) target.Name = path;  // the kernel follows what our walk cannot
  }
  return target;
}

// Writes into what the name opens: never truncated before the bytes are ready, space reserved
// before the first byte lands, cut to the new length after the last.
std::optional<std::string> WriteInPlace(const Target& target, std::string_view bytes) {
  const bool fifo = S_ISFIFO(target.Info.st_mode);
  // Not blocking on the open: a FIFO with no reader fails at once instead of waiting forever.
  Descriptor fd(::open(target.Name.c_str(), O_WRONLY | O_NOCTTY | O_CLOEXEC | (fifo ? O_NONBLOCK : 0)));
  if (!fd.Valid()) return errno == ENXIO && fifo ? "no program is reading from it" : Reason(errno);
  if (fifo) ::fcntl(fd.Get(), F_SETFL, ::fcntl(fd.Get(), F_GETFL) & ~O_NONBLOCK);
  struct stat info {};
  if (::fstat(fd.Get(), &info) != 0) return Reason(errno);
  const bool regular = S_ISREG(info.st_mode);
  const auto size = static_cast<off_t>(bytes.size());
  if (regular && size > info.st_size && ::fallocate(fd.Get(), 0, 0, size) != 0 && errno != EOPNOTSUPP &&
      errno != ENOSYS) {
    return Reason(errno);  // not enough room: the old text is still untouched
  }
  if (!WriteAll(fd.Get(), bytes)) return Reason(errno);
  if (regular && ::ftruncate(fd.Get(), size) != 0) return Reason(errno);
  // A device or a pipe has nothing to sync; for them only the writes' own errors count.
  if (::fsync(fd.Get()) != 0 && regular) return Reason(errno);
  if (!fd.Close() && regular) return Reason(errno);
  return std::nullopt;
}

bool IsPermissionError(int error) {
  return error == EACCES || error == EPERM || error == EROFS || error == ENOENT;
}

// One file on its way: its target, and the complete temporary file beside it when it is to be
// renamed into place.
class PreparedWrite {
 public:
  PreparedWrite(std::string path, std::string_view bytes) : Path_(std::move(path)), Bytes_(bytes) {}
  PreparedWrite(const PreparedWrite&) = delete;
  PreparedWrite& operator=(const PreparedWrite&) = delete;
  PreparedWrite& operator=(PreparedWrite&&) = delete;
  // The temporary file belongs to one object only.
  PreparedWrite(PreparedWrite&& other) noexcept
      : Path_(std::move(other.Path_)),
        Bytes_(other.Bytes_),
        Target_(std::move(other.Target_)),
        Method_(other.Method_),
        Temporary_(std::exchange(other.Temporary_, {})) {}
  ~PreparedWrite() { Abandon(); }

  // Finds the target and, for a rename, writes and syncs the whole temporary file.
  std::optional<WriteError> Prepare() {
    int error = 0;
    auto target = Resolve(Path_, error);
    if (!target) return Fail(Reason(error));
    Target_ = std::move(*target);
    // Another name for the same file would keep the old text after a rename.
    if (Target_.InPlace || (Target_.Exists && Target_.Info.st_nlink > 1)) return Mark(InPlace);
    if (const auto reason = WriteTemporary(error)) {
      if (error == 0) return Fail(*reason);
      // A folder that takes no new file may still hold a file that can be written.
      if (Target_.Exists && IsPermissionError(error)) return Mark(InPlace);
      return Fail(*reason);
    }
    return Mark(Temporary_.empty() ? InPlace : Rename);
  }

  bool Renames() const { return Method_ == Rename; }
  const std::string& TargetName() const { return Target_.Name; }
  bool TargetExisted() const { return Target_.Exists; }

  // Moves the temporary file into place, or writes in place.
  std::optional<WriteError> Commit() {
    if (Method_ == InPlace) {
      if (const auto reason = WriteInPlace(Target_, Bytes_)) return Fail(*reason);
      return std::nullopt;
    }
    if (::rename(Temporary_.c_str(), Target_.Name.c_str()) != 0) return Fail(Reason(errno));
    Temporary_.clear();
    SyncFolder();
    return std::nullopt;
  }

  void Abandon() {
    if (!Temporary_.empty()) ::unlink(Temporary_.c_str());
    Temporary_.clear();
  }

 private:
  enum Method { Unprepared, Rename, InPlace };

  std::optional<WriteError> Fail(std::string reason) const { return WriteError{Path_, std::move(reason)}; }
  std::optional<WriteError> Mark(Method method) {
    Method_ = method;
    return std::nullopt;
  }

  // A new name of our own in the target's folder, so the rename stays on one file system.
  Descriptor CreateTemporary(int& error) {
    const std::string folder = FolderOf(Target_.Name);
    const auto stamp =
        static_cast<unsigned long>(std::time(nullptr)) ^ static_cast<unsigned long>(::getpid());
    for (unsigned long attempt = 0; attempt < 1000; ++attempt) {
      Temporary_ = folder + ".velmora-" + std::to_string(::getpid()) + "-" + std::to_string(stamp + attempt);
      Descriptor fd(::open(Temporary_.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666));
      if (fd.Valid()) return fd;
      if (errno != EEXIST) break;
    }
    error = errno;
    Temporary_.clear();
    return Descriptor();
  }

  // The whole text in a synced temporary file with the old file's owner and mode. Returns why it
  // failed (error set when the temporary could not be made at all), or nothing. When the owner
  // cannot be kept, the temporary file is dropped and the target is to be written in place.
  std::optional<std::string> WriteTemporary(int& error) {
    Descriptor fd = CreateTemporary(error);
    if (!fd.Valid()) return Reason(error);
    bool ok = WriteAll(fd.Get(), Bytes_);
    if (ok && Target_.Exists) {
      struct stat made {};
      ok = ::fstat(fd.Get(), &made) == 0;
      if (ok && (made.st_uid != Target_.Info.st_uid || made.st_gid != Target_.Info.st_gid) &&
          ::fchown(fd.Get(), Target_.Info.st_uid, Target_.Info.st_gid) != 0) {
        Abandon();
        return std::nullopt;
      }
      // After the owner: a change of owner clears the set-id bits.
      if (ok) ok = ::fchmod(fd.Get(), Target_.Info.st_mode & 07777) == 0;
    }
    if (ok) ok = ::fsync(fd.Get()) == 0;
    const int failure = errno;
    if (!fd.Close() && ok) return Reason(errno);
    if (!ok) return Reason(failure);
    return std::nullopt;
  }

  // The rename itself is durable only once the folder is synced.
  void SyncFolder() const {
    const std::string folder = FolderOf(Target_.Name);
    Descriptor fd(::open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (fd.Valid()) ::fsync(fd.Get());
  }

  std::string Path_;
  std::string_view Bytes_;
  Target Target_;
  Method Method_ = Unprepared;
  std::string Temporary_;
};

// A hard link to an existing file under a new name of its own, or "" when none can be made.
std::string SecondName(const std::string& file) {
  for (int attempt = 0; attempt < 100; ++attempt) {
    std::string name =
        FolderOf(file) + ".velmora-old-" + std::to_string(::getpid()) + "-" + std::to_string(attempt);
    if (::link(file.c_str(), name.c_str()) == 0) return name;
    if (errno != EEXIST) break;
  }
  return {};
}

}  // namespace

std::optional<WriteError> WriteFile(const std::string& path, std::string_view bytes) {
  PreparedWrite write(path, bytes);
  if (auto error = write.Prepare()) return error;
  return write.Commit();
}

std::optional<WriteError> WriteFiles(const std::vector<FileToWrite>& files) {
  std::vector<PreparedWrite> writes;
  writes.reserve(files.size());
  for (const FileToWrite& file : files) {
    writes.emplace_back(file.Path, file.Bytes);
    if (auto error = writes.back().Prepare()) return error;  // the temporaries go with `writes`
  }
  // Each file renamed over keeps a second name until all are in place, so a failed rename can
  // put every earlier one back.
  struct Done {
    const PreparedWrite* Write;
    bool Existed;
    std::string Backup;  // empty when no second name could be made
  };
  std::vector<Done> done;
  const auto undo = [&done] {
    for (auto it = done.rbegin(); it != done.rend(); ++it) {
      if (!it->Existed) {
        ::unlink(it->Write->TargetName().c_str());
      } else if (!it->Backup.empty()) {
        ::rename(it->Backup.c_str(), it->Write->TargetName().c_str());
      }
    }
  };
  for (PreparedWrite& write : writes) {
    if (!write.Renames()) continue;
    std::string backup = write.TargetExisted() ? SecondName(write.TargetName()) : std::string();
    if (auto error = write.Commit()) {
      if (!backup.empty()) ::unlink(backup.c_str());
      undo();
      return error;
    }
    done.push_back({&write, write.TargetExisted(), std::move(backup)});
  }
  for (const Done& d : done) {
    if (!d.Backup.empty()) ::unlink(d.Backup.c_str());
  }
  // Files that cannot be replaced by a rename go last, when every other one is in place.
  for (PreparedWrite& write : writes) {
    if (write.Renames()) continue;
    if (auto error = write.Commit()) return error;
  }
  return std::nullopt;
}

}  // namespace velmora
