// The playability rule and the switch of the filter.
#include <gtest/gtest.h>

#include <ostream>

#include <sstream>
#include <string>

#include "positions/Browsing.h"
#include "support/FakeShell.h"

namespace velmora {
namespace {

struct PlayableCase {
  const char* Frets;  // strings 6 to 1, x muted
  bool Playable;
};
// The case by its words, for the test's name.
void PrintTo(const PlayableCase& c, std::ostream* os) { *os << c.Frets; }

// A stored candidate holds 0 on its muted strings, which lie below the root string: the rule
// must take them as muted, not open.
void ToCandidate(const std::string& frets, Position& candidate, int& rootString) {
  std::istringstream in(frets);
  candidate = {};
  rootString = 0;
  for (int s = 6; s >= 1; --s) {
    std::string word;
    in >> word;
    if (word == "x") continue;
    candidate[s] = std::stoi(word);
    if (rootString == 0) rootString = s;
  }
}

class PlayabilityTest : public ::testing::TestWithParam<PlayableCase> {};

TEST_P(PlayabilityTest, Rule) {
  Position candidate;
  int rootString = 0;
  ToCandidate(GetParam().Frets, candidate, rootString);
  EXPECT_EQ(IsPlayable(candidate, rootString), GetParam().Playable) << GetParam().Frets;
}

INSTANTIATE_TEST_SUITE_P(Positions, PlayabilityTest,
                         ::testing::Values(PlayableCase{"x 3 2 0 1 0", true},     // open C
                                           PlayableCase{"x 3 2 5 5 3", false},    // five fretted, four above
                                           PlayableCase{"x 3 5 5 5 3", true},     // barre at 3
                                           PlayableCase{"8 10 10 9 8 8", true},   // full barre high up
                                           PlayableCase{"x x 10 9 8 0", false},   // open treble high up
                                           PlayableCase{"0 7 9 9 9 7", true},     // open bass below a barre
                                           PlayableCase{"3 2 0 0 0 3", true},     // open G
                                           PlayableCase{"0 0 0 0 0 0", false},    // nothing fretted
                                           PlayableCase{"x 6 8 8 0 0", true},     // open strings below fret 7
                                           PlayableCase{"x 7 9 9 0 0", false}));  // ... but not from 7 up

TEST(ToggleFilterTest, SwitchesTheFilterAndTheCaption) {
  Globals g;
  testing::FakeShell shell;
  ToggleFilter(g, shell);
  EXPECT_EQ(g.FilterOn, 1);
  EXPECT_EQ(shell.Caption, "Velmora - filter ON");
  ToggleFilter(g, shell);
  EXPECT_EQ(g.FilterOn, 0);
  EXPECT_EQ(shell.Caption, "Velmora");
}

}  // namespace
}  // namespace velmora
