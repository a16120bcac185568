// Writing files without ever destroying what was there: regular files, links, devices, FIFOs,
// hard links, other owners, failures part way, and sets of files all or none.
#include "files/WriteFile.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/mount.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <csignal>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <future>
#include <iterator>
#include <string>
#include <vector>

namespace velmora {

void PrintTo(const WriteError& error, std::ostream* out) {
  *out << "'" << error.Path << "': " << error.Reason;
}

namespace {

namespace fs = std::filesystem;

std::string ReadBytes(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

void WriteBytes(const fs::path& path, const std::string& bytes) {
  std::ofstream(path, std::ios::binary) << bytes;
}

class WriteFileTest : public ::testing::Test {
 protected:
  void SetUp() override {
    std::string name =
        std::string("velmora-write-") + ::testing::UnitTest::GetInstance()->current_test_info()->name();
    std::replace(name.begin(), name.end(), '/', '-');
    Folder = fs::path(::testing::TempDir()) / name;
    fs::remove_all(Folder);
    fs::create_directories(Folder);
  }
  void TearDown() override {
    for (auto it = Mounts_.rbegin(); it != Mounts_.rend(); ++it) ::umount2(it->c_str(), MNT_DETACH);
    fs::remove_all(Folder);
  }

  // The names in a folder, so a temporary file left behind shows.
  static std::vector<std::string> Entries(const fs::path& folder) {
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(folder))
      names.push_back(entry.path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
  }

  // A small tmpfs of its own at the folder; false where mounting is refused.
  bool Mount(const fs::path& at, const char* size) {
    const std::string options = std::string("size=") + size;
    if (::mount("tmpfs", at.c_str(), "tmpfs", 0, options.c_str()) != 0) return false;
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
  fs::permissions(target, fs::perms::owner_read | fs::perms::owner_write);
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
  small.rlim_cur = 16;
  const auto oldHandler = std::signal(SIGXFSZ, SIG_IGN);
  ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &small), 0);
  const auto error = WriteFile(target.string(), std::string(4096, 'x'));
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
  fs::create_symlink("real/target.txt", Folder / "link.txt");  // relative, as users make them
  fs::create_symlink("link.txt", Folder / "link2.txt");        // and a chain of two
  EXPECT_EQ(WriteFile((Folder / "link2.txt").string(), "new"), std::nullopt);
  EXPECT_TRUE(fs::is_symlink(Folder / "link.txt"));
  EXPECT_TRUE(fs::is_symlink(Folder / "link2.txt"));
  EXPECT_EQ(ReadBytes(Folder / "real" / "target.txt"), "new");
  EXPECT_EQ(Entries(Folder / "real"), (std::vector<std::string>{"target.txt"}));

  // A dangling link: the file it names is made, the link kept.
  fs::create_symlink("real/made.txt", Folder / "dangling.txt");
  EXPECT_EQ(WriteFile((Folder / "dangling.txt").string(), "made"), std::nullopt);
  EXPECT_TRUE(fs::is_symlink(Folder / "dangling.txt"));
  EXPECT_EQ(ReadBytes(Folder / "real" / "made.txt"), "made");
}

TEST_F(WriteFileTest, AFileWithOtherHardLinksIsWrittenInPlaceSoEveryNameSeesTheNewText) {
  WriteBytes(Folder / "a.txt", std::string(50, 'a'));
  fs::create_hard_link(Folder / "a.txt", Folder / "b.txt");
  EXPECT_EQ(WriteFile((Folder / "a.txt").string(), "short"), std::nullopt);
  EXPECT_EQ(ReadBytes(Folder / "a.txt"), "short");
  EXPECT_EQ(ReadBytes(Folder / "b.txt"), "short");
  EXPECT_EQ(fs::hard_link_count(Folder / "a.txt"), 2u);
  EXPECT_EQ(Entries(Folder), (std::vector<std::string>{"a.txt", "b.txt"}));
}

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

  const fs::path null = Folder / "null";
  ASSERT_EQ(::mknod(null.c_str(), S_IFCHR | 0666, makedev(1, 3)), 0);
  EXPECT_EQ(WriteFile(null.string(), "text"), std::nullopt);
  EXPECT_TRUE(fs::is_character_file(null));
  EXPECT_EQ(Entries(Folder), (std::vector<std::string>{"full", "null"}));
}

TEST_F(WriteFileTest, AFifoWithAReaderGetsTheBytesAndOneWithoutIsAnErrorNotAWait) {
  const fs::path fifo = Folder / "pipe";
  ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
  EXPECT_EQ(WriteFile(fifo.string(), "nobody"), (WriteError{fifo.string(), "no program is reading from it"}));

  auto reader = std::async(std::launch::async, [&] { return ReadBytes(fifo); });
  // The reader's open may come after ours; a few tries give it time without a fixed sleep.
  std::optional<WriteError> error;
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
  const auto error = WriteFile("/dev/stdout", "to standard output");
  ::dup2(saved, 1);
  ::close(saved);
  EXPECT_EQ(error, std::nullopt);
  EXPECT_EQ(ReadBytes(out), "to standard output");
  EXPECT_TRUE(fs::is_symlink("/dev/stdout")) << "the name stays as it was";
}

TEST_F(WriteFileTest, TheMessageGivesTheRealReasonForAFileThatCannotBeWritten) {
  // /proc takes no new files; the reason is the file's own, not a temporary file's.
  const auto error = WriteFile("/proc/version", "x");
  ASSERT_TRUE(error.has_value());
  EXPECT_EQ(error->Path, "/proc/version");
  EXPECT_NE(error->Reason, std::strerror(ENOENT));

  struct Case {
    std::string Target;
    int Error;
  };
  WriteBytes(Folder / "file", "x");
  fs::create_directory(Folder / "sub");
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
  constexpr uid_t Nobody = 65534;
  if (root) {
    ASSERT_EQ(::chown(folder.c_str(), Nobody, Nobody), 0);
    ASSERT_EQ(::chown((folder / "keep.txt").c_str(), Nobody, Nobody), 0);
    ASSERT_EQ(::chmod(Folder.c_str(), 0755), 0);
  }
  fs::permissions(folder, fs::perms::owner_read | fs::perms::owner_exec);
  if (root) {
    ASSERT_EQ(::seteuid(Nobody), 0);
  }
  const auto kept = WriteFile((folder / "keep.txt").string(), "new");
  const auto refused = WriteFile((folder / "new.txt").string(), "x");
  if (root) {
    ASSERT_EQ(::seteuid(0), 0);
  }
  fs::permissions(folder, fs::perms::owner_all);

  EXPECT_EQ(kept, std::nullopt);
  EXPECT_EQ(refused, (WriteError{(folder / "new.txt").string(), std::strerror(EACCES)}));
  EXPECT_EQ(ReadBytes(folder / "keep.txt"), "new");
  EXPECT_EQ(Entries(folder), (std::vector<std::string>{"keep.txt"}));
}

// --- A set of files ------------------------------------------------------------------------------

TEST_F(WriteFileTest, ASetWhoseLastFileCannotBeWrittenLeavesTheFolderAsItWas) {
  WriteBytes(Folder / "001-C.svg", "precious");
  fs::create_directory(Folder / "003-C.svg");  // a name taken by a folder
  const std::vector<FileToWrite> files = {{(Folder / "001-C.svg").string(), "one"},
                                          {(Folder / "002-C.svg").string(), "two"},
                                          {(Folder / "003-C.svg").string(), "three"}};
  const auto error = WriteFiles(files);
  EXPECT_EQ(error, (WriteError{files[2].Path, std::strerror(EISDIR)}));
  EXPECT_EQ(Entries(Folder), (std::vector<std::string>{"001-C.svg", "003-C.svg"}));
  EXPECT_EQ(ReadBytes(Folder / "001-C.svg"), "precious");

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
  for (int i = 1; i <= 9; ++i)
    files.push_back({(disk / ("00" + std::to_string(i) + "-C.svg")).string(), std::string(16384, 'x')});
  const auto error = WriteFiles(files);
  ASSERT_TRUE(error.has_value());
  EXPECT_EQ(error->Reason, std::strerror(ENOSPC));
  EXPECT_EQ(Entries(disk), (std::vector<std::string>{"001-C.svg", "002-C.svg"}));
  EXPECT_EQ(ReadBytes(disk / "001-C.svg"), "precious one");
  EXPECT_EQ(ReadBytes(disk / "002-C.svg"), "precious two");
}

}  // namespace
}  // namespace velmora
