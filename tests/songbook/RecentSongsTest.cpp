// Open Recent's list: the latest song first, each once, the oldest dropped beyond the most; its
// text, and the file it is kept in between runs.
#include "songbook/RecentSongs.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "songbook/RecentSongsFile.h"

namespace velmora {
namespace {

using Paths = std::vector<std::string>;

// Checks the recent songs list in three layers: the list in memory, its text form with one path to
// a line, and the file that keeps that text between runs. The list and path tests touch no disk.
// The file tests work in a temporary folder made afresh for each test, and there an empty optional
// from Add or Remove means no error to report.
TEST(RecentSongsTest, TheLatestFirstEachOnceAndTheOldestDropped) {
  RecentSongs recent;
  recent.Add("/songs/shenandoah.cho");
  recent.Add("/songs/amazing-grace.cho");
  recent.Add("/songs/shenandoah.cho");
  EXPECT_EQ(recent.Paths(), (Paths{"/songs/shenandoah.cho", "/songs/amazing-grace.cho"}));
  recent.Remove("/songs/shenandoah.cho");
  EXPECT_EQ(recent.Paths(), (Paths{"/songs/amazing-grace.cho"}));
  // Most distinct paths push out everything added before. The last is 9.cho, so the names expected
  // below hold only while Most is 10.
  for (std::size_t i = 0; i < RecentSongs::Most; ++i) recent.Add("/songs/" + std::to_string(i) + ".cho");
  ASSERT_EQ(recent.Paths().size(), RecentSongs::Most);
  EXPECT_EQ(recent.Paths().front(), "/songs/9.cho");
  EXPECT_EQ(recent.Paths().back(), "/songs/0.cho") << "the oldest, amazing-grace, is gone";
  recent.Add("/songs/two\nlines.cho");
  EXPECT_EQ(recent.Paths().front(), "/songs/9.cho") << "a path no line can hold is not kept";
}

TEST(RecentSongsTest, TheTextReadsBackAsWrittenWhatNoPathCanBePassedOver) {
  RecentSongs recent;
  recent.Add("/home/ann/Songs/Amazing Grace.chopro");
  recent.Add("/home/ann/Chansons/À la claire fontaine.cho");
  EXPECT_EQ(RecentSongs::FromText(recent.Text()).Paths(), recent.Paths());

  using namespace std::string_literals;
  // The s suffix keeps the bytes after \0; as a plain C string the text would end there and /b.cho
  // would never be read. The second /a.cho adds nothing, and the last line counts without a
  // newline.
  const std::string text = "/a.cho\n\nrelative.cho\n/with\rcr.cho\n/nul\0.cho\n/a.cho\n/b.cho"s;
  EXPECT_EQ(RecentSongs::FromText(text).Paths(), (Paths{"/a.cho", "/b.cho"}));
  std::string many;
  for (int i = 0; i < 30; ++i) many += "/" + std::to_string(i) + ".cho\n";
  EXPECT_EQ(RecentSongs::FromText(many).Paths().size(), RecentSongs::Most);
}

TEST(RecentSongsTest, KeptInTheStateFolderTheXdgWay) {
  EXPECT_EQ(RecentSongsPath("/x/state", "/home/ann"), "/x/state/velmora/recent-songs");
  EXPECT_EQ(RecentSongsPath(nullptr, "/home/ann"), "/home/ann/.local/state/velmora/recent-songs");
  EXPECT_EQ(RecentSongsPath("relative", "/home/ann"), "/home/ann/.local/state/velmora/recent-songs");
  // With neither folder known the path is empty, which RecentSongsFile takes as a list for this
  // run only.
  EXPECT_EQ(RecentSongsPath("", nullptr), "");
}

class RecentSongsFileTest : public testing::Test {
 protected:
  void SetUp() override {
    // mkdtemp writes the real name over the X's, so this must be a writable array.
    char name[] = "/tmp/velmora-recent-XXXXXX";
    ASSERT_NE(::mkdtemp(name), nullptr);
    Dir_ = name;
  }
  void TearDown() override { std::filesystem::remove_all(Dir_); }
  std::string Dir_;
};

TEST_F(RecentSongsFileTest, EachChangeReadsTheFileFirstSoTwoProgramsShareIt) {
  const std::string path = Dir_ + "/state/velmora/recent-songs";
  RecentSongsFile first(path), second(path);
  EXPECT_TRUE(first.Read().Paths().empty()) << "no file yet";
  EXPECT_EQ(first.Add("/songs/a.cho"), std::nullopt);
  EXPECT_EQ(second.Add("/songs/b.cho"), std::nullopt);
  // first last saw only a.cho; b.cho survives because Add reads the file again before writing.
  EXPECT_EQ(first.Add("/songs/c.cho"), std::nullopt);
  EXPECT_EQ(first.Songs().Paths(), (Paths{"/songs/c.cho", "/songs/b.cho", "/songs/a.cho"}));
  EXPECT_EQ(second.Remove("/songs/a.cho"), std::nullopt);
  // A new object has nothing in memory, so this shows what reached the disk.
  EXPECT_EQ(RecentSongsFile(path).Read().Paths(), (Paths{"/songs/c.cho", "/songs/b.cho"}));
  struct stat folder {};
  ASSERT_EQ(::stat((Dir_ + "/state/velmora").c_str(), &folder), 0);
  EXPECT_EQ(folder.st_mode & 0777, 0700u);
}

TEST_F(RecentSongsFileTest, AFileThatCannotBeWrittenIsSaidTheListKeptForTheRun) {
  // A plain file in the folder's place makes creating the folder fail even for root, whom
  // permissions would not stop.
  std::ofstream(Dir_ + "/state") << "a file where the folder should be";
  RecentSongsFile recent(Dir_ + "/state/velmora/recent-songs");
  EXPECT_NE(recent.Add("/songs/a.cho"), std::nullopt);
  // The second failure must not lose a.cho, which is only in memory.
  EXPECT_NE(recent.Add("/songs/b.cho"), std::nullopt);
  EXPECT_EQ(recent.Songs().Paths(), (Paths{"/songs/b.cho", "/songs/a.cho"}));
  RecentSongsFile nowhere("");
  EXPECT_EQ(nowhere.Add("/songs/a.cho"), std::nullopt) << "no folder to keep it in: this run only";
  EXPECT_EQ(nowhere.Songs().Paths(), (Paths{"/songs/a.cho"}));
}

}  // namespace
}  // namespace velmora
