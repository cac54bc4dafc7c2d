// The transfer service on its own, against the simulated radio on the test's clock: what a read
// gives the document, when a write is backed up, and what a backup that cannot be kept does.
#include "codec/blockmap.h"
#include "codec/hextext.h"
#include "codec/imageencoder.h"
#include "simulatedtransport.h"
#include "transfer/transferservice.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

namespace {

// A document that differs from the startup one in channel 1's receive and transmit cells and in
// DTMF group 4, so a read that lands these values in a cleared document shows the radio's contents
// really arrived.
RadioDocument plan()
{
    RadioDocument doc = RadioDocument::startup();
    doc.channels.setText(1, ChannelColumn::Receive, QStringLiteral("438.50000"));
    doc.channels.setText(1, ChannelColumn::Transmit, QStringLiteral("430.10000"));
    doc.dtmfGroups[4] = QStringLiteral("999");
    return doc;
}

// Loads the radio's memory record by record: each record's hex text, after its first
// BlockMap::kHeadDigits digits, becomes bytes at the block's address. Faults go to the simulated
// radio, so a holding radio can still misbehave.
SimulatedRadio radioHolding(const RadioImage &image, const SimulatedRadio::Faults &faults = {})
{
    SimulatedRadio radio(SimulatedRadio::Timing{}, faults);
    for (int i = 0; i < image.size(); ++i)
        radio.setMemory(BlockMap::address(i), HexText::toBytes(image.record(i).mid(BlockMap::kHeadDigits)));
    return radio;
}

// The simulated radio, the service on the test's clock, and a backup folder of its own.
struct Bench {
    // Members are built in declaration order: radio and clock exist before transport takes them,
    // and transport before service takes it.
    SimulatedRadio radio;
    VirtualClock clock;
    SimulatedTransport transport{radio, clock};
    TransferService service{transport};
    // Removed with all its contents when the bench is destroyed.
    QTemporaryDir dir;
    explicit Bench(const SimulatedRadio &r) : radio(r)
    {
        // The link waits on the virtual clock, so timeouts and pauses pass without real time going
        // by.
        service.link().setClock(&clock);
        // The backups subfolder is not created here; only blockFolder puts anything at that path.
        service.setBackupFolder(folder());
    }
    QString folder() const { return dir.filePath(QStringLiteral("backups")); }
    // Lists backup file names ending in "-what.dat". With "*" the pattern becomes "*-*.dat" and
    // matches a backup of any kind.
    QStringList backups(const QString &what) const
    {
        return QDir(folder()).entryList({QStringLiteral("*-%1.dat").arg(what)}, QDir::Files);
    }
    QByteArray backup(const QString &what) const
    {
        // With no backup, value(0) is an empty name. A failed open gives an empty array instead of
        // an error.
        QFile file(QDir(folder()).filePath(backups(what).value(0)));
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }
    // A file where the backup folder should be.
    void blockFolder() const
    {
        // An empty file at the folder's path, so the service cannot make the backup folder there.
        QFile blocker(folder());
        if (blocker.open(QIODevice::WriteOnly))
            blocker.close();
    }
};

// One row with a radio that answers the wake and one with a radio that stays silent.
void answeringRows()
{
    QTest::addColumn<bool>("radioAnswers");
    QTest::newRow("a radio that answers") << true;
    QTest::newRow("a silent radio") << false;
}

// %1 is the backup folder's path in native separators.
const QString kBlockedFolder =
    QStringLiteral("The backup of this image could not be kept: the folder %1 could not be made (a file of "
                   "that name is in the way).");

} // namespace

class TestTransferService : public QObject {
    Q_OBJECT
private slots:
    void readDecodesAndKeepsWhatWasRead_data() { answeringRows(); }
    void readDecodesAndKeepsWhatWasRead()
    {
        QFETCH(bool, radioAnswers);
        SimulatedRadio::Faults faults;
        faults.noWakeAnswer = !radioAnswers;
        const RadioImage image = encodeImage(plan()).value;
        Bench bench(radioHolding(image, faults));
        // A cleared document; on failure it must still equal RadioDocument::cleared() afterwards.
        RadioDocument document = RadioDocument::cleared();
        const LinkResult result = bench.service.read(QStringLiteral("COM9"), document);
        QCOMPARE(result.ok(), radioAnswers);
        // No warning in either row: backups to a usable folder keep the warning empty.
        QVERIFY(result.warning.isEmpty());
        if (!radioAnswers) {
            QVERIFY(document == RadioDocument::cleared()); // nothing was changed
            QVERIFY(bench.backups(QStringLiteral("read")).isEmpty());
            return;
        }
        QCOMPARE(document.channels.text(1, ChannelColumn::Transmit), QStringLiteral("430.10000"));
        QCOMPARE(document.dtmfGroups[4], QStringLiteral("999"));
        QCOMPARE(bench.backups(QStringLiteral("read")).size(), 1);
        // The read backup holds exactly the bytes the radio holds.
        QCOMPARE(bench.backup(QStringLiteral("read")), bench.radio.datBytes());
    }

    // The image about to be written is kept once the radio has answered the wake, not before.
    void writeKeepsTheImageOnceTheRadioAnswered_data() { answeringRows(); }
    void writeKeepsTheImageOnceTheRadioAnswered()
    {
        QFETCH(bool, radioAnswers);
        SimulatedRadio::Faults faults;
        faults.noWakeAnswer = !radioAnswers;
        // An empty radio: only the image being written can reach it.
        Bench bench(SimulatedRadio(SimulatedRadio::Timing{}, faults));
        const RadioImage image = encodeImage(plan()).value;
        const LinkResult result = bench.service.write(QStringLiteral("COM9"), image);
        QCOMPARE(result.ok(), radioAnswers);
        QCOMPARE(bench.backups(QStringLiteral("write")).size(), radioAnswers ? 1 : 0);
        if (radioAnswers) {
            // A successful write reports that it was checked.
            QVERIFY(result.checked);
            QCOMPARE(bench.backup(QStringLiteral("write")), image.toDatBytes());
            QCOMPARE(bench.radio.datBytes(), image.toDatBytes());
        }
    }

    // Before a write the radio is read and what it held is kept, unless the options skip that; the
    // account names the file, after a failure too: a partly written radio needs it most.
    void writeKeepsWhatTheRadioHeld_data()
    {
        QTest::addColumn<bool>("backupRead");
        QTest::addColumn<SimulatedRadio::Faults>("faults");
        QTest::addColumn<bool>("ok");
        QTest::addColumn<bool>("held");
        SimulatedRadio::Faults none;
        QTest::newRow("read first") << true << none << true << true;
        QTest::newRow("not read") << false << none << true << false;
        SimulatedRadio::Faults pulled;
        // Placed past kBlockCount, so the read before the write completes and its backup exists
        // before the line drops during the write.
        pulled.hangUpAfter = BlockMap::kBlockCount + 40;
        QTest::newRow("line lost while writing") << true << pulled << false << true;
        SimulatedRadio::Faults quiet;
        // The radio goes silent part-way through the read before the write, so nothing is held and
        // the write fails.
        quiet.silentAfter = 50;
        QTest::newRow("radio quiet while it is read") << true << quiet << false << false;
    }
    void writeKeepsWhatTheRadioHeld()
    {
        QFETCH(bool, backupRead);
        QFETCH(SimulatedRadio::Faults, faults);
        QFETCH(bool, ok);
        QFETCH(bool, held);
        SimulatedRadio radio = radioHolding(encodeImage(RadioDocument::startup()).value, faults);
        const QByteArray before = radio.datBytes();
        Bench bench(radio);
        RadioWriteOptions options;
        options.backupRead = backupRead;
        // A service of its own with the write options. It needs the clock and backup folder that
        // the Bench constructor gave only to bench.service.
        TransferService service(bench.transport, LinkOptions{}, options);
        service.link().setClock(&bench.clock);
        service.setBackupFolder(bench.folder());
        const LinkResult result = service.write(QStringLiteral("COM9"), encodeImage(plan()).value);
        QCOMPARE(result.ok(), ok);
        QCOMPARE(bench.backups(QStringLiteral("held")).size(), held ? 1 : 0);
        QCOMPARE(result.heldBackup.isEmpty(), !held);
        if (!held) {
            QVERIFY(!result.text().contains(QStringLiteral("held before")));
            return;
        }
        QCOMPARE(bench.backup(QStringLiteral("held")), before);
        QCOMPARE(result.heldBackup,
                 QDir(bench.folder()).filePath(bench.backups(QStringLiteral("held")).first()));
        const QString where = QStringLiteral(" What the radio held before is kept in %1.")
                                  .arg(QDir::toNativeSeparators(result.heldBackup));
        // On success the file is named at the end of the summary; on failure at the end of the
        // detail.
        QVERIFY2((ok ? result.summary : result.detail).endsWith(where), qPrintable(result.text()));
    }

    // A backup that cannot be kept is said; the command itself goes on.
    void backupThatCannotBeKeptIsAWarning_data()
    {
        QTest::addColumn<bool>("writing");
        QTest::newRow("read") << false;
        QTest::newRow("write") << true;
    }
    void backupThatCannotBeKeptIsAWarning()
    {
        QFETCH(bool, writing);
        const RadioImage image = encodeImage(plan()).value;
        // For a write the radio starts empty; for a read it holds the image, so the read has
        // something to deliver.
        Bench bench(radioHolding(writing ? RadioImage() : image));
        bench.blockFolder();
        RadioDocument document = RadioDocument::cleared();
        const LinkResult result = writing ? bench.service.write(QStringLiteral("COM9"), image)
                                          : bench.service.read(QStringLiteral("COM9"), document);
        QVERIFY2(result.ok(), qPrintable(result.text()));
        // The exact warning names the blocked folder, while the command still reports success.
        QCOMPARE(result.warning, kBlockedFolder.arg(QDir::toNativeSeparators(bench.folder())));
        if (writing)
            QCOMPARE(bench.radio.datBytes(), image.toDatBytes());
        else
            QCOMPARE(document.channels.text(1, ChannelColumn::Receive), QStringLiteral("438.50000"));
    }

    // "On" is stored as 0x00 and "OFF" as 0x01.
    void flagWritesOnAsZero_data()
    {
        QTest::addColumn<bool>("on");
        QTest::addColumn<int>("flag");
        QTest::newRow("On") << true << 0x00;
        QTest::newRow("OFF") << false << 0x01;
    }
    void flagWritesOnAsZero()
    {
        QFETCH(bool, on);
        QFETCH(int, flag);
        SimulatedRadio radio{SimulatedRadio::Timing{}};
        // A starting value of 0x55 is neither result, so either write shows up as a change.
        radio.setMemory(SimulatedRadio::kFlagAddress, QByteArray(1, '\x55'));
        Bench bench(radio);
        const LinkResult result = bench.service.writeFlag(QStringLiteral("COM9"), on);
        QVERIFY2(result.ok(), qPrintable(result.text()));
        QCOMPARE(int(bench.radio.flag()), flag);
        // "*" matches backups of every kind: the flag write keeps none.
        QVERIFY(bench.backups(QStringLiteral("*")).isEmpty()); // a flag is no image
    }
};

QTEST_GUILESS_MAIN(TestTransferService)
#include "tst_transferservice.moc"
