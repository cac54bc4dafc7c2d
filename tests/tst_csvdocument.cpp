// The CSV channel table: the exact row for every mapping, reading other tools' files (any column
// order, quoting, BOM, comments), refusing rows the radio cannot hold with their line numbers, and
// a round trip over every tone and code.

#include "codec/tonetable.h"
#include "files/csvdocument.h"

#include <QFile>
#include <QTest>

namespace {

// Exercises CsvDocument's writer and reader against a RadioDocument's channel table, and each test
// starts from RadioDocument::startup(). Write tests fill rows through put(), which sets one
// ChannelTable cell per column from a Channel, and compare CsvDocument::write's bytes with kHeader
// plus an expected row. Read tests feed bytes to CsvDocument::read and compare the table through
// cellsOf and channelsInUse, which flatten each row into one '|'-joined string so a single
// QCOMPARE shows every cell. Most tests are data driven: each _data slot declares columns and
// rows, and QTest runs the slot of the same name once per row. Refusal tests also check that a
// failed read leaves the document exactly as it was.
const QByteArray kHeader =
    "Location,Name,Frequency,Duplex,Offset,Tone,rToneFreq,cToneFreq,DtcsCode,DtcsPolarity,"
    "RxDtcsCode,CrossMode,Mode,TStep,Skip,Power,Comment,URCALL,RPT1CALL,RPT2CALL,DVCODE,"
    "BusyLockout,SilentMode,RxSignaling,TxStartSignaling,TxEndSignaling\r\n";

// One channel's editor cells as text, with the values a row gets when a test sets only some of
// them. Both tones default to 0FF, bandwidth to Wide, power to High, scanning to ON and busy
// lockout to OFF; the frequencies, silent mode, signaling and name start empty. decode is the
// receive side and encode the transmit side: in writeRow an encode-only tone writes Tone and a
// decode-only one writes ->Tone.
struct Channel {
    // The tone default is spelled 0FF, the same text the tests expect back from the table for a
    // channel without a tone, so changing either spelling breaks every comparison that uses it.
    QString rx, tx, decode = QStringLiteral("0FF"), encode = QStringLiteral("0FF"),
                    bandwidth = QStringLiteral("Wide"), power = QStringLiteral("High"),
                    scan = QStringLiteral("ON"), busy = QStringLiteral("OFF"), silent, rxSignaling, txStart,
                    txEnd, name;
};

// Writes all thirteen columns a Channel carries, so the row ends up exactly as the Channel
// describes whatever it held before. The row is a channel number counted from 1, as channelsInUse
// counts them.
void put(RadioDocument &document, int row, const Channel &c)
{
    // A reference, so the cells are written into the caller's document.
    ChannelTable &t = document.channels;
    t.setText(row, ChannelColumn::Receive, c.rx);
    t.setText(row, ChannelColumn::Transmit, c.tx);
    t.setText(row, ChannelColumn::Decode, c.decode);
    t.setText(row, ChannelColumn::Encode, c.encode);
    t.setText(row, ChannelColumn::Bandwidth, c.bandwidth);
    t.setText(row, ChannelColumn::Power, c.power);
    t.setText(row, ChannelColumn::Scan, c.scan);
    t.setText(row, ChannelColumn::BusyLockout, c.busy);
    t.setText(row, ChannelColumn::SilentMode, c.silent);
    t.setText(row, ChannelColumn::RxSignaling, c.rxSignaling);
    t.setText(row, ChannelColumn::TxStartSignaling, c.txStart);
    t.setText(row, ChannelColumn::TxEndSignaling, c.txEnd);
    t.setText(row, ChannelColumn::Name, c.name);
}

// The channel's cells as one text, for compact comparisons.
QString cellsOf(const RadioDocument &document, int row)
{
    // Starts at column 1, so column 0 is left out of every comparison. The expected strings show
    // the order of the rest: receive, transmit, decode, encode, bandwidth, power, scan, busy
    // lockout, silent mode, the three signaling columns and name.
    QStringList cells;
    for (int c = 1; c < kChannelColumnCount; ++c)
        cells << document.channels.text(row, static_cast<ChannelColumn>(c));
    // An empty cell still gets its separator, so "OFF|||||" at the end of an expected string means
    // silent mode, the three signaling cells and the name are all empty.
    return cells.join(QLatin1Char('|'));
}

// "channel=cells" for each channel in use.
QStringList channelsInUse(const RadioDocument &document)
{
    QStringList channels;
    // Channels run from 1 to kChannelCount inclusive. Only rows that hasContent reports are
    // listed; the expected lists in readPlans show that a startup document has no such rows.
    for (int row = 1; row <= kChannelCount; ++row) {
        if (document.channels.hasContent(row))
            channels << QStringLiteral("%1=%2").arg(row).arg(cellsOf(document, row));
    }
    return channels;
}

} // namespace

// Each private slot is a test that QTest runs in declaration order; a slot named X_data supplies
// the rows for X.
class TestCsvDocument : public QObject {
    Q_OBJECT

private slots:
    void writeRow_data();
    void writeRow();
    void writeSkipsUnusedAndQuotes();
    void writeGuardsFormulas_data();
    void writeGuardsFormulas();
    void textCells_data();
    void textCells();
    void readPlans_data();
    void readPlans();
    void readLayouts_data();
    void readLayouts();
    void readRefuses_data();
    void readRefuses();
    void readSkipInvalidAndRenumber();
    void readReplacesOnlyNamedChannels();
    void readListsTheFirstRefusals_data();
    void readListsTheFirstRefusals();
    void readFitsNames_data();
    void readFitsNames();
    void roundTripEveryToneAndCode();
    void exchangeWithTheCommonLayouts_data();
    void exchangeWithTheCommonLayouts();
};

// Each row gives channel 7's receive and transmit frequencies, its transmit (encode) and receive
// (decode) tones, and the fields from Location through Power that write must produce. writeRow
// then appends the fixed tail that follows Power.
void TestCsvDocument::writeRow_data()
{
    QTest::addColumn<QString>("rx");
    QTest::addColumn<QString>("tx");
    QTest::addColumn<QString>("encode");
    QTest::addColumn<QString>("decode");
    QTest::addColumn<QByteArray>("row");

    const QString off = QStringLiteral("0FF");
    // Frequencies and duplex.
    QTest::newRow("simplex") << "438.50000"
                             << "438.50000" << off << off
                             << QByteArray(
                                    "7,,438.500000,,0.000000,,88.5,88.5,023,NN,023,Tone->Tone,FM,5.00,,5.0W");
    // The table's five decimals become six in the file by a trailing zero: 145.61250 writes
    // 145.612500.
    QTest::newRow("six decimals exact")
        << "145.61250"
        << "145.61250" << off << off
        << QByteArray("7,,145.612500,,0.000000,,88.5,88.5,023,NN,023,Tone->Tone,FM,5.00,,5.0W");
    QTest::newRow("10 Hz step")
        << "446.00625"
        << "446.00625" << off << off
        << QByteArray("7,,446.006250,,0.000000,,88.5,88.5,023,NN,023,Tone->Tone,FM,5.00,,5.0W");
    // A value with five digits before the point still writes six decimals: 12345.67891 becomes
    // 12345.678910.
    QTest::newRow("long decoded text")
        << "12345.67891"
        << "12345.67891" << off << off
        << QByteArray("7,,12345.678910,,0.000000,,88.5,88.5,023,NN,023,Tone->Tone,FM,5.00,,5.0W");
    // An empty transmit frequency writes Duplex off with offset 0.
    QTest::newRow("receive only")
        << "156.80000"
        << "" << off << off
        << QByteArray("7,,156.800000,off,0.000000,,88.5,88.5,023,NN,023,Tone->Tone,FM,5.00,,5.0W");
    // 146.2 − 145.6 = 0.6 above, so Duplex is + and Offset is 0.600000.
    QTest::newRow("plus") << "145.60000"
                          << "146.20000" << off << off
                          << QByteArray(
                                 "7,,145.600000,+,0.600000,,88.5,88.5,023,NN,023,Tone->Tone,FM,5.00,,5.0W");
    // 439.425 − 431.825 = 7.6 below, so Duplex is − and Offset is 7.600000.
    QTest::newRow("minus") << "439.42500"
                           << "431.82500" << off << off
                           << QByteArray(
                                  "7,,439.425000,-,7.600000,,88.5,88.5,023,NN,023,Tone->Tone,FM,5.00,,5.0W");
    // A gap of exactly 70 MHz (200 − 130) is still written as a − offset.
    QTest::newRow("minus 70 MHz")
        << "200.00000"
        << "130.00000" << off << off
        << QByteArray("7,,200.000000,-,70.000000,,88.5,88.5,023,NN,023,Tone->Tone,FM,5.00,,5.0W");
    // 435 − 145 = 290 MHz apart. Beyond 70 MHz, Duplex is split and Offset holds the transmit
    // frequency itself, 435.000000.
    QTest::newRow("split past 70 MHz")
        << "145.00000"
        << "435.00000" << off << off
        << QByteArray("7,,145.000000,split,435.000000,,88.5,88.5,023,NN,023,Tone->Tone,FM,5.00,,5.0W");
    // 200.00001 − 130 = 70.00001, one 10 Hz step past 70 MHz, so the row is split with 130.000000.
    // The 70 MHz bound is therefore inclusive.
    QTest::newRow("split 70.00001 below")
        << "200.00001"
        << "130.00000" << off << off
        << QByteArray("7,,200.000010,split,130.000000,,88.5,88.5,023,NN,023,Tone->Tone,FM,5.00,,5.0W");
    // Tones: transmit side first.
    QTest::newRow("Tone")
        << "438.50000"
        << "438.50000"
        << "88.5HZ" << off
        << QByteArray("7,,438.500000,,0.000000,Tone,88.5,88.5,023,NN,023,Tone->Tone,FM,5.00,,5.0W");
    // A transmit tone alone writes Tone with the tone in rToneFreq, while cToneFreq keeps its 88.5
    // filler.
    QTest::newRow("Tone 100")
        << "438.50000"
        << "438.50000"
        << "100.0HZ" << off
        << QByteArray("7,,438.500000,,0.000000,Tone,100.0,88.5,023,NN,023,Tone->Tone,FM,5.00,,5.0W");
    // The same tone both ways is TSQL, with that tone in both frequency fields.
    QTest::newRow("TSQL")
        << "438.50000"
        << "438.50000"
        << "67.0HZ"
        << "67.0HZ"
        << QByteArray("7,,438.500000,,0.000000,TSQL,67.0,67.0,023,NN,023,Tone->Tone,FM,5.00,,5.0W");
    // The same normal code both ways is DTCS: DtcsCode and RxDtcsCode both hold 754 and
    // DtcsPolarity is NN.
    QTest::newRow("DTCS")
        << "438.50000"
        << "438.50000"
        << "D754N"
        << "D754N"
        << QByteArray("7,,438.500000,,0.000000,DTCS,88.5,88.5,754,NN,754,Tone->Tone,FM,5.00,,5.0W");
    // DtcsPolarity is two letters, transmit then receive. D025N out and D025I in give NR and still
    // count as one DTCS code.
    QTest::newRow("DTCS inverted receive")
        << "438.50000"
        << "438.50000"
        << "D025N"
        << "D025I"
        << QByteArray("7,,438.500000,,0.000000,DTCS,88.5,88.5,025,NR,025,Tone->Tone,FM,5.00,,5.0W");
    // Different tones each way make Cross: rToneFreq takes the transmit tone 100.0, cToneFreq the
    // receive tone 123.0, and CrossMode is Tone->Tone.
    QTest::newRow("Tone->Tone")
        << "438.50000"
        << "438.50000"
        << "100.0HZ"
        << "123.0HZ"
        << QByteArray("7,,438.500000,,0.000000,Cross,100.0,123.0,023,NN,023,Tone->Tone,FM,5.00,,5.0W");
    // Transmit tone with receive code: the code goes to RxDtcsCode as 754 with polarity NR, and
    // DtcsCode keeps its 023 filler.
    QTest::newRow("Tone->DTCS")
        << "438.50000"
        << "438.50000"
        << "100.0HZ"
        << "D754I"
        << QByteArray("7,,438.500000,,0.000000,Cross,100.0,88.5,023,NR,754,Tone->DTCS,FM,5.00,,5.0W");
    // A transmit code D754I goes to DtcsCode with R as the first polarity letter, and the receive
    // tone 67.0 goes to cToneFreq.
    QTest::newRow("DTCS->Tone")
        << "438.50000"
        << "438.50000"
        << "D754I"
        << "67.0HZ"
        << QByteArray("7,,438.500000,,0.000000,Cross,88.5,67.0,754,RN,023,DTCS->Tone,FM,5.00,,5.0W");
    // A side that is 0FF leaves its half of CrossMode blank; here nothing is sent and a tone is
    // received.
    QTest::newRow("->Tone") << "438.50000"
                            << "438.50000" << off << "67.0HZ"
                            << QByteArray(
                                   "7,,438.500000,,0.000000,Cross,88.5,67.0,023,NN,023,->Tone,FM,5.00,,5.0W");
    // Receive code only: RxDtcsCode is 131 and the receive letter of the polarity is R.
    QTest::newRow("->DTCS") << "438.50000"
                            << "438.50000" << off << "D131I"
                            << QByteArray(
                                   "7,,438.500000,,0.000000,Cross,88.5,88.5,023,NR,131,->DTCS,FM,5.00,,5.0W");
    // Transmit code only: DtcsCode is 131 and RxDtcsCode keeps the 023 filler.
    QTest::newRow("DTCS->") << "438.50000"
                            << "438.50000"
                            << "D131N" << off
                            << QByteArray(
                                   "7,,438.500000,,0.000000,Cross,88.5,88.5,131,NN,023,DTCS->,FM,5.00,,5.0W");
    // Two different codes make DTCS->DTCS, with 131 out and 754 in.
    QTest::newRow("DTCS->DTCS")
        << "438.50000"
        << "438.50000"
        << "D131N"
        << "D754N"
        << QByteArray("7,,438.500000,,0.000000,Cross,88.5,88.5,131,NN,754,DTCS->DTCS,FM,5.00,,5.0W");
    // One code on one side is not DTCS while the other side is off: D023I on transmit alone writes
    // Cross DTCS-> with polarity RN.
    QTest::newRow("inverted DTCS->")
        << "438.50000"
        << "438.50000"
        << "D023I" << off
        << QByteArray("7,,438.500000,,0.000000,Cross,88.5,88.5,023,RN,023,DTCS->,FM,5.00,,5.0W");
}

// Only channel 7 is set, and every other startup channel is left out of the file, so the output is
// exactly the header and one row.
void TestCsvDocument::writeRow()
{
    QFETCH(QString, rx);
    QFETCH(QString, tx);
    QFETCH(QString, encode);
    QFETCH(QString, decode);
    QFETCH(QByteArray, row);

    RadioDocument document = RadioDocument::startup();
    Channel c;
    c.rx = rx;
    c.tx = tx;
    c.encode = encode;
    c.decode = decode;
    put(document, 7, c);
    // The tail is the five empty columns Comment through DVCODE, BusyLockout OFF from Channel's
    // default, and four empty columns for silent mode and signaling. Every line ends in CR LF.
    QCOMPARE(CsvDocument::write(document), kHeader + row + ",,,,,,OFF,,,,\r\n");
}

// Checks the non-default mappings of one row, CSV quoting of a name, and that a channel with only
// a transmit frequency is left out of the file but reported.
void TestCsvDocument::writeSkipsUnusedAndQuotes()
{
    RadioDocument document = RadioDocument::startup();
    Channel narrow;
    narrow.rx = narrow.tx = QStringLiteral("446.00625");
    // Narrow writes NFM, Low writes 1.0W, scanning OFF writes Skip S, and busy lockout ON writes
    // ON.
    narrow.bandwidth = QStringLiteral("Narrow");
    narrow.power = QStringLiteral("Low");
    narrow.scan = QStringLiteral("OFF");
    narrow.busy = QStringLiteral("ON");
    // The double blank inside the silent mode text must be written byte for byte.
    narrow.silent = QStringLiteral("QT/DQT or  Receives signaling");
    narrow.rxSignaling = QStringLiteral("Dual audio group 2");
    narrow.txStart = QStringLiteral("Dual audio group 3");
    narrow.txEnd = QStringLiteral("OFF");
    // The comma and the quotes force quoting: the field is wrapped in quotes, each inner quote is
    // doubled, and the CJK characters are written as their UTF-8 bytes.
    narrow.name = QStringLiteral("Hut \"A\", 对讲");
    put(document, 1, narrow);
    Channel transmitOnly; // no receive frequency: not a channel in use for the file
    transmitOnly.tx = QStringLiteral("446.00625");
    put(document, 2, transmitOnly);
    QCOMPARE(
        CsvDocument::write(document),
        kHeader +
            "1,\"Hut \"\"A\"\", "
            "\xE5\xAF\xB9\xE8\xAE\xB2\",446.006250,,0.000000,,88.5,88.5,023,NN,023,Tone->Tone,NFM,5.00,S,"
            "1.0W,,,,,,ON,"
            "QT/DQT or  Receives signaling,Dual audio group 2,Dual audio group 3,OFF\r\n");
    // Left out, but never in silence.
    QCOMPARE(
        CsvDocument::channelsLeftOut(document),
        QStringLiteral("Left out of the CSV file, since a row needs a receive frequency: channels without "
                       "one (2)."));
    // Once channel 2 has a receive frequency it is written, and channelsLeftOut returns an empty
    // QString.
    put(document, 2, narrow);
    QCOMPARE(CsvDocument::channelsLeftOut(document), QString());
}

// A name that a spreadsheet would run as a formula is written so that it shows as text, and reads
// back as it was; the format's own "-" and "+" stay as they are.
void TestCsvDocument::writeGuardsFormulas_data()
{
    // cell is the Name field exactly as written, including any CSV quoting.
    QTest::addColumn<QString>("name");
    QTest::addColumn<QByteArray>("cell"); // as written

    // A leading =, +, - or @ gets an apostrophe in front of it.
    QTest::newRow("=1+1") << QStringLiteral("=1+1") << QByteArray("'=1+1");
    QTest::newRow("+1") << QStringLiteral("+1") << QByteArray("'+1");
    QTest::newRow("-1+1") << QStringLiteral("-1+1") << QByteArray("'-1+1");
    QTest::newRow("@SUM") << QStringLiteral("@SUM(1;1)") << QByteArray("'@SUM(1;1)");
    // The apostrophe goes inside the CSV quotes: the guard is added first, then the inner quotes
    // are doubled and the field is quoted.
    QTest::newRow("HYPERLINK, quoted")
        << QStringLiteral("=HYPERLINK(\"x\")") << QByteArray("\"'=HYPERLINK(\"\"x\"\")\"");
    QTest::newRow("DDE") << QStringLiteral("=cmd|'/C x'!A0") << QByteArray("'=cmd|'/C x'!A0");
    // Blanks before the = do not hide it, and the apostrophe goes before the blanks.
    QTest::newRow("after blanks") << QStringLiteral("  =1") << QByteArray("'  =1");
    // A name that already starts with an apostrophe before = gets one more, so reading strips
    // exactly one and returns '=1.
    QTest::newRow("a name's own apostrophe before =") << QStringLiteral("'=1") << QByteArray("''=1");
    // An apostrophe that is not followed by a guarded start is left alone on writing, and reading
    // must leave it too, or 'Rpt would come back as Rpt.
    QTest::newRow("a name's own apostrophe") << QStringLiteral("'Rpt") << QByteArray("'Rpt");
    // Only the start of the name counts; signs further in stay as they are.
    QTest::newRow("signs inside") << QStringLiteral("Rpt-1 a=b +@") << QByteArray("Rpt-1 a=b +@");
    // An empty name writes an empty field.
    QTest::newRow("no name") << QString() << QByteArray();
}

// Writes the name on channel 1 and checks its field, then reads the whole file into a fresh
// document to show the guard is undone without any note.
void TestCsvDocument::writeGuardsFormulas()
{
    QFETCH(QString, name);
    QFETCH(QByteArray, cell);

    RadioDocument document = RadioDocument::startup();
    Channel c;
    c.rx = QStringLiteral("145.50000");
    c.tx = QStringLiteral("144.90000");
    c.name = name;
    put(document, 1, c);
    const QByteArray written = CsvDocument::write(document);
    // kHeader ends with its own line end, so the row starts right after it.
    const QByteArray row = written.mid(kHeader.size());
    // With 145.5 received and 144.9 sent, the fields after the name are fixed: − with 0.600000.
    QVERIFY2(row.startsWith("1," + cell + ",145.500000,-,0.600000,"), row.constData());

    RadioDocument back = RadioDocument::startup();
    const Result<CsvDocument::Report> read = CsvDocument::read(written, back);
    QVERIFY2(read.ok(), qPrintable(read.error));
    QCOMPARE(read.value.notes, QStringList());
    QCOMPARE(back.channels.text(1, ChannelColumn::Name), name);
    QCOMPARE(back.channels.text(1, ChannelColumn::Transmit), c.tx);
}

// The same rule for any cell of free text (the job log's ports too): what a spreadsheet would run
// is guarded, and every text comes back from its cell.
void TestCsvDocument::textCells_data()
{
    // text is the value held in the editor and cell what textCell writes for it; textOfCell must
    // turn cell back into text.
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("cell");

    QTest::newRow("plain") << QStringLiteral("/dev/ttyUSB0") << QStringLiteral("/dev/ttyUSB0");
    // A tab or CR at the start is guarded like the formula signs.
    QTest::newRow("tab first") << QStringLiteral("\tx") << QStringLiteral("'\tx");
    QTest::newRow("CR first") << QStringLiteral("\rx") << QStringLiteral("'\rx");
    // A line feed is passed over to find the first sign, so \n=1 is guarded while \nx is not.
    QTest::newRow("line end, then =") << QStringLiteral("\n=1") << QStringLiteral("'\n=1");
    QTest::newRow("line end alone") << QStringLiteral("\nx") << QStringLiteral("\nx");
    // A lone minus is guarded too, though it is no formula by itself.
    QTest::newRow("minus alone") << QStringLiteral("-") << QStringLiteral("'-");
    // Two apostrophes then @ get one more apostrophe, three in all, and textOfCell removes only
    // that one.
    QTest::newRow("two apostrophes and @") << QStringLiteral("''@x") << QStringLiteral("'''@x");
    // Neither a lone apostrophe nor blanks alone are changed, in either direction.
    QTest::newRow("apostrophe alone") << QStringLiteral("'") << QStringLiteral("'");
    QTest::newRow("blanks alone") << QStringLiteral("  ") << QStringLiteral("  ");
}

void TestCsvDocument::textCells()
{
    QFETCH(QString, text);
    QFETCH(QString, cell);
    // Both directions are checked so that the guard and its removal stay exact inverses for these
    // inputs.
    QCOMPARE(CsvDocument::textCell(text), cell);
    QCOMPARE(CsvDocument::textOfCell(cell), text);
}

void TestCsvDocument::readPlans_data()
{
    // channels lists every channel read, spelled as channelsInUse gives it, and notes lists the
    // report's notes in order.
    QTest::addColumn<QByteArray>("csv");
    QTest::addColumn<QStringList>("channels"); // "channel=cells"
    QTest::addColumn<QStringList>("notes");

    // TSQL takes cToneFreq 94.8 both ways even though rToneFreq says 88.5, and DTCS with NR gives
    // D754N out and D754I in. NFM reads as Narrow, a missing Power column gives High, and the
    // TStep column alone brings one note.
    QTest::newRow("PMR446, written by another tool")
        << QByteArray("Location,Name,Frequency,Duplex,Offset,Tone,rToneFreq,cToneFreq,DtcsCode,DtcsPolarity,Mode,"
                      "TStep,Skip,Comment,URCALL,RPT1CALL,RPT2CALL\r\n"
                      "1,PMR1,446.006250,,0.000000,,88.5,88.5,023,NN,NFM,12.50,,,,,\r\n"
                      "2,PMR2,446.018750,,0.000000,TSQL,88.5,94.8,023,NN,NFM,12.50,,,,,\r\n"
                      "16,PMR16,446.193750,,0.000000,DTCS,88.5,88.5,754,NR,NFM,6.25,,,,,\r\n")
        << QStringList{
               QStringLiteral("1=446.00625|446.00625|0FF|0FF|Narrow|High|ON|OFF|||||PMR1"),
               QStringLiteral("2=446.01875|446.01875|94.8HZ|94.8HZ|Narrow|High|ON|OFF|||||PMR2"),
               QStringLiteral("16=446.19375|446.19375|D754I|D754N|Narrow|High|ON|OFF|||||PMR16"),
           }
        << QStringList{QStringLiteral("TStep is not kept: the radio's channels have no tuning step.")};
    // No quotes, LF line ends. Duplex off leaves transmit empty, and + with 5 gives 462.675 + 5 =
    // 467.675. Power 2W and 0.5W read Low, while 50W and a bare 3 read High, and frequencies are
    // padded to five decimals.
    QTest::newRow("FRS/GMRS, receive only and power in watts")
        << QByteArray("Location,Frequency,Duplex,Offset,Power,Mode\n"
                      "1,462.5625,,,2W,NFM\n"
                      "8,467.5625,off,,0.5W,NFM\n"
                      "15,462.55,,,50W,FM\n"
                      "20,462.675,+,5,3,FM\n")
        << QStringList{
               QStringLiteral("1=462.56250|462.56250|0FF|0FF|Narrow|Low|ON|OFF|||||"),
               QStringLiteral("8=467.56250||0FF|0FF|Narrow|Low|ON|OFF|||||"),
               QStringLiteral("15=462.55000|462.55000|0FF|0FF|Wide|High|ON|OFF|||||"),
               QStringLiteral("20=462.67500|467.67500|0FF|0FF|Wide|High|ON|OFF|||||"),
           }
        << QStringList{};
    QTest::newRow("marine, with comments and a priority channel")
        << QByteArray("\xEF\xBB\xBF# marine VHF\r\nLocation,Frequency,Duplex,Offset,Skip,Comment\r\n\r\n"
                      "16,156.800000,,0.000000,P,Distress\r\n"
                      "# duplex ship-to-shore\r\n"
                      "26,157.300000,+,4.600000,S,\"Public, correspondence\"\r\n")
        << QStringList{
               QStringLiteral("16=156.80000|156.80000|0FF|0FF|Wide|High|ON|OFF|||||"),
               QStringLiteral("26=157.30000|161.90000|0FF|0FF|Wide|High|OFF|OFF|||||"),
           }
        << QStringList{QStringLiteral("Line 4: Skip P (priority scan) is kept as scanning ON."),
                       QStringLiteral("Comment is not kept: the radio has no place for it."),
                       QStringLiteral("Skipped as comments (starting with #): line 1, 5.")};
    // Columns are matched by name, not position. Row 3 is Tone 123.0 sent with − 0.6, giving
    // 145.0, and its CrossMode is ignored. Row 4 sends D131I and hears 71.9 on split 145.65. Row 5
    // sends 100.0 and hears D754I. Row 6 is DTCS with 131 both ways and RxDtcsCode ignored, and +
    // 1.0 gives 440.1.
    QTest::newRow("repeaters, split and cross tone, columns shuffled")
        << QByteArray("Frequency,Location,Tone,Duplex,Offset,CrossMode,rToneFreq,cToneFreq,DtcsCode,RxDtcsCode,"
                      "DtcsPolarity,BusyLockout,RxSignaling\r\n"
                      "145.600000,3,Tone,-,0.600000,Tone->Tone,123.0,88.5,023,023,NN,ON,Dual audio group 4\r\n"
                      "438.500000,4,Cross,split,145.650000,DTCS->Tone,88.5,71.9,131,023,RN,,\r\n"
                      "439.000000,5,Cross,-,7.600000,Tone->DTCS,100.0,88.5,023,754,NR,,\r\n"
                      "439.100000,6,DTCS,+,1.000000,Tone->Tone,88.5,88.5,131,754,NR,,\r\n")
        << QStringList{
               QStringLiteral("3=145.60000|145.00000|0FF|123.0HZ|Wide|High|ON|ON||Dual audio group 4|||"),
               QStringLiteral("4=438.50000|145.65000|71.9HZ|D131I|Wide|High|ON|OFF|||||"),
               QStringLiteral("5=439.00000|431.40000|D754I|100.0HZ|Wide|High|ON|OFF|||||"),
               QStringLiteral("6=439.10000|440.10000|D131I|D131N|Wide|High|ON|OFF|||||"),
           }
        << QStringList{};
}

// imported must equal the number of listed channels, so a row that is stored but not counted, or
// counted but not stored, fails.
void TestCsvDocument::readPlans()
{
    QFETCH(QByteArray, csv);
    QFETCH(QStringList, channels);
    QFETCH(QStringList, notes);

    RadioDocument document = RadioDocument::startup();
    const Result<CsvDocument::Report> read = CsvDocument::read(csv, document);
    QVERIFY2(read.ok(), qPrintable(read.error));
    QCOMPARE(read.value.notes, notes);
    QCOMPARE(read.value.imported, channels.size());
    QCOMPARE(channelsInUse(document), channels);
}

void TestCsvDocument::readLayouts_data()
{
    // Each file must yield the same channel 1, and cells is what cellsOf gives for it.
    QTest::addColumn<QByteArray>("csv");
    QTest::addColumn<QString>("cells");

    // 145.5 on both sides, with every other cell at a new channel's defaults.
    const QString plain = QStringLiteral("145.50000|145.50000|0FF|0FF|Wide|High|ON|OFF|||||");
    QTest::newRow("LF") << QByteArray("Location,Frequency\n1,145.5\n") << plain;
    // The last row needs no line end.
    QTest::newRow("CR LF, no last line end") << QByteArray("Location,Frequency\r\n1,145.5") << plain;
    QTest::newRow("BOM") << QByteArray("\xEF\xBB\xBFLocation,Frequency\r\n1,145.5\r\n") << plain;
    // Quotes around any field, header names included, are removed before the names are matched.
    QTest::newRow("quoted fields") << QByteArray("\"Location\",\"Frequency\"\r\n\"1\",\"145.500000\"\r\n")
                                   << plain;
    // The quoted Comment spans a CR LF, so one row covers two physical lines; the reader must keep
    // it together and still find Frequency after it.
    QTest::newRow("quoted comma, quote and line end in an ignored column")
        << QByteArray("Location,Comment,Frequency\r\n1,\"a, \"\"b\"\"\r\nc\",145.5\r\n") << plain;
    // Comment and blank lines may come before the header, between it and the rows, and at the end.
    QTest::newRow("blank and # lines")
        << QByteArray("# exported\r\n\r\nLocation,Frequency\r\n\r\n# one\r\n1,145.5\r\n\r\n") << plain;
    // Zeros past the 10 Hz digit are accepted because the value is still a whole number of 10 Hz.
    QTest::newRow("trailing zeros past 10 Hz")
        << QByteArray("Location,Frequency\r\n1,145.500000000\r\n") << plain;
    // The editor's own columns are read by name into silent mode and transmit-end signaling.
    QTest::newRow("own columns") << QByteArray("Location,Frequency,SilentMode,TxEndSignaling\r\n"
                                               "1,145.5,QT/DQT and Receives signaling,Dual audio group 8\r\n")
                                 << QStringLiteral("145.50000|145.50000|0FF|0FF|Wide|High|ON|OFF|"
                                                   "QT/DQT and Receives signaling|||Dual audio group 8|");
    // TSQL with only rToneFreq present uses that tone both ways.
    QTest::newRow("TSQL with only rToneFreq")
        << QByteArray("Location,Frequency,Tone,rToneFreq\r\n1,145.5,TSQL,67.0\r\n")
        << QStringLiteral("145.50000|145.50000|67.0HZ|67.0HZ|Wide|High|ON|OFF|||||");
    // A spreadsheet keeps the columns whose cells were emptied: blank is as missing.
    QTest::newRow("emptied cells")
        << QByteArray("Location,Frequency,Duplex,Offset,Tone,rToneFreq,cToneFreq,DtcsPolarity,Power\r\n"
                      "1,145.5,,,TSQL,,67.0,,\r\n")
        << QStringLiteral("145.50000|145.50000|67.0HZ|67.0HZ|Wide|High|ON|OFF|||||");
    // One code both ways is DtcsCode's, one tone both ways cToneFreq's, whatever the partner says.
    QTest::newRow("DTCS with two codes")
        << QByteArray(
               "Location,Frequency,Tone,DtcsCode,RxDtcsCode,DtcsPolarity\r\n1,145.5,DTCS,023,754,NR\r\n")
        << QStringLiteral("145.50000|145.50000|D023I|D023N|Wide|High|ON|OFF|||||");
    // Cross with a CrossMode of TSQL reads as TSQL: cToneFreq 67.0 both ways, and rToneFreq 100 is
    // ignored.
    QTest::newRow("Cross whose CrossMode is TSQL")
        << QByteArray(
               "Location,Frequency,Tone,rToneFreq,cToneFreq,CrossMode\r\n1,145.5,Cross,100,67.0,TSQL\r\n")
        << QStringLiteral("145.50000|145.50000|67.0HZ|67.0HZ|Wide|High|ON|OFF|||||");
    // A code without leading zeros, 23, reads as D023N.
    QTest::newRow("DCS code without leading zeros")
        << QByteArray("Location,Frequency,Tone,DtcsCode,DtcsPolarity\r\n1,145.5,DTCS,23,NN\r\n")
        << QStringLiteral("145.50000|145.50000|D023N|D023N|Wide|High|ON|OFF|||||");
    // Only a line that cannot be a row is a comment: a row may well start with a name such as this.
    QTest::newRow("a row whose first cell starts with #")
        << QByteArray("Name,Location,Frequency\r\n#1 Rpt,1,145.5\r\n")
        << QStringLiteral("145.50000|145.50000|0FF|0FF|Wide|High|ON|OFF|||||#1 Rpt");
    // A comma as the decimal point works inside a quoted field: 145,5 + 0,6 = 146.1.
    QTest::newRow("comma as the decimal point")
        << QByteArray("Location,Frequency,Duplex,Offset\r\n1,\"145,5\",+,\"0,6\"\r\n")
        << QStringLiteral("145.50000|146.10000|0FF|0FF|Wide|High|ON|OFF|||||");
    // A bare 100 reads as 100.0HZ on transmit, and "88.5 Hz", with a blank and other case, reads
    // as 88.5HZ on receive.
    QTest::newRow("tones as typing takes them")
        << QByteArray("Location,Frequency,Tone,rToneFreq,cToneFreq,CrossMode\r\n1,145.5,Cross,100,88.5 "
                      "Hz,Tone->Tone\r\n")
        << QStringLiteral("145.50000|145.50000|88.5HZ|100.0HZ|Wide|High|ON|OFF|||||");
    // Blanks around each cell are trimmed and the own columns match without regard to case: qt/dqt
    // becomes QT/DQT and a blank RxSignaling stays empty. 145.5 − 0.6 = 144.9.
    QTest::newRow("padded cells, own columns as typing takes them")
        << QByteArray(
               "Location,Frequency,Duplex,Offset,Tone,rToneFreq,Mode,Power,BusyLockout,SilentMode,"
               "RxSignaling,"
               "TxEndSignaling\r\n"
               " 1 , 145.5 , - , 0.6 , Tone , 67.0 , NFM , Low , OFF ,qt/dqt,  , dual audio group 3 \r\n")
        << QStringLiteral("145.50000|144.90000|0FF|67.0HZ|Narrow|Low|ON|OFF|QT/DQT|||Dual audio group 3|");
    // A power level given by name, here lowercase high, reads as High.
    QTest::newRow("the radio's own power levels")
        << QByteArray("Location,Frequency,Power\r\n1,145.5,high\r\n") << plain;
    // Only a column this reader looks up must be named once.
    QTest::newRow("blank and unknown column names twice")
        << QByteArray("Location,Frequency,X,X,,\r\n1,145.5,a,b,,\r\n") << plain;
    // Rows of empty or blank-only cells are skipped both before the header and among the rows.
    QTest::newRow("rows of empty cells skipped")
        << QByteArray(",,,\r\nLocation,Frequency,Name\r\n,,\r\n1,145.5,\r\n , ,\r\n") << plain;
}

// Only channel 1 is compared here; the notes are not checked.
void TestCsvDocument::readLayouts()
{
    QFETCH(QByteArray, csv);
    QFETCH(QString, cells);

    RadioDocument document = RadioDocument::startup();
    const Result<CsvDocument::Report> read = CsvDocument::read(csv, document);
    QVERIFY2(read.ok(), qPrintable(read.error));
    QCOMPARE(cellsOf(document, 1), cells);
}

void TestCsvDocument::readRefuses_data()
{
    // error is the end of the error text, so whatever comes before it is free to change.
    QTest::addColumn<QByteArray>("csv");
    QTest::addColumn<QString>("error");

    // Every tone field has a column, so each bad row differs from good in just the field under
    // test.
    const QByteArray head =
        "Location,Frequency,Duplex,Offset,Tone,rToneFreq,cToneFreq,DtcsCode,DtcsPolarity,Mode\r\n";
    const QByteArray good = "1,145.500000,,0,,88.5,88.5,023,NN,FM\r\n";
    QTest::newRow("not 10 Hz") << head + good + "2,145.500005,,0,,88.5,88.5,023,NN,FM\r\n"
                               << "Line 3: frequency 145.500005 is not a whole number of 10 Hz.";
    QTest::newRow("offset not 10 Hz") << head + "2,145.5,+,0.600001,,88.5,88.5,023,NN,FM\r\n"
                                      << "Line 2: offset 0.600001 is not a whole number of 10 Hz.";
    QTest::newRow("tone not in list") << head + good + "\r\n2,145.5,,0,Tone,69.4,88.5,023,NN,FM\r\n"
                                      << "Line 4: tone 69.4 is not in the radio's tone list.";
    // With TSQL the tone is taken from cToneFreq, so 159.8 is the one refused.
    QTest::newRow("unusual tone") << head + "2,145.5,,0,TSQL,88.5,159.8,023,NN,FM\r\n"
                                  << "Line 2: tone 159.8 is not in the radio's tone list.";
    QTest::newRow("code not in list") << head + "2,145.5,,0,DTCS,88.5,88.5,017,NN,FM\r\n"
                                      << "Line 2: DCS code 017 is not in the radio's code list.";
    // Reverse squelch modes are refused by name rather than mapped onto normal squelch.
    QTest::newRow("TSQL-R") << head + "2,145.5,,0,TSQL-R,88.5,88.5,023,NN,FM\r\n"
                            << "Line 2: Tone TSQL-R (reverse squelch) is not something the radio can do.";
    QTest::newRow("DTCS-R") << head + "2,145.5,,0,DTCS-R,88.5,88.5,023,NN,FM\r\n"
                            << "Line 2: Tone DTCS-R (reverse squelch) is not something the radio can do.";
    QTest::newRow("AM") << head + "2,118.1,,0,,88.5,88.5,023,NN,AM\r\n"
                        << "Line 2: mode AM is not FM or NFM.";
    // Locations run from 1 to 128, so 0 and 129 are both refused.
    QTest::newRow("Location 0") << head + "0,145.5,,0,,88.5,88.5,023,NN,FM\r\n"
                                << "Line 2: Location \"0\" is not a channel from 1 to 128.";
    QTest::newRow("Location 129") << head + "129,145.5,,0,,88.5,88.5,023,NN,FM\r\n"
                                  << "Line 2: Location \"129\" is not a channel from 1 to 128.";
    // The second row with a repeated Location is refused, and the message names the line of the
    // first.
    QTest::newRow("Location twice") << head + good + good << "Line 3: channel 1 is already given on line 2.";
    // Every refused row is reported, one per line joined by a line feed, and the valid row between
    // them does not stop the read from failing.
    QTest::newRow("every refused row")
        << head + "0,145.5,,0,,88.5,88.5,023,NN,FM\r\n" + good + "2,145.5,,0,,88.5,88.5,023,NN,DV\r\n"
        << "Line 2: Location \"0\" is not a channel from 1 to 128.\nLine 4: mode DV is not FM or NFM.";
    // A blank cell where the row's Tone needs a value is never filled in.
    QTest::newRow("DTCS without a code") << head + good + "2,145.5,,0,DTCS,88.5,88.5,,NN,FM\r\n"
                                         << "Line 3: Tone=DTCS needs a value in DtcsCode.";
    // A blank polarity cell and a missing polarity column give the same refusal.
    QTest::newRow("DTCS without a polarity") << head + "2,145.5,,0,DTCS,88.5,88.5,023,,FM\r\n"
                                             << "Line 2: Tone=DTCS needs a value in DtcsPolarity.";
    QTest::newRow("DTCS without a polarity column")
        << QByteArray("Location,Frequency,Tone,DtcsCode\r\n1,145.5,DTCS,23\r\n")
        << "Line 2: Tone=DTCS needs a value in DtcsPolarity.";
    QTest::newRow("Tone without rToneFreq") << head + "2,145.5,,0,Tone,,88.5,023,NN,FM\r\n"
                                            << "Line 2: Tone=Tone needs a value in rToneFreq.";
    // TSQL with neither tone column names cToneFreq in the refusal.
    QTest::newRow("TSQL without either tone column")
        << QByteArray("Location,Frequency,Tone\r\n1,145.5,TSQL\r\n")
        << "Line 2: Tone=TSQL needs a value in cToneFreq.";
    QTest::newRow("Cross with a blank CrossMode")
        << QByteArray("Location,Frequency,Tone,rToneFreq,cToneFreq,CrossMode\r\n1,145.5,Cross,88.5,88.5,\r\n")
        << "Line 2: Tone=Cross needs a value in CrossMode.";
    // Which column is needed follows the CrossMode: ->DTCS needs RxDtcsCode.
    QTest::newRow("Cross ->DTCS without a receive code")
        << QByteArray("Location,Frequency,Tone,DtcsCode,RxDtcsCode,DtcsPolarity,CrossMode\r\n"
                      "1,145.5,Cross,023,,NN,->DTCS\r\n")
        << "Line 2: Tone=Cross (->DTCS) needs a value in RxDtcsCode.";
    // + without an offset is refused, not read as zero.
    QTest::newRow("plus without an offset") << head + "2,145.5,+,,,88.5,88.5,023,NN,FM\r\n"
                                            << "Line 2: Duplex=+ needs a value in Offset.";
    // A blank inside a number is refused rather than joined, so "145 500" is never read as some
    // other value.
    QTest::newRow("blank inside a frequency")
        << head + "2,145 500,,0,,88.5,88.5,023,NN,FM\r\n"
        << "Line 2: frequency \"145 500\": a frequency has no blanks inside.";
    // A comma and a point in one number are refused together, not taken as a thousands separator.
    QTest::newRow("comma and point")
        << head + "2,\"1,445.5\",,0,,88.5,88.5,023,NN,FM\r\n"
        << "Line 2: frequency \"1,445.5\": a frequency has one decimal point (or comma) "
           "and no other separator.";
    QTest::newRow("blank inside an offset") << head + "2,145.5,-,0 6,,88.5,88.5,023,NN,FM\r\n"
                                            << "Line 2: offset \"0 6\": a frequency has no blanks inside.";
    // The invalid byte is shown escaped in the message, which also tells how to save the file.
    QTest::newRow("a name that is not UTF-8") << QByteArray("Location,Name,Frequency\r\n1,Caf\xE9,145.5\r\n")
                                              << "Line 2: Name \"Caf\\xe9\" is not UTF-8 text; save the file "
                                                 "as UTF-8 (in a spreadsheet: CSV UTF-8) and "
                                                 "import it again.";
    // A value outside what the editor holds for RxSignaling refuses the row.
    QTest::newRow("own column outside its list")
        << QByteArray("Location,Frequency,RxSignaling\r\n1,145.5,Dual audio group 9\r\n")
        << "Line 2: RxSignaling \"Dual audio group 9\" is not a value the editor can hold.";
    // Mid is neither a level name nor a number of watts.
    QTest::newRow("power neither level nor watts")
        << QByteArray("Location,Frequency,Power\r\n1,145.5,Mid\r\n")
        << "Line 2: Power \"Mid\" is not High, Low or a number of watts.";
    // A header with no rows is refused, and so is a header followed only by rows of empty cells.
    QTest::newRow("header alone") << QByteArray("Location,Frequency\r\n") << "The file has no channel rows.";
    QTest::newRow("empty rows alone")
        << QByteArray("Location,Frequency\r\n,\r\n,\r\n") << "The file has no channel rows.";
    // Without Frequency in the header the error points at the header line itself.
    QTest::newRow("no Frequency column")
        << QByteArray("Location,Name\r\n1,x\r\n")
        << "Line 1: the header must name the columns Location and Frequency.";
    // Only the first repeated column, Frequency, is named in the error.
    QTest::newRow("Frequency twice")
        << QByteArray("Location,Frequency,Frequency,Name,Name\r\n1,145.5,146.5,a,b\r\n")
        << "Line 1: the header names the column Frequency twice; name each column once.";
    // Header names are trimmed before repeats are found, and the header's line number counts the
    // comment line before it.
    QTest::newRow("Name twice, padded, after a comment")
        << QByteArray("# plan\r\nLocation,Name,Frequency, Name \r\n1,a,145.5,b\r\n")
        << "Line 2: the header names the column Name twice; name each column once.";
    // A dropped column such as Comment must also be named only once, unlike the unknown X in
    // readLayouts.
    QTest::newRow("dropped column twice")
        << QByteArray("Location,Frequency,Comment,Comment\r\n1,145.5,a,b\r\n")
        << "Line 1: the header names the column Comment twice; name each column once.";
    // An unclosed quote is refused at the line where it opens.
    QTest::newRow("open quote") << QByteArray("Location,Frequency\r\n1,\"145.5\r\n")
                                << "Line 2: a quoted field is not closed.";
}

// A refused read must leave the document equal to a copy taken before it, so nothing is applied in
// part.
void TestCsvDocument::readRefuses()
{
    QFETCH(QByteArray, csv);
    QFETCH(QString, error);

    RadioDocument document = RadioDocument::startup();
    const RadioDocument before = document;
    const Result<CsvDocument::Report> read = CsvDocument::read(csv, document);
    QVERIFY(!read.ok());
    QVERIFY2(read.error.endsWith(error), qPrintable(read.error));
    QCOMPARE(document, before);
}

// With skipInvalid, refused rows are listed in the report and the rest are imported at their own
// Locations.
void TestCsvDocument::readSkipInvalidAndRenumber()
{
    const QByteArray csv = "Location,Frequency,Mode\r\n"
                           "40,145.5,FM\r\n"
                           "41,118.1,AM\r\n"
                           "7,446.00625,NFM\r\n";
    RadioDocument document = RadioDocument::startup();
    Result<CsvDocument::Report> read = CsvDocument::read(csv, document, {.skipInvalid = true});
    QVERIFY2(read.ok(), qPrintable(read.error));
    QCOMPARE(read.value.refused, QStringList{QStringLiteral("Line 3: mode AM is not FM or NFM.")});
    QCOMPARE(read.value.imported, 2);
    QCOMPARE(document.channels.text(40, ChannelColumn::Receive), QStringLiteral("145.50000"));
    QCOMPARE(document.channels.text(7, ChannelColumn::Receive), QStringLiteral("446.00625"));
    // Channel 41, whose AM row was refused, stays without content.
    QVERIFY(!document.channels.hasContent(41));

    // Nothing that fits is no import, even when the rows that fit are asked for.
    document = RadioDocument::startup();
    read = CsvDocument::read("Location,Frequency,Mode\r\n41,118.1,AM\r\n", document, {.skipInvalid = true});
    QVERIFY(!read.ok());
    QVERIFY2(read.error.endsWith(QStringLiteral("Line 2: mode AM is not FM or NFM.")),
             qPrintable(read.error));
    // When no row fits, skipInvalid still gives a failure, and the document stays at startup.
    QVERIFY(document == RadioDocument::startup());

    // Renumbered: file order from 1, the refused row takes no channel.
    document = RadioDocument::startup();
    // Renumbered, the rows that fit go to 1 and 2 in file order, 40's row first and then 7's. The
    // AM row takes no number, so channels 3 and 40 stay empty.
    read = CsvDocument::read(csv, document, {.skipInvalid = true, .renumber = true});
    QVERIFY2(read.ok(), qPrintable(read.error));
    QCOMPARE(document.channels.text(1, ChannelColumn::Receive), QStringLiteral("145.50000"));
    QCOMPARE(document.channels.text(2, ChannelColumn::Receive), QStringLiteral("446.00625"));
    QVERIFY(!document.channels.hasContent(3));
    QVERIFY(!document.channels.hasContent(40));

    // Renumbering ignores Location, even one out of range, and refuses rows past the last channel.
    QByteArray many = "Location,Frequency\r\n";
    for (int i = 0; i < kChannelCount + 1; ++i)
        many += "0,145.5\r\n";
    document = RadioDocument::startup();
    read = CsvDocument::read(many, document, {.renumber = true});
    QVERIFY(!read.ok());
    QVERIFY2(read.error.endsWith(QStringLiteral("Line 130: there is no channel left past 128.")),
             qPrintable(read.error));
    // With skipInvalid as well, the 129th row is refused and the first 128 are imported.
    read = CsvDocument::read(many, document, {.skipInvalid = true, .renumber = true});
    QVERIFY(read.ok());
    QCOMPARE(read.value.imported, kChannelCount);
}

// However many rows are refused, the first hundred are listed by line and the rest are counted, so
// that a large file of bad rows neither fills the memory nor a message. The same for the lines
// named in the notes.
void TestCsvDocument::readListsTheFirstRefusals_data()
{
    QTest::addColumn<int>("badRows");
    QTest::addColumn<bool>("skipInvalid");
    // For a failing read, last is compared with the last line of read.error; with skipInvalid,
    // with the last entry of refusals().
    QTest::addColumn<QString>("last"); // the last line of the error, or of the refusals when taken

    QTest::newRow("100, all listed") << 100 << false
                                     << QStringLiteral(
                                            "Line 102: Location \"x\" is not a channel from 1 to 128.");
    // 101 bad rows: 100 listed and one counted, with row in the singular.
    QTest::newRow("101, one counted")
        << 101 << false << QStringLiteral("... and 1 more row the radio cannot hold.");
    // 5000 − 100 = 4900 rows counted rather than listed.
    QTest::newRow("5000") << 5000 << false << QStringLiteral("... and 4900 more rows the radio cannot hold.");
    QTest::newRow("5000, rows that fit taken")
        << 5000 << true << QStringLiteral("... and 4900 more rows the radio cannot hold.");
}

void TestCsvDocument::readListsTheFirstRefusals()
{
    QFETCH(int, badRows);
    QFETCH(bool, skipInvalid);
    QFETCH(QString, last);

    // One good row, the bad ones, each refused row with a note that must not stay (Skip P), and
    // comment lines after them.
    QByteArray csv = "Location,Frequency,Skip,RxSignaling\r\n1,145.5,,\r\n";
    for (int i = 0; i < badRows; ++i)
        csv += i % 2 ? "x\r\n" : "5,145.5,P,bad\r\n";
    for (int i = 0; i < 150; ++i)
        csv += "#\r\n";
    RadioDocument document = RadioDocument::startup();
    const Result<CsvDocument::Report> read = CsvDocument::read(csv, document, {.skipInvalid = skipInvalid});
    QString comments = QStringLiteral("Skipped as comments (starting with #): line ");
    // The 150 comment lines start at badRows + 3. The note lists the first 100, up to badRows +
    // 102, separated by commas, and counts the other 50.
    for (int line = badRows + 3; line < badRows + 103; ++line)
        comments += QString::number(line) + (line < badRows + 102 ? QStringLiteral(", ") : QString());
    comments += QStringLiteral(" and 50 more.");
    if (!skipInvalid) {
        QVERIFY(!read.ok());
        const QStringList lines = read.error.split(QLatin1Char('\n'));
        // One line opens the error, then at most 100 refusals, then a count line only when there
        // are more than 100.
        QCOMPARE(lines.size(), 1 + std::min(badRows, 100) + (badRows > 100 ? 1 : 0));
        QVERIFY2(lines.at(1).startsWith(QStringLiteral("Line 3: RxSignaling \"bad\" is not a value")),
                 qPrintable(lines.at(1)));
        QCOMPARE(lines.last(), last);
        QVERIFY(document == RadioDocument::startup());
        return;
    }
    QVERIFY2(read.ok(), qPrintable(read.error));
    const CsvDocument::Report &report = read.value;
    QCOMPARE(report.imported, 1);
    // refusedCount counts every refused row while refused keeps only the first 100; refusals()
    // adds the count line to make 101.
    QCOMPARE(report.refusedCount, badRows);
    QCOMPARE(report.refused.size(), 100);
    QCOMPARE(CsvDocument::refusals(report).size(), 101);
    QCOMPARE(CsvDocument::refusals(report).last(), last);
    // The notes hold only the comment summary, so the Skip P note of a refused row is not kept.
    QCOMPARE(report.notes, QStringList{comments});
}

void TestCsvDocument::readReplacesOnlyNamedChannels()
{
    RadioDocument document = RadioDocument::startup();
    Channel kept;
    kept.rx = kept.tx = QStringLiteral("145.50000");
    put(document, 1, kept);
    // A copy of kept with busy lockout, signaling and a transmit code that differ from the
    // defaults, so a whole replacement of channel 2 is visible.
    Channel replaced = kept;
    replaced.busy = QStringLiteral("ON");
    replaced.rxSignaling = QStringLiteral("Dual audio group 1");
    replaced.encode = QStringLiteral("D023N");
    put(document, 2, replaced);
    const QString keptCells = cellsOf(document, 1);

    // The file names only channel 2, so channel 1 must come through unchanged.
    const Result<CsvDocument::Report> read = CsvDocument::read("Location,Frequency\r\n2,433.0\r\n", document);
    QVERIFY2(read.ok(), qPrintable(read.error));
    QCOMPARE(cellsOf(document, 1), keptCells);
    // The named channel is replaced whole: what the row does not give takes a new channel's defaults.
    QCOMPARE(cellsOf(document, 2), QStringLiteral("433.00000|433.00000|0FF|0FF|Wide|High|ON|OFF|||||"));
}

void TestCsvDocument::readFitsNames_data()
{
    // field is the raw Name field, quotes included where it needs them; name is what the table
    // must hold, and note the expected note.
    QTest::addColumn<QByteArray>("field");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("note"); // "" when the name is kept as it stands

    const QString sixteen = QStringLiteral("ABCDEFGHIJKLMNOP");
    QTest::newRow("sixteen") << sixteen.toUtf8() << sixteen << QString();
    // One letter over the limit: the name is cut to its first 16 characters, and the note shows
    // both the original and the kept name.
    QTest::newRow("seventeen") << (sixteen + QStringLiteral("Q")).toUtf8() << sixteen
                               << QStringLiteral(
                                      "Line 2: the name \"ABCDEFGHIJKLMNOPQ\" is kept as "
                                      "\"ABCDEFGHIJKLMNOP\" (at most 16 characters, no tabs or line "
                                      "breaks).");
    // kChannelNameLength copies of a character outside the BMP are twice as many UTF-16 units, yet
    // they are kept whole because the limit counts code points.
    const QString radios = QString::fromUtf8("\xF0\x9F\x93\xBB").repeated(kChannelNameLength);
    QTest::newRow("sixteen outside the BMP") << radios.toUtf8() << radios << QString();
    // The quoted CR and LF each become a blank, hence two blanks in the name, and the note shows
    // them escaped.
    QTest::newRow("line break in quotes")
        << QByteArray("\"Base\r\nCamp\"") << QStringLiteral("Base  Camp")
        << QStringLiteral(
               "Line 2: the name \"Base\\x0d\\x0aCamp\" is kept as \"Base  Camp\" (at most 16 characters, "
               "no tabs or line breaks).");
    // Editors and terminals show these as line breaks, so they are fitted like one.
    QTest::newRow("line and paragraph separators")
        << QByteArray("A\xE2\x80\xA8"
                      "B\xE2\x80\xA9"
                      "C")
        << QStringLiteral("A B C")
        << QStringLiteral(
               "Line 2: the name \"A\\u2028B\\u2029C\" is kept as \"A B C\" (at most 16 characters, "
               "no tabs or line breaks).");
}

// The field sits between Location and Frequency on channel 3. A note is expected only when the
// name had to change.
void TestCsvDocument::readFitsNames()
{
    QFETCH(QByteArray, field);
    QFETCH(QString, name);
    QFETCH(QString, note);

    RadioDocument document = RadioDocument::startup();
    const Result<CsvDocument::Report> read =
        CsvDocument::read("Location,Name,Frequency\r\n3," + field + ",145.5\r\n", document);
    QVERIFY2(read.ok(), qPrintable(read.error));
    QCOMPARE(read.value.imported, 1);
    QCOMPARE(document.channels.text(3, ChannelColumn::Name), name);
    QCOMPARE(read.value.notes, note.isEmpty() ? QStringList() : QStringList{note});
}

void TestCsvDocument::roundTripEveryToneAndCode()
{
    // Every tone and code on each side, against a varying other side, spread over several documents.
    const QStringList tones = ToneTable::entries();
    // row counts the channels filled in the current document; check() resets it to 0 along with a
    // fresh document.
    int row = 0;
    RadioDocument document = RadioDocument::startup();
    // check() writes the document, reads it into a new one and compares every channel, unfilled
    // ones included, so a stray row written or read would fail it.
    auto check = [&] {
        RadioDocument back = RadioDocument::startup();
        const Result<CsvDocument::Report> read = CsvDocument::read(CsvDocument::write(document), back);
        QVERIFY2(read.ok(), qPrintable(read.error));
        QCOMPARE(read.value.notes, QStringList()); // what this program wrote loses nothing when read again
        for (int r = 1; r <= kChannelCount; ++r)
            QCOMPARE(cellsOf(back, r), cellsOf(document, r));
        document = RadioDocument::startup();
        row = 0;
    };
    // Names at the length limit (in code points: a character outside the BMP is two UTF-16 units),
    // with the characters CSV quotes, and blanks at the edges.
    const QStringList names = {
        QString(), QStringLiteral("Rptr \"Hill\", 2"), QStringLiteral("中继台一号中继台一号中继台一号中"),
        QString::fromUtf8("\xF0\x9F\x93\xBB").repeated(kChannelNameLength), QStringLiteral(" PMR 1 ")};
    // The other side is no tone, a low tone, one code of each polarity, or a high tone.
    const QStringList others = {QStringLiteral("0FF"), QStringLiteral("67.0HZ"), QStringLiteral("D023N"),
                                QStringLiteral("D754I"), QStringLiteral("250.3HZ")};
    for (const QString &tone : tones) {
        // Each tone is paired with the five others and with itself, and each pairing is tried from
        // both sides: 12 rows per tone.
        for (const QString &other : others + QStringList{tone}) {
            for (bool encodeSide : {true, false}) {
                Channel c;
                c.rx = QStringLiteral("438.50000");
                // Transmit cycles through empty (receive only), 431.9, which is 6.6 below and
                // written as −, and 145.0125, which is 293.4875 away and written as split.
                c.tx = row % 3 == 0   ? QString()
                       : row % 3 == 1 ? QStringLiteral("431.90000")
                                      : QStringLiteral("145.01250");
                c.encode = encodeSide ? tone : other;
                c.decode = encodeSide ? other : tone;
                c.bandwidth = row % 2 ? QStringLiteral("Narrow") : QStringLiteral("Wide");
                c.power = row % 4 < 2 ? QStringLiteral("Low") : QStringLiteral("High");
                c.scan = row % 5 ? QStringLiteral("ON") : QStringLiteral("OFF");
                c.busy = row % 7 ? QStringLiteral("OFF") : QStringLiteral("ON");
                c.silent = row % 3 ? QStringLiteral("QT/DQT") : QString();
                c.rxSignaling = row % 9 ? QStringLiteral("OFF") : QStringLiteral("Dual audio group 5");
                // The five names cycle with the row: empty, quoted with a comma, 16 CJK
                // characters, 16 characters outside the BMP, and one with blanks at both ends.
                c.name = names.at(row % names.size());
                // row is raised first, so channels run from 1 to kChannelCount; when the last one
                // is filled the document is checked and started afresh.
                put(document, ++row, c);
                if (row == kChannelCount)
                    check();
            }
        }
    }
    // A partly filled last document is checked too; when the rows end exactly at kChannelCount,
    // row is already 0 and nothing is left to check.
    if (row > 0)
        check();
}

// Files in the layouts other radio programmers write, made by hand from the published column list:
// every kind of row, as each layout spells it, with what spreadsheets add (rows of empty cells,
// padded cells) and a text that is not UTF-8.
void TestCsvDocument::exchangeWithTheCommonLayouts_data()
{
    // file is a name inside the test data folder; refused lists the rows skipped, and notes the
    // report's notes in order.
    QTest::addColumn<QString>("file");
    QTest::addColumn<QStringList>("channels"); // "channel=cells"
    QTest::addColumn<QStringList>("refused");
    QTest::addColumn<QStringList>("notes");

    // %1 takes the line and %2 the name with its bad byte escaped.
    const QString notUtf8 = QStringLiteral("Line %1: Name \"%2\" is not UTF-8 text; save the file as UTF-8 "
                                           "(in a spreadsheet: CSV UTF-8) and import it "
                                           "again.");
    const QString step = QStringLiteral("TStep is not kept: the radio's channels have no tuning step.");
    // Channel 15 keeps " Padded " with its blanks, so names are not trimmed the way other cells
    // are. The empty-cell rows are reported in one summary note.
    QTest::newRow("today's layout, CR LF")
        << QStringLiteral("csv-layout-today.csv")
        << QStringList{
               QStringLiteral("1=446.00625|446.00625|0FF|0FF|Narrow|Low|ON|OFF|||||Simplex"),
               QStringLiteral("2=145.60000|145.00000|0FF|123.0HZ|Wide|High|ON|OFF|||||Rpt Tone"),
               QStringLiteral("3=439.42500|431.82500|100.0HZ|100.0HZ|Wide|High|ON|OFF|||||Rpt TSQL"),
               QStringLiteral("4=438.50000|438.50000|D754N|D754N|Wide|High|ON|OFF|||||DCS NN"),
               QStringLiteral("5=438.50000|438.50000|D023I|D023N|Wide|High|ON|OFF|||||DCS NR"),
               QStringLiteral("6=438.52500|438.52500|123.0HZ|100.0HZ|Wide|High|ON|OFF|||||X T-T"),
               QStringLiteral("7=438.55000|438.55000|D754I|100.0HZ|Wide|High|ON|OFF|||||X T-D"),
               QStringLiteral("8=438.57500|438.57500|67.0HZ|D754I|Wide|High|ON|OFF|||||X D-T"),
               QStringLiteral("9=438.60000|438.60000|67.0HZ|0FF|Wide|High|ON|OFF|||||X -T"),
               QStringLiteral("10=438.62500|438.62500|D131I|0FF|Wide|High|ON|OFF|||||X -D"),
               QStringLiteral("11=438.65000|438.65000|0FF|162.2HZ|Wide|High|ON|OFF|||||X T-"),
               QStringLiteral("12=438.67500|438.67500|0FF|D131I|Wide|High|ON|OFF|||||X D-"),
               QStringLiteral("13=438.70000|438.70000|D754I|D131N|Wide|High|ON|OFF|||||X D-D"),
               QStringLiteral("15=145.50000|145.50000|94.8HZ|94.8HZ|Narrow|Low|OFF|OFF||||| Padded "),
               QStringLiteral("16=145.00000|435.00000|0FF|0FF|Wide|High|ON|OFF|||||Split"),
               QStringLiteral("17=156.80000||0FF|0FF|Wide|High|ON|OFF|||||Recv only"),
               QStringLiteral("18=145.61250|146.21250|0FF|0FF|Wide|High|ON|OFF|||||Quoted, name"),
           }
        << QStringList{notUtf8.arg(15).arg(QStringLiteral("Caf\\xe9"))}
        << QStringList{QStringLiteral("Line 19: Skip P (priority scan) is kept as scanning ON."), step,
                       QStringLiteral("Comment is not kept: the radio has no place for it."),
                       QStringLiteral("Skipped as rows of empty cells: line 16, 21.")};
    // The older layout has no CrossMode: its cross rows are read as Tone->Tone, and each is named.
    QTest::newRow("the 2022 layout, LF")
        << QStringLiteral("csv-layout-2022.csv")
        << QStringList{
               QStringLiteral("1=446.00625|446.00625|0FF|0FF|Narrow|High|ON|OFF|||||PMR 1"),
               QStringLiteral("2=145.60000|145.00000|0FF|123.0HZ|Wide|High|ON|OFF|||||Rpt Tone"),
               QStringLiteral("3=439.42500|431.82500|100.0HZ|100.0HZ|Wide|High|ON|OFF|||||Rpt TSQL"),
               QStringLiteral("4=438.50000|438.50000|D754N|D754I|Wide|High|ON|OFF|||||DCS"),
               QStringLiteral("5=438.52500|438.52500|123.0HZ|100.0HZ|Wide|High|ON|OFF|||||Cross tones"),
               QStringLiteral("6=438.55000|438.55000|88.5HZ|88.5HZ|Wide|High|ON|OFF|||||Cross code"),
               QStringLiteral("8=145.50000|146.10000|D023I|D023N|Narrow|High|OFF|OFF|||||  Padded  "),
           }
        << QStringList{notUtf8.arg(8).arg(QStringLiteral("Na\\xefve"))}
        << QStringList{QStringLiteral("Line 6: Tone Cross without a CrossMode column is read as Tone->Tone (transmit "
                                      "100.0HZ, receive 123.0HZ); check that channel."),
                       QStringLiteral("Line 7: Tone Cross without a CrossMode column is read as Tone->Tone (transmit "
                                      "88.5HZ, receive 88.5HZ); check that channel."),
                       step, QStringLiteral("Skipped as rows of empty cells: line 9, 11.")};
}

// Reads a fixture from the folder named by the RADIOPROG_TEST_DATA string literal, with
// skipInvalid so the non-UTF-8 row is listed rather than failing the read.
void TestCsvDocument::exchangeWithTheCommonLayouts()
{
    QFETCH(QString, file);
    QFETCH(QStringList, channels);
    QFETCH(QStringList, refused);
    QFETCH(QStringList, notes);

    QFile in(QStringLiteral(RADIOPROG_TEST_DATA "/") + file);
    QVERIFY(in.open(QIODevice::ReadOnly));
    RadioDocument document = RadioDocument::startup();
    const Result<CsvDocument::Report> read = CsvDocument::read(in.readAll(), document, {.skipInvalid = true});
    QVERIFY2(read.ok(), qPrintable(read.error));
    QCOMPARE(read.value.refused, refused);
    QCOMPARE(read.value.notes, notes);
    QCOMPARE(read.value.imported, channels.size());
    QCOMPARE(channelsInUse(document), channels);

    // Written out in today's layout and read again, every channel comes back as it was, in silence.
    RadioDocument back = RadioDocument::startup();
    // Writing and reading again must bring no notes and a table equal under ChannelTable's ==, so
    // every value read from the other layouts can be written in today's.
    const Result<CsvDocument::Report> again = CsvDocument::read(CsvDocument::write(document), back);
    QVERIFY2(again.ok(), qPrintable(again.error));
    QCOMPARE(again.value.notes, QStringList());
    QVERIFY(back.channels == document.channels);
}

// Supplies main with a QCoreApplication and no GUI; the moc include below is needed because the
// Q_OBJECT class is declared in this .cpp.
QTEST_GUILESS_MAIN(TestCsvDocument)
#include "tst_csvdocument.moc"
