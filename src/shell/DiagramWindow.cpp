// Building Form2 and routing its menu to the logic.
#include "shell/DiagramWindow.h"

#include <QAction>
#include <QCloseEvent>
#include <QKeyEvent>
#include <QLayout>
#include <QMenuBar>
#include <QScreen>

#include "mainwindow/Logic.h"
#include "shell/FixedTextView.h"

namespace velmora {

namespace {

constexpr int ClientWidth = 640;
constexpr int ClientHeight = 480;

}  // namespace

DiagramWindow::DiagramWindow(Logic& logic, QWidget* parent) : QMainWindow(parent) {
  setObjectName(QStringLiteral("Form2"));
  setWindowTitle(QStringLiteral("Diagrams"));
  // A fixed border: title, system menu, minimise and close, no maximise.
  setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                 Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint);
  // Only the main window's closing ends the program, whether this one is open or not.
  setAttribute(Qt::WA_QuitOnClose, false);
  // The keys stay with the main window when the logic shows this one: an activation of its own,
  // granted once the window is mapped, would take them away again.
  setAttribute(Qt::WA_ShowWithoutActivating);

  menuBar()->setNativeMenuBar(false);
  QAction* save = menuBar()->addAction(QStringLiteral("Save"));
  save->setObjectName(QStringLiteral("Saveas1"));
  QAction* clear = menuBar()->addAction(QStringLiteral("Clear"));
  clear->setObjectName(QStringLiteral("Clear1"));
  connect(save, &QAction::triggered, this, [&logic] { logic.Saveas1Click(); });
  connect(clear, &QAction::triggered, this, [&logic] { logic.Clear1Click(); });

  Memo_ = new FixedTextView(this);
  Memo_->setObjectName(QStringLiteral("Memo1"));
  Memo_->setFixedSize(ClientWidth, ClientHeight);
  setCentralWidget(Memo_);
  layout()->setSizeConstraint(QLayout::SetFixedSize);

  // The frame's corner, not the client area's, goes to the corner of the screen.
  adjustSize();
  move(screen()->availableGeometry().topLeft());
}

void DiagramWindow::keyPressEvent(QKeyEvent* event) {
  if (!Memo_->ScrollKey(event->key(), event->modifiers())) QMainWindow::keyPressEvent(event);
}

void DiagramWindow::closeEvent(QCloseEvent* event) {
  hide();
  event->accept();
}

}  // namespace velmora
