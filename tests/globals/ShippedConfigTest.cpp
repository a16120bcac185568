// The chords.cfg that ships with Velmora, checked as data.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <fstream>
#include <iterator>
#include <set>
#include <string>

#include "globals/ReadConfig.h"

namespace velmora {
namespace {

const std::string ShippedPath = VELMORA_SOURCE_DIR "/resources/chords.cfg";

class ShippedConfig : public ::testing::Test {
 protected:
  void SetUp() override { ASSERT_TRUE(Result.Ok()) << *Result.Message; }
  const ConfigResult Result = ReadConfig(ShippedPath);
  const ConfigTables& T = Result.Tables;
};

// Nine 8-pixel characters fit a 95-pixel list beside its scroll bar; no two names alike.
template <typename Table>
void ExpectGoodNames(const Table& table, int first, int last, const char* section) {
  std::set<std::string> seen;
  for (int i = first; i <= last; ++i) {
    const std::string& name = table[static_cast<std::size_t>(i)].Name;
    SCOPED_TRACE(std::string(section) + " " + name);
    EXPECT_FALSE(name.empty());
    EXPECT_LE(name.size(), 9U);
    EXPECT_TRUE(seen.insert(name).second) << "duplicate name";
  }
}

TEST_F(ShippedConfig, OffersEnoughOfEachKind) {
  EXPECT_GE(T.ChordCount, 30);
  EXPECT_GE(T.ScaleCount, 15);
  EXPECT_GE(T.TuningCount, 10);
  ExpectGoodNames(T.Chords, 1, T.ChordCount, "chord");
  ExpectGoodNames(T.Scales, 0, T.ScaleCount, "scale");
  ExpectGoodNames(T.Tunings, 1, T.TuningCount, "tuning");
}

TEST_F(ShippedConfig, EveryChordAndScaleHoldsItsRootAndChordsDiffer) {
  std::set<std::set<int>> shapes;
  for (int i = 1; i <= T.ChordCount; ++i) {
    const auto& v = T.Chords[static_cast<std::size_t>(i)].Values;
    SCOPED_TRACE(T.Chords[static_cast<std::size_t>(i)].Name);
    EXPECT_NE(std::find(v.begin() + 1, v.end(), 1), v.end());
    // Two chord types with the same notes would name alike.
    EXPECT_TRUE(shapes.insert(std::set<int>(v.begin() + 1, v.end())).second) << "same notes as another";
  }
  for (int i = 1; i <= T.ScaleCount; ++i) {
    const auto& v = T.Scales[static_cast<std::size_t>(i)].Values;
    SCOPED_TRACE(T.Scales[static_cast<std::size_t>(i)].Name);
    EXPECT_NE(std::find(v.begin() + 1, v.end(), 1), v.end());
  }
}

TEST_F(ShippedConfig, StandardTuningComesFirst) {
  EXPECT_EQ(T.Tunings[1].Name, "Standard");
  EXPECT_EQ(T.Tunings[1].Values, (std::array<int, 7>{0, 5, 10, 3, 8, 12, 5}));
}

// The reader also takes a lone LF, so only a look at the bytes keeps the file in CR LF.
TEST(ShippedConfigBytes, EveryLineEndsWithCrLf) {
  std::ifstream in(ShippedPath, std::ios::binary);
  const std::string bytes{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  ASSERT_GE(bytes.size(), 2U);
  EXPECT_EQ(bytes.substr(bytes.size() - 2), "\r\n");
  for (std::size_t i = 0; i < bytes.size(); ++i) {
    if (bytes[i] == '\n') {
      EXPECT_TRUE(i > 0 && bytes[i - 1] == '\r') << "bare LF at byte " << i;
    }
    if (bytes[i] == '\r') {
      EXPECT_TRUE(i + 1 < bytes.size() && bytes[i + 1] == '\n') << "bare CR at byte " << i;
    }
  }
}

}  // namespace
}  // namespace velmora
