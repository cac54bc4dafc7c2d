// The " Dual audio group" page and its dialog (dualAudioGroupDialog) as a user drives them: real keys and
// clicks.
#include "editor/documentstore.h"
#include "editor/dtmfgroupdialog.h"
#include "editor/dtmfgrouppage.h"

#include <QApplication>
#include <QClipboard>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QTest>
#include <QTestEventList>
#include <QUndoStack>

namespace {

// Entries 0 to 7 are groups 1 to 8. Group 4 already holds seven characters, the length the key
// filter stops at, and groups 3 and 6 are empty.
DtmfGroups fixtureGroups()
{
    return {QStringLiteral("123"),     QStringLiteral("A*#"), QString(),
            QStringLiteral("1234567"), QStringLiteral("D"),   QString(),
            QStringLiteral("#0"),      QStringLiteral("9")};
}

// The page in its own window, its store holding a few codes (set up, then the undo history cleared).
struct Fixture {
    // The store is declared before the page, so it exists when the page receives its address and
    // is destroyed after the page.
    DocumentStore store;
    DtmfGroupPage page{&store};

    // The undo history is cleared after loading the codes, so steps() counts only what a test
    // does. The page is shown and made active so that key events reach it.
    Fixture()
    {
        store.setDtmfGroups(fixtureGroups());
        store.undoStack()->clear();
        page.show();
        page.activateWindow();
        (void)QTest::qWaitForWindowActive(&page);
    }

    // Groups are numbered from 1 as on screen. The result is null if no label has that name.
    QLabel *code(int group) { return page.findChild<QLabel *>(QStringLiteral("groupCode%1").arg(group)); }
    int steps() { return store.undoStack()->count(); }

    DtmfGroups shownOnPage()
    {
        DtmfGroups shown;
        for (int n = 1; n <= kDtmfGroupCount; ++n)
            shown[static_cast<size_t>(n - 1)] = code(n)->text();
        return shown;
    }

    // Clicks the page's button and waits for the dialog to take the focus.
    DtmfGroupDialog *openDialog()
    {
        // A dialog closed before is deleted on the next turn of the event loop.
        if (!QTest::qWaitFor([this] { return page.findChildren<DtmfGroupDialog *>().isEmpty(); }))
            return nullptr;
        // The dialog is looked up as a child of the page once the click returns. If none appeared,
        // null is returned and the caller's QVERIFY fails.
        QTest::mouseClick(page.findChild<QPushButton *>(QStringLiteral("editGroupsButton")), Qt::LeftButton);
        auto *dialog = page.findChild<DtmfGroupDialog *>();
        if (dialog)
            (void)QTest::qWaitForWindowActive(dialog);
        return dialog;
    }
};

QString nameOf(QWidget *w)
{
    // A null focus widget is reported as "(none)", so a comparison of focus names fails with a
    // readable value instead of crashing.
    return w ? w->objectName() : QStringLiteral("(none)");
}

// The widget of the same row standing to the left of w.
QLabel *leftNeighbour(QWidget *w)
{
    // Geometries are compared in the parent's coordinates, so only labels sharing w's parent are
    // considered. The first label found to the left that overlaps w vertically is returned, which
    // is not necessarily the nearest one.
    for (QLabel *label : w->parentWidget()->findChildren<QLabel *>()) {
        const QRect g = label->geometry();
        if (label != w && g.right() < w->geometry().left() && g.top() < w->geometry().bottom() &&
            g.bottom() > w->geometry().top())
            return label;
    }
    return nullptr;
}

} // namespace

class TestDtmfGroupDialog : public QObject {
    Q_OBJECT
private slots:
    void pageShowsTheStoredCodes();
    void dialogLoadsTheCodes();
    void keyFilter_data();
    void keyFilter();
    void pastedCode_data();
    void pastedCode();
    void sureStoresAllEightInOneStep();
    void closingWithoutSureStoresNothing_data();
    void closingWithoutSureStoresNothing();
    void tabOrder();
};

void TestDtmfGroupDialog::pageShowsTheStoredCodes()
{
    Fixture f;
    // The panel's object name is part of what this test fixes, alongside the button's text.
    QVERIFY(f.page.findChild<QWidget *>(QStringLiteral("dualAudioGroupPanel")));
    QCOMPARE(f.page.findChild<QPushButton *>(QStringLiteral("editGroupsButton"))->text(),
             QStringLiteral("Dual audio group"));
    QCOMPARE(f.shownOnPage(), fixtureGroups());
    for (int n = 1; n <= kDtmfGroupCount; ++n) {
        QLabel *caption = leftNeighbour(f.code(n));
        QVERIFY(caption);
        QCOMPARE(caption->text(), QStringLiteral("group%1:").arg(n));
    }

    // New empties every group; undo brings them back.
    f.store.replaceDocument(RadioDocument::cleared(), QStringLiteral("New"));
    QCOMPARE(f.shownOnPage(), DtmfGroups{});
    f.store.undoStack()->undo();
    QCOMPARE(f.shownOnPage(), fixtureGroups());
}

void TestDtmfGroupDialog::dialogLoadsTheCodes()
{
    Fixture f;
    DtmfGroupDialog *dialog = f.openDialog();
    QVERIFY(dialog);
    QCOMPARE(dialog->objectName(), QStringLiteral("dualAudioGroupDialog"));
    QCOMPARE(dialog->windowTitle(), QStringLiteral("Dual audio group"));
    // Any modality other than NonModal passes the check.
    QVERIFY(dialog->windowModality() != Qt::NonModal); // the main window waits for it
    QCOMPARE(dialog->findChild<QPushButton *>(QStringLiteral("sureButton"))->text(), QStringLiteral("Sure"));
    QCOMPARE(dialog->findChild<QPushButton *>(QStringLiteral("cancelButton"))->text(),
             QStringLiteral("Cancel"));
    for (int n = 1; n <= kDtmfGroupCount; ++n) {
        auto *box = dialog->findChild<QLineEdit *>(QStringLiteral("groupEdit%1").arg(n));
        QVERIFY(box);
        QCOMPARE(box->text(), fixtureGroups()[static_cast<size_t>(n - 1)]);
        QCOMPARE(box->toolTip(), QStringLiteral("please input 0~9 ,A,B,C,D,*,#"));
        QLabel *caption = leftNeighbour(box);
        QVERIFY(caption);
        QCOMPARE(caption->text(), QStringLiteral("group%1:").arg(n));
        // Each caption is the buddy of its box as well as standing to its left.
        QCOMPARE(caption->buddy(), box);
    }
    // The dialog is closed before the fixture, and with it the page, is destroyed.
    dialog->reject();
}

void TestDtmfGroupDialog::keyFilter_data()
{
    QTest::addColumn<int>("group"); // the box typed into; the fixture's code is its start text
    QTest::addColumn<QTestEventList>("events");
    QTest::addColumn<QString>("expected");

    // Builds the events for typing a string one key at a time. key() below builds a single key
    // press with optional modifiers.
    auto keys = [](const QString &typed) {
        QTestEventList events;
        events.addKeyClicks(typed);
        return events;
    };
    auto key = [](Qt::Key k, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
        QTestEventList events;
        events.addKeyClick(k, modifiers);
        return events;
    };

    // Group 4 holds "1234567", group 3 is empty, group 1 holds "123".
    QTest::newRow("eighth character refused") << 4 << keys(QStringLiteral("8")) << QStringLiteral("1234567");
    QTest::newRow("eighth: # and A refused too")
        << 4 << keys(QStringLiteral("#A")) << QStringLiteral("1234567");
    QTest::newRow("Backspace at seven") << 4 << key(Qt::Key_Backspace) << QStringLiteral("123456");
    QTestEventList overSelection = key(Qt::Key_A, Qt::ControlModifier);
    overSelection.addKeyClicks(QStringLiteral("9"));
    // Ctrl+A selects all seven characters, yet typing 9 still does not replace them. The limit is
    // applied without taking the selection into account.
    QTest::newRow("seven: a selection does not help") << 4 << overSelection << QStringLiteral("1234567");
    QTestEventList editing = key(Qt::Key_Home);
    editing.addKeyClick(Qt::Key_Delete);
    editing.addKeyClick(Qt::Key_End);
    editing.addKeyClicks(QStringLiteral("8"));
    // Traced from 1234567: Home moves to the start, Delete removes 1 leaving 234567, End moves
    // back, and 8 fits as the seventh character, giving 2345678.
    QTest::newRow("Home, Delete, End keep working") << 4 << editing << QStringLiteral("2345678");
    QTest::newRow("lower case a refused") << 3 << keys(QStringLiteral("a")) << QString();
    QTest::newRow("A to D accepted") << 3 << keys(QStringLiteral("ABCD")) << QStringLiteral("ABCD");
    QTest::newRow("E, F, lower b refused") << 3 << keys(QStringLiteral("EFb")) << QString();
    QTest::newRow("star and hash accepted") << 3 << keys(QStringLiteral("*#")) << QStringLiteral("*#");
    // Group 3 starts empty, so only the first seven digits typed are kept: 0123456.
    QTest::newRow("ten digits, seven taken")
        << 3 << keys(QStringLiteral("0123456789")) << QStringLiteral("0123456");
    QTest::newRow("blank, minus, plus refused") << 3 << keys(QStringLiteral(" -+")) << QString();
    // Traced from 123: a is refused, 4 gives 1234, the blank is refused, B gives 1234B, * gives
    // 1234B*, e is refused, and # gives 1234B*#, seven characters.
    QTest::newRow("mixed") << 1 << keys(QStringLiteral("a4 B*e#")) << QStringLiteral("1234B*#");
    QTest::newRow("Enter neither types nor stores") << 1 << key(Qt::Key_Return) << QStringLiteral("123");
}

void TestDtmfGroupDialog::keyFilter()
{
    QFETCH(int, group);
    QFETCH(QTestEventList, events);
    QFETCH(QString, expected);

    Fixture f;
    // A QPointer turns null if the dialog is deleted, so the visibility check below cannot touch a
    // deleted object.
    QPointer<DtmfGroupDialog> dialog = f.openDialog();
    QVERIFY(dialog);
    QLineEdit *box = dialog->codeEdit(group);
    box->setFocus();
    // The cursor is moved to the end without selecting, so typed keys append to the start text
    // instead of replacing it.
    box->end(false);
    events.simulate(box);
    QCOMPARE(box->text(), expected);
    // Typing alone never reaches the store nor closes the dialog.
    QVERIFY(dialog && dialog->isVisible());
    QCOMPARE(f.store.document().dtmfGroups, fixtureGroups());
    QCOMPARE(f.steps(), 0);
    dialog->reject();
}

void TestDtmfGroupDialog::pastedCode_data()
{
    QTest::addColumn<QString>("clipboard");
    // A pasted text is taken whole or not at all. Lower case or an eighth character leaves the
    // empty box unchanged rather than keeping a valid part.
    QTest::addColumn<QString>("expected"); // group 3, empty before
    QTest::newRow("a code") << QStringLiteral("12*#AD") << QStringLiteral("12*#AD");
    QTest::newRow("lower case refused") << QStringLiteral("12ab") << QString();
    QTest::newRow("eight characters refused") << QStringLiteral("12345678") << QString();
}

void TestDtmfGroupDialog::pastedCode()
{
    QFETCH(QString, clipboard);
    QFETCH(QString, expected);

    Fixture f;
    DtmfGroupDialog *dialog = f.openDialog();
    QVERIFY(dialog);
    // The clipboard is the system one, so its text is set just before the paste that reads it.
    QApplication::clipboard()->setText(clipboard);
    QTest::keyClick(dialog->codeEdit(3), Qt::Key_V, Qt::ControlModifier);
    QCOMPARE(dialog->codeEdit(3)->text(), expected);
    dialog->reject();
}

void TestDtmfGroupDialog::sureStoresAllEightInOneStep()
{
    Fixture f;
    QPointer<DtmfGroupDialog> dialog = f.openDialog();
    QVERIFY(dialog);
    // Empty group 1, fill group 3, shorten group 8.
    QTest::keyClick(dialog->codeEdit(1), Qt::Key_A, Qt::ControlModifier);
    // Select all, then Backspace, empties group 1. Group 8 holds "9", so End and Backspace below
    // empty it too.
    QTest::keyClick(dialog->codeEdit(1), Qt::Key_Backspace);
    QTest::keyClicks(dialog->codeEdit(3), QStringLiteral("*#0"));
    QTest::keyClick(dialog->codeEdit(8), Qt::Key_End);
    QTest::keyClick(dialog->codeEdit(8), Qt::Key_Backspace);
    QTest::mouseClick(dialog->findChild<QPushButton *>(QStringLiteral("sureButton")), Qt::LeftButton);

    DtmfGroups expected = fixtureGroups();
    expected[0] = QString();
    expected[2] = QStringLiteral("*#0");
    expected[7] = QString();
    QCOMPARE(f.store.document().dtmfGroups, expected);
    QCOMPARE(f.shownOnPage(), expected);
    // Three boxes changed, yet Sure adds a single undo step for all eight groups.
    QCOMPARE(f.steps(), 1);
    // The dialog is deleted later, on the event loop, so this waits until the pointer becomes
    // null.
    QTRY_VERIFY(!dialog); // thrown away once closed

    // The next opening starts from what is stored now; Sure without a change makes no step.
    dialog = f.openDialog();
    QVERIFY(dialog);
    QCOMPARE(dialog->codeEdit(3)->text(), QStringLiteral("*#0"));
    // Sure with the codes unchanged adds no undo step, so the count stays at 1.
    QTest::mouseClick(dialog->findChild<QPushButton *>(QStringLiteral("sureButton")), Qt::LeftButton);
    QCOMPARE(f.steps(), 1);

    // One undo brings all eight back.
    f.store.undoStack()->undo();
    // The single undo step restores group 1, group 3 and group 8 together.
    QCOMPARE(f.shownOnPage(), fixtureGroups());
}

void TestDtmfGroupDialog::closingWithoutSureStoresNothing_data()
{
    QTest::addColumn<QString>("how");
    QTest::newRow("Cancel") << QStringLiteral("cancel");
    QTest::newRow("close box") << QStringLiteral("close");
    QTest::newRow("Escape") << QStringLiteral("escape");
}

void TestDtmfGroupDialog::closingWithoutSureStoresNothing()
{
    QFETCH(QString, how);

    Fixture f;
    QPointer<DtmfGroupDialog> dialog = f.openDialog();
    QVERIFY(dialog);
    // Both boxes are changed before closing, so any of the three ways to close would show up if it
    // stored something.
    QTest::keyClicks(dialog->codeEdit(3), QStringLiteral("555"));
    QTest::keyClick(dialog->codeEdit(1), Qt::Key_Backspace);
    if (how == QStringLiteral("cancel"))
        QTest::mouseClick(dialog->findChild<QPushButton *>(QStringLiteral("cancelButton")), Qt::LeftButton);
    else if (how == QStringLiteral("close"))
        QVERIFY(dialog->close()); // what the window's close box sends
    else
        QTest::keyClick(dialog->codeEdit(1), Qt::Key_Escape);
    // Whichever way the dialog was closed, it must end up deleted, as it is after Sure.
    QTRY_VERIFY(!dialog);

    QCOMPARE(f.store.document().dtmfGroups, fixtureGroups());
    QCOMPARE(f.shownOnPage(), fixtureGroups());
    QCOMPARE(f.steps(), 0);

    // Reopening shows the labels' texts, not what was typed before.
    dialog = f.openDialog();
    QVERIFY(dialog);
    // A new dialog is filled from the stored codes, so the typed 555 and the removed character are
    // gone.
    QCOMPARE(dialog->codeEdit(1)->text(), QStringLiteral("123"));
    QCOMPARE(dialog->codeEdit(3)->text(), QString());
    dialog->reject();
}

void TestDtmfGroupDialog::tabOrder()
{
    Fixture f;
    DtmfGroupDialog *dialog = f.openDialog();
    QVERIFY(dialog);
    // The first group's box must have the focus as soon as the dialog opens; QTRY_COMPARE waits
    // for it.
    QTRY_COMPARE(nameOf(QApplication::focusWidget()), QStringLiteral("groupEdit1"));
    QStringList order;
    // Ten Tab presses go through the seven remaining boxes and the two buttons, then wrap back to
    // the first box.
    for (int i = 0; i < 10; ++i) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        order << nameOf(QApplication::focusWidget());
    }
    const QStringList expected = {QStringLiteral("groupEdit2"),   QStringLiteral("groupEdit3"),
                                  QStringLiteral("groupEdit4"),   QStringLiteral("groupEdit5"),
                                  QStringLiteral("groupEdit6"),   QStringLiteral("groupEdit7"),
                                  QStringLiteral("groupEdit8"),   QStringLiteral("sureButton"),
                                  QStringLiteral("cancelButton"), QStringLiteral("groupEdit1")};
    QCOMPARE(order, expected);
    dialog->reject();
}

// Widgets need a full QApplication, which QTEST_MAIN provides here, unlike the GUI-less main of
// the diff tests.
QTEST_MAIN(TestDtmfGroupDialog)
#include "tst_dtmfgroupdialog.moc"
