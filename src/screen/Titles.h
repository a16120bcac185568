// The program's title (caption of its message boxes) and the main window's start caption.
#pragma once

namespace velmora {

inline constexpr const char* ApplicationTitle = "Velmora";
inline constexpr const char* MainCaption = "Velmora 32";

}  // namespace velmora
