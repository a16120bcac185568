// The fixed-font text view: its pixels against the font, mouse selection, select all and copy.
#include <QApplication>
#include <QClipboard>
#include <QMouseEvent>
#include <QTest>
#include <QWheelEvent>

#include <functional>

#include "gui/GuiTests.h"
#include "raster/FixedFont.h"
#include "shell/FixedTextView.h"

namespace velmora {
namespace {

// Selected cells: columns From..To-1 of one line.
struct Span {
  int Line;
  int From;
  int To;
};

}  // namespace
}  // namespace velmora

Q_DECLARE_METATYPE(std::vector<velmora::Span>)

namespace velmora {
namespace {

const std::vector<std::string> Sample = {"E, A, D, G, B, E", "", "", "    C     ", "  x       "};

// What the view must show, built straight from the font: cell (line, column) at pixel
// (8 * column, 15 * line), ink where the glyph's bit is set.
QImage Reference(const std::vector<std::string>& lines, QSize size, const std::vector<Span>& selected,
                 const QPalette& colours) {
  QImage image(size, QImage::Format_RGB32);
  const FixedFont& font = FixedFont::Shipped();
  for (int y = 0; y < size.height(); ++y) {
    for (int x = 0; x < size.width(); ++x) {
      const int line = y / FixedCellHeight, column = x / FixedCellWidth;
      const bool inText = line < static_cast<int>(lines.size()) &&
                          column < static_cast<int>(lines[static_cast<std::size_t>(line)].size());
      const bool chosen = std::any_of(selected.begin(), selected.end(), [&](const Span& s) {
        return s.Line == line && s.From <= column && column < s.To;
      });
      const auto c = static_cast<unsigned char>(
          inText ? lines[static_cast<std::size_t>(line)][static_cast<std::size_t>(column)] : ' ');
      const bool ink = font.Row(c, y % FixedCellHeight) & (0x80 >> (x % FixedCellWidth));
      const QPalette::ColorRole role = chosen ? (ink ? QPalette::HighlightedText : QPalette::Highlight)
                                              : (ink ? QPalette::WindowText : QPalette::Base);
      image.setPixel(x, y, colours.color(role).rgb());
    }
  }
  return image;
}

// Press at one point, move with the button held, release at another.
void Drag(QWidget& widget, QPoint from, QPoint to) {
  QTest::mousePress(&widget, Qt::LeftButton, Qt::NoModifier, from);
  QMouseEvent move(QEvent::MouseMove, QPointF(to), widget.mapToGlobal(QPointF(to)), Qt::NoButton,
                   Qt::LeftButton, Qt::NoModifier);
  QCoreApplication::sendEvent(&widget, &move);
  QTest::mouseRelease(&widget, Qt::LeftButton, Qt::NoModifier, to);
}

// Pixel (x, y) of the middle of cell (line, column).
QPoint Cell(int column, int line) { return {column * FixedCellWidth + 4, line * FixedCellHeight + 7}; }

class FixedTextViewTest : public QObject {
  Q_OBJECT

 private slots:
  void init() {
    View_ = std::make_unique<FixedTextView>();
    View_->setFixedSize(640, 480);
    View_->SetLines(Sample);
    View_->show();
    QVERIFY(QTest::qWaitForWindowExposed(View_.get()));
  }

  void cleanup() { View_.reset(); }

  void PaintsTheGlyphsFromTheTopLeftCell_data() {
    QTest::addColumn<std::vector<std::string>>("lines");
    QTest::addColumn<QPoint>("from");
    QTest::addColumn<QPoint>("to");
    QTest::addColumn<std::vector<Span>>("selected");
    QTest::addColumn<QRect>("area");
    const std::string wide(100, 'x');
    std::vector<std::string> many(5000, "  ||O|||  ");
    many[31] = "last seen";
    const QRect all(0, 0, 640, 480);
    const QPoint none = Cell(0, 0);
    QTest::newRow("sample") << Sample << none << none << std::vector<Span>{} << all;
    QTest::newRow("bytes above 127, a line wider than the view")
        << std::vector<std::string>{"C\xBA" "7", wide, "\x80\xE9"} << none << none << std::vector<Span>{} << all;
    QTest::newRow("thousands of lines") << many << none << none << std::vector<Span>{} << all;
    QTest::newRow("a selection over several lines")
        << Sample << Cell(14, 0) << Cell(4, 3) << std::vector<Span>{{0, 14, 16}, {3, 0, 4}} << all;
    QTest::newRow("a part off the cell grid")
        << Sample << Cell(2, 0) << Cell(5, 3) << std::vector<Span>{{0, 2, 16}, {3, 0, 5}}
        << QRect(13, 17, 50, 40);
  }

  void PaintsTheGlyphsFromTheTopLeftCell() {
    QFETCH(std::vector<std::string>, lines);
    QFETCH(QPoint, from);
    QFETCH(QPoint, to);
    QFETCH(std::vector<Span>, selected);
    QFETCH(QRect, area);
    FixedTextView& view = *View_;
    view.SetLines(lines);
    // The middle of a cell is its left edge rounded up: move half a cell back to start on it.
    Drag(view, from - QPoint(FixedCellWidth / 2, 0), to - QPoint(FixedCellWidth / 2, 0));
    const QPalette& colours = view.palette();
    QVERIFY(colours.color(QPalette::WindowText) != colours.color(QPalette::Base));
    QVERIFY(colours.color(QPalette::HighlightedText) != colours.color(QPalette::Highlight));

    const QImage got = view.grab(area).toImage().convertToFormat(QImage::Format_RGB32);
    const QImage want = Reference(lines, view.size(), selected, colours).copy(area);
    QCOMPARE(got.size(), want.size());
    for (int y = 0; y < want.height(); ++y) {
      for (int x = 0; x < want.width(); ++x) {
        if (got.pixel(x, y) != want.pixel(x, y)) {
          QFAIL(qPrintable(QStringLiteral("pixel (%1, %2) of the area differs").arg(x).arg(y)));
        }
      }
    }
  }

  void MouseSelectsWholeCharacters_data() {
    QTest::addColumn<QPoint>("from");
    QTest::addColumn<QPoint>("to");
    QTest::addColumn<QString>("text");
    QTest::newRow("within a line") << QPoint(0, 7) << QPoint(32, 7) << QStringLiteral("E, A");
    QTest::newRow("less than half a cell is not taken")
        << QPoint(3, 7) << QPoint(35, 7) << QStringLiteral("E, A");
    QTest::newRow("half a cell is taken") << QPoint(3, 7) << QPoint(36, 7) << QStringLiteral("E, A,");
    QTest::newRow("backwards") << QPoint(32, 7) << QPoint(0, 7) << QStringLiteral("E, A");
    QTest::newRow("across lines") << QPoint(96, 7) << QPoint(40, 52) << QStringLiteral("B, E\n\n\n    C");
    QTest::newRow("past the end of a line")
        << QPoint(0, 47) << QPoint(600, 47) << QStringLiteral("    C     ");
    QTest::newRow("below the text") << QPoint(0, 67) << QPoint(300, 470) << QStringLiteral("  x       ");
    QTest::newRow("above the text") << QPoint(32, 52) << QPoint(50, -5)
                                    << QStringLiteral("E, A, D, G, B, E\n\n\n    ");
    QTest::newRow("a click") << QPoint(40, 7) << QPoint(40, 7) << QString();
  }

  void MouseSelectsWholeCharacters() {
    QFETCH(QPoint, from);
    QFETCH(QPoint, to);
    QFETCH(QString, text);
    Drag(*View_, from, to);
    QCOMPARE(View_->SelectedText(), text);
  }

  void SelectAllAndCopyGiveUnicodeLines() {
    FixedTextView& view = *View_;
    view.SetLines(
        {"C\xBA"
         "7",
         "", "\x80 x"});
    view.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&view));
    QClipboard& clipboard = *QApplication::clipboard();
    clipboard.setText(QStringLiteral("before"));
    // Nothing selected: the clipboard keeps what it had.
    QTest::keyClick(&view, Qt::Key_C, Qt::ControlModifier);
    QCOMPARE(clipboard.text(), QStringLiteral("before"));

    QTest::keyClick(&view, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(&view, Qt::Key_C, Qt::ControlModifier);
    QCOMPARE(clipboard.text(), QString::fromUtf8("C\u00BA7\n\n\u20AC x"));
    QCOMPARE(view.SelectedText(), clipboard.text());
  }

  void ASelectionStaysWithinANewText() {
    FixedTextView& view = *View_;
    view.SelectAll();
    // What stays the same stays selected; the text that takes the place of the rest does not.
    view.SetLines({"E, A, D, G, B, E", "  x"});
    QCOMPARE(view.SelectedText(), QStringLiteral("E, A, D, G, B, E\n"));
    view.SetLines({});
    QCOMPARE(view.SelectedText(), QString());
    view.SetLines(Sample);
    QCOMPARE(view.Lines(), Sample);
  }

  void ASelectionNeverGrowsOntoTextAddedBesideIt() {
    // A diagram selected from its name row to its last fret row; D writes the next one to its
    // right, on the same lines.
    FixedTextView& view = *View_;
    const std::vector<std::string> one = {"E, A, D, G, B, E", "",           "",
                                          "    C     ",       "  x       ", "  ||||O|  "};
    view.SetLines(one);
    Drag(view, Cell(0, 3) - QPoint(4, 0), Cell(10, 5) - QPoint(4, 0));
    const QString selected = view.SelectedText();
    QCOMPARE(selected, QStringLiteral("    C     \n  x       \n  ||||O|  "));
    std::vector<std::string> two = one;
    for (std::size_t line = 3; line < two.size(); ++line) two[line] += two[line];
    view.ReplaceFrom(3, std::span<const std::string>(two).subspan(3));
    // It ends where the new diagram begins, at the end of the name row: nothing new is selected.
    QCOMPARE(view.SelectedText(), QStringLiteral("    C     "));
    // Text added after the selection leaves it whole.
    view.SetLines(one);
    Drag(view, Cell(0, 3) - QPoint(4, 0), Cell(10, 4) - QPoint(4, 0));
    std::vector<std::string> more = one;
    more.push_back("  |O||||  ");
    view.SetLines(more);
    QCOMPARE(view.SelectedText(), QStringLiteral("    C     \n  x       "));
  }

  void TakesNoFocusFromTab() { QVERIFY(!(View_->focusPolicy() & Qt::TabFocus)); }

  // A hundred lines in a view of 32: the wheel, the keys and the end of the text move the view
  // by whole lines, held within the text, and the picture is that of the lines in view.
  void ScrollsByWholeLinesWithinTheText() {
    std::vector<std::string> lines;
    for (int i = 0; i < 100; ++i)
      lines.push_back("line " + std::to_string(i) + std::string(static_cast<std::size_t>(i), '-'));
    FixedTextView& view = *View_;
    view.SetLines(lines);
    const int page = 480 / FixedCellHeight;
    const auto wheel = [&](int notches, Qt::KeyboardModifiers modifiers = {}) {
      QWheelEvent event(QPointF(10, 10), view.mapToGlobal(QPointF(10, 10)), {}, {0, 120 * notches},
                        Qt::NoButton, modifiers, Qt::NoScrollPhase, false);
      QApplication::sendEvent(&view, &event);
    };
    const int notch = QApplication::wheelScrollLines();
    struct Step {
      const char* What;
      std::function<void()> Do;
      int Top, Left;
    };
    const std::vector<Step> steps = {
        {"the wheel down", [&] { wheel(-1); }, notch, 0},
        {"Down", [&] { QTest::keyClick(&view, Qt::Key_Down); }, notch + 1, 0},
        {"Page Down", [&] { QTest::keyClick(&view, Qt::Key_PageDown); }, notch + 1 + page, 0},
        {"Ctrl+End", [&] { QTest::keyClick(&view, Qt::Key_End, Qt::ControlModifier); }, 100 - page, 0},
        {"Page Down past the end", [&] { QTest::keyClick(&view, Qt::Key_PageDown); }, 100 - page, 0},
        {"Up", [&] { QTest::keyClick(&view, Qt::Key_Up); }, 99 - page, 0},
        {"End: the longest line's end", [&] { QTest::keyClick(&view, Qt::Key_End); }, 99 - page, 106 - 80},
        {"Left", [&] { QTest::keyClick(&view, Qt::Key_Left); }, 99 - page, 105 - 80},
        {"the wheel up", [&] { wheel(1); }, 99 - page - notch, 105 - 80},
        {"Ctrl+Home", [&] { QTest::keyClick(&view, Qt::Key_Home, Qt::ControlModifier); }, 0, 0},
        {"Page Up past the top", [&] { QTest::keyClick(&view, Qt::Key_PageUp); }, 0, 0},
        {"Shift and the wheel go sideways", [&] { wheel(-1, Qt::ShiftModifier); }, 0, notch},
        {"the end of the text", [&] { view.ShowEnd(); }, 100 - page, notch},
    };
    for (const Step& step : steps) {
      step.Do();
      QCOMPARE(std::pair(view.TopLine(), view.LeftColumn()), std::pair(step.Top, step.Left));
      std::vector<std::string> shown;
      for (int i = step.Top; i < 100; ++i)
        shown.push_back(lines[static_cast<std::size_t>(i)].substr(std::min<std::size_t>(
            lines[static_cast<std::size_t>(i)].size(), static_cast<std::size_t>(step.Left))));
      const QImage got = view.grab().toImage().convertToFormat(QImage::Format_RGB32);
      if (got != Reference(shown, view.size(), {}, view.palette())) QFAIL(step.What);
    }
  }

  // A selection dragged below the view scrolls it and reaches the lines it brings into view.
  void ADragPastTheBottomScrollsTheSelectionOn() {
    std::vector<std::string> lines(100, "0123456789");
    FixedTextView& view = *View_;
    view.SetLines(lines);
    QTest::mousePress(&view, Qt::LeftButton, Qt::NoModifier, QPoint(1, 7));
    const QPointF below(20, 480 + 30);
    QMouseEvent move(QEvent::MouseMove, below, view.mapToGlobal(below), Qt::NoButton, Qt::LeftButton,
                     Qt::NoModifier);
    QCoreApplication::sendEvent(&view, &move);
    QTRY_VERIFY(view.TopLine() >= 3);
    QTest::mouseRelease(&view, Qt::LeftButton, Qt::NoModifier, below.toPoint());
    const int top = view.TopLine();
    QTest::qWait(200);
    QCOMPARE(view.TopLine(), top);  // the release stops it
    // From the first line to the one under the pointer, two lines below the view's last.
    const QStringList selected = view.SelectedText().split('\n');
    QCOMPARE(selected.size(), top + 510 / 15 + 1);
  }

 private:
  std::unique_ptr<FixedTextView> View_;
};

}  // namespace

int guitests::RunFixedTextViewTest(int argc, char** argv) {
  FixedTextViewTest test;
  return QTest::qExec(&test, argc, argv);
}

}  // namespace velmora

#include "FixedTextViewTest.moc"
