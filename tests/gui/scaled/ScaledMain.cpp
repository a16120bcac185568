// Runs the scaled-screen GUI tests in one QApplication at the factor of QT_SCALE_FACTOR.
#include <QApplication>
#include <QTest>

#include "gui/scaled/ScaledTests.h"

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  QApplication::setApplicationName(QStringLiteral("Velmora"));
  return velmora::guitests::RunScaledCanvasTest(argc, argv) == 0 ? 0 : 1;
}
