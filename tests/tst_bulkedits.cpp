// Editing many channels at once: one cell pasted over a selection, fill down, one entry chosen for
// a whole selected column, sorting and Find. Each edit is one undo step and is all or nothing.
#include "accessfixtures.h"
#include "codec/documentrules.h"
#include "editor/channeledits.h"
#include "editor/channelgrid.h"
#include "editor/commandaction.h"
#include "editor/documentstore.h"
#include "editor/mainwindow.h"
#include "gridfixture.h"

#include <QClipboard>
#include <QComboBox>
#include <QInputDialog>
#include <QMenu>
#include <QMenuBar>
#include <QStatusBar>
#include <QTest>
#include <QUndoStack>

namespace {

using C = ChannelColumn;
using ChannelEdits::Cell;

// Channels 1..n in use, channel r on 400+r MHz with the defaults, so that a changed cell shows.
ChannelTable inUse(int n)
{
    // Rows are 1-based: inUse(3) gives channels 1, 2 and 3 on 401.00000, 402.00000 and 403.00000.
    // The defaults filled afterwards are what the tests below expect, such as Wide and High.
    ChannelTable t;
    for (int row = 1; row <= n; ++row) {
        t.setText(row, C::Receive, QStringLiteral("%1.00000").arg(400 + row));
        DocumentRules::fillChannelDefaults(t, row);
    }
    return t;
}

// Collects rows first to last, both included.
QStringList column(const ChannelTable &t, C c, int first, int last)
{
    QStringList out;
    for (int row = first; row <= last; ++row)
        out << t.text(row, c);
    return out;
}

QStringList strings(std::initializer_list<const char *> texts)
{
    QStringList out;
    for (const char *t : texts)
        out << QString::fromUtf8(t);
    return out;
}

// Runs action and returns the text of the one message box it opens ("" for none).
QString messageOf(const std::function<void()> &action)
{
    // A single answer closes any QMessageBox. The text returned is that of the first modal met, or
    // empty when none opened.
    const QList<AccessFixtures::Met> met = AccessFixtures::answerModals({{QStringLiteral("QMessageBox"),
                                                                          [](QWidget *w) {
                                                                              w->close();
                                                                          }}},
                                                                        action);
    return met.isEmpty() ? QString() : met.first().text;
}

} // namespace

using Bulk = std::function<void(GridFixture &)>;
// Lets a lambda be a column in the data tables.
Q_DECLARE_METATYPE(Bulk)

class TestBulkEdits : public QObject {
    Q_OBJECT
private slots:
    // Keeps QStandardPaths away from the user's real settings and data.
    void initTestCase() { QStandardPaths::setTestModeEnabled(true); }

    void fillDownTakesTheTopCellOfEachColumn()
    {
        // Bandwidth defaults to Wide and Power to High, so the edited cells stand out.
        ChannelTable t = inUse(4);
        t.setText(1, C::Bandwidth, QStringLiteral("Narrow"));
        t.setText(2, C::Power, QStringLiteral("Low"));
        // Ctrl-clicked cells, not a block: each column has its own top.
        const QList<Cell> cells = {{3, int(C::Bandwidth)}, {1, int(C::Bandwidth)}, {4, int(C::Bandwidth)},
                                   {2, int(C::Power)},     {4, int(C::Power)},     {3, int(C::Number)}};
        // fillDownTexts works out the texts, and putCells applies all of them or none.
        const ChannelEdits::PasteResult r = ChannelEdits::putCells(t, ChannelEdits::fillDownTexts(t, cells));
        QVERIFY2(r.ok(), qPrintable(r.refusals.join(QLatin1Char('\n'))));
        QCOMPARE(column(r.table, C::Bandwidth, 1, 4), strings({"Narrow", "Wide", "Narrow", "Narrow"}));
        QCOMPARE(column(r.table, C::Power, 1, 4), strings({"High", "Low", "High", "Low"}));
        QCOMPARE(r.table.text(3, C::Number), QStringLiteral("3"));
    }

    void filledFrequencyBringsTheDefaults()
    {
        const ChannelTable t = inUse(1);
        // Rows 2 and 3 are unused; copying a frequency into them must also fill their defaults,
        // such as Power High.
        const ChannelEdits::PasteResult r = ChannelEdits::putCells(
            t, ChannelEdits::fillDownTexts(
                   t, {{1, int(C::Receive)}, {2, int(C::Receive)}, {3, int(C::Receive)}}));
        QVERIFY(r.ok());
        QCOMPARE(column(r.table, C::Receive, 1, 3), strings({"401.00000", "401.00000", "401.00000"}));
        QCOMPARE(column(r.table, C::Power, 1, 3), strings({"High", "High", "High"}));
    }

    void bulkEditRefusesAndAppliesNothing_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("column");
        QTest::addColumn<QString>("refusal");
        // The refusal names channel 2, the first cell in the list below. Its text also suggests
        // the code with its D.
        QTest::newRow("DCS code without its D")
            << QStringLiteral("754I") << int(C::Decode)
            << QStringLiteral("Channel 2, CT/DCS Decode: \"754I\" (not in the radio's tone list; did you "
                              "mean \"D754I\"?)");
        // Channel 4 is unused in inUse(3), so an option there has no frequency to belong to.
        // Channels 2, 3 and 1 would take it.
        QTest::newRow("option in an unused channel")
            << QStringLiteral("Narrow") << int(C::Bandwidth)
            << QStringLiteral("Channel 4, Wide Narrow: \"Narrow\" needs a receive or transmit frequency");
        // A frequency outside what the radio takes is refused at the first cell, channel 2.
        QTest::newRow("frequency read from a radio")
            << QStringLiteral("12345.67891") << int(C::Transmit)
            << QStringLiteral("Channel 2, Transmitting frequency: \"12345.67891\"");
    }
    void bulkEditRefusesAndAppliesNothing()
    {
        QFETCH(QString, text);
        QFETCH(int, column);
        QFETCH(QString, refusal);
        const ChannelTable before = inUse(3);
        // Cells that take the text come first, so that a half-applied edit would show.
        const QList<Cell> cells = {{2, column}, {3, column}, {1, column}, {4, column}};
        const ChannelEdits::PasteResult r =
            ChannelEdits::putCells(before, ChannelEdits::sameText(cells, text));
        QVERIFY(!r.ok());
        QVERIFY2(r.refusals.first().startsWith(refusal), qPrintable(r.refusals.first()));
        // Table equality proves that none of the accepted cells were applied either.
        QVERIFY(r.table == before);
    }

    void sortOrders_data()
    {
        QTest::addColumn<int>("column");
        QTest::addColumn<QStringList>("values"); // one per channel in use; "" leaves the cell empty
        QTest::addColumn<QList<int>>("order");   // which of them come first, second, ...
        // As text, "99.000000" would sort after "438..." By value, the order is 99 < 145.5 <
        // 438.05 < 438.5, which gives 2, 3, 4, 1.
        QTest::newRow("frequencies by value, not as text")
            << int(C::Receive) << strings({"438.50000", "99.000000", "145.50000", "438.05000"})
            << QList<int>{2, 3, 4, 1};
        // The sort is stable: the two 144 values keep their order (2 then 4), and so do the two
        // 145.5 values (1 then 3).
        QTest::newRow("equal values keep their order")
            << int(C::Receive) << strings({"145.50000", "144.00000", "145.50000", "144.00000"})
            << QList<int>{2, 4, 1, 3};
        // Twenty-four values where every third is 144. Indexes 3, 6, ... 24 (eight of them) must
        // come first, then the other sixteen in their original order.
        QStringList many;
        QList<int> manyOrder;
        for (int i = 1; i <= 24; ++i)
            many << (i % 3 == 0 ? QStringLiteral("144.00000") : QStringLiteral("145.00000"));
        for (int i = 3; i <= 24; i += 3)
            manyOrder << i;
        for (int i = 1; i <= 24; ++i) {
            if (i % 3 != 0)
                manyOrder << i;
        }
        QTest::newRow("equal values keep their order, many of them") << int(C::Receive) << many << manyOrder;
        // 430 (index 4) and 440 (index 2) come first, then the empty cells 1 and 3 in their
        // original order.
        QTest::newRow("empty cells after filled ones")
            << int(C::Receive) << strings({"", "440.00000", "", "430.00000"}) << QList<int>{4, 2, 1, 3};
        // "0FF" comes first, then tones by value (67.0, 69.3, 100.0), then DCS codes by number.
        // For the equal number 023, D023N precedes D023I.
        QTest::newRow("tones by value, then DCS by number")
            << int(C::Decode) << strings({"D023I", "100.0HZ", "D023N", "0FF", "67.0HZ", "D025N", "69.3HZ"})
            << QList<int>{4, 5, 7, 2, 3, 1, 6};
        // Wide sorts before Narrow, so this follows list order, not the alphabet.
        QTest::newRow("lists in list order")
            << int(C::Bandwidth) << strings({"Narrow", "Wide", "Narrow", "Wide"}) << QList<int>{2, 4, 1, 3};
    }
    void sortOrders()
    {
        QFETCH(int, column);
        QFETCH(QStringList, values);
        QFETCH(QList<int>, order);
        // Every other channel empty, so that the empty ones have to go last; the transmit frequency
        // tells the channels apart.
        ChannelTable t;
        const auto identity = [](int i) {
            // The transmit frequency 450+i identifies value i after rows have moved.
            return QStringLiteral("%1.00000").arg(450 + i);
        };
        for (int i = 0; i < values.size(); ++i) {
            const int row = 2 * i + 1;
            t.setText(row, C::Receive, QStringLiteral("430.00000"));
            t.setText(row, C::Transmit, identity(i + 1));
            DocumentRules::fillChannelDefaults(t, row);
            // Set after the defaults, so that filling the defaults does not overwrite the value
            // under test.
            t.setText(row, static_cast<C>(column), values[i]);
        }
        const int last = 2 * static_cast<int>(values.size());
        QVERIFY(ChannelEdits::sortRows(t, 1, last, static_cast<C>(column)));
        QStringList got;
        QStringList expected;
        for (int i = 0; i < order.size(); ++i) {
            got << t.text(i + 1, C::Transmit);
            expected << identity(order[i]);
        }
        QCOMPARE(got, expected);
        // Every row after the filled ones must now be empty.
        for (int row = static_cast<int>(values.size()) + 1; row <= last; ++row)
            QVERIFY2(!t.hasContent(row), qPrintable(QString::number(row)));
    }

    void findGoesToTheNextMatch_data()
    {
        QTest::addColumn<QString>("sought");
        // The search starts at the cell after (fromRow, fromColumn). foundRow 0 means no match is
        // expected.
        QTest::addColumn<int>("fromRow");
        QTest::addColumn<int>("fromColumn");
        QTest::addColumn<int>("foundRow"); // 0: none
        QTest::addColumn<int>("foundColumn");
        QTest::addColumn<bool>("wrapped");
        // Channel 3 receives 438.50000, channel 7 transmits it, channel 9 receives 145.00000.
        QTest::newRow("short text, same frequency") << QStringLiteral("438.5") << 1 << 1 << 3 << 1 << false;
        QTest::newRow("from a match to the next") << QStringLiteral("438.500") << 3 << 1 << 7 << 2 << false;
        QTest::newRow("past the last one, round") << QStringLiteral("438.5") << 7 << 2 << 3 << 1 << true;
        // Starting from column 5, a list cell, the next match is channel 7's Transmit.
        QTest::newRow("from a list cell") << QStringLiteral("438.5") << 3 << 5 << 7 << 2 << false;
        QTest::newRow("comma as the point") << QStringLiteral("438,5") << 1 << 1 << 3 << 1 << false;
        // A start row beyond the ten channels wraps round to channel 9.
        QTest::newRow("whole megahertz") << QStringLiteral("145") << 128 << 12 << 9 << 1 << true;
        // When the only match is the start cell, it is found again, with wrapped set.
        QTest::newRow("the only match is where it starts")
            << QStringLiteral("145") << 9 << 1 << 9 << 1 << true;
        QTest::newRow("round onto channel 1's first cell")
            << QStringLiteral("401") << 5 << 1 << 1 << 1 << true;
        // "438" is a different value from 438.5, so a text prefix does not match.
        QTest::newRow("the beginning is no match") << QStringLiteral("438") << 1 << 1 << 0 << 0 << false;
        // The text of list cells is never searched.
        QTest::newRow("a list's text is not looked for")
            << QStringLiteral("Wide") << 1 << 1 << 0 << 0 << false;
        // Channel 5 is named "Repeater North".
        QTest::newRow("a name, in any case") << QStringLiteral("north") << 1 << 1 << 5 << 13 << false;
        // The name in column 13 comes after channel 5's Receive on the same row, so it is found
        // without wrapping.
        QTest::newRow("a name after the frequencies of its channel")
            << QStringLiteral("repeater") << 5 << 1 << 5 << 13 << false;
    }
    void findGoesToTheNextMatch()
    {
        QFETCH(QString, sought);
        QFETCH(int, fromRow);
        QFETCH(int, fromColumn);
        QFETCH(int, foundRow);
        QFETCH(int, foundColumn);
        QFETCH(bool, wrapped);
        // inUse(10) puts 401..410 into every Receive cell before three of them are overridden.
        ChannelTable t = inUse(10);
        t.setText(3, C::Receive, QStringLiteral("438.50000"));
        t.setText(7, C::Transmit, QStringLiteral("438.50000"));
        t.setText(9, C::Receive, QStringLiteral("145.00000"));
        t.setText(5, C::Name, QStringLiteral("Repeater North"));
        const std::optional<ChannelEdits::Found> found =
            ChannelEdits::findNext(t, sought, {fromRow, fromColumn});
        // Gives nullopt when nothing matches.
        QCOMPARE(found.has_value(), foundRow > 0);
        if (!found)
            return;
        QCOMPARE(found->cell, (Cell{foundRow, foundColumn}));
        QCOMPARE(found->wrapped, wrapped);
    }

    // Through the grid with a user's clicks and keys: one undo step, undone exactly.
    void bulkEditsThroughTheGrid_data()
    {
        QTest::addColumn<QStringList>("channel2"); // its bandwidth and power before the edit
        QTest::addColumn<Bulk>("edit");
        QTest::addColumn<QString>("stepText");
        QTest::addColumn<QStringList>("bandwidth"); // channels 1..6 afterwards
        QTest::addColumn<QStringList>("power");
        const QStringList defaults = strings({"Wide", "High"});
        // A single clipboard cell with its trailing newline is pasted into each of the three
        // selected cells, channels 2 to 4.
        QTest::newRow("one cell pasted over a block")
            << defaults << Bulk([](GridFixture &f) {
                   QApplication::clipboard()->setText(QStringLiteral("Narrow\n"));
                   f.select(2, C::Bandwidth, 4, C::Bandwidth);
                   QVERIFY(qobject_cast<QComboBox *>(QApplication::focusWidget())); // the list is open
                   f.press(Qt::CTRL | Qt::Key_V);
               })
            << QStringLiteral("Paste into 3 cells")
            << strings({"Wide", "Narrow", "Narrow", "Narrow", "Wide", "Wide"})
            << strings({"High", "High", "High", "High", "High", "High"});
        // The block covers channels 2 to 5 in Bandwidth and Power. Channel 2's Narrow and Low fill
        // 3 rows in 2 columns, which is 6 cells.
        QTest::newRow("Ctrl+D over two columns")
            << strings({"Narrow", "Low"}) << Bulk([](GridFixture &f) {
                   f.select(2, C::Bandwidth, 5, C::Power);
                   f.press(Qt::CTRL | Qt::Key_D);
               })
            << QStringLiteral("Fill down 6 cells")
            << strings({"Wide", "Narrow", "Narrow", "Narrow", "Narrow", "Wide"})
            << strings({"High", "Low", "Low", "Low", "Low", "High"});
        // A lone cell has no selected top, so it copies channel 2's Low from the row above.
        QTest::newRow("Ctrl+D on one cell copies the one above")
            << strings({"Narrow", "Low"}) << Bulk([](GridFixture &f) {
                   f.click(3, C::Power);
                   f.press(Qt::CTRL | Qt::Key_D);
               })
            << QStringLiteral("Fill down 1 cell")
            << strings({"Wide", "Narrow", "Wide", "Wide", "Wide", "Wide"})
            << strings({"High", "Low", "Low", "High", "High", "High"});
        // Choosing in the list open at channel 6 sets every selected Power cell, 3 to 6.
        QTest::newRow("an entry chosen for a selected column")
            << defaults << Bulk([](GridFixture &f) {
                   f.select(3, C::Power, 6, C::Power);
                   QVERIFY(f.choose(QStringLiteral("Low"))); // in the list open at channel 6
               })
            << QStringLiteral("Set 4 cells, Powe")
            << strings({"Wide", "Wide", "Wide", "Wide", "Wide", "Wide"})
            << strings({"High", "High", "Low", "Low", "Low", "Low"});
        // The selection spans Power and Bandwidth. Choosing "Narrow" sets only the Bandwidth cells
        // of channels 1 and 2, and Power keeps High.
        QTest::newRow("an entry chosen, the other column left alone")
            << defaults << Bulk([](GridFixture &f) {
                   f.select(1, C::Power, 2, C::Bandwidth);
                   QVERIFY(f.choose(QStringLiteral("Narrow")));
               })
            << QStringLiteral("Set 2 cells, Wide Narrow")
            << strings({"Narrow", "Narrow", "Wide", "Wide", "Wide", "Wide"})
            << strings({"High", "High", "High", "High", "High", "High"});
    }
    void bulkEditsThroughTheGrid()
    {
        QFETCH(QStringList, channel2);
        QFETCH(Bulk, edit);
        QFETCH(QString, stepText);
        QFETCH(QStringList, bandwidth);
        QFETCH(QStringList, power);
        GridFixture f(inUse(6));
        ChannelTable before = f.table();
        before.setText(2, C::Bandwidth, channel2[0]);
        before.setText(2, C::Power, channel2[1]);
        // The fixture's own change is one undo step; the count is taken after it, so the edit must
        // add exactly one more.
        f.store.changeChannels(before, QStringLiteral("fixture"));
        const int steps = f.store.undoStack()->count();
        edit(f);
        const ChannelTable after = f.table();
        QCOMPARE(column(after, C::Bandwidth, 1, 6), bandwidth);
        QCOMPARE(column(after, C::Power, 1, 6), power);
        QCOMPARE(f.store.undoStack()->undoText(), stepText);
        QCOMPARE(f.store.undoStack()->count(), steps + 1);
        f.store.undoStack()->undo();
        // Undo restores the table exactly, and redo brings back the edited one.
        QVERIFY(f.table() == before);
        f.store.undoStack()->redo();
        QVERIFY(f.table() == after);
    }

    // A refused bulk edit says which cells refused, in the words a paste uses, and changes nothing.
    void bulkEditRefusedThroughTheGrid_data()
    {
        QTest::addColumn<Bulk>("edit");
        QTest::addColumn<QString>("message");
        // The Encode column's name appears in the refusal as "CT/DCS Code".
        QTest::newRow("paste a DCS code without its D")
            << Bulk([](GridFixture &f) {
                   QApplication::clipboard()->setText(QStringLiteral("754I"));
                   f.select(2, C::Encode, 3, C::Encode);
                   f.grid.paste();
               })
            << QStringLiteral("Channel 2, CT/DCS Code: \"754I\" (not in the radio's tone list; did you mean "
                              "\"D754I\"?)");
        // Channel 3's "ON" would be filled into channel 5, which is unused in inUse(4).
        QTest::newRow("fill down into an unused channel") << Bulk([](GridFixture &f) {
            f.select(3, C::Scan, 5, C::Scan);
            f.press(Qt::CTRL | Qt::Key_D);
        }) << QStringLiteral("Channel 5, Scanning: \"ON\" needs a receive or transmit frequency");
        // Even a name made only of blanks counts as content for an unused channel.
        QTest::newRow("paste a name of blanks into an unused channel") << Bulk([](GridFixture &f) {
            QApplication::clipboard()->setText(QStringLiteral("   "));
            f.select(3, C::Name, 5, C::Name);
            f.grid.paste();
        }) << QStringLiteral("Channel 5, Name: \"   \" needs a receive or transmit frequency");
        // The selection is dragged upwards, from 6 to 3; channels 5 and 6 are unused.
        QTest::newRow("choose for an unused channel") << Bulk([](GridFixture &f) {
            f.select(6, C::Power, 3, C::Power);
            QVERIFY(f.choose(QStringLiteral("Low")));
        }) << QStringLiteral("Channel 6, Powe: \"Low\" needs a receive or transmit frequency");
    }
    void bulkEditRefusedThroughTheGrid()
    {
        QFETCH(Bulk, edit);
        QFETCH(QString, message);
        GridFixture f(inUse(4));
        const int steps = f.store.undoStack()->count();
        const QString shown = messageOf([&] { edit(f); });
        QVERIFY2(shown.contains(message), qPrintable(shown + QStringLiteral("\n----\n") + message));
        // The message box says that nothing was done, before listing the refusals.
        QVERIFY(shown.startsWith(QStringLiteral("Nothing was ")));
        // Compared with a fresh inUse(4), and the undo count is unchanged.
        QVERIFY(f.table() == inUse(4));
        QCOMPARE(f.store.undoStack()->count(), steps);
    }

    // A paste or fill lands where the user points, whatever cell the last click left current, and
    // drops no value: from a channel number it starts at the first column that takes text.
    void pastesAndFillsLandWhereTheUserPoints_data()
    {
        QTest::addColumn<Bulk>("edit");
        QTest::addColumn<QString>("stepText");  // "" when refused
        QTest::addColumn<QString>("message");   // a piece of the refusal's message box
        QTest::addColumn<QString>("note");      // a piece of the status bar's note
        // For example, "3,1=440.10000" means channel 3, column 1 holds that text. An empty text
        // after '=' means the cell is empty.
        QTest::addColumn<QStringList>("cells"); // "channel,column=text" afterwards
        const auto clip = [](const char *text) {
            QApplication::clipboard()->setText(QString::fromUtf8(text));
        };
        // Clicking a channel number (column 0) starts the paste at the first text column. Receive
        // is normalised to 440.10000, and column 3 keeps its "0FF" default.
        QTest::newRow("Ctrl+V at a clicked channel number")
            << Bulk([clip](GridFixture &f) {
                   clip("440.1\t445.1");
                   f.click(3, 0);
                   f.press(Qt::CTRL | Qt::Key_V);
               })
            << QStringLiteral("Paste 1 x 2 cells") << QString() << QString()
            << strings({"3,1=440.10000", "3,2=445.10000", "3,3=0FF"});
        // The rows land at channels 2 and 3 although the current cell is channel 4, which keeps
        // 404.00000.
        QTest::newRow("channels picked by their numbers paste from the top one")
            << Bulk([clip](GridFixture &f) {
                   clip("440.1\n441.1\n");
                   f.selectChannels(2, 4); // the last click, and the current cell, is channel 4
                   f.press(Qt::CTRL | Qt::Key_V);
               })
            << QStringLiteral("Paste 2 x 1 cells") << QString() << QString()
            << strings({"2,1=440.10000", "3,1=441.10000", "4,1=404.00000"});
        // The drag ends left of where it began, so the top-left is channel 2's Bandwidth (column
        // 5). Power is column 6, and channel 4 is untouched.
        QTest::newRow("a block pastes at its top left, not where the drag ended")
            << Bulk([clip](GridFixture &f) {
                   clip("Narrow\tLow");
                   f.select(2, C::Power, 4, C::Bandwidth);
                   f.grid.paste();
               })
            << QStringLiteral("Paste 1 x 2 cells") << QString() << QString()
            << strings({"2,5=Narrow", "2,6=Low", "4,5=Wide", "4,6=High"});
        // Clicking channel 4's number and pressing Ctrl+D copies all 13 cells of channel 3, so
        // Receive becomes 403.00000.
        QTest::newRow("one channel filled down from the one above")
            << Bulk([](GridFixture &f) {
                   f.click(4, 0);
                   f.press(Qt::CTRL | Qt::Key_D);
               })
            << QStringLiteral("Fill down 13 cells") << QString() << QString()
            << strings({"4,1=403.00000", "3,1=403.00000"});
        // Deleting channels 2 and 3 moves channel 4 up to 2, which leaves channel 3 empty.
        QTest::newRow("a right click inside the selection keeps it for the menu")
            << Bulk([](GridFixture &f) {
                   f.selectChannels(2, 3);
                   const QPoint at = f.grid.visualRect(f.grid.model()->index(2, int(C::Power))).center();
                   QTest::mouseClick(f.grid.viewport(), Qt::RightButton, {}, at);
                   f.grid.deleteChannels(); // the menu's command
               })
            << QStringLiteral("Delete channels 2-3") << QString() << QString()
            << strings({"2,1=404.00000", "3,1="});
        // A single value at a channel number fills only Receive; Transmit stays empty, and channel
        // 2 is untouched.
        QTest::newRow("one value at a channel's number goes to its receiving frequency")
            << Bulk([clip](GridFixture &f) {
                   clip("440.1\n");
                   f.click(3, 0);
                   f.press(Qt::CTRL | Qt::Key_V);
               })
            << QStringLiteral("Paste 1 x 1 cells") << QString() << QString()
            << strings({"3,1=440.10000", "3,2=", "2,1=402.00000"});
        // Pasting a single value onto whole channels is refused outright.
        QTest::newRow("one value over whole channels") << Bulk([clip](GridFixture &f) {
            clip("440.1");
            f.selectChannels(2, 3);
            f.grid.paste();
        }) << QString() << QStringLiteral("One value goes into cells of one column, not into whole channels")
                                                       << QString() << QStringList();
        // The third value lands in column 3, Decode, where it is no valid tone, so the whole paste
        // is refused.
        QTest::newRow("three values at a channel number: the third is no tone")
            << Bulk([clip](GridFixture &f) {
                   clip("440.1\t445.1\t446.1");
                   f.click(2, 0);
                   f.grid.paste();
               })
            << QString() << QStringLiteral("Channel 2, CT/DCS Decode: \"446.1\"") << QString()
            << QStringList();
        // Channel 1 has nothing above it. Only the status bar says so, and no message box opens.
        QTest::newRow("fill down with nothing above") << Bulk([](GridFixture &f) {
            f.click(1, 0);
            f.press(Qt::CTRL | Qt::Key_D);
        }) << QString() << QString() << QStringLiteral("Nothing to fill down")
                                                      << QStringList();
    }
    void pastesAndFillsLandWhereTheUserPoints()
    {
        QFETCH(Bulk, edit);
        QFETCH(QString, stepText);
        QFETCH(QString, message);
        QFETCH(QString, note);
        QFETCH(QStringList, cells);
        GridFixture f(inUse(4));
        const ChannelTable before = f.table();
        const int steps = f.store.undoStack()->count();
        const QString shown = messageOf([&] { edit(f); });
        // An empty expected message means that no message box may appear at all.
        QVERIFY2(message.isEmpty() ? shown.isEmpty() : shown.contains(message), qPrintable(shown));
        QVERIFY2(f.note().contains(note), qPrintable(f.note()));
        if (stepText.isEmpty()) {
            QVERIFY(f.table() == before);
            QCOMPARE(f.store.undoStack()->count(), steps);
            return;
        }
        QCOMPARE(f.store.undoStack()->undoText(), stepText);
        for (const QString &check : std::as_const(cells)) {
            // "3,1=440.10000" splits into place {"3","1"} and the text "440.10000".
            const QStringList place = check.section(QLatin1Char('='), 0, 0).split(QLatin1Char(','));
            QCOMPARE(f.table().text(place[0].toInt(), static_cast<C>(place[1].toInt())),
                     check.section(QLatin1Char('='), 1));
        }
        f.store.undoStack()->undo();
        QVERIFY(f.table() == before);
    }

    void sortThroughTheWindow()
    {
        MainWindow w;
        w.resize(1400, 800);
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        RadioDocument doc = w.store()->document();
        doc.channels = ChannelTable{};
        // Channel 2 is left empty. Transmit 400+i+1 identifies each channel, so channel 3 carries
        // 403.00000.
        const QStringList rx = strings({"446.00625", "", "145.50000", "99.000000", "438.50000", "145.50000"});
        for (int i = 0; i < rx.size(); ++i) {
            if (rx[i].isEmpty())
                continue;
            doc.channels.setText(i + 1, C::Receive, rx[i]);
            doc.channels.setText(i + 1, C::Transmit, QStringLiteral("%1.00000").arg(400 + i + 1));
            DocumentRules::fillChannelDefaults(doc.channels, i + 1);
        }
        doc.channels.setText(3, C::Power, QStringLiteral("Low"));
        w.store()->replaceDocument(doc, QStringLiteral("fixture"));
        const RadioDocument before = w.store()->document();
        ChannelGrid *grid = w.grid();

        // One cell selected: all channels, the empty one last.
        grid->setCurrentIndex(grid->model()->index(0, 3));
        w.action(MainWindow::Command::SortByReceive)->trigger();
        QCOMPARE(column(w.store()->document().channels, C::Receive, 1, 6),
                 strings({"99.000000", "145.50000", "145.50000", "438.50000", "446.00625", ""}));
        // Channels 3 and 6 both receive 145.50000 and keep their order: 403 then 406.
        QCOMPARE(column(w.store()->document().channels, C::Transmit, 2, 3),
                 strings({"403.00000", "406.00000"}));
        QCOMPARE(w.store()->undoStack()->undoText(), QStringLiteral("Sort channels by Receiving frequency"));
        w.store()->undoStack()->undo();
        // The undo restores the whole document, so the second sort starts from the original order.
        QVERIFY(w.store()->document() == before);

        // Channels 3..6 picked by their numbers, sorted by power from the Sort by column menu.
        auto *sortMenu = w.menuBar()->findChild<QMenu *>(QStringLiteral("sortMenu"));
        QVERIFY(sortMenu);
        QAction *byPower = nullptr;
        for (QAction *a : sortMenu->actions()) {
            if (withoutMnemonic(a->text()) == QStringLiteral("Powe"))
                byPower = a;
        }
        QVERIFY(byPower);
        // Zero-based rows 2..5 are channels 3 to 6.
        grid->selectionModel()->select(QItemSelection(grid->model()->index(2, 0), grid->model()->index(5, 0)),
                                       QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
        byPower->trigger();
        // Channel 3 (Low) moves behind 4..6 (High); nothing moves outside the selection.
        QCOMPARE(column(w.store()->document().channels, C::Transmit, 1, 6),
                 strings({"401.00000", "", "404.00000", "405.00000", "406.00000", "403.00000"}));
        QCOMPARE(w.store()->undoStack()->undoText(), QStringLiteral("Sort channels 3-6 by Powe"));
    }

    void findThroughTheWindow()
    {
        MainWindow w;
        w.resize(1400, 800);
        w.show();
        w.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&w));
        RadioDocument doc = w.store()->document();
        doc.channels = inUse(10);
        doc.channels.setText(3, C::Receive, QStringLiteral("438.50000"));
        doc.channels.setText(7, C::Transmit, QStringLiteral("438.50000"));
        w.store()->replaceDocument(doc, QStringLiteral("fixture"));
        ChannelGrid *grid = w.grid();
        grid->setFocus();
        // Sends the first key combination of the sequence to the focused widget, answers any
        // modals, and returns those it met.
        const auto press = [&](QKeySequence keys, const QList<AccessFixtures::Answer> &answers = {}) {
            return AccessFixtures::answerModals(answers, [&] {
                // A window manager hands the focus back from a closed dialog; here the test does.
                w.activateWindow();
                (void)QTest::qWaitForWindowActive(&w);
                // Falls back to the grid when no widget has focus.
                QWidget *target = QApplication::focusWidget() ? QApplication::focusWidget() : grid;
                QTest::keyClick(target, keys[0].key(), keys[0].keyboardModifiers());
                QCoreApplication::processEvents();
            });
        };
        // Fills in and accepts the dialog whose object name is findDialog.
        const auto typeInFind = [](const QString &text) {
            return AccessFixtures::Answer{QStringLiteral("findDialog"), [text](QWidget *d) {
                                              auto *dialog = qobject_cast<QInputDialog *>(d);
                                              QVERIFY(dialog);
                                              dialog->setTextValue(text);
                                              dialog->accept();
                                          }};
        };
        const auto current = [&] {
            // The row is made a 1-based channel; the column stays the model's column.
            return Cell{grid->currentIndex().row() + 1, grid->currentIndex().column()};
        };

        // The leading blank in " 438.5" does not stop it matching channel 3's Receive.
        QCOMPARE(AccessFixtures::namesOf(press(QKeySequence::Find, {typeInFind(QStringLiteral(" 438.5"))})),
                 QStringList{QStringLiteral("findDialog")});
        QCOMPARE(current(), (Cell{3, int(C::Receive)}));
        QVERIFY(w.statusBar()->currentMessage().contains(QStringLiteral("channel 3")));
        // Find Next reuses the last text and opens no dialog, so no modals are met.
        QVERIFY(press(QKeySequence::FindNext).isEmpty());
        QCOMPARE(current(), (Cell{7, int(C::Transmit)}));
        // From channel 7, the search wraps back to channel 3, and the status bar tells where
        // searching went on from.
        QVERIFY(press(QKeySequence::FindNext).isEmpty());
        QCOMPARE(current(), (Cell{3, int(C::Receive)}));
        QVERIFY2(w.statusBar()->currentMessage().contains(QStringLiteral("searching on from channel 1")),
                 qPrintable(w.statusBar()->currentMessage()));

        // None found: said so, and the grid stays where it was.
        const QList<AccessFixtures::Met> met =
            press(QKeySequence::Find,
                  {typeInFind(QStringLiteral("438")), {QStringLiteral("QMessageBox"), [](QWidget *m) {
                                                           m->close();
                                                       }}});
        // The two modals met are the find dialog and then the message box.
        QCOMPARE(met.size(), 2);
        QCOMPARE(met[1].text, QStringLiteral("No channel has \"438\" as its frequency or name."));
        // The current cell stays where the last match left it.
        QCOMPARE(current(), (Cell{3, int(C::Receive)}));
    }
};

// Needs a full QApplication, because real windows and widgets are shown.
QTEST_MAIN(TestBulkEdits)
#include "tst_bulkedits.moc"
