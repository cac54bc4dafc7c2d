// What the program writes on its own account (backups, the job log, the image folder) when the
// disk is full, the folder is not what it seems, or the file named is no file: the user's files are
// never removed, a log never gets half a line, and every refusal says why and what to do.

#include "access/imagefolder.h"
#include "cli/cli.h"
#include "clirunner.h"
#include "codec/imageencoder.h"
#include "documentfixtures.h"
#include "files/atomicfile.h"
#include "files/backups.h"
#include "files/joblog.h"
#include "filesizelimit.h"
#include "simulatedtransport.h"
#include "transfer/jobrecorder.h"
#include "transfer/transferservice.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTest>
#include <cstring>
#include <memory>
#include <sys/stat.h>
#include <unistd.h>

namespace {

using Fixtures::writeAll;

QByteArray readAll(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("(unreadable)");
}

bool makeLink(const QString &target, const QString &link)
{
    return ::symlink(QFile::encodeName(target).constData(), QFile::encodeName(link).constData()) == 0;
}

bool makeFifo(const QString &path)
{
    return ::mkfifo(QFile::encodeName(path).constData(), 0600) == 0;
}

// Names of the program's own backups of an image read, a second apart, from the given time on.
QStringList ownBackupNames(int count, int year)
{
    QStringList names;
    for (int i = 0; i < count; ++i)
        names
            << QStringLiteral("%1-00%2-000-read.dat").arg(year * 10000 + 101).arg(i, 4, 10, QLatin1Char('0'));
    return names;
}

// A log line as a fleet writes it.
QString logLine(const QString &port)
{
    LinkResult ok;
    ok.elapsedMs = 400;
    return JobLog::line({JobLog::Job{.version = QStringLiteral(RADIOPROG_VERSION)},
                         JobRecorder::radio(port, QString(), ok, QDateTime::currentDateTimeUtc())});
}

} // namespace

// Where a log's name leads, and what is there.
enum class LogTarget {
    File,
    ForeignFile, // a file that is not a job log
    NewName,
    LinkToNewName,
    Fifo,
    LinkToFifo,
    DevNull,
    DevFull,
    Folder,
    MissingFolder,
    FileAsFolder
};
// What stands in place of the backups: nothing, or a link at the backups folder or the data folder.
enum class BackupsPlace { Folder, LinkedBackups, LinkedDataFolder };

class TestDiskFaults : public QObject {
    Q_OBJECT
private slots:
    void init();
    void pruningTouchesOnlyOwnBackups_data();
    void pruningTouchesOnlyOwnBackups();
    void readTellsOfALinkedBackupsFolder();
    void logMustBeAppendableFile_data();
    void logMustBeAppendableFile();
    void logLineWholeOrNothing_data();
    void logLineWholeOrNothing();
    void imageFolderSaysWhyAndWhatToDo_data();
    void imageFolderSaysWhyAndWhatToDo();

private:
    QString path(const QString &name) const { return m_dir->filePath(name); }
    QString logAt(LogTarget target);
    std::unique_ptr<QTemporaryDir> m_dir;
};

void TestDiskFaults::init()
{
    m_dir = std::make_unique<QTemporaryDir>();
    QVERIFY(m_dir->isValid());
}

void TestDiskFaults::pruningTouchesOnlyOwnBackups_data()
{
    QTest::addColumn<BackupsPlace>("place");
    QTest::addColumn<QStringList>("foreign"); // the user's files, in the folder the backups land in
    QTest::addColumn<QStringList>("own");     // backups kept before
    QTest::addColumn<QStringList>("removed"); // of own

    QStringList plans;
    QStringList numberedPlans;
    for (int i = 0; i < 60; ++i) {
        plans << QStringLiteral("plan-%1.dat").arg(i, 2, 10, QLatin1Char('0'));
        numberedPlans << QStringLiteral("%1-plan.dat").arg(i, 2, 10, QLatin1Char('0'));
    }
    const QStringList fifty = ownBackupNames(50, 2020);
    const QStringList lookAlikes{QStringLiteral("20200101-000000-000-plan.dat"),
                                 QStringLiteral("20200101-000000-000-read-copy.dat"),
                                 QStringLiteral("x20200101-000000-000-read.dat"),
                                 QStringLiteral("2020-read.dat"),
                                 QStringLiteral("20200101-000000-000-read.dat.dat"),
                                 QStringLiteral("notes.txt")};

    QTest::newRow("plans beside the backups")
        << BackupsPlace::Folder << plans << QStringList() << QStringList();
    QTest::newRow("backups folder linked to plans")
        << BackupsPlace::LinkedBackups << numberedPlans << QStringList() << QStringList();
    QTest::newRow("data folder linked to plans")
        << BackupsPlace::LinkedDataFolder << numberedPlans << QStringList() << QStringList();
    QTest::newRow("fifty own among plans: the oldest goes")
        << BackupsPlace::Folder << plans.mid(0, 10) + lookAlikes << fifty << QStringList{fifty.first()};
    QTest::newRow("fifty own in a linked folder")
        << BackupsPlace::LinkedBackups << lookAlikes << fifty << QStringList{fifty.first()};
    // Backups stamped by a clock that ran ahead sort after the new one: it still stays.
    const QStringList ahead = ownBackupNames(50, 2099);
    QTest::newRow("fifty stamped ahead of the clock")
        << BackupsPlace::Folder << QStringList() << ahead << QStringList{ahead.first()};
}

// A backup is counted and pruned among the program's own backups only: plans the user keeps in the
// folder (or in the folder a planted link leads to) are never removed, never pushed out by the
// count, and the backup just made is never the one removed. A link on the way is told about.
void TestDiskFaults::pruningTouchesOnlyOwnBackups()
{
    QFETCH(BackupsPlace, place);
    QFETCH(QStringList, foreign);
    QFETCH(QStringList, own);
    QFETCH(QStringList, removed);

    const QString backups = path(QStringLiteral("data/backups"));
    QString real = backups;
    if (place == BackupsPlace::LinkedBackups) {
        QVERIFY(QDir().mkpath(path(QStringLiteral("data"))));
        QVERIFY(QDir().mkpath(path(QStringLiteral("plans"))));
        QVERIFY(makeLink(path(QStringLiteral("plans")), backups));
        real = path(QStringLiteral("plans"));
    } else if (place == BackupsPlace::LinkedDataFolder) {
        QVERIFY(QDir().mkpath(path(QStringLiteral("elsewhere/backups"))));
        QVERIFY(makeLink(path(QStringLiteral("elsewhere")), path(QStringLiteral("data"))));
        real = path(QStringLiteral("elsewhere/backups"));
    } else {
        QVERIFY(QDir().mkpath(backups));
    }
    for (const QString &name : foreign + own)
        QVERIFY(writeAll(QDir(real).filePath(name), name.toUtf8()));

    QString notice;
    const Result<QString> kept = Backups::keep(RadioImage(), QStringLiteral("read"), backups, &notice);
    QVERIFY2(kept.ok(), qPrintable(kept.error));
    QVERIFY2(QFile::exists(kept.value), qPrintable(kept.value));

    for (const QString &name : foreign)
        QCOMPARE(readAll(QDir(real).filePath(name)), name.toUtf8());
    for (const QString &name : own)
        QCOMPARE(QFile::exists(QDir(real).filePath(name)), !removed.contains(name));
    QCOMPARE(Backups::list(backups).size(), own.size() - removed.size() + 1);
    QVERIFY(!Backups::list(backups).isEmpty());

    // The link is named, and where the backups went, once they went through one.
    if (place == BackupsPlace::Folder) {
        QCOMPARE(notice, QString());
    } else {
        QVERIFY2(notice.contains(QStringLiteral(" is a link to ")), qPrintable(notice));
        QVERIFY2(notice.contains(QFileInfo(real).canonicalFilePath()), qPrintable(notice));
    }
}

// A read whose backup went through a link says so beside its result, and the read still stands.
void TestDiskFaults::readTellsOfALinkedBackupsFolder()
{
    QVERIFY(QDir().mkpath(path(QStringLiteral("plans"))));
    QVERIFY(makeLink(path(QStringLiteral("plans")), path(QStringLiteral("backups"))));
    SimulatedRadio radio(SimulatedRadio::Timing{}, SimulatedRadio::Faults{});
    VirtualClock clock;
    SimulatedTransport transport(radio, clock);
    TransferService service(transport);
    service.link().setClock(&clock);
    service.setBackupFolder(path(QStringLiteral("backups")));
    RadioDocument document = RadioDocument::startup();
    const LinkResult read = service.read(QStringLiteral("sim"), document);
    QVERIFY2(read.ok(), qPrintable(read.text()));
    QVERIFY2(read.warning.contains(QStringLiteral(" is a link to ")), qPrintable(read.warning));
    QCOMPARE(Backups::list(path(QStringLiteral("plans"))).size(), 1);
}

QString TestDiskFaults::logAt(LogTarget target)
{
    const QString log = path(QStringLiteral("fleet.csv"));
    switch (target) {
    case LogTarget::File:
        return writeAll(log, JobLog::header().toUtf8() + "\nearlier line\n") ? log : QString();
    case LogTarget::ForeignFile:
        return writeAll(log, "earlier line\n") ? log : QString();
    case LogTarget::NewName:
        return log;
    case LogTarget::LinkToNewName:
        return makeLink(log, path(QStringLiteral("link.csv"))) ? path(QStringLiteral("link.csv")) : QString();
    case LogTarget::Fifo:
        return makeFifo(log) ? log : QString();
    case LogTarget::LinkToFifo:
        return makeFifo(log) && makeLink(log, path(QStringLiteral("link.csv")))
                   ? path(QStringLiteral("link.csv"))
                   : QString();
    case LogTarget::DevNull:
        return QStringLiteral("/dev/null");
    case LogTarget::DevFull:
        return QStringLiteral("/dev/full");
    case LogTarget::Folder:
        return QDir().mkdir(log) ? log : QString();
    case LogTarget::MissingFolder:
        return path(QStringLiteral("missing/fleet.csv"));
    case LogTarget::FileAsFolder:
        return writeAll(log, "a file") ? log + QStringLiteral("/fleet.csv") : QString();
    }
    return {};
}

void TestDiskFaults::logMustBeAppendableFile_data()
{
    QTest::addColumn<LogTarget>("target");
    QTest::addColumn<QString>("refusal"); // "" when lines can be added

    QTest::newRow("a log from before") << LogTarget::File << QString();
    QTest::newRow("a new name") << LogTarget::NewName << QString();
    QTest::newRow("a file of another kind")
        << LogTarget::ForeignFile
        << QStringLiteral(
               "it is not a radioprog job log (its first line is not the log's header), so no line "
               "is added to it; choose a new file");
    QTest::newRow("a link to a new name") << LogTarget::LinkToNewName << QString();
    QTest::newRow("a FIFO with no reader")
        << LogTarget::Fifo << QStringLiteral("it is a pipe (FIFO), not a regular file");
    QTest::newRow("a link to a FIFO")
        << LogTarget::LinkToFifo << QStringLiteral("it is a pipe (FIFO), not a regular file");
    QTest::newRow("/dev/null") << LogTarget::DevNull << QStringLiteral("it is a device, not a regular file");
    QTest::newRow("/dev/full") << LogTarget::DevFull << QStringLiteral("it is a device, not a regular file");
    QTest::newRow("a folder") << LogTarget::Folder << QStringLiteral("it is a folder");
    QTest::newRow("in a missing folder")
        << LogTarget::MissingFolder << QStringLiteral("No such file or directory");
    QTest::newRow("in a file") << LogTarget::FileAsFolder << QStringLiteral("Not a directory");
}

// A log is a regular file, or a name for a new one, that lines can be added to; anything else is
// refused at once with the reason, without waiting on a FIFO and without Qt's warnings about
// devices it cannot seek in. The check leaves nothing behind; the first line makes the file.
// `write --log` refuses such a log before the port is even opened: the port named does not exist,
// and the answer is about the log.
void TestDiskFaults::logMustBeAppendableFile()
{
    QFETCH(LogTarget, target);
    QFETCH(QString, refusal);
    QTest::failOnWarning(QRegularExpression(QStringLiteral(".")));
    const QString log = logAt(target);
    QVERIFY(!log.isEmpty());
    const QByteArray before = QFileInfo(log).isFile() ? readAll(log) : QByteArray();
    const bool existed = QFileInfo::exists(log);

    JobRecorder fleetLog(log, {});
    QElapsedTimer timer;
    timer.start();
    QCOMPARE(fleetLog.check().error, refusal);
    QCOMPARE(QFileInfo::exists(log), existed);
    LinkResult ok;
    QCOMPARE(fleetLog.append(QStringLiteral("/dev/pts/1"), QString(), ok).error, refusal);
    QVERIFY2(timer.elapsed() < 2000, "waited on the log");
    if (refusal.isEmpty()) {
        const QByteArray after = readAll(log);
        QVERIFY(after.startsWith(before));
        QVERIFY(after.endsWith("\n"));
        // A new log starts with its header.
        QCOMPARE(after.count('\n'), before.count('\n') + (existed ? 1 : 2));
        QVERIFY(after.startsWith(JobLog::header().toUtf8() + '\n'));
        return;
    }
    const QString plan = path(QStringLiteral("plan.dat"));
    QVERIFY(writeAll(plan, encodeImage(RadioDocument::startup()).value.toDatBytes()));
    const RunResult run = runInProcess({QStringLiteral("write"), QStringLiteral("--port"),
                                        path(QStringLiteral("no-port")), QStringLiteral("--log"), log, plan});
    QCOMPARE(run.code, int(Cli::FileError));
    QVERIFY2(run.err.contains(refusal), qPrintable(run.err));
    QVERIFY2(!run.err.contains(QStringLiteral("no-port")), qPrintable(run.err));
}

void TestDiskFaults::logLineWholeOrNothing_data()
{
    QTest::addColumn<qint64>("room"); // bytes the file may grow by before the disk is "full"
    QTest::newRow("no room at all") << qint64(0);
    QTest::newRow("room for part of the line") << qint64(20);
    QTest::newRow("room for all but the line end")
        << qint64(logLine(QStringLiteral("/dev/pts/1")).toUtf8().size() - 1);
}

// On a disk that fills up (a file size limit here, which fails writes the same way), a log line is
// added whole or not at all: the file keeps exactly what it had, the reason is the system's, and
// the next line, once there is room, starts on a line of its own.
void TestDiskFaults::logLineWholeOrNothing()
{
    QFETCH(qint64, room);
    const QString log = logAt(LogTarget::File);
    const QByteArray before = readAll(log);
    JobRecorder fleetLog(log, {});
    LinkResult ok;
    ok.elapsedMs = 400;
    const QString port = QStringLiteral("/dev/pts/1");
    {
        const FileSizeLimit limit(static_cast<rlim_t>(before.size() + room));
        QVERIFY(limit.ok());
        QCOMPARE(fleetLog.append(port, QString(), ok).error, QStringLiteral("File too large"));
    }
    QCOMPARE(readAll(log), before);
    QVERIFY(fleetLog.append(port, QString(), ok).ok());
    const QList<QByteArray> lines = readAll(log).split('\n');
    // The header, the earlier line, the new one, and nothing after the last line end.
    QCOMPARE(lines.size(), 4);
    QVERIFY2(
        lines.at(2).startsWith(QDateTime::currentDateTimeUtc().toString(QStringLiteral("yyyy-")).toUtf8()),
        lines.at(2).constData());
    QVERIFY(lines.at(2).endsWith(QByteArray(",") + RADIOPROG_VERSION));
}

void TestDiskFaults::imageFolderSaysWhyAndWhatToDo_data()
{
    QTest::addColumn<QString>("setup");
    QTest::addColumn<QString>("reason"); // "" for the system's, asked in the test
    QTest::addColumn<QString>("remedy");
    QTest::newRow("dangling link") << QStringLiteral("dangling link")
                                   << QStringLiteral("it is a link to <dir>/gone, which does not exist")
                                   << QStringLiteral("Remove the link, or make the folder it points to");
    QTest::newRow("dangling data folder")
        << QStringLiteral("dangling data folder")
        << QStringLiteral("<dir>/data is a link to <dir>/gone, which does not exist")
        << QStringLiteral("Remove the link, or make the folder it points to");
    QTest::newRow("a file in the way")
        << QStringLiteral("file") << QStringLiteral("a file of that name is in the way")
        << QStringLiteral("Move that file away");
    QTest::newRow("read-only home") << QStringLiteral("read-only") << QString()
                                    << QStringLiteral("Make sure that %1 can be written to");
}

// A folder that cannot be made is explained: the link to nothing or the file in the way, or the
// system's reason. The image folder adds what to do about it and which password logs in meanwhile;
// a backup that cannot be kept gives the same reason.
void TestDiskFaults::imageFolderSaysWhyAndWhatToDo()
{
    QFETCH(QString, setup);
    QFETCH(QString, reason);
    QFETCH(QString, remedy);
    QString data = path(QStringLiteral("data"));
    reason.replace(QStringLiteral("<dir>"), m_dir->path());
    if (setup == QLatin1String("dangling link")) {
        QVERIFY(QDir().mkpath(data));
        QVERIFY(makeLink(path(QStringLiteral("gone")), data + QStringLiteral("/image")));
    } else if (setup == QLatin1String("dangling data folder")) {
        QVERIFY(makeLink(path(QStringLiteral("gone")), data));
    } else if (setup == QLatin1String("file")) {
        QVERIFY(QDir().mkpath(data));
        QVERIFY(writeAll(data + QStringLiteral("/image"), "x"));
    } else {
        // The superuser writes into a folder without write permission; /sys takes no new folder
        // even from the superuser.
        if (::geteuid() == 0) {
            data = QStringLiteral("/sys");
        } else {
            QVERIFY(QDir().mkpath(data));
            QVERIFY(QFile::setPermissions(data, QFileDevice::ReadOwner | QFileDevice::ExeOwner));
        }
        const QByteArray probe = QFile::encodeName(data + QStringLiteral("/image"));
        if (::mkdir(probe.constData(), 0700) == 0) {
            ::rmdir(probe.constData());
            QSKIP("No folder here refuses a new one.");
        }
        reason = QString::fromLocal8Bit(std::strerror(errno));
        remedy = remedy.arg(displayPath(data));
    }
    ImageFolder folder(data + QStringLiteral("/image"));
    const ImageFolder::Preparation prepared = folder.prepare();
    const Result<QString> backup = Backups::keep(RadioImage(), QStringLiteral("read"), folder.path());
    if (data.startsWith(m_dir->path()))
        QFile::setPermissions(data, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    QCOMPARE(
        prepared.status.error,
        QStringLiteral("Cannot create the folder %1: %2.\n%3, then start the program again. Until then, log "
                       "in with the default password, 123456; a password, company name or login picture "
                       "set now is not kept.")
            .arg(displayPath(folder.path()), reason, remedy));
    QCOMPARE(backup.error,
             QStringLiteral("The backup of this image could not be kept: the folder %1 could not be "
                            "made (%2).")
                 .arg(displayPath(folder.path()), reason));
    // And the password it names is the one that logs in.
    const Result<QString> password = folder.readPassword();
    QVERIFY(password.ok());
    QCOMPARE(password.value, ImageFolder::defaultPassword());
}

QTEST_GUILESS_MAIN(TestDiskFaults)
#include "tst_diskfaults.moc"
