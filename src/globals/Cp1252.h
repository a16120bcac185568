// Windows-1252 text (the program's own) to UTF-8, for the edges that need Unicode.
#pragma once

#include <string>
#include <string_view>

#include "raster/Cp1252Map.h"

namespace velmora {

std::string Cp1252ToUtf8(std::string_view text);
// UTF-8 (file names, command-line words) to Windows-1252; what it cannot hold becomes '?'.
std::string Utf8ToCp1252(std::string_view text);
// Text a user wrote (a song file): valid UTF-8 stays as it is, every byte that is not part of it
// is read as Windows-1252, the encoding such files were written in before UTF-8. `foreign`, when
// given, is set to whether there was such a byte.
std::string Utf8ReadingCp1252(std::string_view bytes, bool* foreign = nullptr);

}  // namespace velmora
