// Form1's client area: shows the logic's picture and hands it the mouse presses.
#pragma once

#include <QWidget>

namespace velmora {

class Logic;

class CanvasView final : public QWidget {
  Q_OBJECT

 public:
  CanvasView(Logic& logic, QWidget* parent);

  // The window system wants the picture rebuilt (first show, restore): the next paint runs
  // FormPaint. Ordinary updates only copy the picture as the logic left it.
  void RequestFormPaint();

  QSize sizeHint() const override;

 protected:
  void paintEvent(QPaintEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseDoubleClickEvent(QMouseEvent* event) override;

 private:
  void Press(QMouseEvent* event);

  Logic& Logic_;
  bool FormPaintDue_ = false;
};

}  // namespace velmora
