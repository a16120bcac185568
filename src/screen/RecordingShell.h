// A Shell with no toolkit: it records what the logic asks, and holds the window states the logic
// asks about. velmora-cli replay drives the logic through it; the tests use it as their fake.
#pragma once

#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "screen/Shell.h"
#include "screen/Titles.h"

namespace velmora {

class RecordingShell : public Shell {
 public:
  struct List {
    std::vector<std::string> Items;
    int Selection = -1;
    bool Enabled = true;
  };

  RecordingShell() { Visible.insert(WindowId::About); }  // About is shown at start-up

  void ShowMessage(const std::string& text) override { Messages.push_back(text); }
  void SetCaption(const std::string& text) override { Caption = text; }
  void SetListItems(ListId list, const std::vector<std::string>& items) override {
    Lists[list].Items = items;
  }
  void SetListSelection(ListId list, int index) override { Lists[list].Selection = index; }
  void SetListEnabled(ListId list, bool enabled) override { Lists[list].Enabled = enabled; }
  void FocusHolder() override { ++FocusHolderCalls; }
  bool IsWindowVisible(WindowId window) const override { return Visible.contains(window); }
  void ShowWindow(WindowId window) override {
    Visible.insert(window);
    ++ShowRequests[window];
  }
  void UpdateDiagramText(int firstLine, std::span<const std::string> lines) override {
    DiagramLines.resize(static_cast<std::size_t>(firstLine));
    DiagramLines.insert(DiagramLines.end(), lines.begin(), lines.end());
  }
  std::optional<std::string> AskSavePath() override {
    ++SaveDialogs;
    return SavePath;
  }

  // The user closes a window: it only hides.
  void Hide(WindowId window) { Visible.erase(window); }

  std::vector<std::string> Messages;
  std::string Caption = MainCaption;
  std::map<ListId, List> Lists;
  int FocusHolderCalls = 0;
  std::set<WindowId> Visible;
  std::map<WindowId, int> ShowRequests;
  std::vector<std::string> DiagramLines;
  // What the save dialog answers: a path, or nothing for Cancel.
  std::optional<std::string> SavePath;
  int SaveDialogs = 0;
};

}  // namespace velmora
