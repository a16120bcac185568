// The editor of the song's text.
#include "shell/SongEditor.h"

#include <QScrollBar>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <algorithm>

#include "globals/Utf8.h"
#include "painting/Fonts.h"
#include "shell/ChordProHighlighter.h"
#include "songbook/SongbookSession.h"

namespace velmora {

// Lets callers address the text in UTF-8 bytes while Qt counts UTF-16 units. Methods that take
// `text` expect it to equal the editor's present Utf8Text, since offsets are converted through it
// and would land elsewhere in a stale copy. Apply changes the document through its undo history,
// SetUtf8Text starts that history anew, and Mark lays colours over the text without altering it.
SongEditor::SongEditor(QWidget* parent)
    : QPlainTextEdit(parent), Highlighter_(new ChordProHighlighter(document())) {
  QFont font = FontFor(FontSpec{FontFamily::Fixed}, 14);
  font.setFixedPitch(true);
  setFont(font);
  setTabStopDistance(QFontMetricsF(font).horizontalAdvance(QLatin1Char(' ')) * 8);
  setLineWrapMode(QPlainTextEdit::NoWrap);  // a song's lines stay as the sheet sets them
}

std::string SongEditor::Utf8Text() const {
  // The raw text keeps a no-break space and a line separator as typed; blocks end with U+2029.
  QString text = document()->toRawText();
  // One unit replaces one unit, so editor positions still fit the converted text.
  text.replace(QChar::ParagraphSeparator, QLatin1Char('\n'));
  return text.toUtf8().toStdString();
}

void SongEditor::SetUtf8Text(std::string_view text) {
  // setPlainText also clears the undo history and the modified flag, which SongbookWindow::Replace
  // counts on.
  setPlainText(QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())));
}

int SongEditor::PositionOf(std::string_view text, std::size_t offset) {
  // The two counts part at the first character outside ASCII: in "é[C]" the bracket is at byte 2
  // but position 1.
  return static_cast<int>(Utf16Units(text, offset));
}

std::size_t SongEditor::OffsetOf(std::string_view text, int position) {
  // A negative position is taken as 0; cast to an unsigned type, it would become a huge one.
  return Utf8Offset(text, static_cast<std::size_t>(std::max(position, 0)));
}

std::size_t SongEditor::CursorOffset(std::string_view text) const {
  return OffsetOf(text, textCursor().position());
}

void SongEditor::PutCursorAt(std::string_view text, std::size_t offset) {
  QTextCursor cursor = textCursor();
  cursor.setPosition(PositionOf(text, offset));
  // textCursor() gives a copy, so the move takes effect only once it is set back.
  setTextCursor(cursor);
  ensureCursorVisible();
}

void SongEditor::ShowLineOf(std::string_view text, std::size_t offset) {
  const QTextBlock block = document()->findBlock(PositionOf(text, offset));
  if (!block.isValid()) return;
  // Without wrapping, the scroll bar counts lines: one a block.
  const int first = firstVisibleBlock().blockNumber();
  const int lines = std::max(1, static_cast<int>(viewport()->height() / fontMetrics().lineSpacing()));
  const int line = block.blockNumber();
  // The last line counts as out of view, as it may be cut off. With first 10 and 30 lines, 38 is
  // in view, while 39 scrolls the top to 39 - 10 = 29.
  if (line >= first && line < first + lines - 1) return;
  verticalScrollBar()->setValue(std::max(0, line - lines / 3));
}

void SongEditor::Apply(std::string_view text, const TextEdit& edit) {
  if (edit.Length == 0 && edit.Text.empty()) return;
  QTextCursor cursor(document());
  // Removing the old text and inserting the new make one undo step.
  cursor.beginEditBlock();
  cursor.setPosition(PositionOf(text, edit.Offset));
  // Both ends are converted before the document changes, while `text` still matches it.
  cursor.setPosition(PositionOf(text, edit.Offset + edit.Length), QTextCursor::KeepAnchor);
  cursor.insertText(QString::fromStdString(edit.Text));
  cursor.endEditBlock();
}

void SongEditor::Mark(std::string_view text, std::optional<SourceSpan> chord,
                      const std::vector<int>& warnedLines) {
  QList<QTextEdit::ExtraSelection> marks;
  QTextCharFormat warned;
  warned.setUnderlineStyle(QTextCharFormat::WaveUnderline);
  warned.setUnderlineColor(QColor(0xd0, 0x30, 0x20));
  for (int line : warnedLines) {
    // Warnings count lines from 1, blocks from 0.
    const QTextBlock block = document()->findBlockByNumber(line - 1);
    // A block's length includes its separator, so a length of 1 is an empty line with nothing to
    // underline.
    if (!block.isValid() || block.length() <= 1) continue;
    QTextCursor cursor(block);
    cursor.movePosition(QTextCursor::EndOfBlock, QTextCursor::KeepAnchor);
    marks.append({cursor, warned});
  }
  if (chord) {
    QTextCharFormat current;
    current.setBackground(QColor(0xff, 0xd8, 0x66));
    QTextCursor cursor(document());
    cursor.setPosition(PositionOf(text, chord->Offset));
    cursor.setPosition(PositionOf(text, chord->Offset + chord->Length), QTextCursor::KeepAnchor);
    marks.append({cursor, current});
  }
  // This replaces the earlier marks, so an empty list clears them.
  setExtraSelections(marks);
}

}  // namespace velmora
