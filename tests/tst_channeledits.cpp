// Copy, paste and the row operations on the channel table, and the same driven through the grid
// with real keys; each is one undo step.
#include "editor/channeledits.h"
#include "gridfixture.h"

#include <QApplication>
#include <QClipboard>
#include <QTest>
#include <QUndoStack>

namespace {

using C = ChannelColumn;
using ChannelEdits::CellRange;

// Channels 1..n with a frequency and a full set of options, so that moves and pastes show.
ChannelTable filled(int n)
{
    ChannelTable t;
    for (int row = 1; row <= n; ++row) {
        // Each channel gets receive and transmit 400 + channel number with five decimals, so
        // channel 3 reads "403.00000". The checks below use that value to tell which original
        // channel a row holds after an insert, delete, move or paste.
        t.setText(row, C::Receive, QStringLiteral("%1.00000").arg(400 + row));
        t.setText(row, C::Transmit, QStringLiteral("%1.00000").arg(400 + row));
        t.setText(row, C::Decode, QStringLiteral("0FF"));
        t.setText(row, C::Encode, QStringLiteral("67.0HZ"));
        t.setText(row, C::Bandwidth, QStringLiteral("Wide"));
        t.setText(row, C::Power, QStringLiteral("Low"));
        t.setText(row, C::Scan, QStringLiteral("ON"));
        t.setText(row, C::BusyLockout, QStringLiteral("OFF"));
        t.setText(row, C::SilentMode, QStringLiteral("QT/DQT"));
        t.setText(row, C::RxSignaling, QStringLiteral("OFF"));
        t.setText(row, C::TxStartSignaling, QStringLiteral("Dual audio group 2"));
        t.setText(row, C::TxEndSignaling, QStringLiteral("OFF"));
        // Names with blanks at the edges and beyond the BMP, and channels without one.
        t.setText(row, C::Name, row % 2 ? QStringLiteral(" Gate %1 \U0001F4FB").arg(row) : QString());
    }
    return t;
}

// Reads the receive cell. filled() makes it differ per channel (401.00000 for channel 1 up to
// 528.00000 for channel 128), so it serves as the channel's identity.
QString rx(const ChannelTable &t, int row)
{
    return t.text(row, C::Receive);
}

} // namespace

class TestChannelEdits : public QObject {
    Q_OBJECT
private slots:
    // Copy writes tab-separated cells and ends every row with a newline, the last row included.
    // The last argument adds a header line of column labels. CellRange{2, 3, 1, 2} takes channels
    // 2 and 3 and the two frequency columns, a 2 x 2 block without the number column.
    void copyIsWhatTheGridShows()
    {
        const ChannelTable t = filled(3);
        QCOMPARE(ChannelEdits::copyText(t, CellRange{2, 3, 1, 2}, false),
                 QStringLiteral("402.00000\t402.00000\n403.00000\t403.00000\n"));
        // Channel 1 across every column, from the number column to Name. The header labels come
        // without the padding the grid's own header keeps. The name keeps its edge blanks and its
        // character beyond the BMP.
        const QString rows = ChannelEdits::copyText(t, CellRange{1, 1, 0, kChannelColumnCount - 1}, true);
        QVERIFY(rows.startsWith(
            QStringLiteral("Channel\tReceiving frequency\tTransmitting frequency\tCT/DCS Decode")));
        QVERIFY(rows.contains(QStringLiteral("\tSilent mode\tReceives signaling"))); // no trailing blanks
        QVERIFY(rows.contains(QStringLiteral("\tTransmitter end signaling\tName\n")));
        QVERIFY(rows.endsWith(QStringLiteral("\n1\t401.00000\t401.00000\t0FF\t67.0HZ\tWide\tLow\tON\tOFF\tQT/"
                                             "DQT\tOFF\tDual audio group 2\tOFF\t Gate 1 \U0001F4FB\n")));
    }

    // Round trip: four whole channels with their header, pasted at the number column of an empty
    // table, must rebuild the table exactly, names and option cells included.
    void copiedRowsPasteBackExactly()
    {
        const ChannelTable t = filled(4);
        const QString text = ChannelEdits::copyText(t, CellRange{1, 4, 0, kChannelColumnCount - 1}, true);
        // paste takes the table as given and returns a new one, together with the refusals and the
        // count of pasted rows, so a refused paste can be dropped whole.
        const ChannelEdits::PasteResult r = ChannelEdits::paste(ChannelTable{}, 1, 0, text);
        QVERIFY2(r.ok(), qPrintable(r.refusals.join(QLatin1Char('\n'))));
        QVERIFY(r.table == t);
        QCOMPARE(r.rows, 4); // the header line is not a row
    }

    // Pasted at a channel number, nothing lands on the number and is lost: whole channels (as Copy
    // gives them) go column for column, anything else starts at the receiving frequency, and what
    // does not fit refuses the paste with the reason.
    void pasteAtAChannelNumber_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QStringList>("channel5"); // receive, transmit, decode, name afterwards
        QTest::addColumn<QString>("refusal");      // a piece of the first refusal; "" for none
        // Fourteen tab-separated fields, one per grid column, with the number field empty. They
        // hold receive, transmit, decode D023N, encode 0FF, Narrow, High, ON, OFF, four empty
        // signaling fields and the name Hill.
        const QString whole =
            QStringLiteral("\t440.1\t445.1\tD023N\t0FF\tNarrow\tHigh\tON\tOFF\t\t\t\t\tHill");
        // Channel 5 as filled(6) leaves it, expected wherever the paste is refused.
        const QStringList unchanged = {QStringLiteral("405.00000"), QStringLiteral("405.00000"),
                                       QStringLiteral("0FF"), QStringLiteral(" Gate 5 \U0001F4FB")};
        QTest::newRow("two frequencies")
            << QStringLiteral("440.1\t445.1")
            << QStringList{QStringLiteral("440.10000"), QStringLiteral("445.10000"), QStringLiteral("0FF"),
                           QStringLiteral(" Gate 5 \U0001F4FB")}
            << QString();
        // Pasted from the receive column, the third value lands in CT/DCS Decode, where a
        // frequency is no tone, so the whole line is refused.
        QTest::newRow("three frequencies: the third is no tone")
            << QStringLiteral("440.1\t445.1\t446.1") << unchanged
            << QStringLiteral("Channel 5, CT/DCS Decode: \"446.1\"");
        QTest::newRow("a whole channel with its number")
            << QStringLiteral("9") + whole
            << QStringList{QStringLiteral("440.10000"), QStringLiteral("445.10000"), QStringLiteral("D023N"),
                           QStringLiteral("Hill")}
            << QString();
        QTest::newRow("a whole channel without a number")
            << whole
            << QStringList{QStringLiteral("440.10000"), QStringLiteral("445.10000"), QStringLiteral("D023N"),
                           QStringLiteral("Hill")}
            << QString();
        // 430.5 is no channel number, so the line starts at the receive column. Its fourteen
        // values then need columns 1 to 14, one past Name, and the last value, Hill, is refused.
        QTest::newRow("fourteen values led by a frequency")
            << QStringLiteral("430.5") + whole << unchanged
            << QStringLiteral("Channel 5: \"Hill\" would go past the last column, Name");
        // 129 is above the last channel, 128, so it counts as a value like 430.5, and the line
        // again runs one column past Name.
        QTest::newRow("led by no channel number")
            << QStringLiteral("129") + whole << unchanged << QStringLiteral("would go past the last column");
    }
    void pasteAtAChannelNumber()
    {
        QFETCH(QString, text);
        QFETCH(QStringList, channel5);
        QFETCH(QString, refusal);
        const ChannelTable before = filled(6);
        // Column 0 is the number column, where whole copied channels land column for column.
        const ChannelEdits::PasteResult r = ChannelEdits::paste(before, 5, 0, text);
        QCOMPARE(r.ok(), refusal.isEmpty());
        if (!r.ok())
            QVERIFY2(r.refusals.first().contains(refusal), qPrintable(r.refusals.join(QLatin1Char('\n'))));
        const QStringList got = {r.table.text(5, C::Receive), r.table.text(5, C::Transmit),
                                 r.table.text(5, C::Decode), r.table.text(5, C::Name)};
        QCOMPARE(got, channel5);
        // A one-line paste at channel 5 must reach neither neighbour.
        QVERIFY(r.table.text(4, C::Receive) == before.text(4, C::Receive) &&
                r.table.text(6, C::Receive) == before.text(6, C::Receive));
    }

    void pasteFromASpreadsheet_data()
    {
        QTest::addColumn<int>("row");
        QTest::addColumn<int>("column");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QStringList>("expectRow5"); // columns 1..8 of channel 5 afterwards
        // The trailing CR LF adds no line and no value. Both frequencies are padded to five
        // decimals, and the option columns of the unused channel get their defaults.
        QTest::newRow("frequencies completed, defaults filled")
            << 5 << 1 << QStringLiteral("435\t435.125\r\n")
            << QStringList{QStringLiteral("435.00000"), QStringLiteral("435.12500"), QStringLiteral("0FF"),
                           QStringLiteral("0FF"),       QStringLiteral("Wide"),      QStringLiteral("High"),
                           QStringLiteral("ON"),        QStringLiteral("OFF")};
        // An empty pasted field stays empty in a frequency column but takes the default in an
        // option column, as the encode field shows (empty, stored 0FF). Pasted options win over
        // defaults.
        QTest::newRow("settings kept over defaults")
            << 5 << 1 << QStringLiteral("446.00625\t\tD023I\t\tNarrow")
            << QStringList{QStringLiteral("446.00625"), QString(),
                           QStringLiteral("D023I"),     QStringLiteral("0FF"),
                           QStringLiteral("Narrow"),    QStringLiteral("High"),
                           QStringLiteral("ON"),        QStringLiteral("OFF")};
        // Each cell takes what typing into it takes: a comma as the point, a tone by its number,
        // an entry in any case, "OFF" with the letter O for the tone list's "0FF" and the other way.
        QTest::newRow("comma as the decimal point")
            << 5 << 1 << QStringLiteral("438,5\t145,")
            << QStringList{QStringLiteral("438.50000"), QStringLiteral("145.00000"), QStringLiteral("0FF"),
                           QStringLiteral("0FF"),       QStringLiteral("Wide"),      QStringLiteral("High"),
                           QStringLiteral("ON"),        QStringLiteral("OFF")};
        QTest::newRow("tones without their unit, entries in any case")
            << 5 << 1 << QStringLiteral("145.5\t\t88.5\t100\tnarrow\tlow\toff\ton")
            << QStringList{QStringLiteral("145.50000"), QString(),
                           QStringLiteral("88.5HZ"),    QStringLiteral("100.0HZ"),
                           QStringLiteral("Narrow"),    QStringLiteral("Low"),
                           QStringLiteral("OFF"),       QStringLiteral("ON")};
        // The fields run Receive, Transmit, Decode, Encode, Bandwidth, Power, Scan. "OFF" in
        // Decode becomes the tone list's "0FF", and "0FF" in Scan becomes that list's "OFF".
        QTest::newRow("letter O and digit zero as typing reads them")
            << 5 << 1 << QStringLiteral("145.5\t\tOFF\t88.5 Hz\t\t\t0FF")
            << QStringList{QStringLiteral("145.50000"), QString(),
                           QStringLiteral("0FF"),       QStringLiteral("88.5HZ"),
                           QStringLiteral("Wide"),      QStringLiteral("High"),
                           QStringLiteral("OFF"),       QStringLiteral("OFF")};
        QTest::newRow("blanks around values trimmed")
            << 5 << 1 << QStringLiteral(" 145.5 \t 145.5 ")
            << QStringList{QStringLiteral("145.50000"), QStringLiteral("145.50000"), QStringLiteral("0FF"),
                           QStringLiteral("0FF"),       QStringLiteral("Wide"),      QStringLiteral("High"),
                           QStringLiteral("ON"),        QStringLiteral("OFF")};
    }
    void pasteFromASpreadsheet()
    {
        QFETCH(int, row);
        QFETCH(int, column);
        QFETCH(QString, text);
        QFETCH(QStringList, expectRow5);
        // Each case pastes into an empty table, so every cell of channel 5 that was not pasted
        // comes from the defaults.
        const ChannelEdits::PasteResult r = ChannelEdits::paste(ChannelTable{}, row, column, text);
        QVERIFY2(r.ok(), qPrintable(r.refusals.join(QLatin1Char('\n'))));
        QStringList got;
        // Columns 1 to 8 are Receive through BusyLockout, in the order the copied header lists
        // them.
        for (int c = 1; c <= 8; ++c)
            got << r.table.text(5, static_cast<C>(c));
        QCOMPARE(got, expectRow5);
    }

    void pasteRefusesAndAppliesNothing_data()
    {
        QTest::addColumn<int>("row");
        QTest::addColumn<int>("column");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("refusal"); // a piece of the first refusal
        // The refusal names the channel and the column's label. For a DCS code it also suggests
        // the spellings that are in the list.
        QTest::newRow("DCS code without its D")
            << 2 << 3 << QStringLiteral("754I")
            << QStringLiteral("Channel 2, CT/DCS Decode: \"754I\" (not in the radio's tone list; did you "
                              "mean \"D754I\"?)");
        QTest::newRow("DCS code without polarity")
            << 2 << 4 << QStringLiteral("d754")
            << QStringLiteral("Channel 2, CT/DCS Code: \"d754\" (not in the radio's tone list; did you mean "
                              "\"D754N\" or \"D754I\"?)");
        QTest::newRow("tone outside the list")
            << 2 << 3 << QStringLiteral("67.5")
            << QStringLiteral("Channel 2, CT/DCS Decode: \"67.5\" (not in the radio's tone list)");
        QTest::newRow("beginning of an entry")
            << 2 << 5 << QStringLiteral("wid")
            << QStringLiteral("Channel 2, Wide Narrow: \"wid\" (not in this column's list)");
        QTest::newRow("ten characters") << 2 << 1 << QStringLiteral("438.500000")
                                        << QStringLiteral("Channel 2, Receiving frequency: \"438.500000\" (a "
                                                          "typed frequency has at most 9 characters)");
        QTest::newRow("blank inside a frequency")
            << 2 << 1 << QStringLiteral("145 500")
            << QStringLiteral(
                   "Channel 2, Receiving frequency: \"145 500\" (a frequency has no blanks inside)");
        QTest::newRow("comma and point")
            << 2 << 2 << QStringLiteral("1,438.5")
            << QStringLiteral("Channel 2, Transmitting frequency: \"1,438.5\" (a frequency has one decimal "
                              "point (or comma) and no other separator)");
        QTest::newRow("two commas") << 2 << 1 << QStringLiteral("438,500,0")
                                    << QStringLiteral("(a frequency has one decimal point (or comma)");
        QTest::newRow("unit")
            << 2 << 1 << QStringLiteral("438.5MHz")
            << QStringLiteral("\"438.5MHz\" (a frequency is a number of MHz: digits with one decimal point)");
        // From channel 127, three lines fill channels 127 and 128, and the third has no channel
        // left. That refusal counts lines of the pasted text, not channels.
        QTest::newRow("past channel 128")
            << 127 << 1 << QStringLiteral("430\n431\n432")
            << QStringLiteral("Line 3 of the pasted text: \"432\" would go below channel 128");
        // Pasted at column 13, Name, the second value has no column, and the refusal names the
        // last column.
        QTest::newRow("past the last column")
            << 2 << 13 << QStringLiteral("OFF\tOFF")
            << QStringLiteral("Channel 2: \"OFF\" would go past the last column, Name");
        QTest::newRow("name of 17 characters")
            << 2 << 13 << QStringLiteral("ABCDEFGHIJKLMNOPQ")
            << QStringLiteral("Channel 2, Name: \"ABCDEFGHIJKLMNOPQ\" (a name has at most 16 characters)");
        // Channel 40 has no frequency in filled(10), so neither a name, even one of only blanks,
        // nor an option may be pasted into it.
        QTest::newRow("name in an unused channel")
            << 40 << 13 << QStringLiteral("Hut")
            << QStringLiteral("Channel 40, Name: \"Hut\" needs a receive or transmit frequency");
        QTest::newRow("name of blanks in an unused channel")
            << 40 << 13 << QStringLiteral("   ")
            << QStringLiteral("Channel 40, Name: \"   \" needs a receive or transmit frequency");
        QTest::newRow("option in an unused channel")
            << 40 << 5 << QStringLiteral("Wide") << QStringLiteral("needs a receive or transmit frequency");
    }
    void pasteRefusesAndAppliesNothing()
    {
        QFETCH(int, row);
        QFETCH(int, column);
        QFETCH(QString, text);
        QFETCH(QString, refusal);
        const ChannelTable before = filled(10);
        // A good cell first, so that a half-applied paste would show.
        const ChannelEdits::PasteResult r =
            ChannelEdits::paste(before, row, column - (column > 1 ? 1 : 0),
                                (column > 1 ? QString() + QStringLiteral("\t") : QString()) + text);
        // Worked case: the decode row pastes "\t754I" at column 2, an empty transmit value
        // followed by the refused code. A target in column 1 is pasted as is, with no field in
        // front. Any refusal must leave the returned table equal to the one given.
        QVERIFY(!r.ok());
        QVERIFY2(r.refusals.first().contains(refusal), qPrintable(r.refusals.first()));
        QVERIFY(r.table == before);
    }

    // Insert shifts channels down from the given one and leaves that channel empty.
    void rowOperationsAtTheEdges()
    {
        ChannelTable t = filled(3);
        QVERIFY(ChannelEdits::insertRow(t, 1));
        QCOMPARE(rx(t, 1), QString());
        QCOMPARE(rx(t, 2), QStringLiteral("401.00000"));
        QCOMPARE(rx(t, 4), QStringLiteral("403.00000"));

        ChannelTable full = filled(kChannelCount);
        const ChannelTable fullBefore = full;
        QVERIFY(!ChannelEdits::insertRow(full, 5)); // channel 128 would fall off
        QVERIFY(full == fullBefore);

        // Deleting the last two channels pulls nothing up and leaves them empty. Deleting channel
        // 1 pulls every later channel up one, so channel 126 takes channel 127's now empty
        // content.
        ChannelEdits::deleteRows(full, 127, 128);
        QCOMPARE(rx(full, 126), QStringLiteral("526.00000"));
        QVERIFY(!full.hasContent(127) && !full.hasContent(128));
        ChannelEdits::deleteRows(full, 1, 1);
        QCOMPARE(rx(full, 1), QStringLiteral("402.00000"));
        QVERIFY(!full.hasContent(126));

        // moveRows takes a block first..last and a step of -1 or +1. The channel the block passes
        // over takes the block's old place, so moving 2-3 up puts channel 1 at 3.
        ChannelTable m = filled(4);
        QVERIFY(!ChannelEdits::moveRows(m, 1, 2, -1)); // row 1 cannot go up
        QVERIFY(ChannelEdits::moveRows(m, 2, 3, -1));
        QCOMPARE((QStringList{rx(m, 1), rx(m, 2), rx(m, 3), rx(m, 4)}),
                 (QStringList{QStringLiteral("402.00000"), QStringLiteral("403.00000"),
                              QStringLiteral("401.00000"), QStringLiteral("404.00000")}));
        // Channel 3 now holds 401.00000 and moves down past 404.00000.
        QVERIFY(ChannelEdits::moveRows(m, 3, 3, +1));
        QCOMPARE(rx(m, 4), QStringLiteral("401.00000"));
        // Moving empty channels still succeeds while the block stays within 1..128: channel 127
        // may go down to 128, but 128 may not go down.
        QVERIFY(ChannelEdits::moveRows(m, 127, 127, +1));
        QVERIFY(!ChannelEdits::moveRows(m, 128, 128, +1));
    }

    // Through the grid, with keys: each operation one undo step, and undo restores it exactly.
    void gridStepsUndoExactly_data()
    {
        // Channels 2 and 3 are selected for every key. The undo text names the step with the
        // channel range, and insert names only the first selected channel.
        QTest::addColumn<int>("key");
        QTest::addColumn<int>("modifiers");
        QTest::addColumn<QString>("stepText");
        QTest::newRow("move up") << int(Qt::Key_Up) << int(Qt::ControlModifier)
                                 << QStringLiteral("Move channels 2-3 up");
        QTest::newRow("move down") << int(Qt::Key_Down) << int(Qt::ControlModifier)
                                   << QStringLiteral("Move channels 2-3 down");
        QTest::newRow("delete channels")
            << int(Qt::Key_Delete) << int(Qt::ControlModifier) << QStringLiteral("Delete channels 2-3");
        QTest::newRow("insert channel")
            << int(Qt::Key_I) << int(Qt::ControlModifier) << QStringLiteral("Insert channel 2");
        QTest::newRow("clear cells") << int(Qt::Key_Delete) << 0 << QStringLiteral("Clear cells");
        QTest::newRow("cut") << int(Qt::Key_X) << int(Qt::ControlModifier) << QStringLiteral("Cut");
    }
    void gridStepsUndoExactly()
    {
        QFETCH(int, key);
        QFETCH(int, modifiers);
        QFETCH(QString, stepText);
        // Each key must make exactly the named step and change the document. Undo must restore it
        // to equality, and redo must change it again; redo's exact content is not compared.
        GridFixture f(filled(5));
        DocumentStore &store = f.store;
        const RadioDocument before = store.document();
        f.selectChannels(2, 3);
        QTest::keyClick(&f.grid, static_cast<Qt::Key>(key), static_cast<Qt::KeyboardModifiers>(modifiers));
        QCOMPARE(store.undoStack()->undoText(), stepText);
        QVERIFY(!(store.document() == before));
        store.undoStack()->undo();
        QVERIFY(store.document() == before);
        store.undoStack()->redo();
        QVERIFY(!(store.document() == before));
    }

    void copyAndPasteWithKeys()
    {
        GridFixture f(filled(2));
        DocumentStore &store = f.store;
        ChannelGrid &grid = f.grid;
        f.selectChannels(1, 2);
        // Ctrl+C puts the selected channels on the system clipboard, header line first.
        QTest::keyClick(&grid, Qt::Key_C, Qt::ControlModifier);
        QVERIFY(QApplication::clipboard()->text().startsWith(QStringLiteral("Channel\t")));
        // Paste the two channels at channel 10.
        f.click(10, 0);
        // Pasted at channel 10's number, the copied header is skipped and the two channels land
        // whole on 10 and 11. That is 2 rows by 14 columns in one step.
        QTest::keyClick(&grid, Qt::Key_V, Qt::ControlModifier);
        QCOMPARE(store.document().channels.text(10, C::Encode), QStringLiteral("67.0HZ"));
        QCOMPARE(store.document().channels.text(11, C::Receive), QStringLiteral("402.00000"));
        QCOMPARE(store.undoStack()->undoText(), QStringLiteral("Paste 2 x 14 cells"));
        // A DCS code without its "D", which typing does not take either, is refused and changes nothing.
        const RadioDocument before = store.document();
        // A single tone cell of channel 10 is clicked, and pasteText returns the refusals: one
        // here, with the document left as it was.
        f.click(10, 3);
        QCOMPARE(grid.selectionModel()->selectedIndexes().size(), 1); // the click selected just that cell
        QCOMPARE(grid.pasteText(QStringLiteral("754I")).size(), 1);
        QVERIFY(store.document() == before);
    }
};

QTEST_MAIN(TestChannelEdits)
#include "tst_channeledits.moc"
