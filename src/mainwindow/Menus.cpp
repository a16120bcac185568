// The menus of the main window and the diagram window, and the diagram commands the keys run.
#include "diagrams/Diagrams.h"
#include "diagrams/SaveDiagrams.h"
#include "globals/Cp1252.h"
#include "mainwindow/Logic.h"

namespace velmora {

// Answers the menus and keeps the diagram window in step with the diagram text. The diagram
// commands run through WithDiagrams, which lends them the window's state in a DiagramContext and
// afterwards sends the shell the lines from the first changed one to the end, so adding many
// diagrams causes one update. Saving asks the shell for a path and reports a failure as a message.
template <typename Command>
void Logic::WithDiagrams(Command command) {
  DiagramContext context{G_, Finder_, Gfx_, Diagrams_, Shell_, Lists_};
  command(context);
  const int first = Diagrams_.TakeFirstChanged();
  Shell_.UpdateDiagramText(first, std::span(Diagrams_.Lines()).subspan(static_cast<std::size_t>(first)));
}

void Logic::Mode1Click() {
  const Sounding before = NowSounding();
  SwitchMode();
  PlayIfNew(before);
}

void Logic::Help1Click() { Shell_.ShowWindow(WindowId::About); }

void Logic::Help2Click() { Shell_.ShowWindow(WindowId::Help); }

void Logic::ClearDiagrams() {
  WithDiagrams([](DiagramContext& c) { velmora::ClearDiagrams(c.G, c.Text); });
}

void Logic::Clear1Click() { ClearDiagrams(); }

void Logic::AddChordDiagram() { WithDiagrams(velmora::AddChordDiagram); }

void Logic::AddAllDiagrams() { WithDiagrams(velmora::AddAllDiagrams); }

void Logic::AddScaleChart() { WithDiagrams(velmora::AddScaleChart); }

void Logic::Saveas1Click() {
  const std::optional<std::string> path = Shell_.AskSavePath();
  // Without a path nothing is written and no message appears.
  if (!path) return;
  if (const auto error = SaveDiagramText(*path, Diagrams_)) {
    Shell_.ShowMessage(Utf8ToCp1252("Could not save the diagrams to \"" + *path + "\": " + *error));
  }
}

}  // namespace velmora
