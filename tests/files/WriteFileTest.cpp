// Writing files without ever destroying what was there: regular files, links, devices, FIFOs,
// hard links, other owners, standard output, failures part way, sets of files all or none, files
// written in parts, what another user can see of them, and signals that end the program.
#include "files/WriteFile.h"

#include "files/CleanupOnSignal.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/mount.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <future>
#include <iterator>
#include <optional>
#include <string>
#include <vector>

namespace velmora {

// GoogleTest finds this by argument-dependent lookup, so it has to sit in the namespace of
// WriteError and not in the unnamed one below. Failed comparisons then show the path and the
// reason instead of raw bytes.
void PrintTo(const WriteError& error, std::ostream* out) {
  *out << "'" << error.Path << "': " << error.Reason;
}

namespace {

namespace fs = std::filesystem;

// A file that cannot be opened reads as an empty string, the same as an empty file, so tests that
// care about the difference also check the folder's names. On a FIFO the open waits for a writer
// and the read runs until the writer closes.
std::string ReadBytes(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Truncates and writes through the existing inode, so mode, owner and other hard links stay. The
// stream is a temporary: its bytes are flushed and the file closed by the end of the statement.
void WriteBytes(const fs::path& path, const std::string& bytes) {
  std::ofstream(path, std::ios::binary) << bytes;
}

// The effective user root takes on for the permission tests. With an id other than 0 the kernel
// applies the permission bits that root passes by.
constexpr uid_t Nobody = 65534;

// Descriptor 1 is fd while it lives.
class StandardOutputTo {
 public:
  // The old descriptor 1 is duplicated first, since dup2 closes it. Afterwards 1 shares fd's open
  // file description, and with it the offset and the append flag. The caller still owns fd and
  // closes it.
  explicit StandardOutputTo(int fd) : Saved_(::dup(1)) {
    // Text already buffered by stdio belongs to the old output; unflushed, it could end up in fd.
    std::fflush(stdout);
    ::dup2(fd, 1);
  }
  // The dup2 also closes the redirected descriptor 1. In the pipe test that drops one of the two
  // write ends.
  ~StandardOutputTo() {
    ::dup2(Saved_, 1);
    ::close(Saved_);
  }
  // A copy would restore and close Saved_ a second time.
  StandardOutputTo(const StandardOutputTo&) = delete;
  StandardOutputTo& operator=(const StandardOutputTo&) = delete;

 private:
  int Saved_;
};

// $TMPDIR is folder while it lives: where the parts of a file for an in-place target wait.
class TemporaryFolderAt {
 public:
  // The folder is made before the variable points to it, and it is not removed here: tests place
  // it inside their own Folder, which TearDown clears.
  explicit TemporaryFolderAt(const fs::path& folder) {
    // Copied into a string, because the setenv below may invalidate the pointer getenv returned.
    if (const char* old = std::getenv("TMPDIR")) Old_ = old;
    fs::create_directories(folder);
    ::setenv("TMPDIR", folder.c_str(), 1);
  }
  ~TemporaryFolderAt() {
    // A variable that was unset has to become unset again; setting it to an empty text would be a
    // different state.
    if (Old_) {
      ::setenv("TMPDIR", Old_->c_str(), 1);
    } else {
      ::unsetenv("TMPDIR");
    }
  }
  TemporaryFolderAt(const TemporaryFolderAt&) = delete;
  TemporaryFolderAt& operator=(const TemporaryFolderAt&) = delete;

 private:
  // Holds nothing if TMPDIR was unset at construction.
  std::optional<std::string> Old_;
};

// Gives each test an empty folder of its own, so that a test can compare the complete list of
// names in it and notice a stray temporary file.
class WriteFileTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The process in the name: other builds may run the same tests at the same time.
    std::string name = "velmora-write-" + std::to_string(::getpid()) + "-" +
                       ::testing::UnitTest::GetInstance()->current_test_info()->name();
    // Names of parameterised tests contain a slash, such as "EndsTheProgram.../INT", which would
    // otherwise be taken as a folder inside a folder.
    std::replace(name.begin(), name.end(), '/', '-');
    Folder = fs::path(::testing::TempDir()) / name;
    // An earlier process with the same id may have left a folder of this name behind. Removing one
    // that does not exist is no error.
    fs::remove_all(Folder);
    fs::create_directories(Folder);
  }
  void TearDown() override {
    // Mounts come off before the folder is removed, because a mount point cannot be deleted.
    // Newest first takes a nested mount before the one it lies on, and MNT_DETACH works even while
    // something in it is still open.
    for (auto it = Mounts_.rbegin(); it != Mounts_.rend(); ++it) ::umount2(it->c_str(), MNT_DETACH);
    fs::remove_all(Folder);
  }

  // The names in a folder, so a temporary file left behind shows.
  static std::vector<std::string> Entries(const fs::path& folder) {
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(folder))
      names.push_back(entry.path().filename().string());
    // A directory iterator gives names in no defined order; sorting lets tests compare with a
    // fixed list. The listing does not go into subfolders.
    std::sort(names.begin(), names.end());
    return names;
  }

  // A small tmpfs of its own at the folder; false where mounting is refused.
  bool Mount(const fs::path& at, const char* size) {
    const std::string options = std::string("size=") + size;
    if (::mount("tmpfs", at.c_str(), "tmpfs", 0, options.c_str()) != 0) return false;
    // Recorded only after the mount succeeded, so TearDown unmounts nothing that was not mounted
    // here.
    Mounts_.push_back(at);
    return true;
  }

  fs::path Folder;

 private:
  std::vector<fs::path> Mounts_;
};

TEST_F(WriteFileTest, ARegularFileIsReplacedWholeKeepingItsMode) {
  const fs::path target = Folder / "d.txt";
  WriteBytes(target, std::string(100, '#'));
  // Owner-only access differs from what a new file usually gets, so a replacement that took the
  // default mode would show. The 100 old bytes are likewise longer than the 10 new ones, so an
  // uncut tail would show.
  fs::permissions(target, fs::perms::owner_read | fs::perms::owner_write);
  // The length is given because the text holds a zero byte: without it the string would end after
  // the first 6 bytes. The high byte and the mixed line ends would reveal any conversion of text.
  const std::string bytes("C\xBA  \r\n\0x\r\n", 10);
  EXPECT_EQ(WriteFile(target.string(), bytes), std::nullopt);
  EXPECT_EQ(ReadBytes(target), bytes);
  EXPECT_EQ(fs::status(target).permissions() & fs::perms::all,
            fs::perms::owner_read | fs::perms::owner_write);
  EXPECT_EQ(Entries(Folder), (std::vector<std::string>{"d.txt"})) << "no temporary file is left";

  EXPECT_EQ(WriteFile((Folder / "new.txt").string(), "new"), std::nullopt);
  EXPECT_EQ(ReadBytes(Folder / "new.txt"), "new");
}

TEST_F(WriteFileTest, AWriteThatFailsHalfwayLeavesTheOldFileWhole) {
  const fs::path target = Folder / "keep.txt";
  WriteBytes(target, "keep\r\n");
  // A file size limit makes the write fail after its first bytes, as a full disk would.
  rlimit old{};
  ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &old), 0);
  rlimit small = old;
  // Only the soft limit drops, so the old value can be set again without privileges. Of the 4096
  // bytes, 16 still fit.
  small.rlim_cur = 16;
  // By default SIGXFSZ ends the process. Ignored, it lets the write return EFBIG, which the test
  // expects as the reason.
  const auto oldHandler = std::signal(SIGXFSZ, SIG_IGN);
  ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &small), 0);
  const auto error = WriteFile(target.string(), std::string(4096, 'x'));
  // Limit and handler are restored before the first assertion, since a failing ASSERT returns at
  // once and would leave them in force for later tests.
  setrlimit(RLIMIT_FSIZE, &old);
  std::signal(SIGXFSZ, oldHandler);

  ASSERT_TRUE(error.has_value());
  EXPECT_EQ(error->Path, target.string());
  EXPECT_EQ(error->Reason, std::strerror(EFBIG));
  EXPECT_EQ(ReadBytes(target), "keep\r\n");
  EXPECT_EQ(Entries(Folder), (std::vector<std::string>{"keep.txt"}));
}

TEST_F(WriteFileTest, ASymbolicLinkStaysALinkAndItsTargetIsWritten) {
  fs::create_directory(Folder / "real");
  WriteBytes(Folder / "real" / "target.txt", "old");
  // A relative link counts from the link's own folder, not from the working directory, so
  // resolving it wrongly would miss the target.
  fs::create_symlink("real/target.txt", Folder / "link.txt");  // relative, as users make them
  fs::create_symlink("link.txt", Folder / "link2.txt");        // and a chain of two
  EXPECT_EQ(WriteFile((Folder / "link2.txt").string(), "new"), std::nullopt);
  EXPECT_TRUE(fs::is_symlink(Folder / "link.txt"));
  EXPECT_TRUE(fs::is_symlink(Folder / "link2.txt"));
  EXPECT_EQ(ReadBytes(Folder / "real" / "target.txt"), "new");
  // Looks into the target's folder too, because a temporary file could have been left there
  // instead of beside the link.
  EXPECT_EQ(Entries(Folder / "real"), (std::vector<std::string>{"target.txt"}));

  // A dangling link: the file it names is made, the link kept.
  fs::create_symlink("real/made.txt", Folder / "dangling.txt");
  EXPECT_EQ(WriteFile((Folder / "dangling.txt").string(), "made"), std::nullopt);
  EXPECT_TRUE(fs::is_symlink(Folder / "dangling.txt"));
  EXPECT_EQ(ReadBytes(Folder / "real" / "made.txt"), "made");
}

// Renaming a new file over a.txt would give that name a new inode: b.txt would keep its 50 old
// bytes and the link count would fall to 1. Going from 50 bytes to 5 also shows that the file is
// cut to its new length.
TEST_F(WriteFileTest, AFileWithOtherHardLinksIsWrittenInPlaceSoEveryNameSeesTheNewText) {
  WriteBytes(Folder / "a.txt", std::string(50, 'a'));
  fs::create_hard_link(Folder / "a.txt", Folder / "b.txt");
  EXPECT_EQ(WriteFile((Folder / "a.txt").string(), "short"), std::nullopt);
  EXPECT_EQ(ReadBytes(Folder / "a.txt"), "short");
  EXPECT_EQ(ReadBytes(Folder / "b.txt"), "short");
  EXPECT_EQ(fs::hard_link_count(Folder / "a.txt"), 2u);
  EXPECT_EQ(Entries(Folder), (std::vector<std::string>{"a.txt", "b.txt"}));
}

// A file newly made by root belongs to root, so a plain replacement would lose the owner, the
// group, or both. Owner, group and mode are therefore each set to something root's own files would
// not normally have.
TEST_F(WriteFileTest, AFileOfAnotherOwnerKeepsItsOwner) {
  if (::geteuid() != 0) GTEST_SKIP() << "only root can give a file to another user";
  const fs::path target = Folder / "theirs.txt";
  WriteBytes(target, "old");
  ASSERT_EQ(::chown(target.c_str(), 12345, 23456), 0);
  ASSERT_EQ(::chmod(target.c_str(), 0640), 0);
  EXPECT_EQ(WriteFile(target.string(), "new"), std::nullopt);
  struct stat info {};
  ASSERT_EQ(::stat(target.c_str(), &info), 0);
  EXPECT_EQ(info.st_uid, 12345u);
  EXPECT_EQ(info.st_gid, 23456u);
  EXPECT_EQ(info.st_mode & 07777, 0640u);
  EXPECT_EQ(ReadBytes(target), "new");
}

TEST_F(WriteFileTest, ACharacterDeviceIsWrittenInPlaceAndItsErrorsReported) {
  // /dev/full: every write fails for want of space. A node of our own, so /dev is not touched.
  const fs::path full = Folder / "full";
  if (::mknod(full.c_str(), S_IFCHR | 0666, makedev(1, 7)) != 0)
    GTEST_SKIP() << "cannot make a device node here: " << std::strerror(errno);
  const auto error = WriteFile(full.string(), "text");
  ASSERT_TRUE(error.has_value());
  EXPECT_EQ(error->Reason, std::strerror(ENOSPC));
  EXPECT_TRUE(fs::is_character_file(full)) << "the device must stay a device";

  // The null device accepts every write, which shows that the error above came from the device and
  // not from its being a device.
  const fs::path null = Folder / "null";
  ASSERT_EQ(::mknod(null.c_str(), S_IFCHR | 0666, makedev(1, 3)), 0);
  EXPECT_EQ(WriteFile(null.string(), "text"), std::nullopt);
  EXPECT_TRUE(fs::is_character_file(null));
  EXPECT_EQ(Entries(Folder), (std::vector<std::string>{"full", "null"}));
}

TEST_F(WriteFileTest, AFifoWithAReaderGetsTheBytesAndOneWithoutIsAnErrorNotAWait) {
  const fs::path fifo = Folder / "pipe";
  ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
  // Opening a FIFO for writing normally waits until a reader comes. With none here, such an open
  // would hang the test instead of returning this error.
  EXPECT_EQ(WriteFile(fifo.string(), "nobody"), (WriteError{fifo.string(), "no program is reading from it"}));

  // Runs in a second thread because its open waits for a writer, while WriteFile needs a reader to
  // be there already.
  auto reader = std::async(std::launch::async, [&] { return ReadBytes(fifo); });
  // The reader's open may come after ours; a few tries give it time without a fixed sleep.
  std::optional<WriteError> error;
  // At most 500 tries, 2 ms apart, so about one second of waiting. A try that comes before the
  // reader gives the error checked above.
  for (int attempt = 0; attempt < 500; ++attempt) {
    error = WriteFile(fifo.string(), "through the pipe");
    if (!error) break;
    ::usleep(2000);
  }
  EXPECT_EQ(error, std::nullopt);
  EXPECT_EQ(reader.get(), "through the pipe");
  EXPECT_TRUE(fs::is_fifo(fifo));
}

TEST_F(WriteFileTest, StandardOutputByItsNameIsWrittenInPlace) {
  // /dev/stdout leads through /proc to whatever descriptor 1 is: here a file of ours.
  const fs::path out = Folder / "out.txt";
  WriteBytes(out, "");
  const int saved = ::dup(1);
  const int fd = ::open(out.c_str(), O_WRONLY);
  ASSERT_GE(fd, 0);
  ::dup2(fd, 1);
  ::close(fd);
  // The result is kept and checked after descriptor 1 is back, so a failure message from
  // GoogleTest does not go into out.txt.
  const auto error = WriteFile("/dev/stdout", "to standard output");
  ::dup2(saved, 1);
  ::close(saved);
  EXPECT_EQ(error, std::nullopt);
  EXPECT_EQ(ReadBytes(out), "to standard output");
  EXPECT_TRUE(fs::is_symlink("/dev/stdout")) << "the name stays as it was";
}

TEST_F(WriteFileTest, StandardOutputByEveryNameIsWrittenOnFromWhereItStands) {
  // As '>>' hands it over (appending), and as '>' does after earlier output: never from the start,
  // never cut.
  const fs::path log = Folder / "log";
  for (const char* name : {"/dev/stdout", "/proc/self/fd/1", "/dev/fd/1"}) {
    for (const bool append : {true, false}) {
      // O_TRUNC drops what the previous round wrote. Without O_APPEND the offset stands at 8 after
      // "earlier\n", and descriptor 1 shares it. Writing from the start instead would give
      // "more\ner\n".
      const int fd = ::open(log.c_str(), O_WRONLY | O_CREAT | O_TRUNC | (append ? O_APPEND : 0), 0644);
      ASSERT_GE(fd, 0);
      ASSERT_EQ(::write(fd, "earlier\n", 8), 8);
      std::optional<WriteError> error;
      {
        const StandardOutputTo redirected(fd);
        error = WriteFile(name, "more\n");
      }
      ::close(fd);
      EXPECT_EQ(error, std::nullopt) << name;
      EXPECT_EQ(ReadBytes(log), "earlier\nmore\n")
          << name << (append ? " appended to" : " after earlier output");
    }
  }
  // And a pipe.
  int pipe[2];
  ASSERT_EQ(::pipe(pipe), 0);
  std::optional<WriteError> error;
  {
    const StandardOutputTo redirected(pipe[1]);
    error = WriteFile("/dev/stdout", "through the pipe");
  }
  ::close(pipe[1]);
  char got[64] = {};
  // "through the pipe" is 16 bytes and fits the pipe's buffer, so it can be written before anyone
  // reads. At most 63 bytes are read into the zeroed array, which leaves it terminated for the
  // comparison below.
  EXPECT_EQ(::read(pipe[0], got, sizeof got - 1), 16);
  ::close(pipe[0]);
  EXPECT_EQ(error, std::nullopt);
  EXPECT_STREQ(got, "through the pipe");
}

TEST_F(WriteFileTest, TheMessageGivesTheRealReasonForAFileThatCannotBeWritten) {
  // /proc takes no new files; the reason is the file's own, not a temporary file's.
  const auto error = WriteFile("/proc/version", "x");
  ASSERT_TRUE(error.has_value());
  EXPECT_EQ(error->Path, "/proc/version");
  // Rules out one reason without fixing another.
  EXPECT_NE(error->Reason, std::strerror(ENOENT));

  struct Case {
    std::string Target;
    int Error;
  };
  WriteBytes(Folder / "file", "x");
  fs::create_directory(Folder / "sub");
  // Each error must carry the path exactly as it was passed in. The cases cover a folder as
  // target, a parent that is missing and a parent that is a regular file.
  for (const Case& c :
       {Case{(Folder / "sub").string(), EISDIR}, Case{(Folder / "missing" / "d.txt").string(), ENOENT},
        Case{(Folder / "file" / "d.txt").string(), ENOTDIR}, Case{"", ENOENT}}) {
    EXPECT_EQ(WriteFile(c.Target, "x"), (WriteError{c.Target, std::strerror(c.Error)})) << c.Target;
  }
  EXPECT_EQ(Entries(Folder), (std::vector<std::string>{"file", "sub"}));
  EXPECT_EQ(ReadBytes(Folder / "file"), "x");
}

TEST_F(WriteFileTest, AWritableFileInAFolderThatTakesNoNewFilesIsWrittenInPlace) {
  const fs::path folder = Folder / "locked";
  fs::create_directory(folder);
  WriteBytes(folder / "keep.txt", "old text");
  // Root passes every permission check: the test takes the part of another user for the writes.
  const bool root = ::geteuid() == 0;
  if (root) {
    // Folder and file go to the other user, so that the owner bits set below apply to it. The
    // test's own Folder is opened to 0755 so that this user can get through to them.
    ASSERT_EQ(::chown(folder.c_str(), Nobody, Nobody), 0);
    ASSERT_EQ(::chown((folder / "keep.txt").c_str(), Nobody, Nobody), 0);
    ASSERT_EQ(::chmod(Folder.c_str(), 0755), 0);
  }
  // Read and search without write: names in the folder can be reached, but none can be added,
  // renamed or removed.
  fs::permissions(folder, fs::perms::owner_read | fs::perms::owner_exec);
  if (root) {
    // Changes the effective user alone. The real user stays root, which is what allows the switch
    // back.
    ASSERT_EQ(::seteuid(Nobody), 0);
  }
  const auto kept = WriteFile((folder / "keep.txt").string(), "new");
  const auto refused = WriteFile((folder / "new.txt").string(), "x");
  if (root) {
    ASSERT_EQ(::seteuid(0), 0);
  }
  // Write access returns so that TearDown can delete the file inside.
  fs::permissions(folder, fs::perms::owner_all);

  EXPECT_EQ(kept, std::nullopt);
  EXPECT_EQ(refused, (WriteError{(folder / "new.txt").string(), std::strerror(EACCES)}));
  EXPECT_EQ(ReadBytes(folder / "keep.txt"), "new");
  EXPECT_EQ(Entries(folder), (std::vector<std::string>{"keep.txt"}));
}

// --- A set of files ------------------------------------------------------------------------------

TEST_F(WriteFileTest, ASetWhoseLastFileCannotBeWrittenLeavesTheFolderAsItWas) {
  WriteBytes(Folder / "001-C.svg", "precious");
  // The obstacle is the last target, so the failure has to leave both the existing 001 and the not
  // yet existing 002 as they were.
  fs::create_directory(Folder / "003-C.svg");  // a name taken by a folder
  const std::vector<FileToWrite> files = {{(Folder / "001-C.svg").string(), "one"},
                                          {(Folder / "002-C.svg").string(), "two"},
                                          {(Folder / "003-C.svg").string(), "three"}};
  const auto error = WriteFiles(files);
  EXPECT_EQ(error, (WriteError{files[2].Path, std::strerror(EISDIR)}));
  EXPECT_EQ(Entries(Folder), (std::vector<std::string>{"001-C.svg", "003-C.svg"}));
  EXPECT_EQ(ReadBytes(Folder / "001-C.svg"), "precious");

  // The same set then succeeds, which shows that the folder was the only thing in its way.
  fs::remove(Folder / "003-C.svg");
  EXPECT_EQ(WriteFiles(files), std::nullopt);
  EXPECT_EQ(Entries(Folder), (std::vector<std::string>{"001-C.svg", "002-C.svg", "003-C.svg"}));
  EXPECT_EQ(ReadBytes(Folder / "001-C.svg"), "one");
  EXPECT_EQ(ReadBytes(Folder / "003-C.svg"), "three");
}

TEST_F(WriteFileTest, ASetThatFillsTheDiskLeavesTheFolderAsItWas) {
  const fs::path disk = Folder / "disk";
  fs::create_directory(disk);
  if (!Mount(disk, "64k")) GTEST_SKIP() << "cannot mount a tmpfs here: " << std::strerror(errno);
  WriteBytes(disk / "001-C.svg", "precious one");
  WriteBytes(disk / "002-C.svg", "precious two");
  std::vector<FileToWrite> files;
  // Nine files of 16 KiB make 144 KiB for a disk of 64 KiB. With the old files still there, space
  // runs out at the fourth new file at the latest.
  for (int i = 1; i <= 9; ++i)
    files.push_back({(disk / ("00" + std::to_string(i) + "-C.svg")).string(), std::string(16384, 'x')});
  const auto error = WriteFiles(files);
  ASSERT_TRUE(error.has_value());
  EXPECT_EQ(error->Reason, std::strerror(ENOSPC));
  EXPECT_EQ(Entries(disk), (std::vector<std::string>{"001-C.svg", "002-C.svg"}));
  EXPECT_EQ(ReadBytes(disk / "001-C.svg"), "precious one");
  EXPECT_EQ(ReadBytes(disk / "002-C.svg"), "precious two");
}

TEST_F(WriteFileTest, ASetWithATargetInPlaceThatFailsLeavesTheFolderAsItWas) {
  // Written in place: a file with a second name (first, and so put back), then one that fails.
  struct Case {
    const char* Name;
    bool (*Make)(const fs::path&);
    // A string of its own, since a later strerror call may overwrite the buffer an earlier one
    // returned.
    std::string Reason;
  };
  const Case cases[] = {
      {"a FIFO no one reads", [](const fs::path& p) { return ::mkfifo(p.c_str(), 0600) == 0; },
       "no program is reading from it"},
      {"a full device",
       [](const fs::path& p) { return ::mknod(p.c_str(), S_IFCHR | 0666, makedev(1, 7)) == 0; },
       std::strerror(ENOSPC)},
  };
  for (const Case& c : cases) {
    const fs::path folder = Folder / c.Name;
    fs::create_directory(folder);
    WriteBytes(folder / "001-C.svg", "precious");
    WriteBytes(folder / "keep.txt", "linked");
    // 002-C.svg shares its inode with keep.txt, so keep.txt shows whether the old text is back
    // after the failure.
    fs::create_hard_link(folder / "keep.txt", folder / "002-C.svg");
    if (!c.Make(folder / "003-C.svg")) {
      ADD_FAILURE() << "cannot make " << c.Name << ": " << std::strerror(errno);
      continue;
    }
    std::vector<FileToWrite> files;
    for (const char* name : {"001-C.svg", "002-C.svg", "003-C.svg", "004-C.svg"})
      files.push_back({(folder / name).string(), std::string("new ") + name});
    // The third target fails, so 001 and 002 come before the failure and 004 after it; 004 must
    // not appear in the folder.
    EXPECT_EQ(WriteFiles(files), (WriteError{files[2].Path, c.Reason})) << c.Name;
    EXPECT_EQ(Entries(folder), (std::vector<std::string>{"001-C.svg", "002-C.svg", "003-C.svg", "keep.txt"}))
        << c.Name;
    EXPECT_EQ(ReadBytes(folder / "001-C.svg"), "precious") << c.Name;
    EXPECT_EQ(ReadBytes(folder / "keep.txt"), "linked") << c.Name;
    EXPECT_EQ(fs::hard_link_count(folder / "keep.txt"), 2u) << c.Name;
    // Checks the type and does not read it: opening a FIFO without a writer would wait.
    EXPECT_FALSE(fs::is_regular_file(folder / "003-C.svg")) << c.Name;
  }
}

TEST_F(WriteFileTest, ASetOfMoreThanAThousandFilesIsWrittenWhole) {
  WriteBytes(Folder / "0001-C.svg", "old");
  std::vector<FileToWrite> files;
  for (int i = 1; i <= 1100; ++i) {
    char name[16];
    // Padding to four digits makes the sorted order the numeric one, which the checks of the first
    // and last name rely on. A name takes 10 characters and its terminator, within the 16.
    std::snprintf(name, sizeof name, "%04d-C.svg", i);
    files.push_back({(Folder / name).string(), "picture " + std::to_string(i)});
  }
  // Each temporary file is closed once complete: a set holds no descriptor per file.
  rlimit old{};
  ASSERT_EQ(getrlimit(RLIMIT_NOFILE, &old), 0);
  rlimit few = old;
  // 64 descriptors for 1100 files: holding one open per file would fail long before the end.
  few.rlim_cur = 64;
  ASSERT_EQ(setrlimit(RLIMIT_NOFILE, &few), 0);
  const auto error = WriteFiles(files);
  setrlimit(RLIMIT_NOFILE, &old);

  EXPECT_EQ(error, std::nullopt);
  const std::vector<std::string> names = Entries(Folder);
  // 0001-C.svg existed before and is replaced, so it adds no name to the 1100.
  ASSERT_EQ(names.size(), 1100u) << "no more, no fewer: nothing of the write is left";
  EXPECT_EQ(names.front(), "0001-C.svg");
  EXPECT_EQ(names.back(), "1100-C.svg");
  EXPECT_EQ(ReadBytes(Folder / "0001-C.svg"), "picture 1");
  EXPECT_EQ(ReadBytes(Folder / "1100-C.svg"), "picture 1100");
}

// --- A file written in parts ---------------------------------------------------------------------

TEST_F(WriteFileTest, AFileWrittenInPartsReachesItsTargetAtCommitAndNothingOfItIsLeftOtherwise) {
  // Lies inside Folder so that the test can list it and see whether parts were left there.
  const TemporaryFolderAt temporary(Folder / "tmp");
  struct Case {
    const char* Name;
    std::optional<std::string> Old;  // nothing: a new file
    bool Linked;                     // a second name: written in place, its parts wait in $TMPDIR
  };
  const std::string block(3 << 20, 'x');  // more than one block of a copy
  for (const Case& c : {Case{"new", std::nullopt, false}, Case{"regular", "old text", false},
                        Case{"linked", "old text", true}}) {
    for (const bool commit : {true, false}) {
      const fs::path folder = Folder / (std::string(c.Name) + (commit ? "-committed" : "-abandoned"));
      fs::create_directory(folder);
      const fs::path target = folder / "sound.wav";
      std::vector<std::string> names = {"sound.wav"};
      if (c.Old) WriteBytes(target, *c.Old);
      if (c.Linked) {
        fs::create_hard_link(target, folder / "second");
        // "second" sorts before "sound.wav", and Entries returns sorted names.
        names.insert(names.begin(), "second");
      }
      {
        // The inner scope ends the life of the file in progress before the folder is examined.
        // Without a Commit, that is how the write is abandoned.
        auto begun = FileInProgress::Begin(target.string());
        ASSERT_TRUE(std::holds_alternative<FileInProgress>(begun)) << std::get<WriteError>(begun).Reason;
        FileInProgress& file = std::get<FileInProgress>(begun);
        EXPECT_EQ(file.Append("HEAD...."), std::nullopt);
        EXPECT_EQ(file.Append(block), std::nullopt);
        // Replaces the first 4 of the 8 bytes "HEAD....", giving "head....", and leaves the block
        // after them as it is.
        EXPECT_EQ(file.Overwrite(0, "head"), std::nullopt);
        // The optional keeps a missing target apart from an empty one, which ReadBytes alone
        // cannot do.
        EXPECT_EQ(fs::exists(target) ? std::optional(ReadBytes(target)) : std::nullopt, c.Old)
            << c.Name << ": the target is untouched until the commit";
        if (commit) {
          EXPECT_EQ(file.Commit(), std::nullopt) << c.Name;
        }
      }
      if (commit) {
        EXPECT_EQ(ReadBytes(target), "head...." + block) << c.Name;
      } else {
        EXPECT_EQ(fs::exists(target) ? std::optional(ReadBytes(target)) : std::nullopt, c.Old) << c.Name;
        if (!c.Old) names.clear();
      }
      if (c.Linked) {
        EXPECT_EQ(ReadBytes(folder / "second"), ReadBytes(target)) << c.Name;
      }
      EXPECT_EQ(Entries(folder), names) << c.Name << (commit ? " committed" : " abandoned");
      EXPECT_EQ(Entries(Folder / "tmp"), std::vector<std::string>{}) << c.Name;
    }
  }
}

TEST_F(WriteFileTest, NoOtherUserCanReadTheTemporaryFileOfAPrivateFile) {
  if (::geteuid() != 0) GTEST_SKIP() << "only root can take the part of another user";
  // With Folder itself open to all, a refusal further down has to come from the temporary file or
  // a folder around it.
  ASSERT_EQ(::chmod(Folder.c_str(), 0755), 0);  // others may look into the folder itself
  for (const mode_t mode : {0600u, 0640u}) {
    const fs::path target = Folder / "private.txt";
    WriteBytes(target, "the old secret");
    ASSERT_EQ(::chmod(target.c_str(), mode), 0);
    auto begun = FileInProgress::Begin(target.string());
    ASSERT_TRUE(std::holds_alternative<FileInProgress>(begun)) << std::get<WriteError>(begun).Reason;
    FileInProgress& file = std::get<FileInProgress>(begun);
    std::vector<fs::path> temporaries;
    // Recursive, so that a temporary file in a subfolder is found as well.
    for (const auto& entry : fs::recursive_directory_iterator(Folder)) {
      if (entry.is_regular_file() && entry.path() != target) temporaries.push_back(entry.path());
    }
    ASSERT_EQ(temporaries.size(), 1u);
    // Before its first byte, the old file's mode.
    struct stat info {};
    ASSERT_EQ(::stat(temporaries[0].c_str(), &info), 0);
    EXPECT_EQ(info.st_mode & 07777, mode)
        << std::oct << "the temporary file's mode is " << (info.st_mode & 07777);
    ASSERT_EQ(file.Append(std::string(1 << 20, 's')), std::nullopt);

    ASSERT_EQ(::seteuid(Nobody), 0);
    const int secret = ::open(temporaries[0].c_str(), O_RDONLY);
    // Saved at once, because the seteuid and close calls that follow may change errno.
    const int error = errno;
    ASSERT_EQ(::seteuid(0), 0);
    if (secret >= 0) ::close(secret);
    EXPECT_LT(secret, 0) << "another user opened the temporary file of a file of mode " << std::oct << mode;
    EXPECT_EQ(error, EACCES);

    EXPECT_EQ(file.Commit(), std::nullopt);
    ASSERT_EQ(::stat(target.c_str(), &info), 0);
    EXPECT_EQ(info.st_mode & 07777, mode);
    EXPECT_EQ(fs::file_size(target), 1u << 20);
  }
}

// --- Signals -------------------------------------------------------------------------------------

class SignalDuringAWriteTest : public WriteFileTest, public ::testing::WithParamInterface<int> {};

// One target is replaced and the other, having a second name, is written in place, so parts wait
// in two places when the signal comes. Death by a signal runs no destructors, so the clean-up
// cannot come from the end of a scope.
TEST_P(SignalDuringAWriteTest, EndsTheProgramLeavingTheOldFilesAndNoTemporaryFile) {
  const TemporaryFolderAt temporary(Folder / "tmp");
  WriteBytes(Folder / "regular.wav", "old sound");
  WriteBytes(Folder / "linked.wav", "old linked sound");
  fs::create_hard_link(Folder / "linked.wav", Folder / "second");
  const int signal = GetParam();
  // The block runs in a child process, and the parent looks at what it left on disk. If the signal
  // did not end the child, _Exit(0) would, and KilledBySignal would not match.
  EXPECT_EXIT(
      {
        auto regular = FileInProgress::Begin((Folder / "regular.wav").string());
        auto linked = FileInProgress::Begin((Folder / "linked.wav").string());
        std::get<FileInProgress>(regular).Append(std::string(4 << 20, 'r'));
        std::get<FileInProgress>(linked).Append(std::string(4 << 20, 'l'));
        ::raise(signal);
        std::_Exit(0);
      },
      ::testing::KilledBySignal(signal), "");
  EXPECT_EQ(Entries(Folder), (std::vector<std::string>{"linked.wav", "regular.wav", "second", "tmp"}));
  EXPECT_EQ(Entries(Folder / "tmp"), std::vector<std::string>{});
  EXPECT_EQ(ReadBytes(Folder / "regular.wav"), "old sound");
  EXPECT_EQ(ReadBytes(Folder / "linked.wav"), "old linked sound");
}

// The generator turns each signal into a suffix such as "INT", so a failing case names its signal.
INSTANTIATE_TEST_SUITE_P(Signals, SignalDuringAWriteTest, ::testing::Values(SIGINT, SIGTERM, SIGHUP),
                         [](const auto& info) { return std::string(::sigabbrev_np(info.param)); });

TEST_F(WriteFileTest, ASignalDuringTheRenamesOfASetWaitsForTheirEnd) {
  const fs::path marker = Folder / "renamed";
  // The signal is raised while hold is alive, yet the marker must still be written; the child then
  // dies when the inner scope ends, before _Exit(0). Without the delay the marker would be missing
  // and read as empty below.
  EXPECT_EXIT(
      {
        {
          const cleanup::HoldSignals hold;
          ::raise(SIGTERM);
          WriteBytes(marker, "all renamed");
        }
        std::_Exit(0);
      },
      ::testing::KilledBySignal(SIGTERM), "");
  EXPECT_EQ(ReadBytes(marker), "all renamed");
}

}  // namespace
}  // namespace velmora
