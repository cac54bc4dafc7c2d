// radioprog-cli write --from-port: the plan comes from a master radio, which is only read, and goes
// byte for byte into the others, against simulated radios on pseudo-terminals.
#include "cli/linkverbs.h"
#include "clirunner.h"
#include "codec/blockmap.h"
#include "files/backups.h"
#include "files/joblog.h"
#include "sim/ptyradioserver.h"

#include <QCryptographicHash>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

namespace {

// A master that holds something of its own in every block, so that a copy shows in each one.
SimulatedRadio masterRadio()
{
    // Byte i of block b is (b*7 + i*13) & 0xFF, so block 0 begins 0, 13, 26 and block 1 begins 7,
    // 20, 33. Neighbouring blocks differ at every offset, and a block that is left blank or lands
    // in the wrong place shows when whole images are compared.
    SimulatedRadio radio(SimulatedRadio::Timing::fast());
    for (int block = 0; block < BlockMap::kBlockCount; ++block) {
        QByteArray bytes(BlockMap::kBlockBytes, char(0));
        for (int i = 0; i < bytes.size(); ++i)
            bytes[i] = char((block * 7 + i * 13) & 0xFF);
        radio.setMemory(BlockMap::address(block), bytes);
    }
    return radio;
}

// Joins each block's memory in block order into one image, so two radios can be compared byte for
// byte with a single QCOMPARE.
QByteArray imageOf(const PtyRadioServer &server)
{
    QByteArray all;
    for (int block = 0; block < BlockMap::kBlockCount; ++block)
        all += server.memory(BlockMap::address(block));
    return all;
}

// What a read sends: the wake and a 4-byte request a block; a write adds 20 bytes a block.
constexpr qsizetype kMostAReadSends = 64 + 4 * BlockMap::kBlockCount;

} // namespace

// Each slot starts its own simulated radios on fresh pseudo-terminals, while m_dir outlives the
// slots and gathers every backup and log they leave.
class TestCliClone : public QObject {
    Q_OBJECT
private:
    QTemporaryDir m_dir;

private slots:
    void initTestCase();
    void masterGoesIntoEveryRadio();
    void masterIsNeverATarget();
    void silentMasterWritesNothing();
};

void TestCliClone::initTestCase()
{
    QVERIFY(m_dir.isValid());
    // Backups go under the temporary directory, where masterGoesIntoEveryRadio later lists them to
    // find the image the master's read kept.
    Cli::LinkVerbs::setBackupFolder(m_dir.filePath(QStringLiteral("backups")));
}

void TestCliClone::masterGoesIntoEveryRadio()
{
    PtyRadioServer master(masterRadio());
    PtyRadioServer first(SimulatedRadio(SimulatedRadio::Timing::fast()));
    PtyRadioServer second(SimulatedRadio(SimulatedRadio::Timing::fast()));
    QVERIFY(master.start() && first.start() && second.start());
    const QByteArray held = imageOf(master);
    // A blank radio must start out different from the master; otherwise the later comparisons
    // would pass without anything being copied.
    QVERIFY(imageOf(first) != held);

    const RunResult one = runInProcess({QStringLiteral("write"), QStringLiteral("--from-port"),
                                        master.devicePath(), QStringLiteral("--port"), first.devicePath()});
    QCOMPARE(one.code, 0);
    // The read of the master is reported on standard error with the master's own port name.
    QVERIFY2(one.err.contains(QStringLiteral("Read 135 blocks from %1").arg(master.devicePath())),
             qPrintable(one.err));
    QCOMPARE(imageOf(first), held);

    // Erasing the first target makes the fleet run write it again, rather than pass because the
    // earlier copy is still in place.
    first.withRadio([](SimulatedRadio &radio) { radio.eraseMemory(); });
    const QString log = m_dir.filePath(QStringLiteral("clone.csv"));
    const RunResult fleet = runInProcess(
        {QStringLiteral("write"), QStringLiteral("--from-port"), master.devicePath(),
         QStringLiteral("--port"), first.devicePath(), QStringLiteral("--port"), second.devicePath(),
         QStringLiteral("--log"), log, QStringLiteral("--operator"), QStringLiteral("  Wang Fang ")});
    QCOMPARE(fleet.code, 0);
    QCOMPARE(imageOf(first), held);
    QCOMPARE(imageOf(second), held);
    // The log names the master as the plan, and what went in is what the master's read kept.
    const QString readBackup = Backups::list(m_dir.filePath(QStringLiteral("backups")))
                                   .filter(QStringLiteral("-read.dat"))
                                   .constFirst();
    // Both runs read the master, so more than one "-read.dat" backup may exist. The first one
    // still holds the same bytes as any other, because the master is never written; its SHA-256 in
    // hex is what each log entry must carry as planSha256.
    QFile kept(readBackup);
    QVERIFY(kept.open(QIODevice::ReadOnly));
    const QString keptSha =
        QString::fromLatin1(QCryptographicHash::hash(kept.readAll(), QCryptographicHash::Sha256).toHex());
    const Result<JobLog::Read> logged = JobLog::load(log);
    QVERIFY2(logged.ok(), qPrintable(logged.error));
    // One entry for each --port target, here two.
    QCOMPARE(logged.value.entries.size(), 2);
    for (const JobLog::Entry &entry : logged.value.entries) {
        // The plan is recorded as the from-port marker followed by the master's path. The operator
        // name is stored with its surrounding spaces trimmed.
        QCOMPARE(entry.job.plan, JobLog::kFromPort + master.devicePath());
        QCOMPARE(entry.job.planSha256, keptSha);
        QCOMPARE(entry.job.operatorName, QStringLiteral("Wang Fang"));
        QCOMPARE(entry.radio.result, QStringLiteral("ok"));
    }
    // The master was read twice and written never.
    QCOMPARE(imageOf(master), held);
    // Each of the two runs reads the master once, so everything sent to it must fit within two
    // reads' worth. A write would add 20 bytes for each block on top of that.
    QVERIFY2(master.bytesToRadio().size() <= 2 * kMostAReadSends,
             qPrintable(QString::number(master.bytesToRadio().size())));
}

void TestCliClone::masterIsNeverATarget()
{
    PtyRadioServer master(masterRadio());
    PtyRadioServer other(SimulatedRadio(SimulatedRadio::Timing::fast()));
    QVERIFY(master.start() && other.start());
    // Inserting "/./" after "/pts/" names the same device with a different string, so the refusal
    // has to compare where the paths lead, not their text.
    const QString sameMaster =
        master.devicePath().replace(QStringLiteral("/pts/"), QStringLiteral("/pts/./"));
    const RunResult r =
        runInProcess({QStringLiteral("write"), QStringLiteral("--from-port"), master.devicePath(),
                      QStringLiteral("--port"), other.devicePath(), QStringLiteral("--port"), sameMaster});
    // Exit code 2 is a refusal made before any port is opened, which is why neither radio has
    // received a single byte.
    QCOMPARE(r.code, 2);
    QVERIFY2(r.err.contains(QStringLiteral("the master radio is only read, never written")),
             qPrintable(r.err));
    QCOMPARE(master.bytesToRadio(), QByteArray());
    QCOMPARE(other.bytesToRadio(), QByteArray());
    // A plan file beside --from-port says two things at once.
    QCOMPARE(runInProcess({QStringLiteral("write"), QStringLiteral("--from-port"), master.devicePath(),
                           QStringLiteral("--port"), other.devicePath(), QStringLiteral("plan.dat")})
                 .code,
             2);
    // Only write takes --from-port; read refuses it.
    QCOMPARE(runInProcess({QStringLiteral("read"), QStringLiteral("--from-port"), master.devicePath(),
                           QStringLiteral("--port"), other.devicePath(), QStringLiteral("out.dat")})
                 .code,
             2);
}

void TestCliClone::silentMasterWritesNothing()
{
    // The master never answers the wake, so no plan is ever read; the run fails with link code 1
    // and the target is never contacted.
    SimulatedRadio::Faults deaf;
    deaf.noWakeAnswer = true;
    PtyRadioServer master(SimulatedRadio(SimulatedRadio::Timing::fast(), deaf));
    PtyRadioServer other(SimulatedRadio(SimulatedRadio::Timing::fast()));
    QVERIFY(master.start() && other.start());
    const RunResult r = runInProcess({QStringLiteral("write"), QStringLiteral("--from-port"),
                                      master.devicePath(), QStringLiteral("--port"), other.devicePath()});
    QCOMPARE(r.code, 1);
    QCOMPARE(other.bytesToRadio(), QByteArray());
}

QTEST_GUILESS_MAIN(TestCliClone)
#include "tst_cliclone.moc"
