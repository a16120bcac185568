// The shipped chords.cfg as data: every chord type is named as its list entry says, on all roots.
#include <gtest/gtest.h>

#include <sstream>
#include <string>

#include "analysis/ChordNamer.h"
#include "globals/NoteNames.h"
#include "globals/NoteSet.h"
#include "globals/ReadConfig.h"

namespace velmora {
namespace {

// What the Chord box should say for an entry on a root: the entry's name after the root's,
// except the plain major triad (no suffix) and the diminished seventh (its sign).
std::string ExpectedName(const std::string& entry, int root) {
  std::string rootName(NoteNames[root]);
  if (entry == "maj") return rootName;
  if (entry == "dim7") return rootName + "\xBA";
  return rootName + entry;
}

TEST(ShippedChords, EveryChordTypeIsNamedAsListedOnEveryRoot) {
  const ConfigResult config = ReadConfig(VELMORA_SOURCE_DIR "/resources/chords.cfg");
  ASSERT_TRUE(config.Ok()) << *config.Message;
  ASSERT_GT(config.Tables.ChordCount, 0);

  // One line per failing entry and root, so the whole list is seen in one run.
  std::ostringstream failures;
  for (int i = 1; i <= config.Tables.ChordCount; ++i) {
    const chordrecord& entry = config.Tables.Chords[i];
    for (int root = 1; root <= 12; ++root) {
      noteset notes;
      for (int k = 1; k <= 6; ++k) notes.Add(IntervalNote(entry.Values[k], root));
      const std::string name = NameChordText(notes, root, 1);
      const std::string expected = ExpectedName(entry.Name, root);
      if (name != expected) {  // "None" never matches: every expected name starts with a root
        failures << "entry " << i << " '" << entry.Name << "' on " << NoteNames[root] << ": named '" << name
                 << "', expected '" << expected << "'\n";
      }
    }
  }
  EXPECT_EQ(failures.str(), "");
}

}  // namespace
}  // namespace velmora
