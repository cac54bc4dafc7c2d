// radioprog-cli's plan check: the check verb's findings and exit status, and write's refusal of a
// plan against its licence, against the simulated radio.
#include "cli/cli.h"
#include "cli/linkverbs.h"
#include "clirunner.h"
#include "codec/blockmap.h"
#include "codec/imageencoder.h"
#include "files/backups.h"
#include "files/joblog.h"
#include "sim/ptyradioserver.h"

#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>
#include <QTest>

namespace {

// Channel 1 inside the licence, channel 2 outside it (a frequency the licence does not list).
const char kLicence[] = R"("licence": {"customer": "Acme", "number": "L-1234", "expires": "2099-06-30",
    "transmit": [{"from": "446.00000", "to": "446.20000", "bandwidth": "Narrow", "power": "Low"}]})";
// Channel 1 transmits on 446.00625 MHz, inside the licence's only range of 446.00000 to 446.20000,
// with the same Narrow bandwidth and Low power that range gives.
const char kWithin[] = R"({"channel": 1, "rx": "446.00625", "tx": "446.00625", "bandwidth": "Narrow",
    "power": "Low"})";
// Channel 2 transmits on 446.30000 MHz, 0.1 MHz above the range's upper end, so only its
// transmitting frequency breaks the licence and its bandwidth and power match.
const char kOutside[] = R"({"channel": 2, "rx": "446.30000", "tx": "446.30000", "bandwidth": "Narrow",
    "power": "Low"})";
// The tests expect a warning on this channel's receiving frequency; with no "tx" it also draws a
// receive-only note, which is why checkAsJson counts three findings when it sits beside kOutside.
const char kOffStep[] = R"({"channel": 3, "rx": "145.50250"})"; // and receive only
// With no "tx" key, the only finding expected is a note on the Transmitting frequency column, and
// a note alone leaves the exit status at 0.
const char kReceiveOnly[] = R"({"channel": 4, "rx": "145.50000"})";

// Pastes each channel literal in unchanged, so every one must already be a JSON object. For
// example, {kWithin} with a licence gives {"channels": [<kWithin>],\n<kLicence>}\n, and an empty
// list gives "channels": [].
QByteArray planJson(const QList<const char *> &channels, bool withLicence)
{
    QByteArray json = "{\"channels\": [";
    for (qsizetype i = 0; i < channels.size(); ++i)
        json += (i ? ",\n" : "") + QByteArray(channels.at(i));
    json += "]";
    if (withLicence)
        json += QByteArray(",\n") + kLicence;
    return json + "}\n";
}

} // namespace

// Every slot writes its fixtures into one temporary folder that lasts for the whole run. Files
// from earlier slots, the backups folder among them, are therefore still there when later slots
// run.
class TestCliPlanCheck : public QObject {
    Q_OBJECT
private:
    // QTemporaryDir creates the folder when it is constructed and removes it with its contents
    // when the test object is destroyed.
    QTemporaryDir m_dir;
    QString path(const QString &name) const { return m_dir.filePath(name); }
    // Writes the bytes under the given name in the temporary folder, replacing any earlier file of
    // that name, and returns the full path.
    QString file(const QString &name, const QByteArray &bytes) const;

private slots:
    void initTestCase();
    void checkExitStatus_data();
    void checkExitStatus();
    void checkAsJson();
    void checkAgainstAProfileFile();
    void writeRefusesAPlanAgainstItsLicence();
    void overrideWritesAndSaysWhy();
    void fleetLogKeepsTheReason();
};

QString TestCliPlanCheck::file(const QString &name, const QByteArray &bytes) const
{
    QFile f(path(name));
    // write() returns the number of bytes it wrote, so this catches a short write as well as -1.
    // Either one ends the run, because a test would otherwise go on to check a half-written
    // fixture.
    if (!f.open(QIODevice::WriteOnly) || f.write(bytes) != bytes.size())
        qFatal("cannot write the fixture %s", qPrintable(name));
    return f.fileName();
}

void TestCliPlanCheck::initTestCase()
{
    // Every fixture path and the backup folder below depend on this folder existing.
    QVERIFY(m_dir.isValid());
    // Set once before any slot runs, so every write run puts its backups in the same place;
    // overrideWritesAndSaysWhy counts the files it finds there.
    Cli::LinkVerbs::setBackupFolder(path(QStringLiteral("backups")));
}

// 0 with notes at most, 4 with warnings, 5 with any error: scripts test the status alone.
void TestCliPlanCheck::checkExitStatus_data()
{
    // For each row: the plan's bytes, the expected exit status, and a line stdout must contain, or
    // an empty string meaning stdout must be empty.
    QTest::addColumn<QByteArray>("plan");
    QTest::addColumn<int>("code");
    QTest::addColumn<QString>("line");
    // A plan with no findings at all prints nothing, so the empty expected line here means stdout
    // must be completely empty.
    QTest::newRow("within the licence") << planJson({kWithin}, true) << 0 << QString();
    QTest::newRow("a note only") << planJson({kWithin, kReceiveOnly}, true) << 0
                                 << QStringLiteral("Channel 4, Transmitting frequency: note: ");
    QTest::newRow("a warning") << planJson({kWithin, kOffStep}, true) << 4
                               << QStringLiteral(
                                      "Channel 3, Receiving frequency: warning: 145.50250 MHz is off");
    // The plan also holds kOffStep, so its warning and note are present as well; the error still
    // decides the status, which is 5.
    QTest::newRow("an error") << planJson({kOutside, kOffStep}, true) << 5
                              << QStringLiteral(
                                     "Channel 2, Transmitting frequency: error: Licence L-1234 does "
                                     "not allow transmitting on 446.30000 MHz");
    // Without a licence section there is nothing to check the 446.30000 MHz transmitter against,
    // and this single channel has no other finding.
    QTest::newRow("no licence, no licence error") << planJson({kOutside}, false) << 0 << QString();
}

void TestCliPlanCheck::checkExitStatus()
{
    QFETCH(QByteArray, plan);
    QFETCH(int, code);
    QFETCH(QString, line);
    const QString planPath = file(QStringLiteral("plan.json"), plan);
    // A copy taken before the run; at the end the file's bytes are compared with it, so any
    // rewrite of the plan by check is caught.
    const QByteArray before = plan;
    const RunResult r = runInProcess({QStringLiteral("check"), planPath});
    QCOMPARE(r.code, code);
    // An empty expectation demands an empty stdout rather than merely the absence of some line; on
    // failure the real stdout is printed.
    QVERIFY2(line.isEmpty() ? r.out.isEmpty() : r.out.contains(line), qPrintable(r.out));
    // Findings go to stdout; stderr stays empty even when the status is 5.
    QVERIFY2(r.err.isEmpty(), qPrintable(r.err));
    QFile f(planPath);
    QVERIFY(f.open(QIODevice::ReadOnly));
    QCOMPARE(f.readAll(), before); // advice only
}

void TestCliPlanCheck::checkAsJson()
{
    const QString planPath = file(QStringLiteral("json.json"), planJson({kOutside, kOffStep}, true));
    const RunResult r = runInProcess({QStringLiteral("check"), QStringLiteral("--json"), planPath});
    QCOMPARE(r.code, 5);
    const QJsonArray findings =
        QJsonDocument::fromJson(r.out.toUtf8()).object().value(QStringLiteral("findings")).toArray();
    // Channel 2's licence error, channel 3's off-step warning and channel 3's receive-only note;
    // the error is expected to come first.
    QCOMPARE(findings.size(), 3);
    const QJsonObject first = findings.at(0).toObject();
    QCOMPARE(first.value(QStringLiteral("severity")).toString(), QStringLiteral("error"));
    QCOMPARE(first.value(QStringLiteral("check")).toString(), QStringLiteral("outside-licence"));
    QCOMPARE(first.value(QStringLiteral("channel")).toInt(), 2);
    // The JSON names the column by its plan key "tx", where the text output says "Transmitting
    // frequency".
    QCOMPARE(first.value(QStringLiteral("column")).toString(), QStringLiteral("tx"));
    QVERIFY(first.value(QStringLiteral("text")).toString().startsWith(QStringLiteral("Licence L-1234")));
}

// --licence takes a profile file over the plan's own; a .dat plan has none of its own; a bad
// profile is a file error.
void TestCliPlanCheck::checkAgainstAProfileFile()
{
    const QString planPath = file(QStringLiteral("own.json"), planJson({kWithin}, true));
    // The range 440 to 450 covers channel 1's 446.00625 MHz, so the check passes with this profile
    // in place of the plan's own licence.
    const QString wider =
        file(QStringLiteral("wide.json"), R"({"transmit": [{"from": "440", "to": "450"}]})");
    // This profile's only bound is 446.1, above channel 1's 446.00625, so channel 1 fails against
    // it even though the plan's own licence allows it. The status 5 shows the profile replaced the
    // licence.
    const QString narrower = file(QStringLiteral("narrow.json"), R"({"transmit": [{"from": "446.1"}]})");
    QCOMPARE(runInProcess({QStringLiteral("check"), planPath, QStringLiteral("--licence"), wider}).code, 0);
    QCOMPARE(runInProcess({QStringLiteral("check"), planPath, QStringLiteral("--licence"), narrower}).code,
             5);
    const QString dat = path(QStringLiteral("outside.dat"));
    // Converts a licence-less plan holding the 446.30000 MHz channel to a .dat file, which the
    // checks below read directly.
    QCOMPARE(runInProcess({QStringLiteral("convert"),
                           file(QStringLiteral("o.json"), planJson({kOutside}, false)), dat})
                 .code,
             0);
    // With no licence of its own, the .dat plan's out-of-range transmitter raises no error.
    QCOMPARE(runInProcess({QStringLiteral("check"), dat}).code, 0);
    // The same .dat plan is held against the narrower profile, and its 446.30000 MHz transmitter
    // now fails with status 5.
    QCOMPARE(runInProcess({QStringLiteral("check"), dat, QStringLiteral("--licence"), narrower}).code, 5);
    const QString broken =
        file(QStringLiteral("broken.json"), R"({"transmit": [{"from": "446", "bandwith": "Narrow"}]})");
    const RunResult r = runInProcess({QStringLiteral("check"), dat, QStringLiteral("--licence"), broken});
    // A broken profile gives status 3, kept apart from the 5 that findings give, and the message
    // names the bad key.
    QCOMPARE(r.code, 3);
    QVERIFY2(r.err.contains(QStringLiteral("unknown key \"bandwith\"")), qPrintable(r.err));
    // --licence given last with no file after it gives status 2, apart from both the file error
    // and the findings.
    QCOMPARE(runInProcess({QStringLiteral("check"), dat, QStringLiteral("--licence")}).code, 2);
}

// Nothing reaches the radio: not even the wake.
void TestCliPlanCheck::writeRefusesAPlanAgainstItsLicence()
{
    // Each write test runs its own simulated radio; the path it reports is passed to the CLI as
    // --port.
    PtyRadioServer server(SimulatedRadio(SimulatedRadio::Timing::fast()));
    QVERIFY(server.start());
    // Only channel 2 breaks the licence, but that one channel is enough to refuse the whole plan.
    const QString planPath = file(QStringLiteral("refused.json"), planJson({kWithin, kOutside}, true));
    const RunResult r =
        runInProcess({QStringLiteral("write"), QStringLiteral("--port"), server.devicePath(), planPath});
    QCOMPARE(r.code, 5);
    // Unlike check, write puts the finding on stderr, as the first thing it prints.
    QVERIFY2(r.err.startsWith(QStringLiteral("Channel 2, Transmitting frequency: error: ")),
             qPrintable(r.err));
    QVERIFY2(r.err.contains(QStringLiteral("nothing was written")), qPrintable(r.err));
    // Checked after each attempt, so a second attempt that did send bytes could not hide behind
    // the first refusal.
    QCOMPARE(server.bytesToRadio(), QByteArray());
    const RunResult blank =
        runInProcess({QStringLiteral("write"), QStringLiteral("--port"), server.devicePath(), planPath,
                      QStringLiteral("--override"), QStringLiteral(" ")});
    QCOMPARE(blank.code, 2);
    QCOMPARE(server.bytesToRadio(), QByteArray());
}

// With a reason the plan goes in; the last line, and the written image's backup name, say why.
void TestCliPlanCheck::overrideWritesAndSaysWhy()
{
    PtyRadioServer server(SimulatedRadio(SimulatedRadio::Timing::fast()));
    QVERIFY(server.start());
    const QString planPath = file(QStringLiteral("override.json"), planJson({kWithin, kOutside}, true));
    // The backup name below is built from this text, with spaces and "; " each becoming one
    // hyphen: "Licence L-1240 applied for; test site" turns into
    // "Licence-L-1240-applied-for-test-site".
    const QString reason = QStringLiteral("Licence L-1240 applied for; test site");
    const RunResult r = runInProcess({QStringLiteral("write"), QStringLiteral("--port"), server.devicePath(),
                                      planPath, QStringLiteral("--override"), reason});
    QCOMPARE(r.code, 0);
    QVERIFY2(
        r.err.contains(
            QStringLiteral("Written against the licence check, for the reason given: \"%1\".").arg(reason)),
        qPrintable(r.err));
    // Channel 2, the one against the licence, went in as the plan has it.
    RadioDocument document;
    // loadDocument needs a stream for its messages; this one goes to stderr, and only the returned
    // status is checked.
    QTextStream ignored(stderr);
    QCOMPARE(Cli::loadDocument(planPath, document, ignored), 0);
    // Record and address index 1 are channel 2 here: the record the encoder makes for that channel
    // from the same plan is what the radio must now hold.
    const QString channel2 = encodeImage(document).value.record(1);
    QCOMPARE(server.memory(BlockMap::address(1)),
             QByteArray::fromHex(channel2.mid(BlockMap::kHeadDigits).toLatin1()));
    const QStringList written = QDir(path(QStringLiteral("backups")))
                                    .entryList({QStringLiteral("*-write-override-*.dat")}, QDir::Files);
    QCOMPARE(written.size(), 1);
    QVERIFY2(written.first().contains(QStringLiteral("-write-override-Licence-L-1240-applied-for-test-site")),
             qPrintable(written.first()));
    // Backups::list must also report the new file, by its full path inside the backups folder.
    QVERIFY(Backups::list(path(QStringLiteral("backups")))
                .contains(path(QStringLiteral("backups/")) + written.first()));

    // A plan within its licence needs no reason, and gets none.
    const QString within = file(QStringLiteral("within.json"), planJson({kWithin}, true));
    // The same reason given for a plan that needs none: the write succeeds, stderr says the option
    // was not needed, and no "Written against" line appears.
    const RunResult plain = runInProcess({QStringLiteral("write"), QStringLiteral("--port"),
                                          server.devicePath(), within, QStringLiteral("--override"), reason});
    QCOMPARE(plain.code, 0);
    QVERIFY(plain.err.contains(QStringLiteral("--override is not needed")));
    QVERIFY(!plain.err.contains(QStringLiteral("Written against")));
}

void TestCliPlanCheck::fleetLogKeepsTheReason()
{
    // Two simulated radios, each named by its own --port option, receive the plan from a single
    // write run.
    PtyRadioServer first(SimulatedRadio(SimulatedRadio::Timing::fast()));
    PtyRadioServer second(SimulatedRadio(SimulatedRadio::Timing::fast()));
    QVERIFY(first.start() && second.start());
    const QString planPath = file(QStringLiteral("fleet.json"), planJson({kWithin, kOutside}, true));
    const QString log = path(QStringLiteral("fleet.csv"));
    const RunResult r =
        runInProcess({QStringLiteral("write"), QStringLiteral("--port"), first.devicePath(),
                      QStringLiteral("--port"), second.devicePath(), planPath, QStringLiteral("--log"), log,
                      QStringLiteral("--override"), QStringLiteral("Demo, one day")});
    QCOMPARE(r.code, 0);
    // Each radio's line has the reason, and the customer and licence of the plan's profile.
    const Result<JobLog::Read> logged = JobLog::load(log);
    QVERIFY2(logged.ok(), qPrintable(logged.error));
    // One entry per radio written.
    QCOMPARE(logged.value.entries.size(), 2);
    for (const JobLog::Entry &entry : logged.value.entries) {
        QCOMPARE(entry.job.overrideReason, QStringLiteral("Demo, one day"));
        QCOMPARE(entry.job.customer, QStringLiteral("Acme"));
        QCOMPARE(entry.job.licence, QStringLiteral("L-1234"));
        // The plan is recorded as the path given on the command line.
        QCOMPARE(entry.job.plan, planPath);
        // No operator name was given on the command line, so the field is empty.
        QCOMPARE(entry.job.operatorName, QString());
    }
}

QTEST_GUILESS_MAIN(TestCliPlanCheck)
#include "tst_cliplancheck.moc"
