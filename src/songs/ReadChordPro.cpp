// The ChordPro reader: one pass over the lines, a directive or a line of lyrics at a time.
#include "songs/ReadChordPro.h"

#include <algorithm>
#include <cctype>
#include <charconv>

#include "fingering/Capo.h"
#include "globals/AsciiText.h"
#include "globals/Cp1252.h"
#include "globals/Globals.h"
#include "globals/Quoted.h"
#include "globals/Utf8.h"
#include "songs/ChordProDirective.h"
#include "songs/Transposition.h"

namespace velmora {

namespace {

// Turns ChordPro text into songs with their items, chords, keys and defined shapes, plus warnings
// by line number. Run cuts the text into lines; ReadLine sends each to a skipped section, an open
// tab or grid, a directive or the lyrics, and AddItem collects the outcome in the song being
// built. Transposition, key, section and block are state that earlier lines set for later ones, so
// lines must be read in order. EndSong closes what is open, hands the song over and resets that
// state. Malformed input does not stop the reading.
constexpr std::string_view ByteOrderMark = "\xEF\xBB\xBF";

std::string_view TrimmedLeft(std::string_view s) {
  while (!s.empty() && IsBlank(s.front())) s.remove_prefix(1);
  return s;
}

// The length of the valid UTF-8 character at s[i], or 0.
std::size_t Utf8Length(std::string_view s, std::size_t i) {
  const auto c = Utf8At(s, i);
  return c ? c->Length : 0;
}

// The whole number of text (an optional sign, then digits), or nothing.
std::optional<int> WholeNumber(std::string_view text) {
  // from_chars takes a minus sign but no plus, so "+2" loses its plus first.
  if (!text.empty() && text.front() == '+') text.remove_prefix(1);
  int n = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), n);
  // The number must fill the whole text: "3a" is refused, and so is a value too large for int.
  if (error != std::errc() || end != text.data() + text.size() || text.empty()) return std::nullopt;
  return n;
}

// The label of {start_of_verse: Verse 1} or {start_of_verse label="Verse 1"}.
std::string_view LabelOf(std::string_view value) {
  // Without "label=" in front the whole value is the label. A quoted label runs to its matching
  // quote, or to the end when that is missing; an unquoted one ends at the first space.
  if (value.starts_with("label=")) {
    value.remove_prefix(6);
    if (!value.empty() && (value.front() == '"' || value.front() == '\'')) {
      const char quote = value.front();
      value.remove_prefix(1);
      return value.substr(0, value.find(quote));
    }
    return value.substr(0, value.find(' '));
  }
  return value;
}

bool IsNoChord(std::string_view text) {
  return SameIgnoringCase(text, "N.C.") || SameIgnoringCase(text, "N.C") || SameIgnoringCase(text, "NC");
}

// A word of a grid that may be a chord: it starts with a note letter.
bool MayBeChord(std::string_view word) { return !word.empty() && word.front() >= 'A' && word.front() <= 'G'; }

bool IsBarLine(std::string_view word) {
  return !word.empty() &&
         (word.front() == '|' || (word.front() == ':' && word.find('|') != std::string_view::npos));
}

// The markup tags a lyric line may hold, and the style each opens (Plain closes).
struct Tag {
  std::string_view Text;
  TextStyle Style;
};
// Each entry holds its closing ">", so "<b>" does not match the start of "<br>". Closing tags lead
// to Plain whatever was open, since styles are not stacked.
constexpr Tag Tags[] = {
    {"<b>", TextStyle::Bold},        {"</b>", TextStyle::Plain},  {"<strong>", TextStyle::Bold},
    {"</strong>", TextStyle::Plain}, {"<i>", TextStyle::Italic},  {"</i>", TextStyle::Plain},
    {"<em>", TextStyle::Italic},     {"</em>", TextStyle::Plain}, {"</span>", TextStyle::Plain}};

// Good for one Run, which moves the result out at the end. The text is only viewed, so it must
// stay alive while the reader works.
class Reader {
 public:
  explicit Reader(std::string_view text) : Text_(text) {}

  ChordProRead Run() {
    // The mark is stepped over but still counted, so offsets are those of the text as given.
    std::size_t at = Text_.starts_with(ByteOrderMark) ? ByteOrderMark.size() : 0;
    int number = 0;
    // number == 0 lets an empty text through once as one blank line; a line end at the very end of
    // the text starts no further line.
    while (at < Text_.size() || number == 0) {
      std::size_t end = Text_.find('\n', at);
      if (end == std::string_view::npos) end = Text_.size();
      std::size_t contentEnd = end;
      if (contentEnd > at && Text_[contentEnd - 1] == '\r') --contentEnd;
      Line_ = ++number;
      LineOffset_ = at;
      ReadLine(Text_.substr(at, contentEnd - at));
      at = end + 1;
      if (end == Text_.size()) break;
    }
    EndSong();
    return std::move(Result_);
  }

 private:
  void Warn(int line, std::string message) { Result_.Warnings.push_back({line, std::move(message)}); }

  // The bytes as UTF-8; a byte that is not UTF-8 is read as Windows-1252.
  void Append(std::string& out, std::string_view bytes) {
    bool foreign = false;
    out += Utf8ReadingCp1252(bytes, &foreign);
    // One warning for the whole text, at the first line where such a byte turns up; later ones are
    // converted silently.
    if (foreign && !Foreign_) {
      Foreign_ = true;
      Warn(Line_, "not UTF-8: bytes that are not are read as Windows-1252");
    }
  }

  std::string Utf8(std::string_view bytes) {
    std::string out;
    Append(out, bytes);
    return out;
  }

  // Blank lines alone make no song, nor does a {transpose} with nothing else, so a {new_song} at
  // the top of the text leaves no empty song before it.
  bool HasContent() const {
    const Song& s = Song_;
    const bool printed = std::any_of(s.Items.begin(), s.Items.end(),
                                     [](const SongItem& item) { return item.Kind != ItemKind::Blank; });
    return printed || !s.Keys.empty() || !s.Defines.empty() || !(s.Meta == SongMeta{});
  }

  // An open tab or grid takes precedence over the section around it. The reference points into
  // Song_.Items and holds only until the next AddItem, which may move the items.
  SongItem& AddItem(ItemKind kind, std::string text = {}, TextStyle style = TextStyle::Plain) {
    SongItem item;
    item.Kind = kind;
    item.Line = Line_;
    item.Section = Block_ != SectionKind::None ? Block_ : Section_;
    item.Text = std::move(text);
    item.Style = style;
    Song_.Items.push_back(std::move(item));
    return Song_.Items.back();
  }

  void CloseSection() {
    if (Section_ == SectionKind::None) return;
    // Added while Section_ is still set, so that the end carries the section it closes.
    AddItem(ItemKind::SectionEnd);
    Section_ = SectionKind::None;
  }

  void EndBlock() {
    if (Block_ == SectionKind::None) return;
    const SectionKind block = Block_;
    Block_ = SectionKind::None;
    // Block_ is already cleared, so AddItem stamps the surrounding section; the block's own kind
    // is put in its place.
    AddItem(ItemKind::SectionEnd).Section = block;
  }

  void EndSong() {
    // The block goes first because it may stand inside a section, and its end must come before the
    // section's.
    if (Block_ != SectionKind::None) {
      Warn(BlockLine_, "{" + BlockName_ + "} is not closed");
      EndBlock();
    }
    if (Section_ != SectionKind::None) {
      Warn(SectionLine_, "{" + SectionDirective_ + "} is not closed");
      CloseSection();
    }
    Skipping_.clear();
    if (HasContent()) {
      // A chord before the song's first {key} is in that key.
      for (SongItem& item : Song_.Items) {
        for (ChordAt& chord : item.Chords) {
          if (chord.Key < 0 && !Song_.Keys.empty()) chord.Key = 0;
        }
      }
      Result_.Songs.push_back(std::move(Song_));
    }
    // A song without content is discarded here as well. Transpose_ and Key_ start over too, since
    // Key_ is an index into the Keys of the song just ended.
    Song_ = Song{};
    Song_.FirstLine = Line_ + 1;
    Transpose_ = 0;
    Key_ = -1;
  }

  // The order of the tests matters: a skipped section hides everything, an open block keeps lines
  // that elsewhere would be comments or lyrics, and only then do '#', blank lines and directives
  // count.
  void ReadLine(std::string_view line) {
    const std::string_view trimmed = Trimmed(line);
    const bool directive = trimmed.size() >= 2 && trimmed.front() == '{' && trimmed.back() == '}';
    // The number of blanks in front, which works because trimmed lies within line. For "  {key:
    // G}" it is 2, and the value's offset comes out as 8, counted from the start of the line.
    const std::size_t open = static_cast<std::size_t>(trimmed.data() - line.data());
    if (!Skipping_.empty()) {
      if (directive) {
        const Directive d = ParseDirective(line, open, open + trimmed.size() - 1);
        bool start = false;
        // Compared by name and not by kind, so an {end_of_outro} does not end a skipped intro.
        // Even {new_song} is passed over until the matching end.
        if (SectionName(d.Name, start) == Skipping_ && !start) Skipping_.clear();
      }
      return;
    }
    if (Block_ != SectionKind::None) {
      if (directive) {
        const Directive d = ParseDirective(line, open, open + trimmed.size() - 1);
        bool start = false;
        const std::string section = SectionName(d.Name, start);
        // A directive that is no section end yields an empty name, which maps to Other; Block_ is
        // Tab or Grid here, so the two cannot match.
        if (!start && KindOfSection(section) == Block_) {
          EndBlock();
          return;
        }
        // A forgotten end costs only the rest of this song, as EndSong warns and closes the block.
        // Other directives are kept as lines of the block.
        if (d.Name == "new_song" || d.Name == "ns") {
          ReadDirective(d);
          return;
        }
      }
      BlockLine(line);
      return;
    }
    // Only a '#' in the first column makes a comment; after blanks it is lyrics.
    if (!line.empty() && line.front() == '#') return;
    if (trimmed.empty()) {
      AddItem(ItemKind::Blank);
      return;
    }
    if (directive) {
      ReadDirective(ParseDirective(line, open, open + trimmed.size() - 1));
      return;
    }
    if (trimmed.front() == '{' && trimmed.find('}') == std::string_view::npos) {
      const std::string_view name =
          trimmed.substr(0, std::min(trimmed.find_first_of(": \t"), trimmed.size()));
      Warn(Line_,
           "directive " + Quoted(Utf8(name), '"') + " has no closing \"}\"; the line is printed as lyrics");
    }
    Lyrics(line);
  }

  void BlockLine(std::string_view line) {
    if (Block_ == SectionKind::Tab) {
      // A tab stop every eight columns keeps a tab's columns in a fixed-pitch font.
      std::string text;
      std::size_t column = 0;
      const std::string utf8 = Utf8(line);
      for (std::size_t i = 0; i < utf8.size(); ++i) {
        if (utf8[i] == '\t') {
          // At least one space is added, then as many as reach the next stop: after two characters
          // a tab gives six, after eight it gives eight.
          do {
            text += ' ';
          } while (++column % 8 != 0);
          continue;
        }
        text += utf8[i];
        // Bytes of the form 10xxxxxx continue a UTF-8 character and take no column.
        if ((static_cast<unsigned char>(utf8[i]) & 0xC0) != 0x80) ++column;
      }
      AddItem(ItemKind::Tab, std::move(text));
      return;
    }
    GridLine(line);
  }

  // A grid line is printed as written, its chords transposed: every word between the first and
  // the last bar line that starts with a note letter, and each part of one joined by '~'.
  void GridLine(std::string_view line) {
    SongItem& item = AddItem(ItemKind::Grid);
    std::vector<std::pair<std::size_t, std::size_t>> words;  // offset, length in the line
    for (std::size_t i = 0; i < line.size();) {
      while (i < line.size() && IsBlank(line[i])) ++i;
      const std::size_t start = i;
      while (i < line.size() && !IsBlank(line[i])) ++i;
      if (i > start) words.emplace_back(start, i - start);
    }
    std::size_t first = 0, last = words.size();
    // In "| C . | G . |" the bars are words 0, 3 and 6, so first becomes 1 and last 6; words
    // outside the bars, such as a label "A" in the margin, are not taken for chords.
    for (std::size_t w = 0; w < words.size(); ++w) {
      if (IsBarLine(line.substr(words[w].first, words[w].second))) {
        if (first == 0 && last == words.size()) first = w + 1;
        last = w;
      }
    }
    // A lone bar line ends up here: "| C G" gives first 1 and last 0, and then all its words are
    // looked at.
    if (last < first) first = 0, last = words.size();  // no bar line: every word
    // The text is the line's own bytes made UTF-8, so the offsets below stay those of the line
    // wherever the line is valid UTF-8; a foreign byte shifts what follows it.
    std::vector<std::size_t> textOffset(line.size() + 1, 0);
    // Records for each byte of the line where it lands in the item's text. A foreign byte that
    // becomes two bytes of UTF-8 pushes later entries up by one; a tab becomes one space and moves
    // nothing.
    for (std::size_t i = 0; i < line.size();) {
      const std::size_t n = std::max<std::size_t>(Utf8Length(line, i), 1);
      for (std::size_t k = 0; k < n && i + k <= line.size(); ++k) textOffset[i + k] = item.Text.size();
      std::string part;
      Append(part, line.substr(i, n));
      for (char& c : part) c = c == '\t' ? ' ' : c;
      item.Text += part;
      i += n;
    }
    textOffset[line.size()] = item.Text.size();
    for (std::size_t w = first; w < last; ++w) {
      const std::string_view word = line.substr(words[w].first, words[w].second);
      std::size_t partStart = 0;
      // k runs one past the last character so that the word's end closes the final part. "C~G7" at
      // byte 2 gives C at 2 and G7 at 4.
      for (std::size_t k = 0; k <= word.size(); ++k) {
        if (k < word.size() && word[k] != '~') continue;
        const std::string_view part = word.substr(partStart, k - partStart);
        if (MayBeChord(part)) {
          const std::size_t at = words[w].first + partStart;
          ChordAt chord;
          chord.Offset = textOffset[at];
          chord.Text = Utf8(part);
          // Source counts bytes of the whole text as written, while Offset counts bytes of this
          // item's UTF-8 text.
          chord.Source = {LineOffset_ + at, part.size()};
          chord.Transpose = Transpose_;
          chord.Key = Key_;
          item.Chords.push_back(std::move(chord));
        }
        partStart = k + 1;
      }
    }
  }

  // Goes along the line once, leaving chords, marks and tags out of the text and noting where they
  // stood. "Hello [Am]world" gives "Hello world" with Am at offset 6.
  void Lyrics(std::string_view line) {
    SongItem& item = AddItem(ItemKind::Lyrics);
    std::string& text = item.Text;
    TextStyle style = TextStyle::Plain;
    std::size_t runStart = 0;
    bool braceMark = false;
    // Ends the run under way before the style changes; plain or empty runs are not stored. "a
    // <b>bc</b> d" gives the text "a bc d" and one bold run from 2 to 4.
    const auto setStyle = [&](TextStyle next) {
      if (style != TextStyle::Plain && text.size() > runStart)
        item.Runs.push_back({runStart, text.size(), style});
      style = next;
      runStart = text.size();
    };
    for (std::size_t i = 0; i < line.size();) {
      const char c = line[i];
      if (c == '[') {
        const std::size_t close = line.find(']', i + 1);
        if (close == std::string_view::npos) {
          Warn(Line_, "chord " + Quoted(Utf8(line.substr(i)), '"') + " has no closing \"]\"");
          // The rest of the line is kept as text, bracket included, so nothing typed is lost.
          Append(text, line.substr(i));
          break;
        }
        AddChord(item, line, i + 1, close);
        i = close + 1;
        continue;
      }
      if (c == '{' && !braceMark) {
        if (const auto mark = InlineMark(line, i)) {
          setStyle(mark->first);
          braceMark = true;
          i = mark->second;
          continue;
        }
      }
      if (c == '}' && braceMark) {
        setStyle(TextStyle::Plain);
        braceMark = false;
        ++i;
        continue;
      }
      if (c == '<') {
        if (const auto tag = MarkupTag(line, i)) {
          // Inside a brace mark the tag is removed but has no effect, so the mark's style holds up
          // to its '}'.
          if (!braceMark) setStyle(tag->first);
          i = tag->second;
          continue;
        }
      }
      // At least one byte, since a length of 0 would keep the loop on the same invalid byte for
      // ever.
      const std::size_t n = std::max<std::size_t>(Utf8Length(line, i), 1);
      if (c == '\t') {
        text += ' ';
      } else {
        Append(text, line.substr(i, n));
      }
      i += n;
    }
    setStyle(TextStyle::Plain);
    // A line such as "[ ]" comes to this: AddChord takes no empty chord, so there is nothing to
    // print.
    if (Trimmed(text).empty() && item.Chords.empty()) {
      item.Kind = ItemKind::Blank;
      item.Text.clear();
    }
  }

  // {bold: / {italic: / {highlight: at line[i], closed later on the line: the style and where
  // the marked text starts.
  static std::optional<std::pair<TextStyle, std::size_t>> InlineMark(std::string_view line, std::size_t i) {
    static const struct {
      std::string_view Name;
      TextStyle Style;
    } marks[] = {
        {"bold", TextStyle::Bold}, {"italic", TextStyle::Italic}, {"highlight", TextStyle::Highlight}};
    std::size_t k = i + 1;
    while (k < line.size() && std::isalpha(static_cast<unsigned char>(line[k]))) ++k;
    const std::string name = AsciiLower(line.substr(i + 1, k - i - 1));
    while (k < line.size() && IsBlank(line[k])) ++k;
    // Without a '}' further on the brace is ordinary text. In "say {bold: it} now" the colon is at
    // 9 and the marked text starts at 11.
    if (k >= line.size() || line[k] != ':' || line.find('}', k) == std::string_view::npos)
      return std::nullopt;
    for (const auto& mark : marks) {
      if (name == mark.Name) {
        ++k;
        while (k < line.size() && IsBlank(line[k])) ++k;
        return std::pair{mark.Style, k};
      }
    }
    return std::nullopt;
  }

  // A markup tag at line[i]: the style it sets and where the text goes on.
  static std::optional<std::pair<TextStyle, std::size_t>> MarkupTag(std::string_view line, std::size_t i) {
    const std::string_view rest = line.substr(i);
    for (const Tag& tag : Tags) {
      if (rest.size() >= tag.Text.size() && SameIgnoringCase(rest.substr(0, tag.Text.size()), tag.Text)) {
        return std::pair{tag.Style, i + tag.Text.size()};
      }
    }
    // The character after "<span" is checked so that a longer word such as "<spanner>" stays text.
    // Attributes are dropped and the style becomes Plain.
    if (rest.size() > 5 && SameIgnoringCase(rest.substr(0, 5), "<span") &&
        (rest[5] == ' ' || rest[5] == '>')) {
      const std::size_t close = rest.find('>');
      if (close != std::string_view::npos) return std::pair{TextStyle::Plain, i + close + 1};
    }
    return std::nullopt;
  }

  // begin and end bound what is between the brackets. They shrink past blanks first, so Source
  // covers "Am7" and not the blanks of "[ Am7 ]".
  void AddChord(SongItem& item, std::string_view line, std::size_t begin, std::size_t end) {
    while (begin < end && IsBlank(line[begin])) ++begin;
    while (end > begin && IsBlank(line[end - 1])) --end;
    if (begin == end) return;
    ChordAt chord;
    chord.Offset = item.Text.size();
    chord.Source = {LineOffset_ + begin, end - begin};
    const std::string_view written = line.substr(begin, end - begin);
    if (written.front() == '*') {
      chord.Kind = ChordKind::Annotation;
      // The star is left out of Text but still counted in Source.
      chord.Text = Utf8(written.substr(1));
    } else {
      chord.Kind = IsNoChord(written) ? ChordKind::NoChord : ChordKind::Chord;
      chord.Text = Utf8(written);
    }
    // The shift is only recorded and Text stays as written; a later {transpose} does not reach
    // chords already read.
    chord.Transpose = Transpose_;
    chord.Key = Key_;
    item.Chords.push_back(std::move(chord));
  }

  // A tab or grid opens a block and leaves Section_ alone, so a tab may stand within a verse,
  // which goes on after it. Other sections do not nest: a new one closes the one before, with a
  // warning at the line that opened it.
  void StartSection(const Directive& d, const std::string& name) {
    const SectionKind kind = KindOfSection(name);
    if (kind == SectionKind::Tab || kind == SectionKind::Grid) {
      Block_ = kind;
      BlockLine_ = Line_;
      BlockName_ = d.Name;
      AddItem(ItemKind::SectionStart, Utf8(LabelOf(d.Value))).Section = kind;
      return;
    }
    if (Section_ != SectionKind::None) {
      Warn(SectionLine_, "{" + SectionDirective_ + "} is not closed before {" + d.Name + "}");
      CloseSection();
    }
    Section_ = kind;
    SectionLine_ = Line_;
    SectionDirective_ = d.Name;
    AddItem(ItemKind::SectionStart, Utf8(LabelOf(d.Value)));
  }

  void EndSection(const std::string& name) {
    // Compared by kind, so section names without a kind of their own count as the same here. An
    // end that does not match is ignored without a warning.
    if (Section_ != SectionKind::None && KindOfSection(name) == Section_) CloseSection();
  }

  // {capo: N}: 0 is no capo.
  void Capo(const Directive& d) {
    const auto fret = ReadCapo(d.Value);
    // Only "0" may go without a fret; another value that gives none warns and leaves the earlier
    // capo as it was.
    if (!fret && d.Value != "0") {
      Warn(Line_,
           "{capo: " + Shortened(Utf8(d.Value)) + "} needs a fret from 0 to " + std::to_string(MaxCapo));
      return;
    }
    Song_.Meta.Capo = fret;
  }

  void Transpose(const Directive& d) {
    if (d.Value.empty()) {
      Transpose_ = 0;
      return;
    }
    const auto semitones = WholeNumber(d.Value);
    if (!semitones || *semitones < -MaxTranspose || *semitones > MaxTranspose) {
      Warn(Line_, "{transpose: " + Shortened(Utf8(d.Value)) + "} needs semitones from -" +
                      std::to_string(MaxTranspose) + " to " + std::to_string(MaxTranspose));
      return;
    }
    // Replaces the earlier value and does not add to it: 2 followed by 3 is 3. A refused value
    // leaves the earlier one in force.
    Transpose_ = *semitones;
  }

  // {define: NAME base-fret B frets F F F F F F [fingers N N N N N N]}, or the older
  // {define: NAME B F F F F F F}: frets counted from the base fret, x muted, 0 open.
  void Define(const Directive& d) {
    std::vector<std::string_view> words = WordsBetween(d.Value);
    if (words.empty()) return;
    std::string_view name = words.front();
    if (name.size() > 1 && name.back() == ':') name.remove_suffix(1);
    const std::string shown = "{" + d.Name + ": " + Shortened(Utf8(name)) + "}";
    int base = 1;
    std::vector<std::string_view> frets, fingers;
    std::vector<std::string_view>* into = nullptr;
    // A number right after the name marks the older form, as in "F 1 1 3 3 2 1 1": the first 1 is
    // the base fret and the other six are the frets.
    bool legacy = words.size() > 1 && WholeNumber(words[1]).has_value();
    for (std::size_t w = 1; w < words.size(); ++w) {
      const std::string keyword = AsciiLower(words[w]);
      if (keyword == "base-fret" && w + 1 < words.size()) {
        const auto b = WholeNumber(words[++w]);
        if (!b || *b < 1 || *b > FretCount) {
          Warn(Line_, shown + " needs a base fret from 1 to " + std::to_string(FretCount));
          return;
        }
        base = *b;
        into = nullptr;
      } else if (keyword == "frets") {
        into = &frets;
      } else if (keyword == "fingers") {
        into = &fingers;
      } else if (keyword == "keys" || keyword == "copy" || keyword == "copyall" || keyword == "display" ||
                 keyword == "format" || keyword == "diagram") {
        // The values of these keywords must not land in the list read before them, so collecting
        // stops until the next list begins.
        into = nullptr;
      } else if (legacy && w == 1) {
        const auto b = WholeNumber(words[w]);
        base = std::clamp(*b, 1, FretCount);
        into = &frets;
      } else if (into != nullptr) {
        into->push_back(words[w]);
      }
    }
    if (frets.empty()) return;  // a name alone, or a keyboard chord: nothing to draw
    if (frets.size() != static_cast<std::size_t>(StringCount)) {
      Warn(Line_, shown + " needs six frets, string 6 first");
      return;
    }
    ChordDefine define;
    define.Name = Utf8(name);
    define.Line = Line_;
    for (int s = StringCount; s >= 1; --s) {
      // The first word belongs to string 6, while Frets is indexed by the string's own number.
      const std::string_view word = frets[static_cast<std::size_t>(StringCount - s)];
      const auto fret = WholeNumber(word);
      int& at = define.Frets[static_cast<std::size_t>(s)];
      if (SameIgnoringCase(word, "x") || SameIgnoringCase(word, "n") || (fret && *fret == -1)) {
        at = -1;
      } else if (fret && *fret >= 0 && (*fret == 0 || base + *fret - 1 <= FretCount)) {
        // With base fret 5 a 3 means fret 7, as 1 is the base fret itself; 0 stays open whatever
        // the base.
        at = *fret == 0 ? 0 : base + *fret - 1;
      } else {
        Warn(Line_, shown + ": " + Quoted(Utf8(word), '"') + " is no fret (x, 0, or 1 to " +
                        std::to_string(FretCount) + " from the base fret)");
        // One bad fret drops the whole shape, since define has not been added to the song yet.
        return;
      }
    }
    if (!fingers.empty()) {
      std::array<int, 7> numbers{};
      bool ok = fingers.size() == static_cast<std::size_t>(StringCount);
      for (int s = StringCount; ok && s >= 1; --s) {
        const std::string_view word = fingers[static_cast<std::size_t>(StringCount - s)];
        const auto n = WholeNumber(word);
        if (n && *n >= 0 && *n <= 4) {
          const int fret = define.Frets[static_cast<std::size_t>(s)];
          // The fret decides first: a muted string gets -1 and an open one 0, whatever finger is
          // named for it.
          numbers[static_cast<std::size_t>(s)] = fret < 0 ? -1 : fret == 0 ? 0 : *n;
        } else if (!(word == "-" || SameIgnoringCase(word, "x") || SameIgnoringCase(word, "n") ||
                     SameIgnoringCase(word, "t") || (n && *n == -1))) {
          ok = false;
        }
      }
      if (ok) {
        define.Fingers = numbers;
      } else {
        Warn(Line_, shown + ": the fingers are six numbers from 0 to 4, string 6 first; they are left out");
      }
    }
    Song_.Defines.push_back(std::move(define));
  }

  // One of the song's details: {title}, {artist}, {key} ...; false for another directive.
  bool Meta(const std::string& name, std::string_view value, std::size_t valueOffset) {
    using Many = std::vector<std::string> SongMeta::*;
    using One = std::string SongMeta::*;
    static const struct {
      std::string_view Name;
      Many Field;
    } lists[] = {{"subtitle", &SongMeta::Subtitles}, {"st", &SongMeta::Subtitles},
                 {"artist", &SongMeta::Artists},     {"composer", &SongMeta::Composers},
                 {"lyricist", &SongMeta::Lyricists}, {"arranger", &SongMeta::Arrangers}};
    static const struct {
      std::string_view Name;
      One Field;
    } singles[] = {{"album", &SongMeta::Album},       {"year", &SongMeta::Year},
                   {"tempo", &SongMeta::Tempo},       {"time", &SongMeta::Time},
                   {"duration", &SongMeta::Duration}, {"copyright", &SongMeta::Copyright}};
    SongMeta& m = Song_.Meta;
    // The first title that is not empty stays the title; a later {title: B} becomes a subtitle.
    if (name == "title" || name == "t") {
      (m.Title.empty() ? m.Title : m.Subtitles.emplace_back()) = Utf8(value);
      return true;
    }
    // Lists collect each value in the order of the text; the single fields below keep the last
    // one.
    for (const auto& list : lists) {
      if (name == list.Name) {
        (m.*list.Field).push_back(Utf8(value));
        return true;
      }
    }
    for (const auto& single : singles) {
      if (name == single.Name) {
        m.*single.Field = Utf8(value);
        return true;
      }
    }
    if (name != "key") return false;
    if (!value.empty()) {
      Song_.Keys.push_back({Utf8(value), {LineOffset_ + valueOffset, value.size()}, Line_, Transpose_});
      // Later chords point to this entry until the next {key}; an index stays right when the
      // vector grows.
      Key_ = static_cast<int>(Song_.Keys.size()) - 1;
    }
    return true;
  }

  void ReadDirective(const Directive& d) {
    if (!ForThisInstrument(d)) {
      bool start = false;
      const std::string section = SectionName(d.Name, start);
      // From the next line on, everything up to the end of this section is passed over; other
      // directives for another instrument are just dropped.
      if (start && !section.empty()) Skipping_ = section;
      return;
    }
    const std::string& name = d.Name;
    const std::size_t valueOffset = d.ValueOffset;
    if (name == "new_song" || name == "ns") {
      EndSong();
      return;
    }
    if (name == "meta") {
      // {meta: artist Someone}: the first word names the detail.
      std::size_t space = 0;
      while (space < d.Value.size() && !IsBlank(d.Value[space])) ++space;
      const std::string_view value = TrimmedLeft(d.Value.substr(space));
      // value is the tail of d.Value, so the difference in size is how far in it starts. In
      // "{meta: key G}" the directive's value starts at 7 and G at 7 + 4 = 11.
      Meta(AsciiLower(d.Value.substr(0, space)), value, valueOffset + (d.Value.size() - value.size()));
      return;
    }
    if (Meta(name, d.Value, valueOffset)) return;
    bool start = false;
    if (const std::string section = SectionName(name, start); !section.empty()) {
      start ? StartSection(d, section) : EndSection(section);
      return;
    }
    if (const auto style = CommentStyle(name)) {
      if (!d.Value.empty()) AddItem(ItemKind::Comment, Utf8(d.Value), *style);
      return;
    }
    if (name == "chorus") {
      // AddItem stamps the section the line stands in; a recalled chorus is marked as a chorus
      // instead.
      AddItem(ItemKind::ChorusRecall, Utf8(LabelOf(d.Value))).Section = SectionKind::Chorus;
    } else if (name == "capo") {
      Capo(d);
    } else if (name == "transpose") {
      Transpose(d);
    } else if (name == "define" || name == "chord") {
      Define(d);
    } else if (IsNewPage(name)) {
      AddItem(ItemKind::NewPage);
    }
    // Anything else (fonts, sizes, columns, directives of other programs) is passed over.
  }

  std::string_view Text_;
  ChordProRead Result_;
  Song Song_;
  int Line_ = 0;
  std::size_t LineOffset_ = 0;
  bool Foreign_ = false;
  SectionKind Section_ = SectionKind::None;
  int SectionLine_ = 0;
  std::string SectionDirective_;
  // Tab or Grid while such a block is open, held apart from Section_ so that the section around it
  // is still known afterwards.
  SectionKind Block_ = SectionKind::None;
  int BlockLine_ = 0;
  std::string BlockName_;
  std::string Skipping_;  // a section for another instrument, passed over to its end
  int Transpose_ = 0;
  // Index into Song_.Keys, or -1 before the song's first {key}.
  int Key_ = -1;
};

}  // namespace

// Each call has its own Reader, so nothing carries over from one text to the next.
ChordProRead ReadChordPro(std::string_view text) { return Reader(text).Run(); }

}  // namespace velmora
