// The Songbook window's dialogs: Qt's file and print dialogs and message boxes.
#include "shell/SongbookDialogs.h"

#include <QFileDialog>
#include <QMessageBox>
#include <QPrintDialog>
#include <QPrinter>

namespace velmora {

namespace {

// Supplies the callbacks through which the Songbook window puts its questions, each running a
// modal Qt dialog and reducing the outcome to a plain value. A cancelled question comes back as no
// path, as Cancel or as false, so callers need not know Qt's result codes. The callbacks hold the
// window by reference and must not be called once it is gone.
const QString Songs = QStringLiteral("ChordPro songs (*.cho *.chopro *.chordpro *.crd *.pro)");

std::optional<QString> RunFileDialog(QWidget& window, const FileAsk& ask) {
  QFileDialog dialog(&window, ask.Title, ask.Start);
  if (ask.Question == FileQuestion::Open) {
    dialog.setAcceptMode(QFileDialog::AcceptOpen);
    // Opening accepts just a file that exists; the saving dialogs below accept a new name too.
    dialog.setFileMode(QFileDialog::ExistingFile);
    dialog.setNameFilters({Songs, QStringLiteral("All files (*)")});
  } else {
    const bool pdf = ask.Question == FileQuestion::ExportPdf;
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setFileMode(QFileDialog::AnyFile);
    dialog.setNameFilters(
        {pdf ? QStringLiteral("PDF documents (*.pdf)") : Songs, QStringLiteral("All files (*)")});
    // A name typed without an ending gets the file's own; the dialog asks before overwriting.
    dialog.setDefaultSuffix(pdf ? QStringLiteral("pdf") : QStringLiteral("cho"));
  }
  // exec() blocks until the dialog closes. Cancelling and an empty selection give the same answer.
  if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return std::nullopt;
  return dialog.selectedFiles().front();
}

}  // namespace

SongbookDialogs SongbookDialogs::Of(QWidget& window) {
  SongbookDialogs dialogs;
  dialogs.AskFile = [&window](const FileAsk& ask) { return RunFileDialog(window, ask); };
  dialogs.ShowMessage = [&window](const QString& text) {
    QMessageBox::warning(&window, window.windowTitle(), text);
  };
  dialogs.AskUnsaved = [&window](const QString& song) {
    QMessageBox box(QMessageBox::Warning, window.windowTitle(),
                    QStringLiteral("Save the changes to %1?").arg(song),
                    QMessageBox::Save | QMessageBox::Discard | QMessageBox::Cancel, &window);
    box.setInformativeText(QStringLiteral("Your changes are lost if you do not save them."));
    box.setDefaultButton(QMessageBox::Save);
    // Escape or the box's close button counts as Cancel, so dismissing the question neither saves
    // nor discards.
    switch (box.exec()) {
      case QMessageBox::Save:
        return UnsavedAnswer::Save;
      case QMessageBox::Discard:
        return UnsavedAnswer::Discard;
      default:
        return UnsavedAnswer::Cancel;
    }
  };
  dialogs.AskPrinter = [&window](QPrinter& printer) {
    QPrintDialog dialog(&printer, &window);
    // On acceptance the dialog has put the user's choices into the printer; PrintOn reads the page
    // range from there.
    return dialog.exec() == QDialog::Accepted;
  };
  return dialogs;
}

}  // namespace velmora
