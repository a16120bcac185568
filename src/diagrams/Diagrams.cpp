// Diagram rows, scale charts and the commands that append them to the diagram text.
#include "diagrams/Diagrams.h"

#include <algorithm>

#include "analysis/NoteSources.h"
#include "positions/Browsing.h"
#include "screen/Marks.h"

namespace velmora {

namespace {

// A muted string plus a full turn of every window is more than any search can need: the loop of
// AddAllDiagrams stops there even if the finder were never to come back to its first window.
constexpr int MaxWindowSearches = (FretCount + 1) * StringCount + 1;

std::string Blanks(int n) { return std::string(static_cast<std::size_t>(std::max(n, 0)), ' '); }

void ShowDiagramWindow(DiagramContext& c) {
  // Showing the hidden window clears it, as its show event does.
  if (!c.Window.IsWindowVisible(WindowId::Diagrams)) ClearDiagrams(c.G, c.Text);
  c.Window.ShowWindow(WindowId::Diagrams);
  c.Window.FocusHolder();
}

// After a block (or a chart) that is the last thing in the text: two empty lines, and the next
// block starts after them.
void StartNewBlock(Globals& g, DiagramText& text) {
  g.DiagramLine += 8;
  text.AddLine("");
  text.AddLine("");
}

void StartNewBlock(DiagramContext& c) { StartNewBlock(c.G, c.Text); }

// Holds the drawing for as long as it lives.
class HeldDrawing {
 public:
  explicit HeldDrawing(Gfx& gfx) : Gfx_(gfx), Was_(gfx.Held()) { Gfx_.Hold(true); }
  ~HeldDrawing() { Gfx_.Hold(Was_); }
  HeldDrawing(const HeldDrawing&) = delete;
  HeldDrawing& operator=(const HeldDrawing&) = delete;

 private:
  Gfx& Gfx_;
  bool Was_;
};

// What A does, position after position, window after window from the first.
void VisitAllPositions(DiagramContext& c) {
  NotesFromFrets(c.G, c.Drawing);
  c.G.ChordReady = 1;
  FindPositions(c.G, c.Finder, c.Drawing, 1);
  const int startFret = c.Finder.WindowFret, startString = c.Finder.RootString;
  for (int search = 0; search < MaxWindowSearches; ++search) {
    const int n = c.Finder.PositionCount;
    for (int i = 0; i < n; ++i) {
      AddChordDiagram(c);
      ShowNextPosition(c.G, c.Finder, c.Drawing);
    }
    FindPositions(c.G, c.Finder, c.Drawing, 2);
    if (c.Finder.WindowFret == startFret && c.Finder.RootString == startString) break;
  }
}

}  // namespace

std::string DiagramHeader(const std::array<int, 7>& tuning) {
  std::string header;
  for (int s = StringCount; s >= 1; --s) {
    header += NoteNames[tuning[static_cast<std::size_t>(s)]];
    if (s > 1) header += ", ";
  }
  return header;
}

int DiagramStartFret(const std::array<int, 7>& frets) {
  int start = FretCount;
  bool open = false, aboveFour = false;
  for (int s = 1; s <= StringCount; ++s) {
    const int f = frets[static_cast<std::size_t>(s)];
    if (f >= 1) start = std::min(start, f);
    open = open || f == 0;
    aboveFour = aboveFour || f > 4;
  }
  return !aboveFour && open ? 1 : start;
}

std::array<std::string, 6> ChordDiagramRows(const std::string& chordName, const std::array<int, 7>& frets) {
  std::array<std::string, 6> rows;
  // Longer names start further left, so the name stays centred over the strings.
  const int length = static_cast<int>(chordName.size());
  rows[0] = Blanks(4 - (length - 1) / 2) + chordName + " ";
  rows[0] += Blanks(10 - static_cast<int>(rows[0].size()));
  const int width = static_cast<int>(rows[0].size());
  const std::string tail = Blanks(width - 8);

  rows[1] = "  ";
  for (int s = StringCount; s >= 1; --s) rows[1] += frets[static_cast<std::size_t>(s)] == -1 ? 'x' : ' ';
  rows[1] += tail;

  const int start = DiagramStartFret(frets);
  std::string label = "  ";
  if (start > 1) label = start < 10 ? std::to_string(start) + " " : std::to_string(start);

  for (int r = 0; r < 4; ++r) {
    std::string& row = rows[static_cast<std::size_t>(r) + 2];
    row = r == 0 ? label : "  ";
    for (int s = StringCount; s >= 1; --s) row += frets[static_cast<std::size_t>(s)] == start + r ? 'O' : '|';
    row += tail;
  }
  return rows;
}

std::vector<std::string> ScaleChartLines(const std::string& title, const std::array<int, 7>& tuning,
                                         const noteset& scaleNotes) {
  std::vector<std::string> lines;
  lines.push_back("  " + title);
  lines.emplace_back();
  std::string numbers = "  ";
  for (int f = 0; f <= FretCount; ++f) {
    const std::string n = std::to_string(f);
    numbers += n + Blanks(3 - static_cast<int>(n.size()));
  }
  lines.push_back(numbers);
  lines.emplace_back();
  for (int s = 1; s <= StringCount; ++s) {
    std::string line = "  ";
    for (int f = 0; f <= FretCount; ++f) {
      const int note = StringNote(tuning[static_cast<std::size_t>(s)], f);
      if (scaleNotes.Has(note)) {
        const std::string_view name = NoteNames[static_cast<std::size_t>(note)];
        line += name;
        line += name.size() == 1 ? " |" : "|";
      } else {
        line += "  |";
      }
    }
    lines.push_back(line);
  }
  lines.emplace_back();
  lines.emplace_back();
  return lines;
}

void ClearDiagrams(Globals& g, DiagramText& text) {
  text.Clear();
  text.AddLine(DiagramHeader(g.Tuning));
  text.AddLine("");
  text.AddLine("");
  g.DiagramLine = 3;
}

void AppendChordDiagram(Globals& g, DiagramText& text, const ChordDiagram& diagram) {
  if (static_cast<int>(text.Line(g.DiagramLine).size()) > BlockWidth) StartNewBlock(g, text);
  const auto rows = ChordDiagramRows(diagram.Name, diagram.Frets);
  for (int r = 0; r < 6; ++r) text.AppendToLine(g.DiagramLine + r, rows[static_cast<std::size_t>(r)]);
  text.NoteChordDiagram(diagram);
}

void AddChordDiagram(DiagramContext& c) {
  ShowDiagramWindow(c);
  NotesFromFrets(c.G, c.Drawing);
  c.G.ChordReady = 1;
  AppendChordDiagram(c.G, c.Text, {c.G.ChordName, c.G.Frets});
}

void AddAllDiagrams(DiagramContext& c) {
  // Every position passes over the fretboard and the two boxes on the way; only the end is ever
  // seen. Each mark and box is drawn whole, so drawing the end state once gives the same picture.
  const std::array<int, 7> shown = c.G.Frets;
  {
    const HeldDrawing held(c.Drawing);
    VisitAllPositions(c);
  }
  for (int s = 1; s <= StringCount; ++s) {
    if (shown[s] == c.G.Frets[s]) continue;
    TakeOffStringMark(c.Drawing, s, shown[s]);
    ShowStringMark(c.Drawing, s, c.G.Frets[s], c.G.Tuning[s]);
  }
  c.Drawing.ShowChordBox(c.Drawing.ChordBoxText());
  c.Drawing.ShowInversionBox(c.Drawing.InversionBoxText());
}

void AddScaleChart(DiagramContext& c) {
  ShowDiagramWindow(c);
  if (c.Text.LineCount() > c.G.DiagramLine) StartNewBlock(c);
  std::string title(NoteNames[c.G.RootNote]);
  if (c.G.UserScale != 0) {
    title += " user";
  } else {
    // The selected row of the scale list; with none selected, slot 0.
    const int slot = std::clamp(c.Lists.Position(ListId::ListBox3), 0, MaxScaleSlot);
    title += " ";
    title += c.G.Scales[static_cast<std::size_t>(slot)].Name;
  }
  for (std::string& line : ScaleChartLines(title, c.G.Tuning, c.G.ScaleNotes)) {
    c.Text.InsertLine(c.G.DiagramLine, std::move(line));
    ++c.G.DiagramLine;
  }
}

}  // namespace velmora
