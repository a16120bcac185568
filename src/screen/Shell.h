// Shell: what the logic asks of the window toolkit. The Qt layer implements it; tests and
// velmora-cli replay fake it.
#pragma once

#include <optional>
#include <span>
#include <string>
#include <vector>

namespace velmora {

enum class ListId { ListBox1 = 1, ListBox2, ListBox3, ListBox4 };

// The program's other windows: the diagram window (Form2), About, Help (Form3), and the
// Songbook.
enum class WindowId { Diagrams, About, Help, Songbook };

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

  virtual bool IsWindowVisible(WindowId window) const = 0;
  // Shows the window without blocking and makes it the active one; a shown window stays as it is,
  // and a minimised one is restored with what it holds. A minimised window counts as visible.
  virtual void ShowWindow(WindowId window) = 0;
  // The diagram window's text control mirrors the diagram text (Windows-1252 lines): its lines
  // from firstLine on are replaced by `lines`, the ones before stay. Only what a command changed
  // is passed, so a command costs the same however long the text has grown.
  virtual void UpdateDiagramText(int firstLine, std::span<const std::string> lines) = 0;
  // The "Save As" dialog: the chosen path (asking before an existing file is overwritten), or
  // nothing when the user cancels.
  virtual std::optional<std::string> AskSavePath() = 0;
};

}  // namespace velmora
