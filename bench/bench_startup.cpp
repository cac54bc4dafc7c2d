// Start-up time: from process start until the main window's table has painted, for radioprog's
// main window beside a bare QMainWindow with a 128-row QTableView, taken in turns.
// Usage: bench_startup [RUNS]   (offscreen; prints the medians and their ratio)
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QProcess>
#include <QProcessEnvironment>
#include <algorithm>
#include <cstdio>

namespace {

double runOnce(const QString &program)
{
    QProcess process;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    process.setProcessEnvironment(env);
    QElapsedTimer timer;
    timer.start();
    process.start(program, {});
    process.waitForFinished(60000);
    return static_cast<double>(timer.nsecsElapsed()) / 1e6;
}

double median(QList<double> values)
{
    std::sort(values.begin(), values.end());
    return values.at(values.size() / 2);
}

} // namespace

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    const int runs = argc > 1 ? std::max(1, QString::fromLocal8Bit(argv[1]).toInt()) : 11;
    const QString dir = QCoreApplication::applicationDirPath();
    const QString radioprog = dir + QStringLiteral("/mainwindow_start");
    const QString bare = dir + QStringLiteral("/bare_window");
    runOnce(radioprog); // warm the file cache
    runOnce(bare);
    QList<double> ours;
    QList<double> base;
    for (int i = 0; i < runs; ++i) {
        ours << runOnce(radioprog);
        base << runOnce(bare);
    }
    std::printf("radioprog main window shown: median %.1f ms (%d runs)\n", median(ours), runs);
    std::printf("bare QMainWindow + QTableView: median %.1f ms\n", median(base));
    std::printf("ratio: %.2f\n", median(ours) / median(base));
    return 0;
}
