// The chord a command reads: the configuration loaded only for a symbol, its fault as status 1,
// and six strings at most.
#include "cli/ChordWords.h"

#include <gtest/gtest.h>

#include <sstream>

#include "support/ShippedTables.h"

namespace velmora::cli {
namespace {

TEST(ChordReaderConfig, IsReadOnlyForASymbolAndItsFaultIsStatusOne) {
  std::ostringstream out, err;
  std::istringstream in;
  ChordReader reader(std::string(VELMORA_FIXTURES_DIR "/no-such.cfg"), Io{in, out, err, false});
  const ChordRead notes = reader.Read("C E G", std::nullopt);
  EXPECT_TRUE(notes.Chord);
  const ChordRead symbol = reader.Read("Am", std::nullopt);
  EXPECT_FALSE(symbol.Chord);
  EXPECT_EQ(symbol.Status, 1);
  EXPECT_NE(symbol.Error.find("cannot open the configuration " VELMORA_FIXTURES_DIR
                              "/no-such.cfg: No such file or directory"),
            std::string::npos)
      << symbol.Error;
  EXPECT_EQ(reader.Read("Dm", std::nullopt).Status, 1);  // the same answer, not read again
  EXPECT_EQ(reader.ReadSymbol("Dm").Status, 1);
}

// The commands that put a chord on the strings refuse more than six notes; notes reads them all.
TEST(ChordReaderStrings, HoldSixNotes) {
  ChordReader reader(ShippedTables());
  const ChordRead wide = reader.Read("C13#11/G", std::nullopt);
  EXPECT_FALSE(wide.Chord);
  EXPECT_EQ(wide.Status, 2);
  EXPECT_EQ(wide.Error,
            "more than six different notes in \"C13#11/G\" (7); a chord on six strings has at most six");
  const ChordRead all = reader.ReadSymbol("C13#11/G");
  ASSERT_TRUE(all.Chord) << all.Error;
  EXPECT_EQ(all.Chord->Notes.Count(), 7);
  const ChordRead notes = reader.Read("C D E F G A B", std::nullopt);
  EXPECT_EQ(notes.Error, "more than six different notes (7); a chord on six strings has at most six");
}

}  // namespace
}  // namespace velmora::cli
