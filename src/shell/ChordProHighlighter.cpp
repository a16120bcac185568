// Each line coloured as MarkupOfLine reads it; the block's state carries a tab or grid on.
#include "shell/ChordProHighlighter.h"

#include <QByteArray>

#include "globals/Utf8.h"
#include "songs/ChordProMarkup.h"

namespace velmora {

// Colours one block at a time. The text goes to MarkupOfLine as UTF-8 with the block kind the
// previous block left, and each span that comes back gets one of the three formats set here. The
// stored state is that kind as an integer; a negative one, meaning none yet, counts as lyrics.
ChordProHighlighter::ChordProHighlighter(QTextDocument* document) : QSyntaxHighlighter(document) {
  Chord_.setForeground(QColor(0x1a, 0x4f, 0xc4));
  Chord_.setFontWeight(QFont::Bold);
  Directive_.setForeground(QColor(0x8a, 0x2b, 0x8f));
  Comment_.setForeground(QColor(0x6f, 0x76, 0x7d));
  Comment_.setFontItalic(true);
}

void ChordProHighlighter::highlightBlock(const QString& text) {
  const int previous = previousBlockState();
  const auto block = previous < 0 ? MarkupBlock::Lyrics : static_cast<MarkupBlock>(previous);
  const QByteArray bytes = text.toUtf8();
  const std::string_view line(bytes.constData(), static_cast<std::size_t>(bytes.size()));
  const LineMarkup markup = MarkupOfLine(line, block);
  for (const MarkupSpan& span : markup.Spans) {
    // Spans count bytes but setFormat counts UTF-16 units: after one "é", byte 2 is unit 1.
    const auto begin = static_cast<int>(Utf16Units(line, span.Offset));
    const auto end = static_cast<int>(Utf16Units(line, span.Offset + span.Length));
    const QTextCharFormat& format = span.Kind == MarkupKind::Chord       ? Chord_
                                    : span.Kind == MarkupKind::Directive ? Directive_
                                                                         : Comment_;
    setFormat(begin, end - begin, format);
  }
  // A changed state makes Qt highlight the next block again too.
  setCurrentBlockState(static_cast<int>(markup.Next));
}

}  // namespace velmora
