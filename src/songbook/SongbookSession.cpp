// Reading, laying out and stepping through the song of the Songbook window.
#include "songbook/SongbookSession.h"

#include <algorithm>
#include <cctype>
#include <map>

#include "fingering/Capo.h"
#include "fingering/RankedFingerings.h"
#include "globals/AsciiText.h"
#include "globals/Globals.h"
#include "sheet/SongLayout.h"
#include "songs/ChordProDirective.h"
#include "songs/ReadChordPro.h"
#include "songs/Transposition.h"

namespace velmora {

namespace {

// The lines of the text: where each begins and where its content ends (before LF or CR LF).
struct TextLine {
  // Offsets in the text: Begin to End is the content, End to Next the line end, and Next is where
  // the following line begins. A last line without a line end has End equal to Next, unless a lone
  // CR closes it.
  std::size_t Begin = 0, End = 0, Next = 0;
};

// For "a\r\nb" this gives {0, 1, 3} and {3, 4, 4}. A text that ends in LF gets no empty line after
// it, and an empty text has no lines.
std::vector<TextLine> LinesOf(std::string_view text) {
  std::vector<TextLine> lines;
  for (std::size_t begin = 0; begin < text.size();) {
    std::size_t next = text.find('\n', begin);
    next = next == std::string_view::npos ? text.size() : next + 1;
    std::size_t end = next;
    if (end > begin && text[end - 1] == '\n') --end;
    if (end > begin && text[end - 1] == '\r') --end;
    lines.push_back({begin, end, next});
    begin = next;
  }
  return lines;
}

// Takes an optional sign and one to three digits, nothing else: "+12" is 12 and "-3" is -3, while
// "-", "4x" and "1234" give nothing. The limit on digits also keeps the sum from overflowing.
std::optional<int> NumberOf(std::string_view text) {
  bool negative = false;
  if (!text.empty() && (text.front() == '-' || text.front() == '+')) {
    negative = text.front() == '-';
    text.remove_prefix(1);
  }
  if (text.empty() || text.size() > 3) return std::nullopt;
  int n = 0;
  for (char c : text) {
    if (c < '0' || c > '9') return std::nullopt;
    n = n * 10 + (c - '0');
  }
  return negative ? -n : n;
}

}  // namespace

Position OnTheNeck(const Position& frets, int capo) {
  Position neck = frets;
  neck[0] = -1;  // unused, as the searches leave it, so that equal fingerings compare equal
  for (int s = 1; s <= StringCount; ++s) {
    int& f = neck[static_cast<std::size_t>(s)];
    // With a capo at 2, an open string (0) becomes 2 and fret 3 becomes 5; a negative entry is no
    // fret and stays as it is.
    if (f >= 0) f += capo;
  }
  return neck;
}

SongbookSession::SongbookSession(const ConfigTables& tables, const TextMetrics& metrics)
    : Tables_(tables), Metrics_(metrics) {
  Read();
}

void SongbookSession::SetText(std::string text) {
  Text_ = std::move(text);
  Read();
}

void SongbookSession::SetView(const SongbookView& view) {
  // A view that changes nothing costs no layout. One that does needs only LayOut, because the
  // songs and grids read from the text don't depend on the view.
  if (view == View_) return;
  View_ = view;
  LayOut();
}

// Rebuilds everything derived from Text_: songs, then a grid for each song, then one run of chords
// across all songs, and the layout last. Indices into Chords_ are therefore good only until the
// next text.
void SongbookSession::Read() {
  ChordProRead read = ReadChordPro(Text_);
  Songs_ = std::move(read.Songs);
  Warnings_ = std::move(read.Warnings);
  Grids_.clear();
  Chords_.clear();
  for (const Song& song : Songs_) {
    SongGrid grid = GridOfSong(song, Tables_, SongGridOptions{}, &Cache_);
    Warnings_.insert(Warnings_.end(), grid.Warnings.begin(), grid.Warnings.end());
    for (const PlayedChord& played : grid.Played) {
      SongbookChord chord;
      chord.Source = played.Source;
      chord.Shown = played.Shown;
      // The grid's frets count from the capo; they are stored here as counted from the nut. A
      // chord without an entry keeps no frets but still takes its place among the chords.
      if (played.Entry) chord.Frets = OnTheNeck(played.Entry->Frets, grid.Capo);
      chord.Sounding = played.Sounding;
      Chords_.push_back(std::move(chord));
    }
    Grids_.push_back(std::move(grid));
  }
  // Merges the reader's warnings with those of the grids by line. The sort is stable, so on the
  // same line the reader's stay ahead of the grid's.
  std::stable_sort(Warnings_.begin(), Warnings_.end(),
                   [](const SongWarning& a, const SongWarning& b) { return a.Line < b.Line; });
  // The current chord is kept by index, not by name. If index 4 was current and three chords are
  // left, index 2 becomes current; with no chords left, none is.
  if (Current_ && *Current_ >= Chords_.size()) {
    Current_ = Chords_.empty() ? std::nullopt : std::optional(Chords_.size() - 1);
  }
  LayOut();
}

// Lays out the songs and grids last read with the present view, then finds each chord's place on
// the pages. It must run after Chords_ is filled, as it writes Page and Mark into it.
void SongbookSession::LayOut() {
  std::vector<SongSheet> sheets;
  for (std::size_t i = 0; i < Songs_.size(); ++i) {
    const SongGrid& grid = Grids_[i];
    sheets.push_back(
        {&Songs_[i], 0, grid.Capo, {}, View_.ChordGrid ? grid.Entries : std::vector<SheetEntry>{}});
  }
  SongSheetOptions options;
  options.PaperType = View_.PaperType;
  options.LeftHanded = View_.LeftHanded;
  options.Diagrams = View_.ChordGrid ? DiagramPlace::Bottom : DiagramPlace::None;
  Sheet_ = LayOutSongs(sheets, options, Metrics_);
  if (Sheet_.Title.empty()) Sheet_.Title = Title();
  std::map<std::size_t, std::size_t> byPlace;
  for (std::size_t i = 0; i < Chords_.size(); ++i) {
    // The chord's offset in the text is the key that ties a mark on the sheet to its chord. Page
    // goes back to -1 first, so no place from the former layout survives for a chord the new one
    // doesn't show.
    byPlace[Chords_[i].Source.Offset] = i;
    Chords_[i].Page = -1;
  }
  for (std::size_t p = 0; p < Sheet_.Pages.size(); ++p) {
    for (const ChordMark& mark : Sheet_.Pages[p].Chords) {
      const auto found = byPlace.find(mark.Source);
      // A mark that belongs to no played chord is skipped, and the first mark found for a chord
      // wins if it is drawn more than once.
      if (found == byPlace.end() || Chords_[found->second].Page >= 0) continue;
      Chords_[found->second].Page = static_cast<int>(p);
      Chords_[found->second].Mark = mark;
    }
  }
}

std::string SongbookSession::Title() const {
  return Songs_.empty() ? std::string() : Songs_.front().Meta.Title;
}

// No value clears the current chord; an index out of range is refused and leaves the current one
// as it was.
bool SongbookSession::MakeCurrent(std::optional<std::size_t> chord) {
  if (chord && *chord >= Chords_.size()) return false;
  Current_ = chord;
  return true;
}

std::optional<std::size_t> SongbookSession::Step(int direction) {
  if (Chords_.empty()) return std::nullopt;
  // With nothing current, a step in either direction lands on the first chord. At either end the
  // step stays where it is and does not wrap round.
  if (!Current_) {
    Current_ = 0;
  } else if (direction > 0 && *Current_ + 1 < Chords_.size()) {
    ++*Current_;
  } else if (direction < 0 && *Current_ > 0) {
    --*Current_;
  }
  return Current_;
}

std::optional<std::size_t> SongbookSession::ChordAtOffset(std::size_t offset) const {
  for (std::size_t i = 0; i < Chords_.size(); ++i) {
    const SourceSpan& s = Chords_[i].Source;
    // The end is included, so a cursor right behind the span still counts: offset 10 with length 4
    // covers 10 to 14. Where two spans touch, the earlier chord is returned.
    if (offset >= s.Offset && offset <= s.Offset + s.Length) return i;
  }
  return std::nullopt;
}

std::optional<Position> SongbookSession::FretsIn(std::size_t chord, const Tuning& tuning) const {
  if (chord >= Chords_.size()) return std::nullopt;
  const SongbookChord& c = Chords_[chord];
  // In the start tuning, or when the sounding notes are not known, the frets stored by Read are
  // the answer. For another tuning a fingering is searched from the notes, and nothing is returned
  // if there is none.
  if (tuning == StartTuning || !c.Sounding) return c.Frets;
  const auto easiest = EasiestFingering(*c.Sounding, tuning);
  if (!easiest) return std::nullopt;
  return easiest->Frets;
}

std::optional<std::size_t> SongbookSession::ChordAtPoint(int page, int x, int y) const {
  for (std::size_t i = 0; i < Chords_.size(); ++i) {
    const SongbookChord& c = Chords_[i];
    // The right and lower edges are left out, so boxes side by side don't share a point: X 100
    // with width 20 takes 100 to 119.
    if (c.Page == page && x >= c.Mark.X && x < c.Mark.X + c.Mark.Width && y >= c.Mark.Y &&
        y < c.Mark.Y + c.Mark.Height) {
      return i;
    }
  }
  return std::nullopt;
}

namespace {

constexpr std::string_view ByteOrderMark = "\xEF\xBB\xBF";

// The first song's lines up to `end`, and the first that is the directive named, for this
// instrument ({capo-guitar: 3} too, not {capo-ukulele: 2}), as the reader takes it.
struct Found {
  std::optional<TextLine> Line;
  std::size_t LineBegin = 0;  // where the directive's line begins, after a byte order mark
  std::optional<int> Value;
  std::size_t ValueAt = 0, ValueLength = 0;  // the value's bytes in the text
  std::size_t Top = 0;  // where a new directive goes: with the song's details, before its first section
  std::string LineEnd = "\n";
};

// Gathers in one pass all that SetDirective needs. The pass goes on after the directive is found,
// because Top and LineEnd may still change; it ends at a line beginning at or after `end`, or at
// the directive that starts a second song.
Found FindDirective(const std::string& text, std::string_view name, std::size_t end) {
  Found found;
  bool leading = true;
  for (const TextLine& line : LinesOf(text)) {
    if (line.Begin >= end) break;
    // Only CR LF puts two bytes between End and Next, so one such line is enough to have new lines
    // written that way.
    if (line.Next > line.End + 1) found.LineEnd = "\r\n";
    const std::size_t begin =
        line.Begin == 0 && text.starts_with(ByteOrderMark) ? ByteOrderMark.size() : line.Begin;
    const std::string_view content = std::string_view(text).substr(begin, std::max(line.End, begin) - begin);
    const auto directive = DirectiveOfLine(content);
    // A new_song on the very first line opens the first song rather than ending it, hence the test
    // on Begin.
    if (directive && (directive->Name == "new_song" || directive->Name == "ns") && line.Begin > 0) break;
    if (directive && !found.Line && directive->Name == name && ForThisInstrument(*directive)) {
      found.Line = line;
      found.LineBegin = begin;
      // A directive without a value counts as 0, one whose value is no number as nothing;
      // Transpose and Capo show both as 0.
      found.Value = directive->Value.empty() ? std::optional(0) : NumberOf(directive->Value);
      // ValueOffset counts from the start of the content, so the line's begin is added: in "{capo:
      // 3}" at offset 20 the value is at 27, with length 1.
      found.ValueAt = begin + directive->ValueOffset;
      found.ValueLength = directive->Value.size();
    }
    // The details and comment lines at the top; a new directive goes after them, before the first
    // section, comment or line of the song.
    const bool top =
        (directive && !StandsInTheSong(*directive)) || (!content.empty() && content.front() == '#');
    // Blank lines neither move Top nor end the leading part. The first other line ends it for
    // good, so details further down don't draw the new directive into the song.
    if (leading && top) {
      found.Top = line.Next;
    } else if (!Trimmed(content).empty()) {
      leading = false;
    }
  }
  // A byte order mark stays first.
  if (found.Top == 0 && text.starts_with(ByteOrderMark)) found.Top = ByteOrderMark.size();
  return found;
}

// "{name: value}", built in steps: g++ 12 warns falsely of overlapping copies otherwise.
std::string DirectiveText(std::string_view name, int value) {
  std::string text = "{";
  text += name;
  text += ": ";
  text += std::to_string(value);
  text += '}';
  return text;
}

// Returns the edit as offset, length and replacement, and leaves the text itself alone. The
// offsets fit only the text that `found` was made from.
TextEdit SetDirective(const std::string& text, const Found& found, std::string_view name, int value) {
  if (found.Line) {
    const std::size_t begin = found.LineBegin;  // a byte order mark before the directive stays
    // Zero is expressed by having no directive, so the line goes together with its line end and
    // leaves no blank line behind.
    if (value == 0) return {begin, found.Line->Next - begin, ""};
    // The value changed in place: the directive keeps its name as written ({capo-guitar: 3}).
    if (found.ValueLength > 0) return {found.ValueAt, found.ValueLength, std::to_string(value)};
    // There are no value bytes to replace, so the content is written anew up to End and the line
    // end stays.
    return {begin, found.Line->End - begin, DirectiveText(name, value)};
  }
  if (value == 0) return {found.Top, 0, ""};
  std::string line;
  // After a last line with no line end, the new one needs its own.
  if (found.Top == text.size() && !text.empty() && text.back() != '\n') line = found.LineEnd;
  line += DirectiveText(name, value);
  line += found.LineEnd;
  return {found.Top, 0, line};
}

}  // namespace

int SongbookSession::Transpose() const {
  // Only lines that begin before the first chord are searched; without chords, the whole text is
  // given as the limit. TransposeEdit uses the same limit, so the value shown and the value edited
  // come from the same directive.
  const std::size_t end = Chords_.empty() ? Text_.size() : Chords_.front().Source.Offset;
  return FindDirective(Text_, "transpose", end).Value.value_or(0);
}

int SongbookSession::Capo() const { return FindDirective(Text_, "capo", Text_.size()).Value.value_or(0); }

TextEdit SongbookSession::TransposeEdit(int semitones) const {
  // Clamped before the text is made, so a step past the limit writes the limit itself.
  semitones = std::clamp(semitones, -MaxTranspose, MaxTranspose);
  const std::size_t end = Chords_.empty() ? Text_.size() : Chords_.front().Source.Offset;
  return SetDirective(Text_, FindDirective(Text_, "transpose", end), "transpose", semitones);
}

TextEdit SongbookSession::CapoEdit(int fret) const {
  fret = std::clamp(fret, 0, MaxCapo);
  return SetDirective(Text_, FindDirective(Text_, "capo", Text_.size()), "capo", fret);
}

int SongbookSession::Tempo() const {
  if (Songs_.empty()) return DefaultTempo;
  const std::string& tempo = Songs_.front().Meta.Tempo;
  std::size_t digits = 0;
  // Reads the leading digits only, so "120 bpm" gives 120. The cast is needed because isdigit is
  // undefined for negative char values, which bytes outside ASCII can be.
  while (digits < tempo.size() && digits < 3 && std::isdigit(static_cast<unsigned char>(tempo[digits])))
    ++digits;
  const auto bpm = NumberOf(std::string_view(tempo).substr(0, digits));
  // No leading digits, or a number outside 20 to 400, falls back to the default; both limits are
  // themselves accepted.
  return bpm && *bpm >= 20 && *bpm <= 400 ? *bpm : DefaultTempo;
}

}  // namespace velmora
