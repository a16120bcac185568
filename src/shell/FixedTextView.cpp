// Painting the text cell by cell from the bitmap font, and the mouse selection.
#include "shell/FixedTextView.h"

#include <algorithm>
#include <cmath>

#include <QAction>
#include <QClipboard>
#include <QGuiApplication>
#include <QImage>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>

#include "globals/Cp1252.h"
#include "raster/FixedFont.h"

namespace velmora {

FixedTextView::FixedTextView(QWidget* parent) : QWidget(parent) {
  // Every pixel of the area to paint is written from the cells.
  setAttribute(Qt::WA_OpaquePaintEvent);
  // A click may focus it; Tab never stops here.
  setFocusPolicy(Qt::ClickFocus);

  CopyAction_ = new QAction(QStringLiteral("Copy"), this);
  CopyAction_->setShortcut(QKeySequence::Copy);
  CopyAction_->setShortcutContext(Qt::WindowShortcut);
  CopyAction_->setEnabled(false);
  connect(CopyAction_, &QAction::triggered, this, &FixedTextView::Copy);
  auto* selectAll = new QAction(QStringLiteral("Select All"), this);
  selectAll->setShortcut(QKeySequence::SelectAll);
  selectAll->setShortcutContext(Qt::WindowShortcut);
  connect(selectAll, &QAction::triggered, this, &FixedTextView::SelectAll);
  addAction(CopyAction_);
  addAction(selectAll);
  setContextMenuPolicy(Qt::ActionsContextMenu);
}

void FixedTextView::ReplaceFrom(int firstLine, std::span<const std::string> lines) {
  Lines_.resize(static_cast<std::size_t>(std::clamp(firstLine, 0, static_cast<int>(Lines_.size()))));
  Lines_.insert(Lines_.end(), lines.begin(), lines.end());
  Select(Clamped(Anchor_), Clamped(Cursor_));
}

int FixedTextView::LineLength(int line) const {
  return static_cast<int>(Lines_[static_cast<std::size_t>(line)].size());
}

FixedTextView::Place FixedTextView::Clamped(Place place) const {
  const int count = static_cast<int>(Lines_.size());
  if (count == 0) return {};
  if (place.Line >= count) return {count - 1, LineLength(count - 1)};
  return {place.Line, std::min(place.Column, LineLength(place.Line))};
}

FixedTextView::Place FixedTextView::PlaceAt(QPointF point) const {
  const int count = static_cast<int>(Lines_.size());
  if (count == 0) return {};
  const int line = static_cast<int>(std::floor(point.y() / FixedCellHeight));
  if (line < 0) return {};
  if (line >= count) return {count - 1, LineLength(count - 1)};
  // The nearer edge of the cell under the pointer: a character is taken once half of it is passed.
  const int column = static_cast<int>(std::floor(point.x() / FixedCellWidth + 0.5));
  return {line, std::clamp(column, 0, LineLength(line))};
}

void FixedTextView::Select(Place anchor, Place cursor) {
  Anchor_ = anchor;
  Cursor_ = cursor;
  CopyAction_->setEnabled(Anchor_ != Cursor_);
  update();
}

void FixedTextView::SelectAll() { Select({}, Clamped({static_cast<int>(Lines_.size()), 0})); }

bool FixedTextView::IsSelected(int line, int column) const {
  const Place here{line, column};
  return std::min(Anchor_, Cursor_) <= here && here < std::max(Anchor_, Cursor_);
}

QString FixedTextView::SelectedText() const {
  const Place start = std::min(Anchor_, Cursor_);
  const Place end = std::max(Anchor_, Cursor_);
  if (start == end) return {};
  std::string bytes;
  for (int line = start.Line; line <= end.Line; ++line) {
    const std::string& text = Lines_[static_cast<std::size_t>(line)];
    const int from = line == start.Line ? start.Column : 0;
    const int to = line == end.Line ? end.Column : LineLength(line);
    if (line > start.Line) bytes += '\n';
    bytes.append(text, static_cast<std::size_t>(from), static_cast<std::size_t>(to - from));
  }
  return QString::fromUtf8(Cp1252ToUtf8(bytes));
}

void FixedTextView::Copy() const {
  const QString text = SelectedText();
  if (!text.isEmpty()) QGuiApplication::clipboard()->setText(text);
}

void FixedTextView::paintEvent(QPaintEvent* event) {
  const QRect area = event->rect() & rect();
  if (area.isEmpty()) return;
  // Only the cells the area touches are drawn, however long the text is.
  const int firstLine = area.top() / FixedCellHeight;
  const int lastLine = area.bottom() / FixedCellHeight;
  const int firstColumn = area.left() / FixedCellWidth;
  const int lastColumn = area.right() / FixedCellWidth;
  QImage cells((lastColumn - firstColumn + 1) * FixedCellWidth, (lastLine - firstLine + 1) * FixedCellHeight,
               QImage::Format_RGB32);

  const QPalette& colours = palette();
  const QRgb ink = colours.color(QPalette::WindowText).rgb();
  const QRgb paper = colours.color(QPalette::Base).rgb();
  const QRgb selectedInk = colours.color(QPalette::HighlightedText).rgb();
  const QRgb selectedPaper = colours.color(QPalette::Highlight).rgb();
  const FixedFont& font = FixedFont::Shipped();
  const int count = static_cast<int>(Lines_.size());

  for (int line = firstLine; line <= lastLine; ++line) {
    const std::string* text = line < count ? &Lines_[static_cast<std::size_t>(line)] : nullptr;
    const int length = text ? static_cast<int>(text->size()) : 0;
    for (int column = firstColumn; column <= lastColumn; ++column) {
      const bool selected = column < length && IsSelected(line, column);
      const QRgb fore = selected ? selectedInk : ink;
      const QRgb back = selected ? selectedPaper : paper;
      const auto c =
          static_cast<unsigned char>(column < length ? (*text)[static_cast<std::size_t>(column)] : ' ');
      for (int r = 0; r < FixedCellHeight; ++r) {
        auto* pixel = reinterpret_cast<QRgb*>(cells.scanLine((line - firstLine) * FixedCellHeight + r)) +
                      (column - firstColumn) * FixedCellWidth;
        const std::uint8_t bits = font.Row(c, r);
        for (int x = 0; x < FixedCellWidth; ++x) pixel[x] = (bits & (0x80 >> x)) ? fore : back;
      }
    }
  }
  QPainter painter(this);
  // Whole pixels, no smoothing, on a scaled screen too.
  painter.setRenderHint(QPainter::SmoothPixmapTransform, false);
  painter.drawImage(QPoint(firstColumn * FixedCellWidth, firstLine * FixedCellHeight), cells);
}

void FixedTextView::mousePressEvent(QMouseEvent* event) {
  if (event->button() != Qt::LeftButton) return QWidget::mousePressEvent(event);
  const Place place = PlaceAt(event->position());
  Select(place, place);
}

void FixedTextView::mouseMoveEvent(QMouseEvent* event) {
  if (!(event->buttons() & Qt::LeftButton)) return QWidget::mouseMoveEvent(event);
  Select(Anchor_, PlaceAt(event->position()));
}

void FixedTextView::mouseReleaseEvent(QMouseEvent* event) {
  if (event->button() != Qt::LeftButton) return QWidget::mouseReleaseEvent(event);
  // The X11 habit: what is selected can be pasted with the middle button.
  QClipboard* clipboard = QGuiApplication::clipboard();
  const QString text = SelectedText();
  if (clipboard->supportsSelection() && !text.isEmpty()) clipboard->setText(text, QClipboard::Selection);
}

}  // namespace velmora
