/*
 * Tests RadioImage, the set of hex-text records behind a .dat file, along three paths: a fresh
 * image, parsing and saving .dat bytes, and the 20-byte write frames sent to a radio. Each check
 * compares against the exact record or frame expected and then goes back to an equal image. The
 * stored-image test applies every data-directory file to a startup RadioDocument with
 * DatFile::apply, re-encodes it with encodeImage and checks either byte-exact reproduction or a
 * recorded outcome and saved output.
 */
#include "codec/blockmap.h"
#include "codec/imageencoder.h"
#include "codec/radiodocument.h"
#include "codec/radioimage.h"
#include "documentfixtures.h"
#include "files/datfile.h"

#include <QDir>
#include <QFile>
#include <QTest>

namespace {

// Thirty-two 'F' hex digits are sixteen 0xFF bytes, the data that follows each record's
// eight-character header in a new image.
const QString kErasedData = QString(32, QLatin1Char('F'));

using Fixtures::readAll;

QString dataPath(const QString &name)
{
    // RADIOPROG_TEST_DATA is a string literal, so it joins with "/" at compile time before the
    // file name is appended.
    return QStringLiteral(RADIOPROG_TEST_DATA "/") + name;
}

} // namespace

class TestRadioImage : public QObject {
    Q_OBJECT

private slots:
    void newImageIsErased();
    void datBytes_data();
    void datBytes();
    void writeFrames_data();
    void writeFrames();
    void storedImages_data();
    void storedImages();
};

void TestRadioImage::newImageIsErased()
{
    const RadioImage image;
    QCOMPARE(image.size(), 135);
    // The header is the hex form of the frame head checked in writeFrames: 'W' (0x57), two address
    // bytes, then 0x10. Records 0 to 127 step the address by 0x10 from 0x0400, so 127 gives 0x0400
    // + 0x7F0 = 0x0BF0.
    QCOMPARE(image.record(0), QStringLiteral("57040010") + kErasedData);
    QCOMPARE(image.record(127), QStringLiteral("570BF010") + kErasedData);
    QCOMPARE(image.record(128), QStringLiteral("57030010") + kErasedData);
    QCOMPARE(image.record(134), QStringLiteral("5703F010") + kErasedData);
    const QByteArray dat = image.toDatBytes();
    QCOMPARE(dat.size(), DatFile::kFileSize);
    // Records are joined by commas and the file ends with a single CR LF.
    QVERIFY(dat.startsWith("57040010FFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFF,57041010"));
    QVERIFY(dat.endsWith(",5703F010FFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFF\r\n"));
    QCOMPARE(RadioImage::fromDatBytes(dat), image);
}

void TestRadioImage::datBytes_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QStringList>("records");

    // Only line ends at the very end are dropped; commas split the records, empty fields stay, and
    // each byte becomes one character.
    QTest::newRow("CR LF closes the file")
        << QByteArray("57040010AB,5703F010\r\n")
        << QStringList{QStringLiteral("57040010AB"), QStringLiteral("5703F010")};
    QTest::newRow("no line end") << QByteArray("57040010AB,5703F010")
                                 << QStringList{QStringLiteral("57040010AB"), QStringLiteral("5703F010")};
    QTest::newRow("blank lines an editor added")
        << QByteArray("57040010AB,5703F010\r\n\r\n\n")
        << QStringList{QStringLiteral("57040010AB"), QStringLiteral("5703F010")};
    QTest::newRow("a line end inside stays")
        << QByteArray("5704\r\n0010,,x\n")
        << QStringList{QStringLiteral("5704\r\n0010"), QString(), QStringLiteral("x")};
    QTest::newRow("one character per byte")
        << QByteArray("57040010\xE9") << QStringList{QStringLiteral("57040010\u00E9")};
}

void TestRadioImage::datBytes()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QStringList, records);
    QCOMPARE(RadioImage::fromDatBytes(bytes).records(), records);
}

void TestRadioImage::writeFrames_data()
{
    QTest::addColumn<int>("index");
    QTest::addColumn<QByteArray>("head");

    QTest::newRow("channel 1") << 0 << QByteArray("W\x04\x00\x10", 4);
    QTest::newRow("channel 128") << 127 << QByteArray("W\x0B\xF0\x10", 4);
    QTest::newRow("DTMF groups 1 and 2") << 128 << QByteArray("W\x03\x00\x10", 4);
    QTest::newRow("offset and step") << 134 << QByteArray("W\x03\xF0\x10", 4);
}

void TestRadioImage::writeFrames()
{
    QFETCH(int, index);
    QFETCH(QByteArray, head);
    QByteArray data;
    // Byte i is 0x10 * i plus index % 16, so every position holds a different value and a shifted
    // or swapped byte fails the comparison; for index 134 the last byte is 0xF0 + 6 = 0xF6.
    for (int i = 0; i < BlockMap::kBlockBytes; ++i)
        data.append(static_cast<char>(0x10 * i + index % 16));

    RadioImage image;
    image.setData(index, data);
    const QByteArray frame = image.writeFrame(index);
    // A frame is the four-byte head followed by the sixteen data bytes.
    QCOMPARE(frame.size(), 20);
    QCOMPARE(frame.left(4), head);
    QCOMPARE(frame.mid(4), data);

    RadioImage back;
    back.setFromFrame(index, frame);
    QCOMPARE(back, image);
}

// Stored images: "sim-*.dat" were saved by the simulated radio holding an encoded document, so
// opening and saving them again must give the same bytes; the others were found by the fuzzers,
// and their ".expected" files hold what opening them reports and the bytes saving them gives.
void TestRadioImage::storedImages_data()
{
    QTest::addColumn<QString>("name");
    const QStringList names =
        QDir(QStringLiteral(RADIOPROG_TEST_DATA)).entryList({QStringLiteral("*.dat")}, QDir::Files);
    // Stops an empty or misplaced data directory from passing with no rows.
    QVERIFY(names.size() >= 4);
    for (const QString &name : names) {
        // The ".saved.dat" files are expected outputs for other rows, not inputs.
        if (!name.endsWith(QLatin1String(".saved.dat")))
            QTest::newRow(qPrintable(name)) << name;
    }
}

void TestRadioImage::storedImages()
{
    QFETCH(QString, name);
    const QByteArray bytes = readAll(dataPath(name));
    QVERIFY(!bytes.isEmpty());

    RadioDocument document = RadioDocument::startup();
    const Result<QString> applied = DatFile::apply(bytes, document);
    const QString &refusal = applied.error;
    const QString &account = applied.value;
    const Result<RadioImage> encoded = encodeImage(document);
    // Saving happens only when apply gave no refusal and encoding succeeded; otherwise saved stays
    // empty.
    const QByteArray saved = refusal.isEmpty() && encoded.ok() ? encoded.value.toDatBytes() : QByteArray();

    if (name.startsWith(QLatin1String("sim-"))) {
        QCOMPARE(refusal, QString());
        QCOMPARE(account, QString());
        QCOMPARE(saved, bytes);
        return;
    }
    // chopped(4) drops ".dat", giving the stem shared with the ".expected" and ".saved.dat" files.
    const QString stem = name.chopped(4);
    const QString expected =
        QString::fromUtf8(readAll(dataPath(stem + QStringLiteral(".expected")))).trimmed();
    // A refusal from apply wins, then an encoding error, else apply's account, which may be empty.
    const QString outcome = !refusal.isEmpty() ? refusal : !encoded.ok() ? encoded.error : account;
    QCOMPARE(outcome, expected);
    QCOMPARE(saved, readAll(dataPath(stem + QStringLiteral(".saved.dat"))));
}

QTEST_GUILESS_MAIN(TestRadioImage)
#include "tst_radioimage.moc"
