// velmora-cli play sounds what velmora-cli positions --best prints: the MIDI file it writes,
// read back, against the pitches of the printed frets.
#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "cli/Commands.h"
#include "fingering/FretsText.h"
#include "globals/StringPitch.h"
#include "sound/fluid/FluidSynthSound.h"
#include "sound/fluid/MidiReadBack.h"

namespace velmora {
namespace {

namespace fs = std::filesystem;

// Both commands get Chord as it stands. Tuning and Capo repeat by hand what its options say, so
// the expected pitches do not lean on the option parsing; when a case changes, change them
// together: {"--capo", "2", "A"} needs Capo 2.
struct BestCase {
  const char* Name;
  std::vector<std::string> Chord;  // the options and the chord, as both commands take them
  // Index 0 is a filler, so the index is the string's number.
  std::array<int, 7> Tuning;       // strings 1..6 as the options give it
  int Capo;
};
// GoogleTest finds this by argument-dependent lookup and prints the name rather than the raw bytes
// of the struct.
void PrintTo(const BestCase& c, std::ostream* os) { *os << c.Name; }

class PlaysTheBest : public ::testing::TestWithParam<BestCase> {};

TEST_P(PlaysTheBest, FingeringOfPositions) {
  const std::string config = std::string(VELMORA_SOURCE_DIR) + "/resources/chords.cfg";
  std::vector<std::string> args = {"--config", config, "--best"};
  args.insert(args.end(), GetParam().Chord.begin(), GetParam().Chord.end());
  std::istringstream none;
  std::ostringstream out, err;
  ASSERT_EQ(cli::PositionsCommand(args, {none, out, err, false}), 0) << err.str();
  // The frets end at the first double space. Without one, find gives npos and substr keeps the
  // whole output.
  const std::optional<Position> frets = ReadFrets(out.str().substr(0, out.str().find("  ")));
  ASSERT_TRUE(frets) << out.str();
  std::vector<int> expected;  // string 6 first, as the strum goes
  for (int s = 6; s >= 1; --s) {
    // A negative fret is a muted string and adds no pitch. Printed frets count from the capo, so
    // it is added back: fret 3 on string 6 above capo 2 is fret 5, A2 (45).
    if ((*frets)[s] >= 0)
      expected.push_back(StringPitch(s, GetParam().Tuning[s], (*frets)[s] + GetParam().Capo));
  }

  // The process id keeps test processes running at the same time out of each other's file.
  const fs::path file = fs::temp_directory_path() / ("velmora-best-" + std::to_string(::getpid()) + ".mid");
  std::vector<std::string> play = {"--config", config, "--output", file.string()};
  play.insert(play.end(), GetParam().Chord.begin(), GetParam().Chord.end());
  FluidSynthSound synth(std::vector<std::string>{});  // a MIDI file needs no SoundFont
  // Emptied so that the last check's message shows what play printed, not the positions.
  out.str("");
  ASSERT_EQ(cli::PlayCommand(play, {none, out, err, false}, synth), 0) << err.str();
  std::ifstream in(file, std::ios::binary);
  const listen::MidiHeard heard = listen::ReadMidi(std::string(std::istreambuf_iterator<char>(in), {}));
  // The bytes are already in memory; removing the file before the ASSERT leaves nothing behind
  // when the reading fails.
  fs::remove(file);
  ASSERT_TRUE(heard.Read);
  std::vector<int> pitches;
  for (const PlannedNote& note : heard.Notes) pitches.push_back(note.Pitch);
  // Lists are compared, not sets: the strum's order and a pitch doubled on two strings count too.
  EXPECT_EQ(pitches, expected) << out.str();
}

constexpr std::array<int, 7> Standard = {0, 5, 12, 8, 3, 10, 5};
constexpr std::array<int, 7> DropD = {0, 5, 12, 8, 3, 10, 3};

// Test names may hold only letters, digits and underscores, hence E7sharp9 for E7#9.
INSTANTIATE_TEST_SUITE_P(Chords, PlaysTheBest,
                         ::testing::Values(BestCase{"Bm", {"Bm"}, Standard, 0},
                                           BestCase{"E7sharp9", {"E7#9"}, Standard, 0},
                                           BestCase{"SlashChord", {"C/G"}, Standard, 0},
                                           BestCase{"Notes", {"G", "B", "D", "F"}, Standard, 0},
                                           BestCase{"AboveACapo", {"--capo", "2", "A"}, Standard, 2},
                                           BestCase{"AboveAHighCapo", {"--capo", "7", "Dm7"}, Standard, 7},
                                           BestCase{"DropD", {"--tuning", "D,A,D,G,B,E", "D"}, DropD, 0},
                                           BestCase{"Filtered", {"--filter", "F#m7"}, Standard, 0}),
                         [](const auto& info) { return std::string(info.param.Name); });

}  // namespace
}  // namespace velmora
