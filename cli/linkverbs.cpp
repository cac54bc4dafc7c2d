#include "cli/linkverbs.h"

#include "cli/cli.h"
#include "codec/imagedecoder.h"
#include "codec/imageencoder.h"
#include "files/atomicfile.h"
#include "files/displaytext.h"
#include "files/documentdiff.h"
#include "files/documentfile.h"
#include "link/serialports.h"
#include "link/transport.h"
#include "transfer/fleetrun.h"
#include "transfer/transferservice.h"

#include <QFileInfo>
#include <algorithm>
#include <array>
#include <atomic>
#include <csignal>
#include <cstdio>
#include <limits>
#include <mutex>
#include <vector>

#ifdef Q_OS_WIN
#include <io.h>
#include <windows.h>
#else
#include <unistd.h>
#endif

namespace Cli::LinkVerbs {

namespace {

const QString kProgram = QStringLiteral("radioprog-cli");
QString g_backupFolder;
TransportMaker g_makeTransport = makeTransport;
std::function<QList<SerialPorts::PortInfo>()> g_listPorts = SerialPorts::available;

// The options every link verb shares, and what is left over.
struct LinkArguments {
    QString port;      // the first
    QStringList ports; // every --port, in order
    LinkOptions options;
    RadioWriteOptions write;
    bool repeat = false;
    QString logPath;
    QStringList positional;
    bool partial = false; // write: take a .dat file that is not whole
    QString licencePath;  // write: the licence profile to check the plan against
    QString fromPort;     // write: the master radio whose memory goes into the others; read only
    JobLog::Job job;      // write: what the job log says of the job besides each radio
};

bool parse(const QStringList &args, LinkArguments &parsed, QTextStream &err)
{
    for (qsizetype i = 0; i < args.size(); ++i) {
        const QString &a = args.at(i);
        auto value = [&](QString *target) {
            if (i + 1 >= args.size()) {
                err << kProgram << ": " << Text::tr("%1 needs a value").arg(a) << "\n";
                return false;
            }
            *target = args.at(++i);
            return true;
        };
        if (a == QStringLiteral("--port")) {
            QString port;
            if (!value(&port))
                return false;
            parsed.ports << port;
        } else if (a == QStringLiteral("--log")) {
            if (!value(&parsed.logPath))
                return false;
        } else if (a == QStringLiteral("--licence")) {
            if (!value(&parsed.licencePath))
                return false;
        } else if (a == QStringLiteral("--operator")) {
            if (!value(&parsed.job.operatorName))
                return false;
            parsed.job.operatorName = parsed.job.operatorName.trimmed();
        } else if (a == QStringLiteral("--from-port")) {
            if (!value(&parsed.fromPort))
                return false;
            if (parsed.fromPort.isEmpty()) {
                err << kProgram << ": " << Text::tr("%1 needs a value").arg(a) << "\n";
                return false;
            }
        } else if (a == QStringLiteral("--override")) {
            if (!value(&parsed.write.overrideReason))
                return false;
            parsed.write.overrideReason = parsed.write.overrideReason.trimmed();
            if (parsed.write.overrideReason.isEmpty()) {
                err << kProgram << ": " << Text::tr("--override needs the reason, in words") << "\n";
                return false;
            }
        } else if (a == QStringLiteral("--repeat")) {
            parsed.repeat = true;
        } else if (a == QStringLiteral("--changed-only")) {
            parsed.write.changedOnly = true;
        } else if (a == QStringLiteral("--pacing")) {
            QString pacing;
            if (!value(&pacing))
                return false;
            if (pacing == QStringLiteral("fixed")) {
                parsed.options.pacing = Pacing::Fixed;
            } else if (pacing == QStringLiteral("adaptive")) {
                parsed.options.pacing = Pacing::Adaptive;
            } else {
                err << kProgram << ": " << Text::tr("--pacing takes 'fixed' or 'adaptive'") << "\n";
                return false;
            }
        } else if (a == QStringLiteral("--delay-ms")) {
            QString ms;
            if (!value(&ms))
                return false;
            bool ok = false;
            parsed.options.extraDelayMs = ms.toInt(&ok);
            if (!ok || parsed.options.extraDelayMs < 0 || parsed.options.extraDelayMs > 10000) {
                err << kProgram << ": "
                    << Text::tr("--delay-ms takes a number of milliseconds from 0 to 10000") << "\n";
                return false;
            }
        } else if (a == QStringLiteral("--no-verify")) {
            parsed.write.verifyWrite = false;
        } else if (a == QStringLiteral("--no-backup-read")) {
            parsed.write.backupRead = false;
        } else if (a == QStringLiteral("--partial")) {
            parsed.partial = true;
        } else if (a.startsWith(QStringLiteral("--"))) {
            err << kProgram << ": " << Text::tr("unknown option %1").arg(displayText(a)) << "\n";
            return false;
        } else {
            parsed.positional << a;
        }
    }
    if (parsed.ports.isEmpty() || parsed.ports.contains(QString())) {
        err << kProgram << ": " << Text::tr("--port PORT is required (see 'radioprog-cli ports')") << "\n";
        return false;
    }
    parsed.port = parsed.ports.first();
    qsizetype earlier = -1;
    if (const qsizetype repeated = SerialPorts::repeatedDevice(parsed.ports, &earlier); repeated >= 0) {
        const QString &name = parsed.ports.at(repeated);
        const QString &first = parsed.ports.at(earlier);
        err << kProgram << ": "
            << (name == first ? Text::tr("--port %1 is given twice").arg(displayText(name))
                              : Text::tr("--port %1 is given twice: it is the same device as %2")
                                    .arg(displayText(name), displayText(first)))
            << "\n";
        return false;
    }
    return true;
}

// read and flag work on one radio; only write takes a fleet.
bool singleRadio(const LinkArguments &parsed, QTextStream &err)
{
    const auto refuse = [&err](const QString &what) {
        err << kProgram << ": " << Text::tr("%1 is for write only").arg(what) << "\n";
        return false;
    };
    if (parsed.ports.size() > 1)
        return refuse(Text::tr("more than one --port"));
    if (parsed.repeat)
        return refuse(QStringLiteral("--repeat"));
    if (!parsed.logPath.isEmpty())
        return refuse(QStringLiteral("--log"));
    if (!parsed.job.operatorName.isEmpty())
        return refuse(QStringLiteral("--operator"));
    if (parsed.write.changedOnly)
        return refuse(QStringLiteral("--changed-only"));
    if (!parsed.write.backupRead)
        return refuse(QStringLiteral("--no-backup-read"));
    if (!parsed.licencePath.isEmpty())
        return refuse(QStringLiteral("--licence"));
    if (!parsed.write.overrideReason.isEmpty())
        return refuse(QStringLiteral("--override"));
    if (!parsed.fromPort.isEmpty())
        return refuse(QStringLiteral("--from-port"));
    return true;
}

// Whether a person is watching standard error: a terminal, not a file or a pipe.
bool stderrIsTerminal()
{
#ifdef Q_OS_WIN
    return _isatty(_fileno(stderr)) != 0;
#else
    return isatty(STDERR_FILENO) != 0;
#endif
}

// A progress bar on standard error, when a person is watching it.
RadioLink::Progress progressBar(const QString &what)
{
    if (!stderrIsTerminal())
        return {};
    return [what](int done, int total) {
        constexpr int kWidth = 40;
        const int filled = total > 0 ? done * kWidth / total : 0;
        std::fprintf(stderr, "\r%s [%s%s] %3d/%d", qPrintable(what), QByteArray(filled, '#').constData(),
                     QByteArray(kWidth - filled, ' ').constData(), done, total);
        if (done == total)
            std::fprintf(stderr, "\n");
        std::fflush(stderr);
    };
}

// Every line of a message on standard error, after the program's name.
void tell(const QString &text, QTextStream &err)
{
    for (const QString &line : text.split(QLatin1Char('\n')))
        err << kProgram << ": " << line << "\n";
}

// The radio's message and its cause, or the account of what was done.
int linkOutcome(const LinkResult &result, QTextStream &err)
{
    if (!result.warning.isEmpty())
        tell(result.warning, err);
    if (!result.ok()) {
        tell(result.text(), err);
        return LinkError;
    }
    tell(result.summary, err);
    return Success;
}

// Ctrl+C, a kill or a closed terminal stop a transfer at its next block, as Cancel does in the
// window: a program killed half-way leaves its radio partly written without a word. A second
// signal ends the program at once, for a user who will not wait for the block boundary.
std::atomic_bool g_stopAsked = false;
std::atomic<FleetRun *> g_fleet = nullptr;
static_assert(std::atomic_bool::is_always_lock_free && std::atomic<FleetRun *>::is_always_lock_free,
              "the signal handler may only touch lock-free atomics");

#ifdef Q_OS_WIN
// Windows has no such signals: Ctrl+C, Ctrl+Break and a closed console window come to a console
// handler, on a thread of their own. The first asks the transfer to stop; the second is left to
// the default handler, which ends the program.
BOOL WINAPI askToStop(DWORD event)
{
    if (event != CTRL_C_EVENT && event != CTRL_BREAK_EVENT && event != CTRL_CLOSE_EVENT)
        return FALSE;
    if (g_stopAsked.exchange(true))
        return FALSE;
    if (FleetRun *fleet = g_fleet.load())
        fleet->stop();
    return TRUE;
}

// While it lives, Ctrl+C asks the transfer to stop (the fleet's, when given) instead of ending
// the program.
class StopOnSignals {
public:
    explicit StopOnSignals(FleetRun *fleet = nullptr)
    {
        g_stopAsked = false;
        g_fleet = fleet;
        SetConsoleCtrlHandler(askToStop, TRUE);
    }
    ~StopOnSignals()
    {
        SetConsoleCtrlHandler(askToStop, FALSE);
        g_fleet = nullptr;
    }
    StopOnSignals(const StopOnSignals &) = delete;
    StopOnSignals &operator=(const StopOnSignals &) = delete;
    // The flag a single transfer's link checks between blocks.
    static const std::atomic_bool *flag() { return &g_stopAsked; }
};
#else
constexpr std::array kStopSignals{SIGINT, SIGTERM, SIGHUP};

extern "C" void askToStop(int signal)
{
    if (g_stopAsked.exchange(true)) {
        struct sigaction fallback {};
        fallback.sa_handler = SIG_DFL;
        sigemptyset(&fallback.sa_mask);
        sigaction(signal, &fallback, nullptr);
        raise(signal);
        return;
    }
    if (FleetRun *fleet = g_fleet.load())
        fleet->stop();
}

// While it lives, the stop signals ask the transfer to stop (the fleet's, when given) instead of
// killing the program; the handlers found are put back afterwards.
class StopOnSignals {
public:
    explicit StopOnSignals(FleetRun *fleet = nullptr)
    {
        g_stopAsked = false;
        g_fleet = fleet;
        struct sigaction stop {};
        stop.sa_handler = askToStop;
        sigemptyset(&stop.sa_mask);
        for (size_t i = 0; i < kStopSignals.size(); ++i)
            sigaction(kStopSignals.at(i), &stop, &m_previous.at(i));
    }
    ~StopOnSignals()
    {
        for (size_t i = 0; i < kStopSignals.size(); ++i)
            sigaction(kStopSignals.at(i), &m_previous.at(i), nullptr);
        g_fleet = nullptr;
    }
    StopOnSignals(const StopOnSignals &) = delete;
    StopOnSignals &operator=(const StopOnSignals &) = delete;
    // The flag a single transfer's link checks between blocks.
    static const std::atomic_bool *flag() { return &g_stopAsked; }

private:
    std::array<struct sigaction, kStopSignals.size()> m_previous{};
};
#endif

// One progress line per port, redrawn in place, when a person is watching.
class FleetProgress {
public:
    // No ports: nothing shown.
    explicit FleetProgress(const QStringList &ports) : m_ports(ports)
    {
        m_shown = !ports.isEmpty() && stderrIsTerminal();
        if (!m_shown)
            return;
        for (qsizetype i = 0; i < m_ports.size(); ++i)
            std::fprintf(stderr, "%s\n", qPrintable(m_ports.at(i)));
        std::fflush(stderr);
    }
    void show(int port, const QString &text)
    {
        if (!m_shown)
            return;
        std::lock_guard lock(m_mutex);
        const int up = static_cast<int>(m_ports.size()) - port;
        std::fprintf(stderr, "\x1b[%dA\r%s %s\x1b[K\x1b[%dB\r", up, qPrintable(m_ports.at(port)),
                     qPrintable(text), up);
        std::fflush(stderr);
    }
    void bar(int port, int done, int total)
    {
        constexpr int kWidth = 30;
        const int filled = total > 0 ? done * kWidth / total : 0;
        show(port, QStringLiteral("[%1%2] %3/%4")
                       .arg(QString(filled, QLatin1Char('#')), QString(kWidth - filled, QLatin1Char(' ')))
                       .arg(done)
                       .arg(total));
    }

private:
    QStringList m_ports;
    bool m_shown = false;
    std::mutex m_mutex;
};

// Each port's adapter as the system names it, for the job log; "" for a port it does not list.
QStringList adapterNames(const QStringList &ports)
{
    const QList<SerialPorts::PortInfo> known = g_listPorts();
    QStringList names;
    for (const QString &port : ports) {
        const auto found =
            std::find_if(known.cbegin(), known.cend(),
                         [&port](const SerialPorts::PortInfo &info) { return info.name == port; });
        names << (found == known.cend() ? QString() : found->description);
    }
    return names;
}

// What was done to one radio of a fleet: the warning, the summary or the failure, and a log line
// that could not be added.
QString radioAccount(const RadioDone &done, const QString &logPath)
{
    const LinkResult &r = done.result;
    QString text = r.warning.isEmpty() ? QString() : r.warning + QLatin1Char('\n');
    text += r.ok() ? r.summary : r.text();
    if (!done.logError.isEmpty())
        text += QLatin1Char('\n') + Text::tr("The line for this radio could not be added to %1: %2")
                                        .arg(displayPath(logPath), done.logError);
    return text;
}

int writeFleet(const LinkArguments &parsed, const RadioImage &image, QTextStream &err, QTextStream &out)
{
    FleetOptions options;
    options.link = parsed.options;
    options.write = parsed.write;
    options.repeat = parsed.repeat;
    options.logPath = parsed.logPath;
    options.job = parsed.job;
    options.adapters = adapterNames(parsed.ports);
    options.backupFolder = g_backupFolder;
    if (!options.logPath.isEmpty()) {
        if (const Status log = JobLog::check(options.logPath); !log.ok()) {
            err << kProgram << ": " << displayPath(options.logPath) << ": " << log.error << "\n";
            return FileError;
        }
    }
    FleetRun fleet(parsed.ports, image, options);
    fleet.setTransportMaker([&parsed](int port) { return g_makeTransport(parsed.ports.at(port)); });
    const bool several = parsed.ports.size() > 1;
    // The names as the messages show them: a name is printed on a terminal.
    QStringList shown;
    for (const QString &port : parsed.ports)
        shown << TransferService::shownPort(port);
    FleetProgress progress(parsed.repeat ? QStringList() : shown);
    std::mutex tellMutex;
    int radios = 0;
    // Every line on err is said whole, from whichever port's thread it comes.
    const auto say = [&](const QString &port, const QString &text) {
        std::lock_guard lock(tellMutex);
        for (const QString &line : text.split(QLatin1Char('\n'), Qt::SkipEmptyParts))
            err << kProgram << ": " << (several || parsed.repeat ? port + QStringLiteral(": ") : QString())
                << line << "\n";
        err.flush();
    };
    fleet.onProgress = [&](int port, int done, int total) {
        progress.bar(port, done, total);
    };
    fleet.onWaiting = [&](int port) {
        say(shown.at(port), Text::tr("waiting for a radio (Ctrl+C to stop)"));
    };
    // Each port's accounts, filled by that port's thread alone; printed after the progress lines.
    std::vector<QStringList> accounts(static_cast<size_t>(parsed.ports.size()));
    std::atomic_bool logLost = false;
    fleet.onRadio = [&](const RadioDone &done) {
        progress.show(done.port, JobRecorder::resultWord(done.result));
        QString text = radioAccount(done, parsed.logPath);
        if (!done.logError.isEmpty())
            logLost = true;
        if (!parsed.repeat) {
            accounts[static_cast<size_t>(done.port)] << text;
            return;
        }
        {
            std::lock_guard lock(tellMutex);
            ++radios;
            text = Text::tr("radio %1 (%2 in all): ").arg(done.number).arg(radios) + text;
        }
        say(shown.at(done.port), text);
    };
    QList<QList<LinkResult>> results;
    {
        const StopOnSignals stopOnSignals(&fleet);
        results = fleet.run();
    }

    QList<QStringList> rows{{QStringLiteral("#"), Text::tr("Port"), Text::tr("Result"), Text::tr("Seconds"),
                             Text::tr("Checked")}};
    bool allOk = true;
    for (qsizetype port = 0; port < results.size(); ++port) {
        for (const QString &text : accounts.at(static_cast<size_t>(port)))
            say(shown.at(port), text);
        for (const LinkResult &r : results.at(port)) {
            allOk = allOk && r.ok();
            rows << QStringList{QString::number(rows.size()), shown.at(port), JobRecorder::resultWord(r),
                                QString::number(static_cast<double>(r.elapsedMs) / 1000.0, 'f', 1),
                                r.checked ? QStringLiteral("yes") : QStringLiteral("no")};
        }
    }
    printTable(rows, out);
    // A radio that failed needs the user first; a radio programmed without its line in the log
    // leaves the record short, which a script must not take for success either.
    if (!allOk)
        return LinkError;
    return logLost ? FileError : Success;
}

} // namespace

void setBackupFolder(const QString &folder)
{
    g_backupFolder = folder;
}

void setTransportMaker(TransportMaker maker)
{
    if (maker)
        g_makeTransport = std::move(maker);
    else
        g_makeTransport = makeTransport;
}

void setPortLister(std::function<QList<SerialPorts::PortInfo>()> lister)
{
    g_listPorts = lister ? std::move(lister) : SerialPorts::available;
}

int ports(const QStringList &args, QTextStream &out, QTextStream &err)
{
    if (!args.isEmpty()) {
        err << Text::tr("Usage: %1").arg(kProgram + QStringLiteral(" ports")) << "\n";
        return UsageError;
    }
    // The port's name comes first, as --port takes it; a known trouble with its adapter below it.
    for (const SerialPorts::PortInfo &port : g_listPorts()) {
        // A USB adapter names itself: its words may hold anything. Shown whole, escaped.
        out << displayText(SerialPorts::label(port), std::numeric_limits<qsizetype>::max()) << "\n";
        if (!port.warning.isEmpty())
            out << "  " << Text::tr("Warning: %1").arg(port.warning) << "\n";
    }
    return Success;
}

int read(const QStringList &args, QTextStream &, QTextStream &err)
{
    LinkArguments parsed;
    if (!parse(args, parsed, err) || !singleRadio(parsed, err))
        return UsageError;
    if (parsed.positional.size() != 1) {
        err << Text::tr("Usage: %1").arg(kProgram + QStringLiteral(" read --port PORT OUT")) << "\n";
        return UsageError;
    }
    const QString &outPath = parsed.positional.first();
    if (!knownFileType(outPath, err))
        return UsageError;
    const std::unique_ptr<Transport> transport = g_makeTransport(parsed.port);
    TransferService service(*transport, parsed.options);
    service.setBackupFolder(g_backupFolder);
    service.link().setProgress(progressBar(Text::tr("Reading")));
    service.link().setCancelFlag(StopOnSignals::flag());
    RadioDocument document = RadioDocument::startup();
    const StopOnSignals stopOnSignals;
    const LinkResult result = service.read(parsed.port, document);
    if (!result.ok())
        return linkOutcome(result, err);
    const DocumentFile::Saved saved = DocumentFile::save(outPath, document);
    if (!saved.ok()) {
        err << kProgram << ": " << displayPath(outPath) << ": " << saved.error << "\n";
        return FileError;
    }
    return linkOutcome(result, err);
}

namespace {

// The master radio of a clone: read whole, byte for byte, and never written to. It may not be one
// of the radios to write.
int readMaster(const LinkArguments &parsed, RadioImage &image, QTextStream &err)
{
    for (const QString &port : parsed.ports) {
        if (SerialPorts::sameDevice(port, parsed.fromPort)) {
            err << kProgram << ": "
                << Text::tr("--from-port %1 is also given as --port: the master radio is only read, never "
                            "written")
                       .arg(displayText(parsed.fromPort))
                << "\n";
            return UsageError;
        }
    }
    const std::unique_ptr<Transport> transport = g_makeTransport(parsed.fromPort);
    TransferService service(*transport, parsed.options);
    service.setBackupFolder(g_backupFolder);
    service.link().setProgress(progressBar(Text::tr("Reading the master radio")));
    service.link().setCancelFlag(StopOnSignals::flag());
    const StopOnSignals stopOnSignals;
    const LinkResult result = service.readImage(parsed.fromPort, image);
    const int outcome = linkOutcome(result, err);
    if (outcome == Success && StopOnSignals::flag()->load())
        return LinkError; // stopped between the read and the writes
    return outcome;
}

// A plan against its licence goes into no radio unless the user gives the reason; then the
// reason goes with the write. Its errors are listed either way; warnings are for check.
int checkLicence(const QString &planPath, const RadioDocument &document, LinkArguments &parsed,
                 QTextStream &err)
{
    std::optional<LicenceProfile> licence;
    if (const int loaded = loadLicence(planPath, parsed.licencePath, licence, err); loaded != Success)
        return loaded;
    if (licence) {
        parsed.job.customer = licence->customer;
        parsed.job.licence = licence->number;
    }
    const QList<PlanCheck::Finding> errors =
        PlanCheck::ofSeverity(PlanCheck::check(document, licence ? &*licence : nullptr, QDate::currentDate()),
                              PlanCheck::Severity::Error);
    if (errors.isEmpty()) {
        if (!parsed.write.overrideReason.isEmpty())
            err << kProgram << ": " << Text::tr("the plan is within its licence; --override is not needed")
                << "\n";
        parsed.write.overrideReason.clear();
        return Success;
    }
    printFindings(errors, err);
    if (!parsed.write.overrideReason.isEmpty())
        return Success;
    err << kProgram << ": "
        << Text::tr("the plan is against its licence; nothing was written. To write it anyway, give the "
                    "reason with --override \"REASON\".")
        << "\n";
    return CheckErrors;
}

} // namespace

int write(const QStringList &args, QTextStream &out, QTextStream &err)
{
    LinkArguments parsed;
    if (!parse(args, parsed, err))
        return UsageError;
    const bool cloning = !parsed.fromPort.isEmpty();
    if (parsed.positional.size() != (cloning ? 0 : 1)) {
        err << Text::tr("Usage: %1")
                   .arg(kProgram +
                        (cloning ? QStringLiteral(" write --from-port MASTER --port PORT [--port PORT...]")
                                 : QStringLiteral(" write --port PORT IN [--no-verify]")))
            << "\n";
        return UsageError;
    }
    RadioDocument document;
    RadioImage image;
    QString planPath;
    if (cloning) {
        if (const int read = readMaster(parsed, image, err); read != Success)
            return read;
        document = RadioDocument::startup();
        decodeImage(image, document);
        parsed.job.plan = JobLog::kFromPort + parsed.fromPort;
    } else {
        planPath = parsed.positional.first();
        parsed.job.plan = QFileInfo(planPath).absoluteFilePath();
        if (const int loaded = loadDocument(planPath, document, err, parsed.partial); loaded != Success)
            return loaded;
        const Result<RadioImage> encoded = encodeImage(document);
        if (!encoded.ok()) {
            err << kProgram << ": " << displayPath(planPath) << ": " << encoded.error << "\n";
            return FileError;
        }
        image = encoded.value;
    }
    if (const int checked = checkLicence(planPath, document, parsed, err); checked != Success)
        return checked;
    if (parsed.ports.size() > 1 || parsed.repeat || !parsed.logPath.isEmpty())
        return writeFleet(parsed, image, err, out);
    const std::unique_ptr<Transport> transport = g_makeTransport(parsed.port);
    TransferService service(*transport, parsed.options, parsed.write);
    service.setBackupFolder(g_backupFolder);
    service.link().setProgress(
        progressBar(parsed.write.verifyWrite ? Text::tr("Writing and checking") : Text::tr("Writing")));
    service.link().setCancelFlag(StopOnSignals::flag());
    const StopOnSignals stopOnSignals;
    return linkOutcome(service.write(parsed.port, image), err);
}

int flag(const QStringList &args, QTextStream &, QTextStream &err)
{
    LinkArguments parsed;
    if (!parse(args, parsed, err) || !singleRadio(parsed, err))
        return UsageError;
    const QStringList &p = parsed.positional;
    if (p.size() != 1 || (p.first() != QStringLiteral("on") && p.first() != QStringLiteral("off"))) {
        err << Text::tr("Usage: %1").arg(kProgram + QStringLiteral(" flag on|off --port PORT")) << "\n";
        return UsageError;
    }
    const std::unique_ptr<Transport> transport = g_makeTransport(parsed.port);
    TransferService service(*transport, parsed.options);
    return linkOutcome(service.writeFlag(parsed.port, p.first() == QStringLiteral("on")), err);
}

int diff(const QStringList &args, QTextStream &out, QTextStream &err)
{
    const auto usage = [&err] {
        err << Text::tr("Usage: %1")
                   .arg(kProgram + QStringLiteral(" diff A B | diff --port PORT B | diff A --port PORT"))
            << "\n";
        return UsageError;
    };
    // Each side is a file or the radio; radioSide says which side the radio is (-1: none).
    QStringList sides;
    QString port;
    qsizetype radioSide = -1;
    for (qsizetype i = 0; i < args.size(); ++i) {
        const QString &a = args.at(i);
        if (a == QStringLiteral("--port")) {
            if (radioSide >= 0 || i + 1 >= args.size())
                return usage();
            port = args.at(++i);
            radioSide = sides.size();
            sides << QString();
        } else if (a.startsWith(QStringLiteral("--"))) {
            err << kProgram << ": " << Text::tr("unknown option %1").arg(displayText(a)) << "\n";
            return usage();
        } else {
            sides << a;
        }
    }
    if (sides.size() != 2)
        return usage();
    for (qsizetype s = 0; s < 2; ++s) {
        if (s != radioSide && !knownFileType(sides.at(s), err))
            return UsageError;
    }

    std::array<RadioDocument, 2> documents;
    DocumentDiff::Holds both = radioSide < 0 ? DocumentDiff::Holds{} : DocumentDiff::kRadioHolds;
    for (qsizetype s = 0; s < 2; ++s) {
        auto &document = documents[static_cast<size_t>(s)];
        if (s == radioSide)
            continue;
        if (const int loaded = loadDocument(sides.at(s), document, err); loaded != Success)
            return loaded;
        both = both & DocumentDiff::holdsOf(DocumentFile::formatOf(sides.at(s)));
    }
    if (radioSide >= 0) {
        const std::unique_ptr<Transport> transport = g_makeTransport(port);
        TransferService service(*transport);
        service.setBackupFolder(g_backupFolder);
        service.link().setProgress(progressBar(Text::tr("Reading")));
        service.link().setCancelFlag(StopOnSignals::flag());
        auto &document = documents[static_cast<size_t>(radioSide)];
        document = RadioDocument::startup();
        const StopOnSignals stopOnSignals;
        const LinkResult result = service.read(port, document);
        // A failed read is not "different": scripts must not take it for an answer.
        if (linkOutcome(result, err) != Success)
            return DiffLinkError;
    }

    const QList<DocumentDiff::Difference> differences =
        DocumentDiff::compare(documents[0], documents[1], both);
    for (const DocumentDiff::Difference &d : differences)
        out << d.line() << "\n";
    return differences.isEmpty() ? DiffSame : DiffDifferent;
}

} // namespace Cli::LinkVerbs
