// The MIDI files we write, read back by FluidSynth's own MIDI player: the same notes and timing.
#include <gtest/gtest.h>

#include "sound/MidiFile.h"
#include "sound/fluid/MidiReadBack.h"

namespace velmora {
namespace {

TEST(MidiFileReadBackTest, FluidSynthsPlayerHearsThePlannedNotesAtTheirTimes) {
  const std::array<int, 7> standard = {0, 5, 12, 8, 3, 10, 5};
  const NotePlan strum = StrumPlan({0, 0, 1, 0, 2, 3, -1}, standard);
  const NotePlan plan = OneBarEach({strum, StrumPlan({0, 0, 0, 0, 2, 2, 0}, standard)});
  const listen::MidiHeard heard = listen::ReadMidi(MidiFileBytes(plan));
  ASSERT_TRUE(heard.Read);
  EXPECT_EQ(heard.Programs, (std::vector<int>{SteelGuitarProgram}));
  ASSERT_EQ(heard.Notes.size(), plan.Notes.size());
  for (std::size_t i = 0; i < plan.Notes.size(); ++i) {
    // The player reads in blocks of 64 samples: its clock may lag by one and a half milliseconds.
    EXPECT_EQ(heard.Notes[i].Pitch, plan.Notes[i].Pitch) << "note " << i;
    EXPECT_EQ(heard.Notes[i].Velocity, plan.Notes[i].Velocity) << "note " << i;
    EXPECT_NEAR(heard.Notes[i].StartMs, plan.Notes[i].StartMs, 2) << "note " << i;
    EXPECT_NEAR(heard.Notes[i].LengthMs, plan.Notes[i].LengthMs, 2) << "note " << i;
  }
}

TEST(MidiFileReadBackTest, ARepeatedPitchIsStruckTwice) {
  const NotePlan plan{PianoProgram, {{60, 80, 0, 250}, {60, 80, 250, 250}, {64, 70, 250, 500}}};
  const listen::MidiHeard heard = listen::ReadMidi(MidiFileBytes(plan));
  ASSERT_TRUE(heard.Read);
  EXPECT_EQ(heard.Programs, (std::vector<int>{PianoProgram}));
  ASSERT_EQ(heard.Notes.size(), 3U);
  EXPECT_EQ(heard.Notes[1].Pitch, 60);
  EXPECT_NEAR(heard.Notes[1].StartMs, 250, 2);
  EXPECT_NEAR(heard.Notes[0].LengthMs, 250, 2);
  EXPECT_EQ(heard.Notes[2].Pitch, 64);
}

}  // namespace
}  // namespace velmora
