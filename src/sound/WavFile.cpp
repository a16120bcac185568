// Writing a RIFF WAVE file: the canonical 44-byte header, then the samples, little-endian.
#include "sound/WavFile.h"

#include <cstdint>

namespace velmora {

namespace {

void PutLe(std::string& out, std::uint32_t v, int bytes) {
  for (int i = 0; i < bytes; ++i) out += static_cast<char>(v >> (8 * i) & 0xFF);
}

}  // namespace

std::string WavFileBytes(const Pcm& pcm) {
  constexpr std::uint32_t Channels = 2, BytesPerSample = 2;
  const auto dataBytes = static_cast<std::uint32_t>(pcm.Samples.size() * BytesPerSample);
  std::string out;
  out.reserve(44 + dataBytes);
  out += "RIFF";
  PutLe(out, 36 + dataBytes, 4);
  out += "WAVEfmt ";
  PutLe(out, 16, 4);  // the size of the format chunk
  PutLe(out, 1, 2);   // PCM
  PutLe(out, Channels, 2);
  PutLe(out, SampleRate, 4);
  PutLe(out, SampleRate * Channels * BytesPerSample, 4);
  PutLe(out, Channels * BytesPerSample, 2);
  PutLe(out, 8 * BytesPerSample, 2);
  out += "data";
  PutLe(out, dataBytes, 4);
  for (std::int16_t s : pcm.Samples) PutLe(out, static_cast<std::uint16_t>(s), 2);
  return out;
}

}  // namespace velmora
