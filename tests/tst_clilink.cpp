// radioprog-cli's link verbs against the simulated radio on a pseudo-terminal.
#include "cli/cli.h"
#include "cli/linkverbs.h"
#include "clirunner.h"
#include "codec/blockmap.h"
#include "codec/hextext.h"
#include "documentfixtures.h"
#include "files/datfile.h"
#include "sim/ptyradioserver.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>
#include <atomic>
#include <csignal>
#include <unistd.h>

namespace {

using Fixtures::readAll;

} // namespace

// Every slot starts its own simulated radio. m_dir persists across slots and holds plans, outputs
// and backups, so slots that count backups compare the counts before and after rather than rely on
// an empty folder.
class TestCliLink : public QObject {
    Q_OBJECT
private:
    QTemporaryDir m_dir;
    QString path(const QString &name) const { return m_dir.filePath(name); }
    // A data file of the start-up document, to write.
    QString writtenPlan() const
    {
        // The file is created on the first call and reused afterwards. The data functions also
        // call this, so it exists before the slots that write it run.
        const QString plan = path(QStringLiteral("startup.dat"));
        if (!QFile::exists(plan)) {
            QFile f(plan);
            if (f.open(QIODevice::WriteOnly))
                f.write(DatFile::encode(RadioDocument::startup()).value);
        }
        return plan;
    }

private slots:
    void initTestCase()
    {
        QVERIFY(m_dir.isValid());
        // Backups are redirected into the temporary directory. backupFolderThatCannotBeMade
        // changes this setting and then puts it back.
        Cli::LinkVerbs::setBackupFolder(path(QStringLiteral("backups")));
    }

    void writeThenReadGivesTheSameFile()
    {
        PtyRadioServer server(SimulatedRadio(SimulatedRadio::Timing::fast()));
        QVERIFY(server.start());
        // A plan made with convert from a JSON document.
        QFile json(path(QStringLiteral("plan.json")));
        QVERIFY(json.open(QIODevice::WriteOnly));
        // A plan with one channel and one DTMF group; convert turns the JSON into the data file
        // that is then written.
        json.write(R"({"channels":[{"channel":3,"rx":"145.5","tx":"145.5","decode":"0FF","encode":"0FF"}],
                       "dtmf_groups":["123"]})");
        json.close();
        QCOMPARE(
            runInProcess({QStringLiteral("convert"), json.fileName(), path(QStringLiteral("plan.dat"))}).code,
            0);

        const RunResult written = runInProcess({QStringLiteral("write"), QStringLiteral("--port"),
                                                server.devicePath(), path(QStringLiteral("plan.dat"))});
        QVERIFY2(written.code == 0, qPrintable(written.err));
        const RunResult read = runInProcess({QStringLiteral("read"), QStringLiteral("--port"),
                                             server.devicePath(), path(QStringLiteral("back.dat"))});
        QVERIFY2(read.code == 0, qPrintable(read.err));
        // A round trip: the file read back from the radio must equal the file that was written,
        // byte for byte.
        QCOMPARE(readAll(path(QStringLiteral("back.dat"))), readAll(path(QStringLiteral("plan.dat"))));
        // The image written, what the radio held before it (the erased memory), and the image read.
        const QDir backups(path(QStringLiteral("backups")));
        // This is the first slot to touch a radio, since Qt runs slots in declaration order. The
        // folder therefore holds exactly this test's three backups; moving the slot later would
        // change the count.
        QCOMPARE(backups.entryList({QStringLiteral("*.dat")}).size(), 3);
        const QStringList held = backups.entryList({QStringLiteral("*-held.dat")});
        QCOMPARE(held.size(), 1);
        // The "held" backup equals the memory of a fresh simulated radio, which is what the radio
        // held before the write.
        QCOMPARE(readAll(backups.filePath(held.first())),
                 SimulatedRadio(SimulatedRadio::Timing::fast()).datBytes());
        QVERIFY2(written.err.endsWith(QStringLiteral(" What the radio held before is kept in %1.\n")
                                          .arg(backups.filePath(held.first()))),
                 qPrintable(written.err));
    }

    void flagOnAndOff_data()
    {
        QTest::addColumn<QString>("value");
        QTest::addColumn<int>("flag");
        // The flag byte is inverted: "on" is stored as 0x00 and "off" as 0x01.
        QTest::newRow("on") << QStringLiteral("on") << 0x00;
        QTest::newRow("off") << QStringLiteral("off") << 0x01;
    }
    void flagOnAndOff()
    {
        QFETCH(QString, value);
        QFETCH(int, flag);
        PtyRadioServer server(SimulatedRadio(SimulatedRadio::Timing::fast()));
        QVERIFY(server.start());
        const RunResult r =
            runInProcess({QStringLiteral("flag"), value, QStringLiteral("--port"), server.devicePath()});
        QVERIFY2(r.code == 0, qPrintable(r.err));
        // Waits up to 2000 ms until 8 + 5 + 1 + 8 = 22 bytes have reached the server, so flag() is
        // read only after the command's frames were handled.
        QVERIFY(server.waitForBytesToRadio(8 + 5 + 1 + 8, 2000));
        QCOMPARE(int(server.flag()), flag);
    }

    void linkFailuresExitOneAndWriteNothing()
    {
        SimulatedRadio::Faults faults;
        // The radio stops answering partway through (silentAfter = 10), so the read fails after
        // the link was opened; no output file may appear from a failed read.
        faults.silentAfter = 10;
        PtyRadioServer server(SimulatedRadio(SimulatedRadio::Timing::fast(), faults));
        QVERIFY(server.start());
        const QString out = path(QStringLiteral("never.json"));
        const RunResult r =
            runInProcess({QStringLiteral("read"), QStringLiteral("--port"), server.devicePath(), out});
        QCOMPARE(r.code, 1);
        QVERIFY(r.err.contains(QStringLiteral("Read frequency abnormal!")));
        QVERIFY(!QFile::exists(out));
    }

    // A command line that cannot be meant as it stands is refused with a word on what is wrong,
    // before any port is opened; nothing is read, written or guessed.
    void usageErrors_data()
    {
        QTest::addColumn<QStringList>("args");
        QTest::addColumn<QString>("message");
        // Turns a list of C string literals into a QStringList for the table rows.
        const auto args = [](std::initializer_list<const char *> words) {
            QStringList list;
            for (const char *word : words)
                list << QString::fromUtf8(word);
            return list;
        };
        const QString readUsage = QStringLiteral("Usage: radioprog-cli read --port PORT OUT\n");
        const QString writeUsage =
            QStringLiteral("Usage: radioprog-cli write --port PORT IN [--no-verify]\n");
        const QString flagUsage = QStringLiteral("Usage: radioprog-cli flag on|off --port PORT\n");
        QTest::newRow("read without port")
            << args({"read", "x.dat"}) << QStringLiteral("--port PORT is required");
        // Even a port that exists, /dev/null, is not opened: the missing output is caught first.
        QTest::newRow("read without output") << args({"read", "--port", "/dev/null"}) << readUsage;
        QTest::newRow("read into two files") << args({"read", "--port", "p", "a.dat", "b.dat"}) << readUsage;
        QTest::newRow("write from two files")
            << args({"write", "--port", "p", "a.dat", "b.dat"}) << writeUsage;
        // Only the words "fixed" and "adaptive" are accepted for --pacing.
        QTest::newRow("unknown pacing") << args({"read", "--port", "p", "--pacing", "slow", "x.dat"})
                                        << QStringLiteral("--pacing takes 'fixed' or 'adaptive'");
        // --delay-ms must lie between 0 and 10000, so -5 falls outside the range.
        QTest::newRow("negative delay")
            << args({"write", "--port", "p", "--delay-ms", "-5", "x.dat"})
            << QStringLiteral("--delay-ms takes a number of milliseconds from 0 to 10000");
        QTest::newRow("flag without value") << args({"flag", "--port", "p"}) << flagUsage;
        QTest::newRow("flag with a number") << args({"flag", "1", "--port", "p"}) << flagUsage;
        QTest::newRow("flag with a word too many") << args({"flag", "on", "off", "--port", "p"}) << flagUsage;
        QTest::newRow("unknown option")
            << args({"write", "--port", "p", "--fast", "x.dat"}) << QStringLiteral("unknown option");
        // The output type is chosen by file extension; .txt matches none of the accepted ones.
        QTest::newRow("output of unknown type")
            << args({"read", "--port", "p", "x.txt"})
            << QStringLiteral("x.txt: unknown file type; use a .dat, .json or .csv file");
        QTest::newRow("ports takes nothing")
            << args({"ports", "extra"}) << QStringLiteral("Usage: radioprog-cli ports\n");
    }
    void usageErrors()
    {
        QFETCH(QStringList, args);
        QFETCH(QString, message);
        const RunResult r = runInProcess(args);
        // Code 2 marks a usage refusal, and nothing may reach standard output.
        QCOMPARE(r.code, 2);
        QVERIFY2(r.err.contains(message), qPrintable(r.err));
        QVERIFY(r.out.isEmpty());
    }

    void writeRefusesABadFileBeforeTheRadio()
    {
        PtyRadioServer server(SimulatedRadio(SimulatedRadio::Timing::fast()));
        QVERIFY(server.start());
        QFile bad(path(QStringLiteral("bad.dat")));
        QVERIFY(bad.open(QIODevice::WriteOnly));
        // These bytes do not form a valid data file. The write stops with code 3 and the file
        // error text, and the radio receives no bytes.
        bad.write("52040010");
        bad.close();
        const RunResult r = runInProcess(
            {QStringLiteral("write"), QStringLiteral("--port"), server.devicePath(), bad.fileName()});
        QCOMPARE(r.code, 3);
        QVERIFY(r.err.contains(QStringLiteral("文件内容出错!")));
        QCOMPARE(server.bytesToRadio(), QByteArray());
    }

    // A failure keeps the radio's words and adds the cause and the way out, each line after the
    // program's name on standard error; a write that never reached a radio leaves no backup.
    void linkFailuresSayWhy_data()
    {
        QTest::addColumn<QString>("verb");
        // When portExists is false, a port name that does not exist is used instead of the
        // server's.
        QTest::addColumn<bool>("portExists");
        QTest::addColumn<QString>("expected");
        QTest::newRow("read, no such port")
            << QStringLiteral("read") << false
            << QStringLiteral(
                   "radioprog-cli: Read frequency abnormal!\nradioprog-cli: There is no port %1. Check the "
                   "name, or plug in the programming cable and choose its port again.\n");
        QTest::newRow("write, silent radio")
            << QStringLiteral("write") << true
            << QStringLiteral(
                   "radioprog-cli: Write frequency abnormal!\nradioprog-cli: No answer from the radio on %1. "
                   "Check that the cable is plugged in at both ends and that the radio is switched on, then "
                   "try again.\n");
        QTest::newRow("flag, silent radio")
            << QStringLiteral("flag") << true
            << QStringLiteral(
                   "radioprog-cli: Abnormal!\nradioprog-cli: No answer from the radio on %1. Check that the "
                   "cable is plugged in at both ends and that the radio is switched on, then try again.\n");
    }
    void linkFailuresSayWhy()
    {
        QFETCH(QString, verb);
        QFETCH(bool, portExists);
        QFETCH(QString, expected);
        SimulatedRadio::Faults deaf;
        deaf.noWakeAnswer = true;
        PtyRadioServer server(SimulatedRadio(SimulatedRadio::Timing::fast(), deaf));
        QVERIFY(server.start());
        const QString port = portExists ? server.devicePath() : QStringLiteral("/dev/ttyNOSUCH4");
        const QStringList backupsBefore =
            QDir(path(QStringLiteral("backups"))).entryList({QStringLiteral("*.dat")});
        QStringList args{verb, QStringLiteral("--port"), port};
        // Each verb gets its last argument: flag takes "off", read takes an output path, and write
        // takes the start-up plan.
        if (verb == QStringLiteral("flag"))
            args << QStringLiteral("off");
        else
            args << (verb == QStringLiteral("read") ? path(QStringLiteral("never.dat")) : writtenPlan());
        const RunResult r = runInProcess(args);
        QCOMPARE(r.code, 1);
        QCOMPARE(r.err, expected.arg(port));
        // No backup is added, because the radio never answered and so nothing it held was read.
        QCOMPARE(QDir(path(QStringLiteral("backups"))).entryList({QStringLiteral("*.dat")}), backupsBefore);
    }

    // A command that worked prints one line on standard error: what, where, how fast, and for a
    // write where what the radio held before is kept, unless it was not read.
    void successPrintsOneLine_data()
    {
        QTest::addColumn<QStringList>("args");
        QTest::addColumn<QString>("line"); // a pattern; %1 the port, %2 the backups folder
        // The held backup's name is a timestamp of 8, 6 and 3 digit groups followed by
        // "-held.dat"; %2 is filled in with the escaped backups folder.
        const QString held =
            QStringLiteral(" What the radio held before is kept in %2/\\d{8}-\\d{6}-\\d{3}-held\\.dat\\.");
        QTest::newRow("read") << QStringList{QStringLiteral("read"), path(QStringLiteral("read.json"))}
                              << QStringLiteral("Read 135 blocks from %1 in \\d+\\.\\d s\\.");
        QTest::newRow("write") << QStringList{QStringLiteral("write"), writtenPlan()}
                               << QStringLiteral(
                                      "Wrote 135 blocks to %1 in \\d+\\.\\d s, checked: the radio holds what "
                                      "was written\\.") +
                                      held;
        QTest::newRow("write --no-verify")
            << QStringList{QStringLiteral("write"), QStringLiteral("--no-verify"), writtenPlan()}
            << QStringLiteral("Wrote 135 blocks to %1 in \\d+\\.\\d s \\(not checked\\)\\.") + held;
        // With --no-backup-read the radio is not read first, so the line carries no "kept in"
        // sentence and no held file is made.
        QTest::newRow("write --no-backup-read")
            << QStringList{QStringLiteral("write"), QStringLiteral("--no-backup-read"), writtenPlan()}
            << QStringLiteral(
                   "Wrote 135 blocks to %1 in \\d+\\.\\d s, checked: the radio holds what was written\\.");
        QTest::newRow("flag on") << QStringList{QStringLiteral("flag"), QStringLiteral("on")}
                                 << QStringLiteral(
                                        "Wrote the on/off flag On \\(0x00\\) to %1 in \\d+\\.\\d s\\.");
    }
    void successPrintsOneLine()
    {
        QFETCH(QStringList, args);
        QFETCH(QString, line);
        PtyRadioServer server(SimulatedRadio(SimulatedRadio::Timing::fast()));
        QVERIFY(server.start());
        const QStringList heldBefore =
            QDir(path(QStringLiteral("backups"))).entryList({QStringLiteral("*-held.dat")});
        // --port is appended after the file argument, so options are accepted after positional
        // words too.
        const RunResult r = runInProcess(args << QStringLiteral("--port") << server.devicePath());
        QVERIFY2(r.code == 0, qPrintable(r.err));
        // anchoredPattern requires standard error to be exactly this one line. The port and folder
        // are escaped because paths contain characters such as "." that have a meaning in a regex.
        const QRegularExpression pattern(QRegularExpression::anchoredPattern(
            QStringLiteral("radioprog-cli: ") +
            line.arg(QRegularExpression::escape(server.devicePath()),
                     QRegularExpression::escape(path(QStringLiteral("backups")))) +
            QStringLiteral("\n")));
        QVERIFY2(pattern.match(r.err).hasMatch(), qPrintable(r.err));
        // The file named is there; none is kept when the radio was not read first.
        const QStringList held =
            QDir(path(QStringLiteral("backups"))).entryList({QStringLiteral("*-held.dat")});
        // The number of held files grows by one exactly when the expected line names a "-held"
        // file, and otherwise stays the same.
        QCOMPARE(held.size() - heldBefore.size(), line.contains(QStringLiteral("-held")) ? 1 : 0);
    }

    // A port name reaches the terminal only escaped, quoted and, when long, cut in the middle; a
    // name too long for the system is told so, not taken for a matter of permission.
    void portNamesAreShownSafely_data()
    {
        QTest::addColumn<QStringList>("args"); // %1: the port
        QTest::addColumn<QString>("port");
        QTest::addColumn<QString>("err");
        // "%1" stands for the port; portNamesAreShownSafely substitutes each row's name into the
        // list.
        const QStringList read{QStringLiteral("read"), QStringLiteral("--port"), QStringLiteral("%1"),
                               QStringLiteral("never.dat")};
        QTest::newRow("an escape")
            << read << QStringLiteral("/dev/tty\x1b[2J")
            << QStringLiteral(
                   "radioprog-cli: Read frequency abnormal!\nradioprog-cli: There is no port "
                   "\"/dev/tty\\x1b[2J\". Check the name, or plug in the programming cable and choose "
                   "its port again.\n");
        QTest::newRow("a line break")
            << read << QStringLiteral("/dev/tty\nX")
            << QStringLiteral(
                   "radioprog-cli: Read frequency abnormal!\nradioprog-cli: There is no port "
                   "\"/dev/tty\\x0aX\". Check the name, or plug in the programming cable and choose "
                   "its port again.\n");
        QTest::newRow("an ordinary name, as it is")
            << read << QStringLiteral("/dev/ttyNOSUCH9")
            << QStringLiteral(
                   "radioprog-cli: Read frequency abnormal!\nradioprog-cli: There is no port "
                   "/dev/ttyNOSUCH9. Check the name, or plug in the programming cable and choose its port "
                   "again.\n");
        // 5 + 4995 = 5,000 characters. The message keeps "/dev/" and 23 x's, then "...", then the
        // last 28 x's: 59 characters shown inside the quotes.
        const QString longName = QStringLiteral("/dev/") + QString(4995, QLatin1Char('x'));
        QTest::newRow("5,000 characters")
            << read << longName
            << QStringLiteral(
                   "radioprog-cli: Read frequency abnormal!\nradioprog-cli: \"/dev/%1...%2\" could not "
                   "be opened (File name too long).\n")
                   .arg(QString(23, QLatin1Char('x')), QString(28, QLatin1Char('x')));
        // With two ports each line is prefixed by the quoted, escaped port it concerns. startsWith
        // is used because the second port's lines follow.
        QTest::newRow("a fleet")
            << QStringList{QStringLiteral("write"),  QStringLiteral("--port"),          QStringLiteral("%1"),
                           QStringLiteral("--port"), QStringLiteral("/dev/ttyNOSUCH9"), writtenPlan()}
            << QStringLiteral("/dev/tty\x1b[2J")
            << QStringLiteral(
                   "radioprog-cli: \"/dev/tty\\x1b[2J\": Write frequency abnormal!\nradioprog-cli: "
                   "\"/dev/tty\\x1b[2J\": There is no port \"/dev/tty\\x1b[2J\". Check the name, or "
                   "plug in the programming cable and choose its port again.\n");
    }
    void portNamesAreShownSafely()
    {
        QFETCH(QStringList, args);
        QFETCH(QString, port);
        QFETCH(QString, err);
        args.replaceInStrings(QStringLiteral("%1"), port);
        const RunResult r = runInProcess(args);
        QCOMPARE(r.code, 1);
        QVERIFY2(r.err.startsWith(err), qPrintable(r.err));
        // A raw ESC never reaches standard output. If a summary table is printed, the bad name
        // appears there only in escaped form.
        QVERIFY(!r.out.contains(QChar(0x1b)));
        if (!r.out.isEmpty())
            QVERIFY2(r.out.contains(QStringLiteral("  \"/dev/tty\\x1b[2J\"  failed")), qPrintable(r.out));
    }

    // A stop signal in the middle of a write stops it at the next block, as Cancel does: the radio
    // is named partly written, the fleet's log and table say cancelled, the exit code is 1, and
    // the handlers found are put back.
    // A port a line, its name first as --port takes it and its adapter beside it; a known trouble
    // with the adapter on the line below. An adapter names itself, so its words are shown safely.
    void portsNameTheirAdapters()
    {
        // Replaces the system's port listing with three fixed entries: one with a warning, one
        // with no description, and one whose description contains an ESC.
        Cli::LinkVerbs::setPortLister([] {
            return QList<SerialPorts::PortInfo>{{QStringLiteral("COM3"),
                                                 QStringLiteral("Prolific USB-to-Serial Comm Port"),
                                                 QStringLiteral("Many cables carry a copy of this chip.")},
                                                {QStringLiteral("COM10"), {}, {}},
                                                {QStringLiteral("/dev/ttyUSB0"),
                                                 QStringLiteral("FTDI FT232R\x1b[2J USB UART (0403:6001)"),
                                                 {}}};
        });
        // The guard clears the lister even when a QCOMPARE below returns early, so later slots see
        // the real listing.
        const auto restore = qScopeGuard([] { Cli::LinkVerbs::setPortLister({}); });
        const RunResult result = runInProcess({QStringLiteral("ports")});
        QCOMPARE(result.code, 0);
        // A port without a description shows its name alone. The warning is indented on its own
        // line, and the adapter's ESC is printed as the text "\x1b".
        QCOMPARE(result.out, QStringLiteral("COM3 - Prolific USB-to-Serial Comm Port\n"
                                            "  Warning: Many cables carry a copy of this chip.\n"
                                            "COM10\n"
                                            "/dev/ttyUSB0 - FTDI FT232R\\x1b[2J USB UART (0403:6001)\n"));
        QCOMPARE(result.err, QString());
    }

    void stopSignalsCancelAWrite_data()
    {
        QTest::addColumn<int>("signal");
        QTest::addColumn<bool>("fleet"); // with a log, the path every fleet takes
        // Six rows: three signals, each once for a single write and once with a log.
        for (const bool fleet : {false, true}) {
            const char *how = fleet ? "fleet" : "single";
            QTest::addRow("SIGINT, %s", how) << SIGINT << fleet;
            QTest::addRow("SIGTERM, %s", how) << SIGTERM << fleet;
            QTest::addRow("SIGHUP, %s", how) << SIGHUP << fleet;
        }
    }
    void stopSignalsCancelAWrite()
    {
        QFETCH(int, signal);
        QFETCH(bool, fleet);
        // At the line's own speed: a radio that answers at once lets the writer run ahead of what
        // the server has heard on a busy machine, so the signal would come after the last frame.
        PtyRadioServer server(SimulatedRadio(SimulatedRadio::Timing{}));
        QVERIFY(server.start());
        // The wake, then 40 frames of 20 bytes (what the radio held is not read first, to keep the
        // test short at this speed).
        constexpr qsizetype kBeforeWriting = 8;
        constexpr int kFramesBeforeSignal = 40;
        std::atomic<qsizetype> heard = 0;
        // Counts the bytes sent to the radio, possibly from another thread, hence the atomic.
        // fetch_add returns the earlier total, so the signal is sent exactly once, when the total
        // first crosses 8 + 40 * 20 = 808 bytes.
        server.setObserver([&](const PtyRadioServer::WireEntry &entry) {
            if (entry.kind != PtyRadioServer::WireEntry::Kind::ToRadio)
                return;
            const qsizetype before = heard.fetch_add(entry.bytes.size());
            if (before < kBeforeWriting + kFramesBeforeSignal * 20 &&
                before + entry.bytes.size() >= kBeforeWriting + kFramesBeforeSignal * 20)
                ::kill(::getpid(), signal);
        });
        // The handler in place before the run is saved, so that the end of the test can check it
        // was put back.
        struct sigaction before {};
        sigaction(signal, nullptr, &before);
        const QString log =
            path(QStringLiteral("cancelled-%1.csv").arg(QString::fromLatin1(QTest::currentDataTag())));
        QStringList args{QStringLiteral("write"), QStringLiteral("--port"), server.devicePath(),
                         QStringLiteral("--no-backup-read"), writtenPlan()};
        if (fleet)
            args << QStringLiteral("--log") << log;
        const RunResult r = runInProcess(args);
        QCOMPARE(r.code, 1);
        QVERIFY2(r.err.contains(QStringLiteral("Writing was cancelled: the radio is partly written.")),
                 qPrintable(r.err));
        // Stopped at the block boundary after the signal: a frame or two at most went out after it.
        QVERIFY(server.waitUntilQuiet(2000));
        // Frames sent = (bytes - 8) / 20; the write should stop within two frames after the 40th,
        // so 40 to 42 are accepted.
        const qsizetype frames = (server.bytesToRadio().size() - kBeforeWriting) / 20;
        QVERIFY2(frames >= kFramesBeforeSignal && frames <= kFramesBeforeSignal + 2,
                 qPrintable(QString::number(frames)));
        if (fleet) {
            QVERIFY2(r.out.contains(QStringLiteral("cancelled")), qPrintable(r.out));
            QFile file(log);
            QVERIFY(file.open(QIODevice::ReadOnly));
            const QList<QByteArray> lines = file.readAll().split('\n');
            // The file ends in a newline, so splitting on '\n' also yields an empty last piece,
            // which makes three.
            QCOMPARE(lines.size(), 3); // the header, the radio's line, and nothing after its end
            QVERIFY2(lines.at(1).contains(",cancelled,"), lines.at(1).constData());
        }
        struct sigaction after {};
        sigaction(signal, nullptr, &after);
        // The handler found before the run is in place again afterwards.
        QVERIFY(after.sa_handler == before.sa_handler);
    }

    // The transfer goes on when its backup cannot be kept, and says so.
    void backupFolderThatCannotBeMade()
    {
        // A plain file at the folder's path makes creating the folder fail.
        const QString blocker = path(QStringLiteral("not-a-folder"));
        QFile file(blocker);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.close();
        Cli::LinkVerbs::setBackupFolder(blocker);
        PtyRadioServer server(SimulatedRadio(SimulatedRadio::Timing::fast()));
        QVERIFY(server.start());
        const RunResult r = runInProcess(
            {QStringLiteral("write"), QStringLiteral("--port"), server.devicePath(), writtenPlan()});
        // The folder is restored before any check, so a failing comparison cannot leave later
        // slots with the blocker.
        Cli::LinkVerbs::setBackupFolder(path(QStringLiteral("backups")));
        QCOMPARE(r.code, 0);
        // The warning comes first, followed by the usual success line, and the exit code stays 0.
        QVERIFY2(r.err.startsWith(
                     QStringLiteral("radioprog-cli: The backup of this image could not be kept: the folder "
                                    "%1 could not be made (a file of that name is in the way).\n"
                                    "radioprog-cli: Wrote 135 blocks")
                         .arg(blocker)),
                 qPrintable(r.err));
    }
};

QTEST_GUILESS_MAIN(TestCliLink)
#include "tst_clilink.moc"
