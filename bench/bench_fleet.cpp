// A fleet against simulated radios at 9600 baud: four radios at once beside one alone, a write of
// only three changed blocks beside the read floor, and one radio after another on a port (from a
// radio's first answer to its result, and from plugging it in to the start of programming).
// Usage: bench_fleet            (about forty seconds)
#include "codec/blockmap.h"
#include "codec/hextext.h"
#include "link/serialtransport.h"
#include "sim/ptyradioserver.h"
#include "transfer/fleetrun.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QTemporaryDir>
#include <QThread>
#include <cstdio>
#include <memory>
#include <vector>

namespace {

constexpr int kRadios = 4;
constexpr int kChanged = 3;

RadioImage plan(char fill)
{
    RadioImage image;
    for (int i = 0; i < image.size(); ++i)
        image.setData(i, QByteArray(BlockMap::kBlockBytes, static_cast<char>(fill + i)));
    return image;
}

// Every byte of a read on the line, and the radio's think time before each answer.
double readFloorMs()
{
    const double think = SimulatedRadio::kDefaultThinkMs;
    return SimulatedRadio::lineTimeMs(8 + 1) + think +
           BlockMap::kBlockCount * (SimulatedRadio::lineTimeMs(4 + 20) + think);
}

struct Servers {
    std::vector<std::unique_ptr<PtyRadioServer>> list;
    QStringList paths;
    explicit Servers(int count)
    {
        for (int i = 0; i < count; ++i) {
            list.push_back(std::make_unique<PtyRadioServer>(SimulatedRadio{}));
            list.back()->start();
            paths << list.back()->devicePath();
        }
    }
};

FleetOptions options(const QTemporaryDir &dir)
{
    FleetOptions o;
    o.backupFolder = dir.filePath(QStringLiteral("backups"));
    return o;
}

double wallMs(FleetRun &fleet)
{
    QElapsedTimer t;
    t.start();
    fleet.run();
    return static_cast<double>(t.nsecsElapsed()) / 1e6;
}

} // namespace

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    QTemporaryDir dir;
    const RadioImage image = plan(0);

    Servers one(1);
    FleetRun alone(one.paths, image, options(dir));
    const double aloneMs = wallMs(alone);
    Servers four(kRadios);
    FleetRun together(four.paths, image, options(dir));
    const double togetherMs = wallMs(together);
    std::printf("%d radios at once: %.0f ms; one radio alone: %.0f ms; ratio %.3f (goal <= 1.15)\n", kRadios,
                togetherMs, aloneMs, togetherMs / aloneMs);
    // Where the time counts: the same fleet without reading what each radio held first.
    Servers fast(kRadios);
    FleetOptions noBackupRead = options(dir);
    noBackupRead.write.backupRead = false;
    FleetRun without(fast.paths, image, noBackupRead);
    const double withoutMs = wallMs(without);
    std::printf("%d radios at once without the backup read (--no-backup-read): %.0f ms, %.0f%% less\n",
                kRadios, withoutMs, 100.0 * (togetherMs - withoutMs) / togetherMs);

    // The radio holds the plan but for three blocks.
    Servers changed(1);
    const RadioImage old = plan(0);
    changed.list.front()->withRadio([&](SimulatedRadio &radio) {
        for (int i = 0; i < old.size(); ++i)
            radio.setMemory(BlockMap::address(i), HexText::toBytes(old.record(i).mid(BlockMap::kHeadDigits)));
    });
    RadioImage three = old;
    for (int i = 0; i < kChanged; ++i)
        three.setData(i * 40, QByteArray(BlockMap::kBlockBytes, '\x5A'));
    FleetOptions changedOnly = options(dir);
    changedOnly.write.changedOnly = true;
    FleetRun onlyChanged(changed.paths, three, changedOnly);
    const double changedMs = wallMs(onlyChanged);
    std::printf("changed-only, %d of %d blocks: %.0f ms; read floor %.0f ms; ratio %.3f (goal <= 1.15); "
                "a whole write with check: ratio %.3f\n",
                kChanged, BlockMap::kBlockCount, changedMs, readFloorMs(), changedMs / readFloorMs(),
                aloneMs / readFloorMs());

    // One radio after another: the port waits with no radio, then one is plugged in.
    Servers port(1);
    PtyRadioServer &server = *port.list.front();
    server.withRadio([](SimulatedRadio &radio) { radio.setPlugged(false); });
    FleetOptions repeat = options(dir);
    repeat.repeat = true;
    FleetRun fleet(port.paths, image, repeat);
    QElapsedTimer clock;
    clock.start();
    double pluggedMs = 0;
    double startedMs = 0;
    double firstAnswerToResultMs = 0;
    fleet.onRadio = [&](const RadioDone &done) {
        firstAnswerToResultMs = static_cast<double>(done.result.elapsedMs);
        startedMs = static_cast<double>(clock.elapsed()) - firstAnswerToResultMs;
        fleet.stop();
    };
    std::unique_ptr<QThread> thread(QThread::create([&] { fleet.run(); }));
    thread->start();
    QThread::msleep(1500);
    pluggedMs = static_cast<double>(clock.elapsed());
    server.withRadio([](SimulatedRadio &radio) { radio.setPlugged(true); });
    thread->wait();
    std::printf("repeat: first answer to result %.0f ms = %.3f x one write with check (goal <= 1.05); "
                "plugged in to programming %.0f ms (goal <= 1000)\n",
                firstAnswerToResultMs, firstAnswerToResultMs / aloneMs, startedMs - pluggedMs);
    return 0;
}
