// AboutBox, the About window: the program's name and its keyboard shortcuts, over an OK button.
#pragma once

#include <QDialog>

class QFrame;
class QPushButton;

namespace velmora {

class AboutBox final : public QDialog {
  Q_OBJECT

 public:
  // Made hidden; the window lives as long as its owner and is only ever hidden, never closed
  // for good. With a parent it stays with that window in the window system (no task-bar entry of
  // its own, gone when the parent goes); it is placed on the screen all the same.
  explicit AboutBox(QWidget* parent = nullptr);

  // Shows the window at the centre of the screen, in front of every other one, and makes it the
  // active window. When it is already shown, nothing changes.
  void ShowAbout();

  QFrame& Panel1() const { return *Panel1_; }
  QPushButton& Button1() const { return *Button1_; }

 protected:
  // Every paint of the window's own face takes the keyboard back for the OK button, so the
  // window becomes the active one again whenever it is uncovered.
  void paintEvent(QPaintEvent* event) override;
  // Only OK, Enter and the close button hide the window; Escape does not.
  void keyPressEvent(QKeyEvent* event) override;

 private:
  void TakeFocus();

  QFrame* Panel1_ = nullptr;
  QPushButton* Button1_ = nullptr;
};

}  // namespace velmora
