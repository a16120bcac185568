// Writing a format 0 Standard MIDI File.
#include "sound/MidiFile.h"

#include <algorithm>
#include <cstdint>
#include <vector>

namespace velmora {

namespace {

struct Event {
  int Tick;
  bool On;
  int Pitch;
  int Velocity;
};

void Put32(std::string& out, std::uint32_t v) {
  for (int shift = 24; shift >= 0; shift -= 8) out += static_cast<char>(v >> shift & 0xFF);
}

void Put16(std::string& out, std::uint32_t v) {
  out += static_cast<char>(v >> 8 & 0xFF);
  out += static_cast<char>(v & 0xFF);
}

// A variable-length quantity: seven bits a byte, most significant first, the high bit set on
// all but the last.
void PutVarLength(std::string& out, std::uint32_t v) {
  char bytes[5];
  int n = 0;
  bytes[n++] = static_cast<char>(v & 0x7F);
  while ((v >>= 7) != 0) bytes[n++] = static_cast<char>(0x80 | (v & 0x7F));
  while (n > 0) out += bytes[--n];
}

}  // namespace

std::string MidiFileBytes(const NotePlan& plan) {
  std::vector<Event> events;
  for (const PlannedNote& note : plan.Notes) {
    events.push_back({note.StartMs, true, note.Pitch, note.Velocity});
    events.push_back({note.EndMs(), false, note.Pitch, 0});
  }
  // At one tick a note ends before another begins, so a repeated pitch is struck again.
  std::stable_sort(events.begin(), events.end(), [](const Event& a, const Event& b) {
    return a.Tick != b.Tick ? a.Tick < b.Tick : (!a.On && b.On);
  });

  std::string track;
  PutVarLength(track, 0);
  track += "\xFF\x51\x03";  // tempo: 500000 microseconds a quarter
  track += "\x07\xA1\x20";
  PutVarLength(track, 0);
  track += static_cast<char>(0xC0);
  track += static_cast<char>(plan.Program & 0x7F);
  int tick = 0;
  for (const Event& e : events) {
    PutVarLength(track, static_cast<std::uint32_t>(e.Tick - tick));
    tick = e.Tick;
    track += static_cast<char>(e.On ? 0x90 : 0x80);
    track += static_cast<char>(e.Pitch & 0x7F);
    track += static_cast<char>(e.Velocity & 0x7F);
  }
  PutVarLength(track, 0);
  track += std::string("\xFF\x2F\x00", 3);  // end of track

  std::string file = "MThd";
  Put32(file, 6);
  Put16(file, 0);  // format 0
  Put16(file, 1);  // one track
  Put16(file, MidiTicksPerQuarter);
  file += "MTrk";
  Put32(file, static_cast<std::uint32_t>(track.size()));
  return file + track;
}

}  // namespace velmora
