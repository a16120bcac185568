// The desktop's sound server as the messages speak of it: installed or not, and what to say
// when no sound server or audio device could be opened.
#pragma once

#include <string>

namespace velmora {

// Whether a sound server's program (pulseaudio, or PipeWire's pipewire-pulse) lies in one of the
// folders of a PATH value (a colon-separated list; the system's folders when it is unset).
bool SoundServerInstalled(const char* pathValue);

// The one line when no device could be opened: start the server when it is installed, install
// one when it is not.
std::string NoDeviceMessage(bool serverInstalled);

}  // namespace velmora
