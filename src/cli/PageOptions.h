// What the commands that draw pages (sheet, song) share: --paper, --size, and the limit on the
// size of a PNG.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <vector>

#include "sheet/Pages.h"

namespace velmora::cli {

inline constexpr int DefaultPngWidth = 1240;  // an A4 page at 150 dots an inch
inline constexpr int MinPngWidth = 100;
inline constexpr int MaxPngWidth = 4096;

// Reads --paper P at args[i] (IsOption holds) into paper; the error text, or nothing.
std::optional<std::string> ReadPaper(const std::vector<std::string>& args, std::size_t& i,
                                     std::optional<Paper>& paper);

// Reads --size N at args[i] (IsOption holds) into size; the error text, or nothing.
std::optional<std::string> ReadPngWidth(const std::vector<std::string>& args, std::size_t& i,
                                        std::optional<int>& size);

// Why a PNG of the layout's page `width` pixels wide is too large to draw ("a picture of W x H
// pixels is too large: " and the advice), or nothing.
std::optional<std::string> PngTooLarge(const SheetLayout& layout, int width, const std::string& advice);

}  // namespace velmora::cli
