// The subcommands of velmora-cli; each returns the exit status (0 ok, 1 rejected, 2 usage).
#pragma once

#include <functional>
#include <iosfwd>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace velmora {
struct ChordBoxDrawing;
struct SheetLayout;
class Synth;
class TextMetrics;
}  // namespace velmora

namespace velmora::cli {

struct Io {
  std::istream& In;
  std::ostream& Out;
  std::ostream& Err;
  // --verbose: say which files are read.
  bool Verbose = false;
};

int CheckConfigCommand(const std::vector<std::string>& args, Io io);
int NameCommand(const std::vector<std::string>& args, Io io);
int PositionsCommand(const std::vector<std::string>& args, Io io);
// Draws chord boxes as PNG files of width x height pixels on white, or gives nothing when one
// cannot be drawn. Empty in a build without Qt.
using PngRenderer = std::function<std::optional<std::vector<std::string>>(
    const std::vector<ChordBoxDrawing>& boxes, int width, int height)>;

int DiagramsCommand(const std::vector<std::string>& args, Io io, const PngRenderer& png = {});
// Draws a chord sheet as file bytes: the PDF of every page, or the PNG of its one page `width`
// pixels wide; nothing when it cannot be drawn. Both empty in a build without Qt.
struct SheetPainters {
  std::function<std::optional<std::string>(const SheetLayout& sheet)> Pdf;
  std::function<std::optional<std::string>(const SheetLayout& sheet, int width)> Png;
};

int SheetCommand(const std::vector<std::string>& args, Io io, const SheetPainters& painters = {});
// Draws song sheets: the PDF of every page, the PNG of the first `width` pixels wide, and the
// metrics of the fonts they are drawn in. Empty in a build without Qt: SVG only, laid out by
// fixed ratios.
struct SongPainters {
  std::function<std::optional<std::string>(const SheetLayout& sheet)> Pdf;
  std::function<std::optional<std::string>(const SheetLayout& sheet, int width)> Png;
  std::function<std::unique_ptr<TextMetrics>()> Metrics;
};
int SongCommand(const std::vector<std::string>& args, Io io, const SongPainters& painters = {});
int ChartCommand(const std::vector<std::string>& args, Io io);
int ReplayCommand(const std::vector<std::string>& args, Io io);
int NotesCommand(const std::vector<std::string>& args, Io io);
int FingersCommand(const std::vector<std::string>& args, Io io);
int PlayCommand(const std::vector<std::string>& args, Io io, Synth& synth);

}  // namespace velmora::cli
