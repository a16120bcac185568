// WAV files of rendered sound: 16-bit PCM stereo at 44.1 kHz.
#pragma once

#include <string>

#include "sound/Synth.h"

namespace velmora {

// The bytes of a RIFF WAVE file holding the samples.
std::string WavFileBytes(const Pcm& pcm);

}  // namespace velmora
