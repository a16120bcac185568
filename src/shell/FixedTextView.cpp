// Painting the text cell by cell from the bitmap font, and the mouse selection.
#include "shell/FixedTextView.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <optional>
#include <string_view>

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QGuiApplication>
#include <QImage>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QTimer>
#include <QWheelEvent>

#include "globals/Cp1252.h"
#include "raster/FixedFont.h"

namespace velmora {

// Keeps the text as lines of single bytes, one byte to a cell, and paints the cells in view from a
// bitmap font. Keys, wheel and dragging move the view through ScrollTo, which holds it inside the
// text and asks for a repaint only on a change. A press sets Anchor_ and a drag moves Cursor_,
// both by way of Select, which also switches the Copy action. ReplaceFrom cuts the selection back
// to text that stayed the same, so both places remain valid for reading Lines_.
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

  // Steps while the button is held outside the view, so the selection reaches hidden lines.
  AutoScroll_ = new QTimer(this);
  AutoScroll_->setInterval(50);
  connect(AutoScroll_, &QTimer::timeout, this, &FixedTextView::FollowPointer);
}

// A line cut off at the bottom is not counted: with 15-pixel cells, a height of 100 gives 6. The
// minimum of 1 keeps Page Up and Page Down moving in a very low view.
int FixedTextView::VisibleLines() const { return std::max(1, height() / FixedCellHeight); }

int FixedTextView::VisibleColumns() const { return std::max(1, width() / FixedCellWidth); }

void FixedTextView::ScrollTo(int top, int left) {
  const int count = static_cast<int>(Lines_.size());
  int longest = 0;
  // The longest line matters only for a column right of 0; skipping the walk keeps vertical
  // scrolling at the left edge cheap for long text.
  if (left > 0) {
    for (const std::string& line : Lines_) longest = std::max(longest, static_cast<int>(line.size()));
  }
  // With 100 lines and 32 in view, top stops at 68; when all lines fit, the limit is 0. Callers
  // may therefore pass places outside the text.
  top = std::clamp(top, 0, std::max(0, count - VisibleLines()));
  left = std::clamp(left, 0, std::max(0, longest - VisibleColumns()));
  if (top == TopLine_ && left == LeftColumn_) return;
  TopLine_ = top;
  LeftColumn_ = left;
  update();
}

void FixedTextView::ShowEnd() { ScrollTo(static_cast<int>(Lines_.size()), LeftColumn_); }

bool FixedTextView::ScrollKey(int key, Qt::KeyboardModifiers modifiers) {
  const bool control = modifiers & Qt::ControlModifier;
  const int page = VisibleLines();
  switch (key) {
    case Qt::Key_Up:
      ScrollTo(TopLine_ - 1, LeftColumn_);
      break;
    case Qt::Key_Down:
      ScrollTo(TopLine_ + 1, LeftColumn_);
      break;
    case Qt::Key_Left:
      ScrollTo(TopLine_, LeftColumn_ - 1);
      break;
    case Qt::Key_Right:
      ScrollTo(TopLine_, LeftColumn_ + 1);
      break;
    case Qt::Key_PageUp:
      ScrollTo(TopLine_ - page, LeftColumn_);
      break;
    case Qt::Key_PageDown:
      ScrollTo(TopLine_ + page, LeftColumn_);
      break;
    case Qt::Key_Home:
      control ? ScrollTo(0, 0) : ScrollTo(TopLine_, 0);
      break;
    case Qt::Key_End:
      // The huge column is cut back by ScrollTo, so End shows the right edge of the longest line
      // in the whole text.
      control ? ScrollTo(static_cast<int>(Lines_.size()), 0) : ScrollTo(TopLine_, INT_MAX / 2);
      break;
    default:
      return false;
  }
  return true;
}

void FixedTextView::wheelEvent(QWheelEvent* event) {
  // A notch (120 eighths of a degree) is the desktop's number of lines; Shift turns it sideways.
  const QPoint notches = event->angleDelta() / 120;
  const int lines = QApplication::wheelScrollLines();
  int down = -notches.y() * lines, right = -notches.x() * lines;
  if (event->modifiers() & Qt::ShiftModifier) std::swap(down, right);
  ScrollTo(TopLine_ + down, LeftColumn_ + right);
  event->accept();
}

void FixedTextView::keyPressEvent(QKeyEvent* event) {
  if (!ScrollKey(event->key(), event->modifiers())) QWidget::keyPressEvent(event);
}

void FixedTextView::FollowPointer() {
  int down = 0, right = 0;
  if (Pointer_.y() < 0) down = -1;
  if (Pointer_.y() >= height()) down = 1;
  if (Pointer_.x() < 0) right = -1;
  if (Pointer_.x() >= width()) right = 1;
  // A move back inside leaves the timer running; its next tick ends it here.
  if (down == 0 && right == 0) {
    AutoScroll_->stop();
    return;
  }
  ScrollTo(TopLine_ + down, LeftColumn_ + right);
  // The same pointer position now lies over other text, so the selection grows even while the
  // mouse is held still.
  Select(Anchor_, PlaceAt(Pointer_));
}

// The given lines must not be a view of Lines_ itself, which is cut before they are copied in.
void FixedTextView::ReplaceFrom(int firstLine, std::span<const std::string> lines) {
  // A start past the end appends without a gap. The clamp also keeps the unsigned subtraction in
  // the loop from wrapping round.
  firstLine = std::clamp(firstLine, 0, static_cast<int>(Lines_.size()));
  // The first place where the new text differs from the old.
  std::optional<Place> change;
  for (std::size_t i = 0; !change && i < std::max(lines.size(), Lines_.size() - firstLine); ++i) {
    const std::size_t line = static_cast<std::size_t>(firstLine) + i;
    const std::string_view before =
        line < Lines_.size() ? std::string_view(Lines_[line]) : std::string_view();
    const std::string_view after = i < lines.size() ? std::string_view(lines[i]) : std::string_view();
    const bool gone = line >= Lines_.size() || i >= lines.size();
    // A line present on one side only counts as changed even when it is empty; the text comparison
    // alone would call the two equal.
    if (!gone && before == after) continue;
    std::size_t column = 0;
    while (column < before.size() && column < after.size() && before[column] == after[column]) ++column;
    // Old "abcd" against new "abXd" gives column 2, so a selection from 1 to 4 on that line
    // shrinks to 1 to 2. Appended lines put the change after the old text and leave the selection
    // whole.
    change = Place{static_cast<int>(line), static_cast<int>(column)};
  }
  Lines_.resize(static_cast<std::size_t>(firstLine));
  Lines_.insert(Lines_.end(), lines.begin(), lines.end());
  // A selection never takes in text it did not hold: it ends where the first change begins.
  Place anchor = Anchor_, cursor = Cursor_;
  if (change) {
    anchor = std::min(anchor, *change);
    cursor = std::min(cursor, *change);
  }
  // The change may lie on a line that was removed; clamping moves such a place to the end of the
  // last line left.
  Select(Clamped(anchor), Clamped(cursor));
}

int FixedTextView::LineLength(int line) const {
  return static_cast<int>(Lines_[static_cast<std::size_t>(line)].size());
}

FixedTextView::Place FixedTextView::Clamped(Place place) const {
  const int count = static_cast<int>(Lines_.size());
  if (count == 0) return {};
  // SelectAll relies on this: it passes the line count, one past the last line, and gets the end
  // of the text.
  if (place.Line >= count) return {count - 1, LineLength(count - 1)};
  return {place.Line, std::min(place.Column, LineLength(place.Line))};
}

FixedTextView::Place FixedTextView::PlaceAt(QPointF point) const {
  const int count = static_cast<int>(Lines_.size());
  if (count == 0) return {};
  // Rounded down, not just cast, so that y = -3 counts as the line above the view instead of the
  // top one.
  const int line = TopLine_ + static_cast<int>(std::floor(point.y() / FixedCellHeight));
  if (line < 0) return {};
  if (line >= count) return {count - 1, LineLength(count - 1)};
  // The nearer edge of the cell under the pointer: a character is taken once half of it is passed.
  const int column = LeftColumn_ + static_cast<int>(std::floor(point.x() / FixedCellWidth + 0.5));
  // A pointer right of the text takes the line's end. With 8-pixel cells and no sideways scroll, x
  // = 3 gives column 0 and x = 4 gives 1.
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

  for (int row = firstLine; row <= lastLine; ++row) {
    const int line = TopLine_ + row;
    const std::string* text = line < count ? &Lines_[static_cast<std::size_t>(line)] : nullptr;
    const int length = text ? static_cast<int>(text->size()) : 0;
    for (int cell = firstColumn; cell <= lastColumn; ++cell) {
      const int column = LeftColumn_ + cell;
      // The length test comes first so that cells past a line's end keep the plain background.
      const bool selected = column < length && IsSelected(line, column);
      const QRgb fore = selected ? selectedInk : ink;
      const QRgb back = selected ? selectedPaper : paper;
      const auto c =
          static_cast<unsigned char>(column < length ? (*text)[static_cast<std::size_t>(column)] : ' ');
      for (int r = 0; r < FixedCellHeight; ++r) {
        auto* pixel = reinterpret_cast<QRgb*>(cells.scanLine((row - firstLine) * FixedCellHeight + r)) +
                      (cell - firstColumn) * FixedCellWidth;
        const std::uint8_t bits = font.Row(c, r);
        // The highest bit is the leftmost pixel: 0xC0 inks the first two.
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
  // An empty selection at the pressed place: it drops the old one and fixes the anchor for a drag.
  Select(place, place);
}

void FixedTextView::mouseMoveEvent(QMouseEvent* event) {
  if (!(event->buttons() & Qt::LeftButton)) return QWidget::mouseMoveEvent(event);
  Pointer_ = event->position();
  if (!rect().contains(Pointer_.toPoint())) {
    FollowPointer();
    // Starting a running timer would begin its interval anew, and a pointer in steady motion could
    // hold off the ticks.
    if (!AutoScroll_->isActive()) AutoScroll_->start();
    return;
  }
  Select(Anchor_, PlaceAt(Pointer_));
}

void FixedTextView::mouseReleaseEvent(QMouseEvent* event) {
  if (event->button() != Qt::LeftButton) return QWidget::mouseReleaseEvent(event);
  AutoScroll_->stop();
  // The X11 habit: what is selected can be pasted with the middle button.
  QClipboard* clipboard = QGuiApplication::clipboard();
  const QString text = SelectedText();
  // A plain click leaves an empty selection and so does not replace what the middle button pastes.
  if (clipboard->supportsSelection() && !text.isEmpty()) clipboard->setText(text, QClipboard::Selection);
}

}  // namespace velmora
