// Velmora: the window program. It takes no command line; chords.cfg is read from the working
// directory.
#include <QApplication>

#include "screen/Titles.h"
#include "shell/MainWindow.h"
#include "sound/SynthModule.h"

int main(int argc, char** argv) {
  // Whole scale factors only, so the picture grows by whole pixels and stays sharp.
  QGuiApplication::setHighDpiScaleFactorRoundingPolicy(Qt::HighDpiScaleFactorRoundingPolicy::Round);
  QApplication app(argc, argv);
  // The title of the program's message boxes. The display name follows it; it is not set on its
  // own, because Qt would then append it to every window caption.
  QApplication::setApplicationName(QString::fromUtf8(velmora::ApplicationTitle));

  velmora::MainWindow window;
  // FluidSynth comes in with its module at the first sound, on the synthesizer's own thread.
  window.UseSound([program = QCoreApplication::applicationFilePath().toStdString()] {
    return velmora::LoadSynthModule(
        velmora::SynthModulePaths(program, VELMORA_MODULE_SUBDIR, VELMORA_INSTALLED_MODULE));
  });
  if (!window.Start("chords.cfg")) return 1;
  return QApplication::exec();
}
