// The list boxes as widgets: how their rows are drawn.
#include <QImage>
#include <QTest>

#include "gui/GuiTests.h"
#include "screen/Geometry.h"
#include "shell/ListBox.h"

namespace velmora {
namespace {

class ListBoxTest : public QObject {
  Q_OBJECT

 private slots:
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
