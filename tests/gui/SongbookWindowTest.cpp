// The Songbook window on songs players write: opening, typing and the redraw, transposing and
// the capo, the current chord (stepped, clicked, under the cursor), saving, exporting and
// printing through the editor-safe writer, unsaved changes, unreadable files, and the song
// played chord by chord.
#include <memory>

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QMenu>
#include <QPrinter>
#include <QProcess>
#include <QScopeGuard>
#include <QScrollBar>
#include <QSignalSpy>
#include <QSpinBox>
#include <QSplitter>
#include <QStandardPaths>
#include <QStatusBar>
#include <QTemporaryDir>
#include <QTest>
#include <QTextBlock>

#include "globals/ReadConfig.h"
#include "gui/FoldersApart.h"
#include "gui/GuiTests.h"
#include "shell/SheetView.h"
#include "shell/SongEditor.h"
#include "shell/SongbookWindow.h"

namespace velmora {
namespace {

const QString Songs = QStringLiteral(VELMORA_FIXTURES_DIR "/gui/songs/");

const ConfigTables& Tables() {
  static const ConfigResult config = ReadConfig(VELMORA_SOURCE_DIR "/resources/chords.cfg");
  return config.Tables;
}

QByteArray Contents(const QString& path) {
  QFile file(path);
  return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// The text of a PDF as pdftotext reads it, or a null string without pdftotext.
QString PdfText(const QString& path) {
  if (QStandardPaths::findExecutable(QStringLiteral("pdftotext")).isEmpty()) return {};
  QProcess run;
  run.start(QStringLiteral("pdftotext"), {path, QStringLiteral("-")});
  if (!run.waitForFinished(20000) || run.exitCode() != 0) return QStringLiteral("(pdftotext failed)");
  return QString::fromUtf8(run.readAllStandardOutput());
}

// Every text on the sheet's pages.
QStringList SheetTexts(const SongbookSession& session) {
  QStringList texts;
  for (const SheetPage& page : session.Sheet().Pages) {
    for (const BoxText& text : page.Texts) texts << QString::fromStdString(text.Content);
  }
  return texts;
}

QStringList ChordsShown(const SongbookSession& session) {
  QStringList names;
  for (const SongbookChord& chord : session.Chords()) names << QString::fromStdString(chord.Shown);
  return names;
}

// The signal's arguments as (chord, played) pairs.
QList<QPair<int, bool>> Told(const QSignalSpy& spy) {
  QList<QPair<int, bool>> told;
  for (const QList<QVariant>& args : spy) told.append({args[0].toInt(), args[1].toBool()});
  return told;
}

QList<QPair<int, bool>> Steps(std::initializer_list<int> chords, bool played) {
  QList<QPair<int, bool>> steps;
  for (int c : chords) steps.append({c, played});
  return steps;
}

class SongbookWindowTest : public QObject {
  Q_OBJECT

 private slots:
  void init() {
    Dir_ = std::make_unique<QTemporaryDir>();
    QVERIFY(Dir_->isValid());
    // Each test's Open Recent starts empty, in a state folder of its own.
    State_ = std::make_unique<QTemporaryDir>();
    QVERIFY(State_->isValid());
    qputenv("XDG_STATE_HOME", State_->filePath(QStringLiteral("state")).toLocal8Bit());
    Window_ = std::make_unique<SongbookWindow>(Tables());
    Messages_.clear();
    FileAsks_.clear();
    FileAnswers_.clear();
    UnsavedAsked_ = 0;
    SongbookDialogs& dialogs = Window_->Dialogs();
    dialogs.ShowMessage = [this](const QString& text) { Messages_ << text; };
    dialogs.AskFile = [this](const FileAsk& ask) -> std::optional<QString> {
      FileAsks_.append(ask);
      if (FileAnswers_.isEmpty()) return std::nullopt;
      return FileAnswers_.takeFirst();
    };
    dialogs.AskUnsaved = [this](const QString&) {
      ++UnsavedAsked_;
      return Unsaved_;
    };
    dialogs.AskPrinter = [](QPrinter&) { return false; };
    Window_->show();
    QVERIFY(QTest::qWaitForWindowActive(Window_.get()));
  }

  void cleanup() {
    // Nothing left to ask about when the window goes.
    Window_->Editor().document()->setModified(false);
    Window_.reset();
  }

  void OpensBesideTheTextTheSheetWithNoChordCurrent() {
    SongbookWindow& w = *Window_;
    QCOMPARE(w.windowTitle(), QStringLiteral("Songbook"));
    QCOMPARE(w.size(), QSize(1100, 700));
    QVERIFY(w.Editor().x() < w.Sheet().x());
    QVERIFY(w.Editor().font().fixedPitch());
    QSignalSpy told(&w, &SongbookWindow::CurrentChordChanged);
    QVERIFY(w.Open(Songs + "shenandoah.cho"));
    QCOMPARE(w.windowTitle(), QStringLiteral("Songbook — Shenandoah"));
    QCOMPARE(w.Editor().Utf8Text(), Contents(Songs + "shenandoah.cho").toStdString());
    QCOMPARE(w.Session().Text(), w.Editor().Utf8Text());
    QVERIFY(!w.Session().Current());
    QVERIFY(!w.HasUnsavedChanges());
    QCOMPARE(w.Session().Sheet().Pages.size(), 1u);
    QVERIFY(SheetTexts(w.Session()).contains(QStringLiteral("Shenandoah")));
    QCOMPARE(ChordsShown(w.Session()).mid(0, 4), (QStringList{"D", "G", "D", "Bm"}));
    QTest::qWait(20);
    QCOMPARE(told.count(), 0);
    // The page fills the view's width, on the grey between the pages.
    const QImage shown = w.Sheet().viewport()->grab().toImage();
    QCOMPARE(shown.pixelColor(4, 4), QColor(0x8c, 0x8f, 0x94));
    QCOMPARE(shown.pixelColor(shown.width() / 2, 30), QColor(Qt::white));
  }

  // The sheet's text metrics start no quiet offscreen Qt of their own in the window program:
  // the program's Qt messages still reach it while the window is open.
  void QtMessagesStillReachTheProgram() {
    static QStringList heard;
    heard.clear();
    const QtMessageHandler previous = qInstallMessageHandler(
        [](QtMsgType, const QMessageLogContext&, const QString& text) { heard << text; });
    const auto restore = qScopeGuard([previous] { qInstallMessageHandler(previous); });
    {
      SongbookWindow other(Tables());
      qWarning("heard while a Songbook window is open");
    }
    QVERIFY2(heard.contains(QStringLiteral("heard while a Songbook window is open")),
             qPrintable(heard.join('\n')));
  }

  // Typing goes to the sheet in one redraw however many keys came before it; the session reads
  // what the editor holds, non-ASCII lyrics and all.
  void TypingRedrawsTheSheetOnceForTheKeysThatCameTogether() {
    SongbookWindow& w = *Window_;
    QVERIFY(w.Open(Songs + "au-clair-de-la-lune.cho"));
    QSignalSpy redrawn(&w, &SongbookWindow::SheetRedrawn);
    QTextCursor end = w.Editor().textCursor();
    end.movePosition(QTextCursor::End);
    w.Editor().setTextCursor(end);
    w.Editor().setFocus();
    QTest::keyClicks(&w.Editor(), QStringLiteral("[Am]Fin"));
    QCOMPARE(redrawn.count(), 0);
    QVERIFY(!ChordsShown(w.Session()).contains(QStringLiteral("Am")));
    QVERIFY(redrawn.wait(1000));
    QTest::qWait(30);
    QCOMPARE(redrawn.count(), 1);
    QCOMPARE(w.Session().Text(), w.Editor().Utf8Text());
    QVERIFY(w.Session().Text().ends_with("l'a[C]mour de Dieu.\n[Am]Fin"));
    QCOMPARE(ChordsShown(w.Session()).last(), QStringLiteral("Am"));
    QVERIFY(SheetTexts(w.Session()).contains(QStringLiteral("Am")));
    QVERIFY(SheetTexts(w.Session()).contains(QStringLiteral("Fin")));
    QVERIFY(w.HasUnsavedChanges());
    // Every chord's bytes, after the accented lyrics, are where the editor has them.
    for (const SongbookChord& chord : w.Session().Chords()) {
      const int at = SongEditor::PositionOf(w.Session().Text(), chord.Source.Offset);
      QCOMPARE(w.Editor().toPlainText().mid(at, chord.Source.Length + 1),
               QString::fromStdString(chord.Shown) + QLatin1Char(']'));
    }
    // An unknown chord is a warning on the status line, never a box.
    QTest::keyClicks(&w.Editor(), QStringLiteral(" [Xq7]"));
    QTRY_VERIFY(w.findChild<QLabel*>(QStringLiteral("SongWarnings"))->text().contains(QStringLiteral("Xq7")));
    QVERIFY(
        w.findChild<QLabel*>(QStringLiteral("SongWarnings"))->text().startsWith(QStringLiteral("Line 9:")));
    QCOMPARE(Messages_, QStringList());
  }

  void TransposingAndTheCapoAreDirectivesInTheText() {
    SongbookWindow& w = *Window_;
    QVERIFY(w.Open(Songs + "shenandoah.cho"));
    const QString before = w.Editor().toPlainText();
    QTest::keyClick(&w.Editor(), Qt::Key_Up, Qt::AltModifier);
    QTest::keyClick(&w.Editor(), Qt::Key_Up, Qt::AltModifier);
    // Shown at once: no wait for a redraw.
    QVERIFY(w.Editor().toPlainText().contains(QStringLiteral("{key: D}\n{transpose: 2}\n\nOh [D]Shenan")));
    QCOMPARE(w.Session().Transpose(), 2);
    // Up a tone from D: the chords of E, as a singer a tone higher reads them.
    QCOMPARE(ChordsShown(w.Session()).mid(0, 4), (QStringList{"E", "A", "E", "C#m"}));
    QVERIFY(SheetTexts(w.Session()).contains(QStringLiteral("C#m")));
    QVERIFY(!SheetTexts(w.Session()).contains(QStringLiteral("Bm")));
    QCOMPARE(w.findChild<QLabel*>(QStringLiteral("TransposeShown"))->text(), QStringLiteral("Transpose +2"));
    QVERIFY(w.HasUnsavedChanges());
    // Each step is one edit that Undo takes back.
    w.Editor().undo();
    QTRY_COMPARE(w.Session().Transpose(), 1);
    w.Editor().undo();
    QTRY_COMPARE(w.Session().Transpose(), 0);
    QCOMPARE(w.Editor().toPlainText(), before);
    QVERIFY(!w.HasUnsavedChanges());
    // Two octaves down is as far as a song transposes: a step beyond is no edit to undo.
    for (int i = 0; i < 25; ++i) QTest::keyClick(&w.Editor(), Qt::Key_Down, Qt::AltModifier);
    QVERIFY(w.Editor().toPlainText().contains(QStringLiteral("{transpose: -24}")));
    for (int i = 0; i < 24; ++i) w.Editor().undo();
    QCOMPARE(w.Editor().toPlainText(), before);
    QVERIFY(!w.Editor().document()->isUndoAvailable());

    auto* capo = w.findChild<QSpinBox*>(QStringLiteral("Capo"));
    QVERIFY(capo);
    capo->setValue(2);
    QVERIFY(w.Editor().toPlainText().contains(QStringLiteral("{key: D}\n{capo: 2}\n")));
    QCOMPARE(w.Session().Capo(), 2);
    // The capo's title on the sheet.
    QVERIFY(SheetTexts(w.Session()).join('\n').contains(QStringLiteral("Capo 2")));
    // A capo typed into the text sets the control.
    QTextCursor line(w.Editor().document()->findBlockByNumber(4));
    QCOMPARE(line.block().text(), QStringLiteral("{capo: 2}"));
    line.movePosition(QTextCursor::EndOfBlock, QTextCursor::KeepAnchor);
    line.insertText(QStringLiteral("{capo: 5}"));
    QTRY_COMPARE(capo->value(), 5);
    capo->setValue(0);
    QVERIFY(!w.Editor().toPlainText().contains(QStringLiteral("{capo")));
  }

  void TheViewControlsShowOnTheSheetAtOnce() {
    SongbookWindow& w = *Window_;
    QVERIFY(w.Open(Songs + "shenandoah.cho"));
    const std::size_t boxes = w.Session().Sheet().Pages[0].Boxes.size();
    QVERIFY(boxes >= 4);  // D, G, Bm, A
    const auto* grid = w.findChild<QAction*>(QStringLiteral("ChordGrid"));
    QVERIFY(grid && grid->isChecked());
    w.findChild<QAction*>(QStringLiteral("ChordGrid"))->trigger();
    QCOMPARE(w.Session().Sheet().Pages[0].Boxes.size(), 0u);
    QVERIFY(!w.Session().View().ChordGrid);
    w.findChild<QAction*>(QStringLiteral("PaperLetter"))->trigger();
    QCOMPARE(w.Session().Sheet().PaperType, Paper::Letter);
    w.findChild<QAction*>(QStringLiteral("LeftHanded"))->trigger();
    QVERIFY(w.Session().View().LeftHanded);
    // None of them is the song's text.
    QVERIFY(!w.HasUnsavedChanges());
  }

  void TheCurrentChordIsSteppedClickedAndFollowsTheCursor() {
    SongbookWindow& w = *Window_;
    QVERIFY(w.Open(Songs + "shenandoah.cho"));
    QSignalSpy told(&w, &SongbookWindow::CurrentChordChanged);
    w.Editor().setFocus();
    QTest::keyClick(&w.Editor(), Qt::Key_Right, Qt::AltModifier);
    QCOMPARE(Told(told), Steps({0}, false));
    QTest::keyClick(&w.Editor(), Qt::Key_Right, Qt::AltModifier);
    QTest::keyClick(&w.Editor(), Qt::Key_Right, Qt::AltModifier);
    QTest::keyClick(&w.Editor(), Qt::Key_Left, Qt::AltModifier);
    QCOMPARE(Told(told), Steps({0, 1, 2, 1}, false));
    QCOMPARE(w.Session().Current(), 1u);
    // Marked in the text: the G of "Shenan[G]doah".
    const QList<QTextEdit::ExtraSelection> marks = w.Editor().extraSelections();
    QCOMPARE(marks.size(), 1);
    QCOMPARE(marks[0].cursor.selectedText(), QStringLiteral("G"));
    QCOMPARE(marks[0].cursor.block().blockNumber(), 5);
    // The cursor put into the chord tells nothing more.
    QTest::qWait(20);
    QCOMPARE(told.count(), 4);

    // A click on the fourth chord's mark on the sheet.
    told.clear();
    const SongbookChord& bm = w.Session().Chords()[3];
    QCOMPARE(bm.Shown, std::string("Bm"));
    const QPointF at =
        w.Sheet().ViewPointOf({bm.Page, bm.Mark.X + bm.Mark.Width / 2, bm.Mark.Y + bm.Mark.Height / 2});
    QTest::mouseClick(w.Sheet().viewport(), Qt::LeftButton, {}, at.toPoint());
    QCOMPARE(Told(told), Steps({3}, false));
    QCOMPARE(w.Session().Current(), 3u);
    // Between the lines of the sheet nothing is clicked.
    QTest::mouseClick(w.Sheet().viewport(), Qt::LeftButton, {}, QPoint(20, 20));
    QCOMPARE(told.count(), 1);

    // The cursor inside "[Bm]" of the second line ("you [D]rolling [Bm]river").
    told.clear();
    const QTextBlock second = w.Editor().document()->findBlockByNumber(6);
    QTextCursor cursor(second);
    cursor.setPosition(second.position() + second.text().indexOf(QStringLiteral("[Bm]")) + 2);
    w.Editor().setTextCursor(cursor);
    QTRY_COMPARE(Told(told), Steps({6}, false));
    QCOMPARE(ChordsShown(w.Session())[6], QStringLiteral("Bm"));
    // In the lyrics after it, the chord stays.
    cursor.movePosition(QTextCursor::EndOfBlock);
    w.Editor().setTextCursor(cursor);
    QTest::qWait(20);
    QCOMPARE(told.count(), 1);
    QCOMPARE(w.Session().Current(), 6u);
  }

  // On a song of several pages the current chord comes into view on the sheet, and a step of
  // the song playing brings its line into view in the text without moving the cursor.
  void TheCurrentChordIsScrolledIntoView() {
    SongbookWindow& w = *Window_;
    QByteArray song = Contents(Songs + "shenandoah.cho");
    const QByteArray verse = song.mid(song.indexOf("Oh [D]"));
    for (int i = 0; i < 20; ++i) song += "\n" + verse;
    const QString path = Dir_->filePath(QStringLiteral("long.cho"));
    {
      QFile file(path);
      QVERIFY(file.open(QIODevice::WriteOnly) && file.write(song) == song.size());
    }
    QVERIFY(w.Open(path));
    QVERIFY(w.Session().Sheet().Pages.size() >= 2);
    QCOMPARE(w.Sheet().verticalScrollBar()->value(), 0);
    // The cursor into the last chord, "Mis[D]souri" at the end.
    QTextCursor cursor = w.Editor().textCursor();
    cursor.setPosition(w.Editor().toPlainText().lastIndexOf(QStringLiteral("[D]")) + 1);
    w.Editor().setTextCursor(cursor);
    const std::size_t last = w.Session().Chords().size() - 1;
    QTRY_COMPARE(w.Session().Current(), last);
    const SongbookChord& chord = w.Session().Chords()[last];
    QCOMPARE(chord.Page, static_cast<int>(w.Session().Sheet().Pages.size()) - 1);
    const QPointF mark = w.Sheet().ViewPointOf({chord.Page, chord.Mark.X, chord.Mark.Y});
    QVERIFY(w.Sheet().verticalScrollBar()->value() > 0);
    QVERIFY2(mark.y() >= 0 && mark.y() < w.Sheet().viewport()->height(),
             qPrintable(QString::number(mark.y())));

    w.Editor().verticalScrollBar()->setValue(0);
    cursor.setPosition(0);
    w.Editor().setTextCursor(cursor);
    QTest::qWait(20);
    QCOMPARE(w.Session().Current(), last);
    QTest::keyClick(&w.Editor(), Qt::Key_Space, Qt::ControlModifier);
    QVERIFY(w.Editor().verticalScrollBar()->value() > 0);
    QCOMPARE(w.Editor().textCursor().position(), 0);
    QTest::keyClick(&w.Editor(), Qt::Key_Escape);
  }

  void SaveWritesTheTextThroughTheWriter() {
    SongbookWindow& w = *Window_;
    const QString path = Dir_->filePath(QStringLiteral("lune.cho"));
    QVERIFY(QFile::copy(Songs + "au-clair-de-la-lune.cho", path));
    QVERIFY(w.Open(path));
    QTextCursor cursor = w.Editor().textCursor();
    cursor.movePosition(QTextCursor::End);
    // A no-break space before the question mark, as French sets it.
    cursor.insertText(QStringLiteral("[F]Qui fr\u00e9quente la lune\u00a0?\n"));
    w.findChild<QAction*>(QStringLiteral("SaveSong"))->trigger();
    QCOMPARE(FileAsks_.size(), 0);
    QCOMPARE(Messages_, QStringList());
    const QByteArray saved = Contents(path);
    QCOMPARE(saved, Contents(Songs + "au-clair-de-la-lune.cho") + "[F]Qui fréquente la lune\xC2\xA0?\n");
    QVERIFY(!w.HasUnsavedChanges());
    QCOMPARE(QDir(Dir_->path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
             QStringList{"lune.cho"});

    // A file with CR LF keeps them.
    const QString crlf = Dir_->filePath(QStringLiteral("jacques.cho"));
    QVERIFY(QFile::copy(Songs + "frere-jacques-crlf.cho", crlf));
    QVERIFY(w.Open(crlf));
    QTest::keyClick(&w.Editor(), Qt::Key_Up, Qt::AltModifier);
    QVERIFY(w.HasUnsavedChanges());
    QTest::keyClick(&w.Editor(), Qt::Key_S, Qt::ControlModifier);
    QCOMPARE(Contents(crlf), QByteArray("{title: Frère Jacques}\r\n{tempo: 400}\r\n{transpose: 1}\r\n\r\n"
                                        "[C]Frère Jacques, [G]dormez-[C]vous ?\r\n"));

    // A new song is saved where the user says, in the folder of the last song.
    Unsaved_ = UnsavedAnswer::Cancel;
    QTest::keyClick(&w.Editor(), Qt::Key_N, Qt::ControlModifier);
    QCOMPARE(UnsavedAsked_, 0);
    QCOMPARE(w.Editor().toPlainText(), QString());
    QCOMPARE(w.windowTitle(), QStringLiteral("Songbook"));
    QTest::keyClicks(&w.Editor(), QStringLiteral("{title: Sur le pont d'Avignon}"));
    QTest::keyClick(&w.Editor(), Qt::Key_Return);
    QTest::keyClicks(&w.Editor(), QStringLiteral("[C]Sur le pont"));
    const QString chosen = Dir_->filePath(QStringLiteral("pont.cho"));
    FileAnswers_ << chosen;
    QTest::keyClick(&w.Editor(), Qt::Key_S, Qt::ControlModifier);
    QCOMPARE(FileAsks_.size(), 1);
    QCOMPARE(FileAsks_[0].Question, FileQuestion::SaveAs);
    QCOMPARE(FileAsks_[0].Start, Dir_->filePath(QStringLiteral("Sur le pont d'Avignon.cho")));
    QCOMPARE(Contents(chosen), QByteArray("{title: Sur le pont d'Avignon}\n[C]Sur le pont"));
    QCOMPARE(w.SongPath(), chosen);
  }

  void ExportPdfWritesTheSheetAndPrintingPrintsIt() {
    SongbookWindow& w = *Window_;
    const QString song = Dir_->filePath(QStringLiteral("shenandoah.cho"));
    QVERIFY(QFile::copy(Songs + "shenandoah.cho", song));
    QVERIFY(w.Open(song));
    const QString pdf = Dir_->filePath(QStringLiteral("out.pdf"));
    FileAnswers_ << pdf;
    QTest::keyClick(&w.Editor(), Qt::Key_E, Qt::ControlModifier);
    QCOMPARE(FileAsks_.size(), 1);
    QCOMPARE(FileAsks_[0].Title, QStringLiteral("Export PDF"));
    QCOMPARE(FileAsks_[0].Start, Dir_->filePath(QStringLiteral("shenandoah.pdf")));
    QCOMPARE(Messages_, QStringList());
    const QByteArray bytes = Contents(pdf);
    QVERIFY(bytes.startsWith("%PDF-"));
    const QString text = PdfText(pdf);
    if (!text.isNull()) {
      QVERIFY2(text.contains(QStringLiteral("Shenandoah")), qPrintable(text));
      QVERIFY2(text.contains(QStringLiteral("rolling")), qPrintable(text));
      QVERIFY2(text.contains(QStringLiteral("Bm")), qPrintable(text));
    }

    // Print goes through Qt's dialog onto the printer it sets up: here one that writes a PDF.
    const QString printed = Dir_->filePath(QStringLiteral("printed.pdf"));
    w.Dialogs().AskPrinter = [&printed](QPrinter& printer) {
      printer.setOutputFormat(QPrinter::PdfFormat);
      printer.setOutputFileName(printed);
      return true;
    };
    QTest::keyClick(&w.Editor(), Qt::Key_P, Qt::ControlModifier);
    QCOMPARE(Messages_, QStringList());
    QVERIFY(Contents(printed).startsWith("%PDF-"));
    const QString printedText = PdfText(printed);
    if (!printedText.isNull())
      QVERIFY2(printedText.contains(QStringLiteral("Missouri")), qPrintable(printedText));
    if (text.isNull()) QSKIP("no pdftotext to read the PDFs");
  }

  // The dialogs start in the song's folder, else the last folder used, else the home folder:
  // never the working directory.
  void TheDialogsStartInTheSongsFolderElseTheLastUsedElseHome() {
    SongbookWindow& w = *Window_;
    const QTemporaryDir home, other;
    const guitests::FoldersApart apart(home.path(), Dir_->path());
    QVERIFY(apart.Moved());
    QTest::keyClick(&w.Editor(), Qt::Key_O, Qt::ControlModifier);
    QCOMPARE(FileAsks_.last().Question, FileQuestion::Open);
    QCOMPARE(FileAsks_.last().Start, QDir::homePath());
    FileAnswers_ << other.filePath(QStringLiteral("song.pdf"));
    QTest::keyClick(&w.Editor(), Qt::Key_E, Qt::ControlModifier);
    QCOMPARE(FileAsks_.last().Start, home.filePath(QStringLiteral("song.pdf")));
    QTest::keyClick(&w.Editor(), Qt::Key_O, Qt::ControlModifier);
    QCOMPARE(FileAsks_.last().Start, other.path());
    // A song's own folder comes first.
    QVERIFY(w.Open(Songs + "shenandoah.cho"));
    QTest::keyClick(&w.Editor(), Qt::Key_O, Qt::ControlModifier);
    QCOMPARE(FileAsks_.last().Start, QFileInfo(Songs + "shenandoah.cho").absolutePath());
  }

  void UnsavedChangesAreAskedAbout_data() {
    QTest::addColumn<int>("answer");
    QTest::addColumn<bool>("closing");  // else New
    QTest::newRow("close, save") << int(UnsavedAnswer::Save) << true;
    QTest::newRow("close, discard") << int(UnsavedAnswer::Discard) << true;
    QTest::newRow("close, cancel") << int(UnsavedAnswer::Cancel) << true;
    QTest::newRow("new, save") << int(UnsavedAnswer::Save) << false;
    QTest::newRow("new, discard") << int(UnsavedAnswer::Discard) << false;
    QTest::newRow("new, cancel") << int(UnsavedAnswer::Cancel) << false;
  }

  void UnsavedChangesAreAskedAbout() {
    QFETCH(int, answer);
    QFETCH(bool, closing);
    SongbookWindow& w = *Window_;
    const QString path = Dir_->filePath(QStringLiteral("shenandoah.cho"));
    QVERIFY(QFile::copy(Songs + "shenandoah.cho", path));
    const QByteArray original = Contents(path);
    QVERIFY(w.Open(path));
    // Closing an unchanged song asks nothing.
    QVERIFY(w.close());
    QVERIFY(!w.isVisible());
    w.show();
    QVERIFY(QTest::qWaitForWindowExposed(&w));
    QCOMPARE(UnsavedAsked_, 0);

    QTextCursor cursor = w.Editor().textCursor();
    cursor.movePosition(QTextCursor::End);
    cursor.insertText(QStringLiteral("[D]Missouri"));
    const QString edited = w.Editor().toPlainText();
    Unsaved_ = static_cast<UnsavedAnswer>(answer);
    if (closing) {
      QTest::keyClick(&w.Editor(), Qt::Key_W, Qt::ControlModifier);
    } else {
      QTest::keyClick(&w.Editor(), Qt::Key_N, Qt::ControlModifier);
    }
    QCOMPARE(UnsavedAsked_, 1);
    QCOMPARE(FileAsks_.size(), 0);
    switch (Unsaved_) {
      case UnsavedAnswer::Save:
        QCOMPARE(Contents(path), edited.toUtf8());
        QVERIFY(!w.HasUnsavedChanges());
        QCOMPARE(w.isVisible(), !closing);
        QCOMPARE(w.Editor().toPlainText(), closing ? edited : QString());
        break;
      case UnsavedAnswer::Discard:
        QCOMPARE(Contents(path), original);
        QVERIFY(!w.HasUnsavedChanges());
        QCOMPARE(w.isVisible(), !closing);
        // Closed, the window keeps the song as saved; New starts afresh.
        QCOMPARE(w.Editor().toPlainText(), closing ? QString::fromUtf8(original) : QString());
        break;
      case UnsavedAnswer::Cancel:
        QCOMPARE(Contents(path), original);
        QVERIFY(w.isVisible());
        QVERIFY(w.HasUnsavedChanges());
        QCOMPARE(w.Editor().toPlainText(), edited);
        QCOMPARE(w.SongPath(), path);
        break;
    }
    QCOMPARE(Messages_, QStringList());
  }

  void AnUnreadableFileIsOneMessageAndTheSongStays_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("reason");
    QTest::newRow("missing") << "missing.cho"
                             << "No such file or directory";
    QTest::newRow("a folder") << "folder.cho"
                              << "Is a directory";
    QTest::newRow("too large") << "large.cho"
                               << "larger than 4 MB";
    QTest::newRow("a program") << "program.cho"
                               << "it is not a text file";
  }

  void AnUnreadableFileIsOneMessageAndTheSongStays() {
    QFETCH(QString, name);
    QFETCH(QString, reason);
    SongbookWindow& w = *Window_;
    QVERIFY(QDir(Dir_->path()).mkdir(QStringLiteral("folder.cho")));
    {
      QFile large(Dir_->filePath(QStringLiteral("large.cho")));
      QVERIFY(large.open(QIODevice::WriteOnly) && large.resize(5 * 1024 * 1024));
      QFile program(Dir_->filePath(QStringLiteral("program.cho")));
      QVERIFY(program.open(QIODevice::WriteOnly));
      program.write(
          QByteArray("\x7F"
                     "ELF\x02\x01\x01\x00\x00\x00",
                     10));
    }
    QVERIFY(w.Open(Songs + "shenandoah.cho"));
    QTest::keyClicks(&w.Editor(), QStringLiteral("[Em]"));
    const QString edited = w.Editor().toPlainText();
    const QString path = Dir_->filePath(name);
    Unsaved_ = UnsavedAnswer::Discard;
    QVERIFY(!w.Open(path));
    QCOMPARE(Messages_.size(), 1);
    QVERIFY2(Messages_[0].contains(path) && Messages_[0].endsWith(reason), qPrintable(Messages_[0]));
    QCOMPARE(UnsavedAsked_, 0);
    QCOMPARE(w.Editor().toPlainText(), edited);
    QVERIFY(w.HasUnsavedChanges());
    QCOMPARE(w.SongPath(), QFileInfo(Songs + "shenandoah.cho").absoluteFilePath());
    QCOMPARE(w.windowTitle(), QStringLiteral("Songbook — Shenandoah"));
  }

  // A song saved by a Windows editor as "Unicode" (UTF-16) opens as its letters.
  void ASongInUtf16Opens() {
    SongbookWindow& w = *Window_;
    const QString path = Dir_->filePath(QStringLiteral("utf16.cho"));
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(QByteArray("\xFF\xFE", 2));
    const QString text = QStringLiteral("{title: Été}\r\n[C]la\r\n");
    file.write(reinterpret_cast<const char*>(text.utf16()), text.size() * 2);
    file.close();
    QVERIFY(w.Open(path));
    QCOMPARE(w.windowTitle(), QStringLiteral("Songbook — Été"));
    QCOMPARE(ChordsShown(w.Session()), QStringList{"C"});
    QCOMPARE(Messages_, QStringList());
  }

  // A song written before UTF-8 opens: its Windows-1252 letters read as such, saved as UTF-8.
  void ASongInWindows1252Opens() {
    SongbookWindow& w = *Window_;
    QVERIFY(w.Open(Songs + "claire-fontaine-cp1252.cho"));
    QCOMPARE(w.windowTitle(), QStringLiteral("Songbook — À la claire fontaine"));
    QVERIFY(w.Editor().toPlainText().contains(QStringLiteral("[C]À la claire fon[G]taine, m’en allant")));
    QCOMPARE(ChordsShown(w.Session()), (QStringList{"C", "G", "C"}));
    QCOMPARE(Messages_, QStringList());
  }

  void OpenRecentHoldsTheSongsOpenedAndSaved() {
    SongbookWindow& w = *Window_;
    QVERIFY(w.Open(Songs + "shenandoah.cho"));
    QVERIFY(w.Open(Songs + "au-clair-de-la-lune.cho"));
    auto* recent = w.findChild<QMenu*>(QStringLiteral("RecentSongs"));
    QVERIFY(recent && recent->isEnabled());
    QCOMPARE(recent->actions().size(), 2);
    QVERIFY(recent->actions()[0]->text().endsWith(QStringLiteral("au-clair-de-la-lune.cho")));
    recent->actions()[1]->trigger();
    QCOMPARE(w.windowTitle(), QStringLiteral("Songbook — Shenandoah"));
    QVERIFY(recent->actions()[0]->text().endsWith(QStringLiteral("shenandoah.cho")));
  }

  // Open Recent is there at the next start, and two windows open at once add to one list.
  void OpenRecentIsKeptForTheNextStart() {
    QVERIFY(Window_->Open(Songs + "shenandoah.cho"));
    const QString file = State_->filePath(QStringLiteral("state/velmora/recent-songs"));
    QVERIFY(QFileInfo::exists(file));
    QCOMPARE(QFileInfo(QFileInfo(file).path()).permissions() & (QFile::ReadGroup | QFile::ReadOther),
             QFile::Permissions());
    SongbookWindow other(Tables());
    auto* otherRecent = other.findChild<QMenu*>(QStringLiteral("RecentSongs"));
    QVERIFY(otherRecent && otherRecent->isEnabled());
    QCOMPARE(otherRecent->actions().size(), 1);
    QVERIFY(otherRecent->actions()[0]->text().endsWith(QStringLiteral("shenandoah.cho")));
    QVERIFY(other.Open(Songs + "au-clair-de-la-lune.cho"));
    QVERIFY(Window_->Open(Songs + "frere-jacques-crlf.cho"));
    QFile kept(file);
    QVERIFY(kept.open(QIODevice::ReadOnly));
    const QStringList lines = QString::fromUtf8(kept.readAll()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    QCOMPARE(lines, (QStringList{QFileInfo(Songs + "frere-jacques-crlf.cho").absoluteFilePath(),
                                 QFileInfo(Songs + "au-clair-de-la-lune.cho").absoluteFilePath(),
                                 QFileInfo(Songs + "shenandoah.cho").absoluteFilePath()}));
    other.Editor().document()->setModified(false);
  }

  // A state folder that cannot be written is said on the status bar; the song opens as ever.
  void AnUnwritableStateFolderLeavesTheSongAlone() {
    const QString blocked = State_->filePath(QStringLiteral("blocked"));
    QFile file(blocked);
    QVERIFY(file.open(QIODevice::WriteOnly));  // a file where the state folder should be
    file.close();
    qputenv("XDG_STATE_HOME", blocked.toLocal8Bit());
    SongbookWindow w(Tables());
    QVERIFY(w.Open(Songs + "shenandoah.cho"));
    QCOMPARE(w.windowTitle(), QStringLiteral("Songbook — Shenandoah"));
    QVERIFY2(w.statusBar()->currentMessage().startsWith(QStringLiteral("Open Recent is not kept")),
             qPrintable(w.statusBar()->currentMessage()));
    auto* recent = w.findChild<QMenu*>(QStringLiteral("RecentSongs"));
    QVERIFY(recent && recent->actions().size() == 1);
  }

  // Ctrl+Space plays from the current chord at the song's tempo (400 a minute: a chord each
  // 300 ms), each step told as played; Escape stops it; at the song's end it stops by itself.
  void PlayingStepsThroughTheChordsAtTheTempo() {
    SongbookWindow& w = *Window_;
    QVERIFY(w.Open(Songs + "frere-jacques-crlf.cho"));
    QCOMPARE(w.Session().Tempo(), 400);
    QSignalSpy told(&w, &SongbookWindow::CurrentChordChanged);
    w.Editor().setFocus();
    QTest::keyClick(&w.Editor(), Qt::Key_Space, Qt::ControlModifier);
    QVERIFY(w.IsPlaying());
    QCOMPARE(Told(told), Steps({0}, true));
    QTRY_COMPARE_WITH_TIMEOUT(Told(told), Steps({0, 1, 2}, true), 2000);
    QTRY_VERIFY_WITH_TIMEOUT(!w.IsPlaying(), 2000);
    QCOMPARE(told.count(), 3);

    // From the current chord, which is told again as played; Escape stops.
    told.clear();
    QTest::keyClick(&w.Editor(), Qt::Key_Left, Qt::AltModifier);
    QCOMPARE(Told(told), Steps({1}, false));
    QTest::keyClick(&w.Editor(), Qt::Key_Space, Qt::ControlModifier);
    QCOMPARE(Told(told), (QList<QPair<int, bool>>{{1, false}, {1, true}}));
    QTest::keyClick(&w.Editor(), Qt::Key_Escape);
    QVERIFY(!w.IsPlaying());
    QTest::qWait(700);
    QCOMPARE(told.count(), 2);
    // Ctrl+Space again stops too.
    QTest::keyClick(&w.Editor(), Qt::Key_Space, Qt::ControlModifier);
    QVERIFY(w.IsPlaying());
    QTest::keyClick(&w.Editor(), Qt::Key_Space, Qt::ControlModifier);
    QVERIFY(!w.IsPlaying());
  }

 private:
  std::unique_ptr<SongbookWindow> Window_;
  std::unique_ptr<QTemporaryDir> Dir_;
  std::unique_ptr<QTemporaryDir> State_;
  QStringList Messages_;
  QList<FileAsk> FileAsks_;
  QStringList FileAnswers_;
  UnsavedAnswer Unsaved_ = UnsavedAnswer::Cancel;
  int UnsavedAsked_ = 0;
};

}  // namespace

int guitests::RunSongbookWindowTest(int argc, char** argv) {
  SongbookWindowTest test;
  return QTest::qExec(&test, argc, argv);
}

}  // namespace velmora

#include "SongbookWindowTest.moc"
