// The chord sheet as PDF through QPdfWriter: one sheet unit (a tenth of a millimetre) is one
// device pixel at 254 dots an inch, so the layout is painted as it stands.
#include <QBuffer>
#include <QByteArray>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>

#include "painting/BoxPainter.h"
#include "painting/OffscreenQt.h"
#include "painting/QtPictures.h"

namespace velmora {

std::optional<std::string> SheetToPdf(const SheetLayout& layout) {
  const OffscreenQt qt;
  QByteArray bytes;
  {
    QBuffer buffer(&bytes);
    if (!buffer.open(QIODevice::WriteOnly)) return std::nullopt;
    QPdfWriter writer(&buffer);
    const QPageSize size(layout.PaperType == Paper::Letter ? QPageSize::Letter : QPageSize::A4);
    if (!writer.setPageLayout(QPageLayout(size, QPageLayout::Portrait, QMarginsF(0, 0, 0, 0))))
      return std::nullopt;
    writer.setResolution(254);
    writer.setTitle(QString::fromStdString(layout.Title));
    writer.setCreator(QStringLiteral("Velmora"));
    QPainter painter;
    if (!painter.begin(&writer)) return std::nullopt;
    painter.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing);
    for (std::size_t p = 0; p < layout.Pages.size(); ++p) {
      if (p > 0 && !writer.newPage()) return std::nullopt;
      PaintSheetPage(painter, layout.Pages[p]);
    }
    if (!painter.end()) return std::nullopt;
  }
  if (bytes.isEmpty()) return std::nullopt;
  return bytes.toStdString();
}

}  // namespace velmora
