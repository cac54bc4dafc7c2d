/*
 * Tests the codec's block map, image encoder and image decoder against hand-built documents and
 * record lists. Helpers in the unnamed namespace do four jobs: build the expected block heads,
 * build an all-erased image, build a small document whose encoded bytes are spelled out, and build
 * a full document that must survive a round trip. recordsOf encodes a document and splits the
 * comma-joined image text into records. Every comparison of decoded documents goes through
 * fieldsOf, so a mismatch names the first differing field. Decoding tests start from a filled
 * document and check which fields a given list of records overwrites and which it leaves alone.
 */
#include "codec/blockmap.h"
#include "codec/imagedecoder.h"
#include "codec/imageencoder.h"
#include "codec/optionlists.h"
#include "codec/radiodocument.h"
#include "documentfixtures.h"

#include <QTest>

namespace {

using C = ChannelColumn;
using F = FrequencyModeField;

// Data part of an erased record: 32 hex characters, that is 16 bytes, all 'F'. A full record is
// these plus an 8-character head, 40 characters in all.
const QString kErased = QString(32, QLatin1Char('F'));

// Write head of block i: channels from 0x0400 in steps of 16, then the seven settings blocks,
// whose addresses are not evenly spaced.
QString head(int index)
{
    // Heads for indexes 128 to 134, in order: four DTMF group pairs, function options, frequency
    // mode, and offset and step, as listed in blockHeads_data.
    static const QStringList settings = {QStringLiteral("57030010"), QStringLiteral("57031010"),
                                         QStringLiteral("57032010"), QStringLiteral("57033010"),
                                         QStringLiteral("57034010"), QStringLiteral("5703E010"),
                                         QStringLiteral("5703F010")};
    // Only 128 to 134 are valid here, since the list has seven entries.
    if (index >= 128)
        return settings.at(index - 128);
    // The address is 0x0400 + 16 * index, written as four upper-case hex digits padded with zeros.
    // Index 63 gives 0x07F0 and head "5707F010"; index 127 gives 0x0BF0 and head "570BF010".
    return QStringLiteral("57%1").arg(0x0400 + 16 * index, 4, 16, QLatin1Char('0')).toUpper() +
           QStringLiteral("10");
}

// The 135 records a radio that answered nothing would give. The decoding tests decode it whole or
// patch single records of it.
QStringList erasedImage()
{
    QStringList records;
    for (int i = 0; i < 135; ++i)
        records << head(i) + kErased;
    return records;
}

void setRow(ChannelTable &table, int row, const QString &joined)
{
    // "45|||||||||||" splits into twelve cells: the receive text and eleven empty ones.
    const QStringList cells = joined.split(QLatin1Char('|'));
    // Every call here passes one cell fewer than kRadioChannelColumnCount.
    Q_ASSERT(cells.size() == kRadioChannelColumnCount - 1);
    Fixtures::setRow(table, row, cells);
}

// Fits any section with a fixed-size texts array. The joined string must split into exactly as
// many pieces as the array holds, or the assertion fires in debug builds.
template<typename Section> void setSection(Section &section, const QString &joined)
{
    const QStringList texts = joined.split(QLatin1Char('|'));
    Q_ASSERT(texts.size() == int(section.texts.size()));
    for (size_t i = 0; i < section.texts.size(); ++i)
        section.texts[i] = texts.at(int(i));
}

// A document with three channels and every settings block away from its defaults; its records are
// written out by hand in documentImage().
RadioDocument smallDocument()
{
    // Starts from the start-up document, so only the fields set below differ from its defaults.
    RadioDocument doc = RadioDocument::startup();
    // Channel rows are 1-based, so rows 1, 64 and 128 land in blocks 0, 63 and 127. These are the
    // three channel records documentImage spells out.
    setRow(doc.channels, 1,
           QStringLiteral("438.50000|438.50000|0FF|0FF|Wide|High|ON|OFF|QT/DQT|OFF|OFF|OFF"));
    setRow(doc.channels, 64,
           QStringLiteral("145.12500|140.00000|D754I|250.3HZ|Narrow|Low|OFF|ON|"
                          "QT/DQT and Receives signaling|Dual audio group 8|"
                          "Dual audio group 7|Dual audio group 6"));
    // Only the receive text is set, and documentImage shows the rest of the record encoding as
    // erased bytes.
    setRow(doc.channels, 128, QStringLiteral("45|||||||||||"));
    // Group 2 is left empty; record 128 in documentImage shows how it is written.
    doc.dtmfGroups = {QStringLiteral("123"),     QString(),
                      QStringLiteral("*#0"),     QStringLiteral("D"),
                      QStringLiteral("1234567"), QStringLiteral("ABCD"),
                      QStringLiteral("0"),       QStringLiteral("#")};
    setSection(doc.functionOptions, QStringLiteral("Frequency mode|128|OFF|Automatic|Dark|300|ON|ON|9"));
    setSection(doc.frequencyMode, QStringLiteral("438.50000|D754I|250.3HZ|Narrow|Low|ON|QT/DQT or  Receives "
                                                 "signaling|Dual audio group 8|Dual audio group 1|"
                                                 "Dual audio group 2|Reduction|0.6000000|12.5K"));
    return doc;
}

// Every channel in use but every fifth, each list walked through at its own pace: a document that
// reads back exactly as it was written.
RadioDocument fullDocument()
{
    RadioDocument doc = RadioDocument::startup();
    // Rows that are multiples of 5 are skipped and keep what the start-up document has.
    for (int row = 1; row <= kChannelCount; ++row) {
        if (row % 5 == 0)
            continue;
        // Receive text such as "137.02531" for row 1 and "139.07593" for row 3, since 3 * 2531 =
        // 7593, padded to five digits.
        const QString rx =
            QStringLiteral("%1.%2").arg(136 + row).arg(row * 2531 % 100000, 5, 10, QLatin1Char('0'));
        doc.channels.setText(row, C::Receive, rx);
        // Every seventh row gets an empty transmit text. Other rows get the row's last digit
        // followed by ".5000000", so row 12 gives "2.5000000".
        doc.channels.setText(row, C::Transmit,
                             row % 7 == 0 ? QString() : QStringLiteral("%1.5000000").arg(row % 10));
        // Each column from Decode onwards steps through its option list by c + 1 per row, wrapping
        // with the modulo. For a five-entry list and c = 3, row 1 picks entry 4 and row 2 picks
        // entry 3. Only list entries are used, so every choice can be encoded and read back.
        for (int c = int(C::Decode); c < kRadioChannelColumnCount; ++c) {
            const QStringList &entries = OptionLists::channelColumn(static_cast<C>(c)).entries;
            doc.channels.setText(row, static_cast<C>(c), entries.at(row * (c + 1) % entries.size()));
        }
    }
    // Group lengths run from one to seven characters, and group 8 is empty.
    doc.dtmfGroups = {
        QStringLiteral("1"),     QStringLiteral("22"),     QStringLiteral("*#*"),     QStringLiteral("ABCD"),
        QStringLiteral("00000"), QStringLiteral("D12345"), QStringLiteral("9876543"), QString()};
    setSection(doc.functionOptions, QStringLiteral("Frequency mode|77|OFF|Automatic|Bright|210|ON|OFF|7"));
    setSection(doc.frequencyMode,
               QStringLiteral("145.12500|D023N|100.0HZ|Narrow|High|ON|QT/DQT|Dual audio group 2|"
                              "Dual audio group 3|Dual audio group 4|Plus|0.6000000|50K"));
    return doc;
}

// A failed encode only warns. imageRefused shows a failed result holds empty text, and splitting
// that gives one empty string.
QStringList recordsOf(const RadioDocument &doc)
{
    const Result<RadioImage> image = encodeImage(doc);
    if (!image.ok())
        qWarning("%s", qPrintable(image.error));
    return image.value.text().split(QLatin1Char(','));
}

// Every field of a document as "where=text", so that a failed comparison names the first field
// that differs.
QStringList fieldsOf(const RadioDocument &doc)
{
    // Fields are listed as channels row by row, then groups, function options and frequency mode.
    // QCOMPARE on two such lists reports the first entry where they part.
    QStringList fields;
    for (int row = 1; row <= kChannelCount; ++row) {
        // Columns start at 1 and stop before kChannelColumnCount; any column outside that range is
        // not compared.
        for (int c = 1; c < kChannelColumnCount; ++c)
            fields << QStringLiteral("channel %1 column %2=%3")
                          .arg(row)
                          .arg(c)
                          .arg(doc.channels.text(row, static_cast<C>(c)));
    }
    for (size_t g = 0; g < doc.dtmfGroups.size(); ++g)
        fields << QStringLiteral("group %1=%2").arg(g + 1).arg(doc.dtmfGroups[g]);
    for (size_t i = 0; i < doc.functionOptions.texts.size(); ++i)
        fields << QStringLiteral("function option %1=%2").arg(i).arg(doc.functionOptions.texts[i]);
    for (size_t i = 0; i < doc.frequencyMode.texts.size(); ++i)
        fields << QStringLiteral("frequency mode %1=%2").arg(i).arg(doc.frequencyMode.texts[i]);
    return fields;
}

} // namespace

// Each slot checks one rule of the image format. The _data slots feed rows through QFETCH to the
// slot of the same name.
class TestImage : public QObject {
    Q_OBJECT

private slots:
    void blockHeads_data();
    void blockHeads();
    void everyBlockHead();
    void emptyDocumentImages_data();
    void emptyDocumentImages();
    void documentImage();
    void imageRefused_data();
    void imageRefused();
    void distributeErasedImage();
    void distributeRoundTrip();
    void namesNeverReachTheImage();
    void distributeFewerRecords_data();
    void distributeFewerRecords();
    void distributeIgnoresExtraRecords();
    void groupPairsFollowTheirHeads();
    void foreignRecordLengths();
};

void TestImage::blockHeads_data()
{
    QTest::addColumn<int>("index");
    QTest::addColumn<int>("address");
    QTest::addColumn<QString>("writeHead");
    QTest::addColumn<QString>("readRequest");

    // Channel blocks are 16 bytes apart, so channel 17 (index 16) sits at 0x0400 + 0x100 = 0x0500.
    // A read request differs from its write head only in its first byte, 52 instead of 57.
    QTest::newRow("channel 1") << 0 << 0x0400 << QStringLiteral("57040010") << QStringLiteral("52040010");
    QTest::newRow("channel 2") << 1 << 0x0410 << QStringLiteral("57041010") << QStringLiteral("52041010");
    QTest::newRow("channel 17") << 16 << 0x0500 << QStringLiteral("57050010") << QStringLiteral("52050010");
    QTest::newRow("channel 128") << 127 << 0x0BF0 << QStringLiteral("570BF010") << QStringLiteral("520BF010");
    // The settings blocks sit below the channel area, at 0x0300 to 0x0340 and then at 0x03E0 and
    // 0x03F0.
    QTest::newRow("groups 1+2") << 128 << 0x0300 << QStringLiteral("57030010") << QStringLiteral("52030010");
    QTest::newRow("groups 3+4") << 129 << 0x0310 << QStringLiteral("57031010") << QStringLiteral("52031010");
    QTest::newRow("groups 5+6") << 130 << 0x0320 << QStringLiteral("57032010") << QStringLiteral("52032010");
    QTest::newRow("groups 7+8") << 131 << 0x0330 << QStringLiteral("57033010") << QStringLiteral("52033010");
    QTest::newRow("function options")
        << 132 << 0x0340 << QStringLiteral("57034010") << QStringLiteral("52034010");
    QTest::newRow("frequency mode") << 133 << 0x03E0 << QStringLiteral("5703E010")
                                    << QStringLiteral("5203E010");
    QTest::newRow("offset and step") << 134 << 0x03F0 << QStringLiteral("5703F010")
                                     << QStringLiteral("5203F010");
}

void TestImage::blockHeads()
{
    QFETCH(int, index);
    QFETCH(int, address);
    QFETCH(QString, writeHead);
    QFETCH(QString, readRequest);

    QCOMPARE(int(BlockMap::address(index)), address);
    QCOMPARE(BlockMap::writeHead(index), writeHead);
    QCOMPARE(BlockMap::readRequest(index), readRequest);
    // A block that never answered is made up from its read request, data erased.
    QCOMPARE(BlockMap::erasedRecord(index), writeHead + kErased);
}

void TestImage::everyBlockHead()
{
    QStringList seen;
    // Checks the map against the local head() for every index. The seen list fails on any head
    // that repeats.
    for (int i = 0; i < BlockMap::kBlockCount; ++i) {
        QCOMPARE(BlockMap::writeHead(i), head(i));
        QCOMPARE(BlockMap::readRequest(i), QStringLiteral("52") + head(i).mid(2));
        QVERIFY2(!seen.contains(head(i)), qPrintable(head(i)));
        seen << head(i);
    }
    QCOMPARE(BlockMap::erasedData(), kErased);
}

void TestImage::emptyDocumentImages_data()
{
    QTest::addColumn<bool>("cleared");
    QTest::addColumn<QString>("options");
    QTest::addColumn<QString>("frequencyMode");
    QTest::addColumn<QString>("offsetStep");

    // Start-up and cleared documents differ only in the three settings records; their channel and
    // group records are erased in both.
    QTest::newRow("start-up") << false << QStringLiteral("57034010010001010204000002FFFFFFFFFFFFFF")
                              << QStringLiteral("5703E010FFFFFFFFFFFFFFFF0101010000000000")
                              << QStringLiteral("5703F010000F424009C4FFFFFFFFFFFFFFFFFFFF");
    QTest::newRow("after New") << true << QStringLiteral("57034010010000000000000000FFFFFFFFFFFFFF")
                               << QStringLiteral("5703E010FFFFFFFFFFFFFFFF0000010000000000")
                               << QStringLiteral("5703F010FFFFFFFF01F4FFFFFFFFFFFFFFFFFFFF");
}

void TestImage::emptyDocumentImages()
{
    QFETCH(bool, cleared);
    QFETCH(QString, options);
    QFETCH(QString, frequencyMode);
    QFETCH(QString, offsetStep);

    const Result<RadioImage> image =
        encodeImage(cleared ? RadioDocument::cleared() : RadioDocument::startup());
    QVERIFY2(image.ok(), qPrintable(image.error));
    // 135 records of 40 characters plus 134 separating commas: 135 * 40 + 134 = 5534.
    QCOMPARE(image.value.text().size(), 5534);
    QVERIFY(image.value.text().startsWith(QStringLiteral("57040010")));
    QVERIFY(!image.value.text().endsWith(QLatin1Char(',')));

    const QStringList records = image.value.text().split(QLatin1Char(','));
    QCOMPARE(records.size(), 135);
    // In an empty document, records 0 to 131 (channels and group pairs) are all erased.
    for (int i = 0; i < 132; ++i)
        QCOMPARE(records.at(i), head(i) + kErased);
    QCOMPARE(records.at(132), options);
    QCOMPARE(records.at(133), frequencyMode);
    QCOMPARE(records.at(134), offsetStep);
    QVERIFY(image.value.text().endsWith(offsetStep));

    // Record 5 sits at characters 206..245 (1-based), a separator before it.
    QCOMPARE(image.value.text().mid(205, 40), records.at(5));
    // Records 0 to 4 and their five commas fill 0-based positions 0 to 204, so the comma ending
    // record 4 sits at 204.
    QCOMPARE(image.value.text().at(204), QLatin1Char(','));
}

void TestImage::documentImage()
{
    // Record i holds channel row i + 1.
    const QStringList records = recordsOf(smallDocument());
    QCOMPARE(records.size(), 135);
    for (int i = 0; i < 128; ++i) {
        QString data = kErased;
        if (i == 0)
            data = QStringLiteral("029D1910029D1910FFFFFFFF0F0000FF");
        else if (i == 63)
            data = QStringLiteral("00DD717400D59F80C7542503008267FF");
        else if (i == 127)
            data = QStringLiteral("0044AA20FFFFFFFFFFFFFFFFFFFFFFFF");
        QCOMPARE(records.at(i), head(i) + data);
    }
    // Index 63 is row 64, at address 0x07F0.
    QCOMPARE(records.at(63).left(8), QStringLiteral("5707F010"));
    // Records 128 to 131 carry the groups in pairs, first group of each pair in the left half.
    QCOMPARE(records.at(128), QStringLiteral("5703001003010203FFFFFFFFFFFFFFFFFFFFFFFF"));
    QCOMPARE(records.at(129), QStringLiteral("57031010030B0C0AFFFFFFFF0100FFFFFFFFFFFF"));
    QCOMPARE(records.at(130), QStringLiteral("570320100701020304050607040D0E0F00FFFFFF"));
    QCOMPARE(records.at(131), QStringLiteral("57033010010AFFFFFFFFFFFF010CFFFFFFFFFFFF"));
    QCOMPARE(records.at(132), QStringLiteral("57034010007F0002000A010109FFFFFFFFFFFFFF"));
    QCOMPARE(records.at(133), QStringLiteral("5703E010029D1910C75425030000000108010202"));
    QCOMPARE(records.at(134), QStringLiteral("5703F0100000EA6004E2FFFFFFFFFFFFFFFFFFFF"));
}

// Anything that cannot be stored stops the whole image: a radio or a file never gets half of one.
void TestImage::imageRefused_data()
{
    QTest::addColumn<QString>("where");

    QTest::newRow("channel 5 receive") << QStringLiteral("rx");
    QTest::newRow("channel 128 transmit") << QStringLiteral("tx");
    QTest::newRow("group 2") << QStringLiteral("group");
    QTest::newRow("frequency-mode frequency") << QStringLiteral("frequency");
    QTest::newRow("offset") << QStringLiteral("offset");
}

void TestImage::imageRefused()
{
    QFETCH(QString, where);

    // smallDocument encodes cleanly, so the one field broken below is the only cause of the
    // refusal.
    RadioDocument doc = smallDocument();
    if (where == QStringLiteral("rx"))
        doc.channels.setText(5, C::Receive, QStringLiteral("4x5.00000"));
    else if (where == QStringLiteral("tx"))
        doc.channels.setText(128, C::Transmit, QStringLiteral("99999"));
    else if (where == QStringLiteral("group"))
        doc.dtmfGroups[1] = QStringLiteral("12345678");
    else if (where == QStringLiteral("frequency"))
        doc.frequencyMode[F::Frequency] = QStringLiteral("1.2.30000");
    else
        doc.frequencyMode[F::Offset] = QStringLiteral("42949.67295");

    const Result<RadioImage> image = encodeImage(doc);
    QVERIFY(!image.ok());
    // A refused image carries no text, not a partial one.
    QVERIFY(image.value.text().isEmpty());
}

// An image of erased blocks, as from a radio that answered nothing: channels, groups, both
// frequency-mode texts and tones are cleared; every other choice stays where it was.
void TestImage::distributeErasedImage()
{
    RadioDocument doc = fullDocument();
    const RadioDocument before = doc;
    // Decodes the erased image over a full document, so every field it clears is visible.
    decodeImage(RadioImage::fromRecords(erasedImage()), doc);

    RadioDocument expected = before;
    // Default-constructed tables are what erased channel and group records read back as.
    expected.channels = ChannelTable{};
    expected.dtmfGroups = DtmfGroups{};
    expected.frequencyMode[F::Frequency] = QString();
    expected.frequencyMode[F::Offset] = QString();
    // Erased tone bytes read back as "0FF".
    expected.frequencyMode[F::RxTone] = QStringLiteral("0FF");
    expected.frequencyMode[F::TxTone] = QStringLiteral("0FF");
    QCOMPARE(fieldsOf(doc), fieldsOf(expected));
}

void TestImage::distributeRoundTrip()
{
    const RadioDocument original = fullDocument();
    const QStringList records = recordsOf(original);
    QCOMPARE(records.size(), 135);

    // Decoding into a cleared document shows every compared field comes from the records, not from
    // what the target held.
    RadioDocument read = RadioDocument::cleared();
    decodeImage(RadioImage::fromRecords(records), read);
    QCOMPARE(fieldsOf(read), fieldsOf(original));

    // The image read back encodes to the very same text.
    QCOMPARE(recordsOf(read), records);
}

// The radio has no place for names: they change no byte, and a channel read back has none.
void TestImage::namesNeverReachTheImage()
{
    RadioDocument named = fullDocument();
    // Rows 1, 64 and 128 get names, including a non-ASCII character.
    for (int row : {1, 64, 128})
        named.channels.setText(row, C::Name, QStringLiteral("Kanal %1 \u4E2D").arg(row));
    const QStringList records = recordsOf(named);
    QCOMPARE(records, recordsOf(fullDocument()));

    decodeImage(RadioImage::fromRecords(records), named);
    // Decoding over the named document clears the names rather than leaving them in place.
    QVERIFY(!named.channels.hasNames());
    QCOMPARE(fieldsOf(named), fieldsOf(fullDocument()));
}

// A short image hands out what it has; the sections without a record keep their contents.
void TestImage::distributeFewerRecords_data()
{
    QTest::addColumn<int>("count");

    // The counts sit around section boundaries: 128 ends the channels, 129 to 132 add group pairs,
    // 133 adds function options and 134 adds frequency mode.
    for (int count : {0, 1, 64, 127, 128, 129, 131, 132, 133, 134})
        QTest::addRow("%d records", count) << count;
}

void TestImage::distributeFewerRecords()
{
    QFETCH(int, count);

    const RadioDocument source = fullDocument();
    const RadioDocument base = smallDocument();
    RadioDocument doc = base;
    decodeImage(RadioImage::fromRecords(recordsOf(source).mid(0, count)), doc);

    RadioDocument expected = base;
    // Row r comes from record r - 1, so a count of 64 copies rows 1 to 64.
    for (int row = 1; row <= std::min(count, 128); ++row) {
        for (int c = 1; c < kChannelColumnCount; ++c)
            expected.channels.setText(row, static_cast<C>(c), source.channels.text(row, static_cast<C>(c)));
    }
    // Group g lives in record 128 + g / 2. A count of 131 copies g 0 to 5 and leaves groups 7 and
    // 8 with the base's texts.
    for (size_t g = 0; 128 + int(g) / 2 < count && g < 8; ++g)
        expected.dtmfGroups[g] = source.dtmfGroups[g];
    if (count > 132)
        expected.functionOptions = source.functionOptions;
    if (count > 133) {
        // At 134 records only the fields from Frequency through OffsetDirection are taken from the
        // source; any later fields keep the base's texts.
        for (F f = F::Frequency; f <= F::OffsetDirection; f = static_cast<F>(int(f) + 1))
            expected.frequencyMode[f] = source.frequencyMode[f];
    }
    QCOMPARE(fieldsOf(doc), fieldsOf(expected));
}

void TestImage::distributeIgnoresExtraRecords()
{
    const RadioDocument source = fullDocument();
    QStringList records = recordsOf(source);
    // Pieces past 135 would rewrite the groups and the offset if anyone looked at them.
    records << QStringLiteral("570300100101FFFFFFFFFFFF0102FFFFFFFFFFFF")
            << QStringLiteral("5703F010000F424009C4FFFFFFFFFFFFFFFFFFFF") << QString()
            << QStringLiteral("\r\n");

    RadioDocument doc = smallDocument();
    decodeImage(RadioImage::fromRecords(records), doc);
    // The result equals the source, so smallDocument's contents are all overwritten and the extra
    // records change nothing.
    QCOMPARE(fieldsOf(doc), fieldsOf(source));
}

// The group pairs are chosen by each record's head, in record order, not by the record's place.
void TestImage::groupPairsFollowTheirHeads()
{
    // Starts from erased records, so only the four replaced records carry group text.
    QStringList records = erasedImage();
    records[128] = QStringLiteral("570330100101FFFFFFFFFFFF0102FFFFFFFFFFFF"); // "1", "2" onto groups 7, 8
    records[129] = QStringLiteral("5703001002030DFFFFFFFFFF0100FFFFFFFFFFFF"); // "3A", "D" onto groups 1, 2
    records[130] = QStringLiteral("57030010010BFFFFFFFFFFFF010CFFFFFFFFFFFF"); // "*", "#" onto 1, 2 again
    records[131] = QStringLiteral("57034010010AFFFFFFFFFFFF010AFFFFFFFFFFFF"); // no group head: ignored

    RadioDocument doc = fullDocument();
    const DtmfGroups before = doc.dtmfGroups;
    // Record 130 follows record 129 and carries the same head, so its "*" and "#" end up in groups
    // 1 and 2.
    decodeImage(RadioImage::fromRecords(records), doc);

    // None of the four records carries the heads of groups 3 to 6, so those keep the full
    // document's texts.
    const DtmfGroups expected = {QStringLiteral("*"), QStringLiteral("#"), before[2],
                                 before[3],           before[4],           before[5],
                                 QStringLiteral("1"), QStringLiteral("2")};
    QCOMPARE(doc.dtmfGroups, expected);
}

// Records as a file gives them: the last keeps the line end, and a damaged channel record is
// skipped while the rest of the image is read.
void TestImage::foreignRecordLengths()
{
    const RadioDocument source = fullDocument();
    QStringList records = recordsOf(source);
    // The last record gains a line end, as read from a file; expected takes its fields from
    // source, so it still decodes.
    records[134] += QStringLiteral("\r\n");
    // Record 6 drops to 38 characters and record 7 grows to 42. These are rows 7 and 8.
    records[6].chop(2);
    records[7] += QStringLiteral("FF");

    RadioDocument doc = smallDocument();
    // Rows 7 and 8 get values unlike fullDocument's, so a damaged record that was skipped shows up
    // as these values surviving.
    for (int row : {7, 8})
        setRow(doc.channels, row,
               QStringLiteral("446.00625|446.00625|0FF|0FF|Narrow|Low|ON|ON|QT/DQT|OFF|OFF|OFF"));
    const RadioDocument before = doc;
    decodeImage(RadioImage::fromRecords(records), doc);

    RadioDocument expected = source;
    for (int row : {7, 8}) {
        for (int c = 1; c < kChannelColumnCount; ++c)
            expected.channels.setText(row, static_cast<C>(c), before.channels.text(row, static_cast<C>(c)));
    }
    QCOMPARE(fieldsOf(doc), fieldsOf(expected));
}

// Runs the slots with a console application object and no GUI.
QTEST_GUILESS_MAIN(TestImage)
#include "tst_image.moc"
