// Colouring a line of ChordPro: the reader's line kinds without reading the song.
#include "songs/ChordProMarkup.h"

#include "songs/ChordProDirective.h"

namespace velmora {

namespace {

MarkupBlock BlockOf(SectionKind kind) {
  if (kind == SectionKind::Tab) return MarkupBlock::Tab;
  if (kind == SectionKind::Grid) return MarkupBlock::Grid;
  return MarkupBlock::Lyrics;
}

}  // namespace

LineMarkup MarkupOfLine(std::string_view line, MarkupBlock block) {
  LineMarkup markup;
  markup.Next = block;
  const auto directive = DirectiveOfLine(line);
  // A directive line is coloured from its opening brace to its closing one.
  const auto whole = [line] {
    const std::size_t first = line.find('{');
    return MarkupSpan{first, line.rfind('}') + 1 - first, MarkupKind::Directive};
  };
  if (block != MarkupBlock::Lyrics) {
    // Only the directive that ends the block (or a new song) stands out of its lines.
    if (!directive) return markup;
    bool start = false;
    const std::string section = SectionName(directive->Name, start);
    const bool ends = block == MarkupBlock::Skipped ? !section.empty() && !start
                                                    : !start && BlockOf(KindOfSection(section)) == block;
    const bool newSong =
        block != MarkupBlock::Skipped && (directive->Name == "new_song" || directive->Name == "ns");
    if (ends || newSong) {
      markup.Spans.push_back(whole());
      markup.Next = MarkupBlock::Lyrics;
    }
    return markup;
  }
  if (!line.empty() && line.front() == '#') {
    markup.Spans.push_back({0, line.size(), MarkupKind::Comment});
    return markup;
  }
  if (directive) {
    markup.Spans.push_back(whole());
    bool start = false;
    const std::string section = SectionName(directive->Name, start);
    if (start && !section.empty()) {
      markup.Next = !ForThisInstrument(*directive) ? MarkupBlock::Skipped : BlockOf(KindOfSection(section));
    }
    return markup;
  }
  for (std::size_t i = line.find('['); i != std::string_view::npos; i = line.find('[', i)) {
    const std::size_t close = line.find(']', i + 1);
    if (close == std::string_view::npos) break;  // the reader's warning: no closing bracket
    markup.Spans.push_back({i, close + 1 - i, MarkupKind::Chord});
    i = close + 1;
  }
  return markup;
}

}  // namespace velmora
