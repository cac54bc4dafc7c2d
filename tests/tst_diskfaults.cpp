// What the program writes on its own account (backups, the fleet log, the image folder) when the
// disk is full, the folder is not what it seems, or the file named is no file: the user's files are
// never removed, a log never gets half a line, and every refusal says why and what to do.

#include "files/atomicfile.h"
#include "files/backups.h"
#include "simulatedtransport.h"
#include "transfer/transferservice.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

#include <sys/stat.h>
#include <unistd.h>

namespace {

bool writeAll(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

QByteArray readAll(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("(unreadable)");
}

bool makeLink(const QString &target, const QString &link)
{
    return ::symlink(QFile::encodeName(target).constData(), QFile::encodeName(link).constData()) == 0;
}

// Names of the program's own backups of an image read, a second apart, from the given time on.
QStringList ownBackupNames(int count, int year)
{
    QStringList names;
    for (int i = 0; i < count; ++i)
        names << QStringLiteral("%1-00%2-000-read.dat").arg(year * 10000 + 101).arg(i, 4, 10, QLatin1Char('0'));
    return names;
}

} // namespace

// What stands in place of the backups: nothing, or a link at the backups folder or the data folder.
enum class BackupsPlace { Folder, LinkedBackups, LinkedDataFolder };

class TestDiskFaults : public QObject {
    Q_OBJECT
private slots:
    void init();
    void pruningTouchesOnlyOwnBackups_data();
    void pruningTouchesOnlyOwnBackups();
    void readTellsOfALinkedBackupsFolder();

private:
    QString path(const QString &name) const { return m_dir->filePath(name); }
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

    QTest::newRow("plans beside the backups") << BackupsPlace::Folder << plans << QStringList() << QStringList();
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

QTEST_GUILESS_MAIN(TestDiskFaults)
#include "tst_diskfaults.moc"
