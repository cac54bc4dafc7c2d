// The channel grid as a user drives it: real clicks and keys, the store as the record of truth.
#include "codec/documentrules.h"
#include "codec/tonetable.h"
#include "editor/channelgrid.h"
#include "editor/channeltablemodel.h"
#include "editor/choicebox.h"
#include "editor/documentstore.h"
#include "gridfixture.h"

#include <QAbstractItemModelTester>
#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QHeaderView>
#include <QLineEdit>
#include <QScrollBar>
#include <QSignalSpy>
#include <QSpontaneKeyEvent>
#include <QTest>
#include <QUndoStack>

namespace {

using C = ChannelColumn;

// Reads from the store's document, not from the grid or its model, so checks see what was actually
// stored.
QString cell(DocumentStore &store, int row, C column)
{
    return store.document().channels.text(row, column);
}

// A grid shown in a window, as the user sees it.
struct Fixture {
    // Declared before the grid, so it is built first and destroyed last, and the grid never
    // outlives the store it is given.
    DocumentStore store;
    ChannelGrid grid{&store};

    // A wide window, so that clicks land on visible cells. Keys and focus need the window exposed
    // and active; the wait's result is not checked.
    Fixture()
    {
        grid.resize(1400, 600);
        grid.show();
        grid.activateWindow();
        (void)QTest::qWaitForWindowExposed(&grid);
    }

    // Channels count from 1 and model rows from 0, so channel 6 is row 5. The cell is scrolled
    // into view first, so its rectangle lies in the viewport and the click reaches it.
    void click(int row, C column)
    {
        const QModelIndex index = grid.model()->index(row - 1, static_cast<int>(column));
        grid.scrollTo(index);
        QTest::mouseClick(grid.viewport(), Qt::LeftButton, {}, grid.visualRect(index).center());
    }

    // The grid opens its editors as index widgets, so this is null while no editor is open on the
    // cell.
    QWidget *editor(int row, C column)
    {
        return grid.indexWidget(grid.model()->index(row - 1, static_cast<int>(column)));
    }

    // Null for any editor that is not a line edit, such as a list. The name editor is a line edit
    // too and is reached the same way.
    QLineEdit *frequencyBox(int row, C column) { return qobject_cast<QLineEdit *>(editor(row, column)); }

    // A cell of an unused channel opens no editor; once the channel has a frequency, it does.
    QWidget *editorOnceInUse(int row, C column)
    {
        click(row, column);
        if (editor(row, column))
            return nullptr;
        typeFrequency(row, C::Receive, QStringLiteral("145"));
        click(row, column);
        return editor(row, column);
    }

    // Types into the frequency cell and presses Enter.
    void typeFrequency(int row, C column, const QString &keys)
    {
        click(row, column);
        QLineEdit *box = frequencyBox(row, column);
        QVERIFY(box);
        box->selectAll();
        QTest::keyClick(box, Qt::Key_Backspace);
        QTest::keyClicks(box, keys);
        QTest::keyClick(box, Qt::Key_Return);
        QCoreApplication::processEvents(); // the delegate commits on the next turn of the event loop
    }

    // Where a key goes as a user presses it: into the open list, else into the focused widget.
    static QWidget *keyTarget()
    {
        if (QWidget *popup = QApplication::activePopupWidget())
            return popup->focusWidget() ? popup->focusWidget() : popup;
        return QApplication::focusWidget();
    }

    // Presses keys as a user does: "<Enter>", "<Esc>", "<Down>", "<Ctrl+V>" and the like are those
    // keys, anything else is typed character by character.
    static void press(const QStringList &keys)
    {
        static const QHash<QString, QKeyCombination> named = {
            {QStringLiteral("<Enter>"), Qt::Key_Return},
            {QStringLiteral("<Esc>"), Qt::Key_Escape},
            {QStringLiteral("<Down>"), Qt::Key_Down},
            {QStringLiteral("<Up>"), Qt::Key_Up},
            {QStringLiteral("<Tab>"), Qt::Key_Tab},
            {QStringLiteral("<Backspace>"), Qt::Key_Backspace},
            {QStringLiteral("<Ctrl+End>"), Qt::CTRL | Qt::Key_End},
            {QStringLiteral("<Ctrl+Home>"), Qt::CTRL | Qt::Key_Home},
            {QStringLiteral("<Ctrl+V>"), Qt::CTRL | Qt::Key_V}};
        for (const QString &k : keys) {
            if (named.contains(k)) {
                QVERIFY(keyTarget());
                QTest::keyClick(keyTarget(), named.value(k).key(), named.value(k).keyboardModifiers());
                continue;
            }
            for (QChar c : k) {
                QVERIFY(keyTarget());
                QTest::keyClick(keyTarget(), c.toLatin1());
            }
        }
        QCoreApplication::processEvents();
    }

    // A wheel notch as the window system delivers it: to the widget under the pointer, passed on
    // to its parents while none takes it.
    static void wheel(QWidget *under, QPoint at, int delta)
    {
        QWheelEvent event(at, under->mapToGlobal(at), QPoint(), QPoint(0, delta), Qt::NoButton,
                          Qt::NoModifier, Qt::NoScrollPhase, false);
        QSpontaneKeyEvent::setSpontaneous(&event);
        qApp->notify(under, &event); // as QTest does: sendEvent would make it a synthetic one
    }

    // Texts go to the columns from Receive on, empty strings included. The whole document is
    // swapped through the store rather than edited cell by cell.
    void setRow(int row, const QStringList &texts)
    {
        RadioDocument doc = store.document();
        for (int c = 1; c <= texts.size(); ++c)
            doc.channels.setText(row, static_cast<C>(c), texts[c - 1]);
        store.replaceDocument(doc, QStringLiteral("fixture"));
    }
};

// The six option cells, Decode through BusyLockout, that a channel gets on its first frequency, in
// the order optionCells reads them.
const QStringList kDefaults = {QStringLiteral("0FF"),  QStringLiteral("0FF"), QStringLiteral("Wide"),
                               QStringLiteral("High"), QStringLiteral("ON"),  QStringLiteral("OFF")};

// Keys and cell texts in the data tables are ASCII, so a Latin-1 conversion suffices.
QStringList strings(std::initializer_list<const char *> texts)
{
    QStringList out;
    for (const char *t : texts)
        out << QString::fromLatin1(t);
    return out;
}

// Six cells, Decode through BusyLockout, in the order the column numbers run.
QStringList optionCells(DocumentStore &store, int row)
{
    QStringList out;
    for (int c = static_cast<int>(C::Decode); c <= static_cast<int>(C::BusyLockout); ++c)
        out << cell(store, row, static_cast<C>(c));
    return out;
}

} // namespace

class TestChannelGrid : public QObject {
    Q_OBJECT
private slots:
    void modelPassesTheTester()
    {
        DocumentStore store;
        ChannelTableModel model(&store);
        // The tester watches the model's signals while the store is replaced, a cell is set
        // through the model and that step is undone. Row index 2 is channel 3, which has a
        // frequency, so its Scan cell accepts the edit.
        QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::QtTest);
        RadioDocument doc = store.document();
        doc.channels.setText(3, C::Receive, QStringLiteral("438.50000"));
        store.replaceDocument(doc, QStringLiteral("x"));
        QVERIFY(model.setData(model.index(2, static_cast<int>(C::Scan)), QStringLiteral("OFF")));
        store.undoStack()->undo();
    }

    // A change to several channels at once redraws every one of them, not only the last, so that
    // the grid never shows text the channels no longer hold.
    void severalChannelsAreRedrawnTogether_data()
    {
        QTest::addColumn<QString>("step");
        QTest::newRow("paste") << QStringLiteral("paste");
        QTest::newRow("clear cells") << QStringLiteral("clear");
        QTest::newRow("undo of a paste") << QStringLiteral("undo");
        QTest::newRow("redo of a paste") << QStringLiteral("redo");
    }
    void severalChannelsAreRedrawnTogether()
    {
        // Paste puts three frequencies into channels 3 to 5. For clear, undo and redo that paste
        // happens first, and for redo it is also undone, so the step under watch is the one that
        // changes channels 3 to 5.
        QFETCH(QString, step);
        Fixture f;
        const QString threeChannels = QStringLiteral("145.00000\n146.00000\n147.00000");
        f.grid.setCurrentIndex(f.grid.model()->index(2, static_cast<int>(C::Receive)));
        if (step != QStringLiteral("paste"))
            QVERIFY(f.grid.pasteText(threeChannels).isEmpty());
        if (step == QStringLiteral("redo"))
            f.store.undoStack()->undo();
        const RadioDocument before = f.store.document();
        QSet<int> redrawn;
        QAbstractItemModel *model = f.grid.model();
        connect(model, &QAbstractItemModel::dataChanged, this,
                [&](const QModelIndex &topLeft, const QModelIndex &bottomRight) {
                    // Every change must cover column 1 through the last, the number column
                    // excluded. The rows it covers are recorded as channel numbers.
                    QCOMPARE(topLeft.column(), 1);
                    QCOMPARE(bottomRight.column(), kChannelColumnCount - 1);
                    for (int row = topLeft.row(); row <= bottomRight.row(); ++row)
                        redrawn.insert(row + 1);
                });
        if (step == QStringLiteral("paste")) {
            QVERIFY(f.grid.pasteText(threeChannels).isEmpty());
        } else if (step == QStringLiteral("clear")) {
            f.grid.selectionModel()->select(QItemSelection(model->index(2, static_cast<int>(C::Receive)),
                                                           model->index(4, static_cast<int>(C::Receive))),
                                            QItemSelectionModel::ClearAndSelect);
            f.grid.clearSelectedCells();
        } else if (step == QStringLiteral("undo")) {
            f.store.undoStack()->undo();
        } else {
            f.store.undoStack()->redo();
        }
        // Each of channels 3 to 5 must have changed, been redrawn, and show through the model what
        // the store holds.
        for (int row = 3; row <= 5; ++row) {
            QVERIFY2(cell(f.store, row, C::Receive) != before.channels.text(row, C::Receive),
                     qPrintable(step));
            QVERIFY2(redrawn.contains(row), qPrintable(QStringLiteral("channel %1 not redrawn").arg(row)));
            QCOMPARE(model->index(row - 1, static_cast<int>(C::Receive)).data().toString(),
                     cell(f.store, row, C::Receive));
        }
    }

    void headersAreTheGridTexts()
    {
        DocumentStore store;
        ChannelTableModel model(&store);
        // The model's headers are the grid's texts as they stand, padding included, whereas copy
        // gives "Silent mode" without its 15 blanks. Column 0 shows channel numbers 1 to 128 and
        // cannot be edited.
        QCOMPARE(model.headerData(0, Qt::Horizontal).toString(), QStringLiteral("Channel"));
        QCOMPARE(model.headerData(6, Qt::Horizontal).toString(), QStringLiteral("Powe"));
        QCOMPARE(model.headerData(9, Qt::Horizontal).toString(),
                 QStringLiteral("Silent mode") + QString(15, QLatin1Char(' ')));
        QCOMPARE(model.headerData(12, Qt::Horizontal).toString(),
                 QStringLiteral("Transmitter end signaling"));
        QCOMPARE(model.headerData(13, Qt::Horizontal).toString(), QStringLiteral("Name"));
        QCOMPARE(model.columnCount(), 14);
        QCOMPARE(model.data(model.index(0, 0)).toString(), QStringLiteral("1"));
        QCOMPARE(model.data(model.index(127, 0)).toString(), QStringLiteral("128"));
        QVERIFY(!(model.flags(model.index(5, 0)) & Qt::ItemIsEditable));
    }

    void startsWithNoEditorOpen()
    {
        Fixture f;
        QVERIFY(!f.grid.isEditing());
        for (int c = 0; c < kChannelColumnCount; ++c)
            QVERIFY(!f.editor(1, static_cast<C>(c)));
    }

    void typedFrequencyIsCompleted_data()
    {
        QTest::addColumn<QString>("keys");
        QTest::addColumn<QString>("stored");
        // A committed frequency gains a point if it has none and is padded with zeros to nine
        // characters. "435" becomes "435." and then "435.00000", while "12345678" takes only the
        // point. A lone point is kept as it is.
        QTest::newRow("whole MHz") << QStringLiteral("435") << QStringLiteral("435.00000");
        QTest::newRow("one digit") << QStringLiteral("4") << QStringLiteral("4.0000000");
        QTest::newRow("three decimals") << QStringLiteral("435.125") << QStringLiteral("435.12500");
        QTest::newRow("eight digits get a point")
            << QStringLiteral("12345678") << QStringLiteral("12345678.");
        // The second point is dropped as it is typed, leaving "1.23" to be padded.
        QTest::newRow("a second point is refused") << QStringLiteral("1.2.3") << QStringLiteral("1.2300000");
        QTest::newRow("a comma is the point") << QStringLiteral("438,5") << QStringLiteral("438.50000");
        QTest::newRow("lone point") << QStringLiteral(".") << QStringLiteral(".");
        // Refused keys are dropped as they are typed: of "4a3-5, " only 4, 3, 5 and the comma
        // arrive. The comma serves as the point, giving "435." and then "435.00000".
        QTest::newRow("letters refused") << QStringLiteral("4a3-5, ") << QStringLiteral("435.00000");
        // The nine-character limit drops every key after "435.12500".
        QTest::newRow("tenth key refused") << QStringLiteral("435.1250099") << QStringLiteral("435.12500");
    }
    void typedFrequencyIsCompleted()
    {
        QFETCH(QString, keys);
        QFETCH(QString, stored);
        Fixture f;
        // The first frequency of an unused channel fills the six option defaults but not Silent
        // mode or the other frequency, and the whole edit is one undo step.
        f.typeFrequency(1, C::Receive, keys);
        QCOMPARE(cell(f.store, 1, C::Receive), stored);
        QCOMPARE(optionCells(f.store, 1), kDefaults);
        QCOMPARE(cell(f.store, 1, C::SilentMode), QString());
        QCOMPARE(cell(f.store, 1, C::Transmit), QString()); // the other frequency is never written
        QCOMPARE(f.store.undoStack()->count(), 1);
    }

    // A refused key in a frequency box says why in the status bar; a comma alone is the point.
    void refusedFrequencyKeysSayWhy_data()
    {
        QTest::addColumn<QString>("keys");
        QTest::addColumn<QString>("stored");
        QTest::addColumn<QString>("note"); // a piece of the status bar's text; "" for none
        QTest::newRow("a comma is the point")
            << QStringLiteral("438,5") << QStringLiteral("438.50000") << QString();
        // A leading comma becomes the point, and zeros fill to nine characters: ".5" gives
        // ".50000000".
        QTest::newRow("a first comma") << QStringLiteral(",5") << QStringLiteral(".50000000") << QString();
        // The blank is dropped and the digits join: "145500" gets a point and two zeros.
        QTest::newRow("a blank") << QStringLiteral("145 500") << QStringLiteral("145500.00")
                                 << QStringLiteral("A frequency has no blanks");
        QTest::newRow("a second point") << QStringLiteral("1.2.3") << QStringLiteral("1.2300000")
                                        << QStringLiteral("A frequency has one decimal point");
        QTest::newRow("a comma after the point") << QStringLiteral("438.5,5") << QStringLiteral("438.55000")
                                                 << QStringLiteral("one decimal point");
        QTest::newRow("a letter") << QStringLiteral("43a8") << QStringLiteral("438.00000")
                                  << QStringLiteral("digits and one decimal point, not \"a\"");
        QTest::newRow("a tenth character") << QStringLiteral("438.500001") << QStringLiteral("438.50000")
                                           << QStringLiteral("at most 9 characters");
    }
    void refusedFrequencyKeysSayWhy()
    {
        QFETCH(QString, keys);
        QFETCH(QString, stored);
        QFETCH(QString, note);
        GridFixture f{ChannelTable{}};
        f.click(1, C::Receive);
        auto *box = qobject_cast<QLineEdit *>(QApplication::focusWidget());
        QVERIFY(box);
        QTest::keyClicks(box, keys);
        // The note is checked while the box is still open, before Enter commits, since it explains
        // a key as it is refused.
        QVERIFY2(note.isEmpty() ? f.note().isEmpty() : f.note().contains(note), qPrintable(f.note()));
        QTest::keyClick(box, Qt::Key_Return);
        QCoreApplication::processEvents();
        QCOMPARE(cell(f.store, 1, C::Receive), stored);
    }

    // Typing goes into the current cell or nowhere, never into a cell found by the typed letters;
    // Ctrl+End and Ctrl+Home go to the last and first cell, from an open box too.
    void typingNeverSearches_data()
    {
        // Channels 1 to 3 are named Home, Lake and Lark, so typing "Last" under a view's usual
        // keyboard search would move to a name beginning "La". The checks show the current cell
        // does not move.
        QTest::addColumn<int>("startColumn"); // clicked in channel 1
        QTest::addColumn<QString>("key");
        QTest::addColumn<bool>("lastInUse"); // whether channel 128 has a frequency
        QTest::addColumn<int>("row");        // the current cell afterwards
        QTest::addColumn<int>("column");
        QTest::addColumn<QString>("name128");
        QTest::addColumn<QString>("note");
        const int name = int(C::Name);
        // Channel 128 is unused: Ctrl+End still reaches its Name cell, but typing opens nothing
        // there, and the note says why.
        QTest::newRow("Ctrl+End from a channel number")
            << 0 << QStringLiteral("<Ctrl+End>") << false << 128 << name << QString()
            << QStringLiteral("Channel 128 is not in use");
        QTest::newRow("Ctrl+End from an open frequency box")
            << int(C::Receive) << QStringLiteral("<Ctrl+End>") << false << 128 << name << QString()
            << QStringLiteral("Channel 128 is not in use");
        QTest::newRow("Ctrl+End to a channel in use types its name")
            << 0 << QStringLiteral("<Ctrl+End>") << true << 128 << name << QStringLiteral("Last")
            << QString();
        // Ctrl+Home lands on channel 1's number, where nothing is typed.
        QTest::newRow("Ctrl+Home from an open name box")
            << name << QStringLiteral("<Ctrl+Home>") << false << 1 << 0 << QString()
            << QStringLiteral("The channel numbers are fixed");
    }
    void typingNeverSearches()
    {
        QFETCH(int, startColumn);
        QFETCH(QString, key);
        QFETCH(bool, lastInUse);
        QFETCH(int, row);
        QFETCH(int, column);
        QFETCH(QString, name128);
        QFETCH(QString, note);
        ChannelTable channels;
        for (int channel : {1, 2, 3}) {
            channels.setText(channel, C::Receive, QStringLiteral("14%1.00000").arg(channel));
            DocumentRules::fillChannelDefaults(channels, channel);
        }
        channels.setText(1, C::Name, QStringLiteral("Home"));
        channels.setText(2, C::Name, QStringLiteral("Lake"));
        channels.setText(3, C::Name, QStringLiteral("Lark"));
        if (lastInUse) {
            channels.setText(kChannelCount, C::Receive, QStringLiteral("446.00625"));
            DocumentRules::fillChannelDefaults(channels, kChannelCount);
        }
        GridFixture f(channels);
        // Counted after the fixture is built, so only steps made by the keys below count.
        const int steps = f.store.undoStack()->count();
        f.click(1, startColumn);
        Fixture::press({key});
        QCOMPARE(f.grid.currentIndex(), f.grid.model()->index(row - 1, column));
        QVERIFY(f.grid.viewport()->rect().intersects(f.grid.visualRect(f.grid.currentIndex()))); // shown
        // Typed letters either go into the current cell's editor or are dropped, and the current
        // cell must not move either way.
        Fixture::press({QStringLiteral("Last"), QStringLiteral("<Enter>")});
        QCOMPARE(f.grid.currentIndex(), f.grid.model()->index(row - 1, column));
        QCOMPARE(cell(f.store, 2, C::Name), QStringLiteral("Lake"));
        QCOMPARE(cell(f.store, 3, C::Name), QStringLiteral("Lark"));
        QCOMPARE(cell(f.store, 1, C::Name), QStringLiteral("Home"));
        QCOMPARE(cell(f.store, kChannelCount, C::Name), name128);
        // One step only when the name was stored in channel 128.
        QCOMPARE(f.store.undoStack()->count(), steps + (name128.isEmpty() ? 0 : 1));
        QVERIFY2(note.isEmpty() ? f.note().isEmpty() : f.note().contains(note), qPrintable(f.note()));
    }

    // A typed text that names no entry never traps the keys: Enter, an arrow key or Tab leaves the
    // cell as it was, and the status bar says why.
    void unknownTypedEntryLeavesTheCell_data()
    {
        QTest::addColumn<int>("column");
        QTest::addColumn<QStringList>("keys");
        // The clicked channel is 6: Down moves to 7 and Up to 5, while Enter and Tab leave the
        // current cell where it was.
        QTest::addColumn<int>("row");   // the current channel afterwards
        QTest::addColumn<bool>("open"); // whether the list is still open on the typed text
        QTest::addColumn<QString>("note");
        const int decode = int(C::Decode);
        const int encode = int(C::Encode);
        auto row = [](const char *name, int column, std::initializer_list<const char *> keys, int at,
                      bool open, const char *note) {
            QTest::newRow(name) << column << strings(keys) << at << open << QString::fromUtf8(note);
        };
        // CT/DCS Code is the Encode column's label. The note sums up the tone list by the ends of
        // its ranges.
        row("254.1, Enter", encode, {"254.1", "<Enter>"}, 6, false,
            "\"254.1\" is not in the list of CT/DCS Code (0FF, 67.0HZ .. 250.3HZ, D023N .. D754I), so the "
            "cell "
            "keeps 0FF.");
        row("754I, Down", decode, {"754I", "<Down>"}, 7, false,
            "\"754I\" is not in the list of CT/DCS Decode (0FF, 67.0HZ .. 250.3HZ, D023N .. D754I; did you "
            "mean "
            "\"D754I\"?), so the cell keeps 0FF.");
        row("754I, Up", decode, {"754I", "<Up>"}, 5, false, "so the cell keeps 0FF");
        row("254.1, Tab", encode, {"254.1", "<Tab>"}, 6, false, "so the cell keeps 0FF");
        row("Medium, Escape, Enter", int(C::Power), {"Medium", "<Esc>", "<Enter>"}, 6, false,
            "\"Medium\" is not in the list of Powe (High, Low), so the cell keeps High.");
        // While the list is open, the note already says what Enter would do. Once the text names
        // an entry, D754N, the note is gone.
        row("while typing, what Enter will do", decode, {"D75"}, 6, true,
            "\"D75\" is not in the list of CT/DCS Decode (0FF, 67.0HZ .. 250.3HZ, D023N .. D754I): Enter "
            "leaves "
            "the cell as it was.");
        row("mended, the note goes", decode, {"D75", "4N"}, 6, true, "");
        // Escape closes the list but keeps the typed text. Moving off then stores nothing, even
        // when the text is exactly an entry.
        row("an entry typed but not chosen", int(C::Bandwidth), {"Narrow", "<Esc>", "<Down>"}, 7, false,
            "\"Narrow\" was typed but not chosen (Enter chooses it), so the cell keeps Wide.");
    }
    void unknownTypedEntryLeavesTheCell()
    {
        QFETCH(int, column);
        QFETCH(QStringList, keys);
        QFETCH(int, row);
        QFETCH(bool, open);
        QFETCH(QString, note);
        ChannelTable channels;
        // Channels 1 to 8 are in use with defaults, so channel 6 and its neighbours open lists.
        for (int channel = 1; channel <= 8; ++channel) {
            channels.setText(channel, C::Receive, QStringLiteral("14%1.00000").arg(channel));
            DocumentRules::fillChannelDefaults(channels, channel);
        }
        GridFixture f(channels);
        f.click(6, column);
        QVERIFY(qobject_cast<ChoiceBox *>(QApplication::focusWidget()));
        Fixture::press(keys);
        // QTRY waits for the current cell to settle, since the move may follow the key's own
        // handling.
        QTRY_COMPARE(f.grid.currentIndex(), f.grid.model()->index(row - 1, column));
        // Only whether the typed text is still there to mend: where the list closed, the test
        // platform leaves no window active, and the next cell's editor closes at once for that.
        if (open)
            QVERIFY(f.grid.isEditing() && QApplication::activePopupWidget());
        // The grid's table must equal the one it was given: no key here stores anything.
        QVERIFY(f.table() == channels); // nothing stored
        QVERIFY2(note.isEmpty() ? f.note().isEmpty() : f.note().contains(note), qPrintable(f.note()));
    }

    // Ctrl+V with a cell clicked pastes the clipboard from that cell, as Edit > Paste does; only
    // while the user mends the text of a box does a single value go into the text.
    void ctrlVInAnOpenCell_data()
    {
        QTest::addColumn<int>("column");
        QTest::addColumn<QString>("typed"); // before Ctrl+V; then Enter
        QTest::addColumn<QString>("clipboard");
        // The cell right of the clicked one is Transmit for Receive, Power for Bandwidth and Name
        // for TxEndSignaling.
        QTest::addColumn<QStringList>("cells"); // the clicked cell and the one right of it afterwards
        QTest::addColumn<QString>("step");
        auto row = [](const char *name, C column, const char *typed, const char *clipboard,
                      std::initializer_list<const char *> cells, const char *step) {
            QTest::newRow(name) << int(column) << QString::fromUtf8(typed) << QString::fromUtf8(clipboard)
                                << strings(cells) << QString::fromUtf8(step);
        };
        // A trailing newline adds no row, so the undo text counts 1 x 2.
        row("a frequency cell takes a block", C::Receive, "", "440.1\t445.1\n", {"440.10000", "445.10000"},
            "Paste 1 x 2 cells");
        row("a frequency cell takes one value", C::Receive, "", "440.1", {"440.10000", "146.00000"},
            "Paste 1 x 1 cells");
        row("a list cell takes one value", C::Bandwidth, "", "Narrow\n", {"Narrow", "High"},
            "Paste 1 x 1 cells");
        row("a list cell takes a block", C::Bandwidth, "", "Narrow\tLow", {"Narrow", "Low"},
            "Paste 1 x 2 cells");
        row("a name cell takes one value", C::TxEndSignaling, "", "OFF\tHill", {"OFF", "Hill"},
            "Paste 1 x 2 cells");
        // Typed "44" and then the pasted "5.5" make "445.5" in the box. Enter commits it as an
        // edit of that cell, not as a paste.
        row("typed digits take a value into the box", C::Receive, "44", "5.5", {"445.50000", "146.00000"},
            "Edit channel 6, Receiving frequency");
        // A block on the clipboard replaces the typed digits with a grid paste.
        row("typed digits and a block: the grid's paste", C::Receive, "44", "440.1\t445.1",
            {"440.10000", "445.10000"}, "Paste 1 x 2 cells");
    }
    void ctrlVInAnOpenCell()
    {
        QFETCH(int, column);
        QFETCH(QString, typed);
        QFETCH(QString, clipboard);
        QFETCH(QStringList, cells);
        QFETCH(QString, step);
        ChannelTable channels;
        for (int channel = 5; channel <= 6; ++channel) {
            channels.setText(channel, C::Receive, QStringLiteral("146.00000"));
            channels.setText(channel, C::Transmit, QStringLiteral("146.00000"));
            DocumentRules::fillChannelDefaults(channels, channel);
        }
        GridFixture f(channels);
        QApplication::clipboard()->setText(clipboard);
        f.click(6, column);
        QVERIFY(f.grid.isEditing());
        if (!typed.isEmpty())
            Fixture::press({typed});
        Fixture::press({QStringLiteral("<Ctrl+V>")});
        // After a paste into the box, the box is still open and Enter commits it. After a grid
        // paste no editor is open, and no Enter is sent.
        if (!typed.isEmpty() && f.grid.isEditing())
            Fixture::press({QStringLiteral("<Enter>")});
        QCOMPARE((QStringList{cell(f.store, 6, static_cast<C>(column)),
                              cell(f.store, 6, static_cast<C>(column + 1))}),
                 cells);
        QCOMPARE(f.store.undoStack()->undoText(), step);
        // Channel 5 must keep its cell: the paste runs right and down from the clicked cell only.
        QCOMPARE(cell(f.store, 5, static_cast<C>(column)), channels.text(5, static_cast<C>(column)));
    }

    void emptyCommitLeavesTheRowAlone()
    {
        Fixture f;
        // An empty commit in an unused channel writes nothing, fills no defaults and makes no undo
        // step.
        f.typeFrequency(2, C::Transmit, QString());
        QCOMPARE(optionCells(f.store, 2), QStringList(6, QString()));
        QCOMPARE(f.store.undoStack()->count(), 0);
    }

    void passingThroughKeepsChosenSettings()
    {
        // Entering and leaving the receive cell of a channel with a tone must not reset it.
        Fixture f;
        // Encode and Scan are left empty. After passing through they hold 0FF and ON, while Decode
        // 67.0HZ, Narrow, Low and busy lockout ON stay: defaults go only into empty option cells.
        f.setRow(4, {QStringLiteral("438.50000"), QString(), QStringLiteral("67.0HZ"), QString(),
                     QStringLiteral("Narrow"), QStringLiteral("Low"), QString(), QStringLiteral("ON")});
        f.click(4, C::Receive);
        QVERIFY(f.frequencyBox(4, C::Receive));
        // Clicking the number column closes the frequency box.
        f.click(4, C::Number);
        QCOMPARE(optionCells(f.store, 4),
                 (QStringList{QStringLiteral("67.0HZ"), QStringLiteral("0FF"), QStringLiteral("Narrow"),
                              QStringLiteral("Low"), QStringLiteral("ON"), QStringLiteral("ON")}));
        QVERIFY(!f.grid.isEditing()); // the channel column has no editor
    }

    void typingOverAFilledFrequency()
    {
        // Entering a filled cell selects its text: the first digit typed replaces it, and the
        // nine-character limit then holds for the new text.
        Fixture f;
        f.setRow(1, {QStringLiteral("435.12500")});
        f.click(1, C::Receive);
        QLineEdit *box = f.frequencyBox(1, C::Receive);
        QVERIFY(box);
        QVERIFY(box->hasFocus());
        QCOMPARE(box->selectedText(), QStringLiteral("435.12500"));
        // Ten characters typed over the selected "435.12500": the first key replaces it, and the
        // tenth, "1", is dropped.
        QTest::keyClicks(box, QStringLiteral("446.006251"));
        QCOMPARE(box->text(), QStringLiteral("446.00625"));
        QTest::keyClick(box, Qt::Key_Return);
        QCoreApplication::processEvents();
        QCOMPARE(cell(f.store, 1, C::Receive), QStringLiteral("446.00625"));
    }

    // The name is typed into a text box that holds at most 16 characters, counted as code points;
    // it is one undo step like any cell, and needs a channel in use like the lists.
    void nameIsTypedAndUndone()
    {
        Fixture f;
        auto *box = qobject_cast<QLineEdit *>(f.editorOnceInUse(5, C::Name));
        QVERIFY(box);
        QCOMPARE(box->objectName(), QStringLiteral("nameEditor"));
        const QString radio = QStringLiteral("\U0001F4FB"); // two UTF-16 units, one character
        // Each character as one key, as an input method hands it over.
        for (const char32_t c : (QStringLiteral("Hütte 7 ") + radio + QStringLiteral("ABCDEFGXYZ")).toUcs4())
            QTest::sendKeyEvent(QTest::Click, box, Qt::Key_unknown, QString::fromUcs4(&c, 1), Qt::NoModifier);
        // The limit is reached after "G": 8 code points of "Hütte 7 ", the radio and 7 letters
        // make 16, though the radio takes two UTF-16 units. X, Y and Z are dropped.
        QCOMPARE(box->text(), QStringLiteral("Hütte 7 ") + radio + QStringLiteral("ABCDEFG"));
        QTest::keyClick(box, Qt::Key_Tab); // a typed 17th character was not taken; leaving commits
        QCoreApplication::processEvents();
        const QString name = QStringLiteral("Hütte 7 ") + radio + QStringLiteral("ABCDEFG");
        QCOMPARE(f.store.document().channels.text(5, C::Name), name);
        QCOMPARE(f.store.undoStack()->undoText(), QStringLiteral("Edit channel 5, Name"));
        // Names are the editor's own: no default fills them, and the radio's cells are untouched.
        QCOMPARE(f.store.document().channels.text(5, C::Bandwidth), QStringLiteral("Wide"));
        // Undo takes back only the name; the defaults filled when 145 was typed belong to an
        // earlier step.
        f.store.undoStack()->undo();
        QCOMPARE(f.store.document().channels.text(5, C::Name), QString());
        f.store.undoStack()->redo();
        QCOMPARE(f.grid.model()->index(4, int(C::Name)).data().toString(), name);
        // A name cut off in its cell shows whole when the pointer rests on it.
        QCOMPARE(f.grid.model()->index(4, int(C::Name)).data(Qt::ToolTipRole).toString(), name);
        // Cleared by emptying the box.
        f.click(5, C::Name);
        // The name editor is a line edit, so the frequency helper reaches it too.
        box = f.frequencyBox(5, C::Name);
        QVERIFY(box);
        box->selectAll();
        QTest::keyClick(box, Qt::Key_Backspace);
        QTest::keyClick(box, Qt::Key_Return);
        QCoreApplication::processEvents();
        QCOMPARE(f.store.document().channels.text(5, C::Name), QString());
    }

    // Columns are as wide as their entries; the open list reaches past the cell for its arrow so
    // that the longest entry shows whole while it is open.
    // Also where the header is narrower than the list's widest entry, and in the long tone lists.
    void openListShowsItsLongestEntry_data()
    {
        QTest::addColumn<int>("column");
        QTest::newRow("silent mode") << int(C::SilentMode);
        QTest::newRow("decode tone") << int(C::Decode);
        QTest::newRow("start signaling") << int(C::TxStartSignaling);
        QTest::newRow("receives signaling") << int(C::RxSignaling);
    }
    void openListShowsItsLongestEntry()
    {
        QFETCH(int, column);
        const auto c = static_cast<C>(column);
        Fixture f;
        // The channel needs a frequency first, or no list opens. Each entry's text width must then
        // fit the line part of the box.
        f.typeFrequency(3, C::Receive, QStringLiteral("145"));
        f.click(3, c);
        auto *box = qobject_cast<QComboBox *>(f.editor(3, c));
        QVERIFY(box);
        const QLineEdit *line = box->lineEdit();
        for (const QString &entry : OptionLists::channelColumn(c).entries)
            QVERIFY2(line->fontMetrics().horizontalAdvance(entry) <= line->width(), qPrintable(entry));
    }

    void listCellsNeedAFrequency()
    {
        Fixture f;
        // Channel 5's decode list opens only after 145 is typed into its receive cell, and the
        // tone list holds 206 entries.
        auto *combo = qobject_cast<QComboBox *>(f.editorOnceInUse(5, C::Decode));
        QVERIFY(combo);
        QCOMPARE(combo->objectName(), QStringLiteral("decodeToneEditor"));
        QCOMPARE(combo->count(), 206);
        QCOMPARE(combo->currentText(), QStringLiteral("0FF")); // opens on the cell's own entry
    }

    void choosingAnEntryWritesExactlyIt_data()
    {
        QTest::addColumn<int>("column");
        QTest::addColumn<QString>("entry");
        QTest::newRow("start signalling") << int(C::TxStartSignaling) << QStringLiteral("Dual audio group 3");
        QTest::newRow("silent mode, two blanks")
            << int(C::SilentMode) << QStringLiteral("QT/DQT or  Receives signaling");
        QTest::newRow("inverted DCS") << int(C::Encode) << QStringLiteral("D754I");
        QTest::newRow("busy lockout") << int(C::BusyLockout) << QStringLiteral("ON");
    }
    void choosingAnEntryWritesExactlyIt()
    {
        QFETCH(int, column);
        QFETCH(QString, entry);
        Fixture f;
        // Channel 7 has only a transmit frequency, which is enough to open its lists; its option
        // cells are otherwise empty.
        f.setRow(7, {QString(), QStringLiteral("446.00625")});
        f.click(7, static_cast<C>(column));
        auto *combo = qobject_cast<QComboBox *>(f.editor(7, static_cast<C>(column)));
        QVERIFY(combo);
        const int position = combo->findText(entry);
        QVERIFY(position >= 0);
        combo->setCurrentIndex(position);
        // The cell gets the entry's text exactly, two blanks included. The editor closes only
        // after the event loop turns, hence QTRY.
        emit combo->activated(position); // what a click on the entry in the open list does
        QCOMPARE(cell(f.store, 7, static_cast<C>(column)), entry);
        QTRY_VERIFY(!f.editor(7, static_cast<C>(column))); // and the list closes
    }

    void entryNamedByTheWholeText_data()
    {
        QTest::addColumn<int>("column");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("entry"); // empty: the text names no entry
        const int tone = int(C::Decode);
        // An empty expected entry means entryNamedBy returns a negative index. The whole typed
        // text must name one entry: case is ignored, blanks at the edges are dropped, and a tone
        // may come without decimal or unit or with a trailing zero. A mere beginning of an entry
        // names nothing.
        auto row = [](const char *name, int column, const char *typed, const char *entry) {
            QTest::newRow(name) << column << QString::fromUtf8(typed) << QString::fromUtf8(entry);
        };
        row("DCS code", tone, "D754N", "D754N");
        row("DCS code, lower case", tone, "d754i", "D754I");
        row("DCS without polarity names neither", tone, "D754", "");
        row("beginning of a DCS code", tone, "D7", "");
        row("tone with its decimal", tone, "67.0", "67.0HZ");
        row("tone without decimal", tone, "67", "67.0HZ");
        row("tone of three digits", tone, "100", "100.0HZ");
        row("tone 123, not 203.5", tone, "123", "123.0HZ");
        row("tone with HZ", tone, "250.3hz", "250.3HZ");
        row("tone with a blank before HZ", tone, "88.5 Hz", "88.5HZ");
        row("tone with a trailing zero", tone, "118.80", "118.8HZ");
        row("a digit names no tone", tone, "1", "");
        row("no such tone", tone, "67.5", "");
        row("hundredths name no tone", tone, "67.05", "");
        row("off with a zero", tone, "0ff", "0FF");
        row("off with the letter O", tone, "OFF", "0FF");
        row("empty", tone, "", "");
        row("bandwidth, lower case", int(C::Bandwidth), "narrow", "Narrow");
        row("beginning of a bandwidth", int(C::Bandwidth), "nar", "");
        row("power", int(C::Power), "LOW", "Low");
        row("power is no number", int(C::Power), "100", "");
        row("scanning off", int(C::Scan), "off", "OFF");
        row("the short silent mode", int(C::SilentMode), "qt/dqt", "QT/DQT");
        // One blank where the entry has two still names it, and the entry keeps its two blanks.
        row("silent mode with one blank", int(C::SilentMode), "QT/DQT or Receives signaling",
            "QT/DQT or  Receives signaling");
        row("signaling group", int(C::TxEndSignaling), " dual audio group 3 ", "Dual audio group 3");
        row("no group 9", int(C::TxEndSignaling), "Dual audio group 9", "");
    }
    void entryNamedByTheWholeText()
    {
        QFETCH(int, column);
        QFETCH(QString, typed);
        QFETCH(QString, entry);
        const QStringList &entries = OptionLists::channelColumn(static_cast<C>(column)).entries;
        // Returns the position of the named entry in the list, or a negative value when the text
        // names none.
        const int named = entryNamedBy(entries, typed);
        QCOMPARE(named < 0 ? QString() : entries.at(named), entry);
    }

    void typingChoosesOnlyTheNamedEntry_data()
    {
        QTest::addColumn<int>("column");
        QTest::addColumn<QStringList>("keys");
        QTest::addColumn<QString>("stored");
        QTest::addColumn<bool>("open"); // whether the cell's list is still open afterwards
        const int decode = int(C::Decode);
        const int encode = int(C::Encode);
        auto row = [](const char *name, int column, std::initializer_list<const char *> keys,
                      const char *stored, bool open) {
            QTest::newRow(name) << column << strings(keys) << QString::fromLatin1(stored) << open;
        };
        row("D754N, Enter", decode, {"D754N", "<Enter>"}, "D754N", false);
        // 123 names 123.0HZ through the whole-text rule.
        row("123, Enter", encode, {"123", "<Enter>"}, "123.0HZ", false);
        row("67.0, Enter", encode, {"67.0", "<Enter>"}, "67.0HZ", false);
        row("narrow, Enter", int(C::Bandwidth), {"narrow", "<Enter>"}, "Narrow", false);
        row("group with blanks", int(C::RxSignaling), {"Dual audio group 3", "<Enter>"}, "Dual audio group 3",
            false);
        row("mended with Backspace", decode, {"D754N", "<Backspace>", "I", "<Enter>"}, "D754I", false);
        row("names nothing: Enter leaves the cell as it was", encode, {"1", "<Enter>"}, "0FF", false);
        row("typed, not entered", decode, {"D754N"}, "0FF", true);
        // The first Escape closes the list and keeps the text, and the second closes the cell
        // without storing it. Enter after one Escape stores the typed entry.
        row("Escape closes the list, then the cell", decode, {"D754N", "<Esc>", "<Esc>"}, "0FF", false);
        row("Escape, then Enter on what is typed", decode, {"D754N", "<Esc>", "<Enter>"}, "D754N", false);
        // A key moving the highlight puts its entry into the line: Enter takes what is shown.
        row("Down from a named entry", encode, {"100", "<Down>", "<Enter>"}, "103.5HZ", false);
    }
    void typingChoosesOnlyTheNamedEntry()
    {
        QFETCH(int, column);
        QFETCH(QStringList, keys);
        QFETCH(QString, stored);
        QFETCH(bool, open);
        Fixture f;
        // Channel 6 is in use with every option set, so both tone columns start at 0FF.
        f.setRow(6, {QStringLiteral("438.50000"), QString(), QStringLiteral("0FF"), QStringLiteral("0FF"),
                     QStringLiteral("Wide"), QStringLiteral("High"), QStringLiteral("ON"),
                     QStringLiteral("OFF"), QStringLiteral("QT/DQT"), QStringLiteral("OFF")});
        const auto at = static_cast<C>(column);
        const QString before = cell(f.store, 6, at);
        const int steps = f.store.undoStack()->count();
        f.click(6, at);
        QVERIFY(qobject_cast<QComboBox *>(f.editor(6, at)));
        // No key but Enter stores anything, and every key leaves the list open on what is typed.
        for (qsizetype k = 0; k < keys.size(); ++k) {
            // Only Enter may store; after any other key, the checks require that nothing was
            // stored and no step was made.
            Fixture::press({keys[k]});
            if (keys[k] == QLatin1String("<Enter>"))
                continue;
            QCOMPARE(cell(f.store, 6, at), before);
            QCOMPARE(f.store.undoStack()->count(), steps);
        }
        QCOMPARE(cell(f.store, 6, at), stored);
        // QTRY, since the list's editor closes only after the event loop turns.
        QTRY_COMPARE(f.editor(6, at) != nullptr, open);
        QCOMPARE(cell(f.store, 6, C::Receive), QStringLiteral("438.50000")); // the rest of the row stays
        // One step when a value differing from the start was stored, none otherwise.
        QCOMPARE(f.store.undoStack()->count(), steps + (stored == before ? 0 : 1));
    }

    // The box shows the typed text in its line and opens its list. The list highlights an entry
    // only once the text names one, and nothing is stored without Enter.
    void typingShowsTheTextAndHighlightsItsEntry()
    {
        Fixture f;
        f.setRow(2, {QStringLiteral("145.50000"), QString(), QStringLiteral("0FF")});
        f.click(2, C::Decode);
        auto *box = qobject_cast<QComboBox *>(f.editor(2, C::Decode));
        QVERIFY(box);
        QVERIFY(box->lineEdit()); // what is typed shows
        Fixture::press(strings({"D75"}));
        QCOMPARE(box->lineEdit()->text(), QStringLiteral("D75"));
        QVERIFY(box->view()->isVisible());
        QVERIFY(box->view()->selectionModel()->selectedIndexes().isEmpty()); // "D75" names no entry
        Fixture::press(strings({"4n"}));
        QCOMPARE(box->lineEdit()->text(), QStringLiteral("D754n"));
        const QModelIndexList highlighted = box->view()->selectionModel()->selectedIndexes();
        QCOMPARE(highlighted.size(), 1);
        QCOMPARE(highlighted.first().data().toString(), QStringLiteral("D754N"));
        QCOMPARE(cell(f.store, 2, C::Decode), QStringLiteral("0FF"));
    }

    void leavingATypedListStoresNothing_data()
    {
        // 0 clicks another cell, 1 takes focus away, and 2 reopens the list with its arrow.
        QTest::addColumn<int>("how");
        QTest::newRow("another cell") << 0;
        QTest::newRow("focus elsewhere") << 1;
        QTest::newRow("the list opened again") << 2;
    }
    void leavingATypedListStoresNothing()
    {
        QFETCH(int, how);
        Fixture f;
        f.setRow(3, {QStringLiteral("145.50000"), QString(), QStringLiteral("0FF"), QStringLiteral("0FF"),
                     QStringLiteral("Wide")});
        const int steps = f.store.undoStack()->count();
        f.click(3, C::Bandwidth);
        auto *box = qobject_cast<QComboBox *>(f.editor(3, C::Bandwidth));
        QVERIFY(box);
        Fixture::press(strings({"Narrow"})); // exactly the entry, as a box of its own would take it
        // Escape goes to the open list and closes it; the box keeps focus with "Narrow" in its
        // line.
        QTest::keyClick(Fixture::keyTarget(), Qt::Key_Escape); // the list closes, the text stays
        QVERIFY(box->hasFocus());
        switch (how) {
        case 0:
            f.click(4, C::Receive);
            break;
        case 1:
            box->clearFocus(); // as when the port selector or another window takes the keys
            break;
        default:
            // The list's arrow: the list opens, and the line loses the keys to it.
            QTest::mouseClick(box, Qt::LeftButton, {}, QPoint(box->width() - 4, box->height() / 2));
            QTRY_VERIFY(box->view()->isVisible());
            break;
        }
        // Queued commits, if any, run before the check; the cell must still hold Wide, with no
        // step made.
        QCoreApplication::processEvents();
        QCOMPARE(cell(f.store, 3, C::Bandwidth), QStringLiteral("Wide"));
        QCOMPARE(f.store.undoStack()->count(), steps);
    }

    void wheelScrollsTheGridNotTheList_data()
    {
        QTest::addColumn<bool>("overTheLine"); // else over the list's arrow
        QTest::newRow("over the line") << true;
        QTest::newRow("over the arrow") << false;
    }
    void wheelScrollsTheGridNotTheList()
    {
        QFETCH(bool, overTheLine);
        Fixture f;
        // 300 pixels high, so that the grid has rows to scroll to.
        f.grid.resize(1400, 300);
        f.setRow(1, {QStringLiteral("145.50000"), QString(), QStringLiteral("0FF"), QStringLiteral("0FF"),
                     QStringLiteral("Wide"), QStringLiteral("High")});
        const int steps = f.store.undoStack()->count();
        f.click(1, C::Power);
        auto *box = qobject_cast<QComboBox *>(f.editor(1, C::Power));
        QVERIFY(box);
        // Over the line edit if the box has one, else over the box itself. The other case aims at
        // the arrow near the right edge.
        QWidget *under = overTheLine && box->lineEdit() ? static_cast<QWidget *>(box->lineEdit()) : box;
        const QPoint at = overTheLine ? under->rect().center() : QPoint(box->width() - 4, box->height() / 2);
        QCOMPARE(f.grid.verticalScrollBar()->value(), 0);
        Fixture::wheel(under, at, -120);
        Fixture::wheel(under, at, -120);
        QCoreApplication::processEvents();
        // A combo box left to itself changes its entry on a wheel notch. Here Power stays High
        // with no step made, while the grid has scrolled.
        QCOMPARE(cell(f.store, 1, C::Power), QStringLiteral("High"));
        QCOMPARE(f.store.undoStack()->count(), steps);
        QVERIFY(f.grid.verticalScrollBar()->value() > 0); // the notch went to the grid
    }

    void channelNumbersStayInView()
    {
        Fixture f;
        f.grid.resize(700, 400);
        // The channel numbers are a separate table view laid over the grid's left edge. The grid
        // is made narrow so that it scrolls sideways.
        auto *numbers = f.grid.findChild<QTableView *>(QStringLiteral("ChannelNumbers"));
        QVERIFY(numbers);
        QCOMPARE(numbers->model()->headerData(0, Qt::Horizontal).toString(), QStringLiteral("Channel"));
        QScrollBar *sideways = f.grid.horizontalScrollBar();
        QVERIFY(sideways->maximum() > 0);
        sideways->setValue(sideways->maximum());
        f.grid.verticalScrollBar()->setValue(40);
        QCoreApplication::processEvents();

        // Whatever the scroll, the number beside a row is that row's channel.
        QVERIFY(numbers->isVisible());
        QCOMPARE(numbers->geometry().left(), f.grid.viewport()->geometry().left());
        for (int y : {5, 100, 300}) {
            // At the viewport's right edge and at the numbers' left, the same height must give the
            // same row, and the number shown is that row plus one.
            const QModelIndex cellThere = f.grid.indexAt(QPoint(f.grid.viewport()->width() - 5, y));
            const QModelIndex numberThere = numbers->indexAt(QPoint(5, y));
            QVERIFY(cellThere.isValid());
            QCOMPARE(numberThere.column(), 0);
            QCOMPARE(numberThere.row(), cellThere.row());
            QCOMPARE(numberThere.data().toString(), QString::number(cellThere.row() + 1));
        }

        // A click on a number picks the whole channel, as on the grid's own number cell, and the
        // grid stays scrolled where it was.
        const int row = numbers->indexAt(QPoint(5, 100)).row();
        QTest::mouseClick(numbers->viewport(), Qt::LeftButton, {}, QPoint(5, 100));
        QCOMPARE(f.grid.currentIndex(), f.grid.model()->index(row, 0));
        // The whole channel: one selected index per column, number column included.
        QCOMPARE(f.grid.selectionModel()->selectedIndexes().size(), kChannelColumnCount);
        QCOMPARE(sideways->value(), sideways->maximum());
        QVERIFY(f.grid.hasFocus()); // so that Delete and Ctrl+C act on the channel

        // A cell moved onto by the keys comes out from under the numbers.
        f.grid.setCurrentIndex(f.grid.model()->index(row, int(C::BusyLockout)));
        // BusyLockout is scrolled so that its left edge lies past the numbers' width, not hidden
        // under them.
        QVERIFY(f.grid.visualRect(f.grid.currentIndex()).left() >= numbers->width());
    }

    void columnsFitTheirTexts()
    {
        Fixture f;
        const QFontMetrics cells = f.grid.fontMetrics();
        const QFontMetrics headers = f.grid.horizontalHeader()->fontMetrics();
        const int headerHeight = f.grid.horizontalHeader()->height();
        // The header margin applies on both sides of the text.
        const int headerMargins = 2 * f.grid.style()->pixelMetric(QStyle::PM_HeaderMargin);
        for (int c = 0; c < kChannelColumnCount; ++c) {
            const FieldInfo &info = OptionLists::channelColumn(static_cast<C>(c));
            // Each entry plus 8 pixels must fit the column, and a frequency column must also fit a
            // nine-character frequency.
            const int width = f.grid.columnWidth(c);
            // Every entry is shown whole in its cell; the widest tone and frequency too.
            for (const QString &entry : info.entries)
                QVERIFY2(cells.horizontalAdvance(entry) + 8 <= width, qPrintable(entry));
            if (ChannelTableModel::isFrequencyColumn(static_cast<C>(c)))
                QVERIFY(cells.horizontalAdvance(QStringLiteral("435.12500")) + 8 <= width);
            // The header text is whole: wrapped between words, at most two lines.
            const QRect wrapped =
                headers.boundingRect(QRect(0, 0, width - headerMargins, 1000), Qt::TextWordWrap, info.label);
            // Word-wrapped in the width left after the margins, the label must fit within two
            // lines and within the header's height.
            QVERIFY2(wrapped.width() <= width - headerMargins &&
                         wrapped.height() <= 2 * headers.lineSpacing() && wrapped.height() <= headerHeight,
                     qPrintable(info.label));
        }
    }

    void arrowKeysMoveWithoutChangingLists()
    {
        Fixture f;
        f.setRow(2, {QStringLiteral("430.00000"), QString(), QStringLiteral("0FF"), QStringLiteral("0FF"),
                     QStringLiteral("Wide"), QStringLiteral("High"), QStringLiteral("ON"),
                     QStringLiteral("OFF")});
        f.setRow(3, {QStringLiteral("431.00000"), QString(), QStringLiteral("0FF"), QStringLiteral("0FF"),
                     QStringLiteral("Narrow"), QStringLiteral("High"), QStringLiteral("ON"),
                     QStringLiteral("OFF")});
        f.click(2, C::Bandwidth);
        QWidget *combo = f.editor(2, C::Bandwidth);
        QVERIFY(combo);
        // Down in an open list moves to channel 3 and opens its list there. Neither channel's
        // Bandwidth changes, so Down does not step through the entries.
        QTest::keyClick(combo, Qt::Key_Down);
        QCOMPARE(f.grid.currentIndex().row(), 2);
        QCOMPARE(cell(f.store, 2, C::Bandwidth), QStringLiteral("Wide"));
        QCOMPARE(cell(f.store, 3, C::Bandwidth), QStringLiteral("Narrow"));
        QVERIFY(qobject_cast<QComboBox *>(f.editor(3, C::Bandwidth)));
    }

    void refillDropsTheOpenEditor()
    {
        Fixture f;
        f.click(1, C::Receive);
        QLineEdit *box = f.frequencyBox(1, C::Receive);
        QVERIFY(box);
        QTest::keyClicks(box, QStringLiteral("438"));
        // A document replaced while "438" is typed drops the open box without storing its text,
        // and the grid is no longer editing.
        f.store.replaceDocument(RadioDocument::cleared(), QStringLiteral("New"));
        QCoreApplication::processEvents();
        QCOMPARE(cell(f.store, 1, C::Receive), QString());
        QVERIFY(!f.grid.isEditing());
    }

    void commitOpenEditorWritesTheBox()
    {
        Fixture f;
        f.click(9, C::Receive);
        QTest::keyClicks(f.frequencyBox(9, C::Receive), QStringLiteral("446.1"));
        // Stores what the open box holds, completed to nine characters, without Enter or leaving
        // the cell.
        f.grid.commitOpenEditor();
        QCOMPARE(cell(f.store, 9, C::Receive), QStringLiteral("446.10000"));
    }
};

QTEST_MAIN(TestChannelGrid)
#include "tst_channelgrid.moc"
