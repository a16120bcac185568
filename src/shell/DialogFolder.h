// Where the file dialogs start: one rule for the dialogs of every window.
#pragma once

#include <QString>

namespace velmora {

class DialogFolder {
 public:
  // The folder of `file` (the song a window shows) where that folder still is, else the folder
  // of the last file chosen in a dialog, else the home folder: never the working directory,
  // which for the desktop's menu entry is the program's own share folder, where the user cannot
  // write.
  QString StartFor(const QString& file = {}) const;
  // A dialog gave this file: its folder is the last one used.
  void Chose(const QString& file);

 private:
  QString Last_;
};

}  // namespace velmora
