// Runs every GUI test suite in one QApplication (the offscreen platform under CTest).
#include <QApplication>
#include <QTemporaryDir>

#include "gui/GuiTests.h"

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  QApplication::setApplicationName(QStringLiteral("Velmora"));
  // What the windows keep between runs (Open Recent) goes to a folder of this run's own.
  QTemporaryDir state;
  qputenv("XDG_STATE_HOME", state.path().toLocal8Bit());
  using namespace velmora::guitests;
  int failures = 0;
  for (auto* run : {RunKeyCodesTest, RunTextRendererTest, RunStartUpTest, RunMainWindowTest, RunAboutBoxTest,
                    RunFixedTextViewTest, RunDiagramWindowTest, RunListBoxTest, RunSongbookWindowTest}) {
    failures += run(argc, argv);
  }
  return failures == 0 ? 0 : 1;
}
