// The four visible list boxes as the logic keeps them, mirrored to the shell's controls.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "screen/Shell.h"

namespace velmora {

struct ListBoxState {
  std::vector<std::string> Items;
  int ItemIndex = -1;  // selected item, -1 none
  bool Enabled = true;
};

class ListBoxes {
 public:
  explicit ListBoxes(Shell& shell) : Shell_(shell) {}

  void Fill(ListId list, std::vector<std::string> items);
  // Setting a selection from code never runs the list's click operation.
  void Select(ListId list, int index);
  void Enable(ListId list, bool enabled);

  const ListBoxState& operator[](ListId list) const { return Lists_[Index(list)]; }
  // The list's position: selected index + 1 (the table slot or note number it shows).
  int Position(ListId list) const { return Lists_[Index(list)].ItemIndex + 1; }

 private:
  static std::size_t Index(ListId list) { return static_cast<std::size_t>(list) - 1; }
  Shell& Shell_;
  std::array<ListBoxState, 4> Lists_;
};

}  // namespace velmora
