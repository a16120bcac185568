// The --capo option of velmora-cli: the fret the capo sits on.
#pragma once

#include <optional>
#include <string>

namespace velmora::cli {

// 1..MaxCapo written as a plain decimal number, or nothing.
std::optional<int> CapoFret(const std::string& text);

}  // namespace velmora::cli
