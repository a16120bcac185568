// Building the About window: a disabled bevelled panel of black texts and the OK button.
#include "shell/AboutBox.h"

#include <QFrame>
#include <QKeyEvent>
#include <QLabel>
#include <QPaintEvent>
#include <QPainter>
#include <QPushButton>
#include <QScreen>
#include <QStyle>

#include "shell/Pictures.h"
#include "shell/QtTextRenderer.h"

namespace velmora {

namespace {

constexpr int ClientWidth = 400, ClientHeight = 344;
constexpr int FontCellHeight = 15;

struct PanelText {
  int X, Y;  // relative to the panel
  const char* Text;
};

// Each description is a dash and six blanks before its text.
constexpr PanelText PanelTexts[] = {
    {72, 16, "Velmora 32  -  Chord and Scale Finder"},
    {16, 72, "Insert / Delete"},
    {152, 72, "-      Scroll root box"},
    {16, 88, "Home / End"},
    {152, 88, "-      Scroll chord / scale box"},
    {16, 104, "PageUp / PageDown"},
    {152, 104, "-      Scroll tuning box"},
    {16, 120, "Shift"},
    {152, 120, "-      Convert current chord to fretboard"},
    {16, 136, "Ctrl"},
    {152, 136, "-      Convert current chord to keyboard"},
    {16, 152, "Arrow keys"},
    {152, 152, "-      Select chord positions"},
    {16, 168, "Numpad 0"},
    {152, 168, "-      Chord mode / scale mode"},
    {16, 184, "D"},
    {152, 184, "-      Show diagram"},
    {16, 200, "A"},
    {152, 200, "-      Show all diagrams of a chord"},
    {16, 216, "F"},
    {152, 216, "-      Chord filter (do not use regularly)"},
    {16, 232, "C"},
    {152, 232, "-      Clear diagram window"},
};

// The program icon at its own size. A QLabel would grey its picture on the disabled panel.
class IconView final : public QWidget {
 public:
  explicit IconView(QWidget* parent) : QWidget(parent), Icon_(ProgramIconImage()) {
    setFixedSize(Icon_.size());
  }

 protected:
  void paintEvent(QPaintEvent* /*event*/) override {
    QPainter painter(this);
    painter.drawImage(0, 0, Icon_);
  }

 private:
  QImage Icon_;
};

// The colour group of an inactive window made the same as that of the active one: then losing
// the activation repaints nothing, and so does not take the focus straight back.
QPalette SameWhenInactive(QPalette palette) {
  for (int role = 0; role < QPalette::NColorRoles; ++role) {
    const auto r = static_cast<QPalette::ColorRole>(role);
    palette.setBrush(QPalette::Inactive, r, palette.brush(QPalette::Active, r));
  }
  return palette;
}

}  // namespace

AboutBox::AboutBox(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                          Qt::WindowCloseButtonHint | Qt::WindowStaysOnTopHint) {
  setObjectName(QStringLiteral("AboutBox"));
  setWindowTitle(QStringLiteral("About"));
  setWindowIcon(ProgramIcon());
  setFixedSize(ClientWidth, ClientHeight);
  setSizeGripEnabled(false);
  setPalette(SameWhenInactive(palette()));
  const QtTextRenderer sans;
  const QFont font = sans.FontFor(FontCellHeight);
  setFont(font);

  // Lowered outside, raised inside; disabled so that nothing on it takes the mouse, and its
  // texts black all the same.
  Panel1_ = new QFrame(this);
  Panel1_->setObjectName(QStringLiteral("Panel1"));
  Panel1_->setFrameStyle(QFrame::Box | QFrame::Sunken);
  Panel1_->setLineWidth(1);
  Panel1_->setMidLineWidth(0);
  Panel1_->setGeometry(8, 8, 385, 329);
  QPalette black = Panel1_->palette();
  for (auto group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled}) {
    black.setColor(group, QPalette::WindowText, Qt::black);
  }
  Panel1_->setPalette(black);
  Panel1_->setEnabled(false);

  auto* icon = new IconView(Panel1_);
  icon->setObjectName(QStringLiteral("ProgramIcon"));
  icon->move(20, 20);
  for (const PanelText& t : PanelTexts) {
    auto* label = new QLabel(QString::fromUtf8(t.Text), Panel1_);
    // Plain text keeps the runs of blanks.
    label->setTextFormat(Qt::PlainText);
    label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    label->setFont(font);
    label->move(t.X, t.Y);
    label->adjustSize();
  }

  Button1_ = new QPushButton(QStringLiteral("OK"), this);
  Button1_->setObjectName(QStringLiteral("Button1"));
  Button1_->setGeometry(163, 300, 75, 25);
  QPalette buttonText = Button1_->palette();
  for (auto group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled}) {
    buttonText.setColor(group, QPalette::ButtonText, Qt::black);
  }
  Button1_->setPalette(buttonText);
  Button1_->setDefault(true);
  Button1_->raise();
  Button1_->setFocus(Qt::OtherFocusReason);
  connect(Button1_, &QPushButton::clicked, this, &QDialog::accept);
}

void AboutBox::ShowAbout() {
  if (isVisible()) return;
  const QRect screenArea = screen()->availableGeometry();
  move(QStyle::alignedRect(Qt::LeftToRight, Qt::AlignCenter, frameGeometry().size(), screenArea).topLeft());
  show();
  activateWindow();
  Button1_->setFocus(Qt::ActiveWindowFocusReason);
}

void AboutBox::paintEvent(QPaintEvent* event) {
  QDialog::paintEvent(event);
  // The button repaints itself often (focus, hover, press) and the window's face behind it with
  // it; only a paint reaching beyond it comes from the window being uncovered.
  if (event->region().subtracted(QRegion(Button1_->geometry())).isEmpty()) return;
  // Not from inside the paint: the activation it asks for is answered by events of its own.
  QMetaObject::invokeMethod(this, &AboutBox::TakeFocus, Qt::QueuedConnection);
}

void AboutBox::TakeFocus() {
  if (!isVisible()) return;
  // Either call is made only when needed, so the paint it may cause ends here.
  if (!isActiveWindow()) activateWindow();
  if (focusWidget() != Button1_) Button1_->setFocus(Qt::ActiveWindowFocusReason);
}

void AboutBox::keyPressEvent(QKeyEvent* event) {
  if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier) {
    event->ignore();
    return;
  }
  QDialog::keyPressEvent(event);
}

}  // namespace velmora
