// The chord box picture's text: names as XML in UTF-8. Its drawing is checked by the golden SVGs
// of tests/cli.
#include "diagrams/ChordBoxSvg.h"

#include <gtest/gtest.h>

namespace velmora {
namespace {

struct XmlCase {
  const char* Cp1252;
  const char* Xml;
};

class XmlTextTest : public ::testing::TestWithParam<XmlCase> {};

TEST_P(XmlTextTest, IsUtf8WithTheMarkupSignsEscaped) {
  EXPECT_EQ(XmlText(GetParam().Cp1252), GetParam().Xml);
}

INSTANTIATE_TEST_SUITE_P(Names, XmlTextTest,
                         ::testing::Values(XmlCase{"C#m7b5", "C#m7b5"}, XmlCase{"C\xBA", "C\xC2\xBA"},
                                           XmlCase{"R&B <x> \"q\"", "R&amp;B &lt;x&gt; &quot;q&quot;"},
                                           XmlCase{"a\x01\tb\x7F", "a??b?"}));

TEST(ChordBoxSvgTest, TheNameStandsEscapedInItsTextElement) {
  const std::string svg = ChordBoxSvg("A&B", {0, 0, 2, 2, 2, 0, -1});
  EXPECT_NE(svg.find(">A&amp;B</text>"), std::string::npos) << svg;
}

}  // namespace
}  // namespace velmora
