// The sheet as the session lays it out: its pages one under the other on a grey ground, scaled
// to the view's width and scrolled, the current chord marked on its page.
#pragma once

#include <optional>

#include <QAbstractScrollArea>

#include "sheet/Pages.h"

namespace velmora {

// A place on a page, in sheet units.
struct SheetPoint {
  int Page = 0;
  int X = 0, Y = 0;
};

class SheetView final : public QAbstractScrollArea {
  Q_OBJECT

 public:
  // The layout outlives the view; it may change, and Changed() says when.
  explicit SheetView(const SheetLayout& sheet, QWidget* parent = nullptr);

  // The layout has changed: the pages are laid out and painted anew.
  void Changed();
  // The chord marked, at its mark on its page; nothing for none.
  void SetMark(std::optional<SheetPoint> page, const ChordMark& mark = {});
  // Scrolls the mark into view.
  void ShowMark();

  // Where a place of the sheet is in the viewport, and back (nothing outside the pages).
  QPointF ViewPointOf(const SheetPoint& point) const;
  std::optional<SheetPoint> SheetPointAt(const QPointF& viewPoint) const;
  // How many pixels one sheet unit is now.
  double Scale() const;

 signals:
  // A click on a page.
  void Clicked(const SheetPoint& point);

 protected:
  void paintEvent(QPaintEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void scrollContentsBy(int dx, int dy) override;

 private:
  int PageCount() const;
  // The page's rectangle in the scrolled content, in pixels.
  QRectF PageRect(int page) const;
  void UpdateScrollRange();

  const SheetLayout& Sheet_;
  std::optional<int> MarkPage_;
  ChordMark Mark_;
};

}  // namespace velmora
