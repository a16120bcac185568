// Building the help window: a fixed black window filled by its picture.
#include "shell/HelpWindow.h"

#include <QLabel>
#include <QScreen>
#include <QStyle>

#include "shell/Pictures.h"
#include "shell/PixelPicture.h"

namespace velmora {

namespace {
constexpr int ClientWidth = 510, ClientHeight = 387;
}  // namespace

HelpWindow::HelpWindow()
    : QWidget(nullptr, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                           Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint) {
  setObjectName(QStringLiteral("Form3"));
  setWindowTitle(QStringLiteral("Help"));
  setFixedSize(ClientWidth, ClientHeight);
  QPalette black = palette();
  black.setColor(QPalette::Window, Qt::black);
  setPalette(black);
  setAutoFillBackground(true);
}

QLabel& HelpWindow::Image1() {
  if (Image1_ == nullptr) {
    // Its own pixels on a scaled screen too: never smoothed.
    Image1_ = new PixelPicture(HelpPicture(), this);
    Image1_->setObjectName(QStringLiteral("Image1"));
    Image1_->setGeometry(0, 0, ClientWidth, ClientHeight);
    Image1_->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    // Pixel for pixel: never scaled to the label.
    Image1_->setScaledContents(false);
    Image1_->show();
  }
  return *Image1_;
}

void HelpWindow::showEvent(QShowEvent* event) {
  if (Image1_ == nullptr) {
    setWindowIcon(ProgramIcon());
    Image1();
  }
  QWidget::showEvent(event);
}

void HelpWindow::ShowHelp() {
  if (isMinimized()) {
    showNormal();
    activateWindow();
    return;
  }
  if (isVisible()) return;
  const QRect screenArea = screen()->availableGeometry();
  move(QStyle::alignedRect(Qt::LeftToRight, Qt::AlignCenter, frameGeometry().size(), screenArea).topLeft());
  show();
  activateWindow();
}

}  // namespace velmora
