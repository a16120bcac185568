// Making and removing a staging folder, its numbered entries, and the renames between it and the
// folder beside it; every step is known to the signal handler before it is taken.
#include "files/StagingFolder.h"

#include <fcntl.h>
#include <sys/random.h>
#include <sys/stat.h>

#include <cerrno>

#include "files/CleanupOnSignal.h"

namespace velmora {

namespace {

constexpr char Letters[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
constexpr int RandomLetters = 8;

std::string RandomName() {
  unsigned char random[RandomLetters] = {};
  std::size_t got = 0;
  while (got < sizeof random) {
    const ssize_t n = ::getrandom(random + got, sizeof random - got, 0);
    if (n > 0) got += static_cast<std::size_t>(n);
  }
  std::string name = ".velmora-";
  for (unsigned char r : random) name += Letters[r % (sizeof Letters - 1)];
  return name;
}

}  // namespace

std::unique_ptr<StagingFolder> StagingFolder::Make(const std::string& folder, int& error) {
  std::unique_ptr<StagingFolder> staging(new StagingFolder);
  staging->Parent_ =
      Descriptor(::open(folder.empty() ? "." : folder.c_str(), O_PATH | O_DIRECTORY | O_CLOEXEC));
  if (!staging->Parent_.Valid()) {
    error = errno;
    return nullptr;
  }
  staging->Place_ = cleanup::Reserve();
  if (staging->Place_ < 0) {
    error = EMFILE;  // more staging folders at once than the handler keeps
    return nullptr;
  }
  // A random name is taken only where nothing has it yet, so the names never run out.
  for (;;) {
    std::string name = RandomName();
    cleanup::Arm(staging->Place_, staging->Parent_.Get(), name.c_str());
    if (::mkdirat(staging->Parent_.Get(), name.c_str(), 0700) == 0) {
      staging->Name_ = std::move(name);
      break;
    }
    error = errno;
    cleanup::Disarm(staging->Place_);
    if (error != EEXIST) return nullptr;
  }
  staging->Folder_ = Descriptor(::openat(staging->Parent_.Get(), staging->Name_.c_str(),
                                         O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC));
  // The umask may have taken the owner's own rights away.
  if (!staging->Folder_.Valid() || ::fchmod(staging->Folder_.Get(), 0700) != 0) {
    error = errno;
    return nullptr;
  }
  cleanup::SetFolder(staging->Place_, staging->Folder_.Get());
  return staging;
}

StagingFolder::~StagingFolder() {
  if (Folder_.Valid()) {
    for (unsigned k = 0; k < Entries_; ++k) ::unlinkat(Folder_.Get(), cleanup::EntryName(k).Text, 0);
  }
  if (!Name_.empty()) ::unlinkat(Parent_.Get(), Name_.c_str(), AT_REMOVEDIR);
  if (Place_ >= 0) {
    cleanup::Disarm(Place_);
    cleanup::Free(Place_);
  }
}

std::string StagingFolder::NextEntry() {
  // Known to the handler before it exists.
  cleanup::SetEntries(Place_, Entries_ + 1);
  return cleanup::EntryName(Entries_++).Text;
}

Descriptor StagingFolder::Create(mode_t mode, std::string& entry) {
  for (;;) {
    entry = NextEntry();
    Descriptor fd(
        ::openat(Folder_.Get(), entry.c_str(), O_RDWR | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, mode));
    if (fd.Valid() || errno != EEXIST) return fd;
  }
}

bool StagingFolder::Link(const std::string& name, std::string& entry) {
  entry = NextEntry();
  return ::linkat(Parent_.Get(), name.c_str(), Folder_.Get(), entry.c_str(), 0) == 0;
}

bool StagingFolder::MoveOut(const std::string& entry, const std::string& name) const {
  return ::renameat(Folder_.Get(), entry.c_str(), Parent_.Get(), name.c_str()) == 0;
}

bool StagingFolder::MoveIn(const std::string& name, const std::string& entry) const {
  return ::renameat(Parent_.Get(), name.c_str(), Folder_.Get(), entry.c_str()) == 0;
}

void StagingFolder::SyncParent() const {
  const Descriptor fd(::openat(Parent_.Get(), ".", O_RDONLY | O_DIRECTORY | O_CLOEXEC));
  if (fd.Valid()) ::fsync(fd.Get());
}

}  // namespace velmora
