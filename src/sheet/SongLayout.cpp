// The song sheet's geometry: each item of a song becomes a block of shapes and texts, and the
// blocks fill the pages from the top, a block never split.
#include "sheet/SongLayout.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <type_traits>
#include <utility>

#include "globals/Quoted.h"
#include "globals/Utf8.h"
#include "songs/Transposition.h"

namespace velmora {

namespace {

// Sets songs on pages by turning each heading line, lyric line, comment and row of chord boxes
// into a Block measured from its own top, then stacking the blocks downwards. SongPager::Place is
// where blocks reach a page: it decides on page breaks, drops gaps at a page's top, moves the
// contents down by Y_ and extends the chorus bar. Text too wide for the page is either shrunk
// (Fitting) or broken at blanks (Broken), with its style runs and chords carried along.
// LayOutSongs feeds the songs to one pager and takes the layout from Finish at the end.
constexpr int Margin = 150;  // 15 mm on every side
constexpr int TitleSize = 70;
constexpr int SubtitleSize = 46;
constexpr int CreditSize = 36;
constexpr int CommentSize = 38;
constexpr int LabelSize = 38;
constexpr int FixedSize = 34;
constexpr int SmallSize = 30;  // the running head, page numbers, copyright

constexpr int ChordRow = 40;  // the height of a row of chords, and its baseline in it
constexpr int ChordBaseline = 33;
constexpr int LyricRow = 56;
constexpr int LyricBaseline = 36;
constexpr int CommentRow = 58;
constexpr int CommentBaseline = 40;
constexpr int FixedRow = 40;
constexpr int FixedBaseline = 30;
constexpr int BlankGap = 26;
constexpr int HeadingGap = 50;  // below the details
constexpr int GridGap = 40;     // between the song and its chord grid
constexpr int WrapIndent = 80;  // of the rest of a line broken in two
// The bar stands in the left margin, from 116 to 122, clear of the text that starts at 150.
constexpr int BarX = Margin - 34;
constexpr int BarWidth = 6;
constexpr int CommentGrey = 228;
constexpr int HighlightGrey = 200;
constexpr int GridColumns = 8;
constexpr double GridMaxScale = 1.6;
constexpr int GridColumnGap = 20;
constexpr int GridRowGap = 24;
constexpr int RunningHeadRoom = 60;  // above the song on a page it goes on to

constexpr FontSpec Bold{FontFamily::Sans, true, false};
constexpr FontSpec Italic{FontFamily::Sans, false, true};
constexpr FontSpec Fixed{FontFamily::Fixed, false, false};

const std::string Dot = " \xC2\xB7 ";  // the middle dot between details

// True for an empty text too; only the space character counts as blank.
bool Blank(std::string_view text) { return text.find_first_not_of(' ') == std::string_view::npos; }

// The face of a stretch in a style, on a line set in `base`.
FontSpec FontOf(TextStyle style, FontSpec base = LyricFont) {
  // A style adds to the base face, so bold on an italic base gives both. Highlight leaves the face
  // as it is, since Lyrics draws a ground behind it instead.
  if (style == TextStyle::Bold) base.Bold = true;
  if (style == TextStyle::Italic) base.Italic = true;
  return base;
}

// A stretch of a line in one face.
struct Segment {
  std::size_t Begin = 0, End = 0;
  TextStyle Style = TextStyle::Plain;
};

// The line cut into plain and styled stretches, in order, covering it whole.
std::vector<Segment> Segments(const std::string& text, const std::vector<StyledRun>& runs) {
  // Runs are expected in order. Clamping to `at` gives an overlap to the earlier run and cuts off
  // what lies past the text: for "abcdef" with bold 1..3 and italic 2..5 the result is plain 0..1,
  // bold 1..3, italic 3..5, plain 5..6.
  std::vector<Segment> segments;
  std::size_t at = 0;
  for (const StyledRun& run : runs) {
    const std::size_t begin = std::clamp(run.Begin, at, text.size());
    const std::size_t end = std::clamp(run.End, begin, text.size());
    if (begin > at) segments.push_back({at, begin, TextStyle::Plain});
    if (end > begin) segments.push_back({begin, end, run.Style});
    at = end;
  }
  if (at < text.size()) segments.push_back({at, text.size(), TextStyle::Plain});
  return segments;
}

// The width of the line's first `end` bytes, each stretch in its face.
double Width(const std::string& text, const std::vector<Segment>& segments, std::size_t end,
             const TextMetrics& metrics, FontSpec base = LyricFont, int size = LyricSize) {
  // Each stretch is measured by itself because its face may differ; the one that `end` falls in
  // counts only up to `end`.
  double width = 0;
  for (const Segment& s : segments) {
    if (s.Begin >= end) break;
    const std::size_t stop = std::min(s.End, end);
    width +=
        metrics.Advance(std::string_view(text).substr(s.Begin, stop - s.Begin), FontOf(s.Style, base), size);
  }
  return width;
}

// The style of the stretch that holds byte `at`.
TextStyle StyleAt(const std::vector<Segment>& segments, std::size_t at) {
  for (const Segment& s : segments) {
    if (s.Begin <= at && at < s.End) return s.Style;
  }
  return TextStyle::Plain;
}

// Whether a character is part of a word that a hyphen may join when opened: a letter or digit of
// a script that spaces its words (not an East Asian one, not punctuation or a blank).
bool JoinsAWord(char32_t c) {
  if (c < 0x80) return (c >= '0' && c <= '9') || ((c | 0x20) >= 'a' && (c | 0x20) <= 'z');
  if (c >= 0xA0 && c <= 0xBF) return false;      // Latin-1 signs: guillemets, inverted marks
  if (c >= 0x2000 && c <= 0x206F) return false;  // general punctuation: dashes, quotes
  return Utf8CharWidth(c) <= 1;                  // combining marks belong to their letter
}

// Whether the lyric is cut inside a word at byte `at`: word characters on both sides.
bool InsideAWord(std::string_view lyric, std::size_t at) {
  if (at == 0 || at >= lyric.size()) return false;
  std::size_t start = at - 1;
  while (start > 0 && (static_cast<unsigned char>(lyric[start]) & 0xC0) == 0x80) --start;
  const std::optional<Utf8Char> left = Utf8At(lyric, start);
  const std::optional<Utf8Char> right = Utf8At(lyric, at);
  return left && right && start + left->Length == at && JoinsAWord(left->CodePoint) &&
         JoinsAWord(right->CodePoint);
}

// The stretches cut again where the chords open the line, so each piece stands on its own.
std::vector<Segment> Opened(const std::vector<Segment>& segments, const PlacedChords& placed) {
  std::vector<Segment> pieces;
  for (const Segment& s : segments) {
    std::size_t begin = s.Begin;
    for (const PlacedChords::Opening& o : placed.Openings) {
      if (o.Offset <= begin || o.Offset >= s.End) continue;
      pieces.push_back({begin, o.Offset, s.Style});
      begin = o.Offset;
    }
    pieces.push_back({begin, s.End, s.Style});
  }
  return pieces;
}

// What a block of the page holds, its y counted from the block's top.
struct Block {
  int Height = 0;
  std::vector<BoxElement> Shapes;
  std::vector<BoxText> Texts;
  std::vector<PlacedBox> Boxes;
  std::vector<ChordMark> Chords;
  bool Chorus = false;     // with the chorus bar beside it
  bool Skippable = false;  // space only: left out at the top of a page
};

// Moves a shape down by Dy. std::visit needs an overload for every alternative of BoxElement, so a
// new kind of shape needs one here as well.
struct Shift {
  int Dy;
  void operator()(BoxLine& e) const { e.Y1 += Dy, e.Y2 += Dy; }
  void operator()(BoxRing& e) const { e.Y += Dy; }
  void operator()(BoxCross& e) const { e.Y += Dy; }
  void operator()(BoxDot& e) const { e.Y += Dy; }
  void operator()(BoxBar& e) const { e.Y += Dy; }
  void operator()(BoxText& e) const { e.Y += Dy; }
};

// Halves round away from zero, so 52.5 becomes 53.
int Round(double x) { return static_cast<int>(std::lround(x)); }

// Appends in place: a moved variant that holds a string trips GCC 12's uninitialised-use check.
template <class Shape>
void Add(std::vector<BoxElement>& elements, Shape&& shape) {
  elements.emplace_back(std::in_place_type<std::decay_t<Shape>>, std::forward<Shape>(shape));
}

BoxText Text(int x, int y, int size, std::string content, FontSpec font = {},
             TextAnchor anchor = TextAnchor::Start) {
  return BoxText{x, y, size, anchor, std::move(content), font};
}

// A line of lyrics, or the rest of one broken in two.
struct LyricLine {
  // Run and chord offsets are bytes into Text, so whoever cuts Text must move them with it, as
  // Broken does. Sources runs parallel to Chords.
  std::string Text;
  std::vector<StyledRun> Runs;
  std::vector<ChordOverLyric> Chords;
  std::vector<std::optional<std::size_t>> Sources;  // each chord's place in the file, for its mark
};

class SongPager {
 public:
  SongPager(const SongSheetOptions& options, const TextMetrics& metrics)
      : Options_(options), Metrics_(metrics), Paper_(SizeOf(options.PaperType)) {
    Layout_.PaperType = options.PaperType;
    Layout_.Width = Paper_.Width;
    Layout_.Height = Paper_.Height;
  }

  void AddSong(const SongSheet& sheet) {
    Sheet_ = &sheet;
    Song_ = sheet.Source;
    NewPage(false);
    Heading();
    if (Options_.Diagrams == DiagramPlace::Top && !sheet.Grid.empty()) {
      ChordGrid();
      Place(Gap(HeadingGap));
    }
    const std::vector<SongItem>& items = Song_->Items;
    for (std::size_t i = 0; i < items.size(); ++i) {
      if (IsFixed(items[i]) && (i == 0 || items[i - 1].Kind != items[i].Kind))
        FixedSize_ = FittingBlock(items, i);
      Item(items[i]);
    }
    if (Options_.Diagrams == DiagramPlace::Bottom && !sheet.Grid.empty()) {
      Place(Gap(GridGap));
      ChordGrid();
    }
    if (!Song_->Meta.Copyright.empty()) {
      Place(Gap(BlankGap));
      TextBlock(Song_->Meta.Copyright, SmallSize, Italic, false);
    }
    if (Options_.OnePage) Layout_.Height = std::max({Layout_.Height, Y_ + Margin, Paper_.Height});
  }

  SheetLayout Finish(std::string title) {
    Layout_.Title = std::move(title);
    // A single page goes unnumbered. The numbers stand in the middle of the bottom margin, at 2970
    // - 75 = 2895 on A4, where no block that fits its page reaches.
    if (!Options_.OnePage && Layout_.Pages.size() > 1) {
      for (std::size_t p = 0; p < Layout_.Pages.size(); ++p) {
        Layout_.Pages[p].Texts.push_back(Text(Paper_.Width / 2, Paper_.Height - Margin / 2, SmallSize,
                                              std::to_string(p + 1), {}, TextAnchor::Middle));
      }
    }
    return std::move(Layout_);
  }

 private:
  int Room() const { return Paper_.Width - 2 * Margin; }
  // With one page there is no lower edge, so the overflow test in Place does not start another.
  int Bottom() const { return Options_.OnePage ? INT_MAX : Paper_.Height - Margin; }

  void NewPage(bool continued) {
    Layout_.Pages.emplace_back();
    Y_ = Margin;
    PageTop_ = Y_;
    // LastBar_ is an index into the shapes of the page just left, so it must not be carried over;
    // a chorus that goes on gets a new bar here.
    LastBar_ = -1;
    if (continued && !Song_->Meta.Title.empty()) {
      Layout_.Pages.back().Texts.push_back(Text(Paper_.Width - Margin, Margin + SmallSize, SmallSize,
                                                Song_->Meta.Title, Italic, TextAnchor::End));
      Y_ += RunningHeadRoom;
      // PageTop_ moves below the running head so that the head does not count as content;
      // otherwise gaps would be kept and page breaks made on a page that is still empty.
      PageTop_ = Y_;
    }
  }

  // Takes the block by value and moves its contents into the page, adding Y_ to each height, so
  // whoever builds a block counts from 0.
  void Place(Block block) {
    if (block.Skippable && Y_ == PageTop_) return;
    // The second condition keeps a block taller than the page from leaving an empty page behind:
    // at the top of a page it is placed even if it runs past the bottom.
    if (Y_ + block.Height > Bottom() && Y_ > PageTop_) NewPage(true);
    // Asked again because the line above may have opened a page: a gap that did not fit at the
    // bottom is dropped instead of pushing the next page's content down.
    if (block.Skippable && Y_ == PageTop_) return;
    SheetPage& page = Layout_.Pages.back();
    const Shift shift{Y_};
    for (BoxElement& e : block.Shapes) {
      std::visit(
          [&](auto& shape) {
            shift(shape);
            Add(page.Shapes, std::move(shape));
          },
          e);
    }
    for (BoxText& t : block.Texts) {
      shift(t);
      page.Texts.push_back(std::move(t));
    }
    for (PlacedBox& b : block.Boxes) {
      b.Y += Y_;
      page.Boxes.push_back(std::move(b));
    }
    for (ChordMark& mark : block.Chords) {
      mark.Y += Y_;
      page.Chords.push_back(mark);
    }
    if (block.Chorus && block.Height > 0) {
      // A chorus bar grows down through the blocks that follow it on the page.
      if (LastBar_ >= 0) {
        // The std::get holds because LastBar_ is set only right after a BoxBar was appended, and
        // shapes are only ever added behind it.
        auto& bar = std::get<BoxBar>(page.Shapes[static_cast<std::size_t>(LastBar_)]);
        // The bar is extended only if it ends exactly where this block begins. A bar from 400 with
        // height 96 ends at 496, so a block of 56 placed at 496 makes it 152 high.
        if (bar.Y + bar.Height == Y_) {
          bar.Height += block.Height;
        } else {
          LastBar_ = -1;
        }
      }
      if (LastBar_ < 0) {
        Add(page.Shapes, BoxBar{BarX, Y_, BarWidth, block.Height, 0, 0});
        LastBar_ = static_cast<int>(page.Shapes.size()) - 1;
      }
    } else if (block.Height > 0) {
      // A block outside the chorus ends the bar; one without height takes no room and leaves it
      // growing.
      LastBar_ = -1;
    }
    Y_ += block.Height;
  }

  static Block Gap(int height, bool chorus = false) {
    Block b;
    b.Height = height;
    b.Skippable = true;
    // A gap marked as chorus lets the bar run on through a blank line between two verses of it.
    b.Chorus = chorus;
    return b;
  }

  // One line of text at most the room wide: a size that fits.
  int Fitting(const std::string& text, int size, FontSpec font) const {
    const double width = Metrics_.Advance(text, font, size);
    if (width <= Room() || width <= 0) return size;
    // Scales the size down by the ratio of room to width and cuts off the fraction, so the result
    // errs on the small side: a text 2400 wide at size 70 in a room of 1800 gets 52. The floor of
    // 1 keeps the size positive.
    return std::max(1, static_cast<int>(size * Room() / width));
  }

  void CentredLine(const std::string& text, int size, FontSpec font, int rowHeight) {
    // An empty text takes no row, which lets Heading pass on details the song may lack without
    // testing each.
    if (text.empty()) return;
    Block b;
    // Only the type shrinks; the row keeps its height and the baseline stays at 0.78 of it, 70 in
    // a row of 90.
    const int fitted = Fitting(text, size, font);
    b.Height = rowHeight;
    b.Texts.push_back(
        Text(Paper_.Width / 2, Round(rowHeight * 0.78), fitted, text, font, TextAnchor::Middle));
    Place(std::move(b));
  }

  static std::string Joined(const std::vector<std::string>& parts, const std::string& between) {
    std::string joined;
    for (const std::string& part : parts) {
      // Empty parts are passed over before the separator is added, so an album without a year
      // leaves no stray dot.
      if (part.empty()) continue;
      if (!joined.empty()) joined += between;
      joined += part;
    }
    return joined;
  }

  // The key as the song shows it: moved by the transposition its chords are shown with.
  std::string ShownKey() const {
    if (Song_->Keys.empty()) return {};
    const KeyAt& key = Song_->Keys.front();
    // The key's own transposition serves only when no chord with Key 0 is found. Otherwise the
    // first such chord decides, so that the key in the heading agrees with the chords below it.
    int moved = key.Transpose;
    for (const SongItem& item : Song_->Items) {
      const auto first = std::find_if(item.Chords.begin(), item.Chords.end(), [](const ChordAt& c) {
        return c.Kind == ChordKind::Chord && c.Key == 0;
      });
      if (first != item.Chords.end()) {
        moved = first->Transpose;
        break;
      }
    }
    return TransposeKeyText(key.Text, moved + Sheet_->Transpose);
  }

  void Heading() {
    const SongMeta& m = Song_->Meta;
    const int before = Y_;
    if (!m.Title.empty()) CentredLine(m.Title, TitleSize, Bold, 90);
    for (const std::string& subtitle : m.Subtitles) CentredLine(subtitle, SubtitleSize, {}, 60);
    CentredLine(Joined(m.Artists, ", "), CreditSize, Italic, 52);
    std::vector<std::string> credits;
    if (!m.Lyricists.empty()) credits.push_back("Words: " + Joined(m.Lyricists, ", "));
    if (!m.Composers.empty()) credits.push_back("Music: " + Joined(m.Composers, ", "));
    if (!m.Arrangers.empty()) credits.push_back("Arranged by " + Joined(m.Arrangers, ", "));
    CentredLine(Joined(credits, Dot), CreditSize, {}, 52);
    CentredLine(Joined({m.Album, m.Year}, Dot), CreditSize, {}, 52);
    std::vector<std::string> details;
    if (const std::string key = ShownKey(); !key.empty()) details.push_back("Key " + key);
    if (Sheet_->Capo > 0) details.push_back("Capo " + std::to_string(Sheet_->Capo));
    if (!m.Tempo.empty()) details.push_back("Tempo " + m.Tempo);
    if (!m.Time.empty()) details.push_back("Time " + m.Time);
    if (!m.Duration.empty()) details.push_back("Duration " + m.Duration);
    if (!Sheet_->Tuning.empty()) details.push_back(Sheet_->Tuning);
    CentredLine(Joined(details, Dot), CreditSize, {}, 52);
    // A song that set no heading line gets no gap under it either.
    if (Y_ > before) Place(Gap(HeadingGap));
  }

  void ChordGrid() {
    std::vector<ChordBoxDrawing> drawings = DrawEntries(Sheet_->Grid, Options_.LeftHanded);
    // Starting from the standard height keeps rows at least that high, and one tallest value for
    // the whole grid gives all its rows the same pitch.
    int tallest = ChordBoxHeight;
    for (const ChordBoxDrawing& d : drawings) tallest = std::max(tallest, d.Height);
    const GridRows rows =
        RowsFor(Margin, Room(), GridColumns, tallest, GridMaxScale, GridColumnGap, GridRowGap);
    // Each row is a block of its own, so a grid may go on to the next page between rows but never
    // through a box.
    for (std::size_t i = 0; i < drawings.size(); i += GridColumns) {
      Block row;
      // The last row leaves off the gap below it: with 20 drawings the rows start at 0, 8 and 16,
      // and the one at 16 takes BoxHeight alone.
      row.Height = i + GridColumns < drawings.size() ? rows.RowPitch : rows.BoxHeight;
      for (std::size_t c = 0; c < GridColumns && i + c < drawings.size(); ++c) {
        // The top is 0 because the pager's Place adds the page height later.
        row.Boxes.push_back(rows.Place(static_cast<int>(c), 0, std::move(drawings[i + c])));
      }
      Place(std::move(row));
    }
  }

  // Plain text broken into lines at blanks, each at most the room wide.
  void TextBlock(const std::string& text, int size, FontSpec font, bool chorus) {
    LyricLine line{text, {}, {}, {}};
    for (const LyricLine& part : Broken(std::move(line), size, font)) {
      Block b;
      // The row is 1.3 times the type size, so a label of 38 takes 49 units.
      b.Height = Round(size * 1.3);
      b.Chorus = chorus;
      b.Texts.push_back(Text(Margin, Round(size * 1.0), size, part.Text, font));
      Place(std::move(b));
    }
  }

  // The line, and the rest after a break at the last blank where it still fits, again and again:
  // what fits is the lyric as its chords open it, and the chords standing over it.
  std::vector<LyricLine> Broken(LyricLine line, int size, FontSpec font) const {
    std::vector<LyricLine> lines;
    int room = Room();
    for (;;) {
      const std::vector<Segment> segments = Segments(line.Text, line.Runs);
      const PlacedChords placed = PlaceChords(line.Text, line.Runs, line.Chords, Metrics_);
      // How wide the line's first `end` bytes stand, with the chords over them.
      const auto width = [&](std::size_t end) {
        double w =
            Width(line.Text, segments, end, Metrics_, font, size) + (end > 0 ? placed.ShiftAt(end - 1) : 0);
        for (std::size_t k = 0; k < line.Chords.size(); ++k) {
          const ChordOverLyric& c = line.Chords[k];
          if (std::min(c.Offset, line.Text.size()) > end) break;
          w = std::max(w, placed.Xs[k] + Metrics_.Advance(c.Text, c.Font, ChordSize));
        }
        return w;
      };
      std::size_t cut = std::string::npos;
      std::size_t skip = 1;  // the blank broken at is left out
      if (width(line.Text.size()) > room) {
        for (std::size_t p = line.Text.find(' ', 1); p != std::string::npos; p = line.Text.find(' ', p + 1)) {
          if (width(p) > room) break;
          if (!Blank(std::string_view(line.Text).substr(0, p))) cut = p;
        }
        // No blank where it fits (a note held, written out): broken before a chord instead, at
        // the last syllable that begins within the room.
        for (std::size_t k = 0; cut == std::string::npos && k < line.Chords.size(); ++k) {
          const std::size_t p = line.Chords[line.Chords.size() - 1 - k].Offset;
          if (p > 0 && p < line.Text.size() && width(p) <= room) cut = p, skip = 0;
        }
      }
      if (cut == std::string::npos) {
        lines.push_back(std::move(line));
        return lines;
      }
      const std::size_t next = cut + skip;  // where the rest begins
      LyricLine first{line.Text.substr(0, cut), {}, {}, {}}, rest{line.Text.substr(next), {}, {}, {}};
      if (skip == 0 && InsideAWord(line.Text, cut)) first.Text += '-';
      for (const StyledRun& r : line.Runs) {
        if (r.Begin < cut) first.Runs.push_back({r.Begin, std::min(r.End, cut), r.Style});
        if (r.End > next) rest.Runs.push_back({std::max(r.Begin, next) - next, r.End - next, r.Style});
      }
      line.Sources.resize(line.Chords.size());
      for (std::size_t k = 0; k < line.Chords.size(); ++k) {
        ChordOverLyric& c = line.Chords[k];
        LyricLine& part = c.Offset < next ? first : rest;
        if (c.Offset >= next) c.Offset -= next;
        part.Chords.push_back(std::move(c));
        part.Sources.push_back(line.Sources[k]);
      }
      lines.push_back(std::move(first));
      line = std::move(rest);
      room = Room() - WrapIndent;
    }
  }

  void Lyrics(const SongItem& item) {
    LyricLine line{item.Text, item.Runs, {}, {}};
    for (const ChordAt& chord : item.Chords) {
      const FontSpec font = chord.Kind == ChordKind::Annotation ? Italic : ChordFont;
      line.Chords.push_back({chord.Offset, ShownChord(*Song_, chord, Sheet_->Transpose), font});
      line.Sources.push_back(chord.Kind == ChordKind::Chord ? std::optional(chord.Source.Offset)
                                                            : std::nullopt);
    }
    const std::vector<LyricLine> parts = Broken(std::move(line), LyricSize, LyricFont);
    for (std::size_t i = 0; i < parts.size(); ++i) {
      const LyricLine& part = parts[i];
      const int left = Margin + (i > 0 ? WrapIndent : 0);
      const bool chords = !part.Chords.empty();
      const bool words = !Blank(part.Text);
      Block b;
      b.Chorus = item.Section == SectionKind::Chorus;
      b.Height = (chords ? ChordRow : 0) + (words || !chords ? LyricRow : 0);
      const PlacedChords placed = PlaceChords(part.Text, part.Runs, part.Chords, Metrics_);
      for (std::size_t c = 0; c < part.Chords.size(); ++c) {
        const ChordOverLyric& chord = part.Chords[c];
        const int x = left + Round(placed.Xs[c]);
        b.Texts.push_back(Text(x, ChordBaseline, ChordSize, chord.Text, chord.Font));
        if (c < part.Sources.size() && part.Sources[c]) {
          const int top = ChordBaseline - Round(Metrics_.Ascent(chord.Font, ChordSize));
          b.Chords.push_back(
              {*part.Sources[c], x, top, Round(Metrics_.Advance(chord.Text, chord.Font, ChordSize)),
               Round(Metrics_.Ascent(chord.Font, ChordSize) + Metrics_.Descent(chord.Font, ChordSize))});
        }
      }
      if (words) {
        const int baseline = (chords ? ChordRow : 0) + LyricBaseline;
        const std::vector<Segment> segments = Segments(part.Text, part.Runs);
        for (const Segment& s : Opened(segments, placed)) {
          const std::string piece = part.Text.substr(s.Begin, s.End - s.Begin);
          const int x = left + Round(Width(part.Text, segments, s.Begin, Metrics_) + placed.ShiftAt(s.Begin));
          if (s.Style == TextStyle::Highlight) {
            const double w = Metrics_.Advance(piece, LyricFont, LyricSize);
            Add(b.Shapes, Background(x, baseline, Round(w), LyricFont, LyricSize, HighlightGrey));
          }
          if (!Blank(piece)) b.Texts.push_back(Text(x, baseline, LyricSize, piece, FontOf(s.Style)));
        }
        for (const PlacedChords::Hyphen& h : placed.Hyphens) {
          b.Texts.push_back(Text(left + Round(h.X), baseline, LyricSize, "-", h.Font));
        }
      }
      Place(std::move(b));
    }
  }

  // The grey ground behind a text of the given width whose baseline is at y.
  BoxBar Background(int x, int y, int width, FontSpec font, int size, int grey) const {
    // The ground reaches 4 units past the font's ascent and descent and 8 past the text on either
    // side, so it begins left of x while the text itself still starts at x.
    const int top = y - Round(Metrics_.Ascent(font, size)) - 4;
    const int bottom = y + Round(Metrics_.Descent(font, size)) + 4;
    return BoxBar{x - 8, top, width + 16, bottom - top, 0, grey};
  }

  void Comment(const std::string& text, TextStyle style, bool chorus) {
    // Boxed and plain comments share the ordinary face; their frame or ground tells them apart.
    const FontSpec font = style == TextStyle::Italic                                  ? Italic
                          : style == TextStyle::Highlight || style == TextStyle::Bold ? Bold
                                                                                      : FontSpec{};
    for (const LyricLine& part : Broken(LyricLine{text, {}, {}, {}}, CommentSize, font)) {
      Block b;
      b.Chorus = chorus;
      b.Height = CommentRow;
      const int width = Round(Metrics_.Advance(part.Text, font, CommentSize));
      if (style == TextStyle::Plain || style == TextStyle::Highlight) {
        Add(b.Shapes, Background(Margin, CommentBaseline, width, font, CommentSize,
                                 style == TextStyle::Plain ? CommentGrey : HighlightGrey));
      } else if (style == TextStyle::Boxed) {
        // This bar is never drawn; it only lends its measures to the frame. The four sides are
        // thin filled bars laid inside its edges, which is why the lower and right ones are set
        // back by Line.
        const BoxBar ground = Background(Margin, CommentBaseline, width, font, CommentSize, 0);
        constexpr int Line = 3;
        Add(b.Shapes, BoxBar{ground.X, ground.Y, ground.Width, Line, 0, 0});
        Add(b.Shapes, BoxBar{ground.X, ground.Y + ground.Height - Line, ground.Width, Line, 0, 0});
        Add(b.Shapes, BoxBar{ground.X, ground.Y, Line, ground.Height, 0, 0});
        Add(b.Shapes, BoxBar{ground.X + ground.Width - Line, ground.Y, Line, ground.Height, 0, 0});
      }
      b.Texts.push_back(Text(Margin, CommentBaseline, CommentSize, part.Text, font));
      Place(std::move(b));
    }
  }

  static bool IsFixed(const SongItem& item) {
    return item.Kind == ItemKind::Tab || item.Kind == ItemKind::Grid;
  }

  // A tab or grid block is set in one size, so its columns stay one under the other: the size at
  // which its widest line fits the room, never cut at the margin.
  int FittingBlock(const std::vector<SongItem>& items, std::size_t first) const {
    int size = FixedSize;
    for (std::size_t i = first; i < items.size() && items[i].Kind == items[first].Kind; ++i) {
      const std::string text = items[i].Kind == ItemKind::Grid ? ShownGrid(items[i]) : items[i].Text;
      size = std::min(size, Fitting(text, FixedSize, Fixed));
    }
    return size;
  }

  void FixedLine(const std::string& text, bool chorus) {
    Block b;
    b.Chorus = chorus;
    b.Height = FixedRow * FixedSize_ / FixedSize;
    if (!Blank(text))
      b.Texts.push_back(Text(Margin, FixedBaseline * FixedSize_ / FixedSize, FixedSize_, text, Fixed));
    Place(std::move(b));
  }

  // A grid line as written, its chords as the song shows them.
  std::string ShownGrid(const SongItem& item) const {
    std::string shown;
    std::size_t at = 0;
    for (const ChordAt& chord : item.Chords) {
      // A chord that starts inside one already replaced, or past the end, is skipped: its offset
      // would make the length below wrap around or the copy start outside the text.
      if (chord.Offset < at || chord.Offset > item.Text.size()) continue;
      shown += item.Text.substr(at, chord.Offset - at);
      shown += ShownChord(*Song_, chord, Sheet_->Transpose);
      // Steps over the chord as written, not as shown, since `at` counts in the item's own text.
      // In "| G | C |" the G at 2 is replaced and copying resumes at 3.
      at = std::min(item.Text.size(), chord.Offset + chord.Text.size());
    }
    return shown + item.Text.substr(at);
  }

  void Item(const SongItem& item) {
    const bool chorus = item.Section == SectionKind::Chorus;
    switch (item.Kind) {
      case ItemKind::Lyrics:
        Lyrics(item);
        break;
      case ItemKind::Comment:
        Comment(item.Text, item.Style, chorus);
        break;
      case ItemKind::Tab:
        FixedLine(item.Text, chorus);
        break;
      case ItemKind::Grid:
        FixedLine(ShownGrid(item), chorus);
        break;
      case ItemKind::Blank:
        Place(Gap(BlankGap, chorus));
        break;
      case ItemKind::SectionStart:
        if (!item.Text.empty()) TextBlock(item.Text, LabelSize, Bold, chorus);
        break;
      case ItemKind::ChorusRecall:
        // A recall is drawn with the chorus bar whatever section it stands in.
        Comment(item.Text.empty() ? "Chorus" : item.Text, TextStyle::Plain, true);
        break;
      case ItemKind::NewPage:
        // A page break on a page still without content is ignored, so repeated breaks leave no
        // empty pages.
        if (!Options_.OnePage && Y_ > PageTop_) NewPage(true);
        break;
      case ItemKind::SectionEnd:
        break;
    }
  }

  const SongSheetOptions& Options_;
  const TextMetrics& Metrics_;
  PaperSize Paper_;
  SheetLayout Layout_;
  const SongSheet* Sheet_ = nullptr;
  const Song* Song_ = nullptr;
  int Y_ = 0;
  int PageTop_ = 0;
  int LastBar_ = -1;           // the index in the page's shapes of the chorus bar still growing
  int FixedSize_ = FixedSize;  // of the tab or grid block being set
};

}  // namespace

double PlacedChords::ShiftAt(std::size_t offset) const {
  double shift = 0;
  for (const Opening& o : Openings) {
    if (o.Offset > offset) break;
    shift = o.Shift;
  }
  return shift;
}

PlacedChords PlaceChords(const std::string& lyric, const std::vector<StyledRun>& runs,
                         const std::vector<ChordOverLyric>& chords, const TextMetrics& metrics) {
  const std::vector<Segment> segments = Segments(lyric, runs);
  PlacedChords placed;
  double shift = 0;
  double end = -1e9;  // where the chord before ends
  std::optional<std::size_t> before;
  for (const ChordOverLyric& chord : chords) {
    const std::size_t offset = std::min(chord.Offset, lyric.size());
    const double natural = Width(lyric, segments, offset, metrics) + shift;
    const double x = std::max(natural, end + metrics.Advance("  ", chord.Font, ChordSize));
    const bool sameSyllable = before == offset;
    double gap = x - natural;
    if (gap > 0 && !sameSyllable && offset < lyric.size()) {
      if (InsideAWord(lyric, offset)) {
        // A word opened by less than a blank still reads as one; wider, it needs its hyphen.
        const FontSpec face = FontOf(StyleAt(segments, offset - 1));
        const double hyphen = metrics.Advance("-", face, LyricSize);
        const double blank = metrics.Advance(" ", face, LyricSize);
        if (gap >= blank) {
          gap = std::max(gap, hyphen + blank);
          placed.Hyphens.push_back({natural + (gap - hyphen) / 2, face});
        }
      }
      shift += gap;
      placed.Openings.push_back({offset, shift});
    }
    const double at = natural + std::max(gap, 0.0);  // past x where the gap grew for a hyphen
    placed.Xs.push_back(at);
    end = at + metrics.Advance(chord.Text, chord.Font, ChordSize);
    before = offset;
  }
  return placed;
}

SheetLayout LayOutSongs(const std::vector<SongSheet>& songs, const SongSheetOptions& options,
                        const TextMetrics& metrics) {
  SongPager pager(options, metrics);
  std::vector<std::string> titles;
  for (const SongSheet& song : songs) {
    // Songs without a source add neither a page nor a title; if none is left, the layout has no
    // pages.
    if (song.Source == nullptr) continue;
    pager.AddSong(song);
    titles.push_back(song.Source->Meta.Title);
  }
  std::string title;
  for (const std::string& t : titles) {
    // Untitled songs are passed over, so the joined document title has no empty places between
    // commas.
    if (t.empty()) continue;
    if (!title.empty()) title += ", ";
    title += t;
  }
  return pager.Finish(Shortened(title));
}

}  // namespace velmora
