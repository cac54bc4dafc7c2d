/*
 * Checks the conversion between one channel row of twelve text cells and its 32-hex-digit record,
 * in both directions. Encoding goes through encodedRow, which fills a fresh ChannelTable and calls
 * encodeChannel. Decoding goes through decodedRow, which prefills the row with kOtherRow, wraps
 * the data in a record head and calls decodeChannel, so any cell the decoder leaves alone shows up
 * as a mismatch. Several tests encode a row and then decode the result to check the round trip.
 * Frequency tests cover text-to-count rounding, refusals whose error names row and column, and
 * rendering counts back to text.
 */
#include "codec/imagedecoder.h"
#include "codec/imageencoder.h"
#include "codec/radiodocument.h"
#include "codec/tonetable.h"
#include "documentfixtures.h"

#include <QRandomGenerator>
#include <QTest>

namespace {

using C = ChannelColumn;

// A row's twelve cells written as one text, "|" between cells, so a case fits on one line.
QStringList cells(const QString &joined)
{
    const QStringList list = joined.split(QLatin1Char('|'));
    // The table has one more column than the cells a row carries, so a case with a missing or
    // extra "|" stops here instead of shifting every later cell.
    Q_ASSERT(list.size() == kRadioChannelColumnCount - 1);
    return list;
}

using Fixtures::rowOf;
using Fixtures::setRow;

// Record text of channel `row`: its write head, then the data.
QString record(int row, const QString &data)
{
    // The head is "57", a four-digit upper-case hex address that starts at 0x0400 and steps 16 per
    // channel, then "10". For row 7 that is 0x0400 + 96 = 0x0460, giving "57046010"; with 32 data
    // characters a whole record is 40 characters long.
    return QStringLiteral("57%1").arg(0x0400 + 16 * (row - 1), 4, 16, QLatin1Char('0')).toUpper() +
           QStringLiteral("10") + data;
}

// The channel every radio leaves the factory with: 438.5 MHz, wide, high, scanned.
const QString kTypicalRow = QStringLiteral("438.50000|438.50000|0FF|0FF|Wide|High|ON|OFF|QT/DQT|OFF|OFF|OFF");
// Read as bytes: 029D1910 twice is 43850000 ten-hertz counts, so 438.5 MHz for receive and
// transmit. FFFF FFFF is the two "0FF" tones, 0F is the flags byte with all four flags set, 00 00
// are the signalling bytes, and a last FF closes the record.
const QString kTypicalData = QStringLiteral("029D1910029D1910FFFFFFFF0F0000FF");

// A row where every field differs from the typical one, to see which cells a decoder wrote.
const QString kOtherRow = QStringLiteral("145.12500|140.00000|D754I|250.3HZ|Narrow|Low|OFF|ON|"
                                         "QT/DQT and Receives signaling|Dual audio group 8|"
                                         "Dual audio group 7|Dual audio group 6");
const QString kOtherData = QStringLiteral("00DD717400D59F80C7542503008267FF");

// Eleven separators give twelve empty cells.
const QString kEmptyRow = QStringLiteral("|||||||||||");
// All sixteen bytes FF: the record an unused channel encodes to.
const QString kErased = QString(32, QLatin1Char('F'));

QString encodedRow(const QStringList &list, int row = 7)
{
    // Only `row` is set, so the result shows how that row alone encodes.
    ChannelTable table;
    setRow(table, row, list);
    const Result<QString> result = encodeChannel(table, row);
    // A refused row only warns here; the returned value is then compared as it stands, so the case
    // fails on the mismatch.
    if (!result.ok())
        qWarning("%s", qPrintable(result.error));
    return result.value;
}

QStringList decodedRow(const QString &data, int row = 7)
{
    ChannelTable table;
    // Prefilled with kOtherRow, where every field differs from the typical one, so a cell the
    // decoder skips keeps a value that breaks the comparison.
    setRow(table, row, cells(kOtherRow));
    // The head is built for the same row the decoder is told to write, so the address always
    // matches.
    decodeChannel(record(row, data), row, table);
    return rowOf(table, row);
}

} // namespace

// Qt Test runs each private slot as a test; a slot ending in _data supplies the rows that the slot
// of the same name without the suffix fetches.
class TestChannelCodec : public QObject {
    Q_OBJECT

private slots:
    void encodeRow_data();
    void encodeRow();
    void decodeRecord_data();
    void decodeRecord();
    void flagsByte_data();
    void flagsByte();
    void signalingNibbles_data();
    void signalingNibbles();
    void toneColumns_data();
    void toneColumns();
    void recordOfWrongLengthLeavesRow_data();
    void recordOfWrongLengthLeavesRow();
    void decodeWritesOnlyItsRow_data();
    void decodeWritesOnlyItsRow();
    void channelsJoinRowsInOrder();
    void frequencyEncoding_data();
    void frequencyEncoding();
    void frequencyRefused_data();
    void frequencyRefused();
    void frequencyRendering_data();
    void frequencyRendering();
    void decodedFrequenciesEncodeBack();
    void nineCharacterTextsKeepTheirDigits();
};

void TestChannelCodec::encodeRow_data()
{
    QTest::addColumn<QString>("row");
    QTest::addColumn<QString>("data");

    QTest::newRow("typical") << kTypicalRow << kTypicalData;
    QTest::newRow("every field set") << kOtherRow << kOtherData;
    QTest::newRow("empty row is erased") << kEmptyRow << kErased;
    // An empty transmit cell encodes as FFFFFFFF.
    QTest::newRow("receive only") << QStringLiteral("438.50000||0FF|0FF|Wide|High|ON|OFF|QT/DQT|OFF|OFF|OFF")
                                  << QStringLiteral("029D1910FFFFFFFFFFFFFFFF0F0000FF");
    QTest::newRow("tones") << QStringLiteral(
                                  "438.50000|438.50000|67.0HZ|D754I|Wide|High|ON|OFF|QT/DQT|OFF|OFF|OFF")
                           << QStringLiteral("029D1910029D19100670C7540F0000FF");
    // A capital letter O in "OFF" encodes the same as the usual "0FF", which starts with a zero.
    QTest::newRow("letter-O OFF tone")
        << QStringLiteral("438.50000|438.50000|OFF|OFF|Wide|High|ON|OFF|QT/DQT|OFF|OFF|OFF") << kTypicalData;
    QTest::newRow("tone a radio reported")
        << QStringLiteral("438.50000|438.50000|67.5HZ|0FF|Wide|High|ON|OFF|QT/DQT|OFF|OFF|OFF")
        << QStringLiteral("029D1910029D19100675FFFF0F0000FF");
    // When any one of bandwidth, power, scan or busy lockout is not set, the whole flags byte
    // becomes FF, not just that bit.
    QTest::newRow("scan empty: flags not set")
        << QStringLiteral("438.50000|438.50000|0FF|0FF|Wide|High||OFF|QT/DQT|OFF|OFF|OFF")
        << QStringLiteral("029D1910029D1910FFFFFFFFFF0000FF");
    QTest::newRow("bandwidth OFF: flags not set")
        << QStringLiteral("438.50000|438.50000|0FF|0FF|OFF|High|ON|OFF|QT/DQT|OFF|OFF|OFF")
        << QStringLiteral("029D1910029D1910FFFFFFFFFF0000FF");
    QTest::newRow("power OFF: flags not set")
        << QStringLiteral("438.50000|438.50000|0FF|0FF|Wide|OFF|ON|OFF|QT/DQT|OFF|OFF|OFF")
        << QStringLiteral("029D1910029D1910FFFFFFFFFF0000FF");
    // Silent mode "QT/DQT and Receives signaling" is index 2 and group 3 gives 3, so byte 13 is
    // "32": receive signalling in the high nibble.
    QTest::newRow("group 3, QT/DQT and")
        << QStringLiteral("438.50000|438.50000|0FF|0FF|Wide|High|ON|OFF|QT/DQT and Receives signaling|"
                          "Dual audio group 3|OFF|OFF")
        << QStringLiteral("029D1910029D1910FFFFFFFF0F3200FF");
    // Group 8 as end signalling goes in the high nibble and group 1 as start signalling in the low
    // one, giving "81".
    QTest::newRow("end signalling is the high nibble")
        << QStringLiteral("438.50000|438.50000|0FF|0FF|Wide|High|ON|OFF|QT/DQT|OFF|Dual audio group 1|"
                          "Dual audio group 8")
        << QStringLiteral("029D1910029D1910FFFFFFFF0F0081FF");
    // Texts from outside the editor that no list holds are written as not set.
    QTest::newRow("foreign texts")
        << QStringLiteral("438.50000|438.50000|XYZW|ABC|wide|High|ON|OFF|qt/dqt|Dual audio group 9|"
                          "Dual audio group 0|Dual audio group")
        << QStringLiteral("029D1910029D1910FFFFFFFFFFFFFFFF");
    // Texts must match exactly: a lower-case "on" is not a known lockout value, so flags fall back
    // to FF.
    QTest::newRow("foreign busy lockout")
        << QStringLiteral("438.50000|438.50000|0FF|0FF|Wide|High|ON|on|QT/DQT|OFF|OFF|OFF")
        << QStringLiteral("029D1910029D1910FFFFFFFFFF0000FF");
    // "Dual audio group 10" is not read as group 1 followed by extra text: receive becomes F,
    // silent stays 0, so byte 13 is "F0".
    QTest::newRow("group 10 is not group 1")
        << QStringLiteral("438.50000|438.50000|0FF|0FF|Wide|High|ON|OFF|QT/DQT|Dual audio group 10|OFF|OFF")
        << QStringLiteral("029D1910029D1910FFFFFFFF0FF000FF");
}

void TestChannelCodec::encodeRow()
{
    QFETCH(QString, row);
    QFETCH(QString, data);

    QCOMPARE(encodedRow(cells(row)), data);
}

void TestChannelCodec::decodeRecord_data()
{
    QTest::addColumn<QString>("data");
    QTest::addColumn<QString>("row");

    QTest::newRow("typical") << kTypicalData << kTypicalRow;
    QTest::newRow("every field set") << kOtherData << kOtherRow;
    QTest::newRow("erased empties the row") << kErased << kEmptyRow;
    // The last byte does not affect any cell; 00 decodes the same as FF.
    QTest::newRow("reserved byte is ignored")
        << QStringLiteral("029D1910029D1910FFFFFFFF0F000000") << kTypicalRow;
    // With no receive frequency the tone cells are left empty, even though the flags and
    // signalling are still decoded.
    QTest::newRow("no frequency: tones empty") << QStringLiteral("FFFFFFFFFFFFFFFFFFFFFFFF0F0000FF")
                                               << QStringLiteral("||||Wide|High|ON|OFF|QT/DQT|OFF|OFF|OFF");
    // With a transmit frequency only, the tones still render as "0FF".
    QTest::newRow("transmit only: tones 0FF")
        << QStringLiteral("FFFFFFFF029D1910FFFFFFFF0F0000FF")
        << QStringLiteral("|438.50000|0FF|0FF|Wide|High|ON|OFF|QT/DQT|OFF|OFF|OFF");
    QTest::newRow("flags FF empty four cells")
        << QStringLiteral("029D1910029D1910FFFFFFFFFF0000FF")
        << QStringLiteral("438.50000|438.50000|0FF|0FF|||||QT/DQT|OFF|OFF|OFF");
    // Only the low four bits are flags: F0 reads as Narrow, Low, scan OFF and busy lockout ON.
    QTest::newRow("flags high bits ignored")
        << QStringLiteral("029D1910029D1910FFFFFFFFF00000FF")
        << QStringLiteral("438.50000|438.50000|0FF|0FF|Narrow|Low|OFF|ON|QT/DQT|OFF|OFF|OFF");
    QTest::newRow("byte 13 = 32")
        << QStringLiteral("029D1910029D1910FFFFFFFF0F3200FF")
        << QStringLiteral("438.50000|438.50000|0FF|0FF|Wide|High|ON|OFF|QT/DQT and Receives signaling|"
                          "Dual audio group 3|OFF|OFF");
    QTest::newRow("byte 14 = 81")
        << QStringLiteral("029D1910029D1910FFFFFFFF0F0081FF")
        << QStringLiteral("438.50000|438.50000|0FF|0FF|Wide|High|ON|OFF|QT/DQT|OFF|Dual audio group 1|"
                          "Dual audio group 8");
    // Nibbles with no entry in their list (9 and E for signalling, 3 for silent mode) empty the
    // four signalling cells.
    QTest::newRow("signalling digits 9 and E, silent 3")
        << QStringLiteral("029D1910029D1910FFFFFFFF0F939EFF")
        << QStringLiteral("438.50000|438.50000|0FF|0FF|Wide|High|ON|OFF||||");
    QTest::newRow("signalling digits A..D")
        << QStringLiteral("029D1910029D1910FFFFFFFF0FABCDFF")
        << QStringLiteral("438.50000|438.50000|0FF|0FF|Wide|High|ON|OFF||||");
    // The code 3000 decodes to an empty cell, while 0675 still shows as 67.5HZ; flags 07 clear bit
    // 3, so busy lockout reads ON.
    QTest::newRow("tones outside the list")
        << QStringLiteral("029D1910029D191030000675070000FF")
        << QStringLiteral("438.50000|438.50000||67.5HZ|Wide|High|ON|ON|QT/DQT|OFF|OFF|OFF");
    QTest::newRow("DCS tones") << QStringLiteral("029D1910029D19108023C7540F0000FF")
                               << QStringLiteral(
                                      "438.50000|438.50000|D023N|D754I|Wide|High|ON|OFF|QT/DQT|OFF|OFF|OFF");
}

void TestChannelCodec::decodeRecord()
{
    QFETCH(QString, data);
    QFETCH(QString, row);

    QCOMPARE(decodedRow(data), cells(row));
}

// Bit 0 wide, bit 1 high, bit 2 scan on, bit 3 busy lockout OFF (the inverted one).
void TestChannelCodec::flagsByte_data()
{
    QTest::addColumn<QString>("bandwidth");
    QTest::addColumn<QString>("power");
    QTest::addColumn<QString>("scan");
    QTest::addColumn<QString>("busyLockout");
    QTest::addColumn<QString>("flags");

    const QString hex = QStringLiteral("0123456789ABCDEF");
    for (int v = 0; v < 16; ++v) {
        // Bit 0 picks Wide, bit 1 High, bit 2 scan ON; bit 3 is inverted, so a set bit means
        // lockout OFF. For v = 13 that gives Wide, Low, ON, OFF and the byte "0D".
        const QString bandwidth = (v & 1) ? QStringLiteral("Wide") : QStringLiteral("Narrow");
        const QString power = (v & 2) ? QStringLiteral("High") : QStringLiteral("Low");
        const QString scan = (v & 4) ? QStringLiteral("ON") : QStringLiteral("OFF");
        const QString lockout = (v & 8) ? QStringLiteral("OFF") : QStringLiteral("ON");
        QTest::addRow("%s %s %s %s", qPrintable(bandwidth), qPrintable(power), qPrintable(scan),
                      qPrintable(lockout))
            << bandwidth << power << scan << lockout << QString(QLatin1Char('0') + hex.at(v));
    }
}

void TestChannelCodec::flagsByte()
{
    QFETCH(QString, bandwidth);
    QFETCH(QString, power);
    QFETCH(QString, scan);
    QFETCH(QString, busyLockout);
    QFETCH(QString, flags);

    QStringList row = cells(kTypicalRow);
    row[4] = bandwidth;
    row[5] = power;
    row[6] = scan;
    row[7] = busyLockout;
    const QString data = encodedRow(row);
    // Only the flags byte changes; everything else stays as in kTypicalData.
    QCOMPARE(data, QStringLiteral("029D1910029D1910FFFFFFFF") + flags + QStringLiteral("0000FF"));
    // Decoding the same data must give back the edited row, so each of the 16 combinations is also
    // a round trip.
    QCOMPARE(decodedRow(data), row);
}

// Byte 13 is receive signalling (high) and silent mode (low); byte 14 end (high) and start (low).
void TestChannelCodec::signalingNibbles_data()
{
    QTest::addColumn<int>("column");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("nibbles");

    const QStringList silent = {QStringLiteral("QT/DQT"), QStringLiteral("QT/DQT or  Receives signaling"),
                                QStringLiteral("QT/DQT and Receives signaling")};
    for (int n = 0; n < silent.size(); ++n)
        QTest::addRow("silent %d", n) << int(C::SilentMode) << silent.at(n) << QStringLiteral("F%1FF").arg(n);
    for (int n = 0; n <= 8; ++n) {
        // "OFF" takes nibble 0, and "Dual audio group n" takes n.
        const QString text = n == 0 ? QStringLiteral("OFF") : QStringLiteral("Dual audio group %1").arg(n);
        QTest::addRow("receive %d", n) << int(C::RxSignaling) << text << QStringLiteral("%1FFF").arg(n);
        QTest::addRow("start %d", n) << int(C::TxStartSignaling) << text << QStringLiteral("FFF%1").arg(n);
        QTest::addRow("end %d", n) << int(C::TxEndSignaling) << text << QStringLiteral("FF%1F").arg(n);
    }
}

void TestChannelCodec::signalingNibbles()
{
    QFETCH(int, column);
    QFETCH(QString, text);
    QFETCH(QString, nibbles);

    QStringList row = cells(kTypicalRow);
    // The four signalling cells are emptied so that only the one under test is set; the others
    // encode as F.
    row[8] = row[9] = row[10] = row[11] = QString();
    // ChannelColumn values are used here one higher than the index into the twelve-cell list.
    row[column - 1] = text;
    const QString data = encodedRow(row);
    QCOMPARE(data, QStringLiteral("029D1910029D1910FFFFFFFF0F") + nibbles + QStringLiteral("FF"));
    QCOMPARE(decodedRow(data), row);
}

void TestChannelCodec::toneColumns_data()
{
    QTest::addColumn<QString>("decode");
    QTest::addColumn<QString>("encode");

    const QStringList &tones = ToneTable::entries();
    for (int i = 0; i < tones.size(); ++i)
        QTest::addRow("%s", qPrintable(tones.at(i))) << tones.at(i) << tones.at(tones.size() - 1 - i);
}

void TestChannelCodec::toneColumns()
{
    QFETCH(QString, decode);
    QFETCH(QString, encode);

    QStringList row = cells(kTypicalRow);
    row[2] = decode;
    row[3] = encode;
    const QString data = encodedRow(row);
    // The codes themselves are checked against the published table in tst_tonetable.
    QCOMPARE(data, QStringLiteral("029D1910029D1910") + encodeTone(decode) + encodeTone(encode) +
                       QStringLiteral("0F0000FF"));
    QCOMPARE(decodedRow(data), row);
}

void TestChannelCodec::recordOfWrongLengthLeavesRow_data()
{
    QTest::addColumn<QString>("input");

    // A correct 40-character record for row 7, which each case shortens or lengthens.
    const QString full = record(7, kTypicalData);
    QTest::newRow("empty") << QString();
    QTest::newRow("head only") << full.left(8);
    QTest::newRow("38 characters") << full.left(38);
    QTest::newRow("39 characters") << full.left(39);
    QTest::newRow("41 characters") << full + QStringLiteral("F");
    QTest::newRow("42 characters") << full + QStringLiteral("FF");
    // A trailing CR LF makes 42 characters; the record is not trimmed before its length is
    // checked.
    QTest::newRow("with the file's line end") << full + QStringLiteral("\r\n");
}

void TestChannelCodec::recordOfWrongLengthLeavesRow()
{
    QFETCH(QString, input);

    ChannelTable table;
    setRow(table, 7, cells(kOtherRow));
    // The copy lets the test compare the whole table, so a write to any row would fail it.
    const ChannelTable before = table;
    decodeChannel(input, 7, table);
    QVERIFY(table == before);
}

void TestChannelCodec::decodeWritesOnlyItsRow_data()
{
    QTest::addColumn<int>("row");

    QTest::newRow("first") << 1;
    QTest::newRow("middle") << 64;
    QTest::newRow("last") << 128;
}

void TestChannelCodec::decodeWritesOnlyItsRow()
{
    QFETCH(int, row);

    ChannelTable table;
    for (int r = 1; r <= kChannelCount; ++r)
        setRow(table, r, cells(kOtherRow));
    // Rows 1, 64 and 128 test the first, a middle and the last address the record head can carry.
    decodeChannel(record(row, kTypicalData), row, table);
    for (int r = 1; r <= kChannelCount; ++r)
        QCOMPARE(rowOf(table, r), cells(r == row ? kTypicalRow : kOtherRow));
}

void TestChannelCodec::channelsJoinRowsInOrder()
{
    ChannelTable table;
    setRow(table, 1, cells(kTypicalRow));
    setRow(table, 2, cells(kOtherRow));
    // Receive frequency only, with everything else empty: its flags and tones encode as FF.
    setRow(table, 128, cells(QStringLiteral("100.00000|||||||||||")));

    const Result<QString> result = encodeChannels(table);
    QVERIFY2(result.ok(), qPrintable(result.error));
    // 128 records of 32 characters joined by 127 commas: 4096 + 127 = 4223 = 128 * 33 - 1.
    QCOMPARE(result.value.size(), 128 * 33 - 1);
    const QStringList pieces = result.value.split(QLatin1Char(','));
    QCOMPARE(pieces.size(), 128);
    QCOMPARE(pieces.at(0), kTypicalData);
    QCOMPARE(pieces.at(1), kOtherData);
    // Rows 3 to 127 were never set and come out fully erased.
    for (int i = 2; i < 127; ++i)
        QCOMPARE(pieces.at(i), kErased);
    // 100.00000 MHz is 10,000,000 counts = 0x00989680.
    QCOMPARE(pieces.at(127), QStringLiteral("00989680FFFFFFFFFFFFFFFFFFFFFFFF"));
}

// Frequencies are written by their value in 10 Hz counts, whatever the text's shape.
void TestChannelCodec::frequencyEncoding_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("digits");

    QTest::newRow("nine characters") << QStringLiteral("438.50000") << QStringLiteral("029D1910");
    QTest::newRow("short decimals") << QStringLiteral("438.5") << QStringLiteral("029D1910");
    // A bare "45" means 45 MHz: 4,500,000 counts = 0x0044AA20, not 45 counts.
    QTest::newRow("45 is 45 MHz") << QStringLiteral("45") << QStringLiteral("0044AA20");
    QTest::newRow("45 completed") << QStringLiteral("45.000000") << QStringLiteral("0044AA20");
    QTest::newRow("145 unfinished") << QStringLiteral("145") << QStringLiteral("00DD40A0");
    QTest::newRow("145 with point") << QStringLiteral("145.") << QStringLiteral("00DD40A0");
    QTest::newRow("leading zeros") << QStringLiteral("00145.00000") << QStringLiteral("00DD40A0");
    // ".5" is 0.5 MHz = 50,000 counts = 0xC350.
    QTest::newRow("point first") << QStringLiteral(".5") << QStringLiteral("0000C350");
    QTest::newRow("zero") << QStringLiteral("0") << QStringLiteral("00000000");
    QTest::newRow("one count") << QStringLiteral("0.00001") << QStringLiteral("00000001");
    QTest::newRow("lowest nine-char") << QStringLiteral("100.00000") << QStringLiteral("00989680");
    QTest::newRow("highest nine-char") << QStringLiteral("999.99999") << QStringLiteral("05F5E0FF");
    QTest::newRow("PMR channel 1") << QStringLiteral("446.00625") << QStringLiteral("02A88D31");
    // 2,147,483,648 counts sets the top bit, so the count is handled as unsigned 32 bits.
    QTest::newRow("above 21474.83647") << QStringLiteral("21474.83648") << QStringLiteral("80000000");
    // 4,294,967,294 = 0xFFFFFFFE is the largest accepted value, one below the FFFFFFFF that an
    // empty cell encodes to.
    QTest::newRow("largest") << QStringLiteral("42949.67294") << QStringLiteral("FFFFFFFE");
    // Beyond five decimals: to the nearest count, a half to the even one.
    QTest::newRow("half to even, down to 0") << QStringLiteral("0.000005") << QStringLiteral("00000000");
    QTest::newRow("half to even, up to 2") << QStringLiteral("0.000015") << QStringLiteral("00000002");
    QTest::newRow("half to even, down to 2") << QStringLiteral("0.000025") << QStringLiteral("00000002");
    QTest::newRow("just above a half") << QStringLiteral("0.0000251") << QStringLiteral("00000003");
    QTest::newRow("below a half") << QStringLiteral("446.006254") << QStringLiteral("02A88D31");
    QTest::newRow("above a half") << QStringLiteral("136.012346") << QStringLiteral("00CF89D3");
    // 4,294,967,294.5 rounds to the even 4,294,967,294 and is still accepted.
    QTest::newRow("half below the limit") << QStringLiteral("42949.672945") << QStringLiteral("FFFFFFFE");
    // 4,294,967,293.5 is odd-halved and rounds up to the even 4,294,967,294, the limit.
    QTest::newRow("odd half up to the limit") << QStringLiteral("42949.672935") << QStringLiteral("FFFFFFFE");
}

void TestChannelCodec::frequencyEncoding()
{
    QFETCH(QString, text);
    QFETCH(QString, digits);

    QStringList row = cells(kTypicalRow);
    row[0] = text;
    // The receive count takes the first eight characters; the rest of the record stays as in
    // kTypicalData.
    QCOMPARE(encodedRow(row), digits + kTypicalData.mid(8));
    row = cells(kTypicalRow);
    row[1] = text;
    // The same text in the transmit cell lands in characters 8 to 15 instead.
    QCOMPARE(encodedRow(row), kTypicalData.left(8) + digits + kTypicalData.mid(16));
}

void TestChannelCodec::frequencyRefused_data()
{
    QTest::addColumn<QString>("text");

    QTest::newRow("letters") << QStringLiteral("abc");
    QTest::newRow("trailing letter") << QStringLiteral("145a");
    QTest::newRow("two points") << QStringLiteral("1.2.30000");
    QTest::newRow("point alone") << QStringLiteral(".");
    QTest::newRow("two points alone") << QStringLiteral("..");
    QTest::newRow("negative") << QStringLiteral("-1");
    QTest::newRow("decimal comma") << QStringLiteral("145,5");
    // 4,294,967,295 would be FFFFFFFF, which reads back as no frequency, so it is refused.
    QTest::newRow("one count too many") << QStringLiteral("42949.67295");
    // 4,294,967,295.5 rounds to the even 4,294,967,296, past 32 bits.
    QTest::newRow("half rounds past the limit") << QStringLiteral("42949.672955");
    QTest::newRow("far too large") << QStringLiteral("99999");
    // 2^64 times ten: too large even for a 64-bit intermediate.
    QTest::newRow("beyond 64 bits") << QStringLiteral("184467440737095516160");
}

void TestChannelCodec::frequencyRefused()
{
    QFETCH(QString, text);

    for (int column : {int(C::Receive), int(C::Transmit)}) {
        ChannelTable table;
        setRow(table, 37, cells(kTypicalRow));
        // Only one frequency cell is bad at a time, so the error header identifies which column
        // caused the refusal.
        table.setText(37, static_cast<C>(column), text);
        const QString header = column == int(C::Receive) ? QStringLiteral("Receiving frequency")
                                                         : QStringLiteral("Transmitting frequency");

        const Result<QString> one = encodeChannel(table, 37);
        QVERIFY(!one.ok());
        QVERIFY2(one.error.contains(QStringLiteral("37")), qPrintable(one.error));
        QVERIFY2(one.error.contains(header), qPrintable(one.error));

        // The whole table is refused too: nothing half-encoded reaches a radio or a file.
        const Result<QString> all = encodeChannels(table);
        QVERIFY(!all.ok());
        // The table-wide encoder must report the very same message as the single row.
        QCOMPARE(all.error, one.error);
    }
}

void TestChannelCodec::frequencyRendering_data()
{
    QTest::addColumn<QString>("digits");
    QTest::addColumn<QString>("text");

    QTest::newRow("438.5 MHz") << QStringLiteral("029D1910") << QStringLiteral("438.50000");
    // Texts keep the exact value and are padded with trailing zeros to nine characters: 100,000
    // counts is "1.0000000".
    QTest::newRow("1 MHz") << QStringLiteral("000186A0") << QStringLiteral("1.0000000");
    QTest::newRow("0.5 MHz") << QStringLiteral("0000C350") << QStringLiteral("0.5000000");
    QTest::newRow("45 MHz") << QStringLiteral("0044AA20") << QStringLiteral("45.000000");
    QTest::newRow("zero") << QStringLiteral("00000000") << QStringLiteral("0.0000000");
    // One count is 0.00001 MHz, written in plain decimals and padded to "0.0000100".
    QTest::newRow("one count, no exponent") << QStringLiteral("00000001") << QStringLiteral("0.0000100");
    QTest::newRow("ten counts") << QStringLiteral("0000000A") << QStringLiteral("0.0001000");
    QTest::newRow("999.99999") << QStringLiteral("05F5E0FF") << QStringLiteral("999.99999");
    QTest::newRow("1000 MHz") << QStringLiteral("05F5E100") << QStringLiteral("1000.0000");
    QTest::newRow("10000 MHz") << QStringLiteral("3B9ACA00") << QStringLiteral("10000.000");
    // 1,234,567,890 counts is 12345.67890 MHz; ten characters are needed to keep every digit, so
    // the text grows past nine and drops only the trailing zero.
    QTest::newRow("ten characters") << QStringLiteral("499602D2") << QStringLiteral("12345.6789");
    QTest::newRow("largest") << QStringLiteral("FFFFFFFE") << QStringLiteral("42949.67294");
}

void TestChannelCodec::frequencyRendering()
{
    QFETCH(QString, digits);
    QFETCH(QString, text);

    // FFFFFFFF in the transmit slot must leave that cell empty while the receive cell is rendered.
    const QStringList rx = decodedRow(digits + QStringLiteral("FFFFFFFF") + kTypicalData.mid(16));
    QCOMPARE(rx.at(0), text);
    QCOMPARE(rx.at(1), QString());
    const QStringList tx = decodedRow(QStringLiteral("FFFFFFFF") + digits + kTypicalData.mid(16));
    QCOMPARE(tx.at(0), QString());
    QCOMPARE(tx.at(1), text);
}

// Whatever frequency a radio holds, reading it and writing it back keeps the count.
void TestChannelCodec::decodedFrequenciesEncodeBack()
{
    QList<quint32> counts = {0u,        1u,        9u,         99999u,      100000u,
                             43850000u, 99999999u, 100000000u, 0x7FFFFFFFu, 0xFFFFFFFEu};
    // The fixed seed makes every run try the same 3000 counts.
    QRandomGenerator random(20240611);
    for (int i = 0; i < 3000; ++i)
        counts << random.bounded(0xFFFFFFFFu);

    for (quint32 count : counts) {
        const QString digits = QStringLiteral("%1").arg(count, 8, 16, QLatin1Char('0')).toUpper();
        const QStringList row = decodedRow(digits + digits + kTypicalData.mid(16));
        const QString again = encodedRow(row);
        // Only the 16 frequency characters are compared; the failure message shows the digits, the
        // decoded text and the re-encoded receive count.
        if (again.left(16) != digits + digits)
            QFAIL(qPrintable(QStringLiteral("%1 -> %2 -> %3").arg(digits, row.at(0), again.left(8))));
    }
}

// Every text of the editor's own form, 100.00000 to 999.99999, gives the digits without the point as
// its count: the bytes the radio has always received for it.
void TestChannelCodec::nineCharacterTextsKeepTheirDigits()
{
    QRandomGenerator random(7);
    for (int i = 0; i < 3000; ++i) {
        // Counts from 10,000,000 to 99,999,999 give eight decimal digits, so inserting a point
        // after the third yields 100.00000 to 999.99999, for example 43850000 becoming
        // "438.50000".
        const quint32 count = 10000000u + random.bounded(90000000u);
        QString text = QString::number(count);
        text.insert(3, QLatin1Char('.'));
        QStringList row = cells(kTypicalRow);
        row[0] = text;
        const QString expected = QStringLiteral("%1").arg(count, 8, 16, QLatin1Char('0')).toUpper();
        const QString data = encodedRow(row);
        if (data.left(8) != expected)
            QFAIL(qPrintable(QStringLiteral("%1 -> %2, not %3").arg(text, data.left(8), expected)));
        // The decoded text must equal the original, so nine-character texts also survive a full
        // round trip.
        QCOMPARE(decodedRow(data).at(0), text);
    }
}

QTEST_GUILESS_MAIN(TestChannelCodec)
#include "tst_channelcodec.moc"
