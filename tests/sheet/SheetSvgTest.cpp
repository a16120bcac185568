// The sheet's SVG: the page in millimetres, its title, and each box in a group placed and scaled
// in sheet units with fixed formatting.
#include "sheet/SheetSvg.h"

#include <gtest/gtest.h>

#include <string>

namespace velmora {
namespace {

SheetRequest Request(Paper paper, int columns, std::string title) {
  SheetRequest request;
  request.Title = std::move(title);
  request.Heading = "Tuning E A D G B E";
  request.Entries = {{"C", {0, 0, 1, 0, 2, 3, -1}, std::nullopt}, {"G", {0, 3, 0, 0, 0, 2, 3}, std::nullopt}};
  request.Columns = columns;
  request.PaperType = paper;
  return request;
}

bool Holds(const std::string& svg, const std::string& part) { return svg.find(part) != std::string::npos; }

TEST(SheetSvgTest, ThePageIsThePaperInMillimetres) {
  const std::string a4 = SheetSvg(LayOutSheet(Request(Paper::A4, 5, "")));
  EXPECT_TRUE(Holds(a4, "width=\"210mm\" height=\"297mm\" viewBox=\"0 0 2100 2970\"")) << a4;
  EXPECT_TRUE(Holds(a4, "<rect width=\"2100\" height=\"2970\" fill=\"#fff\"/>")) << a4;
  EXPECT_FALSE(Holds(a4, "<title>")) << "an untitled sheet has no title element";
  const std::string letter = SheetSvg(LayOutSheet(Request(Paper::Letter, 5, "")));
  EXPECT_TRUE(Holds(letter, "width=\"215.9mm\" height=\"279.4mm\" viewBox=\"0 0 2159 2794\"")) << letter;
}

TEST(SheetSvgTest, TheTitleIsEscapedUtf8InTheDocumentAndOnThePage) {
  // Greek, Cyrillic and Japanese beside a major seventh sign: nothing outside Latin is lost.
  const std::string title =
      "Café & <Bar> Οδός Песня "
      "歌 CΔ7";
  const std::string escaped =
      "Café &amp; &lt;Bar&gt; Οδός Песня "
      "歌 CΔ7";
  const std::string svg = SheetSvg(LayOutSheet(Request(Paper::A4, 5, title)));
  EXPECT_TRUE(Holds(svg, "<title>" + escaped + "</title>")) << svg;
  EXPECT_TRUE(Holds(svg, "text-anchor=\"middle\">" + escaped + "</text>")) << svg;
}

TEST(SheetSvgTest, BoxesArePlacedAndScaledWithFourDecimalsAtMost) {
  // Four columns give boxes at the largest scale, a whole number; five one with decimals.
  const std::string four = SheetSvg(LayOutSheet(Request(Paper::A4, 4, "Song")));
  EXPECT_TRUE(Holds(four, "<g transform=\"translate(165 335) scale(3)\">")) << four;
  EXPECT_TRUE(Holds(four, "<g transform=\"translate(615 335) scale(3)\">")) << four;
  const std::string five = SheetSvg(LayOutSheet(Request(Paper::A4, 5, "Song")));
  EXPECT_TRUE(Holds(five, "<g transform=\"translate(160 335) scale(2.4286)\">")) << five;
}

TEST(SheetSvgTest, APageBeyondTheLayoutIsBlank) {
  const std::string svg = SheetSvg(LayOutSheet(Request(Paper::A4, 5, "Song")), 1);
  EXPECT_FALSE(Holds(svg, "<g transform")) << svg;
  EXPECT_FALSE(Holds(svg, "<text")) << svg;
  EXPECT_TRUE(Holds(svg, "</svg>\n")) << svg;
}

}  // namespace
}  // namespace velmora
