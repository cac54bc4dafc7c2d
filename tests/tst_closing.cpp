// Closing the program on every path, with and without unsaved changes, and the Help and About
// windows the main window opens.
#include "accessfixtures.h"
#include "editor/channelgrid.h"
#include "editor/documentstore.h"
#include "editor/recentfiles.h"
#include "files/datfile.h"
#include "filesizelimit.h"

#include <QComboBox>
#include <QFileDialog>
#include <QMenuBar>
#include <QUndoStack>
#include <memory>

using namespace AccessFixtures;

namespace {

// Passed to every Session; the tests expect it as the caption's last part, after the file name and
// " - ".
const QString kCompany = QStringLiteral("Acme Radio");

// "window:what" from a table row, as the answer a user gives. A file dialog's "save" takes
// savePath, any other name that file in savePath's folder.
Answer answerFor(const QString &step, const QString &savePath)
{
    // Splits at the first colon only: "QFileDialog:closing.json" gives window "QFileDialog" and
    // what "closing.json", and any later colons stay in what.
    const QString window = step.section(QLatin1Char(':'), 0, 0);
    const QString what = step.section(QLatin1Char(':'), 1);
    // Any message box gets the OK answer, whatever follows the colon.
    if (window == QStringLiteral("QMessageBox"))
        return okBox();
    if (window == QStringLiteral("QFileDialog")) {
        // Captured by value because the lambda runs later, once the file dialog appears.
        return {window, [what, savePath](QWidget *w) {
                    auto *dialog = qobject_cast<QFileDialog *>(w);
                    if (what == QStringLiteral("cancel")) {
                        // Rejecting the dialog acts like its Cancel button, so no path is chosen.
                        dialog->reject();
                        return;
                    }
                    // "save" picks savePath itself. Any other text is taken as a file name in
                    // savePath's folder: with savePath .../unused.dat, "other.dat" gives
                    // .../other.dat and "asked" gives .../asked.
                    chooseFile(dialog, what == QStringLiteral("save")
                                           ? savePath
                                           : QFileInfo(savePath).dir().filePath(what));
                }};
    }
    // Closes the window through its title bar rather than with one of its buttons.
    if (what == QStringLiteral("close box"))
        return closeBoxOf(window);
    // Any other text is taken as the object name of a widget in that window, which is then
    // clicked.
    return clickIn(window, what);
}

// The texts of a window's labels, line by line from the top, each line from the left.
QList<QStringList> labelLines(QWidget *window)
{
    // Finds every label below the window, however deeply nested, hidden ones included; hidden
    // labels are skipped further down.
    QList<QLabel *> labels = window->findChildren<QLabel *>();
    // Positions are mapped into the window's own coordinates, so labels in different nested
    // layouts can be compared.
    const auto at = [window](QLabel *label) {
        return label->mapTo(window, QPoint(0, 0));
    };
    // Top to bottom, and left to right among labels whose tops are equal.
    std::sort(labels.begin(), labels.end(), [&](QLabel *a, QLabel *b) {
        return at(a).y() != at(b).y() ? at(a).y() < at(b).y() : at(a).x() < at(b).x();
    });
    QList<QStringList> lines;
    int lastY = -1000;
    for (QLabel *label : labels) {
        // Hidden labels are skipped before any grouping, so they never start a line or move lastY.
        if (!label->isVisible())
            continue;
        // A label whose top is within 3 pixels of the previous visible label joins that label's
        // line. Tops at 10 and 12 share a line and 10 and 14 do not; the test is against the
        // previous label only, so tops at 10, 12, 14 and 16 all make one line.
        if (lines.isEmpty() || at(label).y() - lastY > 3)
            lines.append(QStringList());
        lines.last() << label->text();
        lastY = at(label).y();
    }
    return lines;
}

// Turns UTF-8 literals into a QStringList so table rows can list their answers briefly.
QStringList steps(std::initializer_list<const char *> list)
{
    QStringList result;
    for (const char *s : list)
        result << QString::fromUtf8(s);
    return result;
}

// Types text into channel 1's receive cell, as a user does, without Enter.
void typeIntoChannelOne(MainWindow *main, const QString &text)
{
    // The grid must be shown on screen before a cell editor can be opened in it and sent keys.
    QVERIFY(QTest::qWaitForWindowExposed(main));
    ChannelGrid *grid = main->grid();
    // Row 0 is channel 1, and column 1 is its receive frequency.
    const QModelIndex cell = grid->model()->index(0, 1);
    grid->setCurrentIndex(cell);
    if (!grid->isEditing()) // the grid starts on that cell, its box closed until a key comes
        grid->edit(cell);
    // The open editor is the cell's index widget; the test requires it to be a line edit.
    auto *box = qobject_cast<QLineEdit *>(grid->indexWidget(cell));
    QVERIFY(box);
    // No Enter is sent, so the text stays in the editor and the store does not yet see a change.
    QTest::keyClicks(box, text);
}

const QString kEditedFrequency = QStringLiteral("438.50000");
// The bytes a saved .dat file starts with once channel 1 holds kEditedFrequency; tests compare
// file beginnings against it.
const QByteArray kEditedRecord = "57040010029D1910"; // channel 1 receives 438.50000

} // namespace

// Each test starts its own Session, drives the main window with a command, and answers the modal
// windows that come up from a script, in order. The scripts' window names are then compared with
// the windows actually met.
class TestClosing : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { prepareAccessTests(); }

    void closingPaths_data()
    {
        QTest::addColumn<QStringList>("before");  // what the user did in the editor first
        QTest::addColumn<QString>("path");        // "Exit", "Exit(X)" or "close box"
        QTest::addColumn<QStringList>("answers"); // to the windows that come up, in order
        // When true, writing files is limited to 100 bytes while the window is closing, so a save
        // made then fails.
        QTest::addColumn<bool>("diskFull");
        QTest::addColumn<bool>("closes");
        // Whether savedOnClosing exists once the closing attempt is over.
        QTest::addColumn<bool>("written");
        const QStringList nothing;
        const QStringList edit{QStringLiteral("edit")};
        const QString exitItem = QStringLiteral("Exit");
        const QString exitX = QStringLiteral("Exit(X)");
        const QString closeBox = QStringLiteral("close box");

        // No unsaved changes: the Exit commands ask through the close dialog, the close box does not ask.
        QTest::newRow("Exit, Sure") << nothing << exitItem << steps({"closeDialog:sureButton"}) << false
                                    << true << false;
        QTest::newRow("Exit(X), Sure")
            << nothing << exitX << steps({"closeDialog:sureButton"}) << false << true << false;
        QTest::newRow("Exit, Cancel")
            << nothing << exitItem << steps({"closeDialog:cancelButton"}) << false << false << false;
        QTest::newRow("Exit(X), the close dialog's close box")
            << nothing << exitX << steps({"closeDialog:close box"}) << false << false << false;
        // Closing through the close box with nothing unsaved shows no window at all.
        QTest::newRow("close box") << nothing << closeBox << nothing << false << true << false;

        // Unsaved changes: the question about them comes first, and instead of the close dialog.
        QTest::newRow("Exit, unsaved, Discard")
            << edit << exitItem << steps({"unsavedChanges:discard"}) << false << true << false;
        QTest::newRow("close box, unsaved, Discard")
            << edit << closeBox << steps({"unsavedChanges:discard"}) << false << true << false;
        QTest::newRow("Exit(X), unsaved, Save")
            << edit << exitX << steps({"unsavedChanges:save", "QFileDialog:save"}) << false << true << true;
        QTest::newRow("close box, unsaved, Save")
            << edit << closeBox << steps({"unsavedChanges:save", "QFileDialog:save"}) << false << true
            << true;
        QTest::newRow("close box, unsaved, Cancel")
            << edit << closeBox << steps({"unsavedChanges:cancel"}) << false << false << false;
        QTest::newRow("Exit, unsaved, the question's close box")
            << edit << exitItem << steps({"unsavedChanges:close box"}) << false << false << false;
        QTest::newRow("close box, unsaved, Save, file dialog cancelled")
            << edit << closeBox << steps({"unsavedChanges:save", "QFileDialog:cancel"}) << false << false
            << false;
        // Names do not fit a .dat file: closing goes on only once they are kept or let go.
        const QStringList named{QStringLiteral("edit with a name")};
        // The .dat file is already written when the names question comes up; cancelling its JSON
        // copy then stops the closing, which leaves the file in place.
        QTest::newRow("close box, unsaved names, Save, JSON copy cancelled")
            << named << closeBox
            << steps({"unsavedChanges:save", "QFileDialog:save", "namesLeftOutBox:alsoJsonButton",
                      "QFileDialog:cancel"})
            << false << false << true;
        // The JSON copy goes beside closing.dat, in the same folder, as closing.json.
        QTest::newRow("close box, unsaved names, Save, JSON copy saved")
            << named << closeBox
            << steps({"unsavedChanges:save", "QFileDialog:save", "namesLeftOutBox:alsoJsonButton",
                      "QFileDialog:closing.json"})
            << false << true << true;
        QTest::newRow("Exit, unsaved names, Save without them")
            << named << exitItem
            << steps({"unsavedChanges:save", "QFileDialog:save", "namesLeftOutBox:withoutNamesButton"})
            << false << true << true;
        // The failed save is reported in a message box; after OK the window stays open and no
        // closing.dat is left behind.
        QTest::newRow("Exit, unsaved, Save fails on a full disk")
            << edit << exitItem << steps({"unsavedChanges:save", "QFileDialog:save", "QMessageBox:ok"})
            << true << false << false;

        // The flag follows the document: undone, New, saved and opened plans have nothing unsaved.
        QTest::newRow("close box, edit undone")
            << steps({"edit", "undo"}) << closeBox << nothing << false << true << false;
        QTest::newRow("Exit, edit then New") << steps({"edit", "new"}) << exitItem
                                             << steps({"closeDialog:sureButton"}) << false << true << false;
        QTest::newRow("close box, edit then saved")
            << steps({"edit", "save"}) << closeBox << nothing << false << true << false;
        QTest::newRow("close box, edit then Open")
            << steps({"edit", "save", "edit", "open"}) << closeBox << nothing << false << true << false;
    }
    void closingPaths()
    {
        QFETCH(QStringList, before);
        QFETCH(QString, path);
        QFETCH(QStringList, answers);
        QFETCH(bool, diskFull);
        QFETCH(bool, closes);
        QFETCH(bool, written);
        // A new session for each row, so no document, file or modified flag carries over from the
        // row before.
        Session s("Secret9", kCompany.toLatin1());
        MainWindow *main = s.main;
        QVERIFY(main);
        // Held through a QPointer, which becomes null once the window is deleted; the checks after
        // a successful close rely on that.
        QPointer<LoginWindow> login = s.access.loginWindow();
        QVERIFY(login);
        const QString plan = s.files.dir.filePath(QStringLiteral("plan.dat"));
        const QString savedOnClosing = s.files.dir.filePath(QStringLiteral("closing.dat"));

        QString file; // the document's own file, named in the caption
        // New and Open ask about unsaved changes first; here the user lets them go.
        const QList<Answer> discard{clickIn(QStringLiteral("unsavedChanges"), QStringLiteral("discard"))};
        for (const QString &step : before) {
            if (step == QStringLiteral("edit")) {
                // Written straight into the store, not through the grid, so the document is
                // modified at once.
                main->store()->setChannelText(1, ChannelColumn::Receive, kEditedFrequency);
            } else if (step == QStringLiteral("edit with a name")) {
                main->store()->setChannelText(1, ChannelColumn::Receive, kEditedFrequency);
                main->store()->setChannelText(1, ChannelColumn::Name, QStringLiteral("Gate"));
            } else if (step == QStringLiteral("undo")) {
                main->store()->undoStack()->undo();
            } else if (step == QStringLiteral("new")) {
                answerModals(discard, [&] { clickToolbar(main, MainWindow::Command::New); });
                file.clear();
            } else if (step == QStringLiteral("save")) {
                QVERIFY(main->saveFile(plan));
                file = QStringLiteral("plan.dat");
            } else if (step == QStringLiteral("open")) {
                // Open asks about unsaved changes only when the document is modified, as it is in
                // the "edit, save, edit, open" row; otherwise the first answer list is empty.
                const QList<Answer> first = main->store()->isModified() ? discard : QList<Answer>();
                // The windows met are the given answers plus Open's own file dialog, hence one
                // more than the answers.
                QCOMPARE(namesOf(openThroughMenu(main, plan, first)).size(), first.size() + 1);
                file = QStringLiteral("plan.dat");
            }
        }
        const bool modified = main->store()->isModified();
        // The document is modified only when the last step is an edit, and "edit with a name"
        // counts because it also starts with "edit".
        QCOMPARE(modified, !before.isEmpty() && before.last().startsWith(QStringLiteral("edit")));
        // The caption carries the file's name and the mark of unsaved changes.
        const QString mark = modified ? QStringLiteral("*") : QString();
        // For example, "plan.dat* - Acme Radio" after an edit to a saved plan, and "Acme Radio*"
        // for an edited plan with no file.
        QCOMPARE(shownTitle(main),
                 file.isEmpty() ? kCompany + mark : file + mark + QStringLiteral(" - ") + kCompany);

        QList<Answer> script;
        QStringList expectedWindows;
        // The windows expected are the window parts of the answers, in the same order.
        for (const QString &step : answers) {
            script << answerFor(step, savedOnClosing);
            expectedWindows << step.section(QLatin1Char(':'), 0, 0);
        }
        const auto close = [&] {
            if (path == QStringLiteral("Exit")) {
                main->findChild<QAction *>(QStringLiteral("exitAction"))->trigger();
            } else if (path == QStringLiteral("Exit(X)")) {
                // A top-level item of the menu bar, clicked there.
                QAction *item = main->findChild<QAction *>(QStringLiteral("menuBarExitAction"));
                QMenuBar *bar = main->menuBar();
                // The Exit(X) item sits directly on the menu bar, so it is clicked at the centre
                // of its rectangle there rather than triggered.
                QTest::mouseClick(bar, Qt::LeftButton, {}, bar->actionGeometry(item).center());
            } else {
                pressCloseBox(main);
            }
        };
        QList<Met> met;
        {
            // The size limit lives only inside this block, so it ends before the checks below and
            // never reaches the next row.
            std::unique_ptr<FileSizeLimit> limit;
            if (diskFull)
                limit = std::make_unique<FileSizeLimit>(100);
            met = answerModals(script, close);
        }
        // The exact list of windows met, in order, so a window too many or too few fails the row.
        QCOMPARE(namesOf(met), expectedWindows);
        for (const Met &m : met) {
            if (m.name == QStringLiteral("closeDialog"))
                QCOMPARE(m.title, QStringLiteral("Message"));
            if (m.name == QStringLiteral("unsavedChanges"))
                QCOMPARE(m.text, unsavedChangesQuestion());
        }

        // A window that has closed is hidden, so visibility stands for whether the program closed.
        QCOMPARE(!main->isVisible(), closes);
        QCOMPARE(QFile::exists(savedOnClosing), written);
        if (written) {
            // A complete .dat image of DatFile::kFileSize bytes, not a partial one.
            QCOMPARE(fileBytes(savedOnClosing).size(), DatFile::kFileSize);
            QVERIFY(fileBytes(savedOnClosing).startsWith("57040010029D1910")); // channel 1 receives 438.50000
        }
        if (closes) {
            // The hidden login window went with it: no window of the program is left.
            QTRY_VERIFY(!login);
            for (QWidget *w : QApplication::topLevelWidgets())
                QVERIFY2(!w->isVisible(), qPrintable(nameOf(w)));
        } else {
            // When closing stops, the login window still exists but stays hidden, and the modified
            // flag is what it was before.
            QVERIFY(login);
            QVERIFY(!login->isVisible());
            QCOMPARE(main->store()->isModified(), modified);
        }
    }

    // A value typed into a cell and not yet committed is an unsaved change: the Exit commands
    // commit it and ask about it alone, not "Do you want to close ?" first.
    void exitWithATypedCell_data()
    {
        QTest::addColumn<QString>("path");
        QTest::addColumn<QStringList>("answers");
        QTest::addColumn<bool>("closes");
        QTest::addColumn<bool>("written");
        QTest::newRow("Exit, Discard")
            << QStringLiteral("Exit") << steps({"unsavedChanges:discard"}) << true << false;
        QTest::newRow("Exit(X), Cancel")
            << QStringLiteral("Exit(X)") << steps({"unsavedChanges:cancel"}) << false << false;
        QTest::newRow("Exit, Save") << QStringLiteral("Exit")
                                    << steps({"unsavedChanges:save", "QFileDialog:save"}) << true << true;
    }
    void exitWithATypedCell()
    {
        QFETCH(QString, path);
        QFETCH(QStringList, answers);
        QFETCH(bool, closes);
        QFETCH(bool, written);
        Session s("Secret9", kCompany.toLatin1());
        MainWindow *main = s.main;
        QVERIFY(main);
        const QString saved = s.files.dir.filePath(QStringLiteral("typed.dat"));
        // "438.5" is typed without Enter; the value expected afterwards is kEditedFrequency,
        // 438.50000, the form it takes once it is committed.
        typeIntoChannelOne(main, QStringLiteral("438.5"));
        QVERIFY(!main->store()->isModified()); // still in the cell editor

        QList<Answer> script;
        for (const QString &step : answers)
            script << answerFor(step, saved);
        const QList<Met> met = answerModals(script, [&] {
            if (path == QStringLiteral("Exit")) {
                main->findChild<QAction *>(QStringLiteral("exitAction"))->trigger();
            } else {
                QAction *item = main->findChild<QAction *>(QStringLiteral("menuBarExitAction"));
                QMenuBar *bar = main->menuBar();
                QTest::mouseClick(bar, Qt::LeftButton, {}, bar->actionGeometry(item).center());
            }
        });
        QStringList expected;
        for (const QString &step : answers)
            expected << step.section(QLatin1Char(':'), 0, 0);
        QCOMPARE(namesOf(met), expected);
        QCOMPARE(!main->isVisible(), closes);
        QCOMPARE(QFile::exists(saved), written);
        // A saved file starting with kEditedRecord shows the typed value was committed before it
        // was written.
        if (written)
            QVERIFY(fileBytes(saved).startsWith(kEditedRecord));
        if (!closes) {
            // After Cancel the typed value is kept, committed to the store, and still counts as
            // unsaved.
            QCOMPARE(main->store()->document().channels.text(1, ChannelColumn::Receive), kEditedFrequency);
            QVERIFY(main->store()->isModified());
        }
    }

    // New and Open never drop unsaved changes unasked: Save (in place when the plan has a file),
    // Discard, or Cancel, the question closing asks.
    void replacingAsksFirst_data()
    {
        QTest::addColumn<QString>("command"); // a toolbar action's name, or "recent" (Recent files)
        QTest::addColumn<QString>("edit");    // "stored", "typed" (left in the cell editor) or "none"
        QTest::addColumn<bool>("hasFile");    // the plan was saved as plan.dat before the edit
        QTest::addColumn<QStringList>("answers");
        QTest::addColumn<bool>("replaced");
        QTest::addColumn<QString>("savedTo"); // the file that must hold the edit afterwards

        // An empty savedTo means no file has to hold the edit afterwards.
        const QString none;
        const QString stored = QStringLiteral("stored");
        const QString n = QStringLiteral("newAction");
        const QString o = QStringLiteral("openAction");
        QTest::newRow("New, Discard")
            << n << stored << false << steps({"unsavedChanges:discard"}) << true << none;
        QTest::newRow("New, Cancel") << n << stored << false << steps({"unsavedChanges:cancel"}) << false
                                     << none;
        QTest::newRow("New, the question's close box")
            << n << stored << false << steps({"unsavedChanges:close box"}) << false << none;
        // A name typed without an extension is saved as .dat.
        QTest::newRow("New, Save asks for a name")
            << n << stored << false << steps({"unsavedChanges:save", "QFileDialog:asked"}) << true
            << QStringLiteral("asked.dat");
        QTest::newRow("New, Save, file dialog cancelled")
            << n << stored << false << steps({"unsavedChanges:save", "QFileDialog:cancel"}) << false << none;
        // The plan already has plan.dat, so Save writes there and no file dialog comes up.
        QTest::newRow("New, Save in place")
            << n << stored << true << steps({"unsavedChanges:save"}) << true << QStringLiteral("plan.dat");
        QTest::newRow("New, typed cell, Cancel")
            << n << QStringLiteral("typed") << false << steps({"unsavedChanges:cancel"}) << false << none;
        QTest::newRow("New, nothing unsaved")
            << n << QStringLiteral("none") << false << QStringList() << true << none;
        QTest::newRow("Open, Cancel")
            << o << stored << false << steps({"unsavedChanges:cancel"}) << false << none;
        // The file dialog after Discard picks other.dat, in the same folder as unused.dat.
        QTest::newRow("Open, Discard")
            << o << stored << false << steps({"unsavedChanges:discard", "QFileDialog:other.dat"}) << true
            << none;
        QTest::newRow("Open, Save in place")
            << o << stored << true << steps({"unsavedChanges:save", "QFileDialog:other.dat"}) << true
            << QStringLiteral("plan.dat");
        QTest::newRow("Open, Discard, file dialog cancelled")
            << o << stored << false << steps({"unsavedChanges:discard", "QFileDialog:cancel"}) << false
            << none;
        QTest::newRow("Open, nothing unsaved")
            << o << QStringLiteral("none") << false << steps({"QFileDialog:other.dat"}) << true << none;
        QTest::newRow("Recent file, Cancel") << QStringLiteral("recent") << stored << false
                                             << steps({"unsavedChanges:cancel"}) << false << none;
        QTest::newRow("Recent file, Discard") << QStringLiteral("recent") << stored << false
                                              << steps({"unsavedChanges:discard"}) << true << none;
        // Read asks before its dialog; the plan goes only once a read has come in.
        const QString r = QStringLiteral("readAction");
        QTest::newRow("Read, Cancel")
            << r << stored << false << steps({"unsavedChanges:cancel"}) << false << none;
        QTest::newRow("Read, Save in place, read dialog cancelled")
            << r << stored << true << steps({"unsavedChanges:save", "readDialog:cancelButton"}) << false
            << QStringLiteral("plan.dat");
        QTest::newRow("Read, typed cell, Discard, read dialog cancelled")
            << r << QStringLiteral("typed") << false
            << steps({"unsavedChanges:discard", "readDialog:cancelButton"}) << false << none;
        QTest::newRow("Read, nothing unsaved")
            << r << QStringLiteral("none") << false << steps({"readDialog:cancelButton"}) << false << none;
    }
    void replacingAsksFirst()
    {
        QFETCH(QString, command);
        QFETCH(QString, edit);
        QFETCH(bool, hasFile);
        QFETCH(QStringList, answers);
        QFETCH(bool, replaced);
        QFETCH(QString, savedTo);
        Session s("Secret9", kCompany.toLatin1());
        MainWindow *main = s.main;
        QVERIFY(main);
        const QDir folder(s.files.dir.path());
        // The file to open: channel 77 in use.
        RadioDocument other = RadioDocument::startup();
        other.channels.setText(77, ChannelColumn::Receive, QStringLiteral("440.00000"));
        writeBytes(folder.filePath(QStringLiteral("other.dat")), DatFile::encode(other).value);
        // Registered as a recent file so that openRecentFile has an entry to open.
        RecentFiles().add(folder.filePath(QStringLiteral("other.dat")));
        // Saved before the edit, so Save on the unsaved-changes question can write in place with
        // no file dialog.
        if (hasFile)
            QVERIFY(main->saveFile(folder.filePath(QStringLiteral("plan.dat"))));
        if (edit == QStringLiteral("stored"))
            main->store()->setChannelText(1, ChannelColumn::Receive, kEditedFrequency);
        else if (edit == QStringLiteral("typed"))
            typeIntoChannelOne(main, QStringLiteral("438.5"));

        QList<Answer> script;
        QStringList expected;
        for (const QString &step : answers) {
            // A "save" answer would write unused.dat. The test ends by checking that file does not
            // exist, so only the named answers are ever used in this test.
            script << answerFor(step, folder.filePath(QStringLiteral("unused.dat")));
            expected << step.section(QLatin1Char(':'), 0, 0);
        }
        // Read's dialog is answered with Cancel in every Read row, so this port is never opened.
        main->portSelector()->setEditText(
            QStringLiteral("/dev/no-radio-here")); // never opened: Read is cancelled
        const QList<Met> met = answerModals(script, [&] {
            if (command == QStringLiteral("recent"))
                main->openRecentFile(folder.filePath(QStringLiteral("other.dat")));
            else
                clickToolbar(main, main->findChild<QAction *>(command));
        });
        QCOMPARE(namesOf(met), expected);
        for (const Met &m : met) {
            if (m.name == QStringLiteral("unsavedChanges"))
                QCOMPARE(m.text, unsavedChangesReplaceQuestion());
        }

        const RadioDocument &now = main->store()->document();
        // New replaces the plan with the cleared document; Open and Recent files replace it with
        // other.dat, recognised by channel 77.
        if (replaced && command == QStringLiteral("newAction"))
            QVERIFY(now == RadioDocument::cleared());
        else if (replaced)
            QCOMPARE(now.channels.text(77, ChannelColumn::Receive), QStringLiteral("440.00000"));
        if (replaced) {
            QVERIFY(!main->store()->isModified());
        } else if (edit != QStringLiteral("none")) {
            // Kept as it was, typed value included, and still unsaved unless it was saved.
            QCOMPARE(now.channels.text(1, ChannelColumn::Receive), kEditedFrequency);
            // A plan saved in place before a cancelled Read keeps its content but no longer counts
            // as modified, and then has no "*" in its caption.
            QCOMPARE(main->store()->isModified(), savedTo.isEmpty());
            QCOMPARE(shownTitle(main).contains(QLatin1Char('*')), savedTo.isEmpty());
        }
        if (!savedTo.isEmpty())
            QVERIFY(fileBytes(folder.filePath(savedTo)).startsWith(kEditedRecord));
        // A name typed without an extension must be saved as asked.dat, never as a bare "asked".
        QVERIFY(!QFile::exists(folder.filePath(QStringLiteral("asked"))));
        QVERIFY(!QFile::exists(folder.filePath(QStringLiteral("unused.dat"))));
    }

    void closingTheLoginWindowEndsTheProgram()
    {
        Folder f("Secret9", kCompany.toLatin1(), {});
        AccessController access(f.folder);
        // Starting the access controller shows the login window.
        access.start();
        QPointer<LoginWindow> login = access.loginWindow();
        QVERIFY(pressCloseBox(login));
        QTRY_VERIFY(!login);
        // Closing the login window ends the program without ever creating a main window.
        QVERIFY(!access.mainWindow());
    }

    void helpPage_data()
    {
        QTest::addColumn<QString>("from");
        QTest::newRow("toolbar Help") << QStringLiteral("toolbar");
        QTest::newRow("Help menu Help") << QStringLiteral("menu");
    }
    void helpPage()
    {
        QFETCH(QString, from);
        Session s("Secret9", kCompany.toLatin1());
        MainWindow *main = s.main;
        QVERIFY(main);
        QList<QStringList> lines;
        const QList<Met> met =
            answerModals({{QStringLiteral("helpWindow"),
                           [&](QWidget *w) {
                               // Read while the window is open, before the handler closes it
                               // through its close box.
                               lines = labelLines(w);
                               pressCloseBox(w);
                           }}},
                         [&] {
                             if (from == QStringLiteral("toolbar"))
                                 clickToolbar(main, MainWindow::Command::Help);
                             else
                                 main->findChild<QAction *>(QStringLiteral("helpAction"))->trigger();
                         });
        QCOMPARE(namesOf(met), QStringList{QStringLiteral("helpWindow")});
        // The Help window's caption is the program's title.
        QCOMPARE(met[0].title, appTitle());
        // Each inner list is one visual line of the window, its label texts in order from left to
        // right.
        const QList<QStringList> expected{
            {appTitle()},
            {QStringLiteral("软件使用:"),
             QStringLiteral("将对讲机通过连接线连接到电脑串口，并打开对讲机电源后可以进行读频和写频操作。")},
            {QStringLiteral("数据录入完后可以保存到电脑上，并可以进行操作。")},
            {QStringLiteral("在进行保存文件时，可以随便保存在电脑什么位置。")},
            {QStringLiteral("软件使用过程中如遇到以下问题可采取相应措施:")},
            {QStringLiteral("1.读写出现异常")},
            {QStringLiteral("解决办法："), QStringLiteral("(1)检查是否使用正确的端口号")},
            {QStringLiteral("(2)检查对讲机电源是否打开")},
            {QStringLiteral("(3)检查对讲机连接线是否有松动")},
            {QStringLiteral("2.读频注意事项"),
             QStringLiteral("(1)当接收频率或者发射频率为空时，不能选取对应表格其他选项")},
        };
        QCOMPARE(lines, expected);
    }

    void aboutPage()
    {
        Session s("Secret9", kCompany.toLatin1());
        MainWindow *main = s.main;
        QVERIFY(main);
        QList<QStringList> lines;
        const QList<Met> met =
            answerModals({{QStringLiteral("aboutWindow"),
                           [&](QWidget *w) {
                               lines = labelLines(w);
                               // Escape closes the About window.
                               QTest::keyClick(w, Qt::Key_Escape);
                           }}},
                         [&] { main->findChild<QAction *>(QStringLiteral("aboutAction"))->trigger(); });
        QCOMPARE(namesOf(met), QStringList{QStringLiteral("aboutWindow")});
        // The About window's caption is a fixed text, not the program's title.
        QCOMPARE(met[0].title, QStringLiteral("关于"));
        const QList<QStringList> expected{{appTitle()},
                                          {QStringLiteral("版本:") + QStringLiteral(RADIOPROG_VERSION)},
                                          {QStringLiteral("时间:2026年")}};
        QCOMPARE(lines, expected);
    }
};

QTEST_MAIN(TestClosing)
#include "tst_closing.moc"
