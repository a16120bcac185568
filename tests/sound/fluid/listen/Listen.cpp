// velmora-listen: checks a recording of a chord, as the end-to-end tests make one with parec:
// raw 16-bit little-endian mono at 44.1 kHz. From the moment the sound sets in, it listens for
// the given pitches and for silence at every other pitch, and for gaps: samples of nothing at all
// inside the sound, where the sound server ran dry (a dropout). It prints what it heard.
// Usage: velmora-listen FILE.raw PITCH... ; exit 0 when the chord is exactly those pitches.
#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <iomanip>
#include <iostream>
#include <iterator>
#include <sstream>
#include <string>
#include <vector>

#include "sound/fluid/AudioAnalysis.h"

namespace {

// The sound has set in at the first sample above this level, and lasts to the last one.
constexpr double OnsetLevel = 0.01;
// Inside a sound, a run of zeros this long is a dropout: a ringing string never stays at zero
// for a millisecond.
constexpr int GapMs = 1;

}  // namespace

int main(int argc, char** argv) {
  using namespace velmora;
  if (argc < 3) {
    std::cerr << "usage: velmora-listen FILE.raw PITCH...\n";
    return 2;
  }
  std::ifstream file(argv[1], std::ios::binary);
  if (!file) {
    std::cerr << "velmora-listen: cannot read " << argv[1] << '\n';
    return 2;
  }
  const std::string bytes((std::istreambuf_iterator<char>(file)), {});
  std::vector<double> x;
  for (std::size_t i = 0; i + 1 < bytes.size(); i += 2) {
    const auto sample = static_cast<std::int16_t>(static_cast<unsigned char>(bytes[i]) |
                                                  static_cast<unsigned char>(bytes[i + 1]) << 8);
    x.push_back(sample / 32768.0);
  }
  std::vector<int> pitches;
  for (int i = 2; i < argc; ++i) pitches.push_back(std::atoi(argv[i]));
  std::size_t onset = 0;
  while (onset < x.size() && std::abs(x[onset]) < OnsetLevel) ++onset;
  if (onset == x.size()) {
    std::cerr << "velmora-listen: " << argv[1] << " holds " << x.size() / 44100.0 << " s of silence\n";
    return 1;
  }
  const int start = static_cast<int>(onset) + listen::Frame(listen::ChordFromMs);
  if (start + listen::ChordWindow > static_cast<int>(x.size())) {
    std::cerr << "velmora-listen: the recording ends too soon after the sound sets in\n";
    return 1;
  }
  std::cout << "sound sets in at " << onset * 1000 / SampleRate << " ms\n";
  for (int p : pitches) {
    std::cout << "pitch " << p << ": power " << listen::PowerAtPitch(x, p, start, listen::ChordWindow) << ", "
              << listen::PeakCents(x, p, start, listen::ChordWindow) << " cents\n";
  }
  std::vector<std::string> complaints = listen::ChordComplaints(x, pitches, start, listen::ChordWindow);
  std::size_t end = x.size() - 1;
  while (end > onset && std::abs(x[end]) < OnsetLevel) --end;
  for (std::size_t i = onset; i < end; ++i) {
    std::size_t zeros = 0;
    while (i + zeros < end && x[i + zeros] == 0.0) ++zeros;
    if (zeros >= static_cast<std::size_t>(listen::Frame(GapMs))) {
      std::ostringstream gap;
      gap << std::fixed << std::setprecision(1) << "a gap of " << zeros * 1000.0 / SampleRate
          << " ms of silence at " << (i - onset) * 1000.0 / SampleRate << " ms into the sound";
      complaints.push_back(gap.str());
    }
    i += zeros;
  }
  for (const std::string& complaint : complaints) std::cout << "wrong: " << complaint << '\n';
  return complaints.empty() ? 0 : 1;
}
