// Transfer times against the simulated radio at 9600 baud, beside the same transfers paced the
// old way (70 ms after every frame) and beside the line-time floor; what the read of what the
// radio held adds to a write; and the longest stall of the user-interface thread while a transfer
// runs in its worker.
// Usage: bench_link            (offscreen; about a minute)
#include "codec/imageencoder.h"
#include "codec/radiodocument.h"
#include "editor/transferdialog.h"
#include "link/linktiming.h"
#include "link/radiolink.h"
#include "link/transport.h"
#include "sim/ptyradioserver.h"
#include "transfer/radiowriter.h"
#include "transfer/transferworker.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QProgressBar>
#include <QThread>
#include <QTimer>
#include <cstdio>

namespace {

constexpr int kBlocks = 135;
constexpr double kThinkMs = SimulatedRadio::kDefaultThinkMs;

double byteMs(double bytes)
{
    return bytes * SimulatedRadio::kByteMs;
}

// What the line and the radio need at the least: every byte's line time and the radio's think
// time before each answer.
double readFloorMs()
{
    return byteMs(8 + 1) + kThinkMs + kBlocks * (byteMs(4 + 20) + kThinkMs);
}
double writeFloorMs()
{
    return byteMs(8 + 1) + kThinkMs + kBlocks * (byteMs(20 + 1) + kThinkMs);
}

RadioImage image()
{
    RadioDocument doc = RadioDocument::startup();
    for (int row = 1; row <= kChannelCount; ++row)
        doc.channels.setText(row, ChannelColumn::Receive, QStringLiteral("%1.12500").arg(400 + row));
    return encodeImage(doc).value;
}

template<typename F> double timeMs(F &&f)
{
    QElapsedTimer t;
    t.start();
    f();
    return static_cast<double>(t.nsecsElapsed()) / 1e6;
}

double transfer(PtyRadioServer &server, bool write, Pacing pacing, RadioWriteOptions options)
{
    const std::unique_ptr<Transport> transport = makeTransport(server.devicePath());
    RadioLink link(*transport, LinkOptions{pacing});
    RadioWriter writer(link, options);
    RadioImage read;
    const RadioImage written = image();
    LinkResult result;
    const double ms = timeMs([&] {
        result =
            write ? writer.write(server.devicePath(), written) : link.readImage(server.devicePath(), &read);
    });
    if (!result.ok())
        std::printf("  (failed: %s)\n", qPrintable(result.message));
    return ms;
}

void row(const char *what, double adaptive, double fixed, double floor)
{
    std::printf("%-22s %8.0f ms   fixed pacing %8.0f ms   floor %6.0f ms   x floor %.2f\n", what, adaptive,
                fixed, floor, adaptive / floor);
}

struct Stalls {
    double worst = 0;
    double p99 = 0;
};

// Ticks a 5 ms timer on this thread while `running` says so and measures how late each tick is.
template<typename Running> Stalls probe(Running &&running)
{
    QElapsedTimer clock;
    double last = 0;
    QList<double> lateness;
    QTimer timer;
    timer.setTimerType(Qt::PreciseTimer);
    timer.setInterval(5);
    QObject::connect(&timer, &QTimer::timeout, [&] {
        const double now = static_cast<double>(clock.nsecsElapsed()) / 1e6;
        if (last > 0)
            lateness << std::max(0.0, now - last - 5);
        last = now;
    });
    clock.start();
    timer.start();
    while (running())
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    std::sort(lateness.begin(), lateness.end());
    if (lateness.isEmpty())
        return {};
    return {lateness.last(), lateness.at(lateness.size() * 99 / 100)};
}

// A read in a worker thread behind a shown dialog, against the same probe with nothing running:
// a shared virtual machine stalls an idle thread now and then, and that is not the program's doing.
void stalls(PtyRadioServer &server)
{
    TransferDialog dialog(TransferDialog::Kind::Read);
    dialog.show();
    QCoreApplication::processEvents(); // the first paint is not the transfer's doing
    QElapsedTimer idle;
    idle.start();
    const Stalls quiet = probe([&] { return idle.elapsed() < 4000; });

    auto *worker = new TransferWorker(TransferWorker::Kind::Read, server.devicePath(), LinkOptions{});
    QThread thread;
    worker->moveToThread(&thread);
    QObject::connect(&thread, &QThread::started, worker, &TransferWorker::run);
    QObject::connect(worker, &TransferWorker::progress, &dialog, &TransferDialog::setProgress);
    QObject::connect(worker, &TransferWorker::finished, &thread, &QThread::quit);
    QObject::connect(&thread, &QThread::finished, worker, &QObject::deleteLater);
    thread.start();
    const Stalls busy = probe([&] { return !thread.isFinished(); });
    thread.wait();
    std::printf("user-interface thread, late 5 ms ticks: during a read worst %.1f ms, 99%% within %.1f ms;"
                " idle worst %.1f ms, 99%% within %.1f ms\n",
                busy.worst, busy.p99, quiet.worst, quiet.p99);
}

} // namespace

int main(int argc, char *argv[])
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    PtyRadioServer server{SimulatedRadio{}};
    if (const Status started = server.start(); !started.ok()) {
        std::fprintf(stderr, "cannot start the simulated radio: %s\n", qPrintable(started.error));
        return 1;
    }
    // The write rows without the read of what the radio held, then with it, as a write runs by default.
    const RadioWriteOptions alone{false, false, false};
    const RadioWriteOptions verified{true, false, false};
    const RadioWriteOptions backedUp{true, false, true};
    const Pacing adaptive = Pacing::Adaptive;
    const Pacing fixed = Pacing::Fixed;

    std::printf("9600 baud, radio think time %.0f ms\n", kThinkMs);
    const double readMs = transfer(server, false, adaptive, alone);
    row("read", readMs, transfer(server, false, fixed, alone), readFloorMs());
    row("write", transfer(server, true, adaptive, alone), transfer(server, true, fixed, alone),
        writeFloorMs());
    const double verifiedMs = transfer(server, true, adaptive, verified);
    row("write + verify", verifiedMs, transfer(server, true, fixed, verified),
        writeFloorMs() + readFloorMs());
    const double backedUpMs = transfer(server, true, adaptive, backedUp);
    row("read + write + verify", backedUpMs, transfer(server, true, fixed, backedUp),
        writeFloorMs() + 2 * readFloorMs() - byteMs(8 + 1) - kThinkMs);
    std::printf(
        "the read of what the radio held adds %.0f ms to a write with its check (x %.2f of it, x %.2f of "
        "a read); --no-backup-read saves %.0f%% of the default write\n",
        backedUpMs - verifiedMs, (backedUpMs - verifiedMs) / verifiedMs, (backedUpMs - verifiedMs) / readMs,
        100.0 * (backedUpMs - verifiedMs) / backedUpMs);
    stalls(server);
    server.stop();
    return 0;
}
