// Form3, the help window: one annotated picture of the program's windows, white on black.
#pragma once

#include <QWidget>

class QLabel;

namespace velmora {

class HelpWindow final : public QWidget {
  Q_OBJECT

 public:
  // Made hidden. It has no parent, so it does not stay in front of the main window and can be
  // minimised on its own; closing it only hides it.
  HelpWindow();

  // Shows the window at the centre of the screen and makes it the active one; a minimised
  // window is restored. When it is already shown, nothing changes.
  void ShowHelp();

  // Made with the window's first show, or here when asked for sooner.
  QLabel& Image1();

 protected:
  // The picture and the icon are decoded when the window is first shown: most runs never show
  // it, and every run starts sooner without them.
  void showEvent(QShowEvent* event) override;

 private:
  QLabel* Image1_ = nullptr;
};

}  // namespace velmora
