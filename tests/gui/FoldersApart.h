// For the tests of where a file dialog starts: HOME and the working directory set to folders of
// the test's own for as long as the object lives, then put back.
#pragma once

#include <QByteArray>
#include <QDir>
#include <QString>
#include <QtGlobal>

namespace velmora::guitests {

class FoldersApart {
 public:
  FoldersApart(const QString& home, const QString& working)
      : OldHome_(qgetenv("HOME")), OldWorking_(QDir::currentPath()) {
    qputenv("HOME", home.toLocal8Bit());
    Moved_ = QDir::setCurrent(working);
  }
  ~FoldersApart() {
    qputenv("HOME", OldHome_);
    QDir::setCurrent(OldWorking_);
  }
  FoldersApart(const FoldersApart&) = delete;
  FoldersApart& operator=(const FoldersApart&) = delete;

  // Whether the working directory could be changed.
  bool Moved() const { return Moved_; }

 private:
  QByteArray OldHome_;
  QString OldWorking_;
  bool Moved_ = false;
};

}  // namespace velmora::guitests
