// The About window, the help window and the program's two pictures.
#include <algorithm>
#include <memory>
#include <set>

#include <QApplication>
#include <QFrame>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QScreen>
#include <QTest>

#include "gui/GuiTests.h"
#include "shell/AboutBox.h"
#include "shell/HelpWindow.h"
#include "shell/Pictures.h"
#include "shell/QtTextRenderer.h"

namespace velmora {
namespace {

// Drives the real About and help windows with Qt Test and checks their layout, their painted
// pixels and which window holds the focus. Before each test, init shows a new About window and
// waits until it is active; cleanup destroys it, so no test inherits a moved or hidden one. Focus
// changes arrive through the event queue, so the tests let events run or wait for activation
// before they look. Pixel checks turn a grabbed widget into an RGB32 image first.
std::set<QRgb> ColoursOf(const QImage& image) {
  // RGB32 gives every pixel full alpha, so the set compares directly with qRgb values.
  const QImage rgb = image.convertToFormat(QImage::Format_RGB32);
  std::set<QRgb> colours;
  for (int y = 0; y < rgb.height(); ++y) {
    for (int x = 0; x < rgb.width(); ++x) colours.insert(rgb.pixel(x, y));
  }
  return colours;
}

// Lets posted events (such as a focus request queued by a paint) and their consequences run.
void Settle() {
  // These passes do not wait for the window system, so a change of the active window that a test
  // needs is awaited with qWaitForWindowActive.
  for (int i = 0; i < 3; ++i) QCoreApplication::processEvents();
}

// What hides the About window, or not.
enum Action { ClickOk, PressEnter, PressReturn, CloseWindow, PressEscape };

// The allowance is the sum of both distances: 2 pixels across and 4 down pass, 3 and 4 do not.
bool IsCentred(const QWidget& w) {
  // Placed before the frame is known, so it may be off by the frame's width.
  return (w.frameGeometry().center() - w.screen()->availableGeometry().center()).manhattanLength() <= 6;
}

// Qt Test finds the tests by their slots, and the moc file included at the end supplies the slot
// tables, since the class is declared in a .cpp file.
class AboutBoxTest : public QObject {
  Q_OBJECT

 private slots:
  void init() {
    About_ = std::make_unique<AboutBox>();
    About_->ShowAbout();
    // If the window does not become active, this failure makes Qt Test leave out the test itself,
    // which would only fail on the missing focus.
    QVERIFY(QTest::qWaitForWindowActive(About_.get()));
  }

  void cleanup() { About_.reset(); }

  void AboutIsAFixedDialogInFrontOfEverything() {
    const AboutBox& a = *About_;
    QCOMPARE(a.windowTitle(), QStringLiteral("About"));
    QCOMPARE(a.size(), QSize(400, 344));
    // Equal smallest and largest sizes are what keep the user from resizing the window.
    QCOMPARE(a.minimumSize(), a.size());
    QCOMPARE(a.maximumSize(), a.size());
    QVERIFY(a.windowFlags() & Qt::WindowStaysOnTopHint);
    QVERIFY(a.windowFlags() & Qt::WindowCloseButtonHint);
    QVERIFY(!(a.windowFlags() & (Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint)));
    QVERIFY(!a.isModal());
    QVERIFY(IsCentred(a));
    QVERIFY(!a.windowIcon().isNull());
  }

  void PanelHoldsEveryTextAtItsRow() {
    struct Expected {
      int X, Y;
      QString Text;
    };
    const Expected expected[] = {
        {72, 16, "Velmora 32  -  Chord and Scale Finder"},
        {16, 72, "Insert / Delete"},
        {152, 72, "-      Scroll root box"},
        {16, 88, "Home / End"},
        {152, 88, "-      Scroll chord / scale box"},
        {16, 104, "PageUp / PageDown"},
        {152, 104, "-      Scroll tuning box"},
        {16, 120, "Shift"},
        {152, 120, "-      Convert current chord to fretboard"},
        {16, 136, "Ctrl"},
        {152, 136, "-      Convert current chord to keyboard"},
        {16, 152, "Arrow keys"},
        {152, 152, "-      Select chord positions"},
        {16, 168, "Numpad 0"},
        {152, 168, "-      Chord mode / scale mode"},
        {16, 184, "D"},
        {152, 184, "-      Show diagram"},
        {16, 200, "A"},
        {152, 200, "-      Show all diagrams of a chord"},
        {16, 216, "F"},
        {152, 216, "-      Chord filter (do not use regularly)"},
        {16, 232, "C"},
        {152, 232, "-      Clear diagram window"},
    };
    const QFrame& panel = About_->Panel1();
    QCOMPARE(panel.geometry(), QRect(8, 8, 385, 329));
    QVERIFY(!panel.isEnabled());
    const QList<QLabel*> labels = panel.findChildren<QLabel*>();
    // There are 23 texts: the title and eleven rows of two columns, 16 pixels apart. The count
    // rules out extra labels, which the search by position would not notice.
    QCOMPARE(labels.size(), static_cast<qsizetype>(std::size(expected)));
    // Taken from the renderer rather than written as a number, so the labels must follow the size
    // it picks.
    const int pixelSize = QtTextRenderer().FontFor(15).pixelSize();
    for (const Expected& e : expected) {
      const QLabel* found = nullptr;
      for (const QLabel* label : labels) {
        // Labels are matched by position alone, so a wrong text is reported against the one
        // expected at that place.
        if (label->pos() == QPoint(e.X, e.Y)) found = label;
      }
      QVERIFY2(found, qPrintable(e.Text));
      QCOMPARE(found->text(), e.Text);
      QCOMPARE(found->font().family(), QStringLiteral("Liberation Sans"));
      QCOMPARE(found->font().pixelSize(), pixelSize);
      // The whole text is shown.
      QVERIFY(found->width() >= QFontMetrics(found->font()).horizontalAdvance(e.Text));
    }
    const QWidget* icon = panel.findChild<QWidget*>(QStringLiteral("ProgramIcon"));
    QVERIFY(icon);
    QCOMPARE(icon->geometry(), QRect(20, 20, 32, 32));
  }

  void PanelIsBevelledAndItsTextsStayBlack() {
    QFrame& panel = About_->Panel1();
    const QImage image = panel.grab().toImage().convertToFormat(QImage::Format_RGB32);
    // A point inside the bevel and clear of the icon and the labels, so it gives the plain grey of
    // the panel that the edges and texts are measured against.
    const int face = qGray(image.pixel(5, 5));
    // Halfway down, away from the corners where light and dark edges meet.
    const int mid = image.height() / 2;
    // Lowered outside (dark above and left, light below and right), raised inside.
    QVERIFY(qGray(image.pixel(0, mid)) < face);
    QVERIFY(qGray(image.pixel(1, mid)) > face);
    QVERIFY(qGray(image.pixel(image.width() - 1, mid)) > face);
    QVERIFY(qGray(image.pixel(image.width() - 2, mid)) < face);

    // Black glyphs, not greyed and without a light etched shadow.
    for (const QLabel* label : panel.findChildren<QLabel*>()) {
      // Label positions are relative to the panel and so are the pixels of its grabbed image, so
      // they need no conversion. This holds at a device pixel ratio of 1.
      const QRect box = label->geometry();
      int darkest = 255;
      for (int y = box.top(); y <= box.bottom(); ++y) {
        for (int x = box.left(); x <= box.right(); ++x) {
          const int grey = qGray(image.pixel(x, y));
          // The panel is disabled, and many styles draw disabled text with a light copy beside it.
          // A pixel brighter than the face would be that copy.
          QVERIFY2(grey <= face, qPrintable(label->text()));
          darkest = std::min(darkest, grey);
        }
      }
      // Smoothed thin strokes may not reach full black, so a little grey is allowed.
      QVERIFY2(darkest <= 40, qPrintable(label->text()));
    }

    // The icon is shown as it is, not dimmed like the disabled panel.
    const QImage icon = ProgramIconImage().convertToFormat(QImage::Format_RGB32);
    QCOMPARE(image.copy(20, 20, 32, 32), icon);
  }

  void OkIsTheDefaultButtonAndHasTheFocus() {
    const QPushButton& ok = About_->Button1();
    QCOMPARE(ok.text(), QStringLiteral("OK"));
    QCOMPARE(ok.parentWidget(), About_.get());
    QCOMPARE(ok.geometry(), QRect(163, 300, 75, 25));
    QVERIFY(ok.isDefault());
    QVERIFY(ok.hasFocus());
    QCOMPARE(ok.palette().color(QPalette::ButtonText), QColor(Qt::black));
    // In front of the panel, so it takes the clicks.
    QCOMPARE(About_->childAt(200, 312), &ok);
  }

  // Supplies the rows for the test of the same name. Each row runs with its own init and cleanup,
  // so a window hidden by one row does not affect the next.
  void OkEnterAndCloseHideTheWindowEscapeDoesNot_data() {
    QTest::addColumn<int>("action");
    QTest::addColumn<bool>("hidden");
    QTest::newRow("OK clicked") << int{ClickOk} << true;
    QTest::newRow("Enter") << int{PressEnter} << true;
    QTest::newRow("Return") << int{PressReturn} << true;
    QTest::newRow("close button") << int{CloseWindow} << true;
    QTest::newRow("Escape") << int{PressEscape} << false;
  }

  void OkEnterAndCloseHideTheWindowEscapeDoesNot() {
    QFETCH(int, action);
    QFETCH(bool, hidden);
    AboutBox& a = *About_;
    // Becomes null if the window is deleted, which tells hiding from destroying.
    const QPointer<AboutBox> alive(&a);
    switch (action) {
      case ClickOk:
        QTest::mouseClick(&a.Button1(), Qt::LeftButton);
        break;
      case PressEnter:
        QTest::keyClick(&a.Button1(), Qt::Key_Enter);
        break;
      case PressReturn:
        QTest::keyClick(&a.Button1(), Qt::Key_Return);
        break;
      case CloseWindow:
        QVERIFY(a.close());
        break;
      case PressEscape:
        // A plain QDialog would hide on Escape; this window has to stay.
        QTest::keyClick(&a.Button1(), Qt::Key_Escape);
        break;
    }
    Settle();
    // Checked before the window is used again, since the reference would dangle if closing had
    // deleted it.
    QVERIFY(alive);
    QCOMPARE(a.isVisible(), !hidden);
    // Shown again, the same window.
    a.ShowAbout();
    QVERIFY(a.isVisible());
    QVERIFY(QTest::qWaitForWindowActive(&a));
    QVERIFY(a.Button1().hasFocus());
  }

  void ShowingTheShownWindowChangesNothing() {
    AboutBox& a = *About_;
    // Away from the centre, so that centring the window again would show as a change of position.
    // The other window is activated for the same reason: a grab of the focus would show.
    a.move(a.pos() + QPoint(40, 30));
    const QPoint moved = a.pos();
    QWidget other;
    other.show();
    other.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&other));
    a.ShowAbout();
    Settle();
    QCOMPARE(a.pos(), moved);
    QVERIFY(a.isVisible());
    QCOMPARE(QApplication::activeWindow(), &other);
  }

  void APaintTakesTheFocusBackLosingItDoesNot() {
    // Under a desktop theme an inactive window may be painted in other colours, so losing the
    // activation would repaint all of it.
    const QPalette original = QApplication::palette();
    struct Restore {
      QPalette Palette;
      // A failed QVERIFY returns at once, so the palette is put back by a destructor. Being
      // declared before the windows, the guard is destroyed after them, and the other tests get
      // the original colours.
      ~Restore() { QApplication::setPalette(Palette); }
    } restore{original};
    QPalette themed = original;
    themed.setColor(QPalette::Inactive, QPalette::Window, QColor(200, 100, 100));
    themed.setColor(QPalette::Inactive, QPalette::Button, QColor(100, 200, 100));
    QApplication::setPalette(themed);
    // A separate box, created after the themed palette is set. The one from init was made under
    // the original palette.
    AboutBox a;
    a.ShowAbout();
    QVERIFY(QTest::qWaitForWindowActive(&a));

    QWidget other;
    other.show();
    other.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&other));
    // Losing the activation repaints the button at least: that must not take it back.
    Settle();
    QCOMPARE(QApplication::activeWindow(), &other);
    QVERIFY(!a.Button1().hasFocus());
    // Painting the button alone must not count as uncovering the window, or each focus change
    // would bring the window back to the front.
    a.Button1().repaint();
    Settle();
    QCOMPARE(QApplication::activeWindow(), &other);
    // A repaint of the window's face, as when it is uncovered, does.
    a.update();
    QVERIFY(QTest::qWaitForWindowActive(&a));
    // The focus may arrive after the activation, so this polls instead of looking once.
    QTRY_VERIFY(a.Button1().hasFocus());
    // And settles there.
    Settle();
    // Getting the focus back repaints too, which must not set off another round between the
    // windows.
    QCOMPARE(QApplication::activeWindow(), &a);
  }

  void HelpWindowShowsItsPictureExactly() {
    HelpWindow help;
    QVERIFY(!help.isVisible());
    help.ShowHelp();
    QVERIFY(QTest::qWaitForWindowExposed(&help));
    QCOMPARE(help.objectName(), QStringLiteral("Form3"));
    QCOMPARE(help.windowTitle(), QStringLiteral("Help"));
    QCOMPARE(help.size(), QSize(510, 387));
    QCOMPARE(help.minimumSize(), help.size());
    QCOMPARE(help.maximumSize(), help.size());
    QVERIFY(help.windowFlags() & Qt::WindowMinimizeButtonHint);
    QVERIFY(help.windowFlags() & Qt::WindowCloseButtonHint);
    QVERIFY(!(help.windowFlags() & (Qt::WindowMaximizeButtonHint | Qt::WindowStaysOnTopHint)));
    QVERIFY(IsCentred(help));
    QVERIFY(!help.windowIcon().isNull());
    QCOMPARE(help.palette().color(QPalette::Window), QColor(Qt::black));

    const QImage picture = HelpPicture();
    // Equal sizes let the picture fill the window with no scaling and no border.
    QCOMPARE(picture.size(), help.size());
    // Exactly pure black and white: smoothing or lossy compression would add greys and fail here.
    QCOMPARE(ColoursOf(picture), (std::set<QRgb>{qRgb(0, 0, 0), qRgb(255, 255, 255)}));
    QLabel& image = help.Image1();
    QCOMPARE(image.objectName(), QStringLiteral("Image1"));
    QCOMPARE(image.geometry(), QRect(0, 0, 510, 387));
    // Pixel for pixel, nothing scaled or offset.
    QCOMPARE(help.grab().toImage().convertToFormat(QImage::Format_RGB32),
             picture.convertToFormat(QImage::Format_RGB32));

    // As with the About window, closing has to hide the window and keep the object, so that it can
    // be shown again.
    const QPointer<HelpWindow> alive(&help);
    QVERIFY(help.close());
    QVERIFY(alive && !help.isVisible());
    help.ShowHelp();
    QVERIFY(help.isVisible());
  }

  void IconIs32PixelsSquareInSixteenColours() {
    const QImage icon = ProgramIconImage();
    QCOMPARE(icon.size(), QSize(32, 32));
    const std::set<QRgb> colours = ColoursOf(icon);
    QVERIFY(colours.size() <= 16);
    // The olive body, the dark red neck, its white dots, the grey amplifier, the black ground.
    for (QRgb c :
         {qRgb(128, 128, 0), qRgb(128, 0, 0), qRgb(255, 255, 255), qRgb(128, 128, 128), qRgb(0, 0, 0)}) {
      QVERIFY2(colours.count(c) == 1, qPrintable(QColor(c).name()));
    }
    // The icon has to give back the same pixels at 32 by 32, without scaling or smoothing on the
    // way through QIcon.
    QCOMPARE(ProgramIcon().pixmap(32, 32).toImage().convertToFormat(QImage::Format_RGB32),
             icon.convertToFormat(QImage::Format_RGB32));
  }

 private:
  std::unique_ptr<AboutBox> About_;
};

}  // namespace

// The caller must have created the QApplication, since the tests build widgets and none is made
// here. The result is 0 when every test passes.
int guitests::RunAboutBoxTest(int argc, char** argv) {
  AboutBoxTest test;
  return QTest::qExec(&test, argc, argv);
}

}  // namespace velmora

#include "AboutBoxTest.moc"
