// The .dat data file: the exact bytes of a save, what opening takes from whole, short, long and
// foreign files, and saving that never leaves a broken file behind.

#include "documentfixtures.h"
#include "files/backups.h"
#include "files/datfile.h"
#include "files/documentfile.h"

#ifdef Q_OS_UNIX
#include "filesizelimit.h"
#endif

#include <QDir>
#include <QTemporaryDir>
#include <QTest>
#include <array>
#include <thread>
#include <vector>

Q_DECLARE_METATYPE(RadioDocument)

using namespace Fixtures;

namespace {

const QString kContentError = QStringLiteral("文件内容出错!");

// A document with something in every channel and group that richDocument() does not have, so that
// every record opened onto it shows whether it was taken.
RadioDocument baseDocument()
{
    RadioDocument doc = RadioDocument::startup();
    for (int row = 1; row <= kChannelCount; ++row) {
        setRow(doc.channels, row,
               {QStringLiteral("146.52000"), QStringLiteral("146.52000"), QStringLiteral("0FF"),
                QStringLiteral("0FF"), QStringLiteral("Narrow"), QStringLiteral("Low"), QStringLiteral("OFF"),
                QStringLiteral("ON"), QStringLiteral("QT/DQT"), QStringLiteral("OFF"), QStringLiteral("OFF"),
                QStringLiteral("OFF")});
    }
    doc.dtmfGroups.fill(QStringLiteral("99"));
    return doc;
}

// The records of richFile() from..to (inclusive) joined as a file body, without a line end.
QByteArray richRecords(int from, int to)
{
    return recordsOf(richFile()).mid(from, to - from + 1).join(QLatin1Char(',')).toLatin1();
}

// doc with the given rows taken from richDocument().
RadioDocument withRichRows(RadioDocument doc, QList<int> rows)
{
    const RadioDocument rich = richDocument();
    for (int row : rows)
        setRow(doc.channels, row, rowOf(rich.channels, row));
    return doc;
}

QList<int> range(int first, int last)
{
    QList<int> rows;
    for (int r = first; r <= last; ++r)
        rows << r;
    return rows;
}

} // namespace

class TestDatFile : public QObject {
    Q_OBJECT

private slots:
    void saveStartupDocument();
    void saveRecords_data();
    void saveRecords();
    void saveAndOpenRoundTrip();
    void openRefuses_data();
    void openRefuses();
    void openTakesWhatIsThere_data();
    void openTakesWhatIsThere();
    void openReadsOneCharacterPerByte();
    void openLowercaseFile();
    void openTellsWhyNot_data();
    void openTellsWhyNot();
    void saveRefusesUnstorableDocument_data();
    void saveRefusesUnstorableDocument();
    void saveNeverLeavesPartialFile_data();
    void saveNeverLeavesPartialFile();
    void backupsKeepTheNewestFifty();
    void backupsFromManyPortsAtOnce();
    void heldBackupsAreCountedApart();
};

void TestDatFile::saveStartupDocument()
{
    const Result<QByteArray> encoded = DatFile::encode(RadioDocument::startup());
    QCOMPARE(encoded.error, QString());
    const QByteArray &bytes = encoded.value;
    QCOMPARE(bytes.size(), 5536);
    QCOMPARE(bytes, startupFile());
    // Record i at byte 41 i, separators between them, the line end after the last.
    QCOMPARE(bytes.left(8), QByteArray("57040010"));
    QCOMPARE(bytes.mid(41 * 127, 8), QByteArray("570BF010"));
    QCOMPARE(bytes.mid(41 * 128, 8), QByteArray("57030010"));
    QCOMPARE(bytes.mid(41 * 134, 8), QByteArray("5703F010"));
    for (int i = 1; i < 135; ++i)
        QCOMPARE(bytes.at(41 * i - 1), ',');
    QCOMPARE(bytes.right(2), QByteArray("\r\n"));
    QCOMPARE(bytes.count(','), 134);

    // The file on disk holds exactly these bytes, also in place of a longer file.
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("new.dat"));
    QVERIFY(writeAll(path, QByteArray(10000, 'x')));
    QVERIFY(DocumentFile::save(path, RadioDocument::startup()).ok());
    QCOMPARE(readAll(path), startupFile());
}

void TestDatFile::saveRecords_data()
{
    QTest::addColumn<int>("index");
    QTest::addColumn<QString>("record");
    for (const auto &[index, record] : Fixtures::richRecords())
        QTest::addRow("record %d", index) << index << record;
}

void TestDatFile::saveRecords()
{
    QFETCH(int, index);
    QFETCH(QString, record);
    const QByteArray bytes = richFile();
    QCOMPARE(bytes.size(), 5536);
    QCOMPARE(QString::fromLatin1(bytes.mid(41 * index, 40)), record);
}

void TestDatFile::saveAndOpenRoundTrip()
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("rich.dat"));
    const RadioDocument rich = richDocument();
    QVERIFY(DocumentFile::save(path, rich).ok());
    QCOMPARE(readAll(path), richFile());

    // A whole file sets every field, whatever the editor held before.
    for (const RadioDocument &before : {RadioDocument::startup(), RadioDocument::cleared(), baseDocument()}) {
        RadioDocument opened = before;
        const DocumentFile::Loaded loaded = DocumentFile::load(path, opened);
        QVERIFY2(loaded.ok(), qPrintable(loaded.error));
        QCOMPARE(loaded.value, QString());
        QVERIFY2(opened == rich, qPrintable(difference(opened, rich)));
    }

    RadioDocument opened = RadioDocument::startup();
    QVERIFY(DocumentFile::load(path, opened).ok());
    const QString again = dir.filePath(QStringLiteral("again.dat"));
    QVERIFY(DocumentFile::save(again, opened).ok());
    QCOMPARE(readAll(again), readAll(path));
}

void TestDatFile::openRefuses_data()
{
    QTest::addColumn<QByteArray>("bytes");
    const QByteArray whole = richFile();
    QTest::newRow("empty file") << QByteArray();
    QTest::newRow("seven bytes") << QByteArray("5704001");
    QTest::newRow("seven bytes of a line end") << QByteArray("5704\r\n,");
    QTest::newRow("read request head 52040010") << QByteArray("52" + whole.mid(2));
    QTest::newRow("head of channel 2 first") << whole.mid(41);
    QTest::newRow("letter O for zero") << QByteArray("57O40010" + whole.mid(8));
    QTest::newRow("leading blank") << QByteArray(" " + whole);
    QTest::newRow("UTF-8 byte order mark") << QByteArray("\xEF\xBB\xBF" + whole);
    QTest::newRow("UTF-16 text") << QByteArray("\xFF\xFE"
                                               "5\0"
                                               "7\0"
                                               "0\0"
                                               "4\0"
                                               "0\0"
                                               "0\0"
                                               "1\0"
                                               "0\0",
                                               18);
}

void TestDatFile::openRefuses()
{
    QFETCH(QByteArray, bytes);
    RadioDocument doc = baseDocument();
    QCOMPARE(DatFile::apply(bytes, doc).error, kContentError);
    QVERIFY2(doc == baseDocument(), qPrintable(difference(doc, baseDocument())));

    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("foreign.dat"));
    QVERIFY(writeAll(path, bytes));
    const DocumentFile::Loaded loaded = DocumentFile::load(path, doc);
    QCOMPARE(loaded.kind, DocumentFile::Failure::Refused);
    QCOMPARE(loaded.error, kContentError);
    QVERIFY(doc == baseDocument());
}

void TestDatFile::openTakesWhatIsThere_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<RadioDocument>("expected");
    QTest::addColumn<QString>("account"); // what the user is told was left as it was; "" for a whole file

    const RadioDocument base = baseDocument();
    const RadioDocument rich = richDocument();
    const QByteArray whole = richFile();
    const QByteArray body = whole.chopped(2);
    const QStringList records = recordsOf(whole);
    const auto holds = [](int held, int damaged, const char *left) {
        QString text = QStringLiteral("The file holds %1 of 135 records").arg(held);
        if (damaged > 0)
            text += QStringLiteral(", %1 of them damaged").arg(damaged);
        return text + QStringLiteral("; ") + QString::fromUtf8(left);
    };
    const char *allSettings =
        "the function options, the frequency mode and the DTMF groups were left as they were.";
    const auto channelsAndSettings = [&](int held, int damaged, const char *channels) {
        return holds(held, damaged, (QByteArray(channels) + ", " + allSettings).constData());
    };

    QTest::newRow("head alone") << QByteArray("57040010") << base
                                << channelsAndSettings(1, 1, "channels 1-128");
    QTest::newRow("head and line end")
        << QByteArray("57040010\r\n") << base << channelsAndSettings(1, 1, "channels 1-128");
    // The line end closes the file; it is no part of a lone channel record before it.
    QTest::newRow("one record and line end")
        << QByteArray(richRecords(0, 0) + "\r\n") << withRichRows(base, {1})
        << channelsAndSettings(1, 0, "channels 2-128");
    QTest::newRow("one record") << richRecords(0, 0) << withRichRows(base, {1})
                                << channelsAndSettings(1, 0, "channels 2-128");
    QTest::newRow("three records") << richRecords(0, 2) << withRichRows(base, {1, 2, 3})
                                   << channelsAndSettings(3, 0, "channels 4-128");
    QTest::newRow("cut inside the third record")
        << QByteArray(richRecords(0, 2).chopped(20)) << withRichRows(base, {1, 2})
        << channelsAndSettings(3, 1, "channels 3-128");
    QTest::newRow("one record too long")
        << QByteArray(richRecords(0, 0) + "," + richRecords(1, 1) + "0," + richRecords(2, 2))
        << withRichRows(base, {1, 3}) << channelsAndSettings(3, 1, "channels 2, 4-128");
    QTest::newRow("one record too short")
        << QByteArray(richRecords(0, 0) + "," + richRecords(1, 1).chopped(1) + "," + richRecords(2, 2))
        << withRichRows(base, {1, 3}) << channelsAndSettings(3, 1, "channels 2, 4-128");
    // A record of the right length with a character that is no hexadecimal digit is damaged as
    // well: read as it stands, "FFFF ZZZ" would give channel 1 a frequency of 0.65535 MHz.
    const QList<std::pair<const char *, QByteArray>> strays = {
        {"blank and Z", "FFFF ZZZ"},
        {"NUL byte", QByteArray("FFFFFFF\0", 8)},
        {"G", "FFFFFFFG"},
        {"two-byte UTF-8", "\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9"},
        {"sign", "+0000001"}};
    for (const auto &[what, digits] : strays) {
        QByteArray stray = richRecords(0, 2);
        stray.replace(8, 8, digits);
        QTest::addRow("%s in a record", what)
            << stray << withRichRows(base, {2, 3}) << channelsAndSettings(3, 1, "channels 1, 4-128");
    }
    QStringList oneShortInTheMiddle = records;
    oneShortInTheMiddle[63].chop(1);
    RadioDocument oneRowKept = rich;
    setRow(oneRowKept.channels, 64, rowOf(base.channels, 64));
    QTest::newRow("a whole file but one short channel record")
        << fileOf(oneShortInTheMiddle) << oneRowKept << holds(135, 1, "channel 64 was left as it was.");

    RadioDocument channelsAndGroups = withRichRows(base, range(1, 128));
    channelsAndGroups.dtmfGroups = rich.dtmfGroups;
    QTest::newRow("channels and groups")
        << richRecords(0, 131) << channelsAndGroups
        << holds(132, 0, "the function options and the frequency mode were left as they were.");
    RadioDocument channelsAndTwoGroupPairs = withRichRows(base, range(1, 128));
    for (int g = 0; g < 4; ++g)
        channelsAndTwoGroupPairs.dtmfGroups[static_cast<size_t>(g)] = rich.dtmfGroups[static_cast<size_t>(g)];
    QTest::newRow("half of the groups")
        << richRecords(0, 129) << channelsAndTwoGroupPairs
        << holds(130, 0,
                 "the function options, the frequency mode and DTMF groups 5-8 were left as they were.");

    RadioDocument upToOptions = channelsAndGroups;
    upToOptions.functionOptions = rich.functionOptions;
    QTest::newRow("up to the function options")
        << richRecords(0, 132) << upToOptions << holds(133, 0, "the frequency mode was left as it was.");

    // A record of its head alone is damaged: what it would set stays, as for a missing record
    // (the decoders would read it as frequency 0 and the first entry of every list).
    QTest::newRow("frequency-mode head alone") << QByteArray(richRecords(0, 132) + ",5703E010") << upToOptions
                                               << holds(134, 1, "the frequency mode was left as it was.");
    QStringList optionsHeadAlone = records;
    optionsHeadAlone[132] = QStringLiteral("57034010");
    RadioDocument optionsKept = rich;
    optionsKept.functionOptions = base.functionOptions;
    QTest::newRow("function-options head alone")
        << fileOf(optionsHeadAlone) << optionsKept
        << holds(135, 1, "the function options were left as they were.");

    RadioDocument offsetKept = rich;
    offsetKept.frequencyMode[FrequencyModeField::Offset] = base.frequencyMode[FrequencyModeField::Offset];
    offsetKept.frequencyMode[FrequencyModeField::Step] = base.frequencyMode[FrequencyModeField::Step];
    QTest::newRow("offset head alone")
        << QByteArray(richRecords(0, 133) + ",5703F010\r\n") << offsetKept
        << holds(135, 1, "the frequency mode's offset and step were left as they were.");

    QTest::newRow("whole file") << whole << rich << QString();
    QTest::newRow("no line end") << body << rich << QString();
    QTest::newRow("LF alone") << QByteArray(body + "\n") << rich << QString();
    QTest::newRow("two line ends") << QByteArray(whole + "\r\n") << rich << QString();
    // Whatever follows record 134 is never read, not even a second whole image.
    QTest::newRow("records after the last") << QByteArray(body + "," + startupFile()) << rich << QString();

    // The group pair is chosen by the head, not by the place in the file.
    QStringList swapped = records;
    swapped.swapItemsAt(128, 131);
    QTest::newRow("group records swapped") << fileOf(swapped) << rich << QString();

    QStringList foreignHead = records;
    foreignHead[129].replace(0, 8, QStringLiteral("57034010"));
    RadioDocument groupsKept = rich;
    groupsKept.dtmfGroups[2] = base.dtmfGroups[2];
    groupsKept.dtmfGroups[3] = base.dtmfGroups[3];
    QTest::newRow("group record with a foreign head")
        << fileOf(foreignHead) << groupsKept << holds(135, 1, "DTMF groups 3-4 were left as they were.");

    // Opening does not look at channel heads: the fifth record fills row 5 whatever its head says.
    QStringList wrongChannelHead = records;
    wrongChannelHead[4].replace(0, 8, QStringLiteral("52FFFF99"));
    QTest::newRow("channel record with a foreign head") << fileOf(wrongChannelHead) << rich << QString();
}

void TestDatFile::openTakesWhatIsThere()
{
    QFETCH(QByteArray, bytes);
    QFETCH(RadioDocument, expected);
    QFETCH(QString, account);
    RadioDocument doc = baseDocument();
    const Result<QString> applied = DatFile::apply(bytes, doc);
    QCOMPARE(applied.error, QString());
    QVERIFY2(doc == expected, qPrintable(difference(doc, expected)));
    QCOMPARE(applied.value, account);

    // Loaded from disk, a file that is not whole is taken as far as it goes and told apart.
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("plan.dat"));
    QVERIFY(writeAll(path, bytes));
    doc = baseDocument();
    const DocumentFile::Loaded loaded = DocumentFile::load(path, doc);
    QVERIFY2(loaded.ok(), qPrintable(loaded.error));
    QCOMPARE(loaded.value, account);
    QVERIFY(doc == expected);
}

void TestDatFile::openReadsOneCharacterPerByte()
{
    // Two-byte UTF-8 characters in the receive field: read as one character per byte the record
    // stays 40 characters long, and it is damaged for its stray characters, not for its length.
    QByteArray record = richRecords(0, 0) + "," + richRecords(1, 1);
    record.replace(8, 8, "\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9");
    RadioDocument doc = baseDocument();
    const Result<QString> applied = DatFile::apply(record, doc);
    QVERIFY2(applied.value.startsWith(QStringLiteral("The file holds 2 of 135 records, 1 of them damaged; "
                                                     "channels 1, 3-128")),
             qPrintable(applied.value));
    QCOMPARE(rowOf(doc.channels, 1), rowOf(baseDocument().channels, 1));
    QCOMPARE(rowOf(doc.channels, 2), rowOf(richDocument().channels, 2));

    // Every byte value, NUL included, anywhere after the head: taken without a crash, and the
    // document it gives is either saved or refused with a message.
    QByteArray everyByte("57040010");
    for (int b = 0; b < 256; ++b)
        everyByte += static_cast<char>(b);
    everyByte += "," + richFile();
    doc = baseDocument();
    QCOMPARE(DatFile::apply(everyByte, doc).error, QString());
    const Result<QByteArray> saved = DatFile::encode(doc);
    QVERIFY(saved.ok() ? saved.value.size() == 5536 : saved.value.isEmpty());
}

void TestDatFile::openLowercaseFile()
{
    // A hand-edited file in lower case passes the check (the first head has no letters). The
    // decoders compare "FF" and the codes exactly, so lower-case digits read as numbers or as
    // codes without an entry.
    RadioDocument doc = RadioDocument::startup();
    const Result<QString> applied = DatFile::apply(richFile().toLower(), doc);
    QCOMPARE(applied.error, QString());
    QCOMPARE(applied.value, QString()); // lower-case digits are digits: no record is damaged

    const QString off = QStringLiteral("OFF");
    QCOMPARE(rowOf(doc.channels, 1),
             QStringList({QStringLiteral("438.50000"), QStringLiteral("438.50000"), QString(), QString(),
                          QStringLiteral("Wide"), QStringLiteral("High"), QStringLiteral("ON"), off,
                          QStringLiteral("QT/DQT"), off, off, off}));
    // "ffffffff" is a number, not "no frequency"; "ff" flags are a value, not "not set".
    QCOMPARE(rowOf(doc.channels, 100),
             QStringList({QStringLiteral("42949.67295"), QStringLiteral("42949.67295"), QString(), QString(),
                          QStringLiteral("Wide"), QStringLiteral("High"), QStringLiteral("ON"), off,
                          QString(), QString(), QString(), QString()}));
    QCOMPARE(doc.functionOptions[FunctionOption::ChannelNumber],
             QStringLiteral("128"));                                                   // 7f read as a number
    QCOMPARE(doc.functionOptions[FunctionOption::SendTimeout], QStringLiteral("OFF")); // "0a" is no code
    QCOMPARE(doc.frequencyMode[FrequencyModeField::Frequency], QStringLiteral("438.50000"));
    QCOMPARE(doc.frequencyMode[FrequencyModeField::RxTone], QStringLiteral("0FF")); // "c754" is no code
    QCOMPARE(doc.frequencyMode[FrequencyModeField::TxTone], QStringLiteral("250.3HZ"));
    QCOMPARE(doc.frequencyMode[FrequencyModeField::Offset], QStringLiteral("0.6000000"));
    QCOMPARE(doc.frequencyMode[FrequencyModeField::Step], QStringLiteral("5K")); // "04e2" is no code

    // 42949.67295 MHz is the count 0xFFFFFFFF, which means "no frequency": such a document is not
    // saved rather than saved as something else.
    const Result<QByteArray> encoded = DatFile::encode(doc);
    QVERIFY(encoded.value.isEmpty());
    const QString &error = encoded.error;
    // Channel 2 is the first with an erased frequency field (its transmit frequency).
    QVERIFY2(error.contains(QStringLiteral("Channel 2")) &&
                 error.contains(QStringLiteral("Transmitting frequency")),
             qPrintable(error));
}

// A file that cannot be read is told apart from one whose content is refused, and neither
// changes the document.
void TestDatFile::openTellsWhyNot_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QByteArray>("bytes"); // a null array makes name a folder
    QTest::addColumn<int>("kind");
    QTest::addColumn<QString>("message"); // the start of what the user is told; %1 is the path

    const int unreadable = int(DocumentFile::Failure::Unreadable);
    const int refused = int(DocumentFile::Failure::Refused);
    QTest::newRow("folder") << QStringLiteral("plan.dat") << QByteArray() << unreadable
                            << QStringLiteral("Cannot read %1: ");
    QTest::newRow("too large")
        << QStringLiteral("plan.dat")
        << QByteArray(4 * DatFile::kFileSize + 1, 'F').replace(0, 8, DatFile::kFirstHead) << unreadable
        << QStringLiteral("Cannot read %1: it is too large");
    QTest::newRow("foreign .dat") << QStringLiteral("plan.dat") << QByteArray("hello") << refused
                                  << kContentError;
    QTest::newRow("not JSON") << QStringLiteral("plan.json") << QByteArray("{") << refused
                              << QStringLiteral("Not a JSON document: ");
}

void TestDatFile::openTellsWhyNot()
{
    QFETCH(QString, name);
    QFETCH(QByteArray, bytes);
    QFETCH(int, kind);
    QFETCH(QString, message);
    QTemporaryDir dir;
    const QString path = dir.filePath(name);
    if (bytes.isNull())
        QVERIFY(QDir(dir.path()).mkdir(name));
    else
        QVERIFY(writeAll(path, bytes));
    RadioDocument doc = baseDocument();
    const DocumentFile::Loaded loaded = DocumentFile::load(path, doc);
    QVERIFY(!loaded.ok());
    QCOMPARE(int(loaded.kind), kind);
    const QString expected =
        message.contains(QStringLiteral("%1")) ? message.arg(QDir::toNativeSeparators(path)) : message;
    QVERIFY2(loaded.error.startsWith(expected), qPrintable(loaded.error));
    QVERIFY(doc == baseDocument());
}

void TestDatFile::saveRefusesUnstorableDocument_data()
{
    QTest::addColumn<RadioDocument>("document");
    QTest::addColumn<QStringList>("fragments");

    auto withCell = [](int row, ChannelColumn column, const char *text) {
        RadioDocument doc = richDocument();
        doc.channels.setText(row, column, QString::fromLatin1(text));
        return doc;
    };
    auto withField = [](FrequencyModeField field, const char *text) {
        RadioDocument doc = richDocument();
        doc.frequencyMode[field] = QString::fromLatin1(text);
        return doc;
    };
    auto withGroup = [](int group, const char *text) {
        RadioDocument doc = richDocument();
        doc.dtmfGroups[static_cast<size_t>(group - 1)] = QString::fromLatin1(text);
        return doc;
    };
    QTest::newRow("two points") << withCell(7, ChannelColumn::Receive, "1.2.30000")
                                << QStringList{QStringLiteral("Channel 7"),
                                               QStringLiteral("Receiving frequency"),
                                               QStringLiteral("1.2.30000")};
    QTest::newRow("lone point") << withCell(9, ChannelColumn::Transmit, ".")
                                << QStringList{QStringLiteral("Channel 9"),
                                               QStringLiteral("Transmitting frequency")};
    QTest::newRow("count 0xFFFFFFFF")
        << withCell(128, ChannelColumn::Receive, "42949.67295")
        << QStringList{QStringLiteral("Channel 128"), QStringLiteral("too large")};
    QTest::newRow("nine digits") << withCell(2, ChannelColumn::Transmit, "123456789")
                                 << QStringList{QStringLiteral("Channel 2"), QStringLiteral("too large")};
    QTest::newRow("frequency mode") << withField(FrequencyModeField::Frequency, "4..5")
                                    << QStringList{QStringLiteral("Frequency mode"),
                                                   QStringLiteral("Receive mode:")};
    QTest::newRow("offset too large")
        << withField(FrequencyModeField::Offset, "42949.67295")
        << QStringList{QStringLiteral("Frequency mode"), QStringLiteral("Difference frequency Frequency:")};
    QTest::newRow("eight DTMF characters")
        << withGroup(3, "12345678")
        << QStringList{QStringLiteral("Dual audio group 3"), QStringLiteral("12345678")};
    QTest::newRow("DTMF lower case") << withGroup(5, "12a")
                                     << QStringList{QStringLiteral("Dual audio group 5"),
                                                    QStringLiteral("12a")};
}

void TestDatFile::saveRefusesUnstorableDocument()
{
    QFETCH(RadioDocument, document);
    QFETCH(QStringList, fragments);

    const Result<QByteArray> encoded = DatFile::encode(document);
    QCOMPARE(encoded.value, QByteArray());
    const QString &error = encoded.error;
    for (const QString &fragment : fragments)
        QVERIFY2(error.contains(fragment), qPrintable(error));

    // Refused before the file is touched: the old file stays as it was.
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("kept.dat"));
    QVERIFY(writeAll(path, startupFile()));
    const DocumentFile::Saved saved = DocumentFile::save(path, document);
    QCOMPARE(saved.kind, DocumentFile::Failure::Refused);
    QCOMPARE(saved.error, error);
    QCOMPARE(readAll(path), startupFile());
    QCOMPARE(QDir(dir.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden),
             QStringList{QStringLiteral("kept.dat")});
}

void TestDatFile::saveNeverLeavesPartialFile_data()
{
    QTest::addColumn<QString>("situation");
    QTest::newRow("folder missing") << QStringLiteral("missing");
    QTest::newRow("target is a folder") << QStringLiteral("folder");
#ifdef Q_OS_UNIX
    // Windows has no file size limit to stand in for a full disk.
    QTest::newRow("disk full") << QStringLiteral("full");
#endif
}

void TestDatFile::saveNeverLeavesPartialFile()
{
    // The tests run as root, who writes into read-only folders; these failures hold for root too.
    QFETCH(QString, situation);
    QTemporaryDir dir;
    QDir root(dir.path());
    const QString old = dir.filePath(QStringLiteral("old.dat"));
    QVERIFY(writeAll(old, startupFile()));
    const QStringList before = root.entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden);

    DocumentFile::Saved saved;
    QString target = old;
    if (situation == QStringLiteral("missing")) {
        target = dir.filePath(QStringLiteral("no/such/folder/new.dat"));
        saved = DocumentFile::save(target, richDocument());
    } else if (situation == QStringLiteral("folder")) {
        target = dir.filePath(QStringLiteral("folder.dat"));
        QVERIFY(root.mkdir(QStringLiteral("folder.dat")));
        QVERIFY(writeAll(target + QStringLiteral("/inside"), "kept"));
        saved = DocumentFile::save(target, richDocument());
        QVERIFY(QFileInfo(target).isDir());
        QCOMPARE(readAll(target + QStringLiteral("/inside")), QByteArray("kept"));
        QVERIFY(QDir(target).removeRecursively());
    } else {
#ifdef Q_OS_UNIX
        // Room for 1000 bytes: the 5536 bytes cannot all be written.
        const FileSizeLimit limit(1000);
        QVERIFY(limit.ok());
        saved = DocumentFile::save(old, richDocument());
#endif
    }
    QCOMPARE(saved.kind, DocumentFile::Failure::Unwritable);
    QVERIFY2(saved.error.contains(QDir::toNativeSeparators(target)), qPrintable(saved.error));
    QCOMPARE(readAll(old), startupFile());
    // No temporary file is left behind.
    QCOMPARE(root.entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden), before);
}

// A new backup pushes the oldest out once fifty are there; the others and other files stay.
void TestDatFile::backupsKeepTheNewestFifty()
{
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    QStringList older;
    for (int i = 0; i < 50; ++i) {
        older.prepend(
            dir.filePath(QStringLiteral("20200101-0000%1-000-read.dat").arg(i, 2, 10, QLatin1Char('0'))));
        QVERIFY(writeAll(older.first(), "old"));
    }
    QVERIFY(writeAll(dir.filePath(QStringLiteral("notes.txt")), "kept"));
    const Result<QString> newest = Backups::keep(RadioImage(), QStringLiteral("write"), dir.path());
    QVERIFY2(newest.ok(), qPrintable(newest.error));
    QCOMPARE(Backups::list(dir.path()), QStringList{newest.value} + older.mid(0, 49));
    QVERIFY(!QFile::exists(older.last()));
    QVERIFY(QFile::exists(dir.filePath(QStringLiteral("notes.txt"))));
}

// Radios written on several ports at once keep their backups in the same millisecond: each gets a
// file of its own, none replaces another.
void TestDatFile::backupsFromManyPortsAtOnce()
{
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    constexpr int kPorts = 8;
    constexpr int kEach = 4;
    std::array<QStringList, kPorts> kept;
    {
        std::vector<std::thread> ports;
        for (int p = 0; p < kPorts; ++p) {
            ports.emplace_back([&dir, &kept, p] {
                for (int i = 0; i < kEach; ++i) {
                    const Result<QString> backup =
                        Backups::keep(RadioImage(), QStringLiteral("write"), dir.path());
                    kept[size_t(p)] << (backup.ok() ? backup.value
                                                    : QStringLiteral("failed: ") + backup.error);
                }
            });
        }
        for (std::thread &port : ports)
            port.join();
    }
    QStringList all;
    for (const QStringList &paths : kept)
        all += paths;
    for (const QString &path : all)
        QVERIFY2(!path.startsWith(QStringLiteral("failed")), qPrintable(path));
    all.removeDuplicates();
    QCOMPARE(all.size(), kPorts * kEach);
    QCOMPARE(Backups::list(dir.path()).size(), kPorts * kEach);
}

// A fleet written with only the changed blocks leaves an image held by each radio: however many,
// they never push out what was read or written, and the newest fifty of them stay.
void TestDatFile::heldBackupsAreCountedApart()
{
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QStringList reads{dir.filePath(QStringLiteral("20200101-000001-000-read.dat")),
                            dir.filePath(QStringLiteral("20200101-000000-000-write.dat"))};
    for (const QString &path : reads)
        QVERIFY(writeAll(path, "old"));
    for (int i = 0; i < 60; ++i) {
        const Result<QString> kept = Backups::keep(RadioImage(), QStringLiteral("held"), dir.path());
        QVERIFY2(kept.ok(), qPrintable(kept.error));
    }
    const QStringList all = Backups::list(dir.path());
    QCOMPARE(all.size(), 52);
    QCOMPARE(all.mid(50), reads);
    // And a read pushes out only a read or a write, never a held image.
    for (int i = 0; i < 48; ++i)
        QVERIFY(Backups::keep(RadioImage(), QStringLiteral("read"), dir.path()).ok());
    QVERIFY(QFile::exists(reads.last()));
    QVERIFY(Backups::keep(RadioImage(), QStringLiteral("read"), dir.path()).ok());
    QVERIFY(!QFile::exists(reads.last()));
    QCOMPARE(Backups::list(dir.path()).size(), 100);
}

QTEST_GUILESS_MAIN(TestDatFile)
#include "tst_datfile.moc"
