// Form1's client area: shows the logic's picture and hands it the mouse presses.
#pragma once

#include <optional>

#include <QImage>
#include <QWidget>

#include "shell/ScaledBlit.h"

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
  // The canvas's blocks of device pixels at a factor, its corner at `origin` on the device.
  const PixelBlocks& BlocksAt(double factor, QPointF origin);

  Logic& Logic_;
  bool FormPaintDue_ = false;
  // The last blocks asked for: the paints and the presses of one window share them.
  std::optional<PixelBlocks> Blocks_;
  QImage DevicePicture_;
};

}  // namespace velmora
