// The FluidSynth backend as a module the window loads at its first sound, so that starting the
// window never loads FluidSynth and the libraries it needs.
#include "sound/SynthModule.h"
#include "sound/fluid/FluidSynthSound.h"

extern "C" __attribute__((visibility("default"))) velmora::Synth* velmora_make_synth() {
  return new velmora::FluidSynthSound();
}
