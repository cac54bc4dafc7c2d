// Programming a fleet: several ports at once, one radio after another on a port, and a write of
// only the blocks that changed. The timing rules run on the test's clock against simulated radios;
// the command line and the window run against simulated radios on pseudo-terminals.
#include "cli/linkverbs.h"
#include "clirunner.h"
#include "codec/blockmap.h"
#include "codec/hextext.h"
#include "codec/imageencoder.h"
#include "editor/fleetdialog.h"
#include "editor/mainwindow.h"
#include "editor/transferdialog.h"
#include "files/backups.h"
#include "files/datfile.h"
#include "files/joblog.h"
#include "filesizelimit.h"
#include "link/serialports.h"
#include "sim/ptyradioserver.h"
#include "simulatedtransport.h"
#include "transfer/fleetrun.h"
#include "transfer/transferservice.h"

#include <QCheckBox>
#include <QComboBox>
#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QProcess>
#include <QPushButton>
#include <QScopeGuard>
#include <QSet>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QStatusBar>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <csignal>
#include <sys/stat.h>
#include <thread>
#include <unistd.h>

namespace {

// The plan written in these tests: every block differs from an erased radio.
RadioImage plan()
{
    RadioImage image;
    for (int i = 0; i < image.size(); ++i)
        image.setData(i, QByteArray(BlockMap::kBlockBytes, char(i)));
    return image;
}

// The same plan with the first `changed` blocks different.
RadioImage planChangedIn(int changed)
{
    RadioImage image = plan();
    for (int i = 0; i < changed; ++i)
        image.setData(i, QByteArray(BlockMap::kBlockBytes, char(0xA5)));
    return image;
}

void load(SimulatedRadio &radio, const RadioImage &image)
{
    for (int i = 0; i < image.size(); ++i)
        radio.setMemory(BlockMap::address(i), HexText::toBytes(image.record(i).mid(BlockMap::kHeadDigits)));
}

bool holds(const SimulatedRadio &radio, const RadioImage &image)
{
    for (int i = 0; i < image.size(); ++i) {
        if (radio.memory(BlockMap::address(i)) !=
            HexText::toBytes(image.record(i).mid(BlockMap::kHeadDigits)))
            return false;
    }
    return true;
}

// The write frames among the bytes sent, by block index.
QList<int> blocksWritten(const QByteArray &sent, const RadioImage &image)
{
    QList<int> written;
    for (int i = 0; i < image.size(); ++i) {
        if (sent.contains(image.writeFrame(i)))
            written << i;
    }
    return written;
}

// Spans of the clock, [from, to) after [from, to).
using Spans = QList<double>;

QStringList words(const char *text)
{
    return QString::fromUtf8(text).split(QLatin1Char(' '));
}

bool within(const Spans &spans, double ms)
{
    for (qsizetype i = 0; i + 1 < spans.size(); i += 2) {
        if (ms >= spans.at(i) && ms < spans.at(i + 1))
            return true;
    }
    return false;
}

// The port will not open while the clock is within one of the spans: another program holds it a
// moment, as a modem manager does with a port that has just appeared.
void busyDuring(SimulatedTransport &transport, const VirtualClock &clock, const Spans &spans)
{
    transport.beforeOpen = [&transport, &clock, spans] {
        transport.openStatus =
            within(spans, clock.exactMs()) ? Transport::OpenStatus::InUse : Transport::OpenStatus::Opened;
    };
}

// One radio on the test's clock, with a script of when it is on the cable.
struct Line {
    SimulatedRadio radio;
    VirtualClock clock;
    SimulatedTransport transport{radio, clock};
    RadioLink link{transport};
    RadioWriter writer{link};
    explicit Line(const SimulatedRadio &r = SimulatedRadio()) : radio(r) { link.setClock(&clock); }
    // Plugged in while the clock is within one of the spans; unplugged otherwise.
    void pluggedDuring(const Spans &spans)
    {
        const auto apply = [this, spans] {
            radio.setPlugged(within(spans, clock.exactMs()));
        };
        apply();
        transport.afterSend = [apply](const QByteArray &) {
            apply();
        };
    }
};

// The line time of one whole write with its check at 9600 baud, on the test's clock.
qint64 oneWriteWithCheckMs()
{
    Line line;
    const LinkResult result = line.writer.write(QStringLiteral("sim"), plan());
    return result.ok() ? result.elapsedMs : -1;
}

// Ticks a port as a user would: to it, then the space bar.
void tick(QListWidget *list, int row)
{
    list->setFocus();
    list->setCurrentRow(row);
    QTest::keyClick(list, Qt::Key_Space);
    QCOMPARE(list->item(row)->checkState(), Qt::Checked);
}

// Radios on pseudo-terminals at the fast line time, one a word: "healthy", or "silent" (answers
// no wake).
struct PtyRadios {
    explicit PtyRadios(const QStringList &kinds)
    {
        for (const QString &kind : kinds) {
            SimulatedRadio::Faults faults;
            faults.noWakeAnswer = kind == QStringLiteral("silent");
            servers.push_back(
                std::make_unique<PtyRadioServer>(SimulatedRadio(SimulatedRadio::Timing::fast(), faults)));
        }
    }
    bool start()
    {
        return std::all_of(servers.begin(), servers.end(),
                           [](const auto &server) { return server->start(); });
    }
    QString path(qsizetype radio) const { return servers.at(size_t(radio))->devicePath(); }
    // write with a --port for every radio, in order.
    QStringList writeArguments(const QString &plan) const
    {
        QStringList args{QStringLiteral("write")};
        for (qsizetype radio = 0; radio < qsizetype(servers.size()); ++radio)
            args << QStringLiteral("--port") << path(radio);
        return args << plan;
    }
    std::vector<std::unique_ptr<PtyRadioServer>> servers;
};

QByteArray bytesOf(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

QStringList linesOf(const QString &path)
{
    return QString::fromUtf8(bytesOf(path)).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
}

} // namespace

class TestFleet : public QObject {
    Q_OBJECT
private:
    QTemporaryDir m_dir;
    QString path(const QString &name) const { return m_dir.filePath(name); }
    QString planFile()
    {
        const QString file = path(QStringLiteral("plan.dat"));
        if (!QFile::exists(file)) {
            QFile f(file);
            if (f.open(QIODevice::WriteOnly))
                f.write(plan().toDatBytes());
        }
        return file;
    }

private slots:
    void initTestCase()
    {
        QStandardPaths::setTestModeEnabled(true);
        QVERIFY(m_dir.isValid());
        Cli::LinkVerbs::setBackupFolder(path(QStringLiteral("backups")));
    }

    // Only the blocks that differ from what the radio holds go down the line, and only those are
    // read back; what the radio held is handed over before anything is written.
    void changedOnlyWritesTheBlocksThatDiffer_data()
    {
        QTest::addColumn<int>("changed");
        QTest::newRow("radio already equal") << 0;
        QTest::newRow("three blocks") << 3;
        QTest::newRow("every block") << BlockMap::kBlockCount;
    }
    void changedOnlyWritesTheBlocksThatDiffer()
    {
        QFETCH(int, changed);
        Line line;
        const RadioImage before = planChangedIn(changed);
        load(line.radio, before);
        RadioLink link(line.transport);
        link.setClock(&line.clock);
        RadioWriter writer(link, RadioWriteOptions{.changedOnly = true});
        RadioImage held;
        writer.setHeldBeforeWriting([&](const RadioImage &image) {
            held = image;
            return QString();
        });
        const LinkResult result = writer.write(QStringLiteral("sim"), plan());
        QVERIFY2(result.ok(), qPrintable(result.text()));
        QVERIFY(result.checked);
        QCOMPARE(result.changedBlocks, changed);
        QCOMPARE(result.blocks, changed);
        QVERIFY(holds(line.radio, plan()));
        QCOMPARE(held.text(), before.text());
        QList<int> expected;
        for (int i = 0; i < changed; ++i)
            expected << i;
        QCOMPARE(blocksWritten(line.transport.sent(), plan()), expected);
        // The radio is read once whole, then each written block once more to check it.
        QCOMPARE(line.transport.sent().count(RadioLink::readRequest(BlockMap::kBlockCount - 1)),
                 changed == 135 ? 2 : 1);
        if (changed == 0) {
            QCOMPARE(line.transport.sent().count(RadioLink::wakeBytes()), 1);
            QVERIFY(result.summary.contains(QStringLiteral("already holds this plan")));
        } else {
            QCOMPARE(line.transport.sent().count(RadioLink::readRequest(0)), 2);
            QCOMPARE(line.transport.sent().count(RadioLink::readRequest(changed < 135 ? changed : 0)),
                     changed < 135 ? 1 : 2);
        }
    }

    // With a few blocks changed, the write costs little more than the read it starts with.
    void changedOnlyCostsAboutOneRead()
    {
        Line line;
        load(line.radio, planChangedIn(3));
        RadioLink link(line.transport);
        link.setClock(&line.clock);
        RadioWriter writer(link, RadioWriteOptions{.changedOnly = true});
        const LinkResult result = writer.write(QStringLiteral("sim"), plan());
        QVERIFY(result.ok());
        const double readFloorMs = BlockMap::kBlockCount * SimulatedRadio::lineTimeMs(4 + 21);
        QVERIFY2(
            double(result.elapsedMs) <= 1.15 * readFloorMs,
            qPrintable(
                QStringLiteral("%1 ms against a floor of %2 ms").arg(result.elapsedMs).arg(readFloorMs)));
    }

    // A radio that fails while it is read to see what differs has nothing written to it.
    void changedOnlyStopsWhenTheReadFails()
    {
        SimulatedRadio::Faults faults;
        faults.silentAfter = 50;
        Line line(SimulatedRadio(SimulatedRadio::Timing{}, faults));
        RadioLink link(line.transport);
        link.setClock(&line.clock);
        RadioWriter writer(link, RadioWriteOptions{.changedOnly = true});
        bool heldHandedOver = false;
        writer.setHeldBeforeWriting([&](const RadioImage &) {
            heldHandedOver = true;
            return QString();
        });
        const LinkResult result = writer.write(QStringLiteral("sim"), plan());
        QCOMPARE(result.cause, LinkResult::Cause::BlockFailed);
        QVERIFY(result.detail.endsWith(QStringLiteral("Nothing was written.")));
        QVERIFY(!heldHandedOver);
        QVERIFY(blocksWritten(line.transport.sent(), plan()).isEmpty());
    }

    // Waiting for the next radio: it is programmed within a second of being plugged in, and the
    // write from its first answer costs what a write costs.
    void nextRadioIsProgrammedSoonAfterPluggingIn()
    {
        Line line;
        constexpr double kPluggedAtMs = 5000;
        line.pluggedDuring({{kPluggedAtMs, 1e12}});
        const LinkResult result = line.writer.writeNextRadio(QStringLiteral("sim"), plan());
        QVERIFY2(result.ok(), qPrintable(result.text()));
        const double startedMs = line.clock.exactMs() - double(result.elapsedMs);
        QVERIFY2(startedMs - kPluggedAtMs <= 1000, qPrintable(QString::number(startedMs - kPluggedAtMs)));
        QVERIFY(double(result.elapsedMs) <= 1.05 * double(oneWriteWithCheckMs()));
        QVERIFY(holds(line.radio, plan()));
    }

    // A radio is gone only once it has kept quiet for the settling time: a radio quiet for less
    // (settling after a write, a loose contact) is still the same radio.
    void radioIsGoneOnlyAfterKeepingQuiet_data()
    {
        QTest::addColumn<Spans>("plugged");
        QTest::addColumn<Spans>("busy");
        QTest::addColumn<double>("goneFromMs"); // when it was last heard
        QTest::newRow("unplugged at once") << Spans{} << Spans{} << 0.0;
        QTest::newRow("unplugged later") << Spans{0, 3000} << Spans{} << 3000.0;
        QTest::newRow("quiet a moment, then back") << Spans{0, 3000, 4200, 6000} << Spans{} << 6000.0;
        QTest::newRow("the port held a moment") << Spans{0, 6000} << Spans{0, 1500} << 6000.0;
    }
    void radioIsGoneOnlyAfterKeepingQuiet()
    {
        QFETCH(Spans, plugged);
        QFETCH(Spans, busy);
        QFETCH(double, goneFromMs);
        Line line;
        line.pluggedDuring(plugged);
        busyDuring(line.transport, line.clock, busy);
        QVERIFY(line.writer.waitUntilGone(QStringLiteral("sim")).ok());
        const double endMs = line.clock.exactMs();
        QVERIFY2(endMs >= goneFromMs + RadioWriter::kGoneAfterMs, qPrintable(QString::number(endMs)));
        QVERIFY2(endMs <= goneFromMs + RadioWriter::kGoneAfterMs + 1000, qPrintable(QString::number(endMs)));
    }

    // Stopped while waiting: nothing was written, and the result says it was no radio's failure.
    void stoppingWhileWaitingWritesNothing()
    {
        Line line;
        line.pluggedDuring({});
        std::atomic_bool stop = false;
        line.link.setCancelFlag(&stop);
        line.transport.afterSend = [&](const QByteArray &) {
            stop = line.clock.exactMs() > 3000;
        };
        const LinkResult result = line.writer.writeNextRadio(QStringLiteral("sim"), plan());
        QCOMPARE(result.cause, LinkResult::Cause::NoRadio);
        QVERIFY(!line.transport.isOpen());
        QVERIFY(blocksWritten(line.transport.sent(), plan()).isEmpty());
    }

    // The fleet's cases, each port on its own radio and clock.
    void fleetCases_data()
    {
        QTest::addColumn<QStringList>("radios");   // each port's: healthy, silent, or drops mid-write
        QTest::addColumn<QStringList>("expected"); // each port's result
        QTest::newRow("all succeed") << words("healthy healthy healthy healthy") << words("ok ok ok ok");
        QTest::newRow("one port silent") << words("healthy silent healthy") << words("ok failed ok");
        QTest::newRow("one radio drops mid-write") << words("drops healthy healthy") << words("failed ok ok");
    }
    void fleetCases()
    {
        QFETCH(QStringList, radios);
        QFETCH(QStringList, expected);
        std::vector<std::unique_ptr<Line>> lines;
        QStringList ports;
        for (const QString &radio : radios) {
            SimulatedRadio::Faults f;
            f.noWakeAnswer = radio == QStringLiteral("silent");
            f.hangUpAfter = radio == QStringLiteral("drops") ? 40 : -1;
            lines.push_back(std::make_unique<Line>(SimulatedRadio(SimulatedRadio::Timing{}, f)));
            ports << QStringLiteral("port%1").arg(ports.size() + 1);
        }
        FleetOptions options;
        options.backupFolder = path(QStringLiteral("backups"));
        options.logPath = path(QStringLiteral("%1.csv").arg(QString::fromLatin1(QTest::currentDataTag())));
        options.job.operatorName = QStringLiteral("Wang Fang");
        options.job.customer = QStringLiteral("Harbour Taxis");
        options.job.plan = QStringLiteral("/plans/taxis.dat");
        for (qsizetype port = 1; port <= ports.size(); ++port)
            options.adapters << QStringLiteral("Adapter %1").arg(port);
        FleetRun fleet(ports, plan(), options);
        fleet.setTransportMaker([&](int port) {
            Line &line = *lines[size_t(port)];
            return std::make_unique<SimulatedTransport>(line.radio, line.clock);
        });
        fleet.setPrepare([&](int port, TransferService &service) {
            service.link().setClock(&lines[size_t(port)]->clock);
        });
        const QList<QList<LinkResult>> results = fleet.run();
        QStringList got;
        for (qsizetype port = 0; port < results.size(); ++port) {
            QCOMPARE(results.at(port).size(), 1);
            got << JobRecorder::resultWord(results.at(port).first());
            // A failure on one port neither stops nor slows another: each healthy radio took what a
            // radio alone takes.
            if (expected.at(port) == QStringLiteral("ok")) {
                QVERIFY(holds(lines[size_t(port)]->radio, plan()));
                QCOMPARE(results.at(port).first().elapsedMs, oneWriteWithCheckMs());
            }
        }
        QCOMPARE(got, expected);
        // The job log: its header, then a line per radio with the job's words and what the radio
        // held before, whose hash is that of its backup.
        QCOMPARE(linesOf(options.logPath).first(), JobLog::header());
        const Result<JobLog::Read> log = JobLog::load(options.logPath);
        QVERIFY2(log.ok(), qPrintable(log.error));
        QVERIFY(log.value.skipped.isEmpty());
        QCOMPARE(log.value.entries.size(), ports.size());
        const QString sha = QString::fromLatin1(
            QCryptographicHash::hash(plan().toDatBytes(), QCryptographicHash::Sha256).toHex());
        for (const JobLog::Entry &entry : log.value.entries) {
            QCOMPARE(entry.job.id, log.value.entries.first().job.id);
            QCOMPARE(entry.job.operatorName, QStringLiteral("Wang Fang"));
            QCOMPARE(entry.job.customer, QStringLiteral("Harbour Taxis"));
            QCOMPARE(entry.job.plan, QStringLiteral("/plans/taxis.dat"));
            QCOMPARE(entry.job.planSha256, sha);
            QCOMPARE(entry.job.overrideReason, QString()); // no licence check overridden
            QCOMPARE(entry.job.version, QStringLiteral(RADIOPROG_VERSION));
            QVERIFY(qAbs(entry.radio.time.secsTo(QDateTime::currentDateTimeUtc())) < 600);
            const qsizetype port = ports.indexOf(entry.radio.port);
            QVERIFY(port >= 0);
            QCOMPARE(entry.radio.adapter, QStringLiteral("Adapter %1").arg(port + 1));
            QCOMPARE(entry.radio.result, expected.at(port));
            QCOMPARE(entry.radio.checked, entry.radio.result == QStringLiteral("ok"));
            if (entry.radio.result != QStringLiteral("ok"))
                continue;
            QCOMPARE(entry.radio.beforeSha256, results.at(port).first().heldSha256);
            QVERIFY(entry.radio.beforeBackup.startsWith(options.backupFolder));
            QCOMPARE(QString::fromLatin1(QCryptographicHash::hash(bytesOf(entry.radio.beforeBackup),
                                                                  QCryptographicHash::Sha256)
                                             .toHex()),
                     entry.radio.beforeSha256);
            QVERIFY(entry.radio.beforeSha256 != sha); // the radios held something else before
        }
    }

    // One image written to a fleet is kept once, not once a radio; what each radio held before a
    // write of only the changed blocks is kept for each, and a radio that already holds the image
    // has nothing written and nothing kept as written.
    void fleetKeepsTheWrittenImageOnce_data()
    {
        QTest::addColumn<bool>("changedOnly");
        QTest::addColumn<bool>("backupRead");
        QTest::addColumn<int>("changed"); // blocks each radio holds apart from the plan; -1 erased
        QTest::addColumn<int>("written");
        QTest::addColumn<int>("held");
        QTest::newRow("every block") << false << true << -1 << 1 << 3;
        QTest::newRow("every block, the radios not read first") << false << false << -1 << 1 << 0;
        QTest::newRow("changed blocks") << true << true << 3 << 1 << 3;
        QTest::newRow("changed blocks, read anyway") << true << false << 3 << 1 << 3;
        QTest::newRow("every radio holds the plan") << true << true << 0 << 0 << 3;
    }
    void fleetKeepsTheWrittenImageOnce()
    {
        QFETCH(bool, changedOnly);
        QFETCH(bool, backupRead);
        QFETCH(int, changed);
        QFETCH(int, written);
        QFETCH(int, held);
        QTemporaryDir backups;
        std::vector<std::unique_ptr<Line>> lines;
        for (int port = 0; port < 3; ++port) {
            lines.push_back(std::make_unique<Line>());
            if (changed >= 0)
                load(lines.back()->radio, planChangedIn(changed));
        }
        FleetOptions options;
        options.write.changedOnly = changedOnly;
        options.write.backupRead = backupRead;
        options.backupFolder = backups.path();
        FleetRun fleet({QStringLiteral("p1"), QStringLiteral("p2"), QStringLiteral("p3")}, plan(), options);
        fleet.setTransportMaker([&](int port) {
            Line &line = *lines[size_t(port)];
            return std::make_unique<SimulatedTransport>(line.radio, line.clock);
        });
        fleet.setPrepare([&](int port, TransferService &service) {
            service.link().setClock(&lines[size_t(port)]->clock);
        });
        const QList<QList<LinkResult>> results = fleet.run();
        const QStringList kept = Backups::list(backups.path());
        // Each radio's account names the file of what that radio held.
        QStringList named;
        for (const QList<LinkResult> &port : results) {
            QVERIFY2(port.size() == 1 && port.first().ok(), qPrintable(port.value(0).text()));
            const LinkResult &r = port.first();
            QCOMPARE(r.heldBackup.isEmpty(), held == 0);
            if (held > 0) {
                QVERIFY(kept.contains(r.heldBackup));
                QVERIFY2(r.summary.endsWith(
                             QStringLiteral(" What the radio held before is kept in %1.").arg(r.heldBackup)),
                         qPrintable(r.summary));
                named << r.heldBackup;
            }
        }
        QCOMPARE(QSet<QString>(named.begin(), named.end()).size(), held);
        const auto count = [&kept](const QString &what) {
            return std::count_if(kept.begin(), kept.end(), [&](const QString &path) {
                return QFileInfo(path).completeBaseName().section(QLatin1Char('-'), 3, 3) == what;
            });
        };
        QCOMPARE(count(QStringLiteral("write")), written);
        QCOMPARE(count(QStringLiteral("held")), held);
        QCOMPARE(kept.size(), written + held);
    }

    // One radio after another on one port: a radio counts once, however long it stays plugged in;
    // the next is the one that answers after the last has kept quiet.
    void radiosInARow_data()
    {
        QTest::addColumn<Spans>("plugged");
        QTest::addColumn<Spans>("busy");
        QTest::addColumn<int>("radios");
        // A write with its check and the read before it takes about 10.5 s.
        QTest::newRow("never unplugged") << Spans{0, 1e12} << Spans{} << 1;
        QTest::newRow("unplugged between") << Spans{0, 15000, 18000, 1e12} << Spans{} << 2;
        QTest::newRow("a blip shorter than the settling time")
            << Spans{0, 15000, 16000, 1e12} << Spans{} << 1;
        QTest::newRow("the port held a moment as the next comes")
            << Spans{0, 15000, 18000, 1e12} << Spans{17000, 18500} << 2;
    }
    void radiosInARow()
    {
        QFETCH(Spans, plugged);
        QFETCH(Spans, busy);
        QFETCH(int, radios);
        Line line;
        FleetOptions options;
        options.repeat = true;
        options.backupFolder = path(QStringLiteral("backups"));
        FleetRun fleet({QStringLiteral("port1")}, plan(), options);
        fleet.setTransportMaker([&](int) {
            auto transport = std::make_unique<SimulatedTransport>(line.radio, line.clock);
            line.pluggedDuring(plugged);
            busyDuring(*transport, line.clock, busy);
            const auto apply = line.transport.afterSend;
            transport->afterSend = [&, apply](const QByteArray &sent) {
                apply(sent);
                if (line.clock.exactMs() > 40000)
                    fleet.stop();
            };
            return transport;
        });
        fleet.setPrepare([&](int, TransferService &service) { service.link().setClock(&line.clock); });
        QList<double> startedMs;
        fleet.onRadio = [&](const RadioDone &done) {
            startedMs << line.clock.exactMs() - double(done.result.elapsedMs);
            QCOMPARE(done.number, int(startedMs.size()));
        };
        const QList<QList<LinkResult>> results = fleet.run();
        QCOMPARE(results.first().size(), radios);
        for (const LinkResult &r : results.first())
            QVERIFY2(r.ok(), qPrintable(r.text()));
        if (radios == 2)
            QVERIFY2(startedMs.at(1) - std::max(18000.0, busy.value(1)) <= 1000,
                     qPrintable(QString::number(startedMs.at(1))));
    }

    // The command line: several ports, one progress line each, a table, and the exit status: 1
    // when any port failed, wherever it stands in the list.
    void cliSeveralPorts_data()
    {
        QTest::addColumn<QStringList>("radios");
        QTest::addColumn<int>("code");
        QTest::newRow("all succeed") << words("healthy healthy healthy") << 0;
        QTest::newRow("the first fails") << words("silent healthy healthy") << 1;
        QTest::newRow("one in the middle fails") << words("healthy silent healthy") << 1;
        QTest::newRow("the last fails") << words("healthy healthy silent") << 1;
    }
    void cliSeveralPorts()
    {
        QFETCH(QStringList, radios);
        QFETCH(int, code);
        PtyRadios servers(radios);
        QVERIFY(servers.start());
        const RunResult r = runInProcess(servers.writeArguments(planFile()));
        QCOMPARE(r.code, code);
        const QStringList table = r.out.split(QLatin1Char('\n'), Qt::SkipEmptyParts);
        QCOMPARE(table.size(), radios.size() + 1);
        QVERIFY(table.at(0).contains(QStringLiteral("Port  ")));
        for (qsizetype radio = 0; radio < radios.size(); ++radio) {
            const bool silent = radios.at(radio) == QStringLiteral("silent");
            const QString &row = table.at(radio + 1);
            QVERIFY2(row.contains(servers.path(radio) +
                                  (silent ? QStringLiteral("  failed") : QStringLiteral("  ok"))),
                     qPrintable(row));
            QCOMPARE(row.endsWith(QStringLiteral("yes")), !silent); // read back and found the same
            QCOMPARE(r.err.contains(
                         QStringLiteral("%1: No answer from the radio on %1.").arg(servers.path(radio))),
                     silent);
        }
    }

    void cliChangedOnlyFindsTheRadioEqual()
    {
        // The radio on the test's clock, so that a busy machine cannot make a block be asked for twice.
        SimulatedRadio radio;
        VirtualClock clock;
        QByteArray wire; // what the last command sent
        Cli::LinkVerbs::setTransportMaker([&](const QString &) {
            auto transport = std::make_unique<SimulatedTransport>(radio, clock);
            transport->afterSend = [&wire](const QByteArray &sent) {
                wire = sent;
            };
            return transport;
        });
        const auto restore = qScopeGuard([] { Cli::LinkVerbs::setTransportMaker({}); });
        const QStringList write{QStringLiteral("write"), QStringLiteral("--port"), QStringLiteral("sim"),
                                planFile()};
        QCOMPARE(runInProcess(write).code, 0);
        const RunResult r = runInProcess(write + QStringList{QStringLiteral("--changed-only")});
        QVERIFY2(r.code == 0, qPrintable(r.err));
        QVERIFY(r.err.contains(QStringLiteral("already holds this plan: nothing was written")));
        // The wake and one read of every block: nothing else went down the line.
        QByteArray reads = RadioLink::wakeBytes();
        for (int i = 0; i < BlockMap::kBlockCount; ++i)
            reads += RadioLink::readRequest(i);
        QCOMPARE(wire, reads);
    }

    // --repeat until Ctrl+C, with the radio unplugged and the next plugged in between; the log
    // gets a line a radio.
    void cliRepeatsUntilInterrupted()
    {
        PtyRadioServer server(SimulatedRadio(SimulatedRadio::Timing::fast()));
        QVERIFY(server.start());
        const QString log = path(QStringLiteral("repeat.csv"));
        std::atomic_bool watching = true;
        std::thread user([&] {
            const auto waitForLines = [&](int count) {
                for (int i = 0; i < 1000 && watching && linesOf(log).size() < count + 1; ++i)
                    QThread::msleep(10);
            };
            waitForLines(1);
            server.withRadio([](SimulatedRadio &radio) { radio.setPlugged(false); });
            QThread::msleep(2500);
            server.withRadio([](SimulatedRadio &radio) { radio.setPlugged(true); });
            waitForLines(2);
            if (watching) // Ctrl+C, but only while the command still runs
                ::kill(::getpid(), SIGINT);
        });
        const RunResult r =
            runInProcess({QStringLiteral("write"), QStringLiteral("--repeat"), QStringLiteral("--log"), log,
                          QStringLiteral("--port"), server.devicePath(), planFile()});
        watching = false;
        user.join();
        QVERIFY2(r.code == 0, qPrintable(r.err));
        QCOMPARE(linesOf(log).size(), 3); // the header and a line a radio
        QVERIFY(r.err.contains(QStringLiteral("radio 2 (2 in all): Wrote 135 blocks")));
        QCOMPARE(r.out.split(QLatin1Char('\n'), Qt::SkipEmptyParts).size(), 3);
    }

    void cliUsageErrors_data()
    {
        QTest::addColumn<QStringList>("args");
        QTest::addColumn<QString>("message");
        QTest::newRow("read with two ports")
            << words("read --port a --port b x.dat")
            << QStringLiteral("radioprog-cli: more than one --port is for write only\n");
        QTest::newRow("read with repeat") << words("read --port a --repeat x.dat")
                                          << QStringLiteral("radioprog-cli: --repeat is for write only\n");
        QTest::newRow("flag with changed-only")
            << words("flag on --port a --changed-only")
            << QStringLiteral("radioprog-cli: --changed-only is for write only\n");
        QTest::newRow("read without the backup read")
            << words("read --port a --no-backup-read x.dat")
            << QStringLiteral("radioprog-cli: --no-backup-read is for write only\n");
        QTest::newRow("an empty port beside another")
            << words("write --port a --port  x.dat")
            << QStringLiteral("radioprog-cli: --port PORT is required (see 'radioprog-cli ports')\n");
        QTest::newRow("the same port twice") << words("write --port a --port b --port b x.dat")
                                             << QStringLiteral("radioprog-cli: --port b is given twice\n");
        QTest::newRow("log without file")
            << words("write --port a x.dat --log") << QStringLiteral("radioprog-cli: --log needs a value\n");
    }
    void cliUsageErrors()
    {
        QFETCH(QStringList, args);
        QFETCH(QString, message);
        const RunResult r = runInProcess(args);
        QCOMPARE(r.code, 2);
        QCOMPARE(r.err, message);
    }

    // One device under two names would be written by two transfers at once: refused before any
    // radio is touched, however the second name reaches it.
    void cliRefusesOneDeviceUnderTwoNames_data()
    {
        // %1 the device's folder, %2 its name, %3 a folder of the test's, %4 the name of the device's folder
        QTest::addColumn<QString>("alias");
        QTest::newRow("a dot in the path") << QStringLiteral("%1/./%2");
        QTest::newRow("a doubled slash") << QStringLiteral("%1//%2");
        QTest::newRow("a way round") << QStringLiteral("%1/../%4/%2");
        QTest::newRow("a link to it") << QStringLiteral("%3/radio-link");
    }
    void cliRefusesOneDeviceUnderTwoNames()
    {
        QFETCH(QString, alias);
        PtyRadioServer server(SimulatedRadio(SimulatedRadio::Timing::fast()));
        QVERIFY(server.start());
        const QFileInfo device(server.devicePath());
        const QString link = path(QStringLiteral("radio-link"));
        QFile::remove(link);
        QVERIFY(QFile::link(server.devicePath(), link));
        QString second = alias;
        second.replace(QStringLiteral("%1"), device.path())
            .replace(QStringLiteral("%2"), device.fileName())
            .replace(QStringLiteral("%3"), m_dir.path())
            .replace(QStringLiteral("%4"), QFileInfo(device.path()).fileName());
        const RunResult r = runInProcess({QStringLiteral("write"), QStringLiteral("--port"),
                                          server.devicePath(), QStringLiteral("--port"), second, planFile()});
        QVERIFY2(r.code == 2, qPrintable(r.err));
        QCOMPARE(r.err,
                 QStringLiteral("radioprog-cli: --port %1 is given twice: it is the same device as %2\n")
                     .arg(second, server.devicePath()));
        QCOMPARE(server.bytesToRadio(), QByteArray());
        // Two radios are two devices.
        PtyRadioServer other(SimulatedRadio(SimulatedRadio::Timing::fast()));
        QVERIFY(other.start());
        QVERIFY(!SerialPorts::sameDevice(server.devicePath(), other.devicePath()));
        QVERIFY(!SerialPorts::sameDevice(link, path(QStringLiteral("no-such-port"))));

        // The window's fleet takes a port by any name too, and refuses it the same way.
        FleetDialog dialog({server.devicePath()}, plan());
        dialog.setBackupFolder(path(QStringLiteral("backups")));
        dialog.portList()->item(0)->setCheckState(Qt::Checked);
        dialog.portNameEdit()->setText(second);
        QTest::mouseClick(dialog.addPortButton(), Qt::LeftButton);
        QTest::mouseClick(dialog.startButton(), Qt::LeftButton);
        QVERIFY(!dialog.isBusy());
        QCOMPARE(
            dialog.statusLabel()->text(),
            QStringLiteral("%1 and %2 are the same port: tick it once.").arg(server.devicePath(), second));
        QCOMPARE(server.bytesToRadio(), QByteArray());
    }

    // A log that cannot be written is refused before any radio is touched.
    void cliRefusesALogItCannotWrite()
    {
        PtyRadioServer server(SimulatedRadio(SimulatedRadio::Timing::fast()));
        QVERIFY(server.start());
        const QString folder = path(QStringLiteral("a-folder"));
        QVERIFY(QDir().mkpath(folder));
        const RunResult r = runInProcess({QStringLiteral("write"), QStringLiteral("--log"), folder,
                                          QStringLiteral("--port"), server.devicePath(), planFile()});
        QCOMPARE(r.code, 3);
        QVERIFY(r.err.startsWith(QStringLiteral("radioprog-cli: %1: ").arg(folder)));
        QVERIFY(server.bytesToRadio().isEmpty());
    }

    // A log that opens but takes no line (a full disk): every radio still gets its account, each
    // port's account says its log line is missing, and the exit status is not 0.
    void cliTellsOfALogLineItCouldNotAdd_data()
    {
        QTest::addColumn<bool>("secondSilent");
        QTest::addColumn<int>("code");
        QTest::newRow("every radio programmed") << false << 3;
        QTest::newRow("a radio failed as well") << true << 1;
    }
    void cliTellsOfALogLineItCouldNotAdd()
    {
        QFETCH(bool, secondSilent);
        QFETCH(int, code);
        QTemporaryDir dir;
        // A log that takes no more bytes, as on a disk that filled up during the run; the backups,
        // which are smaller, still fit under the limit.
        const QString log = dir.filePath(QStringLiteral("full.csv"));
        constexpr qsizetype kFull = 8192;
        QFile filled(log);
        QVERIFY(filled.open(QIODevice::WriteOnly));
        const QByteArray header = JobLog::header().toUtf8() + '\n';
        QCOMPARE(filled.write(header + QByteArray(kFull - header.size() - 1, 'x') + '\n'), kFull);
        filled.close();
        const QString plan = planFile();
        PtyRadios radios(words(secondSilent ? "healthy silent" : "healthy healthy"));
        QVERIFY(radios.start());
        RunResult r;
        {
            const FileSizeLimit limit(kFull);
            QVERIFY(limit.ok());
            r = runInProcess(radios.writeArguments(plan) << QStringLiteral("--log") << log);
        }
        QCOMPARE(r.code, code);
        for (const QString &port : {radios.path(0), radios.path(1)}) {
            QVERIFY2(r.err.contains(QStringLiteral("radioprog-cli: %1: The line for this radio could not be "
                                                   "added to %2: File too large")
                                        .arg(port, log)),
                     qPrintable(r.err));
        }
        QCOMPARE(QFileInfo(log).size(), kFull);
        QVERIFY(r.err.contains(QStringLiteral("%1: Wrote 135 blocks").arg(radios.path(0))));
        QCOMPARE(r.out.split(QLatin1Char('\n'), Qt::SkipEmptyParts).size(), 3);
    }

    // The simulator serves several radios, one path a line; one unplugged from stdin stays quiet
    // while the others answer, and one given a fault of its own has it alone.
    void simulatorServesSeveralRadios()
    {
        const QString program =
            QCoreApplication::applicationDirPath() + QStringLiteral("/../sim/radioprog-sim");
        if (!QFileInfo::exists(program))
            QSKIP("radioprog-sim is not built");
        QProcess sim;
        sim.start(program, {QStringLiteral("--count"), QStringLiteral("3"), QStringLiteral("--fast")});
        QVERIFY(sim.waitForStarted());
        QStringList paths;
        while (paths.size() < 3 && sim.waitForReadyRead(5000)) {
            while (sim.canReadLine())
                paths << QString::fromUtf8(sim.readLine()).trimmed();
        }
        QCOMPARE(paths.size(), 3);
        QCOMPARE(QSet<QString>(paths.begin(), paths.end()).size(), 3);
        sim.write("unplug 2\nfaults 3 --nak-first\n");
        QTest::qWait(300); // the simulator looks at stdin five times a second
        const RunResult r = runInProcess({QStringLiteral("write"), QStringLiteral("--port"), paths.at(0),
                                          QStringLiteral("--port"), paths.at(1), QStringLiteral("--port"),
                                          paths.at(2), planFile()});
        QCOMPARE(r.code, 1);
        QVERIFY(r.out.contains(paths.at(0) + QStringLiteral("  ok")));
        QVERIFY(r.out.contains(paths.at(1) + QStringLiteral("  failed")));
        QVERIFY(r.out.contains(paths.at(2) + QStringLiteral("  failed")));
        QVERIFY(r.err.contains(QStringLiteral("%1: No answer from the radio on %1.").arg(paths.at(1))));
        QVERIFY(r.err.contains(
            QStringLiteral("%1: The radio on %1 answered, but did not accept").arg(paths.at(2))));
        sim.terminate();
        QVERIFY(sim.waitForFinished(5000));
    }

    // The window: tick the ports, Start, a row each; one radio after another until Stop.
    void dialogProgramsTheTickedPorts()
    {
        PtyRadioServer first(SimulatedRadio(SimulatedRadio::Timing::fast()));
        PtyRadioServer second(SimulatedRadio(SimulatedRadio::Timing::fast()));
        PtyRadioServer unticked(SimulatedRadio(SimulatedRadio::Timing::fast()));
        QVERIFY(first.start() && second.start() && unticked.start());
        FleetDialog dialog({first.devicePath(), unticked.devicePath(), second.devicePath()}, plan());
        dialog.setBackupFolder(path(QStringLiteral("backups")));
        dialog.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));
        QTest::mouseClick(dialog.startButton(), Qt::LeftButton);
        QCOMPARE(dialog.statusLabel()->text(), QStringLiteral("Please tick at least one port."));
        tick(dialog.portList(), 0);
        tick(dialog.portList(), 2);
        QSignalSpy ended(&dialog, &FleetDialog::runEnded);
        QTest::mouseClick(dialog.startButton(), Qt::LeftButton);
        QVERIFY(dialog.isBusy());
        QVERIFY(!dialog.startButton()->isEnabled());
        QVERIFY(ended.wait(10000));
        QCOMPARE(dialog.resultTable()->rowCount(), 2);
        QCOMPARE(dialog.resultTable()->item(1, FleetDialog::PortColumn)->text(), second.devicePath());
        for (int row = 0; row < 2; ++row)
            QVERIFY(dialog.resultTable()
                        ->item(row, FleetDialog::ResultColumn)
                        ->text()
                        .startsWith(QStringLiteral("Wrote 135 blocks")));
        QCOMPARE(dialog.statusLabel()->text(), QStringLiteral("Radios programmed: 2"));
        QCOMPARE(second.memory(BlockMap::address(9)), QByteArray(BlockMap::kBlockBytes, char(9)));
        QVERIFY(unticked.bytesToRadio().isEmpty());
    }

    // Copy a radio: the master, chosen in the dialog, is read and never written; what it holds goes
    // byte for byte into the ticked radios, and the log names it as the plan. A master that is
    // also ticked, or whose memory the check refuses, writes nothing.
    void dialogClonesAMasterRadio_data()
    {
        QTest::addColumn<bool>("masterTicked");
        QTest::addColumn<QString>("refusal"); // the master check's words
        QTest::addColumn<QString>("status");
        QTest::newRow("clone") << false << QString() << QStringLiteral("Radios programmed: 2");
        QTest::newRow("master ticked too")
            << true << QString()
            << QStringLiteral("%1 is the radio to copy: it is only read, never written. Untick it.");
        QTest::newRow("master against the licence")
            << false << QStringLiteral("Against the licence.")
            << QStringLiteral("Against the licence.\nNothing was written to any radio.");
    }
    void dialogClonesAMasterRadio()
    {
        QFETCH(bool, masterTicked);
        QFETCH(QString, refusal);
        QFETCH(QString, status);
        SimulatedRadio held(SimulatedRadio::Timing::fast());
        for (int block = 0; block < BlockMap::kBlockCount; ++block)
            held.setMemory(BlockMap::address(block), QByteArray(BlockMap::kBlockBytes, char(0x40 + block)));
        PtyRadioServer master(held);
        PtyRadioServer first(SimulatedRadio(SimulatedRadio::Timing::fast()));
        PtyRadioServer second(SimulatedRadio(SimulatedRadio::Timing::fast()));
        QVERIFY(master.start() && first.start() && second.start());
        const QByteArray masterBlock = master.memory(BlockMap::address(9));
        FleetDialog dialog({master.devicePath(), first.devicePath(), second.devicePath()}, plan());
        dialog.setBackupFolder(path(QStringLiteral("backups")));
        const QString log =
            path(QStringLiteral("clone-%1.csv").arg(QString::fromLatin1(QTest::currentDataTag())));
        dialog.setJobLog(log, JobLog::Job{.operatorName = QStringLiteral("Li Wei")});
        if (!refusal.isEmpty())
            dialog.setMasterCheck([refusal](const RadioImage &) { return refusal; });
        dialog.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));
        QVERIFY(!dialog.masterBox()->isEnabled());
        dialog.cloneBox()->click();
        QVERIFY(dialog.masterBox()->isEnabled());
        dialog.masterBox()->setCurrentIndex(0);
        if (masterTicked)
            tick(dialog.portList(), 0);
        tick(dialog.portList(), 1);
        tick(dialog.portList(), 2);
        QSignalSpy ended(&dialog, &FleetDialog::runEnded);
        QTest::mouseClick(dialog.startButton(), Qt::LeftButton);
        if (masterTicked) {
            QVERIFY(!dialog.isBusy());
        } else {
            QVERIFY(ended.wait(20000));
        }
        QCOMPARE(dialog.statusLabel()->text(),
                 status.contains(QStringLiteral("%1")) ? status.arg(master.devicePath()) : status);
        QCOMPARE(master.memory(BlockMap::address(9)), masterBlock);
        if (!status.startsWith(QStringLiteral("Radios programmed"))) {
            QVERIFY(first.bytesToRadio().isEmpty());
            QVERIFY(second.bytesToRadio().isEmpty());
            QVERIFY(!QFileInfo::exists(log));
            return;
        }
        for (const PtyRadioServer *radio : {&first, &second}) {
            for (int block = 0; block < BlockMap::kBlockCount; ++block)
                QCOMPARE(radio->memory(BlockMap::address(block)), master.memory(BlockMap::address(block)));
        }
        const Result<JobLog::Read> logged = JobLog::load(log);
        QVERIFY2(logged.ok(), qPrintable(logged.error));
        QCOMPARE(logged.value.entries.size(), 2);
        for (const JobLog::Entry &entry : logged.value.entries) {
            QCOMPARE(entry.job.plan, JobLog::kFromPort + master.devicePath());
            QCOMPARE(entry.job.operatorName, QStringLiteral("Li Wei"));
        }
    }

    // A port the list does not show is added by name, ticked, and programmed like a listed one;
    // Enter in the name box adds it and starts nothing.
    void dialogTakesAPortByName()
    {
        PtyRadioServer typed(SimulatedRadio(SimulatedRadio::Timing::fast()));
        PtyRadioServer listed(SimulatedRadio(SimulatedRadio::Timing::fast()));
        QVERIFY(typed.start() && listed.start());
        FleetDialog dialog({listed.devicePath()}, plan());
        dialog.setBackupFolder(path(QStringLiteral("backups")));
        dialog.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));
        QLineEdit *name = dialog.portNameEdit();
        name->setFocus();
        QTest::keyClick(name, Qt::Key_Return); // nothing typed: nothing added
        QCOMPARE(dialog.portList()->count(), 1);
        QTest::keyClicks(name, QStringLiteral(" ") + typed.devicePath() + QStringLiteral(" "));
        QTest::keyClick(name, Qt::Key_Return);
        QVERIFY(!dialog.isBusy());
        QCOMPARE(dialog.resultTable()->rowCount(), 0);
        QCOMPARE(dialog.portList()->count(), 2);
        QCOMPARE(dialog.portList()->item(1)->text(), typed.devicePath());
        QCOMPARE(dialog.portList()->item(1)->checkState(), Qt::Checked);
        QCOMPARE(dialog.portList()->item(0)->checkState(), Qt::Unchecked);
        QCOMPARE(name->text(), QString());
        // A port that is listed already is ticked, not listed twice; the button adds as Enter does.
        QTest::keyClicks(name, typed.devicePath());
        QTest::mouseClick(dialog.addPortButton(), Qt::LeftButton);
        QCOMPARE(dialog.portList()->count(), 2);
        QTest::keyClicks(name, listed.devicePath());
        QTest::mouseClick(dialog.addPortButton(), Qt::LeftButton);
        QCOMPARE(dialog.portList()->count(), 2);
        QCOMPARE(dialog.portList()->item(0)->checkState(), Qt::Checked);

        QSignalSpy ended(&dialog, &FleetDialog::runEnded);
        QTest::mouseClick(dialog.startButton(), Qt::LeftButton);
        QVERIFY(ended.wait(10000));
        QCOMPARE(dialog.resultTable()->rowCount(), 2);
        QCOMPARE(dialog.resultTable()->item(1, FleetDialog::PortColumn)->text(), typed.devicePath());
        QCOMPARE(dialog.statusLabel()->text(), QStringLiteral("Radios programmed: 2"));
        QCOMPARE(typed.memory(BlockMap::address(9)), QByteArray(BlockMap::kBlockBytes, char(9)));
    }

    // The dialog reads and keeps what each radio held unless its box is unticked; each row names
    // its radio's file.
    void dialogKeepsWhatEachRadioHeld_data()
    {
        QTest::addColumn<bool>("untick");
        QTest::newRow("ticked") << false;
        QTest::newRow("unticked") << true;
    }
    void dialogKeepsWhatEachRadioHeld()
    {
        QFETCH(bool, untick);
        PtyRadios radios(words("healthy healthy"));
        QVERIFY(radios.start());
        QTemporaryDir backups;
        FleetDialog dialog({radios.path(0), radios.path(1)}, plan());
        dialog.setBackupFolder(backups.path());
        dialog.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));
        auto *box = dialog.findChild<QCheckBox *>(QStringLiteral("backupRead"));
        QVERIFY(box && box->isChecked());
        if (untick)
            QTest::mouseClick(box, Qt::LeftButton);
        tick(dialog.portList(), 0);
        tick(dialog.portList(), 1);
        QSignalSpy ended(&dialog, &FleetDialog::runEnded);
        QTest::mouseClick(dialog.startButton(), Qt::LeftButton);
        QVERIFY(!box->isEnabled());
        QVERIFY(ended.wait(10000));
        QCOMPARE(dialog.statusLabel()->text(), QStringLiteral("Radios programmed: 2"));
        const QStringList held = QDir(backups.path()).entryList({QStringLiteral("*-held*.dat")});
        QCOMPARE(held.size(), untick ? 0 : 2);
        for (int row = 0; row < 2; ++row) {
            const QString result = dialog.resultTable()->item(row, FleetDialog::ResultColumn)->text();
            QCOMPARE(result.contains(
                         QStringLiteral("What the radio held before is kept in %1/").arg(backups.path())),
                     !untick);
        }
    }

    void dialogRepeatsUntilStop()
    {
        PtyRadioServer server(SimulatedRadio(SimulatedRadio::Timing::fast()));
        QVERIFY(server.start());
        FleetDialog dialog({server.devicePath()}, plan());
        dialog.setBackupFolder(path(QStringLiteral("backups")));
        dialog.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));
        tick(dialog.portList(), 0);
        QTest::mouseClick(dialog.findChild<QCheckBox *>(QStringLiteral("repeat")), Qt::LeftButton);
        QSignalSpy ended(&dialog, &FleetDialog::runEnded);
        QTest::mouseClick(dialog.startButton(), Qt::LeftButton);
        QTRY_COMPARE_WITH_TIMEOUT(dialog.radiosDone(), 1, 10000);
        // Still plugged in: still the same radio, however long it waits.
        QTest::qWait(RadioWriter::kGoneAfterMs + 500);
        QCOMPARE(dialog.radiosDone(), 1);
        QVERIFY(dialog.isBusy());
        // Closing stops it; the dialog goes once the port has ended.
        dialog.close();
        QVERIFY(ended.wait(5000));
        QTRY_VERIFY(!dialog.isVisible());
        QCOMPARE(dialog.statusLabel()->text(), QStringLiteral("Radios programmed: 1"));
    }

    // Write with "Only changed blocks": what the radio held is kept as a backup before anything is
    // written, and the write says how many blocks differed.
    void windowWriteOfOnlyTheChangedBlocks()
    {
        SimulatedRadio radio(SimulatedRadio::Timing::fast());
        radio.setMemory(BlockMap::address(3), QByteArray(BlockMap::kBlockBytes, '\x33'));
        PtyRadioServer server(radio);
        QVERIFY(server.start());
        MainWindow window;
        window.portSelector()->setEditText(server.devicePath());
        const QStringList before = Backups::list();
        QTimer::singleShot(0, &window, [] {
            auto *dialog = qobject_cast<TransferDialog *>(QApplication::activeModalWidget());
            QVERIFY(dialog);
            QTest::mouseClick(dialog->findChild<QCheckBox *>(QStringLiteral("changedOnly")), Qt::LeftButton);
            QTest::mouseClick(dialog->sureButton(), Qt::LeftButton);
        });
        window.write();
        // The start-up plan against an erased radio with block 3 filled.
        const RadioImage plan = encodeImage(RadioDocument::startup()).value;
        int differing = 0;
        for (int i = 0; i < plan.size(); ++i) {
            const QByteArray held = i == 3 ? QByteArray(BlockMap::kBlockBytes, '\x33')
                                           : QByteArray(BlockMap::kBlockBytes, char(SimulatedRadio::kErased));
            differing += HexText::toBytes(plan.record(i).mid(BlockMap::kHeadDigits)) != held ? 1 : 0;
        }
        QVERIFY(differing > 0 && differing < BlockMap::kBlockCount);
        QVERIFY2(window.statusBar()->currentMessage().startsWith(
                     QStringLiteral("Wrote %1 changed blocks").arg(differing)),
                 qPrintable(window.statusBar()->currentMessage()));
        // The new ones only: the test folder is shared by every run, and the oldest are pruned.
        QStringList kept = Backups::list();
        kept.removeIf([&before](const QString &file) { return before.contains(file); });
        QCOMPARE(kept.size(), 2);
        const auto held = std::find_if(kept.begin(), kept.end(), [](const QString &file) {
            return file.endsWith(QStringLiteral("-held.dat"));
        });
        QVERIFY(held != kept.end());
        const RadioImage heldImage = RadioImage::fromDatBytes(bytesOf(*held));
        QCOMPARE(heldImage.record(3).mid(BlockMap::kHeadDigits),
                 QStringLiteral("33").repeated(BlockMap::kBlockBytes));
    }

    // What the dialog counted stays in the window's status bar once it has closed, a failure too.
    void windowKeepsTheFleetsCount()
    {
        PtyRadios radios(words("silent"));
        QVERIFY(radios.start());
        MainWindow window;
        window.portSelector()->setEditText(radios.path(0));
        QTimer::singleShot(0, &window, [&] {
            auto *dialog = qobject_cast<FleetDialog *>(QApplication::activeModalWidget());
            QVERIFY(dialog);
            dialog->setBackupFolder(path(QStringLiteral("backups")));
            tick(dialog->portList(), 0);
            QSignalSpy ended(dialog, &FleetDialog::runEnded);
            QTest::mouseClick(dialog->startButton(), Qt::LeftButton);
            QVERIFY(ended.wait(10000));
            dialog->reject();
        });
        window.action(MainWindow::Command::ProgramSeveral)->trigger();
        QCOMPARE(window.statusBar()->currentMessage(), QStringLiteral("Radios programmed: 0, failed: 1"));
    }

    // Edit > Program several radios... opens the dialog over the window's ports.
    void windowOpensTheDialogFromTheEditMenu()
    {
        MainWindow window;
        QAction *action = window.action(MainWindow::Command::ProgramSeveral);
        QVERIFY(window.menuBar()->findChild<QMenu *>(QStringLiteral("editMenu"))->actions().contains(action));
        QString title;
        QTimer::singleShot(0, &window, [&] {
            if (auto *dialog = qobject_cast<FleetDialog *>(QApplication::activeModalWidget())) {
                title = dialog->windowTitle();
                dialog->reject();
            }
        });
        action->trigger();
        QCOMPARE(title, QStringLiteral("Program several radios"));
    }
};

QTEST_MAIN(TestFleet)
#include "tst_fleet.moc"
