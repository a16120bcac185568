// The song's ChordPro text in a plain-text editor: a fixed-pitch font, the chords and directives
// coloured, the current chord and the lines with warnings marked; the text as UTF-8 bytes, and
// the editor's positions turned into the byte offsets the session counts in and back.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <QPlainTextEdit>

#include "songs/Song.h"

namespace velmora {

class ChordProHighlighter;
struct TextEdit;

class SongEditor final : public QPlainTextEdit {
  Q_OBJECT

 public:
  explicit SongEditor(QWidget* parent = nullptr);

  // The text as the file holds it: UTF-8, lines ended by LF, every character as typed (a
  // no-break space stays one).
  std::string Utf8Text() const;
  void SetUtf8Text(std::string_view text);

  // The editor's position of a byte offset in `text` (the editor's Utf8Text), and back.
  static int PositionOf(std::string_view text, std::size_t offset);
  static std::size_t OffsetOf(std::string_view text, int position);
  // Where the cursor stands in `text`, in bytes.
  std::size_t CursorOffset(std::string_view text) const;
  // Puts the cursor at the byte offset and shows it.
  void PutCursorAt(std::string_view text, std::size_t offset);
  // Scrolls the line of the byte offset into view, the cursor left where it is.
  void ShowLineOf(std::string_view text, std::size_t offset);

  // Replaces bytes of `text` as one step that Undo takes back.
  void Apply(std::string_view text, const TextEdit& edit);

  // The current chord's bytes in `text` (none: nothing marked) and the lines (from 1) with
  // warnings, underlined.
  void Mark(std::string_view text, std::optional<SourceSpan> chord, const std::vector<int>& warnedLines);

 private:
  ChordProHighlighter* Highlighter_ = nullptr;
};

}  // namespace velmora
