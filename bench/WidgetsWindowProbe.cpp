// What a Qt Widgets program with Velmora's widgets pays and no more: the menu bar, a client area
// of Velmora's size painting the captions and box texts in Liberation Sans, and the four list
// boxes filled with as many items as the shipped chords.cfg gives, to its first finished paint.
// None of Velmora's code is used; only its geometry places the widgets.
#include <cstring>

#include <QApplication>
#include <QLayout>
#include <QListWidget>
#include <QMainWindow>
#include <QMenuBar>
#include <QPainter>

#include "StartupProbe.h"
#include "screen/Geometry.h"

namespace {

// The sans texts of Velmora's first picture and the pixel sizes its cells come to.
struct Text {
  const char* Words;
  int X, Y, PixelSize;
};
constexpr Text Texts[] = {
    {"Root", 33, 358, 11},           {"Basic Chords", 87, 358, 11}, {"Basic Scales", 195, 358, 11},
    {"Basic Tunings", 304, 358, 11}, {"Chord", 411, 358, 11},       {"Inversion", 411, 411, 11},
    {"Scale", 411, 464, 11},         {"C", 416, 374, 21},           {"C", 416, 427, 21},
};

class Client final : public QWidget {
 public:
  Client() {
    setFixedSize(708, 536);
    setAttribute(Qt::WA_OpaquePaintEvent);
  }

 protected:
  void paintEvent(QPaintEvent* /*event*/) override {
    QPainter painter(this);
    painter.fillRect(rect(), QColor(56, 52, 48));
    painter.setPen(QColor(200, 192, 184));
    QFont font(QStringLiteral("Liberation Sans"));
    font.setStyleHint(QFont::SansSerif);
    font.setStyleStrategy(QFont::NoSubpixelAntialias);
    for (const Text& t : Texts) {
      font.setPixelSize(t.PixelSize);
      painter.setFont(font);
      painter.drawText(t.X, t.Y + t.PixelSize, QString::fromLatin1(t.Words));
    }
  }
};

}  // namespace

int main(int argc, char** argv) {
  const long long start = velmora::probe::StartClock(argv);
  const long long mainEntry = velmora::probe::MonotonicNs();
  const bool close = argc == 2 && std::strcmp(argv[1], "--close") == 0;
  QGuiApplication::setHighDpiScaleFactorRoundingPolicy(Qt::HighDpiScaleFactorRoundingPolicy::Round);
  QApplication app(argc, argv);

  QMainWindow window;
  window.setWindowTitle(QStringLiteral("Widgets"));
  window.menuBar()->setNativeMenuBar(false);
  window.menuBar()->addAction(QStringLiteral("Mode"));
  window.menuBar()->addAction(QStringLiteral("About"));
  window.menuBar()->addAction(QStringLiteral("Help"));
  auto* client = new Client;
  window.setCentralWidget(client);

  namespace geometry = velmora::geometry;
  const geometry::ListGeometry* places[] = {&geometry::ListBox1Geometry, &geometry::ListBox2Geometry,
                                            &geometry::ListBox3Geometry, &geometry::ListBox4Geometry};
  const int counts[] = {12, 47, 17, 11};
  for (int n = 0; n < 4; ++n) {
    auto* list = new QListWidget(client);
    list->setGeometry(places[n]->Left, places[n]->Top, places[n]->Width, places[n]->Height);
    list->setFrameShape(QFrame::NoFrame);
    for (int i = 1; i <= counts[n]; ++i) list->addItem(QStringLiteral("Item %1").arg(i));
    list->setCurrentRow(0);
  }
  window.layout()->setSizeConstraint(QLayout::SetFixedSize);

  std::function<void()> closer;
  if (close) closer = [&window] { window.close(); };
  velmora::probe::FirstPaintReport report(*client, start, mainEntry, closer);
  window.show();
  report.EnteringEventLoop();
  return QApplication::exec();
}
