// Look and behaviour of the list boxes; filling them from the logic's bytes.
#include "shell/ListBox.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPalette>

#include "globals/Cp1252.h"
#include "raster/Rgb.h"
#include "shell/ListBoxDelegate.h"

namespace velmora {

// Shows rows of text but leaves choosing one to its owner: a left press only emits RowPressed, and
// no handler here moves the highlight. SetItems stores each item twice, as Unicode text and as its
// own bytes under BytesRole, which ListBoxDelegate reads to paint and measure the row.
ListBox::ListBox(const geometry::ListGeometry& place, QWidget* parent) : QListWidget(parent) {
  setGeometry(place.Left, place.Top, place.Width, place.Height);
  setFixedSize(place.Width, place.Height);
  setFrameShape(QFrame::NoFrame);
  // Takes the focus from a click or from code, never from Tab.
  setFocusPolicy(Qt::ClickFocus);
  setSelectionMode(QAbstractItemView::SingleSelection);
  setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
  setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  setVerticalScrollMode(QAbstractItemView::ScrollPerItem);
  setUniformItemSizes(true);
  setSpacing(0);
  setTextElideMode(Qt::ElideNone);
  setItemDelegate(new ListBoxDelegate(this));

  // The board colour behind the items in every state, the disabled one included.
  QPalette colours = palette();
  const QColor board(BoardColour.R, BoardColour.G, BoardColour.B);
  const QColor white(ListTextColour.R, ListTextColour.G, ListTextColour.B);
  for (auto group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled}) {
    colours.setColor(group, QPalette::Base, board);
    colours.setColor(group, QPalette::Text, white);
  }
  setPalette(colours);
}

void ListBox::SetItems(const std::vector<std::string>& items) {
  // This deletes the old items and the current row with them, so a highlight has to be set again
  // afterwards.
  clear();
  for (const std::string& bytes : items) {
    // Giving the list as parent appends the item and hands it over to the list.
    auto* item = new QListWidgetItem(QString::fromUtf8(Cp1252ToUtf8(bytes)), this);
    item->setData(ListBoxDelegate::BytesRole, QByteArray(bytes.data(), static_cast<qsizetype>(bytes.size())));
  }
}

QByteArray ListBox::ItemBytes(int row) const {
  const QListWidgetItem* found = item(row);
  // A row outside the list has no item and gives an empty array.
  return found ? found->data(ListBoxDelegate::BytesRole).toByteArray() : QByteArray();
}

void ListBox::keyboardSearch(const QString& /*search*/) {}

void ListBox::mousePressEvent(QMouseEvent* event) {
  // Accepted before the checks, so a press beside the rows or with another button does not reach
  // the parent either.
  event->accept();
  if (event->button() != Qt::LeftButton) return;
  const QModelIndex index = indexAt(event->position().toPoint());
  if (index.isValid()) emit RowPressed(index.row());
}

void ListBox::mouseDoubleClickEvent(QMouseEvent* event) { mousePressEvent(event); }

void ListBox::mouseMoveEvent(QMouseEvent* event) { event->accept(); }

void ListBox::mouseReleaseEvent(QMouseEvent* event) { event->accept(); }

// Ignoring the event lets Qt pass it on to the parent widget.
void ListBox::keyPressEvent(QKeyEvent* event) { event->ignore(); }

}  // namespace velmora
