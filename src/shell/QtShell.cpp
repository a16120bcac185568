// Shell calls turned into widget changes; none of them signals back into the logic.
#include "shell/QtShell.h"

#include <QFile>
#include <QFileDialog>
#include <QMessageBox>
#include <QSignalBlocker>
#include <QWidget>

#include "globals/Cp1252.h"
#include "screen/Titles.h"
#include "shell/ListBox.h"

namespace velmora {

namespace {

QString FromCp1252(const std::string& text) { return QString::fromUtf8(Cp1252ToUtf8(text)); }

}  // namespace

QtShell::QtShell(QWidget& window, const std::array<ListBox*, 6>& lists) : Window_(window), Lists_(lists) {}

void QtShell::ShowMessageBox(const QString& text) {
  QMessageBox box(QMessageBox::NoIcon, QString::fromUtf8(ApplicationTitle), text, QMessageBox::Ok);
  box.exec();
}

void QtShell::ShowMessage(const std::string& text) { Presenter_(FromCp1252(text)); }

void QtShell::SetCaption(const std::string& text) { Window_.setWindowTitle(FromCp1252(text)); }

void QtShell::SetListItems(ListId list, const std::vector<std::string>& items) {
  ListBox& box = List(list);
  const QSignalBlocker quiet(box);
  box.SetItems(items);
}

void QtShell::SetListSelection(ListId list, int index) {
  ListBox& box = List(list);
  // The list's own signals stay quiet; the view still repaints the new selection.
  const QSignalBlocker quiet(box);
  if (index < 0 || index >= box.count()) {
    box.clearSelection();
    box.setCurrentRow(-1);
    return;
  }
  box.setCurrentRow(index);
  box.scrollToItem(box.item(index));
}

void QtShell::SetListEnabled(ListId list, bool enabled) { List(list).setEnabled(enabled); }

void QtShell::FocusHolder() {
  // The keys come back to the main window also from a window the logic has just shown.
  Window_.activateWindow();
  Lists_[5]->setFocus(Qt::OtherFocusReason);
}

bool QtShell::IsWindowVisible(WindowId window) const {
  const auto it = Windows_.find(window);
  return it != Windows_.end() && it->second != nullptr && it->second->isVisible();
}

void QtShell::ShowWindow(WindowId window) {
  const auto it = Windows_.find(window);
  if (it == Windows_.end()) return;
  if (it->second == nullptr) {
    // Made at its first showing.
    if (const auto& show = Showers_[window]) show();
    return;
  }
  QWidget& shown = *it->second;
  // A minimised window is still shown, with its contents kept; it is restored, not cleared.
  if (shown.isVisible() && !shown.isMinimized() && !RaisedIfShown_.contains(window)) return;
  if (const auto& show = Showers_[window]) {
    show();
    return;
  }
  if (shown.isMinimized()) {
    shown.showNormal();
    return;
  }
  shown.show();
  shown.raise();
  // A window that leaves the keys where they are asks for that itself.
  if (!shown.testAttribute(Qt::WA_ShowWithoutActivating)) shown.activateWindow();
}

void QtShell::UpdateDiagramText(int firstLine, std::span<const std::string> lines) {
  if (Sink_) Sink_(firstLine, lines);
}

std::optional<std::string> QtShell::AskSavePath() { return Asker_ ? Asker_() : RunSaveDialog(); }

std::optional<std::string> QtShell::RunSaveDialog() {
  QWidget* parent = IsWindowVisible(WindowId::Diagrams) ? Windows_[WindowId::Diagrams] : &Window_;
  // Qt's own dialog asks before overwriting and has no read-only box to hide.
  const QString path = QFileDialog::getSaveFileName(parent, QStringLiteral("Save As"), SaveFolder());
  if (path.isEmpty()) return std::nullopt;
  Folders_.Chose(path);
  return QFile::encodeName(path).toStdString();
}

QString QtShell::SaveFolder() const { return Folders_.StartFor(); }

ListBox& QtShell::List(ListId list) const { return *Lists_[static_cast<std::size_t>(list)]; }

}  // namespace velmora
