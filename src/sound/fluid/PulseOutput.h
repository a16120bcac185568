// A playback stream of the desktop's sound server (PulseAudio, or PipeWire's server for it) that
// asks for its samples when the server wants them, on the thread that talks to the server, and
// is corked while nothing sounds: an idle stream costs neither side any processor time.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>

namespace velmora {

class PulseOutput {
 public:
  // Fills interleaved 16-bit stereo, 2 * frames samples.
  using Render = std::function<void(std::int16_t* stereo, int frames)>;

  // Connects to the server and opens a corked stream that holds about latencyFrames in all,
  // server and device included; nothing when no server answers.
  static std::unique_ptr<PulseOutput> Open(Render render, int latencyFrames);
  ~PulseOutput();
  PulseOutput(const PulseOutput&) = delete;
  PulseOutput& operator=(const PulseOutput&) = delete;

  // Plays: a corked stream drops what it still held, so the next samples rendered are heard next.
  void Resume();
  // Corks the stream: no samples are asked for until Resume.
  void Pause();
  // False once the server or the stream has gone.
  bool Usable() const;

 private:
  struct Parts;
  PulseOutput();
  std::unique_ptr<Parts> Parts_;
};

}  // namespace velmora
