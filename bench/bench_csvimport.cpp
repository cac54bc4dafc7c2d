// A 1 MiB CSV file of about half a million rows the radio cannot hold, one row that fits among
// them: how long reading it takes and how much memory it needs at its peak, in this process (what
// the window's import does before its box) and in radioprog-cli (show, and convert --skip-invalid),
// with the size of what the command line prints.
// Usage: bench_csvimport        (a few seconds in a release build)
#include "files/csvdocument.h"

#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>
#include <cstdio>
#include <fcntl.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

extern char **environ;

namespace {

constexpr qsizetype kFileSize = 1024 * 1024;

QByteArray refusableFile()
{
    QByteArray csv = "Location,Frequency\n1,145.5\n";
    while (csv.size() + 2 <= kFileSize)
        csv += "x\n";
    return csv;
}

long peakKilobytes()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_maxrss;
}

// Runs the command line with stderr to a file; its peak memory comes from wait4.
void runCli(const char *label, const QStringList &arguments, const QString &errorPath)
{
    QList<QByteArray> words{QByteArray(RADIOPROG_CLI_PATH)};
    for (const QString &a : arguments)
        words << a.toLocal8Bit();
    std::vector<char *> argv;
    for (QByteArray &w : words)
        argv.push_back(w.data());
    argv.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, errorPath.toLocal8Bit().constData(),
                                     O_WRONLY | O_CREAT | O_TRUNC, 0600);
    QElapsedTimer timer;
    timer.start();
    pid_t pid = 0;
    if (posix_spawn(&pid, argv[0], &actions, nullptr, argv.data(), environ) != 0) {
        std::printf("cannot start %s\n", argv[0]);
        return;
    }
    posix_spawn_file_actions_destroy(&actions);
    int status = 0;
    rusage usage{};
    wait4(pid, &status, 0, &usage);
    std::printf("radioprog-cli %-34s %6.2f s  peak %6.1f MB  printed %7lld bytes  exit %d\n", label,
                static_cast<double>(timer.elapsed()) / 1000.0, static_cast<double>(usage.ru_maxrss) / 1024.0,
                static_cast<long long>(QFile(errorPath).size()), WEXITSTATUS(status));
}

} // namespace

int main()
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("refused.csv"));
    const QByteArray csv = refusableFile();
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(csv) != csv.size())
        return 1;
    file.close();
    std::printf("%lld bytes, %lld rows the radio cannot hold\n", static_cast<long long>(csv.size()),
                static_cast<long long>(csv.count('\n') - 2));

    const long before = peakKilobytes();
    QElapsedTimer timer;
    timer.start();
    RadioDocument document = RadioDocument::startup();
    const Result<CsvDocument::Report> read = CsvDocument::read(csv, document, {.skipInvalid = true});
    const qint64 ms = timer.elapsed();
    std::printf("in process (the window's read)        %6.2f s  peak %6.1f MB  (%.1f MB above the start), "
                "%d refused, %lld listed\n",
                static_cast<double>(ms) / 1000.0, static_cast<double>(peakKilobytes()) / 1024.0,
                static_cast<double>(peakKilobytes() - before) / 1024.0, read.value.refusedCount,
                static_cast<long long>(read.value.refused.size()));

    const QString errors = dir.filePath(QStringLiteral("stderr.txt"));
    runCli("show", {QStringLiteral("show"), path}, errors);
    runCli("convert --skip-invalid",
           {QStringLiteral("convert"), QStringLiteral("--skip-invalid"), path,
            dir.filePath(QStringLiteral("out.json"))},
           errors);
    return 0;
}
