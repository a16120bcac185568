// The parts of a ChordPro directive, and the sections the directives start and end.
#include "songs/ChordProDirective.h"

#include "globals/AsciiText.h"

namespace velmora {

// Splits a directive line into its name, selector and value, and sorts names into sections,
// comment styles and page breaks. DirectiveOfLine finds the braces of a whole line and hands their
// places to ParseDirective; the name that comes out is already lower case, which the lookups rely
// on because they compare exactly. No state is kept between calls. A Directive's Value is a view
// into the line it was read from, so that line must outlive it.
bool IsBlank(char c) { return c == ' ' || c == '\t'; }

// In "{Key-Guitar!: G }" the name stops at the colon, so Name is "key", Selector "guitar", Negated
// true, Value "G" and ValueOffset 14, counted from the start of line and not from the brace.
Directive ParseDirective(std::string_view line, std::size_t open, std::size_t close) {
  Directive d;
  std::size_t i = open + 1;
  while (i < close && IsBlank(line[i])) ++i;
  const std::size_t nameStart = i;
  while (i < close && line[i] != ':' && !IsBlank(line[i])) ++i;
  std::string name = AsciiLower(line.substr(nameStart, i - nameStart));
  while (i < close && IsBlank(line[i])) ++i;
  // The colon is optional: "{capo 3}" has already reached the 3 here.
  if (i < close && line[i] == ':') ++i;
  while (i < close && IsBlank(line[i])) ++i;
  std::size_t end = close;
  while (end > i && IsBlank(line[end - 1])) --end;
  d.Value = line.substr(i, end - i);
  d.ValueOffset = i;
  if (const std::size_t dash = name.find('-'); dash != std::string::npos && dash > 0) {
    d.Selector = name.substr(dash + 1);
    name.resize(dash);
    if (!d.Selector.empty() && d.Selector.back() == '!') {
      d.Negated = true;
      d.Selector.pop_back();
    }
  }
  d.Name = std::move(name);
  return d;
}

// Velmora draws guitar chords: a directive for the guitar counts, one for another instrument
// does not.
bool ForThisInstrument(const Directive& d) {
  if (d.Selector.empty()) return true;
  // A plain "piano" fails and "piano!" passes; for "guitar" it is the other way round.
  return (d.Selector == "guitar") != d.Negated;
}

// What "start_of_X"/"end_of_X" (or a short form) names, or an empty text.
std::string SectionName(const std::string& name, bool& start) {
  static const struct {
    std::string_view Short, Long;
  } shortForms[] = {{"soc", "chorus"}, {"eoc", "chorus"}, {"sov", "verse"}, {"eov", "verse"},
                    {"sob", "bridge"}, {"eob", "bridge"}, {"sot", "tab"},   {"eot", "tab"},
                    {"sog", "grid"},   {"eog", "grid"}};
  for (const auto& form : shortForms) {
    if (name == form.Short) {
      start = name[0] == 's';
      return std::string(form.Long);
    }
  }
  // The size test refuses a bare "start_of_", which names no section; start is then left as the
  // caller set it.
  if (name.starts_with("start_of_") && name.size() > 9) {
    start = true;
    return name.substr(9);
  }
  if (name.starts_with("end_of_") && name.size() > 7) {
    start = false;
    return name.substr(7);
  }
  return {};
}

SectionKind KindOfSection(const std::string& name) {
  if (name == "chorus") return SectionKind::Chorus;
  if (name == "verse") return SectionKind::Verse;
  if (name == "bridge") return SectionKind::Bridge;
  if (name == "tab") return SectionKind::Tab;
  if (name == "grid") return SectionKind::Grid;
  return SectionKind::Other;
}

std::optional<Directive> DirectiveOfLine(std::string_view line) {
  std::size_t open = 0, close = line.size();
  while (open < close && IsBlank(line[open])) ++open;
  while (close > open && IsBlank(line[close - 1])) --close;
  // The length test comes first because a blank line leaves no character to look at, and a lone
  // brace cannot both open and close.
  if (close - open < 2 || line[open] != '{' || line[close - 1] != '}') return std::nullopt;
  return ParseDirective(line, open, close - 1);
}

std::optional<TextStyle> CommentStyle(std::string_view name) {
  static const struct {
    std::string_view Name;
    TextStyle Style;
  } comments[] = {{"comment", TextStyle::Plain},         {"c", TextStyle::Plain},
                  {"comment_italic", TextStyle::Italic}, {"ci", TextStyle::Italic},
                  {"comment_box", TextStyle::Boxed},     {"cb", TextStyle::Boxed},
                  {"highlight", TextStyle::Highlight},   {"bold", TextStyle::Bold},
                  {"italic", TextStyle::Italic}};
  for (const auto& comment : comments) {
    if (name == comment.Name) return comment.Style;
  }
  return std::nullopt;
}

bool IsNewPage(std::string_view name) {
  return name == "new_page" || name == "np" || name == "new_physical_page" || name == "npp";
}

bool StandsInTheSong(const Directive& d) {
  bool start = false;
  return !SectionName(d.Name, start).empty() || CommentStyle(d.Name) || d.Name == "chorus" ||
         IsNewPage(d.Name);
}

}  // namespace velmora
