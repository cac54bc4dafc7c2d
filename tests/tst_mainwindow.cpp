// The main window's commands as the user reaches them: toolbar, menus, files and their messages.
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
        else if (auto *label = modal->findChild<QLabel *>(QStringLiteral("Label1")))
            seen.text = label->text();
        if (auto *dialog = qobject_cast<QDialog *>(modal))
            dialog->reject();
    });
    action();
    return seen;
}

QByteArray fileBytes(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

void writeBytes(const QString &path, const QByteArray &bytes)
{
    QFile f(path);
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write(bytes);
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
        QCOMPARE(RecentFiles().paths().first(), saved.at(5)); // opened files move to the top
        QCOMPARE(RecentFiles().paths().size(), RecentFiles::kMaxFiles);

        QFile::remove(saved.at(1));
        const SeenModal seen = closeNextModal([&] { w.openRecentFile(saved.at(1)); });
        QVERIFY(seen.text.contains(QStringLiteral("no longer there")));
        QVERIFY(!RecentFiles().paths().contains(saved.at(1)));
    }

    void toolbarHasNineButtonsInOrder()
    {
        MainWindow w;
        auto *toolbar = w.findChild<QToolBar *>(QStringLiteral("Toolbar1"));
        QVERIFY(toolbar);
        QStringList keys;
        QStringList captions;
        for (QAction *a : toolbar->actions()) {
            keys << a->data().toString();
            captions << a->text();
        }
        QCOMPARE(keys, QStringList({QStringLiteral("new"), QStringLiteral("open"), QStringLiteral("save"),
                                    QStringLiteral("du"), QStringLiteral("xie"), QStringLiteral("help"),
                                    QStringLiteral("kai"), QStringLiteral("guan"), QStringLiteral("xiugaimima")}));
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
        auto *functionItem = w.findChild<QAction *>(QStringLiteral("gongneng_xuxiang"));
        QVERIFY(functionItem);
        functionItem->trigger();
        QCOMPARE(w.pages()->currentIndex(), 1);
        w.findChild<QAction *>(QStringLiteral("shuangyin_pinzu"))->trigger();
        QCOMPARE(w.pages()->currentIndex(), 2);
        QCOMPARE(w.findChild<QAction *>(QStringLiteral("du"))->shortcut(), QKeySequence(QStringLiteral("Ctrl+R")));
        QCOMPARE(w.findChild<QAction *>(QStringLiteral("xie"))->shortcut(), QKeySequence(QStringLiteral("Ctrl+W")));
    }

    void readAndWriteAskFirst_data()
    {
        QTest::addColumn<QString>("key");
        QTest::addColumn<QString>("form");
        QTest::addColumn<QString>("caption");
        QTest::addColumn<QString>("question");
        QTest::newRow("read") << QStringLiteral("du") << QStringLiteral("Form3") << QStringLiteral("Read")
                              << QStringLiteral("Do you want to Read?");
        QTest::newRow("write") << QStringLiteral("xie") << QStringLiteral("Form4") << QStringLiteral("Write")
                               << QStringLiteral("Do you want to Write?");
    }
    void readAndWriteAskFirst()
    {
        QFETCH(QString, key);
        QFETCH(QString, form);
        QFETCH(QString, caption);
        QFETCH(QString, question);
        MainWindow w;
        const RadioDocument before = w.store()->document();
        const SeenModal seen = closeNextModal([&] { w.dispatchToolbarKey(key); });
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
        w.dispatchToolbarKey(QStringLiteral("new"));
        const RadioDocument &now = w.store()->document();
        QVERIFY(now == RadioDocument::cleared());
        QCOMPARE(now.functionOptions[FunctionOption::SendTimeout], QStringLiteral("OFF"));
        QCOMPARE(now.functionOptions[FunctionOption::NoiseLevel], QStringLiteral("0"));
        QCOMPARE(now.frequencyMode[FrequencyModeField::Step], QStringLiteral("5K"));
        QCOMPARE(now.frequencyMode[FrequencyModeField::Offset], QString());
        QCOMPARE(w.pages()->currentIndex(), 2); // New leaves the page alone
        w.dispatchToolbarKey(QStringLiteral("new"));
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
