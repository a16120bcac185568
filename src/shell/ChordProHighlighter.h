// The colours of the song's text in the editor: chords, directives and the file's comments.
#pragma once

#include <QSyntaxHighlighter>
#include <QTextCharFormat>

namespace velmora {

class ChordProHighlighter final : public QSyntaxHighlighter {
  Q_OBJECT

 public:
  explicit ChordProHighlighter(QTextDocument* document);

 protected:
  void highlightBlock(const QString& text) override;

 private:
  QTextCharFormat Chord_, Directive_, Comment_;
};

}  // namespace velmora
