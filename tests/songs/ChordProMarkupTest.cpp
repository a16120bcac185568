// The editor's colouring of ChordPro lines: chords, directives and comments where the reader
// finds them, and nothing coloured inside a tab or a section for another instrument.
#include "songs/ChordProMarkup.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace velmora {
namespace {

// The coloured bytes of each line of the text, in order, each with its kind's letter.
std::vector<std::string> Marked(const std::vector<std::string>& lines) {
  std::vector<std::string> out;
  MarkupBlock block = MarkupBlock::Lyrics;
  for (const std::string& line : lines) {
    const LineMarkup markup = MarkupOfLine(line, block);
    std::string shown;
    for (const MarkupSpan& span : markup.Spans) {
      const char kind = span.Kind == MarkupKind::Chord ? 'c' : span.Kind == MarkupKind::Directive ? 'd' : '#';
      shown +=
          (shown.empty() ? "" : " ") + std::string(1, kind) + ":" + line.substr(span.Offset, span.Length);
    }
    out.push_back(shown);
    block = markup.Next;
  }
  return out;
}

TEST(ChordProMarkupTest, ChordsDirectivesAndCommentsOfASong) {
  EXPECT_EQ(Marked({
                "{title: Amazing Grace}",
                "# from an old hymnal",
                "  {c: Verse 1}  ",
                "A[G]mazing [G7]grace, how [C]sweet the [G]sound",
                "That saved a [Em]wretch like [D]me [D7",
                "{start_of_chorus",
                "",
            }),
            (std::vector<std::string>{
                "d:{title: Amazing Grace}",
                "#:# from an old hymnal",
                "d:{c: Verse 1}",
                "c:[G] c:[G7] c:[C] c:[G]",
                "c:[Em] c:[D]",  // the bracket left open is the reader's warning, not a chord
                "",              // nor is a directive without its brace
                "",
            }));
}

TEST(ChordProMarkupTest, TabsAndSectionsForOtherInstrumentsAreNotLyrics) {
  EXPECT_EQ(Marked({
                "{start_of_tab}",
                "e|--[0]--3--|",
                "{end_of_chorus}",
                "{eot}",
                "[C]Shenandoah",
                "{sog}",
                "| G . . . | C . . . |",
                "{end_of_grid}",
                "{start_of_tab-ukulele}",
                "A|--[2]--|",
                "{end_of_tab-ukulele}",
                "[D]away",
            }),
            (std::vector<std::string>{
                "d:{start_of_tab}",
                "",
                "",  // another section's end leaves the tab open
                "d:{eot}",
                "c:[C]",
                "d:{sog}",
                "",
                "d:{end_of_grid}",
                "d:{start_of_tab-ukulele}",
                "",
                "d:{end_of_tab-ukulele}",
                "c:[D]",
            }));
}

}  // namespace
}  // namespace velmora
