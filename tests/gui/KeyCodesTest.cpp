// The Qt key to virtual-key mapping, as one table.
#include <optional>

#include <QTest>

#include "gui/GuiTests.h"
#include "shell/KeyCodes.h"

namespace velmora {
namespace {

class KeyCodesTest : public QObject {
  Q_OBJECT

 private slots:
  void MapsEveryBoundKeyAndNothingElse() {
    struct Case {
      int Key;
      Qt::KeyboardModifiers Modifiers;
      std::optional<int> Code;
    };
    const Qt::KeyboardModifiers none = Qt::NoModifier;
    const Case cases[] = {
        {Qt::Key_Shift, Qt::ShiftModifier, 0x10},
        {Qt::Key_Control, Qt::ControlModifier, 0x11},
        {Qt::Key_PageUp, none, 0x21},
        {Qt::Key_PageDown, none, 0x22},
        {Qt::Key_End, none, 0x23},
        {Qt::Key_Home, none, 0x24},
        {Qt::Key_Left, none, 0x25},
        {Qt::Key_Up, none, 0x26},
        {Qt::Key_Right, none, 0x27},
        {Qt::Key_Down, none, 0x28},
        {Qt::Key_Insert, none, 0x2D},
        {Qt::Key_Delete, none, 0x2E},
        // Keypad with Num Lock off: the navigation keys' codes.
        {Qt::Key_Insert, Qt::KeypadModifier, 0x2D},
        {Qt::Key_PageDown, Qt::KeypadModifier, 0x22},
        // Digits: the row and the keypad (Num Lock on) differ.
        {Qt::Key_0, none, 0x30},
        {Qt::Key_9, none, 0x39},
        {Qt::Key_0, Qt::KeypadModifier, 0x60},
        {Qt::Key_1, Qt::KeypadModifier, 0x61},
        {Qt::Key_9, Qt::KeypadModifier, 0x69},
        // Letters whatever the modifiers held with them.
        {Qt::Key_A, none, 0x41},
        {Qt::Key_D, Qt::ShiftModifier, 0x44},
        {Qt::Key_F, Qt::ControlModifier, 0x46},
        {Qt::Key_Z, none, 0x5A},
        // Keys the window has no use for are not passed on.
        {Qt::Key_Escape, none, std::nullopt},
        {Qt::Key_Return, none, std::nullopt},
        {Qt::Key_Enter, Qt::KeypadModifier, std::nullopt},
        {Qt::Key_Alt, Qt::AltModifier, std::nullopt},
        {Qt::Key_F1, none, std::nullopt},
        {Qt::Key_Space, none, std::nullopt},
        {Qt::Key_Exclam, Qt::ShiftModifier, std::nullopt},
    };
    for (const Case& c : cases) {
      const std::optional<int> code = VirtualKeyCode(c.Key, c.Modifiers);
      const auto show = [](std::optional<int> v) { return v ? "0x" + QByteArray::number(*v, 16) : "none"; };
      const QByteArray what = "key 0x" + QByteArray::number(c.Key, 16) + " modifiers 0x" +
                              QByteArray::number(static_cast<int>(c.Modifiers), 16) + ": got " + show(code) +
                              ", expected " + show(c.Code);
      QVERIFY2(code == c.Code, what.constData());
    }
  }
};

}  // namespace

int guitests::RunKeyCodesTest(int argc, char** argv) {
  KeyCodesTest test;
  return QTest::qExec(&test, argc, argv);
}

}  // namespace velmora

#include "KeyCodesTest.moc"
