// The logic's Shell on Qt widgets: caption, message box, the list boxes, the focus holder.
#pragma once

#include <array>
#include <functional>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include <QString>

#include "screen/Shell.h"
#include "shell/DialogFolder.h"

class QWidget;

namespace velmora {

class ListBox;

class QtShell final : public Shell {
 public:
  // Shows a message to the user and returns once it has been dismissed.
  using MessagePresenter = std::function<void(const QString& text)>;

  // window gets the caption; lists holds ListBox1..ListBox5 at [1..5] ([0] unused) and is read
  // at each call, so it may be filled after this shell is made.
  QtShell(QWidget& window, const std::array<ListBox*, 6>& lists);

  // Asks for the path to save to; nothing when the user cancels.
  using SavePathAsker = std::function<std::optional<std::string>()>;
  // Shows the diagram text (Windows-1252 lines): from firstLine on, the lines given.
  using DiagramSink = std::function<void(int firstLine, std::span<const std::string> lines)>;

  // Replaces the modal message box (tests record the message instead of blocking on it).
  void SetMessagePresenter(MessagePresenter presenter) { Presenter_ = std::move(presenter); }
  // Replaces the "Save As" dialog (tests answer with a path of their own).
  void SetSavePathAsker(SavePathAsker asker) { Asker_ = std::move(asker); }
  void SetDiagramSink(DiagramSink sink) { Sink_ = std::move(sink); }
  // The top-level window behind each WindowId, and how to show it (by default: show, raise,
  // activate). A window made at its first showing has none yet and is shown by `show`;
  // raiseIfShown runs `show` also when it is already shown.
  void SetWindow(WindowId id, QWidget* window, std::function<void()> show = {}, bool raiseIfShown = false) {
    Windows_[id] = window;
    Showers_[id] = std::move(show);
    if (raiseIfShown) RaisedIfShown_.insert(id);
  }
  // The "Save As" dialog: asks before overwriting; no filter, no default extension. It starts in
  // SaveFolder().
  std::optional<std::string> RunSaveDialog();
  // Where the dialog starts: the last folder used, else the home folder (DialogFolder's rule).
  QString SaveFolder() const;
  // The folder the last file dialog used, shared with the program's other windows.
  DialogFolder& Folders() { return Folders_; }
  // The modal box with the application title as caption and an OK button.
  static void ShowMessageBox(const QString& text);

  void ShowMessage(const std::string& text) override;
  void SetCaption(const std::string& text) override;
  void SetListItems(ListId list, const std::vector<std::string>& items) override;
  void SetListSelection(ListId list, int index) override;
  void SetListEnabled(ListId list, bool enabled) override;
  void FocusHolder() override;
  bool IsWindowVisible(WindowId window) const override;
  void ShowWindow(WindowId window) override;
  void UpdateDiagramText(int firstLine, std::span<const std::string> lines) override;
  std::optional<std::string> AskSavePath() override;

 private:
  ListBox& List(ListId list) const;

  QWidget& Window_;
  const std::array<ListBox*, 6>& Lists_;
  MessagePresenter Presenter_ = &QtShell::ShowMessageBox;
  SavePathAsker Asker_;
  DiagramSink Sink_;
  std::map<WindowId, QWidget*> Windows_;
  std::map<WindowId, std::function<void()>> Showers_;
  std::set<WindowId> RaisedIfShown_;
  DialogFolder Folders_;
};

}  // namespace velmora
