// Writing a RIFF WAVE file: the canonical 44-byte header, then the samples, little-endian; and
// rendering into one through a file in progress, its header written last.
#include "sound/WavFile.h"

#include <cstdint>

namespace velmora {

namespace {

constexpr std::uint32_t Channels = 2, BytesPerSample = 2;
constexpr std::uint32_t BytesPerFrame = Channels * BytesPerSample;
constexpr std::size_t HeaderBytes = 44;
// The samples go to the file in pieces of this size, not block by block.
constexpr std::size_t PieceBytes = 1 << 16;

void PutLe(std::string& out, std::uint32_t v, int bytes) {
  for (int i = 0; i < bytes; ++i) out += static_cast<char>(v >> (8 * i) & 0xFF);
}

void PutSamples(std::string& out, std::span<const std::int16_t> samples) {
  for (std::int16_t s : samples) PutLe(out, static_cast<std::uint16_t>(s), 2);
}

// "6 h 45 min 48 s", "3 min 20 s", "12 s": a length as a listener says it.
std::string Duration(std::int64_t seconds) {
  const std::int64_t hours = seconds / 3600, minutes = seconds / 60 % 60;
  std::string text;
  if (hours > 0) text += std::to_string(hours) + " h ";
  if (hours > 0 || minutes > 0) text += std::to_string(minutes) + " min ";
  return text + std::to_string(seconds % 60) + " s";
}

}  // namespace

std::string WavHeader(std::int64_t frames) {
  const auto dataBytes = static_cast<std::uint32_t>(frames * BytesPerFrame);
  std::string out;
  out.reserve(HeaderBytes);
  out += "RIFF";
  PutLe(out, 36 + dataBytes, 4);
  out += "WAVEfmt ";
  PutLe(out, 16, 4);  // the size of the format chunk
  PutLe(out, 1, 2);   // PCM
  PutLe(out, Channels, 2);
  PutLe(out, SampleRate, 4);
  PutLe(out, SampleRate * BytesPerFrame, 4);
  PutLe(out, BytesPerFrame, 2);
  PutLe(out, 8 * BytesPerSample, 2);
  out += "data";
  PutLe(out, dataBytes, 4);
  return out;
}

std::string WavSampleBytes(std::span<const std::int16_t> samples) {
  std::string out;
  out.reserve(samples.size() * BytesPerSample);
  PutSamples(out, samples);
  return out;
}

std::string WavFileBytes(const Pcm& pcm) {
  return WavHeader(static_cast<std::int64_t>(pcm.Frames())) + WavSampleBytes(pcm.Samples);
}

std::optional<WavFailure> RenderWavFile(Synth& synth, const NotePlan& plan, const std::string& path) {
  const auto tooLong = [&path](std::int64_t frames) {
    // Rounded up and down: the two never look alike.
    return WriteError{path, "the sound would last up to " + Duration((frames + SampleRate - 1) / SampleRate) +
                                ", longer than a WAV file holds (" + Duration(MaxWavFrames / SampleRate) +
                                ")"};
  };
  if (const std::int64_t most = MaxRenderFrames(plan); most > MaxWavFrames) return tooLong(most);
  auto begun = FileInProgress::Begin(path);
  if (auto* error = std::get_if<WriteError>(&begun)) return std::move(*error);
  FileInProgress& file = std::get<FileInProgress>(begun);
  // The sizes are known only at the end: the header is written again then.
  std::string piece = WavHeader(0);
  piece.reserve(2 * PieceBytes);
  std::int64_t frames = 0;
  std::optional<WriteError> failed;
  const auto problem = synth.RenderBlocks(plan, [&](std::span<const std::int16_t> block) {
    PutSamples(piece, block);
    frames += static_cast<std::int64_t>(block.size() / Channels);
    if (piece.size() < PieceBytes) return true;
    failed = file.Append(piece);
    piece.clear();
    return !failed;
  });
  if (problem) return *problem;
  if (!failed && frames > MaxWavFrames) failed = tooLong(frames);  // a synthesizer that went on
  if (!failed) failed = file.Append(piece);
  if (!failed) failed = file.Overwrite(0, WavHeader(frames));
  if (!failed) failed = file.Commit();
  if (failed) return std::move(*failed);
  return std::nullopt;
}

}  // namespace velmora
