// The two sound files written byte by byte: the Standard MIDI File and the WAV file.
#include <gtest/gtest.h>

#include "sound/MidiFile.h"
#include "sound/WavFile.h"

namespace velmora {
namespace {

std::string Bytes(std::initializer_list<int> values) {
  std::string bytes;
  for (int v : values) bytes += static_cast<char>(v);
  return bytes;
}

TEST(MidiFileTest, HoldsOneTrackOfTempoProgramAndNotesAtAMillisecondATick) {
  NotePlan plan{SteelGuitarProgram, {{60, 100, 0, 200}, {64, 90, 130, 2000}}};
  const std::string file = MidiFileBytes(plan);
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
  const std::string notes = file.substr(14 + 8 + 7 + 3);
  EXPECT_EQ(notes, Bytes({0,  0x90, 60,   80,   0x81, 0x7A, 0x80, 60, 0,    0,    0x90,
                          60, 80,   0x81, 0x7A, 0x80, 60,   0,    0,  0xFF, 0x2F, 0}));
}

TEST(WavFileTest, IsA44100HzSixteenBitStereoFileOfTheSamples) {
  Pcm pcm;
  pcm.Samples = {1, -1, 0x1234, -32768};
  const std::string file = WavFileBytes(pcm);
  const std::string expected =
      Bytes({'R', 'I', 'F', 'F', 44, 0, 0,    0,    'W', 'A', 'V',  'E',  'f',  'm',  't', ' ', 16, 0,
             0,   0,   1,   0,   2,  0, 0x44, 0xAC, 0,   0,   0x10, 0xB1, 2,    0,    4,   0,   16, 0,
             'd', 'a', 't', 'a', 8,  0, 0,    0,    1,   0,   0xFF, 0xFF, 0x34, 0x12, 0,   0x80});
  EXPECT_EQ(file, expected);
}

}  // namespace
}  // namespace velmora
