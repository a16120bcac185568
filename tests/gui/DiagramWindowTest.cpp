// Form2 beside Form1 started on the shipped chords.cfg: hidden start, D, close, Clear, Save, copy.
#include <QApplication>
#include <QClipboard>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QMenuBar>
#include <QScopeGuard>
#include <QScreen>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <sys/stat.h>
#include <sys/sysmacros.h>

#include "gui/FoldersApart.h"
#include "gui/GuiTests.h"
#include "shell/AboutBox.h"
#include "shell/DiagramWindow.h"
#include "shell/FixedTextView.h"
#include "shell/ListBox.h"
#include "shell/MainWindow.h"

namespace velmora {
namespace {

// Drives the real main and diagram windows by key presses and menu actions, then compares the text
// shown, the files written and the messages given. Every test starts with a new main window on the
// shipped configuration and ends by destroying it. A key goes to the main window, whose behaviour
// object holds the diagram lines, and the diagram window's memo has to show the same lines. Save
// gets its path from a function the test puts in, except in the one test that answers the real
// file dialog.
const std::string ShippedConfig = VELMORA_SOURCE_DIR "/resources/chords.cfg";

// The text after the first D: the start-up C major (strings 6 to 1: x 3 2 0 1 0).
const std::vector<std::string> FirstDiagram = {
    "E, A, D, G, B, E", "",           "",           "    C     ", "  x       ",
    "  ||||O|  ",       "  ||O|||  ", "  |O||||  ", "  ||||||  ",
};

// The last line gets its CR LF too, so a text of empty lines still gives bytes: the header and two
// empty lines end in three CR LF pairs.
QByteArray WithCrLf(const std::vector<std::string>& lines) {
  QByteArray bytes;
  for (const std::string& line : lines) bytes += QByteArray::fromStdString(line) + "\r\n";
  return bytes;
}

// A file that cannot be opened reads the same as an empty one, so a caller that compares contents
// must first know that they are not empty.
QByteArray Contents(const QString& path) {
  QFile file(path);
  return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Tries the folder by making a file, because permission bits alone do not tell what root may do.
// The probe is removed again, so that it does not show up in a later folder listing.
bool CanCreateFileIn(const QString& folder) {
  QFile probe(QDir(folder).filePath(QStringLiteral("probe")));
  if (!probe.open(QIODevice::WriteOnly)) return false;
  probe.remove();
  return true;
}

// Qt Test runs the private slots as tests, with init and cleanup around each one and around each
// data row. The helpers further down are plain private members, so they are not taken for tests.
class DiagramWindowTest : public QObject {
  Q_OBJECT

 private slots:
  void init() {
    Window_ = std::make_unique<MainWindow>();
    Messages_.clear();
    Asked_ = 0;
    // Set before Start, so a message presented during start-up is collected as well. Tests that
    // expect an empty list or exactly one message therefore need a quiet start too.
    Window_->ShellAdapter().SetMessagePresenter([this](const QString& text) { Messages_ << text; });
    QVERIFY(Window_->Start(ShippedConfig));
    QVERIFY(QTest::qWaitForWindowExposed(Window_.get()));
    Window_->About().hide();  // as OK does
  }

  // Ends the window while Messages_ and Asked_, which its callbacks write to, still exist. It also
  // keeps init from building a new window while the old one is alive.
  void cleanup() { Window_.reset(); }

  void StartsHiddenWithItsCaptionMenuAndText() {
    const DiagramWindow& d = Window_->Diagrams();
    QVERIFY(!d.isVisible());
    QCOMPARE(d.objectName(), QStringLiteral("Form2"));
    QCOMPARE(d.windowTitle(), QStringLiteral("Diagrams"));
    QStringList captions, names;
    for (const QAction* action : d.menuBar()->actions()) {
      captions << action->text();
      names << action->objectName();
      // Neither entry opens a submenu, so triggering the action runs the command itself.
      QVERIFY(action->menu() == nullptr);
    }
    QCOMPARE(captions, (QStringList{"Save", "Clear"}));
    QCOMPARE(names, (QStringList{"Saveas1", "Clear1"}));
    QCOMPARE(d.centralWidget(), &d.Memo());
    QCOMPARE(d.Memo().objectName(), QStringLiteral("Memo1"));
  }

  void DShowsTheDiagramAndGivesTheKeysBack() {
    MainWindow& w = *Window_;
    DiagramWindow& d = w.Diagrams();
    QVERIFY(PressKey(Qt::Key_D));
    QVERIFY(d.isVisible());
    QVERIFY(QTest::qWaitForWindowExposed(&d));
    QCOMPARE(d.Memo().Lines(), FirstDiagram);
    QCOMPARE(d.Memo().Lines(), w.Behaviour().Diagrams().Lines());
    // Activation comes back from the window system with a delay, so this waits for it. The focus
    // check after it holds only once the main window is active again.
    QTRY_COMPARE(QApplication::activeWindow(), &w);
    QCOMPARE(QApplication::focusWidget(), &w.List(5));

    // The height of the menu depends on style and font, so it is measured. The memo keeps its 640
    // by 480 and the window grows by the menu.
    const int menuHeight = d.menuBar()->height();
    QVERIFY(menuHeight > 0);
    QCOMPARE(d.Memo().geometry(), QRect(0, menuHeight, 640, 480));
    QCOMPARE(d.size(), QSize(640, 480 + menuHeight));
    // Equal minimum and maximum sizes are what fix the size of the window.
    QCOMPARE(d.minimumSize(), d.size());
    QCOMPARE(d.maximumSize(), d.size());
    QVERIFY(!(d.windowFlags() & Qt::WindowMaximizeButtonHint));
    QVERIFY(d.windowFlags() & Qt::WindowMinimizeButtonHint);
    QCOMPARE(d.frameGeometry().topLeft(), d.screen()->availableGeometry().topLeft());
  }

  // A writes far more than the window shows: the view ends on the lines just added.
  void AShowsTheEndOfTheText() {
    DiagramWindow& d = Window_->Diagrams();
    QVERIFY(PressKey(Qt::Key_A));
    const int lines = static_cast<int>(d.Memo().Lines().size());
    QVERIFY2(lines > 40, qPrintable(QString::number(lines)));
    QCOMPARE(d.Memo().TopLine(), lines - 480 / 15);
    QVERIFY(PressKey(Qt::Key_C));
    QCOMPARE(d.Memo().TopLine(), 0);
  }

  // D while the window is minimised adds to the text and restores the window, text and all.
  void DRestoresAMinimisedWindowWithItsText() {
    DiagramWindow& d = Window_->Diagrams();
    QVERIFY(PressKey(Qt::Key_D));
    QVERIFY(QTest::qWaitForWindowExposed(&d));
    d.showMinimized();
    QTRY_VERIFY(d.isMinimized());
    QVERIFY(PressKey(Qt::Key_Up));
    QVERIFY(PressKey(Qt::Key_D));
    QTRY_VERIFY(!d.isMinimized());
    QVERIFY(d.isVisible());
    // The second diagram goes beside the first, so the number of lines stays at 9 while a diagram
    // line grows from 10 to 20 characters.
    QCOMPARE(d.Memo().Lines().size(), FirstDiagram.size());
    QCOMPARE(d.Memo().Lines()[3].size(), 20u);  // two diagrams side by side: nothing was cleared
    QCOMPARE(d.Memo().Lines(), Window_->Behaviour().Diagrams().Lines());
  }

  void ClosingHidesAndTheNextDStartsAFreshText() {
    MainWindow& w = *Window_;
    DiagramWindow& d = w.Diagrams();
    QVERIFY(PressKey(Qt::Key_D));
    QVERIFY(PressKey(Qt::Key_D));
    QCOMPARE(d.Memo().Lines()[3], std::string("    C         C     "));
    // Closing only hides the window: the same object is used again below, and the next D has to
    // show one diagram, not a third beside the two.
    QVERIFY(d.close());
    QVERIFY(!d.isVisible());
    QVERIFY(w.isVisible());
    QVERIFY(PressKey(Qt::Key_D));
    QVERIFY(d.isVisible());
    QCOMPARE(d.Memo().Lines(), FirstDiagram);
  }

  void ClearLeavesTheHeaderAndKeepsTheWindow() {
    DiagramWindow& d = Window_->Diagrams();
    QVERIFY(PressKey(Qt::Key_D));
    QVERIFY(PressKey(Qt::Key_D));
    QVERIFY(Trigger("Clear1"));
    QVERIFY(d.isVisible());
    const std::vector<std::string> cleared = {"E, A, D, G, B, E", "", ""};
    QCOMPARE(d.Memo().Lines(), cleared);
    QCOMPARE(Window_->Behaviour().Diagrams().Lines(), cleared);
  }

  // Qt Test pairs this slot with the test of the same name and runs that test once for each row.
  void SaveWritesTheTextWithCrLf_data() {
    QTest::addColumn<bool>("clear");
    QTest::addColumn<QByteArray>("before");
    QTest::addColumn<QByteArray>("expected");
    QTest::newRow("one diagram") << false << QByteArray() << WithCrLf(FirstDiagram);
    QTest::newRow("untouched after a clear")
        << true << QByteArray() << QByteArray("E, A, D, G, B, E\r\n\r\n\r\n");
    // The diagram takes 94 bytes with its line ends, so a save that did not shorten the old file
    // would leave 406 of the 500 letters behind it.
    QTest::newRow("over a longer file") << false << QByteArray(500, 'z') << WithCrLf(FirstDiagram);
  }

  void SaveWritesTheTextWithCrLf() {
    QFETCH(bool, clear);
    QFETCH(QByteArray, before);
    QFETCH(QByteArray, expected);
    const QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("diagrams.txt"));
    if (!before.isEmpty()) {
      QFile old(path);
      QVERIFY(old.open(QIODevice::WriteOnly) && old.write(before) == before.size());
    }
    QVERIFY(PressKey(Qt::Key_D));
    if (clear) QVERIFY(Trigger("Clear1"));
    // Taken before the save, to show afterwards that saving leaves the view as it was.
    const std::vector<std::string> shown = Window_->Diagrams().Memo().Lines();
    AnswerSaveWith(path);
    QVERIFY(Trigger("Saveas1"));
    QCOMPARE(Asked_, 1);
    QCOMPARE(Messages_, QStringList());
    const QByteArray saved = Contents(path);
    QCOMPARE(saved, expected);
    QCOMPARE(saved.toStdString(), Window_->Behaviour().Diagrams().SavedForm());
    QCOMPARE(Window_->Diagrams().Memo().Lines(), shown);
    // Nothing left beside it.
    QCOMPARE(QDir(dir.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
             QStringList{"diagrams.txt"});
  }

  void TheSaveDialogStartsInTheLastFolderUsedElseTheHomeFolder() {
    // Started from the desktop's menu entry, the working directory is the program's own share
    // folder, where the user cannot write: the dialog never starts there.
    const QTemporaryDir home, share, chosen;
    const guitests::FoldersApart apart(home.path(), share.path());
    QVERIFY(apart.Moved());
    QVERIFY(PressKey(Qt::Key_D));
    QStringList started;
    // Answers the dialog once it is up: the first time with a file in `chosen`, then cancels.
    const auto answer = [&](bool accept) {
      // The timer is set before Save is triggered, because the modal dialog holds up that call
      // until it closes; the timer fires in the dialog's own event loop. accept is copied, since
      // the parameter is gone by then.
      QTimer::singleShot(0, [&, accept] {
        QTRY_VERIFY(qobject_cast<QFileDialog*>(QApplication::activeModalWidget()) != nullptr);
        auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
        // Canonical on both sides of the comparison, since the temporary folder may itself be
        // reached through a link.
        started << QDir(dialog->directory()).canonicalPath();
        if (accept) {
          dialog->selectFile(QDir(chosen.path()).filePath(QStringLiteral("chords.txt")));
          // accept is protected in QFileDialog, so it is called by name through the meta-object.
          QMetaObject::invokeMethod(dialog, "accept");
        } else {
          dialog->reject();
        }
      });
    };
    answer(true);
    QVERIFY(Trigger("Saveas1"));
    answer(false);
    QVERIFY(Trigger("Saveas1"));
    QCOMPARE(started, (QStringList{QDir(home.path()).canonicalPath(), QDir(chosen.path()).canonicalPath()}));
    QCOMPARE(Contents(QDir(chosen.path()).filePath(QStringLiteral("chords.txt"))), WithCrLf(FirstDiagram));
  }

  void CancelWritesNothing() {
    const QTemporaryDir dir;
    QVERIFY(PressKey(Qt::Key_D));
    Window_->ShellAdapter().SetSavePathAsker([this]() -> std::optional<std::string> {
      ++Asked_;
      return std::nullopt;
    });
    QVERIFY(Trigger("Saveas1"));
    QCOMPARE(Asked_, 1);
    QCOMPARE(Messages_, QStringList());
    QCOMPARE(QDir(dir.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
             QStringList());
    QCOMPARE(Window_->Diagrams().Memo().Lines(), FirstDiagram);
  }

  void AFailedSaveNamesTheFileAndChangesNothing() {
    const QTemporaryDir dir;
    QString target = dir.filePath(QStringLiteral("kept.txt"));
    {
      QFile kept(target);
      QVERIFY(kept.open(QIODevice::WriteOnly) && kept.write("kept\r\n") == 6);
    }
    // Neither a new file beside it nor the file itself can be written.
    QVERIFY(QFile::setPermissions(target, QFile::ReadOwner));
    QVERIFY(QFile::setPermissions(dir.path(), QFile::ReadOwner | QFile::ExeOwner));
    // Declared after dir and so run before its destructor, which could not remove the file from a
    // folder without write permission.
    const auto writable = qScopeGuard([&dir] {
      QFile::setPermissions(dir.path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    });
    // Permissions do not stop root; nobody can create a file beside one in /proc.
    if (CanCreateFileIn(dir.path())) target = QStringLiteral("/proc/version");
    const QByteArray before = Contents(target);
    // Contents also gives nothing for an unreadable file; without this check the later comparison
    // could pass on two failed reads.
    QVERIFY(!before.isEmpty());

    QVERIFY(PressKey(Qt::Key_D));
    AnswerSaveWith(target);
    QVERIFY(Trigger("Saveas1"));
    QCOMPARE(Asked_, 1);
    QCOMPARE(Messages_.size(), 1);
    QVERIFY2(Messages_[0].contains(target), qPrintable(Messages_[0]));
    QCOMPARE(Contents(target), before);
    QCOMPARE(Window_->Diagrams().Memo().Lines(), FirstDiagram);
    QCOMPARE(Window_->Behaviour().Diagrams().Lines(), FirstDiagram);
  }

  // Save goes where the name leads, as --output does: through a link to its target, into a
  // device in place, with the device's own error in the message.
  void SaveFollowsALinkAndWritesADeviceInPlace() {
    const QTemporaryDir dir;
    const QString target = dir.filePath(QStringLiteral("real.txt"));
    const QString link = dir.filePath(QStringLiteral("link.txt"));
    // The target does not exist yet, so the save has to create it through the link.
    QVERIFY(QFile::link(target, link));
    QVERIFY(PressKey(Qt::Key_D));
    AnswerSaveWith(link);
    QVERIFY(Trigger("Saveas1"));
    QCOMPARE(Messages_, QStringList());
    // A save that renamed a new file over the name would have left a regular file here in place of
    // the link.
    QVERIFY(QFileInfo(link).isSymLink());
    QCOMPARE(Contents(target), WithCrLf(FirstDiagram));

    const QByteArray full = QFile::encodeName(dir.filePath(QStringLiteral("full")));
    // On Linux this is the device known as /dev/full, which refuses every write for lack of space.
    // Making a node takes privileges, so an ordinary user skips from here, after the link has been
    // checked.
    if (::mknod(full.constData(), S_IFCHR | 0666, makedev(1, 7)) != 0)
      QSKIP("cannot make a device node here");
    AnswerSaveWith(QFile::decodeName(full));
    QVERIFY(Trigger("Saveas1"));
    QCOMPARE(Messages_.size(), 1);
    QVERIFY2(Messages_[0].endsWith(QStringLiteral(": No space left on device")), qPrintable(Messages_[0]));
    // The node must still be a device, not a regular file put in its place.
    QVERIFY(QFileInfo(QFile::decodeName(full)).exists() && !QFileInfo(QFile::decodeName(full)).isFile());
    QCOMPARE(Window_->Diagrams().Memo().Lines(), FirstDiagram);
  }

  void SelectAllAndCopyPutTheTextOnTheClipboard() {
    DiagramWindow& d = Window_->Diagrams();
    QVERIFY(PressKey(Qt::Key_D));
    // D gave the focus back to the main window, so the diagram window has to be made active before
    // it gets the copy keys.
    d.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&d));
    QApplication::clipboard()->clear();
    QTest::keyClick(&d.Memo(), Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(&d.Memo(), Qt::Key_C, Qt::ControlModifier);
    QStringList lines;
    for (const std::string& line : FirstDiagram) lines << QString::fromStdString(line);
    // The clipboard text has plain line feeds between the lines and none at the end, unlike the
    // saved file.
    QCOMPARE(QApplication::clipboard()->text(), lines.join('\n'));
    // The keys stayed in the diagram window: the main window's C (clear) did not run.
    QCOMPARE(d.Memo().Lines(), FirstDiagram);
  }

 private:
  // A key pressed while the main window is active reaches its focused control.
  bool PressKey(Qt::Key key) {
    MainWindow& w = *Window_;
    w.activateWindow();
    // Without an active window there is no focus widget to rely on, so the caller's QVERIFY fails
    // here rather than on a later check.
    if (!QTest::qWaitForWindowActive(&w)) return false;
    QWidget* focused = QApplication::focusWidget();
    QTest::keyClick(focused ? focused : &w, key);
    return true;
  }

  // Runs the diagram window's menu item of that object name; false when there is none.
  bool Trigger(const char* name) {
    auto* action = Window_->Diagrams().findChild<QAction*>(QString::fromLatin1(name));
    if (action) action->trigger();
    return action != nullptr;
  }

  // Replaces the dialog until the window is destroyed. The path is captured by value because the
  // function outlives this call, and Asked_ shows that Save asked exactly once.
  void AnswerSaveWith(const QString& path) {
    Window_->ShellAdapter().SetSavePathAsker([this, path]() -> std::optional<std::string> {
      ++Asked_;
      return QFile::encodeName(path).toStdString();
    });
  }

  std::unique_ptr<MainWindow> Window_;
  QStringList Messages_;
  int Asked_ = 0;
};

}  // namespace

// Returns Qt Test's result, 0 when all tests passed. A QApplication must exist by then, since init
// creates widgets.
int guitests::RunDiagramWindowTest(int argc, char** argv) {
  DiagramWindowTest test;
  return QTest::qExec(&test, argc, argv);
}

}  // namespace velmora

#include "DiagramWindowTest.moc"
