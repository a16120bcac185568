// velmora-cli play: the notes it renders to WAV and writes to MIDI, read back from the files and
// checked against note lists worked out by hand; its errors and exit codes.
#include <gtest/gtest.h>

#include <ostream>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "cli/Commands.h"
#include "sound/fluid/ChordExpectation.h"
#include "sound/fluid/FluidSynthSound.h"
#include "sound/fluid/MidiReadBack.h"

namespace velmora {
namespace {

namespace fs = std::filesystem;

const std::string Config = std::string(VELMORA_SOURCE_DIR) + "/resources/chords.cfg";

// A Synth with no device: Play answers with the problem, Render is never wanted.
class DeviceLessSynth final : public Synth {
 public:
  std::optional<SoundProblem> Play(const NotePlan&) override {
    ++Plays;
    return SoundProblem{SoundProblem::Kind::NoDevice, "No sound: no sound server."};
  }
  std::variant<Pcm, SoundProblem> Render(const NotePlan&) override {
    return SoundProblem{SoundProblem::Kind::NoSynth, "not wanted"};
  }
  int Plays = 0;
};

class PlayCommandTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Folder_ = fs::temp_directory_path() / ("velmora-play-" + std::to_string(::getpid()) + "-" +
                                           ::testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::create_directories(Folder_);
  }
  void TearDown() override { fs::remove_all(Folder_); }

  std::string Path(const std::string& name) const { return (Folder_ / name).string(); }

  int Run(std::vector<std::string> args, Synth& synth, const std::string& input = "") {
    args.insert(args.begin(), {"--config", Config});
    std::istringstream in(input);
    Out_.str("");
    Err_.str("");
    return cli::PlayCommand(args, cli::Io{in, Out_, Err_, false}, synth);
  }
  int Run(std::vector<std::string> args, const std::string& input = "") {
    FluidSynthSound synth;
    return Run(std::move(args), synth, input);
  }

  std::string Read(const std::string& name) const {
    std::ifstream file(Path(name), std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(file), {});
  }

  // The samples of a WAV file this command wrote: its 44-byte header checked, then the data.
  std::vector<double> WavSamples(const std::string& name) const {
    const std::string bytes = Read(name);
    EXPECT_GT(bytes.size(), 44U);
    if (bytes.size() <= 44) return {};
    EXPECT_EQ(bytes.substr(0, 4), "RIFF");
    EXPECT_EQ(bytes.substr(8, 8), "WAVEfmt ");
    EXPECT_EQ(bytes.substr(22, 2), std::string("\x02\x00", 2));          // stereo
    EXPECT_EQ(bytes.substr(24, 4), std::string("\x44\xAC\x00\x00", 4));  // 44100 Hz
    EXPECT_EQ(bytes.substr(34, 2), std::string("\x10\x00", 2));          // 16 bits
    Pcm pcm;
    for (std::size_t i = 44; i + 1 < bytes.size(); i += 2) {
      pcm.Samples.push_back(static_cast<std::int16_t>(static_cast<unsigned char>(bytes[i]) |
                                                      static_cast<unsigned char>(bytes[i + 1]) << 8));
    }
    return listen::Mono(pcm);
  }

  std::ostringstream Out_, Err_;
  fs::path Folder_;
};

struct WavCase {
  const char* Name;
  std::vector<std::string> Args;
  std::vector<int> Pitches;  // the first position's frets turned into pitches by hand
};
void PrintTo(const WavCase& c, std::ostream* os) { *os << c.Name; }

class PlayWavTest : public PlayCommandTest, public ::testing::WithParamInterface<WavCase> {};

TEST_P(PlayWavTest, RendersExactlyTheNotesOfTheChord) {
  std::vector<std::string> args = GetParam().Args;
  args.insert(args.begin(), {"--output", Path("chord.wav")});
  ASSERT_EQ(Run(args), 0) << Err_.str();
  EXPECT_EQ(Err_.str(), "");
  const std::vector<double> x = WavSamples("chord.wav");
  listen::ExpectChordOf(x, GetParam().Pitches, listen::Frame(listen::ChordFromMs), listen::ChordWindow);
}

INSTANTIATE_TEST_SUITE_P(
    Chords, PlayWavTest,
    ::testing::Values(
        // x 3 2 0 1 0: C3 E3 G3 C4 E4.
        WavCase{"CMajor", {"C", "E", "G"}, {48, 52, 55, 60, 64}},
        // Drop D, 0 0 0 2 3 2: D2 A2 D3 A3 D4 F#4.
        WavCase{"DMajorInDropD", {"--tuning", "D,A,D,G,B,E", "D", "F#", "A"}, {38, 45, 50, 57, 62, 66}},
        // What Ctrl lights: keys 13 17 20, C4 E4 G4.
        WavCase{"CMajorOnThePiano", {"--piano", "C", "E", "G"}, {60, 64, 67}}),
    [](const auto& info) { return std::string(info.param.Name); });

TEST_F(PlayCommandTest, ABatchPlaysOneChordABarInTheWavFile) {
  ASSERT_EQ(Run({"--output", Path("two.wav"), "-"}, "C E G\nA C E\n"), 0) << Err_.str();
  const std::vector<double> x = WavSamples("two.wav");
  // x 0 2 2 1 0: A2 E3 A3 C4 E4, a bar (2 s) after the first chord.
  listen::ExpectChordOf(x, {48, 52, 55, 60, 64}, listen::Frame(400), 32768);
  listen::ExpectChordOf(x, {45, 52, 57, 60, 64}, listen::Frame(BarMs + 400), 32768);
}

struct MidiCase {
  const char* Name;
  std::vector<std::string> Args;
  std::string Input;
  int Program;
  std::vector<std::pair<int, int>> Notes;  // (start in ms, pitch)
};
void PrintTo(const MidiCase& c, std::ostream* os) { *os << c.Name; }

class PlayMidiTest : public PlayCommandTest, public ::testing::WithParamInterface<MidiCase> {};

TEST_P(PlayMidiTest, WritesTheNotesAtTheirTimes) {
  std::vector<std::string> args = GetParam().Args;
  args.insert(args.begin(), {"--output", Path("notes.mid")});
  // A MIDI file needs no SoundFont.
  FluidSynthSound synth(std::vector<std::string>{});
  ASSERT_EQ(Run(args, synth, GetParam().Input), 0) << Err_.str();
  const listen::MidiHeard heard = listen::ReadMidi(Read("notes.mid"));
  ASSERT_TRUE(heard.Read);
  EXPECT_EQ(heard.Programs, (std::vector<int>{GetParam().Program}));
  std::vector<std::pair<int, int>> notes;
  // The player's clock moves in blocks of 64 samples; to the nearest 5 ms the times are exact.
  for (const PlannedNote& note : heard.Notes) notes.emplace_back((note.StartMs + 2) / 5 * 5, note.Pitch);
  EXPECT_EQ(notes, GetParam().Notes);
}

INSTANTIATE_TEST_SUITE_P(
    Files, PlayMidiTest,
    ::testing::Values(
        MidiCase{"StrumsOfABatch",
                 {"-"},
                 "C E G\nA C E\n",
                 25,
                 {{0, 48},
                  {35, 52},
                  {70, 55},
                  {105, 60},
                  {140, 64},
                  {2000, 45},
                  {2035, 52},
                  {2070, 57},
                  {2105, 60},
                  {2140, 64}}},
        // A symbol is its notes: C is C E G, x 3 2 0 1 0.
        MidiCase{"Symbol", {"C"}, "", 25, {{0, 48}, {35, 52}, {70, 55}, {105, 60}, {140, 64}}},
        // The bass of a slash chord is the lowest note: C with G on string 6, 3 3 2 0 1 0,
        // G2 C3 E3 G3 C4 E4.
        MidiCase{
            "SlashChord", {"C/G"}, "", 25, {{0, 43}, {35, 48}, {70, 52}, {105, 55}, {140, 60}, {175, 64}}},
        // Above a capo on fret 2, A is played from the G shape, 3 2 0 0 0 3 counted from the
        // capo: every string two semitones up, A2 C#3 E3 A3 C#4 A4.
        MidiCase{"SymbolAboveACapo",
                 {"--capo", "2", "A"},
                 "",
                 25,
                 {{0, 45}, {35, 49}, {70, 52}, {105, 57}, {140, 61}, {175, 69}}},
        // What Ctrl lights: keys 22 26 29.
        MidiCase{"PianoChord", {"--piano", "A", "C", "E"}, "", 0, {{0, 69}, {0, 72}, {0, 76}}},
        MidiCase{"ListedScale",
                 {"--root", "A", "--scale", "min. pent"},
                 "",
                 25,
                 {{0, 57}, {250, 60}, {500, 62}, {750, 64}, {1000, 67}, {1250, 69}}},
        MidiCase{"UserScale",
                 {"--root", "D", "--user", "D", "E", "A"},
                 "",
                 25,
                 {{0, 50}, {250, 52}, {500, 57}, {750, 62}}}),
    [](const auto& info) { return std::string(info.param.Name); });

struct ErrorCase {
  const char* Name;
  std::vector<std::string> Args;
  std::string Input;
  int Status;
  std::string Message;  // a part of the one line on standard error
};
void PrintTo(const ErrorCase& c, std::ostream* os) { *os << c.Name; }

class PlayErrorTest : public PlayCommandTest, public ::testing::WithParamInterface<ErrorCase> {};

TEST_P(PlayErrorTest, SaysWhyOnOneLineAndLeavesNoFile) {
  std::vector<std::string> args = GetParam().Args;
  for (std::string& arg : args) {
    if (arg.starts_with("@")) arg = Path(arg.substr(1));
  }
  FluidSynthSound noFont(std::vector<std::string>{Path("empty")});
  EXPECT_EQ(Run(args, noFont, GetParam().Input), GetParam().Status);
  const std::string err = Err_.str();
  EXPECT_TRUE(err.starts_with("velmora-cli play: ")) << err;
  EXPECT_NE(err.find(GetParam().Message), std::string::npos) << err;
  EXPECT_EQ(std::count(err.begin(), err.end(), '\n'), 1) << err;
  EXPECT_EQ(Out_.str(), "");
  EXPECT_TRUE(fs::is_empty(Folder_)) << "a file was left";
}

INSTANTIATE_TEST_SUITE_P(
    Errors, PlayErrorTest,
    ::testing::Values(
        ErrorCase{"BadNote", {"--output", "@x.mid", "C", "H", "G"}, "", 2, "unknown note name 'H'"},
        ErrorCase{
            "BadTuning", {"--output", "@x.mid", "--tuning", "Nashville", "C", "E", "G"}, "", 2, "Nashville"},
        ErrorCase{"BadScale",
                  {"--output", "@x.mid", "--root", "C", "--scale", "Lydian #9"},
                  "",
                  2,
                  "unknown scale"},
        ErrorCase{"ScaleWithoutRoot", {"--output", "@x.mid", "--scale", "Major"}, "", 2, "--root NOTE"},
        ErrorCase{"BadLineOfABatch", {"--output", "@x.mid", "-"}, "C E G\nC x\n", 2, "line 2: "},
        ErrorCase{"NoFingering", {"--output", "@x.mid", "C", "E"}, "", 2, "no fingering"},
        ErrorCase{"NoNotes", {"--output", "@x.mid"}, "", 2, "give the notes"},
        ErrorCase{"UnknownKindOfFile", {"--output", "@x.mp3", "C", "E", "G"}, "", 2, ".wav or .mid"},
        ErrorCase{"UnwritableFolder", {"--output", "@missing/x.mid", "C", "E", "G"}, "", 2, "cannot write"},
        ErrorCase{"NoSoundFontForAWav",
                  {"--output", "@x.wav", "C", "E", "G"},
                  "",
                  2,
                  "no General MIDI SoundFont in /"},
        ErrorCase{"NoSoundFontToPlay", {"C", "E", "G"}, "", 2, "no General MIDI SoundFont"}),
    [](const auto& info) { return std::string(info.param.Name); });

TEST_F(PlayCommandTest, WithoutASoundDeviceTheStatusIsOne) {
  DeviceLessSynth synth;
  EXPECT_EQ(Run({"C", "E", "G"}, synth), 1);
  EXPECT_EQ(Err_.str(), "velmora-cli play: No sound: no sound server.\n");
  EXPECT_EQ(synth.Plays, 1);
}

}  // namespace
}  // namespace velmora
