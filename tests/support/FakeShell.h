// A Shell that records what the logic asked of it, for tests without Qt.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "screen/Shell.h"

namespace velmora::testing {

class FakeShell : public Shell {
 public:
  struct List {
    std::vector<std::string> Items;
    int Selection = -1;
    bool Enabled = true;
  };

  void ShowMessage(const std::string& text) override { Messages.push_back(text); }
  void SetCaption(const std::string& text) override { Caption = text; }
  void SetListItems(ListId list, const std::vector<std::string>& items) override {
    Lists[list].Items = items;
  }
  void SetListSelection(ListId list, int index) override { Lists[list].Selection = index; }
  void SetListEnabled(ListId list, bool enabled) override { Lists[list].Enabled = enabled; }
  void FocusHolder() override { ++FocusHolderCalls; }

  std::vector<std::string> Messages;
  std::string Caption;
  std::map<ListId, List> Lists;
  int FocusHolderCalls = 0;
};

}  // namespace velmora::testing
