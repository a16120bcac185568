// A read-only text view in the 8 x 15 fixed font: Windows-1252 lines from the top-left corner,
// selectable with the mouse and copied to the clipboard as Unicode.
#pragma once

#include <span>
#include <string>
#include <vector>

#include <QString>
#include <QWidget>

class QAction;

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

 private:
  // A place between two characters: before column Column of line Line.
  struct Place {
    int Line = 0;
    int Column = 0;
    auto operator<=>(const Place&) const = default;
  };

  Place PlaceAt(QPointF point) const;
  Place Clamped(Place place) const;
  int LineLength(int line) const;
  void Select(Place anchor, Place cursor);
  bool IsSelected(int line, int column) const;

  std::vector<std::string> Lines_;
  Place Anchor_;
  Place Cursor_;
  QAction* CopyAction_ = nullptr;
};

}  // namespace velmora
