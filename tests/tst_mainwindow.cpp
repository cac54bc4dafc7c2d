// The main window's commands as the user reaches them: toolbar, menus, files and their messages.
#include "accessfixtures.h"
#include "documentfixtures.h"
#include "editor/channelgrid.h"
#include "editor/documentstore.h"
#include "editor/mainwindow.h"
#include "editor/recentfiles.h"
#include "editor/transferdialog.h"
#include "files/datfile.h"
#include "link/serialports.h"

#include <QComboBox>
#include <QSettings>
#include <QStandardPaths>
#include <QDialog>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QMenuBar>
#include <QMessageBox>
#include <QProgressBar>
#include <QPushButton>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QToolBar>
#include <QUndoStack>

#include <sys/stat.h>
#include <sys/sysmacros.h>

namespace {

using C = ChannelColumn;

// Runs action; the first modal window it opens is read and closed. Returns its title and text.
struct SeenModal {
    QString objectName;
    QString title;
    QString text;
};

SeenModal closeNextModal(const std::function<void()> &action)
{
    SeenModal seen;
    QTimer::singleShot(0, [&seen] {
        QWidget *modal = QApplication::activeModalWidget();
        if (!modal)
            return;
        seen.objectName = modal->objectName();
        seen.title = modal->windowTitle();
        if (auto *box = qobject_cast<QMessageBox *>(modal))
            seen.text = box->text();
        else if (auto *label = modal->findChild<QLabel *>(QStringLiteral("questionLabel")))
            seen.text = label->text();
        if (auto *dialog = qobject_cast<QDialog *>(modal))
            dialog->reject();
    });
    action();
    return seen;
}

using AccessFixtures::fileBytes;
using AccessFixtures::writeBytes;

// Triggers the File menu item with this object name and answers the windows it opens; returns the
// names of the windows met.
QStringList fileCommand(MainWindow &w, const QString &item, const QList<AccessFixtures::Answer> &answers = {})
{
    return AccessFixtures::namesOf(
        AccessFixtures::answerModals(answers, [&] { w.findChild<QAction *>(item)->trigger(); }));
}

AccessFixtures::Answer chooseInFileDialog(const QString &path)
{
    return {QStringLiteral("QFileDialog"), [path](QWidget *dialog) {
                AccessFixtures::chooseFile(dialog, path);
            }};
}

AccessFixtures::Answer cancelFileDialog()
{
    return {QStringLiteral("QFileDialog"), [](QWidget *dialog) {
                qobject_cast<QDialog *>(dialog)->reject();
            }};
}

QString caption(const MainWindow &w)
{
    return AccessFixtures::shownTitle(const_cast<MainWindow *>(&w));
}

} // namespace

class TestMainWindow : public QObject {
    Q_OBJECT
private slots:
    void initTestCase()
    {
        QStandardPaths::setTestModeEnabled(true);
        QCoreApplication::setOrganizationName(QStringLiteral("radioprog-tests"));
        QSettings().clear();
    }

    void recentFilesKeepTheLastEight()
    {
        QTemporaryDir dir;
        MainWindow w;
        QStringList saved;
        for (int i = 0; i < 10; ++i) {
            saved.prepend(QFileInfo(dir.filePath(QStringLiteral("plan%1.dat").arg(i))).absoluteFilePath());
            QVERIFY(w.saveFile(saved.first()));
        }
        QCOMPARE(RecentFiles().paths(), saved.mid(0, RecentFiles::kMaxFiles));
        QVERIFY(w.openFile(saved.at(5)));
        // An opened file moves to the top and is listed once; the others keep their order.
        QStringList expected = saved.mid(0, RecentFiles::kMaxFiles);
        expected.move(5, 0);
        QCOMPARE(RecentFiles().paths(), expected);

        QFile::remove(saved.at(1));
        const SeenModal seen = closeNextModal([&] { w.openRecentFile(saved.at(1)); });
        QVERIFY(seen.text.contains(QStringLiteral("no longer there")));
        QVERIFY(!RecentFiles().paths().contains(saved.at(1)));
    }

    void toolbarHasNineButtonsInOrder()
    {
        MainWindow w;
        auto *toolbar = w.findChild<QToolBar *>(QStringLiteral("mainToolbar"));
        QVERIFY(toolbar);
        using Cmd = MainWindow::Command;
        QList<QAction *> expected;
        for (Cmd command : {Cmd::New, Cmd::Open, Cmd::Save, Cmd::Read, Cmd::Write, Cmd::Help, Cmd::FlagOn,
                            Cmd::FlagOff, Cmd::Password})
            expected << w.action(command);
        QCOMPARE(toolbar->actions(), expected); // the very actions of the menus, not copies
        QStringList names;
        QStringList captions;
        for (QAction *a : toolbar->actions()) {
            names << a->objectName();
            captions << a->text();
            QVERIFY(!a->icon().isNull());
            QVERIFY(!a->isIconVisibleInMenu());
            QVERIFY(a->toolTip() != a->text()); // a description, not the caption again
        }
        QCOMPARE(names, QStringList({QStringLiteral("newAction"), QStringLiteral("openAction"),
                                     QStringLiteral("saveAction"), QStringLiteral("readAction"),
                                     QStringLiteral("writeAction"), QStringLiteral("helpAction"),
                                     QStringLiteral("flagOnAction"), QStringLiteral("flagOffAction"),
                                     QStringLiteral("passwordAction")}));
        auto *file = w.findChild<QMenu *>(QStringLiteral("fileMenu"));
        QVERIFY(file);
        QVERIFY(file->actions().contains(w.action(Cmd::Save)));
        auto *help = w.findChild<QMenu *>(QStringLiteral("helpMenu"));
        QVERIFY(help);
        QVERIFY(help->actions().contains(w.action(Cmd::Help)));
        QCOMPARE(captions, QStringList({QStringLiteral("New"), QStringLiteral("Open"), QStringLiteral("Save"),
                                        QStringLiteral("Read"), QStringLiteral("Write"), QStringLiteral("Help"),
                                        QStringLiteral("On"), QStringLiteral("OFF"), QStringLiteral("Password")}));
    }

    void pagesAndMenus()
    {
        MainWindow w;
        QCOMPARE(w.pages()->count(), 3);
        QCOMPARE(w.pages()->tabText(0), QStringLiteral("Channel editor"));
        QCOMPARE(w.pages()->tabText(1), QStringLiteral("Function option"));
        QCOMPARE(w.pages()->tabText(2), QStringLiteral(" Dual audio group"));
        QCOMPARE(w.pages()->currentIndex(), 0);
        auto *functionItem = w.findChild<QAction *>(QStringLiteral("functionPageAction"));
        QVERIFY(functionItem);
        functionItem->trigger();
        QCOMPARE(w.pages()->currentIndex(), 1);
        w.findChild<QAction *>(QStringLiteral("dualAudioPageAction"))->trigger();
        QCOMPARE(w.pages()->currentIndex(), 2);
        QCOMPARE(w.action(MainWindow::Command::Read)->shortcut(), QKeySequence(QStringLiteral("Ctrl+R")));
        QCOMPARE(w.action(MainWindow::Command::Write)->shortcut(), QKeySequence(QStringLiteral("Ctrl+W")));
    }

    void readAndWriteAskFirst_data()
    {
        QTest::addColumn<MainWindow::Command>("command");
        QTest::addColumn<QString>("form");
        QTest::addColumn<QString>("caption");
        QTest::addColumn<QString>("question");
        QTest::newRow("read") << MainWindow::Command::Read << QStringLiteral("readDialog")
                              << QStringLiteral("Read") << QStringLiteral("Do you want to Read?");
        QTest::newRow("write") << MainWindow::Command::Write << QStringLiteral("writeDialog")
                               << QStringLiteral("Write") << QStringLiteral("Do you want to Write?");
    }
    void readAndWriteAskFirst()
    {
        QFETCH(MainWindow::Command, command);
        QFETCH(QString, form);
        QFETCH(QString, caption);
        QFETCH(QString, question);
        MainWindow w;
        const RadioDocument before = w.store()->document();
        const SeenModal seen = closeNextModal([&] { AccessFixtures::clickToolbar(&w, command); });
        QCOMPARE(seen.objectName, form);
        QCOMPARE(seen.title, caption);
        QCOMPARE(seen.text, question);
        QVERIFY(w.store()->document() == before); // Cancel changes nothing
    }

    void newClearsToFirstEntries()
    {
        MainWindow w;
        RadioDocument doc = w.store()->document();
        doc.channels.setText(12, C::Receive, QStringLiteral("438.50000"));
        doc.dualToneGroups[3] = QStringLiteral("123");
        w.store()->replaceDocument(doc, QStringLiteral("fixture"));
        w.pages()->setCurrentIndex(2);
        w.action(MainWindow::Command::New)->trigger();
        const RadioDocument &now = w.store()->document();
        QVERIFY(now == RadioDocument::cleared());
        QCOMPARE(now.functionOptions[FunctionOption::SendTimeout], QStringLiteral("OFF"));
        QCOMPARE(now.functionOptions[FunctionOption::NoiseLevel], QStringLiteral("0"));
        QCOMPARE(now.frequencyMode[FrequencyModeField::Step], QStringLiteral("5K"));
        QCOMPARE(now.frequencyMode[FrequencyModeField::Offset], QString());
        QCOMPARE(w.pages()->currentIndex(), 2); // New leaves the page alone
        w.action(MainWindow::Command::New)->trigger();
        QVERIFY(w.store()->document() == RadioDocument::cleared());
    }

    void openRefusesForeignFiles_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::newRow("empty") << QByteArray();
        QTest::newRow("seven bytes") << QByteArrayLiteral("5704001");
        QTest::newRow("read head") << QByteArrayLiteral("52040010FFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFF");
        QTest::newRow("text") << QByteArrayLiteral("hello, world\r\n");
    }
    void openRefusesForeignFiles()
    {
        QFETCH(QByteArray, bytes);
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("foreign.dat"));
        writeBytes(path, bytes);
        MainWindow w;
        const RadioDocument before = w.store()->document();
        bool opened = true;
        const SeenModal seen = closeNextModal([&] { opened = w.openFile(path); });
        QVERIFY(!opened);
        QCOMPARE(seen.title, QStringLiteral("提示"));
        QCOMPARE(seen.text, QStringLiteral("文件内容出错!"));
        QVERIFY(w.store()->document() == before);
        QCOMPARE(w.store()->undoStack()->count(), 0);
    }

    void saveThenOpenRestoresEverything()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("plan.dat"));
        MainWindow w;
        RadioDocument doc = w.store()->document();
        doc.channels.setText(1, C::Receive, QStringLiteral("438.50000"));
        doc.channels.setText(1, C::Decode, QStringLiteral("0FF"));
        doc.channels.setText(1, C::Encode, QStringLiteral("D023N"));
        doc.functionOptions[FunctionOption::ChannelNumber] = QStringLiteral("100");
        doc.dualToneGroups[7] = QStringLiteral("*#0");
        w.store()->replaceDocument(doc, QStringLiteral("fixture"));
        QVERIFY(w.isWindowModified() || w.store()->isModified());
        QVERIFY(w.saveFile(path));
        QVERIFY(!w.store()->isModified());
        const QByteArray bytes = fileBytes(path);
        QCOMPARE(bytes.size(), DatFile::kFileSize);
        QVERIFY(bytes.startsWith("57040010029D1910FFFFFFFFFFFF8023"));

        MainWindow other;
        QVERIFY(other.openFile(path));
        QVERIFY(other.store()->document() == doc);
        other.store()->undoStack()->undo(); // undoing Open restores what was there
        QVERIFY(other.store()->document() == RadioDocument::startup());
    }

    void saveRefusesWhatCannotBeStored()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("keep.dat"));
        writeBytes(path, QByteArrayLiteral("old contents"));
        MainWindow w;
        RadioDocument doc = w.store()->document();
        doc.channels.setText(17, C::Transmit, QStringLiteral("1.2.30000"));
        w.store()->replaceDocument(doc, QStringLiteral("fixture"));
        bool saved = true;
        const SeenModal seen = closeNextModal([&] { saved = w.saveFile(path); });
        QVERIFY(!saved);
        QVERIFY(seen.text.contains(QStringLiteral("Channel 17")));
        QVERIFY(seen.text.contains(QStringLiteral("Transmitting frequency")));
        QCOMPARE(fileBytes(path), QByteArrayLiteral("old contents"));
        QVERIFY(w.store()->isModified());
    }

    // Save writes the plan's own file once it has one; Save As always asks; a name typed without
    // an extension gets ".dat", which the Open dialog shows.
    void saveInPlaceAndSaveAs()
    {
        QTemporaryDir dir;
        const QDir folder(dir.path());
        MainWindow w;
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        const QString program = caption(w);
        QCOMPARE(w.findChild<QAction *>(QStringLiteral("saveAsAction"))->shortcut(),
                 QKeySequence(QStringLiteral("Ctrl+Shift+S")));

        w.store()->setChannelText(1, C::Receive, QStringLiteral("438.50000"));
        QCOMPARE(caption(w), program + QLatin1Char('*'));
        QCOMPARE(fileCommand(w, QStringLiteral("saveAction"),
                             {chooseInFileDialog(folder.filePath(QStringLiteral("plan")))}),
                 QStringList{QStringLiteral("QFileDialog")});
        QVERIFY(!QFile::exists(folder.filePath(QStringLiteral("plan"))));
        QVERIFY(fileBytes(folder.filePath(QStringLiteral("plan.dat"))).startsWith("57040010029D1910"));
        QCOMPARE(w.documentFile(), folder.filePath(QStringLiteral("plan.dat")));
        QCOMPARE(caption(w), QStringLiteral("plan.dat - ") + program);

        // In place, without a dialog.
        w.store()->setChannelText(2, C::Receive, QStringLiteral("145.00000"));
        QCOMPARE(caption(w), QStringLiteral("plan.dat* - ") + program);
        QCOMPARE(fileCommand(w, QStringLiteral("saveAction")), QStringList());
        QCOMPARE(Fixtures::recordsOf(fileBytes(folder.filePath(QStringLiteral("plan.dat")))).at(1).left(16),
                 QStringLiteral("5704101000DD40A0"));
        QCOMPARE(caption(w), QStringLiteral("plan.dat - ") + program);
        QCOMPARE(AccessFixtures::namesOf(AccessFixtures::answerModals(
                     {}, [&] { AccessFixtures::clickToolbar(&w, MainWindow::Command::Save); })),
                 QStringList()); // the toolbar's Save too

        // Save As asks every time; cancelled, nothing changes.
        QCOMPARE(fileCommand(w, QStringLiteral("saveAsAction"), {cancelFileDialog()}),
                 QStringList{QStringLiteral("QFileDialog")});
        QCOMPARE(w.documentFile(), folder.filePath(QStringLiteral("plan.dat")));
        QCOMPARE(fileCommand(w, QStringLiteral("saveAsAction"),
                             {chooseInFileDialog(folder.filePath(QStringLiteral("copy.dat")))}),
                 QStringList{QStringLiteral("QFileDialog")});
        QCOMPARE(fileBytes(folder.filePath(QStringLiteral("copy.dat"))),
                 fileBytes(folder.filePath(QStringLiteral("plan.dat"))));
        QCOMPARE(caption(w), QStringLiteral("copy.dat - ") + program);

        // A new plan has no file: Save asks again.
        w.newDocument();
        QCOMPARE(caption(w), program);
        QCOMPARE(fileCommand(w, QStringLiteral("saveAction"), {cancelFileDialog()}),
                 QStringList{QStringLiteral("QFileDialog")});
        // An opened file is the plan's own.
        QVERIFY(w.openFile(folder.filePath(QStringLiteral("plan.dat"))));
        QCOMPARE(caption(w), QStringLiteral("plan.dat - ") + program);
    }

    // A file that is not whole is taken as far as it goes, and the user is told what was left as
    // it was; the plan stays marked as changed and has no file of its own, so Save asks.
    void openPartialFile()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("short.dat"));
        const QStringList records = Fixtures::recordsOf(DatFile::encode(Fixtures::richDocument()).value);
        writeBytes(path, records.mid(0, 48).join(QLatin1Char(',')).toLatin1() + "\r\n");
        MainWindow w;
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        const QString program = caption(w);
        bool opened = false;
        const SeenModal seen = closeNextModal([&] { opened = w.openFile(path); });
        QVERIFY(opened);
        QCOMPARE(seen.title, QStringLiteral("提示"));
        QCOMPARE(
            seen.text,
            QStringLiteral("The file holds 48 of 135 records; channels 49-128, the function options, the "
                           "frequency mode and the DTMF groups were left as they were."));
        QCOMPARE(w.store()->document().channels.text(1, C::Receive), QStringLiteral("438.50000"));
        QVERIFY(w.store()->isModified());
        QCOMPARE(caption(w), program + QLatin1Char('*'));
        QCOMPARE(w.documentFile(), QString());
        QCOMPARE(fileCommand(w, QStringLiteral("saveAction"), {cancelFileDialog()}),
                 QStringList{QStringLiteral("QFileDialog")});
        QCOMPARE(fileBytes(path).size(), 48 * 41 + 1); // untouched

        // Even when it changes nothing, such a file leaves the plan marked.
        MainWindow fresh;
        writeBytes(path, "57040010");
        closeNextModal([&] { QVERIFY(fresh.openFile(path)); });
        QVERIFY(fresh.store()->isModified());
    }

    // Open and Save read and replace only regular files: a FIFO neither blocks the window nor is
    // replaced, a device is never turned into a file, and an oversized file is refused.
    void specialFiles_data()
    {
        QTest::addColumn<QString>("node");
        QTest::addColumn<bool>("save");
        QTest::addColumn<QString>("reason");
        QTest::newRow("open a FIFO") << "fifo" << false << "pipe (FIFO)";
        QTest::newRow("save over a FIFO") << "fifo" << true << "pipe (FIFO)";
        QTest::newRow("save over a link to a device") << "device" << true << "device";
        QTest::newRow("open a file far too large") << "big" << false << "too large";
    }
    void specialFiles()
    {
        QFETCH(QString, node);
        QFETCH(bool, save);
        QFETCH(QString, reason);
        QTemporaryDir dir;
        QString path = dir.filePath(QStringLiteral("node.dat"));
        const QByteArray native = QFile::encodeName(path);
        if (node == QStringLiteral("fifo")) {
            QCOMPARE(::mkfifo(native.constData(), 0600), 0);
        } else if (node == QStringLiteral("device")) {
            // Made in the test's folder: never a write near the machine's own /dev/null.
            if (::mknod(native.constData(), S_IFCHR | 0666, makedev(1, 3)) != 0)
                QSKIP("this process may not make a device node");
            QVERIFY(QFile::link(path, dir.filePath(QStringLiteral("link.dat"))));
            path = dir.filePath(QStringLiteral("link.dat"));
        } else {
            writeBytes(path, QByteArray(4 * DatFile::kFileSize + 1, 'F').replace(0, 8, "57040010"));
        }
        struct stat before {};
        QCOMPARE(::lstat(native.constData(), &before), 0);
        MainWindow w;
        w.store()->setChannelText(1, C::Receive, QStringLiteral("438.50000"));
        const RadioDocument document = w.store()->document();
        bool done = true;
        const SeenModal seen = closeNextModal([&] { done = save ? w.saveFile(path) : w.openFile(path); });
        QVERIFY(!done);
        QVERIFY2(seen.text.contains(reason), qPrintable(seen.text));
        QVERIFY(w.store()->document() == document);
        QVERIFY(w.store()->isModified());
        struct stat after {};
        QCOMPARE(::lstat(native.constData(), &after), 0);
        QCOMPARE(after.st_mode, before.st_mode);
        QCOMPARE(after.st_ino, before.st_ino);
    }

    void portsInNaturalOrder_data()
    {
        QTest::addColumn<QStringList>("names");
        QTest::addColumn<QStringList>("sorted");
        QTest::newRow("COM numbers") << QStringList{QStringLiteral("COM10"), QStringLiteral("COM2"), QStringLiteral("COM1")}
                                     << QStringList{QStringLiteral("COM1"), QStringLiteral("COM2"), QStringLiteral("COM10")};
        QTest::newRow("device paths")
            << QStringList{QStringLiteral("/dev/ttyUSB0"), QStringLiteral("/dev/ttyS10"), QStringLiteral("/dev/ttyS1")}
            << QStringList{QStringLiteral("/dev/ttyS1"), QStringLiteral("/dev/ttyS10"), QStringLiteral("/dev/ttyUSB0")};
        QTest::newRow("leading zeros") << QStringList{QStringLiteral("COM010"), QStringLiteral("COM9")}
                                       << QStringList{QStringLiteral("COM9"), QStringLiteral("COM010")};
    }
    void portsInNaturalOrder()
    {
        QFETCH(QStringList, names);
        QFETCH(QStringList, sorted);
        SerialPorts::sortNaturally(names);
        QCOMPARE(names, sorted);
    }

    void portSelectorIsEditable()
    {
        MainWindow w;
        QVERIFY(w.portSelector()->isEditable());
        w.portSelector()->setEditText(QStringLiteral("/dev/pts/7"));
        QCOMPARE(w.selectedPort(), QStringLiteral("/dev/pts/7"));
        // Looking for ports again keeps what was typed.
        w.refreshPorts();
        QCOMPARE(w.selectedPort(), QStringLiteral("/dev/pts/7"));
    }
};

QTEST_MAIN(TestMainWindow)
#include "tst_mainwindow.moc"
