// The main window's commands as the user reaches them: toolbar, menus, files and their messages.
#include "accessfixtures.h"
#include "clirunner.h"
#include "codec/documentrules.h"
#include "documentfixtures.h"
#include "editor/channelgrid.h"
#include "editor/documentstore.h"
#include "editor/mainwindow.h"
#include "editor/portprovider.h"
#include "editor/recentfiles.h"
#include "editor/transferdialog.h"
#include "files/csvdocument.h"
#include "files/datfile.h"
#include "files/documentfile.h"
#include "files/jsondocument.h"
#include "link/serialports.h"

#include <QComboBox>
#include <QDialog>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QMessageBox>
#include <QProgressBar>
#include <QPushButton>
#include <QSettings>
#include <QStandardPaths>
#include <QStatusBar>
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
    // Stays empty when no modal window is open at the moment the timer fires; callers compare it
    // with an empty string to mean that no message was shown.
    QString objectName;
    QString title;
    // Taken from a QMessageBox's text or, for any other dialog, from a child label named
    // questionLabel; the read and write questions are compared against this text in
    // readAndWriteAskFirst.
    QString text;
};

// The timer is queued before action runs, so it fires on the first turn of whichever event loop
// comes next; when action opens a modal dialog synchronously, that is the dialog's own loop, and
// the window can be read while it is up.
SeenModal closeNextModal(const std::function<void()> &action)
{
    SeenModal seen;
    // A zero delay puts the callback on the next pass of the event loop, not in the current call,
    // so the dialog's exec must already be running for activeModalWidget to return it.
    QTimer::singleShot(0, [&seen] {
        QWidget *modal = QApplication::activeModalWidget();
        // Nothing modal is up: seen keeps its empty fields.
        if (!modal)
            return;
        seen.objectName = modal->objectName();
        seen.title = modal->windowTitle();
        // A message box's text is preferred; otherwise the question label of the program's own
        // dialogs, and if neither exists the text stays empty.
        if (auto *box = qobject_cast<QMessageBox *>(modal))
            seen.text = box->text();
        else if (auto *label = modal->findChild<QLabel *>(QStringLiteral("questionLabel")))
            seen.text = label->text();
        // Rejecting is the Cancel answer; it ends the dialog's exec so that action can return. A
        // modal widget that is not a QDialog is read but left open.
        if (auto *dialog = qobject_cast<QDialog *>(modal))
            dialog->reject();
    });
    // Must come after the singleShot call: queued afterwards, the timer would only fire once
    // action had already returned.
    action();
    return seen;
}

using AccessFixtures::fileBytes;
using AccessFixtures::writeBytes;

// Triggers the File menu item with this object name and answers the windows it opens; returns the
// names of the windows met.
QStringList fileCommand(MainWindow &w, const QString &item, const QList<AccessFixtures::Answer> &answers = {})
{
    // item must be the object name of a QAction in the window; findChild returns nullptr
    // otherwise, and trigger would be called on it. The answers are given to answerModals in the
    // order the windows are expected.
    return AccessFixtures::namesOf(
        AccessFixtures::answerModals(answers, [&] { w.findChild<QAction *>(item)->trigger(); }));
}

// An answer matched by the class name QFileDialog that picks path in the dialog, as a user
// choosing a file would.
AccessFixtures::Answer chooseInFileDialog(const QString &path)
{
    return {QStringLiteral("QFileDialog"), [path](QWidget *dialog) {
                AccessFixtures::chooseFile(dialog, path);
            }};
}

// File > Open with path typed into its dialog, as the user opens a file; the message the opening
// shows, if any, is read and closed. The object name is "QFileDialog missing" when Open asked for
// no file.
SeenModal openWithMenu(MainWindow &w, const QString &path)
{
    // Open is answered with the file dialog choosing path, then an OK for the message that
    // follows, if any; met holds every window in the order it came.
    const QList<AccessFixtures::Met> met =
        AccessFixtures::openThroughMenu(&w, path, {}, {AccessFixtures::okBox()});
    SeenModal seen;
    // Open must raise the file dialog first; otherwise the sentinel name makes any comparison with
    // an empty objectName fail.
    if (met.isEmpty() || met.first().name != QStringLiteral("QFileDialog"))
        seen.objectName = QStringLiteral("QFileDialog missing");
    else if (met.size() > 1)
        seen = {met.at(1).name, met.at(1).title, met.at(1).text};
    return seen;
}

// The Cancel a user gives to a file dialog; tests use it where a command must ask for a name but
// write nothing.
AccessFixtures::Answer cancelFileDialog()
{
    return {QStringLiteral("QFileDialog"), [](QWidget *dialog) {
                qobject_cast<QDialog *>(dialog)->reject();
            }};
}

// shownTitle takes a non-const pointer, hence the cast; nothing here changes the window.
QString caption(const MainWindow &w)
{
    return AccessFixtures::shownTitle(const_cast<MainWindow *>(&w));
}

// A port the program serves itself, whose device cannot be had.
class BrokenProvider : public PortProvider {
public:
    // A single label, which providedPortThatCannotStart types into the port selector.
    QStringList labels() const override { return {QStringLiteral("Sim")}; }
    // The same description for any label; the window shows it in place of the bare label, in the
    // port label and in the read dialog.
    QString description(const QString &) const override
    {
        return QStringLiteral("Sim (a radio in this program)");
    }
    // Always refused: the window is expected to report this reason after "The virtual radio could
    // not start: ".
    Result<QString> devicePath(const QString &) override
    {
        return Result<QString>::refused(QStringLiteral("no pseudo-terminal"));
    }
    // Nothing to release, since no transfer ever starts on this port.
    void transferFinished() override {}
};

} // namespace

// Each private slot is a Qt Test function run in declaration order, with initTestCase run first by
// QtTest wherever it is declared; a slot named X_data supplies the rows that X reads with QFETCH
// and runs once per row.
class TestMainWindow : public QObject {
    Q_OBJECT
private slots:
    // A provided port is named by its description, and says why it could not be opened.
    void providedPortThatCannotStart()
    {
        // The provider is handed over as a unique_ptr, so the window owns it from here on.
        MainWindow w(std::make_unique<BrokenProvider>());
        // Typing the label chooses the provided port, as a user writing into the editable box
        // would.
        w.portSelector()->setEditText(QStringLiteral("Sim"));
        QCOMPARE(w.portLabel(), QStringLiteral("Sim (a radio in this program)"));
        QString shownPort;
        bool stillOpen = false;
        // Two windows are answered in order: the read dialog, then an OK on the message that
        // follows the refusal.
        const QList<AccessFixtures::Met> met = AccessFixtures::answerModals(
            {{QStringLiteral("readDialog"),
              [&shownPort, &stillOpen](QWidget *dialog) {
                  // The port as the read dialog names it, taken before anything is clicked.
                  shownPort = dialog->findChild<QLabel *>(QStringLiteral("portLabel"))->text();
                  // Confirming asks the provider for its device, which refuses; the refusal's
                  // message box is the second window met.
                  AccessFixtures::clickNamed(dialog, QStringLiteral("sureButton"));
                  // Nothing was started: the dialog waits for another port or Cancel.
                  stillOpen = dialog->isVisible();
                  // Cancel ends the dialog's exec so read() can return.
                  qobject_cast<QDialog *>(dialog)->reject();
              }},
             AccessFixtures::okBox()},
            [&] { w.read(); });
        QVERIFY2(shownPort.contains(QStringLiteral("Sim (a radio in this program)")), qPrintable(shownPort));
        QVERIFY(stillOpen);
        // Exactly the read dialog and the one message: a second complaint would add a third
        // window.
        QCOMPARE(met.size(), 2); // no second complaint from a transfer on no port
        QCOMPARE(met.at(1).name, QStringLiteral("QMessageBox"));
        QCOMPARE(met.at(1).text, QStringLiteral("The virtual radio could not start: no pseudo-terminal"));
    }
    // Test mode points QStandardPaths at test folders, and with them the settings file QSettings
    // uses on this platform; clearing removes what earlier runs left there, so the recent files
    // list starts empty.
    void initTestCase()
    {
        QStandardPaths::setTestModeEnabled(true);
        QCoreApplication::setOrganizationName(QStringLiteral("radioprog-tests"));
        QSettings().clear();
    }

    // After ten saves, saved holds plan9 down to plan0, newest first, and the list must be the
    // first kMaxFiles of them, with the oldest entries dropped.
    void recentFilesKeepTheLastEight()
    {
        QTemporaryDir dir;
        MainWindow w;
        QStringList saved;
        for (int i = 0; i < 10; ++i) {
            // Absolute paths, since the recent list is compared entry by entry with these strings.
            saved.prepend(QFileInfo(dir.filePath(QStringLiteral("plan%1.dat").arg(i))).absoluteFilePath());
            // Each save adds its file to the top of the recent list.
            QVERIFY(w.saveFile(saved.first()));
        }
        QCOMPARE(RecentFiles().paths(), saved.mid(0, RecentFiles::kMaxFiles));
        // saved.at(5) is plan4; opening it must show no message.
        QCOMPARE(openWithMenu(w, saved.at(5)).objectName, QString());
        // An opened file moves to the top and is listed once; the others keep their order.
        QStringList expected = saved.mid(0, RecentFiles::kMaxFiles);
        // For example, with eight entries [p9,p8,p7,p6,p5,p4,p3,p2], moving index 5 to the front
        // gives [p4,p9,p8,p7,p6,p5,p3,p2].
        expected.move(5, 0);
        QCOMPARE(RecentFiles().paths(), expected);

        // saved.at(1) is plan8: its file is deleted but the entry stays, so opening it from the
        // list must report the loss and drop the entry.
        QFile::remove(saved.at(1));
        const SeenModal seen = closeNextModal([&] { w.openRecentFile(saved.at(1)); });
        QVERIFY(seen.text.contains(QStringLiteral("no longer there")));
        QVERIFY(!RecentFiles().paths().contains(saved.at(1)));
    }

    // Every command in the menus is found by its own name and says in its tooltip what it does,
    // beyond its caption. (The recent files and the language choices are entries, not commands.)
    void everyCommandIsNamedAndDescribed()
    {
        MainWindow w;
        QStringList names;
        // A std::function, not a bare lambda, so walk can call itself for submenus.
        const std::function<void(QMenu *)> walk = [&](QMenu *menu) {
            for (QAction *a : menu->actions()) {
                if (a->isSeparator())
                    continue;
                // Submenus are searched recursively, except the two whose entries are data, not
                // commands; their actions have no object names or tooltips to check.
                if (QMenu *sub = a->menu()) {
                    if (sub->objectName() != QLatin1String("recentFiles") &&
                        sub->objectName() != QLatin1String("languageMenu"))
                        walk(sub);
                    continue;
                }
                // The caption as a user reads it, without the & mnemonic marker or the trailing
                // dots, so a tooltip that only repeats the caption is caught.
                const QString caption = a->text().remove(QLatin1Char('&')).remove(QStringLiteral("..."));
                QVERIFY2(!a->objectName().isEmpty(), qPrintable(caption));
                QVERIFY2(!a->toolTip().isEmpty() && a->toolTip() != caption, qPrintable(a->objectName()));
                // Names must be unique, so findChild by name reaches exactly one command.
                QVERIFY2(!names.contains(a->objectName()), qPrintable(a->objectName()));
                names << a->objectName();
            }
        };
        // Only the menu bar's menus are walked; actions on the bar itself without a menu are
        // skipped.
        for (QAction *top : w.menuBar()->actions()) {
            if (top->menu())
                walk(top->menu());
        }
        // A spot check across several menus, so a walk that skipped a whole menu would still fail.
        for (const char *name : {"cutAction", "undoAction", "nextPageAction", "userGuideAction",
                                 "sortByColumn1Action", "compareWithRadioAction"})
            QVERIFY2(names.contains(QLatin1String(name)), name);
    }

    void toolbarHasNineButtonsInOrder()
    {
        MainWindow w;
        auto *toolbar = w.findChild<QToolBar *>(QStringLiteral("mainToolbar"));
        QVERIFY(toolbar);
        using Cmd = MainWindow::Command;
        QList<QAction *> expected;
        // The order the buttons must have from left to right.
        for (Cmd command : {Cmd::New, Cmd::Open, Cmd::Save, Cmd::Read, Cmd::Write, Cmd::Help, Cmd::FlagOn,
                            Cmd::FlagOff, Cmd::Password})
            expected << w.action(command);
        QCOMPARE(toolbar->actions(), expected); // the very actions of the menus, not copies
        QStringList names;
        QStringList captions;
        for (QAction *a : toolbar->actions()) {
            names << a->objectName();
            // What the button shows: the menu's mnemonic is not part of it.
            auto *button = qobject_cast<QToolButton *>(toolbar->widgetForAction(a));
            QVERIFY(button);
            captions << button->text();
            // Each button shows an icon in the toolbar, but not beside the same command in its
            // menu.
            QVERIFY(!a->icon().isNull());
            QVERIFY(!a->isIconVisibleInMenu());
            QVERIFY(a->toolTip() != a->text()); // a description, not the caption again
        }
        QCOMPARE(names, QStringList({QStringLiteral("newAction"), QStringLiteral("openAction"),
                                     QStringLiteral("saveAction"), QStringLiteral("readAction"),
                                     QStringLiteral("writeAction"), QStringLiteral("helpAction"),
                                     QStringLiteral("flagOnAction"), QStringLiteral("flagOffAction"),
                                     QStringLiteral("passwordAction")}));
        // The toolbar's Save and Help are the same objects as the menu items, so enabling or
        // disabling one shows in both places.
        auto *file = w.findChild<QMenu *>(QStringLiteral("fileMenu"));
        QVERIFY(file);
        QVERIFY(file->actions().contains(w.action(Cmd::Save)));
        auto *help = w.findChild<QMenu *>(QStringLiteral("helpMenu"));
        QVERIFY(help);
        QVERIFY(help->actions().contains(w.action(Cmd::Help)));
        // The button captions differ from the object names, for example On and OFF for the flag
        // commands, and carry no mnemonic.
        QCOMPARE(captions,
                 QStringList({QStringLiteral("New"), QStringLiteral("Open"), QStringLiteral("Save"),
                              QStringLiteral("Read"), QStringLiteral("Write"), QStringLiteral("Help"),
                              QStringLiteral("On"), QStringLiteral("OFF"), QStringLiteral("Password")}));
    }

    void pagesAndMenus()
    {
        MainWindow w;
        // Three pages, which the page actions and the keyboard rows below index as 0, 1 and 2.
        QCOMPARE(w.pages()->count(), 3);
        // The captions as they show, each with its key underlined (Alt+C, Alt+O, Alt+D).
        QCOMPARE(w.pages()->tabText(0), QStringLiteral("&Channel editor"));
        QCOMPARE(w.pages()->tabText(1), QStringLiteral("Function &option"));
        QCOMPARE(w.pages()->tabText(2), QStringLiteral(" &Dual audio group"));
        QCOMPARE(w.pages()->currentIndex(), 0);
        auto *functionItem = w.findChild<QAction *>(QStringLiteral("functionPageAction"));
        QVERIFY(functionItem);
        // Triggering the menu item switches the page, as a click on its tab would.
        functionItem->trigger();
        QCOMPARE(w.pages()->currentIndex(), 1);
        w.findChild<QAction *>(QStringLiteral("dualAudioPageAction"))->trigger();
        QCOMPARE(w.pages()->currentIndex(), 2);
        // Read and Write keep their shortcuts even though they also sit on the toolbar.
        QCOMPARE(w.action(MainWindow::Command::Read)->shortcut(), QKeySequence(QStringLiteral("Ctrl+R")));
        QCOMPARE(w.action(MainWindow::Command::Write)->shortcut(), QKeySequence(QStringLiteral("Ctrl+W")));
    }

    // Every part of the window is reached from the keyboard alone, and no key is trapped in the grid.
    void keysReachEveryPart_data()
    {
        // The keys are sent in turn, each to whichever widget has the focus at that moment.
        QTest::addColumn<QList<QKeyCombination>>("keys");
        // The page index expected after the last key.
        QTest::addColumn<int>("page");
        QTest::addColumn<QString>(
            "focus"); // the object name of the control with the keys, or of a parent of it
        using K = QList<QKeyCombination>;
        const QString grid = QStringLiteral("channelGrid");
        const QString port = QStringLiteral("portSelector");
        const QString tabs = QStringLiteral("pageTabs");
        // Tab goes on from the cell's box to the port selector; the grid does not keep Tab to move
        // between cells.
        QTest::newRow("Tab from an open cell leaves the grid") << K{Qt::Key_Tab} << 0 << port;
        // Shift+Tab arrives as Key_Backtab with the Shift modifier, as Qt delivers it.
        QTest::newRow("Shift+Tab from an open cell goes to the page tabs")
            << K{Qt::SHIFT | Qt::Key_Backtab} << 0 << tabs;
        // Tab leads from the grid to the port and Shift+Tab back to the tabs, so three Tabs coming
        // back to the grid show a chain of three stops: grid, port, tabs.
        QTest::newRow("Tab round the window back to the grid")
            << K{Qt::Key_Tab, Qt::Key_Tab, Qt::Key_Tab} << 0 << grid;
        QTest::newRow("Alt+P") << K{Qt::ALT | Qt::Key_P} << 0 << port;
        // Ctrl+Tab goes to the next page, with the keys in its first control.
        QTest::newRow("Ctrl+Tab") << K{Qt::CTRL | Qt::Key_Tab} << 1 << QStringLiteral("modeList");
        QTest::newRow("Ctrl+PgDown twice") << K{Qt::CTRL | Qt::Key_PageDown, Qt::CTRL | Qt::Key_PageDown} << 2
                                           << QStringLiteral("dualAudioGroupPanel");
        // From the first page, going back wraps round to the last.
        QTest::newRow("Ctrl+Shift+Tab goes round to the last page")
            << K{Qt::CTRL | Qt::SHIFT | Qt::Key_Backtab} << 2 << QStringLiteral("dualAudioGroupPanel");
        // Ctrl+PgUp wraps the same way as Ctrl+Shift+Tab.
        QTest::newRow("Ctrl+PgUp") << K{Qt::CTRL | Qt::Key_PageUp} << 2
                                   << QStringLiteral("dualAudioGroupPanel");
        QTest::newRow("Alt+O") << K{Qt::ALT | Qt::Key_O} << 1 << QStringLiteral("modeList");
        QTest::newRow("Alt+D") << K{Qt::ALT | Qt::Key_D} << 2 << QStringLiteral("dualAudioGroupPanel");
        // The second key is sent to wherever the first left the focus, and must bring it back to
        // the grid on page 0.
        QTest::newRow("Alt+O, then Alt+C back to the grid")
            << K{Qt::ALT | Qt::Key_O, Qt::ALT | Qt::Key_C} << 0 << grid;
    }
    // Keys typed as soon as the window is there go into channel 1's receiving frequency, not to the
    // channel number under the frozen column.
    void typingAtOnceFillsTheFirstFrequency()
    {
        // The window is shown and activated, so that focus and keys reach it as they would for a
        // user.
        MainWindow w;
        w.show();
        w.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&w));
        // Polled, because the grid takes the focus only after the activation events have been
        // handled.
        QTRY_VERIFY(w.grid()->hasFocus());
        // Row 0 is channel 1; the start cell is its receiving frequency column, not the frozen
        // first column.
        QCOMPARE(w.grid()->currentIndex(), w.grid()->model()->index(0, int(C::Receive)));
        // No box is open before the first key, so that the first command commits nothing.
        QVERIFY(!w.grid()->isEditing());
        // One key at a time, each to the current focus widget: the first key opens the cell's box
        // and moves the focus into it, and the rest must follow it there.
        for (const QChar key : QStringLiteral("145.5"))
            QTest::keyClicks(QApplication::focusWidget(), QString(key));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        // Channel numbers are 1-based while model rows are 0-based; the typed 145.5 is stored
        // padded to five decimals as 145.50000.
        QTRY_COMPARE(w.store()->document().channels.text(1, C::Receive), QStringLiteral("145.50000"));
    }
    void keysReachEveryPart()
    {
        QFETCH(QList<QKeyCombination>, keys);
        QFETCH(int, page);
        QFETCH(QString, focus);
        MainWindow w;
        w.show();
        w.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&w));
        // A known value in channel 1, so that any key that reaches the cell instead of moving the
        // focus shows up at the final comparison.
        RadioDocument doc = w.store()->document();
        doc.channels.setText(1, C::Receive, QStringLiteral("145.50000"));
        w.store()->replaceDocument(doc, QStringLiteral("fixture"));
        w.grid()->setFocus();
        // Moving onto a cell opens its box (the grid starts on channel 1's frequency already).
        w.grid()->setCurrentIndex(w.grid()->model()->index(1, int(C::Receive)));
        w.grid()->setCurrentIndex(w.grid()->model()->index(0, int(C::Receive)));
        QVERIFY(w.grid()->isEditing());
        // Each key goes to whatever has the focus after the one before, as when a user types them
        // in a row.
        for (const QKeyCombination key : keys) {
            QWidget *target = QApplication::focusWidget();
            QVERIFY(target);
            QTest::keyClick(target, key.key(), key.keyboardModifiers());
            QCoreApplication::processEvents(); // a page shows its controls on the next turn
        }
        QCOMPARE(w.pages()->currentIndex(), page);
        QWidget *focused = QApplication::focusWidget();
        QVERIFY(focused);
        QWidget *named = focused;
        // Walks up the parents until one carries the expected object name; reaching the top
        // without a match leaves named null, and the failure message gives the focused widget's
        // class and name.
        while (named && named->objectName() != focus)
            named = named->parentWidget();
        QVERIFY2(named, qPrintable(QStringLiteral("%1 %2").arg(
                            QString::fromLatin1(focused->metaObject()->className()), focused->objectName())));
        // No key was typed into the cell: the value set above is unchanged.
        QCOMPARE(w.store()->document().channels.text(1, C::Receive),
                 QStringLiteral("145.50000")); // nothing typed
    }

    // A command with a dialog (here Open, cancelled) hands the keys back to the grid, not to the
    // port box, so that the next digits typed go into a channel.
    void keysComeBackToTheGridAfterACommand()
    {
        MainWindow w;
        w.show();
        w.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&w));
        // The same opening as in keysReachEveryPart: focus in the grid with the box open on
        // channel 1's frequency.
        w.grid()->setFocus();
        // Moving onto a cell opens its box (the grid starts on channel 1's frequency already).
        w.grid()->setCurrentIndex(w.grid()->model()->index(1, int(C::Receive)));
        w.grid()->setCurrentIndex(w.grid()->model()->index(0, int(C::Receive)));
        QVERIFY(w.grid()->isEditing());
        // Only the file dialog is answered, by Cancel.
        const QList<AccessFixtures::Met> met =
            AccessFixtures::answerModals({{QStringLiteral("QFileDialog"),
                                           [](QWidget *dialog) {
                                               qobject_cast<QDialog *>(dialog)->reject();
                                           }}},
                                         [&] { w.action(MainWindow::Command::Open)->trigger(); });
        // Cancelled Open shows nothing else.
        QCOMPARE(met.size(), 1);
        // The window's own: the test platform makes no window active again once a dialog closes.
        QWidget *focused = w.focusWidget();
        QVERIFY(focused);
        QVERIFY2(focused == w.grid() || w.grid()->isAncestorOf(focused), focused->metaObject()->className());
    }

    void readAndWriteAskFirst_data()
    {
        // The command is sent through the toolbar's button, not the menu.
        QTest::addColumn<MainWindow::Command>("command");
        // Object name of the question dialog the command must raise.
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
        // closeNextModal answers the dialog with Cancel after reading its title and question.
        const SeenModal seen = closeNextModal([&] { AccessFixtures::clickToolbar(&w, command); });
        QCOMPARE(seen.objectName, form);
        QCOMPARE(seen.title, caption);
        QCOMPARE(seen.text, question);
        // Cancelling the question starts no transfer and changes no field of the plan.
        QVERIFY(w.store()->document() == before); // Cancel changes nothing
    }

    void newClearsToFirstEntries()
    {
        MainWindow w;
        RadioDocument doc = w.store()->document();
        // Changes on a channel and a DTMF group, so that New has something to clear.
        doc.channels.setText(12, C::Receive, QStringLiteral("438.50000"));
        doc.dtmfGroups[3] = QStringLiteral("123");
        // replaceDocument installs the whole changed plan at once; the second argument is the text
        // given for this change.
        w.store()->replaceDocument(doc, QStringLiteral("fixture"));
        w.pages()->setCurrentIndex(2);
        w.action(MainWindow::Command::New)->trigger();
        const RadioDocument &now = w.store()->document();
        // Equal to the cleared plan as a whole; the checks below spot-check some of its first
        // entries.
        QVERIFY(now == RadioDocument::cleared());
        QCOMPARE(now.functionOptions[FunctionOption::SendTimeout], QStringLiteral("OFF"));
        QCOMPARE(now.functionOptions[FunctionOption::NoiseLevel], QStringLiteral("0"));
        QCOMPARE(now.frequencyMode[FrequencyModeField::Step], QStringLiteral("5K"));
        QCOMPARE(now.frequencyMode[FrequencyModeField::Offset], QString());
        QCOMPARE(w.pages()->currentIndex(), 2); // New leaves the page alone
        // New on a plan that is already cleared leaves it the same.
        w.action(MainWindow::Command::New)->trigger();
        QVERIFY(w.store()->document() == RadioDocument::cleared());
    }

    void openRefusesForeignFiles_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        // Four files that must all be refused: empty, too short, with a head of another kind, and
        // plain text.
        QTest::newRow("empty") << QByteArray();
        QTest::newRow("seven bytes") << QByteArrayLiteral("5704001");
        QTest::newRow("read head") << QByteArrayLiteral("52040010FFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFF");
        QTest::newRow("text") << QByteArrayLiteral("hello, world\r\n");
    }
    // Each row writes its bytes to a .dat file and opens it through the menu.
    void openRefusesForeignFiles()
    {
        QFETCH(QByteArray, bytes);
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("foreign.dat"));
        writeBytes(path, bytes);
        MainWindow w;
        const RadioDocument before = w.store()->document();
        const SeenModal seen = openWithMenu(w, path);
        // Title and text of the refusal must be exactly these strings.
        QCOMPARE(seen.title, QStringLiteral("提示"));
        QCOMPARE(seen.text, QStringLiteral("文件内容出错!"));
        // The plan is untouched and no undo step was pushed for the refused open.
        QVERIFY(w.store()->document() == before);
        QCOMPARE(w.store()->undoStack()->count(), 0);
    }

    void saveThenOpenRestoresEverything()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("plan.dat"));
        MainWindow w;
        RadioDocument doc = w.store()->document();
        // Channel 1 gets a frequency and both tones; the function option and DTMF group cover the
        // other sections of the file.
        doc.channels.setText(1, C::Receive, QStringLiteral("438.50000"));
        doc.channels.setText(1, C::Decode, QStringLiteral("0FF"));
        doc.channels.setText(1, C::Encode, QStringLiteral("D023N"));
        doc.functionOptions[FunctionOption::ChannelNumber] = QStringLiteral("100");
        doc.dtmfGroups[7] = QStringLiteral("*#0");
        w.store()->replaceDocument(doc, QStringLiteral("fixture"));
        // Either flag may show the change; the check is only that something marks the plan as
        // changed before saving.
        QVERIFY(w.isWindowModified() || w.store()->isModified());
        QVERIFY(w.saveFile(path));
        // A successful save clears the modified mark.
        QVERIFY(!w.store()->isModified());
        const QByteArray bytes = fileBytes(path);
        // A .dat file always has exactly this size.
        QCOMPARE(bytes.size(), DatFile::kFileSize);
        // The first bytes of the saved file must equal this text.
        QVERIFY(bytes.startsWith("57040010029D1910FFFFFFFFFFFF8023"));

        // A second window starts from RadioDocument::startup(), so reading the file must rebuild
        // the whole plan and not just channel 1.
        MainWindow other;
        QCOMPARE(openWithMenu(other, path).objectName, QString());
        QVERIFY(other.store()->document() == doc);
        // Open is one undo step: undoing it brings back the startup plan the window had before.
        other.store()->undoStack()->undo(); // undoing Open restores what was there
        QVERIFY(other.store()->document() == RadioDocument::startup());
    }

    void saveRefusesWhatCannotBeStored()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("keep.dat"));
        // An existing file whose contents must survive the refused save.
        writeBytes(path, QByteArrayLiteral("old contents"));
        MainWindow w;
        RadioDocument doc = w.store()->document();
        // A transmitting frequency that cannot be stored, on channel 17.
        doc.channels.setText(17, C::Transmit, QStringLiteral("1.2.30000"));
        w.store()->replaceDocument(doc, QStringLiteral("fixture"));
        bool saved = true;
        // saveFile shows its refusal modally; closeNextModal reads and closes it so the call
        // returns.
        const SeenModal seen = closeNextModal([&] { saved = w.saveFile(path); });
        QVERIFY(!saved);
        QVERIFY(seen.text.contains(QStringLiteral("Channel 17")));
        QVERIFY(seen.text.contains(QStringLiteral("Transmitting frequency")));
        // The old file is not replaced or truncated when saving is refused.
        QCOMPARE(fileBytes(path), QByteArrayLiteral("old contents"));
        // Still modified, since nothing was saved.
        QVERIFY(w.store()->isModified());
    }

    // Import replaces only the channels the file names, as one undo step; refused rows are listed
    // and the user takes the rows that fit or nothing.
    void importChannels_data()
    {
        // Raw bytes, so a row can carry a non-ASCII name as UTF-8.
        QTest::addColumn<QByteArray>("csv");
        QTest::addColumn<QString>("choice");   // button in the import question
        QTest::addColumn<QString>("report");   // button in the report of refused rows, "" for no report
        QTest::addColumn<QStringList>("rows"); // channels 1..8 afterwards: "receive name", "-" for empty
        QTest::addColumn<QStringList>("reportLines");

        // Three rows: channels 3 and 5 fit, while channel 8's AM mode cannot be held; the escape
        // pair in the last row is the UTF-8 encoding of the ü the expected rows show.
        const QByteArray plan = "Location,Name,Frequency,Mode,Comment\r\n"
                                "3,PMR1,446.00625,NFM,\r\n"
                                "8,Tower,118.1,AM,airband\r\n"
                                "5,Stadt \xC3\xBC,145.5,FM,\r\n";
        // Channel 1 as importChannels sets it before the import; rows that leave it alone show
        // this text.
        const QString kept = QStringLiteral("438.50000 Home");
        const QString none = QStringLiteral("-");
        // The report for the plan file: one refused row, its reason, and a note that the Comment
        // column is dropped.
        const QStringList refused{QStringLiteral("The radio cannot hold 1 row of plan.csv:"),
                                  QStringLiteral("Line 3: mode AM is not FM or NFM."),
                                  QStringLiteral("Comment is not kept: the radio has no place for it.")};
        // Each row keeps its Location: PMR1 lands on channel 3 and Stadt ü on channel 5, and the
        // refused row leaves channel 8 empty.
        QTest::newRow("keep numbers, take the rows that fit")
            << plan << QStringLiteral("keepNumbersButton") << QStringLiteral("importFitButton")
            << QStringList{kept,
                           none,
                           QStringLiteral("446.00625 PMR1"),
                           none,
                           QStringLiteral("145.50000 Stadt ü"),
                           none,
                           none,
                           none}
            << refused;
        // Renumbered rows go to consecutive channels in file order from the current channel
        // (channel 2, set in importChannels): PMR1 on 2, Stadt ü on 3; the refused row takes no
        // place.
        QTest::newRow("renumbered from the current channel")
            << plan << QStringLiteral("renumberButton") << QStringLiteral("importFitButton")
            << QStringList{kept,
                           QStringLiteral("446.00625 PMR1"),
                           QStringLiteral("145.50000 Stadt ü"),
                           none,
                           none,
                           none,
                           none,
                           none}
            << refused;
        // Cancel in the report takes nothing: the plan stays as it was, and no undo step is
        // pushed.
        QTest::newRow("import nothing")
            << plan << QStringLiteral("keepNumbersButton") << QStringLiteral("cancelButton")
            << QStringList{kept, none, none, none, none, none, none, none} << refused;
        // Cancel at the question ends the import before any report, so no report lines are
        // expected.
        QTest::newRow("cancelled at the question")
            << plan << QStringLiteral("cancelButton") << QString()
            << QStringList{kept, none, none, none, none, none, none, none} << QStringList();
        // A file of many bad rows: the box lists the first ones and counts them all.
        QByteArray many = "Location,Frequency\n3,145.5\n";
        QStringList manyLines{QStringLiteral("The radio cannot hold 150 rows of plan.csv:")};
        for (int line = 3; line < 153; ++line) {
            many += "x\n";
            if (line < 23)
                manyLines
                    << QStringLiteral("Line %1: Location \"x\" is not a channel from 1 to 128.").arg(line);
        }
        // 150 refused less the 20 listed leaves 130.
        manyLines << QStringLiteral("... and 130 more (see the details).");
        QTest::newRow("many refused rows")
            << many << QStringLiteral("keepNumbersButton") << QStringLiteral("importFitButton")
            << QStringList{kept, none, QStringLiteral("145.50000 "), none, none, none, none, none}
            << manyLines;
        // No refused rows, so no report appears; channel 1 is overwritten with the new frequency
        // and its name is cleared.
        QTest::newRow("every row fits, over a channel in use")
            << QByteArray("Location,Frequency\n1,433.0\n2,145.6\n") << QStringLiteral("keepNumbersButton")
            << QString() << QStringList{QStringLiteral("433.00000 "),
                                        QStringLiteral("145.60000 "),
                                        none,
                                        none,
                                        none,
                                        none,
                                        none,
                                        none}
            << QStringList();
    }
    void importChannels()
    {
        QFETCH(QByteArray, csv);
        QFETCH(QString, choice);
        QFETCH(QString, report);
        QFETCH(QStringList, rows);
        QFETCH(QStringList, reportLines);
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("plan.csv"));
        writeBytes(path, csv);
        MainWindow w;
        // Set through the store, not replaceDocument, so each change counts like a user's edit.
        w.store()->setChannelText(1, C::Receive, QStringLiteral("438.50000"));
        w.store()->setChannelText(1, C::Name, QStringLiteral("Home"));
        // Row 1 is channel 2, the start for renumbered rows.
        w.grid()->setCurrentIndex(w.grid()->model()->index(1, 0)); // channel 2
        const RadioDocument before = w.store()->document();
        // Undo steps before the import, so exactly one more can be required afterwards.
        const int steps = w.store()->undoStack()->count();

        QList<AccessFixtures::Answer> answers{
            AccessFixtures::clickIn(QStringLiteral("importChoiceBox"), choice)};
        // The report is answered only when the row expects one; an unexpected report then shows up
        // in met.
        if (!report.isEmpty())
            answers << AccessFixtures::clickIn(QStringLiteral("importReportBox"), report);
        bool imported = false;
        const QList<AccessFixtures::Met> met =
            AccessFixtures::answerModals(answers, [&] { imported = w.importFile(path); });
        QStringList names = AccessFixtures::namesOf(met);
        // Each answer is met once, and no extra window comes.
        QCOMPARE(names.size(), answers.size());
        // Names containing "unexpected" stand for windows none of the answers matched.
        QVERIFY2(!names.join(QLatin1Char(' ')).contains(QStringLiteral("unexpected")),
                 qPrintable(names.join(QLatin1Char(' '))));
        if (!report.isEmpty())
            QCOMPARE(met.last().text.split(QLatin1Char('\n'), Qt::SkipEmptyParts), reportLines);

        QStringList got;
        // Channels 1 to 8 as "frequency name", with "-" for a channel with no content.
        for (int row = 1; row <= 8; ++row) {
            const ChannelTable &t = w.store()->document().channels;
            got << (t.hasContent(row) ? t.text(row, C::Receive) + QLatin1Char(' ') + t.text(row, C::Name)
                                      : QStringLiteral("-"));
        }
        QCOMPARE(got, rows);
        // One undo step, or none when nothing was taken.
        QCOMPARE(imported, w.store()->undoStack()->count() == steps + 1);
        if (imported) {
            // The step is named after the imported file.
            QCOMPARE(w.store()->undoStack()->undoText(), QStringLiteral("Import plan.csv"));
            // Undoing the import must restore the plan as it was before, checked below along with
            // the cases where nothing was taken.
            w.store()->undoStack()->undo();
        }
        QVERIFY(w.store()->document() == before);
    }

    // The window and the command line take the same rows from the same file.
    void importMatchesTheCommandLine_data()
    {
        QTest::addColumn<QByteArray>("csv");
        QTest::addColumn<bool>("renumber");
        // Rows with several tone modes, duplex settings and powers, including one named Bad tone.
        const QByteArray frs =
            "Location,Name,Frequency,Duplex,Offset,Tone,rToneFreq,cToneFreq,DtcsCode,DtcsPolarity,"
            "Mode,TStep,Skip,Power,Comment\r\n"
            "1,FRS 1,462.562500,,0.000000,,88.5,88.5,023,NN,NFM,12.50,,2.0W,\r\n"
            "8,FRS 8,467.562500,off,0.000000,TSQL,88.5,67.0,023,NN,NFM,12.50,P,0.5W,\r\n"
            "15,GMRS 15,462.550000,,0.000000,DTCS,88.5,88.5,754,RN,FM,12.50,,50W,\r\n"
            "16,GMRS R,462.575000,+,5.000000,TSQL-R,88.5,141.3,023,NN,FM,12.50,,50W,reverse\r\n"
            "20,GMRS 20,462.675000,+,5.000000,Cross,88.5,88.5,023,NN,FM,12.50,S,50W,\r\n"
            "21,Bad tone,462.700000,,0.000000,Tone,69.3,88.5,023,NN,FM,12.50,,5W,\r\n";
        QTest::newRow("FRS/GMRS") << frs << false;
        QTest::newRow("FRS/GMRS, renumbered") << frs << true;
    }
    void importMatchesTheCommandLine()
    {
        QFETCH(QByteArray, csv);
        QFETCH(bool, renumber);
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("frs.csv"));
        writeBytes(path, csv);
        // The command line skips rows it cannot hold, as the window's importFitButton takes only
        // the rows that fit.
        QStringList arguments{QStringLiteral("convert"), QStringLiteral("--skip-invalid")};
        if (renumber)
            arguments << QStringLiteral("--renumber");
        // The command line writes its result as JSON into the same folder.
        const RunResult cli = runInProcess(arguments << path << dir.filePath(QStringLiteral("cli.json")));
        // Exit code 0: the conversion succeeded with the invalid rows skipped.
        QCOMPARE(cli.code, 0);

        MainWindow w; // a fresh window holds the plan the command line starts from
        // The same choice as the command line's --renumber, then the rows that fit.
        const QList<AccessFixtures::Met> met = AccessFixtures::answerModals(
            {AccessFixtures::clickIn(QStringLiteral("importChoiceBox"),
                                     renumber ? QStringLiteral("renumberButton")
                                              : QStringLiteral("keepNumbersButton")),
             AccessFixtures::clickIn(QStringLiteral("importReportBox"), QStringLiteral("importFitButton"))},
            [&] { QVERIFY(w.importFile(path)); });
        // Exactly the question and the report.
        QCOMPARE(met.size(), 2);
        // The report lists what the command line printed, row for row.
        for (const QString &line : cli.err.split(QLatin1Char('\n'), Qt::SkipEmptyParts)) {
            const QString said = line.mid(line.indexOf(QStringLiteral(": Line ")) + 2);
            if (said.startsWith(QStringLiteral("Line ")))
                QVERIFY2(met.last().text.contains(said), qPrintable(said));
        }
        // Byte-for-byte equal JSON: the window's plan after the import is the command line's
        // output.
        QCOMPARE(JsonDocument::write(w.store()->document()),
                 fileBytes(dir.filePath(QStringLiteral("cli.json"))));
    }

    // Export writes every channel in use as the command line would; imported again, the channels
    // come back whole, names included.
    void exportThenImport()
    {
        QTemporaryDir dir;
        MainWindow w;
        RadioDocument doc = w.store()->document();
        doc.channels.setText(2, C::Receive, QStringLiteral("145.61250"));
        doc.channels.setText(2, C::Transmit, QStringLiteral("145.01250"));
        // A name with quotes, a comma and a non-Latin character, so the CSV writer's quoting and
        // encoding are exercised.
        doc.channels.setText(2, C::Name, QStringLiteral("Rptr \"Berg\", 中"));
        doc.channels.setText(9, C::Receive, QStringLiteral("446.00625"));
        doc.channels.setText(9, C::Transmit, QStringLiteral("446.00625"));
        doc.channels.setText(9, C::Encode, QStringLiteral("D754I"));
        // Completes both channels' remaining fields; the exported file and the comparison at the
        // end both use this completed doc.
        DocumentRules::fillChannelDefaults(doc.channels, 2);
        DocumentRules::fillChannelDefaults(doc.channels, 9);
        w.store()->replaceDocument(doc, QStringLiteral("fixture"));
        // Marked saved first, so the check after the export shows that exporting did not mark the
        // plan modified.
        w.store()->markSaved();
        // A bare name is typed; the file written is plan.csv, with the type's extension added.
        QCOMPARE(fileCommand(w, QStringLiteral("exportAction"),
                             {chooseInFileDialog(dir.filePath(QStringLiteral("plan")))}),
                 QStringList{QStringLiteral("QFileDialog")});
        const QString path = dir.filePath(QStringLiteral("plan.csv"));
        // The file holds exactly what CsvDocument::write gives for the plan.
        QCOMPARE(fileBytes(path), CsvDocument::write(doc));
        QVERIFY(!w.store()->isModified()); // an export is no save of the plan
        // An export does not give the plan a file of its own.
        QCOMPARE(w.documentFile(), QString());

        MainWindow other;
        // Only the question is answered: every row fits, so no report appears.
        AccessFixtures::answerModals(
            {AccessFixtures::clickIn(QStringLiteral("importChoiceBox"), QStringLiteral("keepNumbersButton"))},
            [&] { QVERIFY(other.importFile(path)); });
        // Compared as JSON, where the names are kept too.
        QCOMPARE(JsonDocument::write(other.store()->document()), JsonDocument::write(doc));
    }

    // Open and Save take JSON documents beside .dat files, one filter each; an opened JSON document
    // is the plan's own file, saved in place as JSON.
    void jsonDocumentsInTheWindow()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("plan.json"));
        // Channel 4 with a frequency and a non-ASCII name, plus one function option.
        writeBytes(path, R"({"channels": [{"channel": 4, "rx": "145.5", "name": "Hütte"}],
                            "function_options": {"voice": "OFF"}})");
        MainWindow w;
        // Set before Open, which must replace the whole plan, so the expected plan built from
        // startup() below has no channel 7.
        w.store()->setChannelText(7, C::Receive, QStringLiteral("430.00000")); // nothing of it may linger
        w.store()->markSaved();
        QStringList filters;
        // The dialog's filters are read before the file is chosen.
        QCOMPARE(fileCommand(w, QStringLiteral("openAction"),
                             {{QStringLiteral("QFileDialog"),
                               [&filters, path](QWidget *dialog) {
                                   filters = qobject_cast<QFileDialog *>(dialog)->nameFilters();
                                   AccessFixtures::chooseFile(dialog, path);
                               }}}),
                 QStringList{QStringLiteral("QFileDialog")});
        QCOMPARE(filters, (QStringList{QStringLiteral("Batch Files (*.dat)"),
                                       QStringLiteral("JSON documents (*.json)")}));
        // Reading the JSON onto the startup plan gives what Open must show.
        RadioDocument expected = RadioDocument::startup();
        QVERIFY(JsonDocument::read(fileBytes(path), expected).ok());
        QVERIFY(w.store()->document() == expected);
        QCOMPARE(w.documentFile(), path);
        // Freshly opened from its own file, so not modified.
        QVERIFY(!w.store()->isModified());

        // Save in place keeps the format.
        w.store()->setChannelText(4, C::Name, QStringLiteral("Hütte 2"));
        // Save with a file of the plan's own writes in place and raises no window.
        QCOMPARE(fileCommand(w, QStringLiteral("saveAction")), QStringList());
        RadioDocument saved = RadioDocument::startup();
        QVERIFY(JsonDocument::read(fileBytes(path), saved).ok());
        QCOMPARE(saved.channels.text(4, C::Name), QStringLiteral("Hütte 2"));

        // Save As: the filters, and a bare name takes the chosen filter's suffix.
        const auto saveAsWithFilter = [&](int filter, const QString &bareName) {
            return fileCommand(w, QStringLiteral("saveAsAction"),
                               {{QStringLiteral("QFileDialog"),
                                 [&, filter, bareName](QWidget *dialog) {
                                     filters = qobject_cast<QFileDialog *>(dialog)->nameFilters();
                                     auto *types =
                                         dialog->findChild<QComboBox *>(QStringLiteral("fileTypeCombo"));
                                     QVERIFY(types);
                                     // Setting the index alone does not send the signals a user's
                                     // pick sends, so they are emitted below as well.
                                     types->setCurrentIndex(filter);
                                     // What a user's choice in the list sends.
                                     emit types->activated(filter);
                                     emit types->textActivated(types->itemText(filter));
                                     AccessFixtures::chooseFile(dialog, dir.filePath(bareName));
                                 }},
                                AccessFixtures::clickIn(QStringLiteral("namesLeftOutBox"),
                                                        QStringLiteral("withoutNamesButton"))});
        };
        // Filter 1 is JSON: a bare "copy" becomes copy.json, which becomes the plan's file.
        saveAsWithFilter(1, QStringLiteral("copy"));
        QCOMPARE(filters, (QStringList{QStringLiteral("Batch Files(*.dat)"),
                                       QStringLiteral("JSON documents (*.json)")}));
        QVERIFY(fileBytes(dir.filePath(QStringLiteral("copy.json"))).startsWith("{"));
        QCOMPARE(w.documentFile(), dir.filePath(QStringLiteral("copy.json")));
        // Filter 0 is batch files: "radio" becomes radio.dat, of full .dat size.
        saveAsWithFilter(0, QStringLiteral("radio"));
        QCOMPARE(fileBytes(dir.filePath(QStringLiteral("radio.dat"))).size(), DatFile::kFileSize);
        QCOMPARE(w.documentFile(), dir.filePath(QStringLiteral("radio.dat")));
    }

    // A JSON document the editor cannot hold is refused with the command line's words, and the
    // plan stays as it was.
    void openJsonRefusesAsTheCommandLine()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("bad.json"));
        // Channel 1 with rx "145" and channel 6 with a decode value; the command line refuses this
        // file with exit code 3.
        writeBytes(path, R"({"channels": [{"channel": 1, "rx": "145"}, {"channel": 6, "decode": "OFF"}]})");
        const RunResult cli = runInProcess({QStringLiteral("show"), path});
        QCOMPARE(cli.code, 3);
        MainWindow w;
        const RadioDocument before = w.store()->document();
        const SeenModal seen = openWithMenu(w, path);
        QVERIFY(!seen.text.isEmpty());
        // The command line writes its name, the path and the message on one line; the message is
        // exactly the text of the window's box.
        QCOMPARE(cli.err, QStringLiteral("radioprog-cli: ") + path + QStringLiteral(": ") + seen.text +
                              QLatin1Char('\n'));
        QVERIFY(w.store()->document() == before);
    }

    // A .dat file has no room for names: saving one from a plan with names says so and offers a
    // JSON document as well; the .dat file is written unless the user cancels.
    void savingNamesToDat_data()
    {
        // The names box's button to click.
        QTest::addColumn<QString>("button"); // "" when no question is expected
        QTest::addColumn<bool>("named");
        QTest::addColumn<bool>("datWritten");
        QTest::addColumn<QString>("documentFile");
        QTest::addColumn<bool>("jsonAccepted"); // the JSON document's save dialog, when it comes
        QTest::addColumn<bool>("modified");     // afterwards: closing would still ask
        // No names on the plan: no question, the .dat file is written and becomes the plan's file.
        QTest::newRow("no names: no question")
            << QString() << false << true << QStringLiteral("plan.dat") << true << false;
        // Cancel writes nothing, gives the plan no file and leaves it modified.
        QTest::newRow("cancel") << QStringLiteral("cancelButton") << true << false << QString() << true
                                << true;
        // The .dat file is written and the names are dropped, as the user agreed.
        QTest::newRow("without names") << QStringLiteral("withoutNamesButton") << true << true
                                       << QStringLiteral("plan.dat") << true << false;
        // The .dat file is written, then the JSON document, which becomes the plan's file.
        QTest::newRow("also JSON") << QStringLiteral("alsoJsonButton") << true << true
                                   << QStringLiteral("plan.json") << true << false;
        // The names were kept nowhere: the plan must not look saved.
        QTest::newRow("also JSON, its dialog cancelled") << QStringLiteral("alsoJsonButton") << true << true
                                                         << QStringLiteral("plan.dat") << false << true;
    }
    void savingNamesToDat()
    {
        QFETCH(QString, button);
        QFETCH(bool, named);
        QFETCH(bool, datWritten);
        QFETCH(QString, documentFile);
        QFETCH(bool, jsonAccepted);
        QFETCH(bool, modified);
        QTemporaryDir dir;
        const QString dat = dir.filePath(QStringLiteral("plan.dat"));
        MainWindow w;
        RadioDocument doc = w.store()->document();
        doc.channels.setText(3, C::Receive, QStringLiteral("438.50000"));
        // Only a named channel raises the names question.
        if (named)
            doc.channels.setText(3, C::Name, QStringLiteral("Hütte"));
        w.store()->replaceDocument(doc, QStringLiteral("fixture"));
        QList<AccessFixtures::Answer> answers;
        if (!button.isEmpty())
            answers << AccessFixtures::clickIn(QStringLiteral("namesLeftOutBox"), button);
        // After the button, a save dialog for the JSON document is expected, accepted or cancelled
        // by the row.
        if (button == QStringLiteral("alsoJsonButton")) {
            // The dialog offers the same name as a JSON document.
            answers << AccessFixtures::Answer{
                QStringLiteral("QFileDialog"), [jsonAccepted](QWidget *dialog) {
                    auto *nameBox = dialog->findChild<QLineEdit *>(QStringLiteral("fileNameEdit"));
                    QCOMPARE(nameBox ? nameBox->text() : QString(), QStringLiteral("plan.json"));
                    if (jsonAccepted)
                        qobject_cast<QDialog *>(dialog)->accept();
                    else
                        qobject_cast<QDialog *>(dialog)->reject();
                }};
        }
        bool saved = false;
        const QList<AccessFixtures::Met> met =
            AccessFixtures::answerModals(answers, [&] { saved = w.saveFile(dat); });
        // Every answer met exactly once.
        QCOMPARE(AccessFixtures::namesOf(met).size(), answers.size());
        for (const AccessFixtures::Met &m : met)
            QVERIFY2(!m.name.startsWith(QStringLiteral("unexpected")), qPrintable(m.name));
        // The exact wording of the question, checked in every row that expects one.
        if (!button.isEmpty())
            QCOMPARE(met.first().text,
                     QStringLiteral("The channel names are not saved in a .dat file: names are kept "
                                    "only in JSON documents (.json).\n\nSave a JSON document with "
                                    "the names as well?"));
        // saveFile's result follows whether the .dat file was written, not whether the JSON
        // document was.
        QCOMPARE(saved, datWritten);
        QCOMPARE(QFile::exists(dat), datWritten);
        QCOMPARE(w.documentFile(), documentFile.isEmpty() ? QString() : dir.filePath(documentFile));
        QCOMPARE(w.store()->isModified(), modified);
        // The JSON document exists only in the row where its dialog was accepted.
        QCOMPARE(QFile::exists(dir.filePath(QStringLiteral("plan.json"))),
                 documentFile == QStringLiteral("plan.json"));
        if (documentFile == QStringLiteral("plan.json")) {
            RadioDocument back = RadioDocument::startup();
            // Loaded back, the JSON document keeps the name the .dat file could not.
            QVERIFY(DocumentFile::load(dir.filePath(documentFile), back).ok());
            QCOMPARE(back.channels.text(3, C::Name), QStringLiteral("Hütte"));
        }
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
        // The caption with no file and no changes, which the later captions build on.
        const QString program = caption(w);
        QCOMPARE(w.findChild<QAction *>(QStringLiteral("saveAsAction"))->shortcut(),
                 QKeySequence(QStringLiteral("Ctrl+Shift+S")));

        w.store()->setChannelText(1, C::Receive, QStringLiteral("438.50000"));
        // A change on a plan without a file adds a '*' after the program's name.
        QCOMPARE(caption(w), program + QLatin1Char('*'));
        // With no file yet, Save asks; a name typed without an extension is written as plan.dat.
        QCOMPARE(fileCommand(w, QStringLiteral("saveAction"),
                             {chooseInFileDialog(folder.filePath(QStringLiteral("plan")))}),
                 QStringList{QStringLiteral("QFileDialog")});
        QVERIFY(!QFile::exists(folder.filePath(QStringLiteral("plan"))));
        QVERIFY(fileBytes(folder.filePath(QStringLiteral("plan.dat"))).startsWith("57040010029D1910"));
        QCOMPARE(w.documentFile(), folder.filePath(QStringLiteral("plan.dat")));
        // With a file, the caption shows its name before the program's.
        QCOMPARE(caption(w), QStringLiteral("plan.dat - ") + program);

        // In place, without a dialog.
        w.store()->setChannelText(2, C::Receive, QStringLiteral("145.00000"));
        // Once the plan has a file, the change mark goes after that file's name.
        QCOMPARE(caption(w), QStringLiteral("plan.dat* - ") + program);
        QCOMPARE(fileCommand(w, QStringLiteral("saveAction")), QStringList());
        // The second record of the file must begin with this text after the in-place save.
        QCOMPARE(Fixtures::recordsOf(fileBytes(folder.filePath(QStringLiteral("plan.dat")))).at(1).left(16),
                 QStringLiteral("5704101000DD40A0"));
        QCOMPARE(caption(w), QStringLiteral("plan.dat - ") + program);
        // The toolbar's Save saves in place as well, raising no window.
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
        // Save As writes the same plan, so the copy is byte-for-byte the same.
        QCOMPARE(fileBytes(folder.filePath(QStringLiteral("copy.dat"))),
                 fileBytes(folder.filePath(QStringLiteral("plan.dat"))));
        // The copy becomes the plan's file.
        QCOMPARE(caption(w), QStringLiteral("copy.dat - ") + program);

        // A new plan has no file: Save asks again.
        w.newDocument();
        QCOMPARE(caption(w), program);
        // With no file, Save asks again; cancelled here.
        QCOMPARE(fileCommand(w, QStringLiteral("saveAction"), {cancelFileDialog()}),
                 QStringList{QStringLiteral("QFileDialog")});
        // An opened file is the plan's own.
        QCOMPARE(openWithMenu(w, folder.filePath(QStringLiteral("plan.dat"))).objectName, QString());
        QCOMPARE(caption(w), QStringLiteral("plan.dat - ") + program);
    }

    // Every command that writes a file offers a name with the extension of what it writes, and
    // what is written always ends in that extension: an export never lands on the plan it came
    // from, and a name with another extension gets the chosen type's added.
    void savedNamesEndInTheirType_data()
    {
        QTest::addColumn<QString>("command");
        // An index into the dialog's type list; -1 leaves the type as offered.
        QTest::addColumn<int>("filter");      // the type chosen in the dialog; -1: as offered
        QTest::addColumn<QString>("offered"); // the name in the dialog's name box
        QTest::addColumn<QString>("typed");   // "": the offer taken with Enter
        QTest::addColumn<QString>("written");
        // The first bytes of the file written, which tell its format.
        QTest::addColumn<QByteArray>("start"); // of what is written
        const QString exportCsv = QStringLiteral("exportAction");
        const QString pdf = QStringLiteral("exportPdfAction");
        const QString saveAs = QStringLiteral("saveAsAction");
        const QByteArray csv("Location,");
        // Export offers the plan's base name with .csv; Enter takes it.
        QTest::newRow("export: Enter") << exportCsv << -1 << "customer.csv"
                                       << ""
                                       << "customer.csv" << csv;
        // The plan's own file name typed gets .csv added, so the export cannot overwrite the plan.
        QTest::newRow("export: the plan's own name typed") << exportCsv << -1 << "customer.csv"
                                                           << "customer.json"
                                                           << "customer.json.csv" << csv;
        QTest::newRow("export: a bare name") << exportCsv << -1 << "customer.csv"
                                             << "field"
                                             << "field.csv" << csv;
        QTest::newRow("PDF: Enter") << pdf << -1 << "customer.pdf"
                                    << ""
                                    << "customer.pdf" << QByteArray("%PDF-");
        QTest::newRow("PDF: the plan's own name typed") << pdf << -1 << "customer.pdf"
                                                        << "customer.json"
                                                        << "customer.json.pdf" << QByteArray("%PDF-");
        // A .txt name under the JSON filter gets .json added.
        QTest::newRow("save as: .txt under JSON") << saveAs << 1 << "customer.json"
                                                  << "copy.txt"
                                                  << "copy.txt.json" << QByteArray("{");
        QTest::newRow("save as: .txt under batch files") << saveAs << 0 << "customer.json"
                                                         << "copy.txt"
                                                         << "copy.txt.dat" << QByteArray("57040010");
        // The extension of one of the offered types says which the user wants.
        QTest::newRow("save as: .dat typed under JSON") << saveAs << 1 << "customer.json"
                                                        << "radio.dat"
                                                        << "radio.dat" << QByteArray("57040010");
    }
    void savedNamesEndInTheirType()
    {
        QFETCH(QString, command);
        QFETCH(int, filter);
        QFETCH(QString, offered);
        QFETCH(QString, typed);
        QFETCH(QString, written);
        QFETCH(QByteArray, start);
        QTemporaryDir dir;
        // The plan is opened from its own JSON file, so the offered names follow its base name.
        const QString plan = dir.filePath(QStringLiteral("customer.json"));
        writeBytes(plan,
                   R"({"channels": [{"channel": 2, "rx": "438.5"}], "frequency_mode": {"step": "5K"}})");
        const QByteArray planBytes = fileBytes(plan);
        MainWindow w;
        QCOMPARE(openWithMenu(w, plan).objectName, QString());
        QString shown;
        const QStringList met = fileCommand(
            w, command, {{QStringLiteral("QFileDialog"), [&](QWidget *dialog) {
                              // A chosen type is set and its signals emitted, as in
                              // jsonDocumentsInTheWindow.
                              if (filter >= 0) {
                                  auto *types =
                                      dialog->findChild<QComboBox *>(QStringLiteral("fileTypeCombo"));
                                  QVERIFY(types);
                                  types->setCurrentIndex(filter);
                                  // What a user's choice in the list sends.
                                  emit types->activated(filter);
                                  emit types->textActivated(types->itemText(filter));
                              }
                              // The name offered, read before typing over it.
                              shown = dialog->findChild<QLineEdit *>(QStringLiteral("fileNameEdit"))->text();
                              // No name typed: accept takes the offer, as Enter does.
                              if (typed.isEmpty())
                                  qobject_cast<QDialog *>(dialog)->accept();
                              else
                                  AccessFixtures::chooseFile(dialog, dir.filePath(typed));
                          }}});
        QCOMPARE(met, QStringList{QStringLiteral("QFileDialog")});
        // The offer is only checked when the type is left as the dialog set it.
        if (filter < 0)
            QCOMPARE(shown, offered);
        QVERIFY2(fileBytes(dir.filePath(written)).startsWith(start), qPrintable(written));
        // The plan's own file keeps its bytes whatever was typed.
        QCOMPARE(fileBytes(plan), planBytes); // the plan is never written over
        const QStringList files = QDir(dir.path()).entryList(QDir::Files);
        // Exactly two files: the plan and the one written.
        QCOMPARE(files.size(), 2); // the plan and what was written, nothing under another name
    }

    // A file that exists is replaced only when the user says so, asked about by the name that is
    // written (not the name as typed). Refused, the dialog comes back with that name.
    void anExistingFileIsAskedAbout_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<bool>("replace");
        // "field.json" is completed to field.json.csv, which already exists; the user replaces it.
        QTest::newRow("completed, replace") << QStringLiteral("field.json") << true;
        QTest::newRow("completed, keep it, then cancel") << QStringLiteral("field.json") << false;
        // Typed in full, the same file is met and kept.
        QTest::newRow("as typed, keep it, then cancel") << QStringLiteral("field.json.csv") << false;
    }
    void anExistingFileIsAskedAbout()
    {
        QFETCH(QString, typed);
        QFETCH(bool, replace);
        QTemporaryDir dir;
        const QString existing = dir.filePath(QStringLiteral("field.json.csv"));
        // The file that already exists, with contents that show whether it was replaced.
        writeBytes(existing, "kept");
        MainWindow w;
        w.store()->setChannelText(1, C::Receive, QStringLiteral("438.50000"));
        // The file dialog, then the replace question answered Yes or No.
        QList<AccessFixtures::Answer> answers{
            chooseInFileDialog(dir.filePath(typed)),
            {QStringLiteral("replaceBox"), [replace](QWidget *box) {
                 AccessFixtures::click(
                     qobject_cast<QMessageBox *>(box)->button(replace ? QMessageBox::Yes : QMessageBox::No));
             }}};
        QString offeredAgain;
        // After No, the file dialog comes back; its name box is read, then it is cancelled.
        if (!replace)
            answers << AccessFixtures::Answer{
                QStringLiteral("QFileDialog"), [&offeredAgain](QWidget *dialog) {
                    offeredAgain = dialog->findChild<QLineEdit *>(QStringLiteral("fileNameEdit"))->text();
                    qobject_cast<QDialog *>(dialog)->reject();
                }};
        const QList<AccessFixtures::Met> met =
            AccessFixtures::answerModals(answers, [&] { w.action(MainWindow::Command::Export)->trigger(); });
        QCOMPARE(met.size(), answers.size());
        // The question names the file as written, with the extension added, even when the user
        // typed field.json.
        QCOMPARE(met.at(1).text,
                 QStringLiteral("field.json.csv already exists.\nDo you want to replace it?"));
        // Replaced, the file now starts with the CSV header; kept, it still starts with its old
        // text.
        QCOMPARE(fileBytes(existing).startsWith("Location,"), replace);
        if (!replace)
            QCOMPARE(offeredAgain, QStringLiteral("field.json.csv"));
    }

    // The status bar speaks of the plan on screen: what it said of an import goes when another
    // plan replaces it.
    void statusBarNotesFollowThePlan_data()
    {
        QTest::addColumn<QString>("command");
        QTest::newRow("open") << QStringLiteral("open");
        QTest::newRow("new") << QStringLiteral("new");
    }
    void statusBarNotesFollowThePlan()
    {
        QFETCH(QString, command);
        QTemporaryDir dir;
        const QString csv = dir.filePath(QStringLiteral("field.csv"));
        // One channel, so the import notes a single channel in the status bar.
        writeBytes(csv, "Location,Frequency\n1,433.0\n");
        const QString other = dir.filePath(QStringLiteral("other.json"));
        writeBytes(other, "{}");
        MainWindow w;
        // Only the question is answered: the single row fits, so no report appears.
        AccessFixtures::answerModals(
            {AccessFixtures::clickIn(QStringLiteral("importChoiceBox"), QStringLiteral("keepNumbersButton"))},
            [&] { QVERIFY(w.importFile(csv)); });
        QCOMPARE(w.statusBar()->currentMessage(), QStringLiteral("1 channel imported from field.csv."));
        // The imported plan is marked saved before another plan replaces it.
        w.store()->markSaved();
        if (command == QStringLiteral("open"))
            QCOMPARE(openWithMenu(w, other).objectName, QString());
        else
            w.action(MainWindow::Command::New)->trigger();
        // The import's note is gone once another plan is shown.
        QCOMPARE(w.statusBar()->currentMessage(), QString());
    }

    // A channel table typed into Open fills the channels, but is not the plan's file: saved in
    // place it would lose the settings, so Save asks, offering a plan's name.
    void anOpenedChannelTableIsNotThePlansFile()
    {
        QTemporaryDir dir;
        const QString csv = dir.filePath(QStringLiteral("field.csv"));
        // A channel table rather than a plan's file: only channel 3's frequency.
        writeBytes(csv, "Location,Frequency\n3,433.0\n");
        const QByteArray csvBytes = fileBytes(csv);
        MainWindow w;
        // Open takes the table without a message.
        QCOMPARE(openWithMenu(w, csv).objectName, QString());
        QCOMPARE(w.store()->document().channels.text(3, C::Receive), QStringLiteral("433.00000"));
        // No file of its own, and modified, so Save must ask for a name.
        QCOMPARE(w.documentFile(), QString());
        QVERIFY(w.store()->isModified());
        QString offered;
        QCOMPARE(fileCommand(w, QStringLiteral("saveAction"),
                             {{QStringLiteral("QFileDialog"),
                               [&offered](QWidget *dialog) {
                                   offered =
                                       dialog->findChild<QLineEdit *>(QStringLiteral("fileNameEdit"))->text();
                                   qobject_cast<QDialog *>(dialog)->reject();
                               }}}),
                 QStringList{QStringLiteral("QFileDialog")});
        // The offer is the table's base name with .dat, not the table itself.
        QCOMPARE(offered, QStringLiteral("field.dat"));
        // The table is never written over.
        QCOMPARE(fileBytes(csv), csvBytes);
    }

    // A file that is not whole is taken as far as it goes, and the user is told what was left as
    // it was; the plan stays marked as changed and has no file of its own, so Save asks.
    void openPartialFile()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("short.dat"));
        // The rich plan's encoded records; the first 48 are joined with commas and a line end,
        // making a file cut short.
        const QStringList records = Fixtures::recordsOf(DatFile::encode(Fixtures::richDocument()).value);
        writeBytes(path, records.mid(0, 48).join(QLatin1Char(',')).toLatin1() + "\r\n");
        MainWindow w;
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        const QString program = caption(w);
        const SeenModal seen = openWithMenu(w, path);
        QCOMPARE(seen.title, QStringLiteral("提示"));
        // The message counts the records read and names every part left as it was.
        QCOMPARE(
            seen.text,
            QStringLiteral("The file holds 48 of 135 records; channels 49-128, the function options, the "
                           "frequency mode and the DTMF groups were left as they were."));
        // Channel 1 comes from the file, within the 48 records read.
        QCOMPARE(w.store()->document().channels.text(1, C::Receive), QStringLiteral("438.50000"));
        QVERIFY(w.store()->isModified());
        // Marked changed, with no file name in the caption.
        QCOMPARE(caption(w), program + QLatin1Char('*'));
        QCOMPARE(w.documentFile(), QString());
        // Save asks, since the partial file is not the plan's own; cancelled, nothing is written.
        QCOMPARE(fileCommand(w, QStringLiteral("saveAction"), {cancelFileDialog()}),
                 QStringList{QStringLiteral("QFileDialog")});
        // 48×41+1 = 1969, which equals 48 records of 40 characters, 47 commas and the two-byte
        // line end: the file is as written.
        QCOMPARE(fileBytes(path).size(), 48 * 41 + 1); // untouched

        // Even when it changes nothing, such a file leaves the plan marked.
        MainWindow fresh;
        // A file holding only the first eight characters of a head: a message is shown, and the
        // plan is marked even so.
        writeBytes(path, "57040010");
        QCOMPARE(openWithMenu(fresh, path).objectName, QStringLiteral("QMessageBox"));
        QVERIFY(fresh.store()->isModified());
    }

    // Open and Save read and replace only regular files: a FIFO neither blocks the window nor is
    // replaced, a device is never turned into a file, and an oversized file is refused.
    void specialFiles_data()
    {
        QTest::addColumn<QString>("node");
        QTest::addColumn<bool>("save");
        QTest::addColumn<QString>("reason");
        // Opening a FIFO for reading with no writer would block; the refusal must name the pipe.
        QTest::newRow("open a FIFO") << "fifo" << false << "pipe (FIFO)";
        QTest::newRow("save over a FIFO") << "fifo" << true << "pipe (FIFO)";
        QTest::newRow("save over a link to a device") << "device" << true << "device";
        // Four .dat sizes and one byte more, with a valid-looking start.
        QTest::newRow("open a file far too large") << "big" << false << "too large";
    }
    void specialFiles()
    {
        QFETCH(QString, node);
        QFETCH(bool, save);
        QFETCH(QString, reason);
        QTemporaryDir dir;
        QString path = dir.filePath(QStringLiteral("node.dat"));
        // The native form of the path, for the POSIX calls below.
        const QByteArray native = QFile::encodeName(path);
        if (node == QStringLiteral("fifo")) {
            // A FIFO at the path itself.
            QCOMPARE(::mkfifo(native.constData(), 0600), 0);
        } else if (node == QStringLiteral("device")) {
            // Made in the test's folder: never a write near the machine's own /dev/null.
            if (::mknod(native.constData(), S_IFCHR | 0666, makedev(1, 3)) != 0)
                QSKIP("this process may not make a device node");
            // A symbolic link to the node; Save goes through the link, while the stat checks below
            // look at the node itself.
            QVERIFY(QFile::link(path, dir.filePath(QStringLiteral("link.dat"))));
            path = dir.filePath(QStringLiteral("link.dat"));
        } else {
            // Filled with 'F', with the first eight bytes replaced so the file starts like a .dat
            // file.
            writeBytes(path, QByteArray(4 * DatFile::kFileSize + 1, 'F').replace(0, 8, "57040010"));
        }
        struct stat before {};
        // lstat on the node itself (not through the link): its type and inode number are compared
        // after the command.
        QCOMPARE(::lstat(native.constData(), &before), 0);
        MainWindow w;
        w.store()->setChannelText(1, C::Receive, QStringLiteral("438.50000"));
        const RadioDocument document = w.store()->document();
        bool done = false;
        // Save reports modally through closeNextModal; Open goes through the menu, where done
        // stays false.
        const SeenModal seen =
            save ? closeNextModal([&] { done = w.saveFile(path); }) : openWithMenu(w, path);
        QVERIFY(!done);
        // The message names the kind of node that was refused.
        QVERIFY2(seen.text.contains(reason), qPrintable(seen.text));
        // The plan is as it was and stays marked changed.
        QVERIFY(w.store()->document() == document);
        QVERIFY(w.store()->isModified());
        struct stat after {};
        QCOMPARE(::lstat(native.constData(), &after), 0);
        // Same type and inode: the node was not replaced with a regular file.
        QCOMPARE(after.st_mode, before.st_mode);
        QCOMPARE(after.st_ino, before.st_ino);
    }

    void portsInNaturalOrder_data()
    {
        QTest::addColumn<QStringList>("names");
        QTest::addColumn<QStringList>("sorted");
        // Digit runs compare by value, so COM2 comes before COM10.
        QTest::newRow("COM numbers") << QStringList{QStringLiteral("COM10"), QStringLiteral("COM2"),
                                                    QStringLiteral("COM1")}
                                     << QStringList{QStringLiteral("COM1"), QStringLiteral("COM2"),
                                                    QStringLiteral("COM10")};
        // Text before the digits compares first: ttyS sorts before ttyUSB, and within ttyS 1 comes
        // before 10.
        QTest::newRow("device paths")
            << QStringList{QStringLiteral("/dev/ttyUSB0"), QStringLiteral("/dev/ttyS10"),
                           QStringLiteral("/dev/ttyS1")}
            << QStringList{QStringLiteral("/dev/ttyS1"), QStringLiteral("/dev/ttyS10"),
                           QStringLiteral("/dev/ttyUSB0")};
        // Leading zeros do not change the value: 010 is 10, after 9.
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
        // Editable, so a port the scan cannot find can be typed.
        QVERIFY(w.portSelector()->isEditable());
        w.portSelector()->setEditText(QStringLiteral("/dev/pts/7"));
        QCOMPARE(w.selectedPort(), QStringLiteral("/dev/pts/7"));
        // Looking for ports again keeps what was typed.
        w.refreshPorts();
        QCOMPARE(w.selectedPort(), QStringLiteral("/dev/pts/7"));
    }

    // The first file dialog opens in the user's documents (the home folder without one), not in
    // the working folder: a program started from a menu often works in its own install folder.
    void firstFileDialogOpensInTheDocuments_data()
    {
        QTest::addColumn<bool>("withDocuments");
        QTest::newRow("documents") << true;
        QTest::newRow("home without documents") << false;
    }
    void firstFileDialogOpensInTheDocuments()
    {
        // Whether the home folder has a Documents folder.
        QFETCH(bool, withDocuments);
        QTemporaryDir home;
        QVERIFY(home.isValid());
        const QString documents = home.filePath(QStringLiteral("Documents"));
        if (withDocuments)
            QVERIFY(QDir().mkpath(documents));
        // HOME is restored at the end, so later tests see the real value.
        const QByteArray oldHome = qgetenv("HOME");
        qputenv("HOME", home.path().toLocal8Bit());
        // Without XDG_CONFIG_HOME, the documents location is looked up under HOME alone.
        qunsetenv("XDG_CONFIG_HOME"); // the documents folder follows HOME
        const QString oldCurrent = QDir::currentPath();
        // The working folder is moved to the temp folder, so a dialog opening in the working
        // folder would show a path other than the one expected.
        QDir::setCurrent(QDir::tempPath());
        QString shown;
        {
            MainWindow w;
            AccessFixtures::answerModals(
                {{QStringLiteral("QFileDialog"),
                  [&shown](QWidget *dialog) {
                      // The folder the first dialog opens in, read before Cancel.
                      shown = qobject_cast<QFileDialog *>(dialog)->directory().absolutePath();
                      qobject_cast<QFileDialog *>(dialog)->reject();
                  }}},
                [&w] { w.findChild<QAction *>(QStringLiteral("openAction"))->trigger(); });
        }
        QDir::setCurrent(oldCurrent);
        qputenv("HOME", oldHome);
        // Documents when it exists, else the home folder itself.
        QCOMPARE(shown, withDocuments ? documents : home.path());
    }
};

// Creates the application object and runs every test slot of the class; the moc include on the
// next line provides the meta-object for a QObject class declared in this .cpp file.
QTEST_MAIN(TestMainWindow)
#include "tst_mainwindow.moc"
