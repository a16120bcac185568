// The page options of sheet and song.
#include "cli/PageOptions.h"

#include "cli/CommandSupport.h"

namespace velmora::cli {

namespace {

// Reads the paper and picture width options into the caller's optionals, where a returned text is
// the error and nothing means success, and checks a page's width times its height against this
// limit of 67,108,864 pixels.
constexpr long long MaxPngPixels = 64LL * 1024 * 1024;

}  // namespace

std::optional<std::string> ReadPaper(const std::vector<std::string>& args, std::size_t& i,
                                     std::optional<Paper>& paper) {
  const auto name = OptionValue(args, i, "--paper");
  if (name) paper = PaperNamed(*name);
  if (!name || !paper) return "--paper needs a4 or letter";
  return std::nullopt;
}

std::optional<std::string> ReadPngWidth(const std::vector<std::string>& args, std::size_t& i,
                                        std::optional<int>& size) {
  size = WholeNumber(OptionValue(args, i, "--size"), MinPngWidth, MaxPngWidth);
  if (size) return std::nullopt;
  return "--size needs a width in pixels from " + std::to_string(MinPngWidth) + " to " +
         std::to_string(MaxPngWidth);
}

std::optional<std::string> PngTooLarge(const SheetLayout& layout, int width, const std::string& advice) {
  // Widened first, so the product cannot overflow int. On a layout 210 wide and 297 high, a width
  // of 4096 gives 5792 rows, the fraction dropped, and 23,724,032 pixels pass.
  const long long height = static_cast<long long>(width) * layout.Height / layout.Width;
  if (width * height <= MaxPngPixels) return std::nullopt;
  return "a picture of " + std::to_string(width) + " x " + std::to_string(height) +
         " pixels is too large: " + advice;
}

}  // namespace velmora::cli
