// The twelve note texts, sharps only; index 1 is C.
#pragma once

#include <array>
#include <string_view>

namespace velmora {

inline constexpr std::array<std::string_view, 13> NoteNames = {"",   "C", "C#", "D", "D#", "E", "F",
                                                               "F#", "G", "G#", "A", "A#", "B"};

}  // namespace velmora
