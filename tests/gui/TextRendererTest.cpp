// The Qt sans-serif renderer: cell height, mask size and Windows-1252 text.
#include <algorithm>

#include <QFontInfo>
#include <QFontMetrics>
#include <QTest>

#include "gui/GuiTests.h"
#include "shell/QtTextRenderer.h"

namespace velmora {
namespace {

// Measures the renderer against Qt's own font metrics instead of stored pixel sizes, so the
// expected widths follow the font in use. The cell-height slot runs once per data row, and every
// run and every other slot builds its own renderer, so nothing carries over between them.
class TextRendererTest : public QObject {
  Q_OBJECT

 private slots:
  void PicksTheLargestSizeWhoseCellFits_data() {
    // The sizes are searched from the first height's guess: upwards and downwards.
    QTest::addColumn<QList<int>>("heights");
    QTest::newRow("rising") << QList<int>{9, 12, 15, 24, 40};
    QTest::newRow("falling") << QList<int>{40, 24, 15, 12, 9};
    QTest::newRow("small first") << QList<int>{1, 2, 13, 24};
  }

  void PicksTheLargestSizeWhoseCellFits() {
    QFETCH(QList<int>, heights);
    // One renderer serves the whole row of heights, so a size found for an earlier height can
    // affect the search for a later one.
    const QtTextRenderer renderer;
    for (int height : heights) {
      const QFont& font = renderer.FontFor(height);
      QCOMPARE(QFontInfo(font).family(), QStringLiteral("Liberation Sans"));
      QVERIFY(QFontMetrics(font).height() <= height);
      // Fitting alone would also accept a needlessly small font; one pixel more must overflow the
      // cell.
      QFont larger = font;
      larger.setPixelSize(font.pixelSize() + 1);
      QVERIFY2(QFontMetrics(larger).height() > height, QByteArray::number(height).constData());
    }
  }

  void RendersTheTextsAdvanceAtTheCellHeight() {
    const QtTextRenderer renderer;
    for (int height : {12, 24}) {
      const TextMask mask = renderer.Render("Basic Chords", height);
      QCOMPARE(mask.Height, height);
      QCOMPARE(mask.Width,
               QFontMetrics(renderer.FontFor(height)).horizontalAdvance(QStringLiteral("Basic Chords")));
      QCOMPARE(mask.Coverage.size(), static_cast<std::size_t>(mask.Width * mask.Height));
      // A blank mask of the right size would pass the checks above.
      QVERIFY(*std::max_element(mask.Coverage.begin(), mask.Coverage.end()) > 200);
      const TextMask again = renderer.Render("Basic Chords", height);
      QVERIFY(again.Coverage == mask.Coverage);
    }
    QCOMPARE(renderer.Render("", 24).Width, 0);
  }

  void ConvertsWindows1252Bytes() {
    const QtTextRenderer renderer;
    // 0xBA (the diminished-seventh sign of the chord names) and 0x80, where Windows-1252 and
    // Latin-1 part ways.
    const TextMask mask = renderer.Render("C\xBA\x80", 24);
    // Read as Latin-1, 0x80 would be the control character U+0080 instead of the euro sign U+20AC;
    // 0xBA is the same in both.
    QCOMPARE(mask.Width,
             QFontMetrics(renderer.FontFor(24)).horizontalAdvance(QStringLiteral("C\u00BA\u20AC")));
  }
};

}  // namespace

int guitests::RunTextRendererTest(int argc, char** argv) {
  TextRendererTest test;
  return QTest::qExec(&test, argc, argv);
}

}  // namespace velmora

#include "TextRendererTest.moc"
