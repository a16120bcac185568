// The two sound files written byte by byte: the Standard MIDI File and the WAV file, also when
// a render goes into it block by block.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <iterator>

#include "sound/MidiFile.h"
#include "sound/WavFile.h"

namespace velmora {
namespace {

// Holds the MIDI and WAV writers to bytes spelled out by hand, then checks how RenderWavFile puts
// a sound on disk as a synth hands it over in blocks. BlockSynth plays the synthesizer there: its
// Render and RenderBlocks take their samples from the same Block, so a file written in pieces can
// be compared with WavFileBytes of the whole sound. RenderWavFileTest starts each test with an
// empty folder, so a leftover file shows.
std::string Bytes(std::initializer_list<int> values) {
  std::string bytes;
  for (int v : values) bytes += static_cast<char>(v);
  return bytes;
}

TEST(MidiFileTest, HoldsOneTrackOfTempoProgramAndNotesAtAMillisecondATick) {
  NotePlan plan{SteelGuitarProgram, {{60, 100, 0, 200}, {64, 90, 130, 2000}}};
  const std::string file = MidiFileBytes(plan);
  // The plan's starts are absolute, the file's times relative: events at 0, 130, 200 and 2130 lie
  // 0, 130, 70 and 1930 apart. A time takes seven bits a byte, with the high bit set while more
  // follow: 130 is 1 * 128 + 2, so 0x81 0x02, and 1930 is 15 * 128 + 10, so 0x8F 0x0A. The track's
  // length of 32 counts the bytes after that field.
  const std::string expected =
      Bytes({'M', 'T', 'h', 'd', 0, 0, 0, 6, 0, 0, 0, 1, 0x01, 0xF4}) +  // format 0, 1 track, 500 ticks
      Bytes({'M', 'T', 'r', 'k', 0, 0, 0, 32}) +                         //
      Bytes({0, 0xFF, 0x51, 3, 0x07, 0xA1, 0x20}) +                      // 120 bpm
      Bytes({0, 0xC0, 25}) +                                             // steel guitar
      Bytes({0, 0x90, 60, 100}) +                                        //
      Bytes({0x81, 0x02, 0x90, 64, 90}) +                                // 130 ms later
      Bytes({70, 0x80, 60, 0}) +                                         //
      Bytes({0x8F, 0x0A, 0x80, 64, 0}) +                                 // 1930 ms later
      Bytes({0, 0xFF, 0x2F, 0});
  EXPECT_EQ(file, expected);
}

TEST(MidiFileTest, EndsARepeatedPitchBeforeStrikingItAgain) {
  NotePlan plan{PianoProgram, {{60, 80, 0, 250}, {60, 80, 250, 250}}};
  const std::string file = MidiFileBytes(plan);
  // Skips the file header, track header, tempo and program. The first note's end and the second
  // strike both fall at 250 (0x81 0x7A). The end must come first, with the strike 0 later, or it
  // would cut off the new note.
  const std::string notes = file.substr(14 + 8 + 7 + 3);
  EXPECT_EQ(notes, Bytes({0,  0x90, 60,   80,   0x81, 0x7A, 0x80, 60, 0,    0,    0x90,
                          60, 80,   0x81, 0x7A, 0x80, 60,   0,    0,  0xFF, 0x2F, 0}));
}

TEST(WavFileTest, IsA44100HzSixteenBitStereoFileOfTheSamples) {
  Pcm pcm;
  pcm.Samples = {1, -1, 0x1234, -32768};
  const std::string file = WavFileBytes(pcm);
  // Two frames of 4 bytes are 8 bytes of data, and the RIFF size is 36 more, 44. Numbers go low
  // byte first: 0xAC44 is 44100, 0x2B110 is 176400 bytes a second.
  const std::string expected =
      Bytes({'R', 'I', 'F', 'F', 44, 0, 0,    0,    'W', 'A', 'V',  'E',  'f',  'm',  't', ' ', 16, 0,
             0,   0,   1,   0,   2,  0, 0x44, 0xAC, 0,   0,   0x10, 0xB1, 2,    0,    4,   0,   16, 0,
             'd', 'a', 't', 'a', 8,  0, 0,    0,    1,   0,   0xFF, 0xFF, 0x34, 0x12, 0,   0x80});
  EXPECT_EQ(file, expected);
}

TEST(WavFileTest, TheHeaderOfTheLongestFileFillsItsSizesToTheLastFrame) {
  // 1073741814 frames of 4 bytes: 4294967256 bytes of data, the RIFF chunk 36 more.
  EXPECT_EQ(MaxWavFrames, 1073741814);
  // One more frame would carry this size past 32 bits, to 0.
  EXPECT_EQ(WavHeader(MaxWavFrames).substr(4, 4), Bytes({0xFC, 0xFF, 0xFF, 0xFF}));
  EXPECT_EQ(WavHeader(MaxWavFrames).substr(40, 4), Bytes({0xD8, 0xFF, 0xFF, 0xFF}));
}

namespace fs = std::filesystem;

// Renders in blocks of its own: a ramp of samples, block after block, and how it was asked.
class BlockSynth final : public Synth {
 public:
  explicit BlockSynth(int blocks, std::optional<SoundProblem> problem = std::nullopt)
      : Blocks_(blocks), Problem_(std::move(problem)) {}
  std::optional<SoundProblem> Play(const NotePlan&) override { return Problem_; }
  std::variant<Pcm, SoundProblem> Render(const NotePlan&) override {
    Pcm pcm;
    for (int b = 0; b < Blocks_; ++b) {
      const std::vector<std::int16_t> block = Block(b);
      pcm.Samples.insert(pcm.Samples.end(), block.begin(), block.end());
    }
    return pcm;
  }
  // A set problem comes back before any block is handed over. A taker that answers false stops the
  // blocks, but that is no problem of the synth's, so the answer is still nullopt.
  std::optional<SoundProblem> RenderBlocks(const NotePlan&, const PcmBlockTaker& take) override {
    ++Renders;
    if (Problem_) return Problem_;
    for (int b = 0; b < Blocks_; ++b) {
      if (!take(Block(b))) break;
    }
    return std::nullopt;
  }
  int Renders = 0;

 private:
  static std::vector<std::int16_t> Block(int b) {
    std::vector<std::int16_t> block(128);
    // Blocks start 300 apart and span 128 values, so a lost or swapped block changes the file.
    // From block 176 on the ramp passes 32767 and the cast wraps it: 32800 becomes -32736.
    for (std::size_t i = 0; i < block.size(); ++i) block[i] = static_cast<std::int16_t>(b * 300 - 20000 + i);
    return block;
  }
  int Blocks_;
  std::optional<SoundProblem> Problem_;
};

class RenderWavFileTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Folder =
        fs::path(::testing::TempDir()) / ("velmora-wav-" + std::to_string(::getpid()) + "-" +
                                          ::testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::remove_all(Folder);
    fs::create_directories(Folder);
  }
  void TearDown() override { fs::remove_all(Folder); }
  std::string Read(const fs::path& path) const {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  }
  bool Empty() const { return fs::is_empty(Folder); }
  fs::path Folder;
};

TEST_F(RenderWavFileTest, TheFileRenderedInBlocksIsTheFileOfTheWholeSound) {
  BlockSynth synth(700);  // more than one piece of the file's writes
  const NotePlan plan{PianoProgram, {{60, 80, 0, 1000}}};
  const std::string path = (Folder / "a.wav").string();
  EXPECT_EQ(RenderWavFile(synth, plan, path), std::nullopt);
  EXPECT_EQ(synth.Renders, 1);
  // Compared whole: a difference would print megabytes.
  EXPECT_TRUE(Read(path) == WavFileBytes(std::get<Pcm>(synth.Render(plan))));
}

TEST_F(RenderWavFileTest, ASoundLongerThanAWavFileHoldsIsRefusedBeforeItIsRendered) {
  BlockSynth synth(1);
  // A note of 24348 s ends past 6 h 45 min 48 s, the most a WAV file holds.
  const NotePlan plan{PianoProgram, {{60, 80, 0, 24'346'000}}};
  const std::string path = (Folder / "long.wav").string();
  const auto failure = RenderWavFile(synth, plan, path);
  ASSERT_TRUE(failure.has_value());
  ASSERT_TRUE(std::holds_alternative<WriteError>(*failure));
  // 1073741814 frames at 44100 a second last about 24347.9 s, shown as 47 s. The 49 s is 24349 s,
  // more than the note's own 24346 s, so time after its end counts too.
  EXPECT_EQ(
      std::get<WriteError>(*failure),
      (WriteError{
          path,
          "the sound would last up to 6 h 45 min 49 s, longer than a WAV file holds (6 h 45 min 47 s)"}));
  EXPECT_EQ(synth.Renders, 0);
  EXPECT_TRUE(Empty());
  // One second shorter fits.
  EXPECT_EQ(RenderWavFile(synth, NotePlan{PianoProgram, {{60, 80, 0, 24'344'000}}}, path), std::nullopt);
}

TEST_F(RenderWavFileTest, NoSoundLeavesNoFileAndTheOldOneWhole) {
  const SoundProblem problem{SoundProblem::Kind::NoSoundFont, "No sound: no SoundFont."};
  BlockSynth synth(3, problem);
  const fs::path path = Folder / "old.wav";
  std::ofstream(path) << "old sound";
  const auto failure = RenderWavFile(synth, NotePlan{}, path.string());
  ASSERT_TRUE(failure.has_value());
  ASSERT_TRUE(std::holds_alternative<SoundProblem>(*failure));
  EXPECT_EQ(std::get<SoundProblem>(*failure).Message, problem.Message);
  EXPECT_EQ(Read(path), "old sound");
  // Only old.wav is left, with no partial file beside it.
  EXPECT_EQ(std::distance(fs::directory_iterator(Folder), fs::directory_iterator()), 1);
}

}  // namespace
}  // namespace velmora
