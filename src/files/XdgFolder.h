// The XDG base folders (configuration, state ...): where a program keeps the user's files.
#pragma once

#include <string>
#include <string_view>

namespace velmora {

// The folder a variable such as $XDG_CONFIG_HOME names, else $HOME/underHome (".config"); empty
// when neither is set. An unset or relative variable is passed over, as the XDG rules say.
std::string XdgFolder(const char* variable, const char* home, std::string_view underHome);

}  // namespace velmora
