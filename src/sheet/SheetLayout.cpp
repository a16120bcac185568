// The sheet's page geometry: margins, the heading, and the grid of boxes.
#include "sheet/SheetLayout.h"

#include <algorithm>
#include <cctype>
#include <cmath>

#include "globals/Globals.h"
#include "globals/Utf8.h"

namespace velmora {

namespace {

constexpr int Margin = 150;  // 15 mm on every side
constexpr int TitleSize = 70;
constexpr int TitleBaseline = Margin + 60;
constexpr int HeadingSize = 40;
constexpr int HeadingGap = 65;    // from the title's baseline to the heading's
constexpr int GridGap = 60;       // from the heading's baseline to the first row of boxes
constexpr int RowGap = 40;        // between rows of boxes
constexpr int ColumnGap = 20;     // at least, between columns
constexpr double MaxScale = 3.0;  // a box is at most 42 mm wide

// The size at which text of this many characters fits between the margins, at most `size`. A
// sans-serif character is about half as wide as the text is high (an East Asian one about as
// wide as it is high); this errs on the wide side.
int FittingSize(const std::string& text, int size, int width) {
  const int room = width - 2 * Margin;
  const int characters = Utf8Width(text);
  return std::max(1, std::min(size, room * 10 / std::max(1, characters * 6)));
}

std::vector<BoxText> Heading(const SheetRequest& request, int width, int& baseline) {
  std::vector<BoxText> texts;
  baseline = Margin + HeadingSize - 10;
  if (!request.Title.empty()) {
    texts.push_back({width / 2, TitleBaseline, FittingSize(request.Title, TitleSize, width),
                     TextAnchor::Middle, request.Title});
    baseline = TitleBaseline + HeadingGap;
  }
  if (!request.Heading.empty()) {
    texts.push_back({width / 2, baseline, FittingSize(request.Heading, HeadingSize, width),
                     TextAnchor::Middle, request.Heading});
  }
  return texts;
}

}  // namespace

PaperSize SizeOf(Paper paper) {
  return paper == Paper::Letter ? PaperSize{2159, 2794} : PaperSize{2100, 2970};
}

std::optional<Paper> PaperNamed(std::string_view name) {
  std::string lower;
  for (char c : name) lower += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  if (lower == "a4") return Paper::A4;
  if (lower == "letter") return Paper::Letter;
  return std::nullopt;
}

SheetLayout LayOutSheet(const SheetRequest& request) {
  const PaperSize paper = SizeOf(request.PaperType);
  SheetLayout layout{request.PaperType, paper.Width, paper.Height, request.Title, {}};

  int headingBaseline = 0;
  const std::vector<BoxText> heading = Heading(request, paper.Width, headingBaseline);
  const int gridTop = headingBaseline + GridGap;

  std::vector<ChordBoxDrawing> drawings;
  int boxHeight = ChordBoxHeight;
  for (const SheetEntry& entry : request.Entries) {
    drawings.push_back(DrawChordBox(ChordBoxOf(entry.Title, entry.Frets, entry.Fingers, request.LeftHanded)));
    boxHeight = std::max(boxHeight, drawings.back().Height);
  }

  const int columns = std::clamp(request.Columns, 1, MaxColumns);
  const double cellWidth = static_cast<double>(paper.Width - 2 * Margin) / columns;
  const double scale = std::min((cellWidth - ColumnGap) / ChordBoxWidth, MaxScale);
  const int rowPitch = static_cast<int>(std::ceil(scale * boxHeight)) + RowGap;
  const int boxCount = static_cast<int>(drawings.size());
  const int rowsNeeded = (boxCount + columns - 1) / columns;

  int rowsPerPage = std::max(1, (paper.Height - Margin - gridTop + RowGap) / rowPitch);
  if (request.OnePage) {
    rowsPerPage = std::max(1, rowsNeeded);
    layout.Height = std::max(paper.Height, gridTop + rowsNeeded * rowPitch - RowGap + Margin);
  }
  const int perPage = rowsPerPage * columns;
  const int pages = std::max(1, (boxCount + perPage - 1) / perPage);

  for (int p = 0; p < pages; ++p) {
    SheetPage page{heading, {}};
    for (int i = p * perPage; i < std::min(boxCount, (p + 1) * perPage); ++i) {
      const int row = (i - p * perPage) / columns, column = i % columns;
      const double left = Margin + column * cellWidth + (cellWidth - scale * ChordBoxWidth) / 2;
      page.Boxes.push_back({static_cast<int>(std::lround(left)), gridTop + row * rowPitch, scale,
                            std::move(drawings[static_cast<std::size_t>(i)])});
    }
    layout.Pages.push_back(std::move(page));
  }
  return layout;
}

std::vector<SheetEntry> DistinctEntries(const std::vector<SheetEntry>& entries) {
  std::vector<SheetEntry> distinct;
  for (const SheetEntry& entry : entries) {
    if (std::find(distinct.begin(), distinct.end(), entry) == distinct.end()) distinct.push_back(entry);
  }
  return distinct;
}

std::string TuningHeading(const std::array<int, 7>& tuning, const std::string& tuningName, int capo) {
  std::string heading = "Tuning ";
  if (!tuningName.empty()) heading += tuningName + ":";
  for (int s = StringCount; s >= 1; --s) {
    if (s < StringCount || !tuningName.empty()) heading += ' ';
    const int note = tuning[static_cast<std::size_t>(s)];
    heading += note >= 1 && note <= 12 ? NoteNames[static_cast<std::size_t>(note)] : "?";
  }
  if (capo > 0) heading += ", capo " + std::to_string(capo);
  return heading;
}

}  // namespace velmora
