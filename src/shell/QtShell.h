// The logic's Shell on Qt widgets: caption, message box, the list boxes, the focus holder.
#pragma once

#include <array>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include <QString>

#include "screen/Shell.h"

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

  // Replaces the modal message box (tests record the message instead of blocking on it).
  void SetMessagePresenter(MessagePresenter presenter) { Presenter_ = std::move(presenter); }
  // The modal box with the application title as caption and an OK button.
  static void ShowMessageBox(const QString& text);

  void ShowMessage(const std::string& text) override;
  void SetCaption(const std::string& text) override;
  void SetListItems(ListId list, const std::vector<std::string>& items) override;
  void SetListSelection(ListId list, int index) override;
  void SetListEnabled(ListId list, bool enabled) override;
  void FocusHolder() override;

 private:
  ListBox& List(ListId list) const;

  QWidget& Window_;
  const std::array<ListBox*, 6>& Lists_;
  MessagePresenter Presenter_ = &QtShell::ShowMessageBox;
};

}  // namespace velmora
