// The Songbook window's files: new, open, save, export to PDF, print, the recent songs, and the
// unsaved changes asked about before a song goes.
#include <QAction>
#include <QFile>
#include <QFileInfo>
#include <QMenu>
#include <QPainter>
#include <QPrinter>
#include <QStatusBar>
#include <algorithm>
#include <variant>

#include "files/ReadFile.h"
#include "files/WriteFile.h"
#include "globals/Cp1252.h"
#include "painting/BoxPainter.h"
#include "painting/QtPictures.h"
#include "shell/SheetView.h"
#include "shell/SongEditor.h"
#include "shell/SongbookWindow.h"
#include "songs/SongFileText.h"

namespace velmora {

namespace {

// A song file is text of a few pages; a larger file is not one, or too large to edit.
constexpr std::size_t MostSongBytes = 4 * 1024 * 1024;

// Gives the path as the bytes the file system uses. The recent list holds paths in this form too,
// and ShowRecent turns them back with decodeName.
std::string Encoded(const QString& path) { return QFile::encodeName(path).toStdString(); }

// Puts a CR before each LF: "a\nb" becomes "a\r\nb". The text must have bare LF line ends, as
// Utf8Text gives them, since an existing CR LF would become CR CR LF. The reserve guesses one line
// end per 16 bytes; shorter lines still work, at the cost of a reallocation.
std::string WithCrLf(const std::string& text) {
  std::string out;
  out.reserve(text.size() + text.size() / 16);
  for (char c : text) {
    if (c == '\n') out += '\r';
    out += c;
  }
  return out;
}

}  // namespace

// Rests on the document's own flag, so undoing back to the last saved state counts as unmodified
// again.
bool SongbookWindow::HasUnsavedChanges() const { return Editor_->document()->isModified(); }

// Falls back from title to file name to a fixed phrase. The title is the session's and lags behind
// typing, so callers run RedrawIfBehind first.
QString SongbookWindow::SongName() const {
  const std::string title = Session_.Title();
  if (!title.empty()) return QStringLiteral("“%1”").arg(QString::fromStdString(title));
  if (!Path_.isEmpty()) return QStringLiteral("“%1”").arg(QFileInfo(Path_).fileName());
  return QStringLiteral("the new song");
}

// True means the caller may replace the song. A save that fails or is cancelled gives false, so
// the text is kept. Discard changes nothing here: the caller overwrites the editor itself.
bool SongbookWindow::SettleUnsavedChanges() {
  if (!HasUnsavedChanges()) return true;
  RedrawIfBehind();  // the title the question names
  switch (Dialogs_.AskUnsaved(SongName())) {
    case UnsavedAnswer::Save:
      return Save();
    case UnsavedAnswer::Discard:
      return true;
    case UnsavedAnswer::Cancel:
      break;
  }
  return false;
}

void SongbookWindow::Tell(const QString& message) { Dialogs_.ShowMessage(message); }

// Gives an absolute path, or nothing on cancel; an empty path counts as cancel. Folders_ hears of
// the choice before the file is read or written.
std::optional<QString> SongbookWindow::AskFile(FileQuestion question, const QString& title,
                                               const QString& name) {
  const QString folder = Folders_->StartFor(Path_);
  const QString start = name.isEmpty() ? folder : folder + QLatin1Char('/') + name;
  const auto path = Dialogs_.AskFile({question, title, start});
  if (path && !path->isEmpty()) {
    Folders_->Chose(*path);
    return QFileInfo(*path).absoluteFilePath();
  }
  return std::nullopt;
}

// A song with a file keeps its base name, so "my.song.cho" gives "my.song.pdf"; without one, the
// title "Either/Or" gives "Either-Or.pdf".
QString SongbookWindow::SuggestedName(const QString& ending) const {
  QString name =
      Path_.isEmpty() ? QString::fromStdString(Session_.Title()) : QFileInfo(Path_).completeBaseName();
  // A title may hold what a file name cannot.
  name.replace(QLatin1Char('/'), QLatin1Char('-'));
  name = name.trimmed();
  // Checked after trimming, so a title of blanks counts as empty. A leading dot would make a
  // hidden file on Unix.
  if (name.isEmpty() || name.startsWith(QLatin1Char('.'))) name = QStringLiteral("song");
  return name + ending;
}

// New, Open and Discard on closing all swap the song here. The arguments may be SavedText_ and
// Path_ themselves, so the text has to reach the editor before SavedText_ is assigned.
void SongbookWindow::Replace(const std::string& text, const QString& path, bool crLf) {
  StopPlaying();
  Path_ = path;
  CrLf_ = crLf;
  // The current chord is an index into the old song's chords, so it goes before the new text
  // arrives.
  Session_.MakeCurrent(std::nullopt);
  Editor_->SetUtf8Text(text);  // a fresh undo history, nothing modified
  // Read back from the editor, so it has LF line ends even when the argument held CR LF.
  SavedText_ = Editor_->Utf8Text();
  // The cursor at the start is no choice of a chord.
  CursorMoved_ = false;
  Redraw();
  CursorMoved_ = false;
  // Forgets the chord last announced, so an equal chord at the same index in the new song is
  // announced again.
  Told_ = {};
}

void SongbookWindow::NewSong() {
  if (!SettleUnsavedChanges()) return;
  Replace({}, {}, false);
}

// The file is read and checked before the unsaved changes are asked about, so a file that cannot
// be opened leaves the present song alone. One that cannot be read leaves the recent list; one
// that is not text stays there.
bool SongbookWindow::Open(const QString& path) {
  const QString full = QFileInfo(path).absoluteFilePath();
  auto read = ReadWholeFile(Encoded(full), MostSongBytes);
  if (const auto* error = std::get_if<ReadError>(&read)) {
    Tell(QStringLiteral("Could not open \"%1\": %2").arg(path, QString::fromStdString(error->Reason)));
    TellRecent(Recent_.Remove(Encoded(full)));
    return false;
  }
  const std::string& bytes = std::get<std::string>(read);
  const std::optional<std::string> written = SongFileText(bytes);
  if (!written) {
    Tell(QStringLiteral("Could not open \"%1\": it is not a text file").arg(path));
    return false;
  }
  if (!SettleUnsavedChanges()) return false;
  const bool utf16 = *written != bytes;
  bool foreign = false;
  const std::string text = Utf8ReadingCp1252(*written, &foreign);
  // A single CR LF anywhere makes the whole song save with CR LF, lines that ended in a bare LF
  // included.
  Replace(text, full, written->find("\r\n") != std::string::npos);
  Folders_->Chose(full);
  statusBar()->showMessage(utf16 ? QStringLiteral("UTF-16: Save writes it as UTF-8")
                           : foreign
                               ? QStringLiteral("Not UTF-8: read as Windows-1252; Save writes it as UTF-8")
                               : QStringLiteral("Opened %1").arg(full),
                           6000);
  // Comes after the "Opened" message, so a problem with the recent list replaces it in the status
  // bar.
  TellRecent(Recent_.Add(Encoded(full)));
  return true;
}

void SongbookWindow::AskAndOpen() {
  if (const auto path = AskFile(FileQuestion::Open, QStringLiteral("Open Song"), {})) Open(*path);
}

// False on cancel as well as on failure; SettleUnsavedChanges and closeEvent rely on that.
bool SongbookWindow::Save() {
  if (Path_.isEmpty()) return SaveAs();
  return WriteSong(Path_);
}

bool SongbookWindow::SaveAs() {
  RedrawIfBehind();  // the title the name comes from
  const auto path =
      AskFile(FileQuestion::SaveAs, QStringLiteral("Save Song As"), SuggestedName(QStringLiteral(".cho")));
  return path && WriteSong(*path);
}

// Path_, SavedText_ and the modified flag change once the write has succeeded, so after a failure
// the song is still modified and keeps its old path. The CR LF goes into the written bytes alone;
// SavedText_ keeps LF.
bool SongbookWindow::WriteSong(const QString& path) {
  const std::string text = Editor_->Utf8Text();
  if (const auto error = WriteFile(Encoded(path), CrLf_ ? WithCrLf(text) : text)) {
    Tell(QStringLiteral("Could not save the song to \"%1\": %2")
             .arg(path, QString::fromStdString(error->Reason)));
    return false;
  }
  Path_ = path;
  Folders_->Chose(path);
  SavedText_ = text;
  Editor_->document()->setModified(false);
  statusBar()->showMessage(QStringLiteral("Saved %1").arg(path), 4000);
  TellRecent(Recent_.Add(Encoded(path)));
  return true;
}

// Writes a copy: the song's path and modified flag stay as they are. The PDF is complete in memory
// before the target file is touched.
void SongbookWindow::ExportPdf() {
  RedrawIfBehind();
  const auto path =
      AskFile(FileQuestion::ExportPdf, QStringLiteral("Export PDF"), SuggestedName(QStringLiteral(".pdf")));
  if (!path) return;
  const auto pdf = SheetToPdf(Session_.Sheet());
  if (!pdf) {
    Tell(QStringLiteral("Could not make the PDF of the song"));
    return;
  }
  if (const auto error = WriteFile(Encoded(*path), *pdf)) {
    Tell(QStringLiteral("Could not export the PDF to \"%1\": %2")
             .arg(*path, QString::fromStdString(error->Reason)));
    return;
  }
  statusBar()->showMessage(QStringLiteral("Exported %1").arg(*path), 4000);
}

void SongbookWindow::Print() {
  RedrawIfBehind();
  QPrinter printer(QPrinter::HighResolution);
  const SheetLayout& sheet = Session_.Sheet();
  // Paper and name are set before the dialog, so it opens with them and the user's changes there
  // count.
  printer.setPageSize(QPageSize(sheet.PaperType == Paper::Letter ? QPageSize::Letter : QPageSize::A4));
  printer.setDocName(QString::fromStdString(sheet.Title.empty() ? std::string("Song") : sheet.Title));
  if (!Dialogs_.AskPrinter(printer)) return;
  if (!PrintOn(printer)) Tell(QStringLiteral("Could not print the song on %1").arg(printer.printerName()));
}

bool SongbookWindow::PrintOn(QPrinter& printer) {
  const SheetLayout& sheet = Session_.Sheet();
  // The sheet has its own margins: it goes on the whole paper.
  printer.setFullPage(true);
  QPainter painter;
  if (!painter.begin(&printer)) return false;
  painter.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing);
  const QRectF paper = printer.pageLayout().fullRectPixels(printer.resolution());
  // The smaller ratio fits the whole page without distortion: 1000 by 1400 units on 5000 by 6300
  // pixels gives 5 and 4.5, so 4.5. An empty sheet takes 1 rather than dividing by zero.
  const double scale = sheet.Width > 0 && sheet.Height > 0
                           ? std::min(paper.width() / sheet.Width, paper.height() / sheet.Height)
                           : 1;
  // The pages the dialog chose (from 1), else all.
  int first = 1, last = static_cast<int>(sheet.Pages.size());
  // Clamped to the sheet: pages 2 to 9 of a 3-page song print 2 and 3. A toPage of 0 means up to
  // the last.
  if (printer.printRange() == QPrinter::PageRange && printer.fromPage() > 0) {
    first = std::max(first, printer.fromPage());
    last = std::min(last, printer.toPage() > 0 ? printer.toPage() : last);
  }
  for (int p = first; p <= last; ++p) {
    // begin() has already opened the first page, so a new one is needed just between pages;
    // comparing with 1 instead would put a blank page before a range starting at 2.
    if (p > first && !printer.newPage()) return false;
    // Saved and restored around each page, or the scale would multiply from page to page.
    painter.save();
    painter.scale(scale, scale);
    PaintSheetPage(painter, sheet.Pages[static_cast<std::size_t>(p - 1)]);
    painter.restore();
  }
  return painter.end();
}

void SongbookWindow::ShowRecent() {
  RecentMenu_->clear();
  int number = 0;
  for (const std::string& path : Recent_.Songs().Paths()) {
    const QString name = QFile::decodeName(QByteArray::fromStdString(path));
    QString shown = name;
    // A lone & would mark a shortcut letter, so those of the path are doubled before the number's
    // own is added: the second entry "/s/A & B.cho" shows as "&2  /s/A && B.cho". From the tenth
    // on there is no number key.
    shown.replace(QLatin1Char('&'), QStringLiteral("&&"));
    if (++number < 10) shown = QStringLiteral("&%1  %2").arg(number).arg(shown);
    QAction* action = RecentMenu_->addAction(shown);
    connect(action, &QAction::triggered, this, [this, name] { Open(name); });
  }
  RecentMenu_->setEnabled(!Recent_.Songs().Paths().empty());
}

// Takes what Recent_.Add or Remove returned: nothing when the list was kept. The menu is rebuilt
// either way.
void SongbookWindow::TellRecent(const std::optional<std::string>& problem) {
  ShowRecent();
  if (problem) {
    statusBar()->showMessage(QStringLiteral("Open Recent is not kept for the next start: %1")
                                 .arg(QString::fromStdString(*problem)),
                             8000);
  }
}

}  // namespace velmora
