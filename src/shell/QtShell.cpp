// Shell calls turned into widget changes; none of them signals back into the logic.
#include "shell/QtShell.h"

#include <QMessageBox>
#include <QSignalBlocker>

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

void QtShell::FocusHolder() { Lists_[5]->setFocus(Qt::OtherFocusReason); }

ListBox& QtShell::List(ListId list) const { return *Lists_[static_cast<std::size_t>(list)]; }

}  // namespace velmora
