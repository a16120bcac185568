// The list boxes as widgets: how their rows are drawn, and that only a left press on a row
// moves the highlight, always to where the logic's list stands.
#include <QApplication>
#include <QImage>
#include <QTest>
#include <QWheelEvent>

#include "gui/GuiTests.h"
#include "screen/Geometry.h"
#include "shell/ListBox.h"
#include "shell/MainWindow.h"

namespace velmora {
namespace {

const std::string ShippedConfig = VELMORA_SOURCE_DIR "/resources/chords.cfg";

// The centre of a row of a list, in its viewport.
QPoint RowCentre(const ListBox& list, int row) { return list.visualItemRect(list.item(row)).center(); }

// The rows the list highlights.
QList<int> Highlighted(const ListBox& list) {
  QList<int> rows;
  for (const QListWidgetItem* item : list.selectedItems()) rows << list.row(item);
  return rows;
}

class ListBoxTest : public QObject {
  Q_OBJECT

 private slots:
  void init() {
    Window_ = std::make_unique<MainWindow>();
    Window_->ShellAdapter().SetMessagePresenter([](const QString&) {});
    QVERIFY(Window_->Start(ShippedConfig));
    Window_->show();
    QVERIFY(QTest::qWaitForWindowExposed(Window_.get()));
  }
  void cleanup() { Window_.reset(); }

  // Every way but a left press leaves the highlight and the logic where they were; the highlight
  // always shows the logic's position. Scale mode enables the scale list, chord mode the others.
  void OnlyALeftPressOnARowSelectsIt_data() {
    QTest::addColumn<int>("list");
    QTest::addColumn<bool>("scaleMode");
    QTest::newRow("roots") << 1 << false;
    QTest::newRow("chords") << 2 << false;
    QTest::newRow("scales") << 3 << true;
    QTest::newRow("tunings") << 4 << false;
  }
  void OnlyALeftPressOnARowSelectsIt() {
    QFETCH(int, list);
    QFETCH(bool, scaleMode);
    if (scaleMode) Window_->Behaviour().SwitchMode();
    ListBox& box = Window_->List(list);
    const auto id = static_cast<ListId>(list);
    QWidget* rows = box.viewport();
    const auto expectAt = [&](int row, const char* after) {
      QCOMPARE(Window_->Behaviour().Lists()[id].ItemIndex, row);
      if (Highlighted(box) != QList<int>{row})
        QFAIL(qPrintable(QStringLiteral("after %1 the highlight is elsewhere").arg(after)));
    };

    QTest::mouseClick(rows, Qt::LeftButton, {}, RowCentre(box, 2));
    expectAt(2, "a left click");

    // Press on one row, drag to another, release there.
    QTest::mousePress(rows, Qt::LeftButton, {}, RowCentre(box, 3));
    QMouseEvent drag(QEvent::MouseMove, RowCentre(box, 5), rows->mapToGlobal(RowCentre(box, 5)), Qt::NoButton,
                     Qt::LeftButton, {});
    QApplication::sendEvent(rows, &drag);
    QTest::mouseRelease(rows, Qt::LeftButton, {}, RowCentre(box, 5));
    expectAt(3, "a drag");

    for (Qt::MouseButton button : {Qt::RightButton, Qt::MiddleButton}) {
      QTest::mouseClick(rows, button, {}, RowCentre(box, 1));
      expectAt(3, "a right or middle click");
    }
    QTest::mouseDClick(rows, Qt::LeftButton, {}, RowCentre(box, 4));
    expectAt(4, "a double click");

    QWheelEvent wheel(RowCentre(box, 1), rows->mapToGlobal(RowCentre(box, 1)), {}, {0, -120}, Qt::NoButton,
                      {}, Qt::NoScrollPhase, false);
    QApplication::sendEvent(rows, &wheel);
    expectAt(4, "the wheel");
  }

  // A row longer than the list (a name of megabytes, from a configuration of one's own) is drawn
  // as far as the list shows it, the same as a row of just its visible part.
  void ALongRowIsDrawnOnlyAsFarAsItShows() {
    const std::string visible(16, 'm');
    const std::string huge = visible + std::string(5'000'000, 'm');
    QImage pictures[2];
    int n = 0;
    for (const std::string& text : {visible, huge}) {
      QWidget parent;
      ListBox list(geometry::ListBox2Geometry, &parent);
      list.SetItems({text});
      parent.resize(500, 600);
      parent.show();
      QVERIFY(QTest::qWaitForWindowExposed(&parent));
      pictures[n++] = list.viewport()->grab().toImage();
    }
    QCOMPARE(pictures[1].size(), pictures[0].size());
    QVERIFY(pictures[1] == pictures[0]);
  }

 private:
  std::unique_ptr<MainWindow> Window_;
};

}  // namespace

namespace guitests {
int RunListBoxTest(int argc, char** argv) {
  ListBoxTest test;
  return QTest::qExec(&test, argc, argv);
}
}  // namespace guitests
}  // namespace velmora

#include "ListBoxTest.moc"
