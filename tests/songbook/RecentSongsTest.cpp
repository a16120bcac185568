// Open Recent's list: the latest song first, each once, the oldest dropped beyond the most.
#include "songbook/RecentSongs.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace velmora {
namespace {

TEST(RecentSongsTest, TheLatestFirstEachOnceAndTheOldestDropped) {
  RecentSongs recent;
  recent.Add("/songs/shenandoah.cho");
  recent.Add("/songs/amazing-grace.cho");
  recent.Add("/songs/shenandoah.cho");
  EXPECT_EQ(recent.Paths(), (std::vector<std::string>{"/songs/shenandoah.cho", "/songs/amazing-grace.cho"}));
  recent.Remove("/songs/shenandoah.cho");
  EXPECT_EQ(recent.Paths(), (std::vector<std::string>{"/songs/amazing-grace.cho"}));
  for (std::size_t i = 0; i < RecentSongs::Most; ++i) recent.Add("/songs/" + std::to_string(i) + ".cho");
  ASSERT_EQ(recent.Paths().size(), RecentSongs::Most);
  EXPECT_EQ(recent.Paths().front(), "/songs/9.cho");
  EXPECT_EQ(recent.Paths().back(), "/songs/0.cho") << "the oldest, amazing-grace, is gone";
}

}  // namespace
}  // namespace velmora
