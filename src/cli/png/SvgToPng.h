// PNG pictures of SVG text through Qt's SVG renderer: the one part of velmora-cli that needs Qt,
// linked in only when Qt is built.
#pragma once

#include <optional>
#include <string>
#include <vector>

namespace velmora::cli {

// Each SVG drawn to fill width x height pixels on white, antialiased, as PNG file bytes; nothing
// when one of them is not valid SVG. Starts Qt on its offscreen platform when no Qt application
// runs, so it needs no display.
std::optional<std::vector<std::string>> SvgToPng(const std::vector<std::string>& svgs, int width, int height);

}  // namespace velmora::cli
