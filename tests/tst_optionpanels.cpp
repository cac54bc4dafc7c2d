// The "Function option" page as a user drives it: real keys and clicks, the store as the record.
#include "editor/documentstore.h"
#include "editor/frequencyedit.h"
#include "editor/optionpanels.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMainWindow>
#include <QScrollArea>
#include <QScrollBar>
#include <QStatusBar>
#include <QTest>
#include <QTestEventList>
#include <QUndoStack>
#include <QVBoxLayout>
#include <algorithm>

using F = FrequencyModeField;

// Drives the "Function option" page through real key clicks, mouse clicks, wheel events and pastes
// inside a shown window, and checks both the widgets and the DocumentStore behind them. Each test
// builds a fresh Fixture, which owns the store, the page and a second line edit to click into.
// Fixture's helpers find controls by object name, find their buddy labels, and read stored texts
// and the undo count. Each data-driven slot has a _data partner that declares columns and rows;
// the slot QFETCHes them with the same names and types. A committed edit must add exactly the
// counted undo steps, and a replaced or undone document must reach every control; declaring
// RadioDocument a metatype lets it be a data column.
Q_DECLARE_METATYPE(RadioDocument)

namespace {

// How a frequency box is left after typing.
enum class Commit { Enter, Tab, ClickElsewhere, None };

// The page in a window beside another text box to click into, as the user sees it, with the
// status bar that says why a key or a paste was not taken.
struct Fixture {
    // Declared before the window, so the store is built before the page that receives its address
    // and is destroyed after the window has deleted the page.
    DocumentStore store;
    QMainWindow window;
    // These initializers run in declaration order: the window exists before central, and central
    // before the page and the second edit that take it as parent, so the window owns and deletes
    // all three.
    QWidget *central = new QWidget(&window);
    FunctionOptionPage *page = new FunctionOptionPage(&store, central);
    // Serves only as a place for the focus to go, for Commit::ClickElsewhere and for tests that
    // leave a box without a key.
    QLineEdit *elsewhere = new QLineEdit(central);

    // The window is shown and activated because focus clicks and the hasFocus checks need an
    // active window; the wait's boolean result is dropped, and later QTRY_VERIFY checks on focus
    // are what fail if activation never happens.
    Fixture()
    {
        window.setCentralWidget(central);
        auto *layout = new QVBoxLayout(central);
        layout->addWidget(page);
        layout->addWidget(elsewhere);
        window.show();
        window.activateWindow();
        (void)QTest::qWaitForWindowActive(&window);
    }

    // Searches every descendant of the window by object name; it returns nullptr when no child of
    // type T has that name, which is why callers verify the pointer before using it.
    template<typename T = QWidget> T *control(const QString &name) { return window.findChild<T *>(name); }

    // Goes through the frequency-mode panel's own accessor rather than by object name, so it
    // returns the FrequencyEdit the panel uses for that field.
    FrequencyEdit *box(F field) { return page->frequencyMode()->frequencyEdit(field); }
    // Reads the committed text from the store's current document, not from the widget, so it
    // differs from the box's text until the edit is committed.
    QString stored(F field) const { return store.document().frequencyMode[field]; }
    // The number of commands on the store's undo stack; rows use it to prove that a commit made
    // one step or none.
    int steps() { return store.undoStack()->count(); }

    // Clicks the way a user does and waits for focus to arrive through the event loop; a failed
    // QTRY_VERIFY returns from this helper and marks the test as failed.
    void focus(QWidget *w)
    {
        // The click lands four pixels in and halfway down, for example at (4, 15) in a box 30
        // pixels tall.
        QTest::mouseClick(w, Qt::LeftButton, {}, QPoint(4, w->height() / 2));
        QTRY_VERIFY(w->hasFocus());
    }

    // ClickElsewhere reuses focus(), so it also waits until the second edit really holds the
    // focus.
    void leave(QWidget *w, Commit how)
    {
        switch (how) {
        case Commit::Enter:
            QTest::keyClick(w, Qt::Key_Return);
            break;
        case Commit::Tab:
            QTest::keyClick(w, Qt::Key_Tab);
            break;
        case Commit::ClickElsewhere:
            focus(elsewhere);
            break;
        case Commit::None:
            break;
        }
    }

    // The label standing for a control (its buddy), which the user reads beside it.
    QLabel *labelOf(QWidget *control)
    {
        for (QLabel *label : window.findChildren<QLabel *>()) {
            if (label->buddy() == control)
                return label;
        }
        return nullptr;
    }
};

// Both ends are included: numbers(1, 128) gives the 128 strings "1" to "128", and from greater
// than to gives an empty list.
QStringList numbers(int from, int to)
{
    QStringList out;
    for (int i = from; i <= to; ++i)
        out << QString::number(i);
    return out;
}

// Turns Latin-1 literals into a QStringList, so the row tables can list entries briefly.
QStringList l(std::initializer_list<const char *> texts)
{
    QStringList out;
    for (const char *t : texts)
        out << QString::fromLatin1(t);
    return out;
}

// Clears a box the way a user does: select everything, Backspace.
QTestEventList cleared()
{
    QTestEventList events;
    // Ctrl+A selects all of a line edit's text and Backspace removes the selection; each call
    // returns a fresh list, which typed() can extend.
    events.addKeyClick(Qt::Key_A, Qt::ControlModifier);
    events.addKeyClick(Qt::Key_Backspace);
    return events;
}

// The list is taken by value, so typed("12", cleared()) appends "12" after the clearing keys
// without touching the caller's list; with the default empty list the keys go into whatever the
// box already holds.
QTestEventList typed(const QString &keys, QTestEventList events = {})
{
    events.addKeyClicks(keys);
    return events;
}

} // namespace

// Each private slot is one test function; QtTest runs a slot once per row of the _data slot with
// the same name, or once when it has no _data partner.
class TestOptionPanels : public QObject {
    Q_OBJECT
private slots:
    void framesCarryTheirCaptions();
    void startupControls_data();
    void startupControls();
    void unitsStandRightOfTheFrequencyBoxes();
    void enteredFrequency_data();
    void enteredFrequency();
    void choosingAnEntryWritesTheStore_data();
    void choosingAnEntryWritesTheStore();
    void storeChangesUpdateEveryControl_data();
    void storeChangesUpdateEveryControl();
    void replacingDropsHalfTypedText();
    void commitEditsStoresWhatIsTyped();
    void undoShowsThePreviousFrequency();
    void wheelScrollsThePageNotTheList();
};

// Checks both group-box titles, then that each named control lies inside its frame; control()
// returns null for a missing name, which isAncestorOf does not accept, so the control's name
// appears as the failure message.
void TestOptionPanels::framesCarryTheirCaptions()
{
    Fixture f;
    auto *frame2 = f.control<QGroupBox>(QStringLiteral("functionOptionPanel"));
    auto *frame3 = f.control<QGroupBox>(QStringLiteral("frequencyModePanel"));
    QVERIFY(frame2 && frame3);
    QCOMPARE(frame2->title(), QStringLiteral("Optional mode"));
    QCOMPARE(frame3->title(), QStringLiteral("Frequency mode"));
    // Every control sits in its own frame.
    for (const char *name :
         {"modeList", "channelNumberList", "voiceList", "backlightList", "backlightColorList",
          "sendTimeoutList", "compandingList", "scramblingList", "noiseLevelList"})
        QVERIFY2(frame2->isAncestorOf(f.control(QLatin1String(name))), name);
    // The frequency-mode frame holds both line edits as well as its lists.
    for (const char *name :
         {"vfoFrequencyEdit", "vfoReceiveToneList", "vfoTransmitToneList", "vfoBandwidthList", "vfoPowerList",
          "vfoBusyLockoutList", "vfoSilentModeList", "vfoReceiveSignalingList", "vfoStartSignalingList",
          "vfoEndSignalingList", "offsetDirectionList", "offsetEdit", "stepList"})
        QVERIFY2(frame3->isAncestorOf(f.control(QLatin1String(name))), name);
}

// One row per control, named after it; for the two line edits the index is -1 and the entries are
// empty, so only the text is checked.
void TestOptionPanels::startupControls_data()
{
    QTest::addColumn<QString>("control");
    QTest::addColumn<QString>("label");
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("index");
    // All entries in order; for the two tone lists the leading ones, and their count.
    QTest::addColumn<QStringList>("entries");
    QTest::addColumn<int>("count");

    const QStringList offOn = l({"OFF", "ON"});
    const QStringList signaling =
        l({"OFF", "Dual audio group 1", "Dual audio group 2", "Dual audio group 3", "Dual audio group 4",
           "Dual audio group 5", "Dual audio group 6", "Dual audio group 7", "Dual audio group 8"});
    const QStringList tones = l({"0FF", "67.0HZ", "69.3HZ", "71.9HZ"});
    // A count below zero stands for "all entries": offOn gives 2. The tone rows pass 206, so the
    // box must hold 206 items while only the first four are compared.
    auto list = [](const char *control, const char *label, const char *text, int index,
                   const QStringList &entries, int count = -1) {
        QTest::newRow(control) << QString::fromLatin1(control) << QString::fromLatin1(label)
                               << QString::fromLatin1(text) << index << entries
                               << (count < 0 ? int(entries.size()) : count);
    };
    list("modeList", "Optional mode :", "Channel mode", 0, l({"Channel mode", "Frequency mode"}));
    list("channelNumberList", "Channel number:", "1", 0, numbers(1, 128));
    list("voiceList", "Voice switch:", "ON", 1, offOn);
    list("backlightList", "Background light switch:", "ON", 1, l({"OFF", "ON", "Automatic"}));
    list("backlightColorList", "Background light color:", "Highlight", 2, l({"Dark", "Bright", "Highlight"}));
    list("sendTimeoutList", "Send timeout:", "120", 4,
         l({"OFF", "30", "60", "90", "120", "150", "180", "210", "240", "270", "300"}));
    // The original caption starts with a line break; the text the user reads is the rest.
    list("compandingList", "Companding switch:", "OFF", 0, offOn);
    list("scramblingList", "Scrambling switch:", "OFF", 0, offOn);
    list("noiseLevelList", "Noise level:", "2", 2, numbers(0, 9));
    // The receive-frequency box starts empty, while the offset box starts with a nine-character
    // value.
    list("vfoFrequencyEdit", "Receive mode:", "", -1, {});
    list("vfoReceiveToneList", "Receiving sub audio:", "0FF", 0, tones, 206);
    list("vfoTransmitToneList", "Emission sub audio:", "0FF", 0, tones, 206);
    list("vfoBandwidthList", "Wide Narrow:", "Wide", 1, l({"Narrow", "Wide"}));
    list("vfoPowerList", "Power:", "High", 1, l({"Low", "High"}));
    list("vfoBusyLockoutList", "Busy lockout:", "OFF", 0, offOn);
    list("vfoSilentModeList", "Silent mode:", "QT/DQT", 0,
         l({"QT/DQT", "QT/DQT or  Receives signaling", "QT/DQT and Receives signaling"}));
    list("vfoReceiveSignalingList", "Receives signaling:", "OFF", 0, signaling);
    list("vfoStartSignalingList", "Transmitter start signaling:", "OFF", 0, signaling);
    list("vfoEndSignalingList", "Transmitter end signaling:", "OFF", 0, signaling);
    list("offsetDirectionList", "Difference frequency direction:", "OFF", 0, l({"OFF", "Plus", "Reduction"}));
    list("offsetEdit", "Difference frequency Frequency:", "10.000000", -1, {});
    list("stepList", "Step frequency:", "25K", 3, l({"5K", "10K", "12.5K", "25K", "50K"}));
}

// Builds a fresh window for every row, then requires a buddy label with exactly the expected text
// before checking the control itself.
void TestOptionPanels::startupControls()
{
    QFETCH(QString, control);
    QFETCH(QString, label);
    QFETCH(QString, text);
    QFETCH(int, index);
    QFETCH(QStringList, entries);
    QFETCH(int, count);

    Fixture f;
    QWidget *w = f.control(control);
    QVERIFY2(w, qPrintable(control));
    QLabel *caption = f.labelOf(w);
    QVERIFY(caption);
    QCOMPARE(caption->text(), label);
    // The label's right edge must be strictly less than the control's left edge, so the two may
    // not overlap.
    QVERIFY(caption->geometry().right() < w->geometry().left()); // the label stands to its left

    // qobject_cast gives null for any widget that is not a combo box; the else branch then
    // requires a line edit, so any other kind of widget fails.
    if (auto *box = qobject_cast<QComboBox *>(w)) {
        QVERIFY(!box->isEditable()); // only the entries can be chosen
        QCOMPARE(box->count(), count);
        QStringList items;
        // The loop runs over the expected entries rather than box->count(), so the tone rows
        // compare only their four leading items while the full count of 206 is checked above.
        for (int i = 0; i < entries.size(); ++i)
            items << box->itemText(i);
        QCOMPARE(items, entries);
        QCOMPARE(box->currentIndex(), index);
        QCOMPARE(box->currentText(), text);
    } else {
        auto *edit = qobject_cast<QLineEdit *>(w);
        QVERIFY(edit);
        QCOMPARE(edit->text(), text);
    }
}

// For each frequency box, looks for a "MHZ" label that starts right of the box's right edge and
// overlaps it vertically: a box spanning y 10 to 30 and a label spanning 12 to 28 count.
void TestOptionPanels::unitsStandRightOfTheFrequencyBoxes()
{
    Fixture f;
    const QList<QLabel *> labels = f.window.findChildren<QLabel *>();
    for (const char *name : {"vfoFrequencyEdit", "offsetEdit"}) {
        QWidget *box = f.control(QString::fromLatin1(name));
        const QRect r = box->geometry();
        const bool found = std::any_of(labels.begin(), labels.end(), [&](QLabel *label) {
            const QRect g = label->geometry();
            return label->text() == QStringLiteral("MHZ") && g.left() > r.right() && g.top() < r.bottom() &&
                   g.bottom() > r.top();
        });
        QVERIFY2(found, name);
    }
}

// Each row gives the keys to send, the text expected before the box is left, how it is left, and
// the resulting box text, stored text, undo steps and status-bar piece.
void TestOptionPanels::enteredFrequency_data()
{
    QTest::addColumn<int>("field");
    QTest::addColumn<QTestEventList>("events");
    QTest::addColumn<QString>("shown");     // the box after the keys, before it is left
    QTest::addColumn<int>("commit");        // Commit
    QTest::addColumn<QString>("completed"); // the box afterwards
    QTest::addColumn<QString>("stored");    // the store afterwards
    QTest::addColumn<int>("steps");         // undo steps made
    QTest::addColumn<QString>("clipboard"); // for the rows that paste with Ctrl+V
    QTest::addColumn<QString>("note");      // a piece of what the status bar says; "" for nothing

    // The fields are stored as ints because the column is an int; enteredFrequency casts them back
    // to FrequencyModeField.
    const int rx = int(F::Frequency);
    const int offset = int(F::Offset);
    // A null stored text means "the same as completed"; an empty note means the status bar must
    // say nothing. The "nothing is stored" row passes "" so the store stays empty while the box
    // shows "145".
    auto row = [](const char *name, int field, const QTestEventList &events, const char *shown, Commit commit,
                  const char *completed, int steps, const char *stored = nullptr, const char *clipboard = "",
                  const char *note = "") {
        QTest::newRow(name) << field << events << QString::fromLatin1(shown) << int(commit)
                            << QString::fromLatin1(completed)
                            << QString::fromLatin1(stored ? stored : completed) << steps
                            << QString::fromLatin1(clipboard) << QString::fromLatin1(note);
    };

    // Offset rows start with cleared() because that box starts with "10.000000"; the
    // receive-frequency rows type into an empty box. Completed texts are nine characters: "12"
    // gains a point and six zeros to become "12.000000".
    row("offsetEdit: 12, Enter", offset, typed(QStringLiteral("12"), cleared()), "12", Commit::Enter,
        "12.000000", 1);
    // An offset below 1 MHz: a first 0 is taken, and a first point gets its 0.
    row("offsetEdit takes a first 0", offset, typed(QStringLiteral("0.65"), cleared()), "0.65", Commit::Enter,
        "0.6500000", 1);
    row("offsetEdit puts 0 before a first point", offset, typed(QStringLiteral(".65"), cleared()), "0.65",
        Commit::Enter, "0.6500000", 1);
    // Typing 5, going Home and typing a point must give "0.5": the 0 is put before a point typed
    // at the start.
    QTestEventList pointBeforeDigits = typed(QStringLiteral("5"), cleared());
    pointBeforeDigits.addKeyClick(Qt::Key_Home);
    pointBeforeDigits.addKeyClicks(QStringLiteral("."));
    row("offsetEdit: a point typed at the start", offset, pointBeforeDigits, "0.5", Commit::Enter,
        "0.5000000", 1);
    QTestEventList pointOverAll;
    pointOverAll.addKeyClick(Qt::Key_A, Qt::ControlModifier);
    pointOverAll.addKeyClicks(QStringLiteral(".6"));
    row("offsetEdit: a point typed over the whole text", offset, pointOverAll, "0.6", Commit::Enter,
        "0.6000000", 1);
    // Eight digits plus a 0 and a point would make ten characters, so the point typed at the start
    // is refused without any status message; leaving then adds a trailing point to give nine.
    QTestEventList pointWithNoRoom = typed(QStringLiteral("12345678"), cleared());
    pointWithNoRoom.addKeyClick(Qt::Key_Home);
    pointWithNoRoom.addKeyClicks(QStringLiteral("."));
    row("offsetEdit: no room for 0 and a point", offset, pointWithNoRoom, "12345678", Commit::Enter,
        "12345678.", 1);
    row("offsetEdit takes 0 and point later", offset, typed(QStringLiteral("10.5"), cleared()), "10.5",
        Commit::Enter, "10.500000", 1);
    // Unlike the offset box, the receive-frequency box keeps a first point without a 0: ".5"
    // completes to ".50000000".
    row("vfoFrequencyEdit takes a first 0", rx, typed(QStringLiteral("0.5")), "0.5", Commit::Enter,
        "0.5000000", 1);
    row("vfoFrequencyEdit takes a first point", rx, typed(QStringLiteral(".5")), ".5", Commit::Enter,
        ".50000000", 1);
    row("vfoFrequencyEdit: 438.5, click elsewhere", rx, typed(QStringLiteral("438.5")), "438.5",
        Commit::ClickElsewhere, "438.50000", 1);
    row("vfoFrequencyEdit: 438.5, Tab", rx, typed(QStringLiteral("438.5")), "438.5", Commit::Tab, "438.50000",
        1);
    // The ninth character fills the box, so the tenth key, the final "1", is refused and the
    // status bar says why.
    row("tenth character refused", rx, typed(QStringLiteral("438.500001")), "438.50000", Commit::Enter,
        "438.50000", 1, nullptr, "", "at most 9 characters");
    // The letters, the minus and the blank are dropped and the comma becomes a point, leaving
    // "435."; the status text must contain the given piece.
    row("letters, minus and blank refused, the comma is the point", rx, typed(QStringLiteral("4a3-5, F")),
        "435.", Commit::Enter, "435.00000", 1, nullptr, "", "not \"F\"");
    // A comma is the decimal point where it is the only one; anything more says why it is refused.
    row("comma typed as the point", rx, typed(QStringLiteral("438,5")), "438.5", Commit::Enter, "438.50000",
        1);
    row("a blank refused", rx, typed(QStringLiteral("145 500")), "145500", Commit::Enter, "145500.00", 1,
        nullptr, "", "no blanks");
    // The comma after the point is refused, so "438.5,5" shows "438.55".
    row("a comma after the point refused", rx, typed(QStringLiteral("438.5,5")), "438.55", Commit::Enter,
        "438.55000", 1, nullptr, "", "one decimal point");
    row("a second point refused", offset, typed(QStringLiteral("1.2.5"), cleared()), "1.25", Commit::Enter,
        "1.2500000", 1, nullptr, "", "one decimal point");
    row("offsetEdit puts 0 before a first comma", offset, typed(QStringLiteral(",65"), cleared()), "0.65",
        Commit::Enter, "0.6500000", 1);
    row("eight digits get a point", rx, typed(QStringLiteral("43512500")), "43512500", Commit::Enter,
        "43512500.", 1);

    // With nine characters a key typed over a selection replaces it; without one only Backspace works.
    QTestEventList selectAndType;
    selectAndType.addKeyClick(Qt::Key_A, Qt::ControlModifier);
    selectAndType.addKeyClicks(QStringLiteral("5"));
    row("nine characters: typed over the selection", offset, selectAndType, "5", Commit::Enter, "5.0000000",
        1);
    // Shift+Left twice selects the last two zeros; "12" replaces them and the "3" finds no room,
    // giving "438.50012" with a status message.
    QTestEventList overPart = typed(QStringLiteral("438.50000"));
    overPart.addKeyClick(Qt::Key_Left, Qt::ShiftModifier);
    overPart.addKeyClick(Qt::Key_Left, Qt::ShiftModifier);
    overPart.addKeyClicks(QStringLiteral("123"));
    row("nine characters: two selected make room for two", rx, overPart, "438.50012", Commit::Enter,
        "438.50012", 1, nullptr, "", "at most 9 characters");
    // The box holds nine characters and nothing is selected, so the "1" typed at the start is
    // refused.
    QTestEventList noSelection = typed(QStringLiteral("438.50000"));
    noSelection.addKeyClick(Qt::Key_Home);
    noSelection.addKeyClicks(QStringLiteral("1"));
    row("nine characters: no selection, no room", rx, noSelection, "438.50000", Commit::Enter, "438.50000", 1,
        nullptr, "", "at most 9 characters");
    // The offset box starts full at nine characters; Backspace at the end leaves "10.00000", and
    // the 5 then fits to give "10.000005".
    QTestEventList backspaceAtNine;
    backspaceAtNine.addKeyClick(Qt::Key_End);
    backspaceAtNine.addKeyClick(Qt::Key_Backspace);
    backspaceAtNine.addKeyClicks(QStringLiteral("5"));
    row("nine characters: Backspace works", offset, backspaceAtNine, "10.000005", Commit::Enter, "10.000005",
        1);

    // Editing keys are not typed characters: Home, Delete and the arrows move and delete as usual.
    QTestEventList editing = typed(QStringLiteral("435"));
    editing.addKeyClick(Qt::Key_Home);
    editing.addKeyClick(Qt::Key_Delete);
    editing.addKeyClick(Qt::Key_Right);
    editing.addKeyClicks(QStringLiteral("9"));
    row("Home, Delete, arrows", rx, editing, "395", Commit::Enter, "395.00000", 1);

    // Clearing "10.000000" changes the text, so storing the empty text still makes one step.
    row("emptied box stays empty", offset, cleared(), "", Commit::Enter, "", 1);
    // No keys at all: leaving the box with its text unchanged must add no undo step.
    row("unchanged text makes no step", offset, {}, "10.000000", Commit::ClickElsewhere, "10.000000", 0);
    row("nothing is stored before the box is left", rx, typed(QStringLiteral("145")), "145", Commit::None,
        "145", 0, "");

    // Pasted text bypasses the key filter: it is held to digits and points, and checked when stored.
    QTestEventList paste = cleared();
    paste.addKeyClick(Qt::Key_V, Qt::ControlModifier);
    row("paste a frequency", rx, paste, "438.5", Commit::Enter, "438.50000", 1, nullptr, "438.5");
    // A rejected paste inserts nothing, so the box stays empty and leaving it makes no step.
    row("paste with letters refused", rx, paste, "", Commit::Enter, "", 0, nullptr, "438.5MHz", "not \"M\"");
    // A cell copied from the grid ends in a line break, which is no part of the value.
    row("paste a copied cell", rx, paste, "438.5", Commit::Enter, "438.50000", 1, nullptr, "438.5\n");
    row("paste a comma decimal", rx, paste, "438.5", Commit::Enter, "438.50000", 1, nullptr, "438,5");
    row("paste with a blank refused", rx, paste, "", Commit::Enter, "", 0, nullptr, "145 500", "no blanks");
    // The tab between two values is reported like a blank.
    row("paste of two values refused", rx, paste, "", Commit::Enter, "", 0, nullptr, "438.5\t440",
        "no blanks");
    row("paste too long for a frequency", rx, paste, "", Commit::Enter, "", 0, nullptr, "1234567890",
        "at most 9 characters");
    // Only typing is held to a leading digit in offsetEdit; a pasted offset is completed like any other.
    row("paste into offsetEdit below 1 MHz", offset, paste, "0.6", Commit::Enter, "0.6000000", 1, nullptr,
        "0.6");
}

// The clipboard is set for every row, empty when the row does not paste, before the keys are sent.
void TestOptionPanels::enteredFrequency()
{
    QFETCH(int, field);
    QFETCH(QTestEventList, events);
    QFETCH(QString, shown);
    QFETCH(int, commit);
    QFETCH(QString, completed);
    QFETCH(QString, stored);
    QFETCH(int, steps);
    QFETCH(QString, clipboard);
    QFETCH(QString, note);

    Fixture f;
    QApplication::clipboard()->setText(clipboard);
    const auto which = static_cast<F>(field);
    FrequencyEdit *box = f.box(which);
    f.focus(box);
    events.simulate(box);
    QCOMPARE(box->text(), shown);
    // The status message is read before the box is left, so the note covers the typing or paste
    // phase only.
    const QString said = f.window.statusBar()->currentMessage();
    QVERIFY2(note.isEmpty() ? said.isEmpty() : said.contains(note), qPrintable(said));

    // Leaving the box is the moment of commit; the three checks after it cover the completed text,
    // the store and the undo count.
    f.leave(box, static_cast<Commit>(commit));
    QCOMPARE(box->text(), completed);
    QCOMPARE(f.stored(which), stored);
    QCOMPARE(f.steps(), steps);
}

// Keyboard rows leave pick empty; mouse rows pass an empty key list and name the entry to click.
void TestOptionPanels::choosingAnEntryWritesTheStore_data()
{
    QTest::addColumn<QString>("control");
    QTest::addColumn<QTestEventList>("keys"); // chosen by keyboard
    QTest::addColumn<QString>("pick");        // or picked from the open list with the mouse
    QTest::addColumn<QString>("chosen");
    QTest::addColumn<int>("steps");

    QTestEventList up;
    up.addKeyClick(Qt::Key_Up);
    QTestEventList end;
    end.addKeyClick(Qt::Key_End);
    // Up moves the bandwidth list from Wide to Narrow; End moves the step list to its last entry,
    // 50K.
    QTest::newRow("vfoBandwidthList Up: Narrow")
        << QStringLiteral("vfoBandwidthList") << up << QString() << QStringLiteral("Narrow") << 1;
    QTest::newRow("stepList End: 50K")
        << QStringLiteral("stepList") << end << QString() << QStringLiteral("50K") << 1;
    QTest::newRow("modeList picked") << QStringLiteral("modeList") << QTestEventList()
                                     << QStringLiteral("Frequency mode") << QStringLiteral("Frequency mode")
                                     << 1;
    QTest::newRow("vfoReceiveToneList picked far down")
        << QStringLiteral("vfoReceiveToneList") << QTestEventList() << QStringLiteral("D754I")
        << QStringLiteral("D754I") << 1;
    QTest::newRow("vfoSilentModeList two blanks") << QStringLiteral("vfoSilentModeList") << QTestEventList()
                                                  << QStringLiteral("QT/DQT or  Receives signaling")
                                                  << QStringLiteral("QT/DQT or  Receives signaling") << 1;
    // Picking the entry already shown must change nothing and make no undo step.
    QTest::newRow("voiceList picked as it was") << QStringLiteral("voiceList") << QTestEventList()
                                                << QStringLiteral("ON") << QStringLiteral("ON") << 0;
}

// Chooses an entry with keys or the mouse, then finds which panel field the box belongs to and
// compares that field's stored text.
void TestOptionPanels::choosingAnEntryWritesTheStore()
{
    QFETCH(QString, control);
    QFETCH(QTestEventList, keys);
    QFETCH(QString, pick);
    QFETCH(QString, chosen);
    QFETCH(int, steps);

    Fixture f;
    auto *box = f.control<QComboBox>(control);
    QVERIFY(box);
    if (pick.isEmpty()) {
        // The focus is set directly, so the keys reach the closed combo box without opening its
        // list.
        box->setFocus();
        keys.simulate(box);
    } else {
        // The click opens the list; the entry is found by its text and scrolled into view, because
        // "D754I" lies far down a list of 206 tones.
        QTest::mouseClick(box, Qt::LeftButton);
        QAbstractItemView *view = box->view();
        QTRY_VERIFY(view->isVisible());
        const QModelIndex index = view->model()->index(box->findText(pick), 0);
        view->scrollTo(index);
        // The open list ignores a release that comes too soon after the click that opened it; on a
        // busy machine "too soon" can last longer than the double-click interval, so click again
        // while the list is still open.
        for (int attempt = 0; attempt < 10 && view->isVisible(); ++attempt) {
            // At most ten attempts, each waiting the double-click interval plus 50 ms; the loop
            // ends as soon as the list has closed.
            QTest::qWait(QApplication::doubleClickInterval() + 50);
            QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, view->visualRect(index).center());
        }
        QTRY_VERIFY(!view->isVisible());
    }
    QCOMPARE(box->currentText(), chosen);
    // The box is matched against every combo box of both panels; if none matches, stored stays
    // empty and the comparison with the chosen text fails.
    QString stored;
    for (int i = 0; i < kFunctionOptionCount; ++i) {
        const auto option = static_cast<FunctionOption>(i);
        if (f.page->functionOptions()->comboBox(option) == box)
            stored = f.store.document().functionOptions[option];
    }
    for (int i = 0; i < kFrequencyModeFieldCount; ++i) {
        const auto field = static_cast<F>(i);
        if (f.page->frequencyMode()->comboBox(field) == box)
            stored = f.store.document().frequencyMode[field];
    }
    QCOMPARE(stored, chosen);
    QCOMPARE(f.steps(), steps);
}

// One row clears every text and one changes a sample of fields, both lists and edits, from the
// startup document.
void TestOptionPanels::storeChangesUpdateEveryControl_data()
{
    QTest::addColumn<RadioDocument>("document");

    QTest::newRow("New: first entries, empty texts") << RadioDocument::cleared();

    RadioDocument read = RadioDocument::startup();
    read.functionOptions[FunctionOption::Mode] = QStringLiteral("Frequency mode");
    read.functionOptions[FunctionOption::ChannelNumber] = QStringLiteral("128");
    // An empty text matches no entry, so the list must show no selection.
    read.functionOptions[FunctionOption::NoiseLevel] = QString(); // no entry: nothing selected
    read.frequencyMode[F::Frequency] = QStringLiteral("145.50000");
    read.frequencyMode[F::RxTone] = QStringLiteral("D754I");
    read.frequencyMode[F::SilentMode] = QStringLiteral("QT/DQT and Receives signaling");
    read.frequencyMode[F::TxEndSignaling] = QStringLiteral("Dual audio group 8");
    read.frequencyMode[F::Offset] = QStringLiteral("0.6000000");
    read.frequencyMode[F::Step] = QStringLiteral("5K");
    QTest::newRow("read from a radio") << read;
}

// Types "433" without committing, so the box holds half-made text when the document is replaced.
void TestOptionPanels::storeChangesUpdateEveryControl()
{
    QFETCH(RadioDocument, document);

    Fixture f;
    // A half-made choice in a box must not survive either.
    f.focus(f.box(F::Frequency));
    QTest::keyClicks(f.box(F::Frequency), QStringLiteral("433"));
    // The replacement is one undo step named "Open", which the count checks below rely on.
    f.store.replaceDocument(document, QStringLiteral("Open"));

    auto expectShown = [&](QWidget *w, const QString &text) {
        if (auto *box = qobject_cast<QComboBox *>(w)) {
            QCOMPARE(box->currentIndex(), box->findText(text)); // -1 for the empty text
            QCOMPARE(box->currentText(), text);
        } else {
            QCOMPARE(qobject_cast<QLineEdit *>(w)->text(), text);
        }
    };
    for (int i = 0; i < kFunctionOptionCount; ++i) {
        const auto option = static_cast<FunctionOption>(i);
        expectShown(f.page->functionOptions()->comboBox(option), document.functionOptions[option]);
    }
    FrequencyModePanel *panel = f.page->frequencyMode();
    for (int i = 0; i < kFrequencyModeFieldCount; ++i) {
        const auto field = static_cast<F>(i);
        // comboBox() is null for the text fields, so the frequency edit is used; the static_cast
        // gives both branches of the conditional the same type.
        QWidget *w = panel->comboBox(field) ? static_cast<QWidget *>(panel->comboBox(field))
                                            : panel->frequencyEdit(field);
        expectShown(w, document.frequencyMode[field]);
    }

    // Showing the store's change wrote nothing back, and leaving the box now adds nothing.
    f.focus(f.elsewhere);
    QCOMPARE(f.steps(), 1);
    QCOMPARE(f.store.document(), document);

    // Undo comes back through the same path.
    f.store.undoStack()->undo();
    QCOMPARE(f.page->functionOptions()->comboBox(FunctionOption::BacklightColor)->currentText(),
             QStringLiteral("Highlight"));
    QCOMPARE(f.box(F::Offset)->text(), QStringLiteral("10.000000"));
    QCOMPARE(f.box(F::Frequency)->text(), QString());
}

// Only the DTMF group differs in the new document, so the frequency box is emptied only through
// the store's notice that the document is about to be replaced.
void TestOptionPanels::replacingDropsHalfTypedText()
{
    // The new document holds the same frequency-mode texts, so only aboutToReplace tells the box.
    Fixture f;
    FrequencyEdit *box = f.box(F::Frequency);
    f.focus(box);
    QTest::keyClicks(box, QStringLiteral("145"));
    RadioDocument opened = RadioDocument::startup();
    opened.dtmfGroups[0] = QStringLiteral("123");
    f.store.replaceDocument(opened, QStringLiteral("Open"));
    // After the replacement, leaving the box stores nothing: the field stays empty and the only
    // step is the replacement.
    QCOMPARE(box->text(), QString());
    f.leave(box, Commit::ClickElsewhere);
    QCOMPARE(f.stored(F::Frequency), QString());
    QCOMPARE(f.steps(), 1);
}

// commitEdits must store and complete the typed "5" while the focus is still in the box, giving
// "5.0000000" in both places.
void TestOptionPanels::commitEditsStoresWhatIsTyped()
{
    Fixture f;
    f.focus(f.box(F::Offset));
    cleared().simulate(f.box(F::Offset));
    QTest::keyClicks(f.box(F::Offset), QStringLiteral("5"));
    f.page->commitEdits(); // Save while the focus is still in the box
    QCOMPARE(f.stored(F::Offset), QStringLiteral("5.0000000"));
    QCOMPARE(f.box(F::Offset)->text(), QStringLiteral("5.0000000"));
}

// Two committed edits make two steps; each undo must show the text from before the matching edit,
// first "145.00000" and then the empty startup text.
void TestOptionPanels::undoShowsThePreviousFrequency()
{
    Fixture f;
    FrequencyEdit *box = f.box(F::Frequency);
    f.focus(box);
    QTest::keyClicks(box, QStringLiteral("145"));
    f.leave(box, Commit::Enter);
    // No refocus is needed; the keys are sent straight to the box.
    cleared().simulate(box);
    QTest::keyClicks(box, QStringLiteral("433.1"));
    f.leave(box, Commit::Enter);
    QCOMPARE(f.steps(), 2);
    f.store.undoStack()->undo();
    QCOMPARE(box->text(), QStringLiteral("145.00000"));
    f.store.undoStack()->undo();
    QCOMPARE(box->text(), QString());
}

// Shrinks the window so the page scrolls, then sends one wheel notch down over two lists and
// expects the page, not the list, to move.
void TestOptionPanels::wheelScrollsThePageNotTheList()
{
    Fixture f;
    f.window.resize(400, 200); // small enough for the page to scroll
    // Processing events lets the resize and layout take effect, so the scroll bar has a range
    // before it is checked.
    QCoreApplication::processEvents();
    auto *scroll = f.page->findChild<QScrollArea *>();
    QVERIFY(scroll);
    QVERIFY(scroll->verticalScrollBar()->maximum() > 0);
    const RadioDocument before = f.store.document();
    for (const char *name : {"modeList", "channelNumberList"}) {
        auto *box = f.control<QComboBox>(QLatin1String(name));
        QVERIFY(box);
        scroll->ensureWidgetVisible(box);
        const int index = box->currentIndex();
        const int scrolled = scroll->verticalScrollBar()->value();
        // An angle delta of (0, -120) is one standard wheel notch downwards, positioned at the
        // centre of the box.
        QWheelEvent event(box->rect().center(), box->mapToGlobal(box->rect().center()), QPoint(),
                          QPoint(0, -120), Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
        // Marking the event spontaneous makes it look like input from the window system.
        QSpontaneKeyEvent::setSpontaneous(&event);
        qApp->notify(box, &event); // as a real wheel arrives: sendEvent would make it synthetic
        // The list's entry must be unchanged, and the page must have scrolled unless it was
        // already at the bottom.
        QCOMPARE(box->currentIndex(), index);
        QVERIFY2(scroll->verticalScrollBar()->value() > scrolled ||
                     scroll->verticalScrollBar()->value() == scroll->verticalScrollBar()->maximum(),
                 name);
    }
    // No wheel step may have written anything into the document.
    QCOMPARE(f.store.document(), before);
}

// QTEST_MAIN creates the QApplication that widgets need and runs every slot; the moc include is
// needed because the Q_OBJECT class is declared in this .cpp file.
QTEST_MAIN(TestOptionPanels)
#include "tst_optionpanels.moc"
