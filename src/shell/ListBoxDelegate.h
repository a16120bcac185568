// Paints list items in the 8 x 15 fixed font, glyph pixel by glyph pixel.
#pragma once

#include <QStyledItemDelegate>

namespace velmora {

class ListBoxDelegate final : public QStyledItemDelegate {
  Q_OBJECT

 public:
  using QStyledItemDelegate::QStyledItemDelegate;

  // The item's Windows-1252 bytes, kept beside its Unicode display text.
  static constexpr int BytesRole = Qt::UserRole + 1;

  void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override;
  QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override;
};

}  // namespace velmora
