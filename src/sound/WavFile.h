// WAV files of rendered sound: 16-bit PCM stereo at 44.1 kHz, made whole or rendered straight
// into the file block by block.
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <variant>

#include "files/WriteFile.h"
#include "sound/Synth.h"

namespace velmora {

// The most frames a WAV file holds: its sizes are 32-bit (a little over 6 h 45 min).
inline constexpr std::int64_t MaxWavFrames = (std::int64_t{0xFFFFFFFF} - 36) / 4;

// The canonical 44-byte header of a file of that many frames (at most MaxWavFrames).
std::string WavHeader(std::int64_t frames);
// The samples as the file holds them, little-endian.
std::string WavSampleBytes(std::span<const std::int16_t> samples);
// The bytes of a RIFF WAVE file holding the samples.
std::string WavFileBytes(const Pcm& pcm);

// Why RenderWavFile made no file: no sound, or the file cannot be written.
using WavFailure = std::variant<SoundProblem, WriteError>;

// Renders the plan into a WAV file at path, block by block, so memory stays flat however long it
// is; the file is written as WriteFile writes (the old one whole until the new one is complete).
// A plan whose render could be longer than a WAV file holds is refused, as a file that cannot be
// written, before anything is rendered or written.
std::optional<WavFailure> RenderWavFile(Synth& synth, const NotePlan& plan, const std::string& path);

}  // namespace velmora
