// Painting the pages: white paper on grey, each through the painter every sheet output uses.
#include "shell/SheetView.h"

#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QScrollBar>
#include <algorithm>
#include <cmath>

#include "painting/BoxPainter.h"

namespace velmora {

namespace {

// Draws a stack of pages scaled to the viewport's width and turns points between viewport pixels
// and sheet units. Painting, scrolling, marking and finding the page under a point share the
// geometry of PageRect and Scale, so they agree with each other. PageRect answers in content
// pixels; the scroll bar's value is subtracted to reach the viewport and added to come back. Once
// the layout or the view's size has changed, UpdateScrollRange has to run, which Changed and
// resizeEvent see to.
constexpr int Margin = 16;  // pixels around the pages and between them
const QColor Ground(0x8c, 0x8f, 0x94);
const QColor MarkFill(0xff, 0xc8, 0x30, 110);
const QColor MarkEdge(0xe0, 0x8a, 0x00);

// A mark's box a little larger than its text, in sheet units.
QRectF MarkRect(const ChordMark& mark) {
  // A sixth of the height in whole units, but at least 4: a height of 30 gives 5, a height of 12
  // gives 4.
  const double pad = std::max(4, mark.Height / 6);
  return QRectF(mark.X - pad, mark.Y - pad, mark.Width + 2 * pad, mark.Height + 2 * pad);
}

}  // namespace

SheetView::SheetView(const SheetLayout& sheet, QWidget* parent) : QAbstractScrollArea(parent), Sheet_(sheet) {
  setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
  setFocusPolicy(Qt::ClickFocus);
  // paintEvent fills the ground itself, so Qt need not fill it first.
  viewport()->setAutoFillBackground(false);
  setMinimumWidth(200);
}

int SheetView::PageCount() const {
  // An empty song still shows its paper.
  return std::max<int>(1, static_cast<int>(Sheet_.Pages.size()));
}

double SheetView::Scale() const {
  if (Sheet_.Width <= 0) return 1;
  // A viewport 632 pixels wide and a sheet of 1200 units give (632 - 32) / 1200 = 0.5. The lower
  // bound keeps the scale above zero in a very narrow view, as SheetPointAt and the mark's pen
  // divide by it.
  return std::max(0.02, double(viewport()->width() - 2 * Margin) / Sheet_.Width);
}

QRectF SheetView::PageRect(int page) const {
  const double s = Scale();
  const double height = Sheet_.Height * s;
  // Tops lie one page and one margin apart: pages 800 pixels high start at 16, 832 and 1648.
  return QRectF(Margin, Margin + page * (height + Margin), Sheet_.Width * s, height);
}

void SheetView::UpdateScrollRange() {
  const QRectF last = PageRect(PageCount() - 1);
  const int content = static_cast<int>(std::ceil(last.bottom())) + Margin;
  QScrollBar* bar = verticalScrollBar();
  // Content shorter than the viewport gives the range 0 to 0, not a negative one.
  bar->setRange(0, std::max(0, content - viewport()->height()));
  bar->setPageStep(viewport()->height());
  bar->setSingleStep(std::max(1, viewport()->height() / 20));
}

void SheetView::Changed() {
  UpdateScrollRange();
  viewport()->update();
}

void SheetView::SetMark(std::optional<SheetPoint> page, const ChordMark& mark) {
  // The point gives just the page; the place on it comes from the mark.
  const std::optional<int> shown = page ? std::optional(page->Page) : std::nullopt;
  // With no page before or after, a differing mark changes nothing on screen, so the repaint is
  // skipped.
  if (shown == MarkPage_ && (!shown || mark == Mark_)) return;
  MarkPage_ = shown;
  Mark_ = mark;
  viewport()->update();
}

void SheetView::ShowMark() {
  if (!MarkPage_) return;
  const double s = Scale();
  const QRectF box = MarkRect(Mark_);
  const QRectF page = PageRect(*MarkPage_);
  // These are content pixels, as the scroll bar's value is, so the two compare directly.
  const double top = page.top() + box.top() * s, bottom = page.top() + box.bottom() * s;
  QScrollBar* bar = verticalScrollBar();
  const int shownTop = bar->value(), shownBottom = bar->value() + viewport()->height();
  // A mark wholly in sight leaves the view still, so stepping from chord to chord does not make it
  // jump.
  if (top >= shownTop && bottom <= shownBottom) return;
  // Scrolled so that the chord stands a third down the view, its lines above it in sight.
  bar->setValue(static_cast<int>(top - viewport()->height() / 3.0));
}

QPointF SheetView::ViewPointOf(const SheetPoint& point) const {
  const QRectF page = PageRect(point.Page);
  const double s = Scale();
  return QPointF(page.left() + point.X * s, page.top() + point.Y * s - verticalScrollBar()->value());
}

std::optional<SheetPoint> SheetView::SheetPointAt(const QPointF& viewPoint) const {
  const QPointF at(viewPoint.x(), viewPoint.y() + verticalScrollBar()->value());
  const double s = Scale();
  for (int p = 0; p < PageCount(); ++p) {
    const QRectF page = PageRect(p);
    if (!page.contains(at)) continue;
    // At a scale of 0.5, a point 25.3 pixels right of the page's edge is unit 50. QRectF counts
    // its edges as inside, so a point on the far edge can give the sheet's full width or height.
    return SheetPoint{p, static_cast<int>(std::floor((at.x() - page.left()) / s)),
                      static_cast<int>(std::floor((at.y() - page.top()) / s))};
  }
  return std::nullopt;
}

void SheetView::paintEvent(QPaintEvent* event) {
  QPainter painter(viewport());
  painter.fillRect(event->rect(), Ground);
  painter.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing |
                         QPainter::SmoothPixmapTransform);
  const double s = Scale();
  const double scrolled = verticalScrollBar()->value();
  for (int p = 0; p < PageCount(); ++p) {
    const QRectF page = PageRect(p).translated(0, -scrolled);
    // Widened by the shadow's 2 pixels: a page just outside the exposed area may still cast its
    // shadow into it.
    if (!page.intersects(QRectF(event->rect()).adjusted(-2, -2, 2, 2))) continue;
    painter.fillRect(page.translated(2, 2), QColor(0, 0, 0, 60));  // a shadow under the paper
    painter.fillRect(page, Qt::white);
    // An empty song's single page has no layout behind it and stays blank paper.
    if (p >= static_cast<int>(Sheet_.Pages.size())) continue;
    painter.save();
    // Set before the translation and scaling, because the rectangle is in viewport pixels.
    painter.setClipRect(page);
    painter.translate(page.topLeft());
    painter.scale(s, s);
    PaintSheetPage(painter, Sheet_.Pages[static_cast<std::size_t>(p)]);
    if (MarkPage_ == p) {
      // Over the chord's text, so that no bar or background of the page hides it.
      const QRectF box = MarkRect(Mark_);
      // Divided by the scale, so the edge stays 1.5 pixels wide on screen at whatever size the
      // page is shown.
      painter.setPen(QPen(MarkEdge, 1.5 / s));
      painter.setBrush(MarkFill);
      painter.drawRoundedRect(box, box.height() / 5, box.height() / 5);
    }
    painter.restore();
  }
}

void SheetView::resizeEvent(QResizeEvent* event) {
  QAbstractScrollArea::resizeEvent(event);
  // The width sets the scale and so the height of the pages; the range must follow.
  UpdateScrollRange();
}

void SheetView::mousePressEvent(QMouseEvent* event) {
  if (event->button() == Qt::LeftButton) {
    if (const auto point = SheetPointAt(event->position())) emit Clicked(*point);
  }
  QAbstractScrollArea::mousePressEvent(event);
}

// paintEvent reads the scroll bar afresh, so a repaint is what moves the pages.
void SheetView::scrollContentsBy(int, int) { viewport()->update(); }

}  // namespace velmora
