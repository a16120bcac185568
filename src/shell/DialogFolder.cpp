// The folder a file dialog starts in.
#include "shell/DialogFolder.h"

#include <QDir>
#include <QFileInfo>

namespace velmora {

// StartFor looks at the disk on each call, since a remembered folder may be gone; Chose ignores an
// empty path, as a cancelled dialog gives.
QString DialogFolder::StartFor(const QString& file) const {
  if (!file.isEmpty()) {
    const QString own = QFileInfo(file).absolutePath();
    if (QFileInfo(own).isDir()) return own;
  }
  if (!Last_.isEmpty() && QFileInfo(Last_).isDir()) return Last_;
  return QDir::homePath();
}

void DialogFolder::Chose(const QString& file) {
  if (!file.isEmpty()) Last_ = QFileInfo(file).absolutePath();
}

}  // namespace velmora
