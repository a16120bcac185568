// A label showing a fixed picture pixel for pixel on any screen: on a scaled one each picture
// pixel fills its block of device pixels, the picture's lines all of one width.
#pragma once

#include <vector>

#include <QImage>
#include <QLabel>

namespace velmora {

class PixelPicture final : public QLabel {
  Q_OBJECT

 public:
  PixelPicture(const QImage& picture, QWidget* parent);

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  QImage Picture_;
  // Found once in the picture itself: it is fixed, so its lines do not move.
  std::vector<int> LineColumns_, LineRows_;
  QImage DevicePicture_;
};

}  // namespace velmora
