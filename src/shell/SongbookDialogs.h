// The questions the Songbook window asks the user: file dialogs, messages, unsaved changes and
// the printer. Tests replace each with an answer of their own.
#pragma once

#include <functional>
#include <optional>

#include <QString>

class QPrinter;
class QWidget;

namespace velmora {

enum class FileQuestion { Open, SaveAs, ExportPdf };

struct FileAsk {
  FileQuestion Question = FileQuestion::Open;
  QString Title;  // the dialog's caption: "Open Song", "Save Song As", "Export PDF"
  QString Start;  // the folder it starts in, with a file name for a dialog that saves
};

enum class UnsavedAnswer { Save, Discard, Cancel };

struct SongbookDialogs {
  // The file chosen, or nothing when the user cancels.
  std::function<std::optional<QString>(const FileAsk&)> AskFile;
  // Shows a message and returns once it has been dismissed.
  std::function<void(const QString& text)> ShowMessage;
  // What to do with the unsaved changes to the song named.
  std::function<UnsavedAnswer(const QString& song)> AskUnsaved;
  // Qt's print dialog on the printer: false when the user cancels.
  std::function<bool(QPrinter& printer)> AskPrinter;

  // The real dialogs, in front of the window.
  static SongbookDialogs Of(QWidget& window);
};

}  // namespace velmora
