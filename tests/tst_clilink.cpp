// radioprog-cli's link verbs against the simulated radio on a pseudo-terminal.
#include "cli/cli.h"
#include "clirunner.h"
#include "cli/linkverbs.h"
#include "codec/blockmap.h"
#include "codec/hextext.h"
#include "files/datfile.h"
#include "sim/ptyradioserver.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

namespace {

QByteArray bytesOf(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

} // namespace

class TestCliLink : public QObject {
    Q_OBJECT
private:
    QTemporaryDir m_dir;
    QString path(const QString &name) const { return m_dir.filePath(name); }

private slots:
    void initTestCase()
    {
        QVERIFY(m_dir.isValid());
        Cli::LinkVerbs::setBackupFolder(path(QStringLiteral("backups")));
    }

    void writeThenReadGivesTheSameFile()
    {
        PtyRadioServer server(SimulatedRadio(SimulatedRadio::Timing::fast()));
        QVERIFY(server.start());
        // A plan made with convert from a JSON document.
        QFile json(path(QStringLiteral("plan.json")));
        QVERIFY(json.open(QIODevice::WriteOnly));
        json.write(R"({"channels":[{"channel":3,"rx":"145.5","tx":"145.5","decode":"0FF","encode":"0FF"}],
                       "dtmf_groups":["123"]})");
        json.close();
        QCOMPARE(runInProcess({QStringLiteral("convert"), json.fileName(), path(QStringLiteral("plan.dat"))}).code, 0);

        const RunResult written = runInProcess({QStringLiteral("write"), QStringLiteral("--port"), server.devicePath(),
                                 path(QStringLiteral("plan.dat"))});
        QVERIFY2(written.code == 0, qPrintable(written.err));
        const RunResult read = runInProcess({QStringLiteral("read"), QStringLiteral("--port"), server.devicePath(),
                              path(QStringLiteral("back.dat"))});
        QVERIFY2(read.code == 0, qPrintable(read.err));
        QCOMPARE(bytesOf(path(QStringLiteral("back.dat"))), bytesOf(path(QStringLiteral("plan.dat"))));
        // Both images were kept.
        QCOMPARE(QDir(path(QStringLiteral("backups"))).entryList({QStringLiteral("*.dat")}).size(), 2);
    }

    void flagOnAndOff_data()
    {
        QTest::addColumn<QString>("value");
        QTest::addColumn<int>("flag");
        QTest::newRow("on") << QStringLiteral("on") << 0x00;
        QTest::newRow("off") << QStringLiteral("off") << 0x01;
    }
    void flagOnAndOff()
    {
        QFETCH(QString, value);
        QFETCH(int, flag);
        PtyRadioServer server(SimulatedRadio(SimulatedRadio::Timing::fast()));
        QVERIFY(server.start());
        const RunResult r = runInProcess({QStringLiteral("flag"), value, QStringLiteral("--port"), server.devicePath()});
        QVERIFY2(r.code == 0, qPrintable(r.err));
        QVERIFY(server.waitForBytesToRadio(8 + 5 + 1 + 8, 2000));
        QCOMPARE(int(server.flag()), flag);
    }

    void linkFailuresExitOneAndWriteNothing()
    {
        SimulatedRadio::Faults faults;
        faults.silentAfter = 10;
        PtyRadioServer server(SimulatedRadio(SimulatedRadio::Timing::fast(), faults));
        QVERIFY(server.start());
        const QString out = path(QStringLiteral("never.json"));
        const RunResult r = runInProcess({QStringLiteral("read"), QStringLiteral("--port"), server.devicePath(), out});
        QCOMPARE(r.code, 1);
        QVERIFY(r.err.contains(QStringLiteral("Read frequency abnormal!")));
        QVERIFY(!QFile::exists(out));
    }

    void usageErrors_data()
    {
        QTest::addColumn<QStringList>("args");
        QTest::newRow("read without port") << QStringList{QStringLiteral("read"), QStringLiteral("x.dat")};
        QTest::newRow("read without output") << QStringList{QStringLiteral("read"), QStringLiteral("--port"), QStringLiteral("/dev/null")};
        QTest::newRow("unknown pacing") << QStringList{QStringLiteral("read"), QStringLiteral("--port"), QStringLiteral("p"),
                                                        QStringLiteral("--pacing"), QStringLiteral("slow"), QStringLiteral("x.dat")};
        QTest::newRow("negative delay") << QStringList{QStringLiteral("write"), QStringLiteral("--port"), QStringLiteral("p"),
                                                        QStringLiteral("--delay-ms"), QStringLiteral("-5"), QStringLiteral("x.dat")};
        QTest::newRow("flag without value") << QStringList{QStringLiteral("flag"), QStringLiteral("--port"), QStringLiteral("p")};
        QTest::newRow("flag with a number") << QStringList{QStringLiteral("flag"), QStringLiteral("1"), QStringLiteral("--port"), QStringLiteral("p")};
        QTest::newRow("unknown option") << QStringList{QStringLiteral("write"), QStringLiteral("--port"), QStringLiteral("p"),
                                                        QStringLiteral("--fast"), QStringLiteral("x.dat")};
        QTest::newRow("output of unknown type") << QStringList{QStringLiteral("read"), QStringLiteral("--port"), QStringLiteral("p"),
                                                                QStringLiteral("x.txt")};
        QTest::newRow("ports takes nothing") << QStringList{QStringLiteral("ports"), QStringLiteral("extra")};
    }
    void usageErrors()
    {
        QFETCH(QStringList, args);
        QCOMPARE(runInProcess(args).code, 2);
    }

    void writeRefusesABadFileBeforeTheRadio()
    {
        PtyRadioServer server(SimulatedRadio(SimulatedRadio::Timing::fast()));
        QVERIFY(server.start());
        QFile bad(path(QStringLiteral("bad.dat")));
        QVERIFY(bad.open(QIODevice::WriteOnly));
        bad.write("52040010");
        bad.close();
        const RunResult r = runInProcess({QStringLiteral("write"), QStringLiteral("--port"), server.devicePath(), bad.fileName()});
        QCOMPARE(r.code, 3);
        QVERIFY(r.err.contains(QStringLiteral("文件内容出错!")));
        QCOMPARE(server.bytesToRadio(), QByteArray());
    }
};

QTEST_GUILESS_MAIN(TestCliLink)
#include "tst_clilink.moc"
