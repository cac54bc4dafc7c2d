// radioprog-sim: one simulated radio on a pseudo-terminal, for tests, demos and training without a
// cable. The first line on stdout is the device path to open; a hang-up fault moves the radio to a
// new path, which is printed as a further line.

#include "sim/ptyradioserver.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QStringList>
#include <climits>
#include <csignal>
#include <cstdio>
#include <ctime>
#include <optional>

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
};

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
        "Serves one simulated radio on a pseudo-terminal and prints the device path to open on the first\n"
        "line. Block exchanges are the read requests and write frames after a wake, counted from 1.\n"
        "Addresses are hexadecimal (0400 or 0x0400)."));
    const QCommandLineOption help(QStringList{QStringLiteral("h"), QStringLiteral("help")},
                                  QStringLiteral("Show this help."));
    const QCommandLineOption version(QStringLiteral("version"), QStringLiteral("Show the version."));
    const auto makeOption = [](const char *name, const char *description, const char *valueName = "") {
        return QCommandLineOption(QString::fromLatin1(name), QString::fromLatin1(description),
                                  QString::fromLatin1(valueName));
    };
    const QCommandLineOption load = makeOption("load", "Start with the memory of this .dat file.", "FILE");
    const QCommandLineOption save =
        makeOption("save", "Save the memory to this .dat file on exit (also on SIGINT/SIGTERM).", "FILE");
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
    parser.addOptions({help, version, load, save, fast, thinkMs, trace, noWake, nakFirst, lateAck, silentAfter, longAt,
                       wrongAt, faultTimes, garbage, hangUpAfter, ignoreWrites});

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
    const auto count = [&](const QCommandLineOption &option) {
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
            field = count(option);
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
        faults.garbageSeed = static_cast<quint32>(count(garbage));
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
        if (const QString error = radio.loadDatFile(options.loadPath); !error.isEmpty()) {
            printError(error);
            return kExitFailure;
        }
    }

    // The server thread inherits this mask, so the signals that end the program all come to the
    // sigtimedwait below, where saving is safe.
    sigset_t endSignals;
    sigemptyset(&endSignals);
    sigaddset(&endSignals, SIGINT);
    sigaddset(&endSignals, SIGTERM);
    sigaddset(&endSignals, SIGHUP);
    pthread_sigmask(SIG_BLOCK, &endSignals, nullptr);

    PtyRadioServer server(radio);
    // Nobody reads the log of a long demo; --trace prints the entries as they come instead.
    server.setWireLogLimit(0);
    server.setObserver([&server, trace = options.trace](const PtyRadioServer::WireEntry &entry) {
        if (trace)
            traceEntry(entry);
        if (entry.kind == PtyRadioServer::WireEntry::Kind::LineOpened)
            printLine(server.devicePath(), stdout);
    });
    QString error;
    if (!server.start(&error)) {
        printError(error);
        return kExitFailure;
    }
    printLine(server.devicePath(), stdout);

    const timespec check{0, kServerCheckNs};
    while (server.isRunning() && sigtimedwait(&endSignals, nullptr, &check) < 0) {
    }
    server.stop();

    if (!options.savePath.isEmpty()) {
        error =
            server.withRadio([&](SimulatedRadio &served) { return served.saveDatFile(options.savePath); });
        if (!error.isEmpty()) {
            printError(error);
            return kExitFailure;
        }
    }
    return kExitOk;
}
