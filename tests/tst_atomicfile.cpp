// Reading and writing whole files: only regular files, never blocked by a FIFO, never grown into
// memory by a device, never writing through a planted link where that is not wanted.

#include "files/atomicfile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <unistd.h>

class TestAtomicFile : public QObject {
    Q_OBJECT
private slots:
    void init();
    void readRefusesSpecialFiles_data();
    void readRefusesSpecialFiles();
    void readLimit_data();
    void readLimit();
    void writeRefusesSpecialTargets_data();
    void writeRefusesSpecialTargets();
    void writeFollowsOrReplacesLinks_data();
    void writeFollowsOrReplacesLinks();
    void writeSetsPermissions();
    void displayPathEscapesAndShortens_data();
    void displayPathEscapesAndShortens();

private:
    QString path(const QString &name) const { return m_dir->filePath(name); }
    void writeRaw(const QString &name, const QByteArray &bytes) const
    {
        QFile file(path(name));
        QVERIFY(file.open(QIODevice::WriteOnly));
        QCOMPARE(file.write(bytes), bytes.size());
    }
    std::unique_ptr<QTemporaryDir> m_dir;
};

void TestAtomicFile::init()
{
    m_dir = std::make_unique<QTemporaryDir>();
    QVERIFY(m_dir->isValid());
}

void TestAtomicFile::readRefusesSpecialFiles_data()
{
    QTest::addColumn<QString>("kind"); // what is made at the path
    QTest::addColumn<QString>("reason");
    QTest::newRow("fifo") << "fifo" << "pipe (FIFO)";
    QTest::newRow("link to a fifo") << "link-fifo" << "pipe (FIFO)";
    QTest::newRow("device") << "/dev/zero" << "device";
    QTest::newRow("link to a device") << "link-/dev/zero" << "device";
    QTest::newRow("folder") << "folder" << "folder";
    QTest::newRow("missing") << "missing" << "No such file";
}

void TestAtomicFile::readRefusesSpecialFiles()
{
    QFETCH(QString, kind);
    QFETCH(QString, reason);
    QString target = path(QStringLiteral("input"));
    if (kind == QStringLiteral("fifo") || kind == QStringLiteral("link-fifo")) {
        QCOMPARE(::mkfifo(QFile::encodeName(path(QStringLiteral("pipe"))).constData(), 0600), 0);
        if (kind == QStringLiteral("fifo"))
            target = path(QStringLiteral("pipe"));
        else
            QVERIFY(QFile::link(path(QStringLiteral("pipe")), target));
    } else if (kind == QStringLiteral("/dev/zero")) {
        target = kind;
    } else if (kind == QStringLiteral("link-/dev/zero")) {
        QVERIFY(QFile::link(QStringLiteral("/dev/zero"), target));
    } else if (kind == QStringLiteral("folder")) {
        QVERIFY(QDir(m_dir->path()).mkdir(QStringLiteral("input")));
    }
    QByteArray data = "untouched";
    QString error;
    // A FIFO with no writer would block a plain open for ever; the test would time out.
    QVERIFY(!readWholeFile(target, &data, &error));
    QCOMPARE(data, QByteArray("untouched"));
    QVERIFY2(error.contains(reason), qPrintable(error));
}

void TestAtomicFile::readLimit_data()
{
    QTest::addColumn<int>("size");
    QTest::addColumn<bool>("taken");
    QTest::newRow("empty") << 0 << true;
    QTest::newRow("at the limit") << 100 << true;
    QTest::newRow("one byte over") << 101 << false;
}

void TestAtomicFile::readLimit()
{
    QFETCH(int, size);
    QFETCH(bool, taken);
    const QByteArray bytes(size, 'x');
    writeRaw(QStringLiteral("f"), bytes);
    QByteArray data;
    QString error;
    QCOMPARE(readWholeFile(path(QStringLiteral("f")), &data, &error, 100), taken);
    if (taken)
        QCOMPARE(data, bytes);
    else
        QVERIFY2(error.contains(QStringLiteral("too large")), qPrintable(error));
}

void TestAtomicFile::writeRefusesSpecialTargets_data()
{
    QTest::addColumn<QString>("target");
    QTest::addColumn<bool>("throughLink");
    QTest::addColumn<QString>("reason");
    // Devices are made in the test's own folder: a fault here must never cost the machine its
    // /dev/null.
    QTest::newRow("device") << "device" << false << "device";
    QTest::newRow("link to a device") << "device" << true << "device";
    QTest::newRow("fifo") << "fifo" << false << "pipe (FIFO)";
    QTest::newRow("folder") << "folder" << false << "folder";
}

void TestAtomicFile::writeRefusesSpecialTargets()
{
    QFETCH(QString, target);
    QFETCH(bool, throughLink);
    QFETCH(QString, reason);
    if (target == QStringLiteral("fifo")) {
        target = path(target);
        QCOMPARE(::mkfifo(QFile::encodeName(target).constData(), 0600), 0);
    } else if (target == QStringLiteral("folder")) {
        target = path(target);
        QVERIFY(QDir().mkdir(target));
    } else if (target == QStringLiteral("device")) {
        target = path(target);
        // The null device's numbers; making a node needs a privilege a build machine may lack.
        if (::mknod(QFile::encodeName(target).constData(), S_IFCHR | 0666, makedev(1, 3)) != 0)
            QSKIP("this process may not make a device node");
    }
    QString written = target;
    if (throughLink) {
        written = path(QStringLiteral("out.dat"));
        QVERIFY(QFile::link(target, written));
    }
    struct stat before {};
    QCOMPARE(::lstat(QFile::encodeName(written).constData(), &before), 0);
    for (const LinkPolicy links : {LinkPolicy::Follow, LinkPolicy::Replace}) {
        const QString error = writeFileAtomically(written, "data", {links});
        QVERIFY2(error.contains(reason), qPrintable(error));
        struct stat after {};
        QCOMPARE(::lstat(QFile::encodeName(written).constData(), &after), 0);
        QCOMPARE(after.st_mode, before.st_mode); // the node is still what it was
        QCOMPARE(after.st_ino, before.st_ino);
    }
    // No temporary file is left beside what was there.
    QCOMPARE(QDir(m_dir->path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System).size(),
             throughLink ? 2 : 1);
}

void TestAtomicFile::writeFollowsOrReplacesLinks_data()
{
    QTest::addColumn<bool>("replace");
    QTest::newRow("follow") << false;
    QTest::newRow("replace") << true;
}

void TestAtomicFile::writeFollowsOrReplacesLinks()
{
    QFETCH(bool, replace);
    writeRaw(QStringLiteral("elsewhere.txt"), "someone else's file");
    QVERIFY(QFile::link(path(QStringLiteral("elsewhere.txt")), path(QStringLiteral("1.txt"))));
    QCOMPARE(writeFileAtomically(path(QStringLiteral("1.txt")), "new",
                                 {replace ? LinkPolicy::Replace : LinkPolicy::Follow}),
             QString());

    QFile other(path(QStringLiteral("elsewhere.txt")));
    QVERIFY(other.open(QIODevice::ReadOnly));
    QCOMPARE(other.readAll(), replace ? QByteArray("someone else's file") : QByteArray("new"));
    const QFileInfo written(path(QStringLiteral("1.txt")));
    QCOMPARE(written.isSymLink(), !replace);
    QFile file(path(QStringLiteral("1.txt")));
    QVERIFY(file.open(QIODevice::ReadOnly));
    QCOMPARE(file.readAll(), QByteArray("new"));
}

void TestAtomicFile::writeSetsPermissions()
{
    const auto owner = QFileDevice::ReadOwner | QFileDevice::WriteOwner;
    for (const LinkPolicy links : {LinkPolicy::Follow, LinkPolicy::Replace}) {
        const QString file = path(links == LinkPolicy::Follow ? QStringLiteral("a") : QStringLiteral("b"));
        QCOMPARE(writeFileAtomically(file, "secret", {links, owner}), QString());
        struct stat status {};
        QCOMPARE(::stat(QFile::encodeName(file).constData(), &status), 0);
        QCOMPARE(status.st_mode & 0777, mode_t(0600));
    }
}

void TestAtomicFile::displayPathEscapesAndShortens_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<QString>("shown");
    QTest::newRow("plain") << "/tmp/a.dat" << "/tmp/a.dat";
    QTest::newRow("control characters") << QStringLiteral("/tmp/a\nb\x1b[2J.dat") << "/tmp/a\\x0ab\\x1b[2J.dat";
    QTest::newRow("long") << QString(300, QLatin1Char('x'))
                          << QString(58, QLatin1Char('x')) + QStringLiteral("...") + QString(58, QLatin1Char('x'));
}

void TestAtomicFile::displayPathEscapesAndShortens()
{
    QFETCH(QString, path);
    QFETCH(QString, shown);
    QCOMPARE(displayPath(path), shown);
}

QTEST_GUILESS_MAIN(TestAtomicFile)
#include "tst_atomicfile.moc"
