// The show event of the main window: configuration, start state, the four lists.
#include <vector>

#include "globals/ReadConfig.h"
#include "mainwindow/Logic.h"

namespace velmora {

// Loads the configuration into the window's state and fills the four lists from it. A rejected
// configuration returns before state or lists are touched. Otherwise the tables move in first,
// SetDefaults runs on the state that holds them, and the lists take their names from it.
bool Logic::FormShow(const std::string& configPath) {
  ConfigResult config = ReadConfig(configPath);
  if (!config.Ok()) {
    Shell_.ShowMessage(*config.Message);
    return false;
  }
  static_cast<ConfigTables&>(G_) = std::move(config.Tables);
  SetDefaults(G_);

  // Entry 0 is skipped because notes count from 1, so the list's first row is root 1.
  std::vector<std::string> roots(NoteNames.begin() + 1, NoteNames.end());
  std::vector<std::string> chords, scales, tunings;
  for (int i = 1; i <= G_.ChordCount; ++i) chords.push_back(G_.Chords[i].Name);
  for (int i = 1; i <= G_.ScaleCount; ++i) scales.push_back(G_.Scales[i].Name);
  for (int i = 1; i <= G_.TuningCount; ++i) tunings.push_back(G_.Tunings[i].Name);
  Lists_.Fill(ListId::ListBox1, std::move(roots));
  Lists_.Fill(ListId::ListBox2, std::move(chords));
  Lists_.Fill(ListId::ListBox3, std::move(scales));
  Lists_.Fill(ListId::ListBox4, std::move(tunings));
  for (ListId list : {ListId::ListBox1, ListId::ListBox2, ListId::ListBox3, ListId::ListBox4}) {
    Lists_.Select(list, 0);
  }
  // The same setting SwitchMode makes on its return to chord mode.
  Lists_.Enable(ListId::ListBox3, false);
  return true;
}

}  // namespace velmora
