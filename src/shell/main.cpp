// Velmora: the window program. Its command line names ChordPro songs to open; chords.cfg is read
// from the working directory (an installed program without one there reads the user's own, else
// its default).
#include <cstdio>
#include <cstdlib>
#include <string>

#include <QApplication>
#include <QFile>
#include <QStringList>

#include "files/ConfigFiles.h"
#include "screen/Titles.h"
#include "shell/MainWindow.h"
#include "shell/WindowGone.h"
#include "sound/SynthModule.h"

namespace {

// chords.cfg in the working directory. An installed program started where there is none (from a
// desktop menu, a terminal in the home folder) reads the user's own, else its installed default;
// run from its build tree it keeps the reader's message, so a missing file is seen.
std::string ConfigToRead() {
  if (velmora::AnythingAt("chords.cfg") || velmora::RunsFrom(VELMORA_BUILD_DIR)) return "chords.cfg";
  const std::string found =
      velmora::FallbackConfig(velmora::UserConfig(std::getenv("XDG_CONFIG_HOME"), std::getenv("HOME")),
                              velmora::InstalledConfig(VELMORA_DATA_SUBDIR, VELMORA_INSTALLED_DATA_DIR));
  return found.empty() ? "chords.cfg" : found;
}

// The program from the application's start to the end of its event loop: its exit status.
int Run(int argc, char** argv) {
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
  if (!window.Start(ConfigToRead())) return 1;
  // ChordPro songs named on the command line (a file manager's "Open With"), what is left once
  // Qt has taken its own options, open in the Songbook window.
  QStringList songs;
  for (int i = 1; i < argc; ++i) songs << QFile::decodeName(argv[i]);
  window.OpenSongs(songs);
  // A main window destroyed from outside ends the program as closing it does.
  velmora::WindowGone gone(window, [] { QApplication::quit(); });
  app.installNativeEventFilter(&gone);
  const int status = QApplication::exec();
  // What still rings is cut off with the window either way; the synthesizer ends with the
  // process instead of keeping it waiting for the sound server.
  static_cast<void>(window.LeaveSound());
  // The windows and the application still close in order: the clipboard, say, passes to the
  // clipboard manager.
  return status;
}

}  // namespace

int main(int argc, char** argv) {
  const int status = Run(argc, argv);
  // Nothing is left to save (the diagram text never is). Not exit(): the synthesizer left running
  // must not see the libraries' static data go from under it.
  std::fflush(nullptr);
  std::_Exit(status);
}
