// Form2, the diagram window: the diagram text in the fixed font under a "Save" / "Clear" menu.
#pragma once

#include <string>
#include <vector>

#include <QMainWindow>

class QAction;

namespace velmora {

class FixedTextView;
class Logic;

class DiagramWindow final : public QMainWindow {
  Q_OBJECT

 public:
  // Hidden until the logic shows it; placed at the top-left corner of the screen.
  explicit DiagramWindow(Logic& logic, QWidget* parent = nullptr);

  FixedTextView& Memo() const { return *Memo_; }

 protected:
  // Closing only hides the window; the text stays until the logic clears it.
  void closeEvent(QCloseEvent* event) override;
  // The scrolling keys scroll the text also when no control has the focus.
  void keyPressEvent(QKeyEvent* event) override;

 private:
  FixedTextView* Memo_ = nullptr;
};

}  // namespace velmora
