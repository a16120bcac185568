// One of Form1's list boxes: flat, board-coloured, fixed-font items 15 pixels high.
#pragma once

#include <string>
#include <vector>

#include <QListWidget>

#include "screen/Geometry.h"

namespace velmora {

class ListBox final : public QListWidget {
  Q_OBJECT

 public:
  ListBox(const geometry::ListGeometry& place, QWidget* parent);

  // The items' Windows-1252 bytes (the delegate paints these; the Unicode text is for Qt).
  void SetItems(const std::vector<std::string>& items);
  QByteArray ItemBytes(int row) const;

 signals:
  // A mouse press on a row (the second press of a double click too).
  void RowPressed(int row);

 protected:
  // Only a left press on a row selects anything, and only through the logic: the view's own
  // press, drag and release handling would move the highlight behind the logic's back.
  void mousePressEvent(QMouseEvent* event) override;
  void mouseDoubleClickEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  // Keys are the window's shortcuts: the list never moves by its own key handling.
  void keyPressEvent(QKeyEvent* event) override;
  // Typing a letter must not jump to an item: letters are the window's shortcuts.
  void keyboardSearch(const QString& search) override;
};

}  // namespace velmora
