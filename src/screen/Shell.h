// Shell: what the logic asks of the window toolkit. The Qt layer implements it; tests fake it.
#pragma once

#include <string>
#include <vector>

namespace velmora {

enum class ListId { ListBox1 = 1, ListBox2, ListBox3, ListBox4 };

class Shell {
 public:
  virtual ~Shell() = default;
  // A modal message box captioned with the application title; returns after OK.
  virtual void ShowMessage(const std::string& text) = 0;
  virtual void SetCaption(const std::string& text) = 0;
  // The list controls mirror the logic's lists (Windows-1252 items).
  virtual void SetListItems(ListId list, const std::vector<std::string>& items) = 0;
  virtual void SetListSelection(ListId list, int index) = 0;
  virtual void SetListEnabled(ListId list, bool enabled) = 0;
  // Gives the keyboard focus to the invisible focus holder, ListBox5.
  virtual void FocusHolder() = 0;
};

}  // namespace velmora
