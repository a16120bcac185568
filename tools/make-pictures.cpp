// velmora-make-pictures: draws the program's icon and its help picture, the two images the
// window program embeds. Run by the 'pictures' target; the results are checked in.
// Usage: velmora-make-pictures ICON.png HELP.png CHORDS.cfg [LARGE-ICON.png]
#include <array>
#include <cstdio>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include <QFont>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QString>

#include "globals/NoteNames.h"
#include "mainwindow/Logic.h"
#include "screen/RecordingShell.h"
#include "raster/FixedFont.h"
#include "screen/Geometry.h"
#include "shell/QtTextRenderer.h"

namespace velmora {
namespace {

// --- The icon -------------------------------------------------------------------------------

// The classic 16-colour palette; the icon takes seven of its colours.
constexpr std::array<QRgb, 16> Palette16 = {
    0xFF000000, 0xFF800000, 0xFF008000, 0xFF808000, 0xFF000080, 0xFF800080, 0xFF008080, 0xFFC0C0C0,
    0xFF808080, 0xFFFF0000, 0xFF00FF00, 0xFFFFFF00, 0xFF0000FF, 0xFFFF00FF, 0xFF00FFFF, 0xFFFFFFFF,
};

struct IconInk {
  char Letter;
  int Entry;  // into Palette16
};
constexpr IconInk IconInks[] = {
    {'.', 0},   // black
    {'r', 1},   // dark red: the neck and head
    {'o', 3},   // olive: the body
    {'l', 7},   // light grey: the amplifier's edges, the grille, the tuning pegs
    {'g', 8},   // grey: the amplifier
    {'y', 11},  // yellow: its knobs
    {'W', 15},  // white: the neck's dots and the pickups
};

// An olive electric guitar with a dark red neck slanting up to the right, in front of a grey
// amplifier with a chequered grille, on black. One letter per pixel.
constexpr std::array<std::string_view, 32> IconRows = {
    "................................",  //
    "................................",  //
    "...........................l.rr.",  //
    "............................rrr.",  //
    ".........................l.rrrrl",  //
    "..........................rrrr..",  //
    ".........................rrrr.l.",  //
    "........................rrrr....",  //
    ".......................rrr......",  //
    "............llllllllllrrrlllllll",  //
    "............lggggggggrWrgggggggl",  //
    "............lgggyggyrrrggyggyggl",  //
    "............lggggggrrrgggggggggl",  //
    "............llllllrWrlllllllllll",  //
    "............lggggrrrgggggggggggl",  //
    "............lg.lrrrl.l.l.l.l.lgl",  //
    "..........oolglrWrl.l.l.l.l.l.gl",  //
    "........oooolgrrrl.l.l.l.l.l.lgl",  //
    "......oooooolrrrl.l.l.l.l.l.l.gl",  //
    ".....ooooooorWrl.l.l.l.l.l.l.lgl",  //
    "...oooooooorrrl.l.l.l.l.l.l.l.gl",  //
    "..oooooWoorrrool.l.l.l.l.l.l.lgl",  //
    ".oooooooWoooooo.l.l.l.l.l.l.l.gl",  //
    ".ooooWoooWoooool.l.l.l.l.l.l.lgl",  //
    ".oooooWoooWoooo.l.l.l.l.l.l.l.gl",  //
    ".oo..ooWoooooool.l.l.l.l.l.l.lgl",  //
    ".ooo..ooWoooool.l.l.l.l.l.l.l.gl",  //
    "..ooo..oooooog.l.l.l.l.l.l.l.lgl",  //
    "..oooo..ooooogl.l.l.l.l.l.l.l.gl",  //
    "...ooooooooolg.l.l.l.l.l.l.l.lgl",  //
    ".....oooooo.lggggggggggggggggggl",  //
    ".......oo...llllllllllllllllllll",  //
};

bool DrawIcon(QImage& icon) {
  icon = QImage(32, 32, QImage::Format_Indexed8);
  icon.setColorTable(QList<QRgb>(Palette16.begin(), Palette16.end()));
  for (int y = 0; y < 32; ++y) {
    const std::string_view row = IconRows[static_cast<std::size_t>(y)];
    if (row.size() != 32) return false;
    for (int x = 0; x < 32; ++x) {
      int entry = -1;
      for (const IconInk& ink : IconInks) {
        if (ink.Letter == row[static_cast<std::size_t>(x)]) entry = ink.Entry;
      }
      if (entry < 0) return false;
      icon.setPixel(x, y, static_cast<uint>(entry));
    }
  }
  return true;
}

// --- The help picture -------------------------------------------------------------------------

constexpr int HelpWidth = 510, HelpHeight = 387;
const QColor Ink = Qt::white;
const QColor Paper = Qt::black;

// The windows are shown at two fifths of their size.
constexpr int Reduced(int length) { return length * 2 / 5; }
// The first source pixel of reduced pixel n: blocks of 2 and 3 pixels in turn.
constexpr int SourceStart(int n) { return n * 5 / 2; }

constexpr int TitleHeight = 11;  // a reduced title bar
constexpr int MenuHeight = 10;   // a reduced menu bar, with a line below it

QFont LabelFont(int pixelSize) {
  QFont font(QStringLiteral("Liberation Sans"));
  font.setPixelSize(pixelSize);
  // Two colours only: no grey edges on the glyphs. Unhinted glyphs keep their spacing even.
  font.setStyleStrategy(QFont::NoAntialias);
  font.setHintingPreference(QFont::PreferNoHinting);
  return font;
}

// Text whose top-left corner is at (x, y).
void Label(QPainter& p, int x, int y, const QString& text, int pixelSize = 11) {
  const QFont font = LabelFont(pixelSize);
  p.setFont(font);
  p.setPen(Ink);
  p.drawText(x, y + QFontMetrics(font).ascent(), text);
}

int LabelWidth(const QString& text, int pixelSize = 11) {
  return QFontMetrics(LabelFont(pixelSize)).horizontalAdvance(text);
}

// A window's frame, title bar (caption, minimise and close boxes) and menu bar at (x, y) around
// a reduced client area of the given size. Returns the client area's top-left corner.
QPoint DrawWindowFrame(QPainter& p, int x, int y, int clientWidth, int clientHeight, const QString& caption,
                       const QStringList& menu) {
  const int width = clientWidth + 2;
  const int height = 1 + TitleHeight + MenuHeight + clientHeight + 1;
  p.fillRect(x, y, width, height, Paper);
  p.setPen(Ink);
  p.drawRect(x, y, width - 1, height - 1);
  // The title bar is inked, its caption and boxes cut out of it.
  p.fillRect(x + 1, y + 1, width - 2, TitleHeight, Ink);
  const QFont small = LabelFont(9);
  p.setFont(small);
  p.setPen(Paper);
  p.drawText(x + 4, y + 1 + (TitleHeight + QFontMetrics(small).ascent()) / 2 - 1, caption);
  const int box = TitleHeight - 3;
  const int boxTop = y + 2;
  const int closeLeft = x + width - 3 - box;
  const int minimiseLeft = closeLeft - box - 2;
  for (int left : {minimiseLeft, closeLeft}) p.drawRect(left, boxTop, box - 1, box - 1);
  p.drawLine(minimiseLeft + 2, boxTop + box - 3, minimiseLeft + box - 3, boxTop + box - 3);
  p.drawLine(closeLeft + 2, boxTop + 2, closeLeft + box - 3, boxTop + box - 3);
  p.drawLine(closeLeft + box - 3, boxTop + 2, closeLeft + 2, boxTop + box - 3);
  // The menu bar and the line that parts it from the client area.
  p.setPen(Ink);
  int itemLeft = x + 4;
  for (const QString& item : menu) {
    p.drawText(itemLeft, y + 1 + TitleHeight + QFontMetrics(small).ascent(), item);
    itemLeft += QFontMetrics(small).horizontalAdvance(item) + 8;
  }
  p.drawLine(x + 1, y + TitleHeight + MenuHeight, x + width - 2, y + TitleHeight + MenuHeight);
  return {x + 1, y + 1 + TitleHeight + MenuHeight};
}

// How a block of source pixels becomes one picture pixel.
enum class Pool {
  AnyInk,  // lit when any pixel of the block is ink: thin lines and small text survive
  AllInk,  // lit only when every pixel is ink: thin dark lines between light areas survive
};

struct ReductionRule {
  Pool Pooling;
  bool (*IsInk)(Rgb colour);
};

bool InkOnWindow(Rgb c) { return c != WindowColour; }
bool InkOnBoard(Rgb c) { return c != BoardColour; }
bool InkIfWhiteKey(Rgb c) { return c == WhiteColour; }
bool InkIfField(Rgb c) { return c == BoardColour; }

bool Inside(int x, int y, const geometry::Box& box) {
  return x >= box.L && x < box.R && y >= box.T && y < box.B;
}

bool InsideList(int x, int y, const geometry::ListGeometry& list) {
  return x >= list.Left && x < list.Left + list.Width && y >= list.Top && y < list.Top + list.Height;
}

// The main window's parts, each reduced in its own way: the board's lines and dots come out white
// on black; the white keys and the text fields stay white with the dark lines and text on them
// kept; the lit keys are hatched.
ReductionRule RuleAt(int x, int y) {
  using namespace geometry;
  if (Inside(x, y, {KeyboardLeft, KeyboardTop, KeyboardRight, KeyboardBottom})) {
    return {Pool::AllInk, InkIfWhiteKey};
  }
  for (const Box& box : {ChordBox, InversionBox, ScaleBox}) {
    if (Inside(x, y, box)) return {Pool::AllInk, InkIfField};
  }
  for (const ListGeometry& list : {ListBox1Geometry, ListBox2Geometry, ListBox3Geometry, ListBox4Geometry}) {
    if (InsideList(x, y, list)) return {Pool::AllInk, InkIfField};
  }
  if (Inside(x, y, {BoardLeft, BoardTop, BoardRight + 1, BoardBottom + 1})) return {Pool::AnyInk, InkOnBoard};
  return {Pool::AnyInk, InkOnWindow};
}

// Reduces a canvas region of width x height pixels, each part by its rule, onto the picture.
template <typename RuleFor>
void PasteReduced(QImage& picture, QPoint at, const Canvas& source, int width, int height, RuleFor ruleFor) {
  for (int y = 0; y < Reduced(height); ++y) {
    for (int x = 0; x < Reduced(width); ++x) {
      const int x0 = SourceStart(x), x1 = SourceStart(x + 1);
      const int y0 = SourceStart(y), y1 = SourceStart(y + 1);
      const ReductionRule rule = ruleFor((x0 + x1) / 2, (y0 + y1) / 2);
      int ink = 0, lit = 0, count = 0;
      for (int sy = y0; sy < y1; ++sy) {
        for (int sx = x0; sx < x1; ++sx) {
          const Rgb c = source.Pixel(sx, sy);
          ink += rule.IsInk(c) ? 1 : 0;
          lit += c == LitColour ? 1 : 0;
          ++count;
        }
      }
      bool on = rule.Pooling == Pool::AnyInk ? ink > 0 : ink == count;
      if (2 * lit >= count) on = (x + y) % 2 == 0;
      picture.setPixelColor(at.x() + x, at.y() + y, on ? Ink : Paper);
    }
  }
}

// The list boxes are controls of their own, not part of the logic's picture: drawn here as they
// look (fixed font, the selected item inverted, a scroll bar when the items do not fit).
void DrawLists(Logic& logic) {
  using namespace geometry;
  Canvas& c = logic.Drawing().Surface();
  const std::array<const ListGeometry*, 4> places = {&ListBox1Geometry, &ListBox2Geometry, &ListBox3Geometry,
                                                     &ListBox4Geometry};
  constexpr int ScrollBarWidth = 16;
  for (int n = 0; n < 4; ++n) {
    const ListGeometry& g = *places[static_cast<std::size_t>(n)];
    const ListBoxState& list = logic.Lists()[static_cast<ListId>(n + 1)];
    const int rows = g.Height / ListItemHeight;
    const bool scrolls = static_cast<int>(list.Items.size()) > rows;
    const int right = g.Left + g.Width - (scrolls ? ScrollBarWidth : 0);
    c.SetPen(BoardColour);
    c.SetBrush(BoardColour);
    c.Rectangle(g.Left, g.Top, g.Left + g.Width, g.Top + g.Height);
    c.SetFont(FontFace::Fixed, FixedCellHeight);
    for (int i = 0; i < rows && i < static_cast<int>(list.Items.size()); ++i) {
      const bool selected = i == list.ItemIndex;
      const Rgb light = list.Enabled ? ListTextColour : FrameColour;
      const int top = g.Top + i * ListItemHeight;
      c.SetPen(selected ? light : BoardColour);
      c.SetBrush(selected ? light : BoardColour);
      c.Rectangle(g.Left, top, right, top + ListItemHeight);
      c.SetFontColour(selected ? BoardColour : light);
      c.TextOut(g.Left + 2, top, list.Items[static_cast<std::size_t>(i)].substr(0, 9));
    }
    if (scrolls) {
      c.SetPen(WindowColour);
      c.SetBrush(WindowColour);
      c.Rectangle(right, g.Top, g.Left + g.Width, g.Top + g.Height);
      c.SetBrush(BoardColour);
      c.Rectangle(right + 3, g.Top + 18, g.Left + g.Width - 3, g.Top + 48);
    }
  }
}

// The logic's shell for a picture only: a message (a rejected chords.cfg) goes to stderr.

// Chord diagrams, each a name row, a mute row and four fret rows, every row 10 characters wide.
using Diagram = std::array<const char*, 6>;
const std::vector<Diagram> first = {
    {"    C     ", "  x       ", "  ||||O|  ", "  ||O|||  ", "  |O||||  ", "  ||||||  "},
    {"    C     ", "  x       ", "3 |O|||O  ", "  ||||||  ", "  ||OOO|  ", "  ||||||  "},
    {"    Am    ", "  x       ", "  ||||O|  ", "  ||OO||  ", "  ||||||  ", "  ||||||  "},
    {"    G     ", "          ", "  ||||||  ", "  |O||||  ", "  O||||O  ", "  ||||||  "},
    {"    D     ", "  xx      ", "  ||||||  ", "  |||O|O  ", "  ||||O|  ", "  ||||||  "},
    {"    E     ", "          ", "  |||O||  ", "  |OO|||  ", "  ||||||  ", "  ||||||  "},
    {"    F     ", "          ", "  O|||OO  ", "  |||O||  ", "  |OO|||  ", "  ||||||  "},
};
const std::vector<Diagram> second = {
    {"    Dm    ", "  xx      ", "  |||||O  ", "  |||O||  ", "  ||||O|  ", "  ||||||  "},
    {"    Em    ", "          ", "  ||||||  ", "  |OO|||  ", "  ||||||  ", "  ||||||  "},
    {"    A     ", "  x       ", "  ||||||  ", "  ||OOO|  ", "  ||||||  ", "  ||||||  "},
    {"    B7    ", "  x       ", "  ||O|||  ", "  |O|O|O  ", "  ||||||  ", "  ||||||  "},
    {"    C7    ", "  x       ", "  ||||O|  ", "  ||O|||  ", "  |O|O||  ", "  ||||||  "},
    {"    G7    ", "          ", "  |||||O  ", "  |O||||  ", "  O|||||  ", "  ||||||  "},
    {"    E7    ", "          ", "  |||O||  ", "  |O||||  ", "  ||||||  ", "  ||||||  "},
};

// A block of diagrams side by side, six lines.
void AppendBlock(std::vector<std::string>& lines, const std::vector<Diagram>& diagrams) {
  for (std::size_t row = 0; row < 6; ++row) {
    std::string line;
    for (const Diagram& d : diagrams) line += d[row];
    lines.push_back(line);
  }
}

// The diagram window's text: the tuning, a block of chord diagrams, a scale chart and another
// block, as D and A lay them out.
std::vector<std::string> DiagramLines() {
  std::vector<std::string> lines = {"E, A, D, G, B, E", "", ""};
  AppendBlock(lines, first);
  lines.insert(lines.end(), {"", "", "  C Major", ""});
  std::string frets = "  ";
  for (int f = 0; f <= 24; ++f) frets += std::to_string(f) + (f < 10 ? "  " : " ");
  lines.insert(lines.end(), {frets, ""});
  const std::set<int> scale = {1, 3, 5, 6, 8, 10, 12};  // C D E F G A B
  const int strings[] = {5, 12, 8, 3, 10, 5};           // E B G D A E, string 1 first
  for (int open : strings) {
    std::string line = "  ";
    for (int f = 0; f <= 24; ++f) {
      const int note = (open + f - 1) % 12 + 1;
      const std::string_view name = NoteNames[static_cast<std::size_t>(note)];
      line += scale.count(note) != 0 ? std::string(name) + (name.size() == 1 ? " |" : "|") : "  |";
    }
    lines.push_back(line);
  }
  lines.insert(lines.end(), {"", ""});
  AppendBlock(lines, second);
  return lines;
}

constexpr int DiagramClientWidth = 640, DiagramClientHeight = 480;

bool DrawHelp(QImage& picture, const std::string& configPath) {
  picture = QImage(HelpWidth, HelpHeight, QImage::Format_RGB32);
  picture.fill(Paper);
  QPainter p(&picture);
  p.setRenderHint(QPainter::Antialiasing, false);

  // The diagram window at the upper left.
  const QtTextRenderer sans;
  Canvas memo(sans);
  memo.Fill(BlackColour);
  memo.SetBrush(BlackColour);
  memo.SetFontColour(WhiteColour);
  memo.SetFont(FontFace::Fixed, FixedCellHeight);
  const std::vector<std::string> lines = DiagramLines();
  for (std::size_t i = 0; i < lines.size(); ++i)
    memo.TextOut(0, static_cast<int>(i) * FixedCellHeight, lines[i]);
  const QPoint diagramAt(2, 2);
  const QPoint memoAt = DrawWindowFrame(p, diagramAt.x(), diagramAt.y(), Reduced(DiagramClientWidth),
                                        Reduced(DiagramClientHeight), QStringLiteral("Diagrams"),
                                        {QStringLiteral("Save"), QStringLiteral("Clear")});
  PasteReduced(picture, memoAt, memo, DiagramClientWidth, DiagramClientHeight, [](int, int) {
    return ReductionRule{Pool::AnyInk, [](Rgb c) { return c != BlackColour; }};
  });
  Label(p, diagramAt.x() + Reduced(DiagramClientWidth) + 6, diagramAt.y() + TitleHeight - 1,
        QStringLiteral("save / clear"));

  // The main window, overlapping it towards the lower right.
  RecordingShell shell;
  Logic logic(shell, sans);
  if (!logic.FormShow(configPath)) {
    for (const auto& message : shell.Messages) std::fprintf(stderr, "%s\n", message.c_str());
    return false;
  }
  logic.FormPaint();
  DrawLists(logic);
  const QPoint mainAt(118, 58);
  const QPoint clientAt = DrawWindowFrame(
      p, mainAt.x(), mainAt.y(), Reduced(CanvasWidth), Reduced(CanvasHeight), QString::fromUtf8(MainCaption),
      {QStringLiteral("Mode"), QStringLiteral("About"), QStringLiteral("Help")});
  PasteReduced(picture, clientAt, logic.Picture(), CanvasWidth, CanvasHeight, RuleAt);

  // Above its title-bar boxes.
  const int mainRight = mainAt.x() + Reduced(CanvasWidth) + 2;
  const int box = TitleHeight - 3;
  const int closeCentre = mainRight - 3 - box / 2;
  const int minimiseCentre = closeCentre - box - 2;
  // The labels stand either side of the two leader lines, the boxes being too close to put a
  // label above each.
  const int leaderTop = mainAt.y() - 16;
  p.drawLine(minimiseCentre, leaderTop, minimiseCentre, mainAt.y() - 2);
  p.drawLine(closeCentre, leaderTop, closeCentre, mainAt.y() - 2);
  Label(p, minimiseCentre - 3 - LabelWidth(QStringLiteral("minimize")), leaderTop - 6,
        QStringLiteral("minimize"));
  Label(p, closeCentre + 4, leaderTop - 6, QStringLiteral("quit"));

  // Down the right-hand side, each level with what it names (rows of the main window).
  struct SideLabel {
    const char* Text;
    int Row;  // client row of the main window it names; -1 is the menu bar
  };
  const SideLabel side[] = {
      {"mode / about", -1},
      {"change tuning", geometry::StringRow(2)},
      {"press strings", geometry::StringRow(5)},
      {"press keys", (geometry::KeyboardTop + geometry::KeyboardBottom) / 2},
      {"current chord", (geometry::ChordBox.T + geometry::ChordBox.B) / 2},
      {"inversion", (geometry::InversionBox.T + geometry::InversionBox.B) / 2},
      {"scale", (geometry::ScaleBox.T + geometry::ScaleBox.B) / 2},
  };
  const int sideLeft = mainRight + 6;
  for (const SideLabel& s : side) {
    const int centre = s.Row < 0 ? clientAt.y() - MenuHeight / 2 - 1 : clientAt.y() + Reduced(s.Row);
    Label(p, sideLeft, centre - 6, QString::fromUtf8(s.Text));
  }

  // The diagram window's keys, below it at the left.
  const char* diagramKeys[] = {"D for diagram", "A for all chords", "F for filter", "C to clear"};
  int row = diagramAt.y() + 1 + TitleHeight + MenuHeight + Reduced(DiagramClientHeight) + 1 + 8;
  for (const char* text : diagramKeys) {
    Label(p, 4, row, QString::fromUtf8(text));
    row += 15;
  }

  // The main window's keys, below it.
  const char* mainKeys[] = {"choose / use shortkeys", "press arrow keys to show positions",
                            "press numpad0 to change mode", "press shift / ctrl to convert current chord"};
  row = mainAt.y() + 1 + TitleHeight + MenuHeight + Reduced(CanvasHeight) + 1 + 8;
  for (const char* text : mainKeys) {
    Label(p, mainAt.x() + 4, row, QString::fromUtf8(text));
    row += 15;
  }
  return true;
}

}  // namespace
}  // namespace velmora

int main(int argc, char** argv) {
  // No display is needed: the fonts and painting work on the offscreen platform.
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QGuiApplication app(argc, argv);
  if (argc != 4 && argc != 5) {
    std::fprintf(stderr, "usage: velmora-make-pictures ICON.png HELP.png CHORDS.cfg [LARGE-ICON.png]\n");
    return 2;
  }
  QImage icon;
  if (!velmora::DrawIcon(icon) || !icon.save(QString::fromLocal8Bit(argv[1]), "PNG")) {
    std::fprintf(stderr, "velmora-make-pictures: could not draw or write %s\n", argv[1]);
    return 1;
  }
  // The desktop's larger icon: every pixel of the same picture as a 4 x 4 block, so it stays crisp.
  if (argc == 5 && !icon.scaled(icon.size() * 4, Qt::IgnoreAspectRatio, Qt::FastTransformation)
                        .save(QString::fromLocal8Bit(argv[4]), "PNG")) {
    std::fprintf(stderr, "velmora-make-pictures: could not write %s\n", argv[4]);
    return 1;
  }
  QImage help;
  if (!velmora::DrawHelp(help, argv[3])) {
    std::fprintf(stderr, "velmora-make-pictures: could not draw the help picture from %s\n", argv[3]);
    return 1;
  }
  // Stored as a two-colour image: white on black, nothing in between.
  for (int y = 0; y < help.height(); ++y) {
    for (int x = 0; x < help.width(); ++x) {
      const QRgb c = help.pixel(x, y);
      if (c != qRgb(0, 0, 0) && c != qRgb(255, 255, 255)) {
        std::fprintf(stderr, "velmora-make-pictures: a third colour at (%d, %d)\n", x, y);
        return 1;
      }
    }
  }
  const QImage mono = help.convertToFormat(QImage::Format_Mono, Qt::MonoOnly | Qt::ThresholdDither);
  if (!mono.save(QString::fromLocal8Bit(argv[2]), "PNG")) {
    std::fprintf(stderr, "velmora-make-pictures: could not write %s\n", argv[2]);
    return 1;
  }
  return 0;
}
