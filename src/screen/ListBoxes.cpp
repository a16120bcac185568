// List box state and its mirror in the shell.
#include "screen/ListBoxes.h"

#include <utility>

namespace velmora {

// Each call stores the new state first, then hands the shell the stored result.
void ListBoxes::Fill(ListId list, std::vector<std::string> items) {
  auto& state = Lists_[Index(list)];
  state.Items = std::move(items);
  state.ItemIndex = -1;
  Shell_.SetListItems(list, state.Items);
}

void ListBoxes::Select(ListId list, int index) {
  auto& state = Lists_[Index(list)];
  // An index outside the items becomes -1: with three items, 3 selects nothing and Position
  // returns 0.
  if (index < 0 || index >= static_cast<int>(state.Items.size())) index = -1;
  state.ItemIndex = index;
  Shell_.SetListSelection(list, index);
}

void ListBoxes::Enable(ListId list, bool enabled) {
  Lists_[Index(list)].Enabled = enabled;
  Shell_.SetListEnabled(list, enabled);
}

}  // namespace velmora
