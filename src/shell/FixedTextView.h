// A read-only text view in the 8 x 15 fixed font: Windows-1252 lines, selectable with the mouse
// and copied to the clipboard as Unicode. It has no scroll bars, but its view scrolls by whole
// lines and columns: with the wheel, the keys, and a selection dragged past its edges.
#pragma once

#include <span>
#include <string>
#include <vector>

#include <QString>
#include <QWidget>

class QAction;
class QTimer;

namespace velmora {

class FixedTextView final : public QWidget {
  Q_OBJECT

 public:
  explicit FixedTextView(QWidget* parent = nullptr);

  // Replaces the text; a selection keeps its place as far as the new text reaches.
  void SetLines(const std::vector<std::string>& lines) { ReplaceFrom(0, lines); }
  // Replaces the lines from firstLine on, keeping those before: the cost is that of the lines
  // given, however long the text is.
  void ReplaceFrom(int firstLine, std::span<const std::string> lines);
  const std::vector<std::string>& Lines() const { return Lines_; }

  // Scrolls so that the last line is the bottom one in view (the top when all fit).
  void ShowEnd();
  // The first line and the first column in view.
  int TopLine() const { return TopLine_; }
  int LeftColumn() const { return LeftColumn_; }
  // A scrolling key: the arrows, Page Up / Page Down, Home / End (the line's start and end) and
  // Ctrl+Home / Ctrl+End (the text's). Returns whether the key is one.
  bool ScrollKey(int key, Qt::KeyboardModifiers modifiers);

  // The selected characters in Unicode, lines joined by "\n"; empty without a selection.
  QString SelectedText() const;
  void SelectAll();
  // Puts the selected text on the clipboard; without a selection the clipboard stays as it is.
  void Copy() const;

 protected:
  void paintEvent(QPaintEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  void wheelEvent(QWheelEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;

 private:
  // A place between two characters: before column Column of line Line.
  struct Place {
    int Line = 0;
    int Column = 0;
    auto operator<=>(const Place&) const = default;
  };

  Place PlaceAt(QPointF point) const;
  int VisibleLines() const;
  int VisibleColumns() const;
  // Moves the view to (top, left), held within the text.
  void ScrollTo(int top, int left);
  // While a selection is dragged outside the view, the view follows the pointer.
  void FollowPointer();
  Place Clamped(Place place) const;
  int LineLength(int line) const;
  void Select(Place anchor, Place cursor);
  bool IsSelected(int line, int column) const;

  std::vector<std::string> Lines_;
  Place Anchor_;
  Place Cursor_;
  QAction* CopyAction_ = nullptr;
  int TopLine_ = 0;
  int LeftColumn_ = 0;
  QTimer* AutoScroll_ = nullptr;
  QPointF Pointer_;  // where the dragging pointer last was
};

}  // namespace velmora
