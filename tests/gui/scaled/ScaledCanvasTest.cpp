// The main window and the help picture on a scaled screen (the factor of QT_SCALE_FACTOR): what
// each device pixel shows, the width of every line, and the pixel a press on a device pixel
// reaches, found from the picture as it is shown.
#include <QApplication>
#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>
#include <QScreen>
#include <QTest>
#include <QWindow>

#include <cmath>
#include <set>
#include <string>
#include <vector>

#include "globals/Globals.h"
#include "gui/scaled/ScaledTests.h"
#include "mainwindow/Logic.h"
#include "raster/Canvas.h"
#include "raster/Rgb.h"
#include "raster/TextRenderer.h"
#include "screen/RecordingShell.h"
#include "shell/AboutBox.h"
#include "shell/CanvasView.h"
#include "shell/HelpWindow.h"
#include "shell/MainWindow.h"
#include "shell/Pictures.h"

namespace velmora {
namespace {

const std::string ShippedConfig = VELMORA_SOURCE_DIR "/resources/chords.cfg";

double Factor() { return qEnvironmentVariable("QT_SCALE_FACTOR", QStringLiteral("1")).toDouble(); }
bool WholeFactor() { return Factor() == std::floor(Factor()); }

QRgb ToQRgb(Rgb c) { return qRgb(c.R, c.G, c.B); }

// What a window shows, device pixel for device pixel: painted as for its backing store, with
// the same scaling and the same place of every widget on the device. (The offscreen screen's
// own grab crops a scaled window to its logical size.)
QImage Shown(QWidget& window) {
  const QPixmap grabbed = window.grab();
  if (grabbed.devicePixelRatio() != window.devicePixelRatioF()) return {};
  return grabbed.toImage().convertToFormat(QImage::Format_RGB32);
}

struct Run {
  QRgb Colour;
  int Begin, Width;
  int End() const { return Begin + Width; }
};

// The runs of one colour along pixels from..to-1 of a line.
template <typename PixelAt>
std::vector<Run> RunsOf(int from, int to, PixelAt at) {
  std::vector<Run> runs;
  for (int i = from; i < to; ++i) {
    const QRgb c = at(i);
    if (runs.empty() || runs.back().Colour != c) {
      runs.push_back({c, i, 1});
    } else {
      ++runs.back().Width;
    }
  }
  return runs;
}

// One line of the canvas: logical row or column `At`, from pixel From up to To - 1 along it.
struct Scan {
  const char* What;
  bool Row;
  int At, From, To;
};

// Lines that cross only the picture's drawn lines (no text, no list box), once the board and the
// keyboard are cleared.
const Scan LineScans[] = {
    {"row between strings 1 and 2", true, 53, 0, CanvasWidth},
    {"row through the black keys", true, 250, 0, CanvasWidth},
    {"row through the white keys' lower part", true, 320, 0, CanvasWidth},
    {"row at the top of the text boxes", true, 372, 400, CanvasWidth},
    {"column of fret 1", false, 44, 25, 346},
    {"column of fret 18", false, 500, 25, 346},
    {"column at the left of the text boxes", false, 410, 360, 520},
    // C#'s lower edge: above it the black key, below it C.
    {"column through C#", false, 53, 195, 346},
};

// The state a press can change.
struct Observed {
  std::array<int, 7> Frets, Tuning;
  std::array<std::uint8_t, KeyCount + 1> KeyLit;
  std::string ChordName;
  bool operator==(const Observed&) const = default;
};

Observed Observe(const Logic& logic) {
  const Globals& g = logic.State();
  return {g.Frets, g.Tuning, g.KeyLit, g.ChordName};
}

// No dots on the board and no key lit: only the picture's lines remain to cross.
void ClearBoardAndKeys(Logic& logic) {
  logic.FormMouseDown(100, 250, MouseButton::Right);
  logic.FormMouseDown(100, 100, MouseButton::Right);
}

class ScaledCanvasTest : public QObject {
  Q_OBJECT

 private slots:
  void initTestCase() {
    Window_ = std::make_unique<MainWindow>();
    QVERIFY(Window_->Start(ShippedConfig));
    QVERIFY(QTest::qWaitForWindowExposed(Window_.get()));
    AboutBox& about = Window_->About();
    QVERIFY(QTest::qWaitForWindowActive(&about));
    // It comes after the main window's first paint, whose activation may still be on its way.
    QTRY_COMPARE(QApplication::focusWidget(), &about.Button1());
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    QVERIFY(!about.isVisible());
    QCOMPARE(Window_->devicePixelRatioF(), Factor());
    ClearBoardAndKeys(Window_->Behaviour());
    Corner_ = QPointF(Window_->View().mapTo(Window_.get(), QPoint(0, 0))) * Factor();
  }

  void cleanupTestCase() { Window_.reset(); }

  // Whole factors: every canvas pixel is a crisp square of factor x factor device pixels.
  // Fractional: every device pixel shows its own logical pixel or a neighbour, never a blend.
  void EveryDevicePixelShowsACanvasPixel() {
    const QImage shown = Shown(*Window_);
    const Canvas& picture = Window_->Behaviour().Picture();
    const double f = Factor();
    const int reach = WholeFactor() ? 0 : 1;
    int checked = 0;
    for (int y = static_cast<int>(std::ceil(Corner_.y())); y < std::floor(Corner_.y() + CanvasHeight * f);
         ++y) {
      for (int x = static_cast<int>(std::ceil(Corner_.x())); x < std::floor(Corner_.x() + CanvasWidth * f);
           ++x) {
        const int lx = static_cast<int>(std::floor((x - Corner_.x()) / f));
        const int ly = static_cast<int>(std::floor((y - Corner_.y()) / f));
        // The list boxes are the toolkit's own widgets over the canvas.
        if (ly >= 368 && ly <= 509 && lx <= 397) continue;
        bool found = false;
        for (int dy = -reach; dy <= reach && !found; ++dy) {
          for (int dx = -reach; dx <= reach && !found; ++dx) {
            const int px = std::clamp(lx + dx, 0, CanvasWidth - 1),
                      py = std::clamp(ly + dy, 0, CanvasHeight - 1);
            found = shown.pixel(x, y) == ToQRgb(picture.Pixel(px, py));
          }
        }
        if (!found)
          QFAIL(qPrintable(QStringLiteral("device pixel (%1, %2) does not show canvas pixel (%3, %4)")
                               .arg(x)
                               .arg(y)
                               .arg(lx)
                               .arg(ly)));
        ++checked;
      }
    }
    QVERIFY(checked > CanvasWidth * CanvasHeight / 2);
  }

  // Every line the canvas draws is shown, none merged with another, and all one-pixel lines
  // have the one width of the nearest whole number to the factor.
  void EveryLineAppearsInOneWidth() {
    const QImage shown = Shown(*Window_);
    for (const Scan& scan : LineScans) {
      const std::vector<Run> logical = LogicalRuns(scan), device = DeviceRuns(shown, scan);
      QVERIFY2(logical.size() > 2, scan.What);
      QCOMPARE(device.size(), logical.size());
      for (std::size_t k = 0; k < logical.size(); ++k) {
        QCOMPARE(device[k].Colour, logical[k].Colour);
        // The first and last runs are cut by the scan's ends.
        if (k == 0 || k + 1 == logical.size()) continue;
        const double ideal = logical[k].Width * Factor();
        if (logical[k].Width == 1) {
          QVERIFY2(device[k].Width == std::lround(Factor()),
                   qPrintable(QStringLiteral("%1: the line at %2 is %3 device pixels wide")
                                  .arg(scan.What)
                                  .arg(logical[k].Begin)
                                  .arg(device[k].Width)));
        } else {
          QVERIFY2(std::abs(device[k].Width - ideal) <= 2, scan.What);
        }
      }
    }
  }

  // A press on either side of each drawn line, and on its first and last device pixel, reaches
  // the logical pixel shown there: the same as a press on that pixel sent straight to a twin of
  // the logic. At 2x the nut line is device columns 60 and 61, the board's right edge 1356 and
  // 1357: pressing them does nothing.
  void PressesLandOnThePixelDrawnUnderThem() {
    const QImage shown = Shown(*Window_);
    RecordingShell shell;
    BoxTextRenderer sans;
    Logic twin(shell, sans);
    QVERIFY(twin.FormShow(ShippedConfig));
    twin.FormPaint();
    ClearBoardAndKeys(twin);
    QVERIFY(Observe(twin) == Observe(Window_->Behaviour()));

    struct Press {
      QPoint Device;
      int X, Y;  // the logical pixel it must reach
    };
    std::vector<Press> presses;
    const double f = Factor();
    for (const Scan& scan : {LineScans[0], LineScans[1], LineScans[4], LineScans[7]}) {
      const std::vector<Run> logical = LogicalRuns(scan), device = DeviceRuns(shown, scan);
      QCOMPARE(device.size(), logical.size());
      const int across = DeviceMiddle(scan.Row ? Corner_.y() : Corner_.x(), scan.At);
      for (std::size_t k = 1; k + 1 < logical.size(); ++k) {
        if (logical[k].Width != 1) continue;
        const int line = logical[k].Begin;
        const std::pair<int, int> sides[] = {{device[k].Begin - 1, line - 1},
                                             {device[k].Begin, line},
                                             {device[k].End() - 1, line},
                                             {device[k].End(), line + 1}};
        for (const auto& [along, pixel] : sides) {
          presses.push_back(scan.Row ? Press{{along, across}, pixel, scan.At}
                                     : Press{{across, along}, scan.At, pixel});
        }
      }
    }
    // Between the strings' bands, and between column 0 and the nut's zone from column 1, no
    // line is drawn: the device pixel holding a logical pixel's first edge starts it.
    const int fret1 = DeviceMiddle(Corner_.x(), 44), band1 = DeviceMiddle(Corner_.y(), 53);
    for (int first : {54, 77, 100, 123, 146}) {
      const int y = static_cast<int>(std::ceil(Corner_.y() + first * f - 1e-9));
      presses.push_back({{fret1, y - 1}, 44, first - 1});
      presses.push_back({{fret1, y}, 44, first});
    }
    const int nut = static_cast<int>(std::ceil(Corner_.x() + f - 1e-9));
    presses.push_back({{nut - 1, band1}, 0, 53});
    presses.push_back({{nut, band1}, 1, 53});
    QVERIFY(presses.size() > 200);

    int changes = 0;
    for (const Press& p : presses) {
      const Observed before = Observe(twin);
      PressAtDevice(p.Device);
      twin.FormMouseDown(p.X, p.Y, MouseButton::Left);
      changes += !(Observe(twin) == before);
      QVERIFY2(Observe(Window_->Behaviour()) == Observe(twin),
               qPrintable(QStringLiteral("the press at device (%1, %2) did not reach canvas pixel (%3, %4)")
                              .arg(p.Device.x())
                              .arg(p.Device.y())
                              .arg(p.X)
                              .arg(p.Y)));
    }
    // Most presses do something, so a press on the wrong pixel shows.
    QVERIFY(changes > static_cast<int>(presses.size()) / 2);
    ClearBoardAndKeys(Window_->Behaviour());
  }

  // The help picture has two colours; scaled, it keeps them (no smoothing) and its pixels.
  void HelpPictureStaysCrisp() {
    HelpWindow& help = Window_->Help();
    help.ShowHelp();
    QVERIFY(QTest::qWaitForWindowExposed(&help));
    const QImage shown = Shown(help);
    const QImage picture = HelpPicture().convertToFormat(QImage::Format_RGB32);
    const double f = Factor();
    QVERIFY(shown.width() >= std::floor(picture.width() * f) &&
            shown.height() >= std::floor(picture.height() * f));
    const int reach = WholeFactor() ? 0 : 1;
    for (int y = 0; y < std::floor(picture.height() * f); ++y) {
      for (int x = 0; x < std::floor(picture.width() * f); ++x) {
        const int lx = static_cast<int>(std::floor(x / f)), ly = static_cast<int>(std::floor(y / f));
        bool found = false;
        for (int dy = -reach; dy <= reach && !found; ++dy) {
          for (int dx = -reach; dx <= reach && !found; ++dx) {
            const int px = std::clamp(lx + dx, 0, picture.width() - 1),
                      py = std::clamp(ly + dy, 0, picture.height() - 1);
            found = shown.pixel(x, y) == picture.pixel(px, py);
          }
        }
        if (!found)
          QFAIL(qPrintable(QStringLiteral("device pixel (%1, %2) of the help picture").arg(x).arg(y)));
      }
    }
    help.close();
  }

 private:
  std::vector<Run> LogicalRuns(const Scan& scan) const {
    const Canvas& picture = Window_->Behaviour().Picture();
    return RunsOf(scan.From, scan.To, [&](int i) {
      return ToQRgb(scan.Row ? picture.Pixel(i, scan.At) : picture.Pixel(scan.At, i));
    });
  }

  // The device pixel in the middle of logical pixel i, the canvas's corner at `corner`.
  static int DeviceMiddle(double corner, int i) {
    return static_cast<int>(std::floor(corner + (i + 0.5) * Factor()));
  }

  std::vector<Run> DeviceRuns(const QImage& shown, const Scan& scan) const {
    const double along = scan.Row ? Corner_.x() : Corner_.y();
    const int across = DeviceMiddle(scan.Row ? Corner_.y() : Corner_.x(), scan.At);
    return RunsOf(DeviceMiddle(along, scan.From), DeviceMiddle(along, scan.To - 1) + 1,
                  [&](int d) { return scan.Row ? shown.pixel(d, across) : shown.pixel(across, d); });
  }

  // A press and release of the left button on one device pixel of the main window, as the
  // window system reports it: in logical units, the device position divided by the factor.
  void PressAtDevice(QPoint device) {
    const QPointF at = QPointF(device) / Factor();
    const QPointF global = Window_->mapToGlobal(at);
    QWindow* handle = Window_->windowHandle();
    QMouseEvent press(QEvent::MouseButtonPress, at, at, global, Qt::LeftButton, Qt::LeftButton,
                      Qt::NoModifier);
    QCoreApplication::sendEvent(handle, &press);
    QMouseEvent release(QEvent::MouseButtonRelease, at, at, global, Qt::LeftButton, Qt::NoButton,
                        Qt::NoModifier);
    QCoreApplication::sendEvent(handle, &release);
  }

  std::unique_ptr<MainWindow> Window_;
  QPointF Corner_;
};

}  // namespace

namespace guitests {
int RunScaledCanvasTest(int argc, char** argv) {
  ScaledCanvasTest test;
  return QTest::qExec(&test, argc, argv);
}
}  // namespace guitests

}  // namespace velmora

#include "ScaledCanvasTest.moc"
