// Looking for a sound server's program, and the message when none could be reached.
#include "sound/SoundServer.h"

#include <unistd.h>

#include <string_view>

namespace velmora {

bool SoundServerInstalled(const char* pathValue) {
  // Null takes the default folders; an empty value holds one empty entry, which is skipped, and
  // gives false.
  std::string_view rest = pathValue != nullptr ? pathValue : "/usr/local/bin:/usr/bin:/bin";
  for (;;) {
    const std::size_t colon = rest.find(':');
    const std::string folder(rest.substr(0, colon));
    if (!folder.empty()) {
      for (const char* program : {"pulseaudio", "pipewire-pulse"}) {
        if (::access((folder + "/" + program).c_str(), X_OK) == 0) return true;
      }
    }
    // The last folder has been checked by now, since substr with npos takes the whole remainder.
    // Leaving here also keeps npos + 1 from wrapping to 0 below.
    if (colon == std::string_view::npos) return false;
    rest.remove_prefix(colon + 1);
  }
}

std::string NoDeviceMessage(bool serverInstalled) {
  return std::string("No sound: no sound server or audio device could be opened. ") +
         (serverInstalled ? "Start the desktop's sound server (PulseAudio or PipeWire)."
                          : "Install pulseaudio (or pipewire-pulse).");
}

}  // namespace velmora
