// The GUI test suites, each a QTest class run by GuiMain; each returns its failure count.
#pragma once

namespace velmora::guitests {

int RunKeyCodesTest(int argc, char** argv);
int RunTextRendererTest(int argc, char** argv);
int RunStartUpTest(int argc, char** argv);
int RunMainWindowTest(int argc, char** argv);
int RunAboutBoxTest(int argc, char** argv);
int RunFixedTextViewTest(int argc, char** argv);
int RunDiagramWindowTest(int argc, char** argv);
int RunListBoxTest(int argc, char** argv);
int RunSongbookWindowTest(int argc, char** argv);

}  // namespace velmora::guitests
