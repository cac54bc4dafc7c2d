// Undo and redo of every kind of step, through the widgets a user touches: each restores exactly
// what the editor held, names the step, and the modified flag follows the saved state.
#include "accessfixtures.h"
#include "editor/channelgrid.h"
#include "editor/documentstore.h"
#include "editor/dtmfgroupdialog.h"
#include "editor/mainwindow.h"
#include "editor/optionpanels.h"
#include "files/atomicfile.h"
#include "files/datfile.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QUndoStack>

namespace {

using C = ChannelColumn;
using Step = std::function<void(MainWindow &)>;

// Starts from the startup document and fills channel 1's receive frequency and decode tone and the
// first dual-audio group, so every step below begins from a document that is not the bare startup
// one.
RadioDocument plan()
{
    RadioDocument doc = RadioDocument::startup();
    doc.channels.setText(1, C::Receive, QStringLiteral("438.50000"));
    doc.channels.setText(1, C::Decode, QStringLiteral("67.0HZ"));
    doc.dtmfGroups[0] = QStringLiteral("12");
    return doc;
}

} // namespace

// Lets a std::function travel through QTest's data table, which addColumn<Step> and QFETCH(Step,
// ...) need.
Q_DECLARE_METATYPE(Step)

class TestUndo : public QObject {
    Q_OBJECT
private:
    // Holds the .dat file written by undoAfterOpenRestoresWhatWasThere; QTemporaryDir removes it
    // when the test object goes.
    QTemporaryDir m_dir;

private slots:
    // Opening and saving record recent files: keep them out of the user's settings.
    void initTestCase() { QStandardPaths::setTestModeEnabled(true); }

    // Each row gives a step driven through the widgets, the undo text it must leave on top of the
    // stack, and whether the store and the window's title flag are modified after it.
    void everyStepUndoesExactly_data()
    {
        QTest::addColumn<Step>("step");
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("leavesModified"); // New starts a fresh, unmodified document
        // Row 4 of the grid is channel 5 in the undo text, since rows count from 0; Return commits
        // the typed text and processEvents lets queued work reach the store before the test
        // compares documents.
        QTest::newRow("typed frequency with defaults") << Step([](MainWindow &w) {
            ChannelGrid *grid = w.grid();
            const QModelIndex cell = grid->model()->index(4, 1);
            grid->setCurrentIndex(cell);
            auto *box = qobject_cast<QLineEdit *>(grid->indexWidget(cell));
            QVERIFY(box);
            QTest::keyClicks(box, QStringLiteral("145.5"));
            QTest::keyClick(box, Qt::Key_Return);
            QCoreApplication::processEvents();
        }) << QStringLiteral("Enter channel 5, Receiving frequency (with defaults)")
                                                       << true;
        // setCurrentIndex alone does not emit activated, which Qt sends only for a user's choice,
        // so the step emits it itself to make the panel take the selection as the user's.
        QTest::newRow("panel selection") << Step([](MainWindow &w) {
            w.pages()->setCurrentIndex(1);
            auto *combo = w.findChild<QComboBox *>(QStringLiteral("sendTimeoutList"));
            QVERIFY(combo);
            combo->setCurrentIndex(10);
            emit combo->activated(10);
        }) << QStringLiteral("Set Send timeout:")
                                         << true;
        // Focus first so the key clicks land in the line edit; Return commits what was typed.
        QTest::newRow("panel text") << Step([](MainWindow &w) {
            w.pages()->setCurrentIndex(1);
            auto *box = w.findChild<QLineEdit *>(QStringLiteral("vfoFrequencyEdit"));
            QVERIFY(box);
            box->setFocus();
            QTest::keyClicks(box, QStringLiteral("446"));
            QTest::keyClick(box, Qt::Key_Return);
        }) << QStringLiteral("Set Receive mode:")
                                    << true;
        QTest::newRow("dual audio groups") << Step([](MainWindow &w) {
            DtmfGroupDialog dialog(w.store(), &w);
            QTest::keyClicks(dialog.codeEdit(3), QStringLiteral("*#9"));
            dialog.findChild<QPushButton *>(QStringLiteral("sureButton"))->click();
        }) << QStringLiteral("Edit dual audio groups")
                                           << true;
        // Tabs split columns and newlines split rows, so this text is two rows of two cells pasted
        // from row 9, column 1; the test expects an empty return.
        QTest::newRow("paste") << Step([](MainWindow &w) {
            w.grid()->setCurrentIndex(w.grid()->model()->index(9, 1));
            QVERIFY(w.grid()->pasteText(QStringLiteral("430\t431\n432\t433")).isEmpty());
        }) << QStringLiteral("Paste 2 x 2 cells")
                               << true;
        QTest::newRow("move channel") << Step([](MainWindow &w) {
            w.grid()->setCurrentIndex(w.grid()->model()->index(0, 0));
            w.grid()->moveChannelsDown();
        }) << QStringLiteral("Move channels 1 down")
                                      << true;
        // New is the one step that leaves an unmodified document, so its row expects false.
        QTest::newRow("new") << Step([](MainWindow &w) { w.newDocument(); }) << QStringLiteral("New")
                             << false;
    }
    // The window is shown and exposed before the step so the widgets it drives are laid out and
    // take keys; undo must give back the exact document, and the modified flag must flip, to
    // unmodified for ordinary steps (back at the saved fixture) and to modified for New (away from
    // its fresh document); redo must give the exact document the step produced.
    void everyStepUndoesExactly()
    {
        QFETCH(Step, step);
        QFETCH(QString, text);
        QFETCH(bool, leavesModified);
        MainWindow w;
        w.resize(1400, 800);
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        w.store()->replaceDocument(plan(), QStringLiteral("fixture"));
        // Makes the fixture the saved state, against which isModified is judged after the step and
        // after undo.
        w.store()->markSaved();
        const RadioDocument before = w.store()->document();
        step(w);
        const RadioDocument after = w.store()->document();
        // Without this, a step that changed nothing would pass every undo and redo check below.
        QVERIFY(!(after == before));
        QCOMPARE(w.store()->undoStack()->undoText(), text);
        QCOMPARE(w.store()->isModified(), leavesModified);
        QCOMPARE(w.isWindowModified(), leavesModified);
        w.store()->undoStack()->undo();
        QVERIFY(w.store()->document() == before);
        QCOMPARE(w.store()->isModified(),
                 !leavesModified); // back at the saved state, or away from the new one
        w.store()->undoStack()->redo();
        QVERIFY(w.store()->document() == after);
    }

    // The file differs from the plan at channel 77; opening it through the menu must show only the
    // file dialog, leave the editor unmodified, and one undo must bring back the plan and count as
    // modified.
    void undoAfterOpenRestoresWhatWasThere()
    {
        QVERIFY(m_dir.isValid());
        RadioDocument onDisk = RadioDocument::startup();
        onDisk.channels.setText(77, C::Receive, QStringLiteral("440.00000"));
        onDisk.channels.setText(77, C::Decode, QStringLiteral("0FF"));
        onDisk.channels.setText(77, C::Encode, QStringLiteral("0FF"));
        const QString path = m_dir.filePath(QStringLiteral("other.dat"));
        // The file is written atomically from the encoded startup-plus-channel-77 document, so the
        // open below reads a whole file.
        QVERIFY(writeFileAtomically(path, DatFile::encode(onDisk).value).ok());

        MainWindow w;
        w.store()->replaceDocument(plan(), QStringLiteral("fixture"));
        const RadioDocument mine = w.store()->document();
        // namesOf lists the dialogs that appeared during the open; only the file dialog may have
        // shown.
        QCOMPARE(AccessFixtures::namesOf(AccessFixtures::openThroughMenu(&w, path)),
                 QStringList{QStringLiteral("QFileDialog")});
        QVERIFY(!w.store()->isModified());
        QCOMPARE(w.store()->document().channels.text(77, C::Receive), QStringLiteral("440.00000"));
        // Open decodes onto what was there: channel 1 of the plan is overwritten by the file's
        // empty record.
        QCOMPARE(w.store()->document().channels.text(1, C::Receive), QString());
        w.store()->undoStack()->undo();
        QVERIFY(w.store()->document() == mine);
        QVERIFY(w.store()->isModified()); // the editor no longer matches the file
    }
};

QTEST_MAIN(TestUndo)
#include "tst_undo.moc"
