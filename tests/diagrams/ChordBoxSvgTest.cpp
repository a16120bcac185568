// The chord box picture's text: names as XML in UTF-8. Its drawing is checked by the golden SVGs
// of tests/cli.
#include "diagrams/ChordBoxSvg.h"

#include <gtest/gtest.h>

namespace velmora {
namespace {

TEST(XmlTextTest, KeepsUtf8AndEscapesWhatXmlCannotHold) {
  const struct {
    const char* What;
    const char* Utf8;
    const char* Xml;
  } cases[] = {
      {"plain", "C#m7b5", "C#m7b5"},
      {"signs beyond Windows-1252", "CΔ7 B♭ П歌", "CΔ7 B♭ П歌"},
      {"markup", "R&B <x> \"q\"", "R&amp;B &lt;x&gt; &quot;q&quot;"},
      {"controls", "a\x01\tb\x7F", "a??b?"},
      {"bytes that are not UTF-8", "C\xBA \xE2\x99", "C� ��"},
  };
  for (const auto& c : cases) EXPECT_EQ(XmlText(c.Utf8), c.Xml) << c.What;
}

TEST(ChordBoxSvgTest, TheNameStandsEscapedInItsTextElement) {
  const std::string svg = ChordBoxSvg("A&B", {0, 0, 2, 2, 2, 0, -1});
  EXPECT_NE(svg.find(">A&amp;B</text>"), std::string::npos) << svg;
}

}  // namespace
}  // namespace velmora
