// What an editor colours in a line of ChordPro text: chords, directives and the file's comments,
// read line by line as the reader reads them, so the colours agree with what the sheet shows.
#pragma once

#include <cstddef>
#include <string_view>
#include <vector>

namespace velmora {

// Where a line stands: among lyrics, or inside a block whose lines are not lyrics.
enum class MarkupBlock {
  Lyrics,
  Tab,      // {start_of_tab} ... : verbatim
  Grid,     // {start_of_grid} ... : bars and chord words
  Skipped,  // a section for another instrument, which the reader passes over
};

enum class MarkupKind {
  Chord,      // a [chord] with its brackets
  Directive,  // a {directive} line
  Comment,    // a # line
};

struct MarkupSpan {
  std::size_t Offset = 0, Length = 0;  // bytes of the line
  MarkupKind Kind = MarkupKind::Chord;
  bool operator==(const MarkupSpan&) const = default;
};

struct LineMarkup {
  std::vector<MarkupSpan> Spans;           // in the order of the line
  MarkupBlock Next = MarkupBlock::Lyrics;  // where the line after it stands
};

// The markup of one line (without its line end) that stands in `block`.
LineMarkup MarkupOfLine(std::string_view line, MarkupBlock block);

}  // namespace velmora
