// SVG to PNG with QSvgRenderer into a QImage.
#include "cli/png/SvgToPng.h"

#include <QBuffer>
#include <QByteArray>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QSvgRenderer>
#include <QtGlobal>
#include <memory>

namespace velmora::cli {

namespace {

// Qt's own notes (a missing runtime folder, a font fallback) mean nothing to a script reading
// our standard error; a picture that fails is reported by the caller.
void Quiet(QtMsgType, const QMessageLogContext&, const QString&) {}

// Keeps Qt quiet while it lives.
class QuietQt {
 public:
  QuietQt() : Previous_(qInstallMessageHandler(Quiet)) {}
  ~QuietQt() { qInstallMessageHandler(Previous_); }
  QuietQt(const QuietQt&) = delete;
  QuietQt& operator=(const QuietQt&) = delete;

 private:
  QtMessageHandler Previous_;
};

std::optional<std::string> Draw(const std::string& svg, int width, int height) {
  QSvgRenderer renderer(QByteArray::fromRawData(svg.data(), static_cast<qsizetype>(svg.size())));
  if (!renderer.isValid()) return std::nullopt;
  QImage image(width, height, QImage::Format_RGB32);
  image.fill(Qt::white);
  {
    QPainter painter(&image);
    painter.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing |
                           QPainter::SmoothPixmapTransform);
    renderer.render(&painter, QRectF(0, 0, width, height));
  }
  QByteArray bytes;
  QBuffer buffer(&bytes);
  buffer.open(QIODevice::WriteOnly);
  if (!image.save(&buffer, "PNG")) return std::nullopt;
  return bytes.toStdString();
}

}  // namespace

std::optional<std::vector<std::string>> SvgToPng(const std::vector<std::string>& svgs, int width,
                                                 int height) {
  const QuietQt quiet;
  // Text needs a Qt application for its fonts; the offscreen platform needs no display.
  std::unique_ptr<QGuiApplication> app;
  static int argc = 3;
  static char name[] = "velmora-cli", option[] = "-platform", platform[] = "offscreen";
  static char* argv[] = {name, option, platform, nullptr};
  if (QGuiApplication::instance() == nullptr) app = std::make_unique<QGuiApplication>(argc, argv);

  std::vector<std::string> pngs;
  for (const std::string& svg : svgs) {
    auto png = Draw(svg, width, height);
    if (!png) return std::nullopt;
    pngs.push_back(std::move(*png));
  }
  return pngs;
}

}  // namespace velmora::cli
