// radioprog-sim: simulated radios on pseudo-terminals, for tests, demos and training without a
// cable. The first lines on stdout are the device paths to open, one a radio; a hang-up fault moves
// a radio to a new path, which is printed as a further line. A radio can be unplugged from its
// cable and plugged in again, by a line on stdin or a signal, to show one radio after another.

#include "sim/ptyradioserver.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QStringList>
#include <algorithm>
#include <cerrno>
#include <climits>
#include <csignal>
#include <cstdio>
#include <ctime>
#include <memory>
#include <optional>
#include <poll.h>
#include <unistd.h>
#include <vector>

namespace {

constexpr int kExitOk = 0;
constexpr int kExitFailure = 1;
constexpr int kExitUsage = 2;
constexpr int kHexBase = 16;
constexpr int kDecimalBase = 10;
constexpr QLatin1String kHexPrefix("0x");
constexpr int kMaxAddress = SimulatedRadio::kMemorySize - 1;
constexpr long kServerCheckNs = 200'000'000L; // how often the main thread looks whether the line died

struct Options {
    SimulatedRadio::Timing timing;
    SimulatedRadio::Faults faults;
    QString loadPath;
    QString savePath;
    bool trace = false;
    int count = 1;
};

constexpr int kMaxRadios = 64;

void printError(const QString &message)
{
    std::fprintf(stderr, "radioprog-sim: %s\n", qPrintable(message));
}

// Fills options from the command line; returns an exit status when the program should end now
// (help shown, or a usage error reported).
std::optional<int> parseArguments(const QStringList &arguments, Options &options)
{
    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral(
        "Serves simulated radios on pseudo-terminals and prints the device paths to open, one a line.\n"
        "Block exchanges are the read requests and write frames after a wake, counted from 1.\n"
        "Addresses are hexadecimal (0400 or 0x0400).\n"
        "Lines on stdin: 'unplug K' takes radio K (from 1) off its cable, 'plug K' puts a radio back;\n"
        "without K, every radio. 'faults K OPTIONS' gives radio K these fault options instead of\n"
        "its own (none: a healthy radio). SIGUSR1 unplugs every radio, SIGUSR2 plugs them in again.\n"
        "With --count, a new path after a hang-up is printed as 'K PATH'."));
    const QCommandLineOption help(QStringList{QStringLiteral("h"), QStringLiteral("help")},
                                  QStringLiteral("Show this help."));
    const QCommandLineOption version(QStringLiteral("version"), QStringLiteral("Show the version."));
    const auto makeOption = [](const char *name, const char *description, const char *valueName = "") {
        return QCommandLineOption(QString::fromLatin1(name), QString::fromLatin1(description),
                                  QString::fromLatin1(valueName));
    };
    const QCommandLineOption load = makeOption("load", "Start with the memory of this .dat file.", "FILE");
    const QCommandLineOption save = makeOption("save",
                                               "Save the memory to this .dat file on exit (also on "
                                               "SIGINT/SIGTERM); with --count, radio K's to FILE-K.dat.",
                                               "FILE");
    const QCommandLineOption count =
        makeOption("count", "Serve N radios, each with its own memory (1 to 64).", "N");
    const QCommandLineOption fast = makeOption("fast", "No line time and no think time.");
    const QCommandLineOption thinkMs =
        makeOption("think-ms", "Time from a command to its answer (default 2).", "MS");
    const QCommandLineOption trace = makeOption("trace", "Print every byte on the line to stderr.");
    const QCommandLineOption noWake = makeOption("no-wake-answer", "Never answer a wake.");
    const QCommandLineOption nakFirst = makeOption("nak-first", "Answer a wake with 15 06.");
    const QCommandLineOption lateAck = makeOption("late-ack", "Answer a wake MS later.", "MS");
    const QCommandLineOption silentAfter = makeOption(
        "silent-after", "Answer and store nothing after the K-th block exchange (0: from the first).", "K");
    const QCommandLineOption longAt =
        makeOption("long-answer-at", "Answer a read of ADDR with 21 bytes.", "ADDR");
    const QCommandLineOption wrongAt =
        makeOption("wrong-header-at", "Answer a read of ADDR with the next block.", "ADDR");
    const QCommandLineOption faultTimes =
        makeOption("fault-times", "Spoil only the first N reads at each of those addresses.", "N");
    const QCommandLineOption garbage =
        makeOption("garbage", "Append 1 to 3 random bytes to every answer.", "SEED");
    const QCommandLineOption hangUpAfter = makeOption(
        "hangup-after",
        "Close the line after the K-th block exchange (0: after the wake) and open a new one.", "K");
    const QCommandLineOption ignoreWrites =
        makeOption("ignore-writes", "Neither store nor answer write frames.");
    parser.addOptions({help, version, load, save, count, fast, thinkMs, trace, noWake, nakFirst, lateAck,
                       silentAfter, longAt, wrongAt, faultTimes, garbage, hangUpAfter, ignoreWrites});

    const auto usageError = [](const QString &message) {
        printError(message);
        std::fprintf(stderr, "Try 'radioprog-sim --help'.\n");
        return kExitUsage;
    };
    if (!parser.parse(arguments))
        return usageError(parser.errorText());
    if (!parser.positionalArguments().isEmpty())
        return usageError(
            QStringLiteral("unexpected argument '%1'").arg(parser.positionalArguments().first()));
    if (parser.isSet(help)) {
        std::fputs(qPrintable(parser.helpText()), stdout);
        return kExitOk;
    }
    if (parser.isSet(version)) {
        std::printf("radioprog-sim %s\n", RADIOPROG_VERSION);
        return kExitOk;
    }

    QString badValue;
    const auto number = [&](const QCommandLineOption &option, int base, int maximum) {
        bool ok = false;
        QString text = parser.value(option);
        if (base == kHexBase && text.startsWith(kHexPrefix, Qt::CaseInsensitive))
            text.remove(0, kHexPrefix.size());
        const int value = text.toInt(&ok, base);
        if (!ok || value < 0 || value > maximum)
            badValue = QStringLiteral("bad value '%1' for --%2")
                           .arg(parser.value(option), option.names().constLast());
        return value;
    };
    const auto countOf = [&](const QCommandLineOption &option) {
        return number(option, kDecimalBase, INT_MAX);
    };
    const auto address = [&](const QCommandLineOption &option) {
        return number(option, kHexBase, kMaxAddress);
    };

    options.loadPath = parser.value(load);
    options.savePath = parser.value(save);
    options.trace = parser.isSet(trace);
    if (parser.isSet(fast))
        options.timing = SimulatedRadio::Timing::fast();
    const auto countInto = [&](const QCommandLineOption &option, auto &field) {
        if (parser.isSet(option))
            field = countOf(option);
    };
    const auto addressInto = [&](const QCommandLineOption &option, int &field) {
        if (parser.isSet(option))
            field = address(option);
    };
    SimulatedRadio::Faults &faults = options.faults;
    faults.noWakeAnswer = parser.isSet(noWake);
    faults.nakFirst = parser.isSet(nakFirst);
    faults.ignoreWrites = parser.isSet(ignoreWrites);
    countInto(thinkMs, options.timing.thinkMs);
    countInto(lateAck, faults.lateAckMs);
    countInto(silentAfter, faults.silentAfter);
    countInto(hangUpAfter, faults.hangUpAfter);
    countInto(faultTimes, faults.addressFaultTimes);
    addressInto(longAt, faults.longAnswerAt);
    addressInto(wrongAt, faults.wrongHeaderAt);
    if (parser.isSet(garbage))
        faults.garbageSeed = static_cast<quint32>(countOf(garbage));
    if (parser.isSet(count)) {
        options.count = number(count, kDecimalBase, kMaxRadios);
        if (options.count < 1 && badValue.isEmpty())
            badValue = QStringLiteral("bad value '%1' for --count").arg(parser.value(count));
    }
    if (!badValue.isEmpty())
        return usageError(badValue);
    return std::nullopt;
}

void printLine(const QString &text, FILE *stream)
{
    std::fprintf(stream, "%s\n", qPrintable(text));
    std::fflush(stream);
}

void traceEntry(const PtyRadioServer::WireEntry &entry)
{
    using Kind = PtyRadioServer::WireEntry::Kind;
    const char *what = entry.kind == Kind::ToRadio      ? "to radio  "
                       : entry.kind == Kind::FromRadio  ? "from radio"
                       : entry.kind == Kind::LineClosed ? "line closed"
                                                        : "line opened";
    std::fprintf(stderr, "%10.1f ms %s %s\n", entry.atMs, what,
                 entry.kind == Kind::LineOpened ? entry.bytes.constData()
                                                : entry.bytes.toHex(' ').constData());
}

// Where radio number (from 1) of count is saved: the file itself for one radio.
QString savePathOf(const QString &path, int number, int count)
{
    if (count == 1)
        return path;
    QString base = path;
    if (base.endsWith(QStringLiteral(".dat"), Qt::CaseInsensitive))
        base.chop(4);
    return QStringLiteral("%1-%2.dat").arg(base).arg(number);
}

// Carries out one line from stdin: "unplug [K]", "plug [K]" or "faults K OPTIONS", or says what is
// wrong with it.
Status runCommand(const QString &line, std::vector<std::unique_ptr<PtyRadioServer>> &servers)
{
    const QStringList words = line.simplified().split(QLatin1Char(' '), Qt::SkipEmptyParts);
    if (words.isEmpty())
        return {};
    const QString &verb = words.first();
    const bool faults = verb == QStringLiteral("faults");
    if ((verb != QStringLiteral("unplug") && verb != QStringLiteral("plug") && !faults) ||
        (words.size() > 2 && !faults) || (faults && words.size() < 2))
        return Status::refused(QStringLiteral("unknown command '%1' (unplug [K], plug [K], faults K OPTIONS)")
                                   .arg(line.trimmed()));
    int first = 1;
    int last = static_cast<int>(servers.size());
    if (words.size() >= 2) {
        bool ok = false;
        first = last = words.at(1).toInt(&ok);
        if (!ok || first < 1 || first > static_cast<int>(servers.size()))
            return Status::refused(
                QStringLiteral("no radio '%1' (1 to %2)").arg(words.at(1)).arg(servers.size()));
    }
    if (faults) {
        // The fault options of the command line, read the same way; a bad one has been said.
        Options options;
        if (parseArguments(QStringList{QStringLiteral("radioprog-sim")} + words.mid(2), options))
            return Status::refused(QStringLiteral("the faults of radio %1 are left as they were").arg(first));
        servers[static_cast<size_t>(first - 1)]->setFaults(options.faults);
        return {};
    }
    const bool plugged = verb == QStringLiteral("plug");
    for (int number = first; number <= last; ++number)
        servers[static_cast<size_t>(number - 1)]->withRadio(
            [plugged](SimulatedRadio &radio) { radio.setPlugged(plugged); });
    return {};
}

} // namespace

int main(int argc, char *argv[])
{
    // No event loop: the application object only names the program in the help text.
    QCoreApplication app(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("radioprog-sim"));
    QCoreApplication::setApplicationVersion(QStringLiteral(RADIOPROG_VERSION));
    Options options;
    if (const std::optional<int> status = parseArguments(QCoreApplication::arguments(), options))
        return *status;

    SimulatedRadio radio(options.timing, options.faults);
    if (!options.loadPath.isEmpty()) {
        if (const Status loaded = radio.loadDatFile(options.loadPath); !loaded.ok()) {
            printError(loaded.error);
            return kExitFailure;
        }
    }

    // The server threads inherit this mask, so the signals that end the program, and those that
    // unplug and plug the radios, all come to the sigtimedwait below.
    sigset_t endSignals;
    sigemptyset(&endSignals);
    sigaddset(&endSignals, SIGINT);
    sigaddset(&endSignals, SIGTERM);
    sigaddset(&endSignals, SIGHUP);
    sigset_t waited = endSignals;
    sigaddset(&waited, SIGUSR1);
    sigaddset(&waited, SIGUSR2);
    pthread_sigmask(SIG_BLOCK, &waited, nullptr);

    // Each radio a copy of the first: its own memory and faults from here on.
    std::vector<std::unique_ptr<PtyRadioServer>> servers;
    for (int number = 1; number <= options.count; ++number) {
        auto server = std::make_unique<PtyRadioServer>(radio);
        // Nobody reads the log of a long demo; --trace prints the entries as they come instead.
        server->setWireLogLimit(0);
        const QString prefix = options.count == 1 ? QString() : QStringLiteral("%1 ").arg(number);
        server->setObserver(
            [served = server.get(), prefix, trace = options.trace](const PtyRadioServer::WireEntry &entry) {
                if (trace)
                    traceEntry(entry);
                if (entry.kind == PtyRadioServer::WireEntry::Kind::LineOpened)
                    printLine(prefix + served->devicePath(), stdout);
            });
        if (const Status started = server->start(); !started.ok()) {
            printError(started.error);
            return kExitFailure;
        }
        servers.push_back(std::move(server));
    }
    for (const auto &server : servers)
        printLine(server->devicePath(), stdout);

    const auto anyRunning = [&servers] {
        return std::any_of(servers.begin(), servers.end(),
                           [](const auto &server) { return server->isRunning(); });
    };
    // Started in the background from a shell, a read of the terminal would stop the simulator
    // (SIGTTIN) and take what is typed to the shell: the terminal is read only while the simulator
    // is in its foreground, and a read that comes just after it was put in the background fails
    // instead of stopping it.
    std::signal(SIGTTIN, SIG_IGN);
    const auto stdinIsOurs = [] {
        const pid_t foreground = tcgetpgrp(STDIN_FILENO); // -1: not our terminal
        return foreground < 0 || foreground == getpgrp();
    };
    bool readStdin = true;
    QByteArray input;
    for (;;) {
        if (!anyRunning())
            break;
        const timespec check{0, kServerCheckNs};
        bool listening = readStdin && stdinIsOurs();
        pollfd in{STDIN_FILENO, POLLIN, 0};
        if (listening && poll(&in, 1, static_cast<int>(kServerCheckNs / 1'000'000)) > 0) {
            char buffer[256];
            const ssize_t got = ::read(STDIN_FILENO, buffer, sizeof buffer);
            if (got < 0 && errno == EIO) {
                listening = false; // put in the background meanwhile: looked at again next time
            } else if (got <= 0) {
                readStdin = false; // the end of stdin: signals only from here on
                listening = false;
            } else {
                input.append(buffer, got);
                for (qsizetype end = input.indexOf('\n'); end >= 0; end = input.indexOf('\n')) {
                    if (const Status done = runCommand(QString::fromUtf8(input.left(end)), servers);
                        !done.ok())
                        printError(done.error);
                    input.remove(0, end + 1);
                }
            }
        }
        const timespec now{0, 0};
        const int signal = sigtimedwait(&waited, nullptr, listening ? &now : &check);
        if (signal == SIGUSR1 || signal == SIGUSR2) {
            for (const auto &server : servers)
                server->withRadio(
                    [plugged = signal == SIGUSR2](SimulatedRadio &served) { served.setPlugged(plugged); });
        } else if (signal > 0) {
            break;
        }
    }
    for (const auto &server : servers)
        server->stop();

    if (!options.savePath.isEmpty()) {
        for (int number = 1; number <= options.count; ++number) {
            const QString path = savePathOf(options.savePath, number, options.count);
            const Status saved = servers[static_cast<size_t>(number - 1)]->withRadio(
                [&](SimulatedRadio &served) { return served.saveDatFile(path); });
            if (!saved.ok()) {
                printError(saved.error);
                return kExitFailure;
            }
        }
    }
    return kExitOk;
}
