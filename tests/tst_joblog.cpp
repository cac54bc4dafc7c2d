// The job log's file: its header, its lines as a spreadsheet shows them, and what reads back.
#include "files/joblog.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

namespace {

JobLog::Entry sample()
{
    JobLog::Entry entry;
    // The braces fill the Job's fields in the order they are declared, so reordering the values
    // here or the members in JobLog::Job moves text into other columns.
    entry.job = {QStringLiteral("20261213T101500Z-00af"),
                 QStringLiteral("Wang Fang"),
                 QStringLiteral("港口出租车, \"Harbour\" Taxis"),
                 QStringLiteral("L-1240"),
                 QStringLiteral("/home/dealer/plans/taxis.dat"),
                 QString(64, QLatin1Char('a')),
                 QString(),
                 QStringLiteral("0.1.0")};
    // A UTC time, so the line writes it with a trailing Z, as 2026-12-13T10:17:04Z.
    entry.radio.time = QDateTime(QDate(2026, 12, 13), QTime(10, 17, 4), Qt::UTC);
    entry.radio.port = QStringLiteral("/dev/ttyUSB0");
    entry.radio.adapter = QStringLiteral("Prolific USB-to-Serial Comm Port");
    entry.radio.beforeSha256 = QString(64, QLatin1Char('b'));
    entry.radio.beforeBackup = QStringLiteral("/home/dealer/.local/share/radioprog/backups/x-held.dat");
    entry.radio.result = QStringLiteral("ok");
    entry.radio.checked = true;
    entry.radio.elapsedMs = 10800;
    return entry;
}

// Compares two entries column by column as text, which is what a round trip through the file can
// keep. Qt::ISODate drops milliseconds, so only whole seconds of the time are compared. The flag
// is compared as 0 or 1.
bool sameEntry(const JobLog::Entry &a, const JobLog::Entry &b)
{
    const auto fields = [](const JobLog::Entry &e) {
        return QStringList{e.job.id,
                           e.job.operatorName,
                           e.job.customer,
                           e.job.licence,
                           e.job.plan,
                           e.job.planSha256,
                           e.job.overrideReason,
                           e.job.version,
                           e.radio.time.toString(Qt::ISODate),
                           e.radio.port,
                           e.radio.adapter,
                           e.radio.beforeSha256,
                           e.radio.beforeBackup,
                           e.radio.result,
                           QString::number(e.radio.checked),
                           QString::number(e.radio.elapsedMs)};
    };
    // QStringList equality compares element by element, so a single differing field makes the
    // entries unequal.
    return fields(a) == fields(b);
}

// A file that cannot be opened reads as an empty array, so a missing file compares the same as an
// empty one.
QByteArray readAll(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

} // namespace

class TestJobLog : public QObject {
    Q_OBJECT
private slots:
    // A spreadsheet opening the log shows free text (a port's name, an override's reason, an
    // operator) as text, never runs it as a formula; and the log reads back what went in.
    void freeTextIsTextAndReadsBack_data()
    {
        // port and reason are what goes into the entry; cell and reasonCell are the exact text
        // each must take in the written line.
        QTest::addColumn<QString>("port");
        QTest::addColumn<QString>("cell");
        QTest::addColumn<QString>("reason");
        QTest::addColumn<QString>("reasonCell");
        QTest::newRow("device") << QStringLiteral("/dev/ttyUSB0") << QStringLiteral("/dev/ttyUSB0")
                                << QString() << QString();
        // A cell that starts with '=' gets a leading apostrophe, so the spreadsheet shows it as
        // text.
        QTest::newRow("DDE") << QStringLiteral("=cmd|'/C x'!A0") << QStringLiteral("'=cmd|'/C x'!A0")
                             << QString() << QString();
        // A leading '-' is treated like '=': it also gets the apostrophe.
        QTest::newRow("minus") << QStringLiteral("-1+1") << QStringLiteral("'-1+1") << QString() << QString();
        // A leading tab also gets the apostrophe. Because the text holds a comma, the whole cell,
        // apostrophe included, is then put in double quotes.
        QTest::newRow("tab, quoted for its comma")
            << QStringLiteral("\t@a,b") << QStringLiteral("\"'\t@a,b\"") << QString() << QString();
        // Plain text with a comma is only quoted, with no apostrophe.
        QTest::newRow("reason") << QStringLiteral("COM3") << QStringLiteral("COM3")
                                << QStringLiteral("Test site, licence applied for")
                                << QStringLiteral("\"Test site, licence applied for\"");
        QTest::newRow("reason as a formula")
            << QStringLiteral("COM3") << QStringLiteral("COM3") << QStringLiteral("=HYPERLINK(1)")
            << QStringLiteral("'=HYPERLINK(1)");
        // A line break inside the reason is kept inside quotes, so parse must read one record
        // across two physical lines.
        QTest::newRow("reason over two lines")
            << QStringLiteral("COM3") << QStringLiteral("COM3") << QStringLiteral("site test\nweek 2")
            << QStringLiteral("\"site test\nweek 2\"");
    }
    void freeTextIsTextAndReadsBack()
    {
        QFETCH(QString, port);
        QFETCH(QString, cell);
        QFETCH(QString, reason);
        QFETCH(QString, reasonCell);
        JobLog::Entry entry = sample();
        entry.radio.port = port;
        entry.job.overrideReason = reason;
        const QString line = JobLog::line(entry);
        // The port's column sits just before the adapter, which in the sample starts with
        // "Prolific". The match therefore pins the cell's exact text and its place.
        QVERIFY(line.contains(QLatin1Char(',') + cell + QStringLiteral(",Prolific")));
        // The override is the column before the version, which ends the line with a newline.
        QVERIFY(line.endsWith(QLatin1Char(',') + reasonCell + QStringLiteral(",0.1.0\n")));
        // Reading back must remove the apostrophe and the quoting again, or sameEntry would see a
        // different port or reason.
        const Result<JobLog::Read> read = JobLog::parse(JobLog::header() + QLatin1Char('\n') + line);
        QVERIFY2(read.ok(), qPrintable(read.error));
        QCOMPARE(read.value.entries.size(), 1);
        QVERIFY(sameEntry(read.value.entries.first(), entry));
    }

    void lineHasEveryColumnInItsPlace()
    {
        // The header fixes the column order that line, parse and check all rely on.
        QCOMPARE(JobLog::header(),
                 QStringLiteral("time,job,operator,customer,licence,plan,plan_sha256,port,adapter,"
                                "before_sha256,before_backup,result,checked,seconds,override,"
                                "version"));
        // Expected line: time with Z, customer quoted with doubled quotes, checked as "yes", 10800
        // ms as 10.8, empty override, then the version.
        QCOMPARE(
            JobLog::line(sample()),
            QStringLiteral("2026-12-13T10:17:04Z,20261213T101500Z-00af,Wang Fang,"
                           "\"港口出租车, \"\"Harbour\"\" Taxis\",L-1240,/home/dealer/plans/taxis.dat,%1,"
                           "/dev/ttyUSB0,Prolific USB-to-Serial Comm Port,%2,"
                           "/home/dealer/.local/share/radioprog/backups/x-held.dat,ok,yes,10.8,,0.1.0\n")
                .arg(QString(64, QLatin1Char('a')), QString(64, QLatin1Char('b'))));
    }

    // The header goes into a new or empty file once; later lines are only added after it.
    void appendAddsTheHeaderOnce_data()
    {
        QTest::addColumn<bool>("existsEmpty");
        QTest::newRow("a new file") << false;
        QTest::newRow("an empty file") << true;
    }
    void appendAddsTheHeaderOnce()
    {
        QFETCH(bool, existsEmpty);
        QTemporaryDir dir;
        const QString log = dir.filePath(QStringLiteral("jobs.csv"));
        // For the "an empty file" row, the file is created with zero bytes; it is closed when the
        // QFile goes out of scope, before the log is checked.
        if (existsEmpty) {
            QFile file(log);
            QVERIFY(file.open(QIODevice::WriteOnly));
        }
        // Both a missing file and a zero-byte file pass the check.
        QVERIFY(JobLog::check(log).ok());
        QVERIFY(JobLog::append(log, sample()).ok());
        const QByteArray first = readAll(log);
        JobLog::Entry second = sample();
        second.radio.result = QStringLiteral("failed");
        QVERIFY(JobLog::append(log, second).ok());
        const QByteArray both = readAll(log);
        // The second append only adds bytes after what the first wrote.
        QVERIFY(both.startsWith(first));
        // The header is written once, by the first append, and not again for the second entry.
        QCOMPARE(both.count(JobLog::header().toUtf8()), 1);
        const Result<JobLog::Read> read = JobLog::load(log);
        QVERIFY(read.ok());
        QCOMPARE(read.value.entries.size(), 2);
        // Entries read back in file order, so index 1 is the second append.
        QCOMPARE(read.value.entries.at(1).radio.result, QStringLiteral("failed"));
    }

    // A file that is not a job log (an older fleet log, a channel table) takes no line: the job
    // stops before it starts, and the file stays as it was.
    void aFileOfAnotherKindIsRefusedAndKept()
    {
        QTemporaryDir dir;
        const QString log = dir.filePath(QStringLiteral("fleet.csv"));
        // Looks like a record line but has no header above it, so the first line does not match
        // the header.
        const QByteArray before =
            "2026-11-02T09:00:00Z,/dev/ttyUSB0,ok,10.8,yes," + QByteArray(64, 'a') + ",\n";
        {
            QFile file(log);
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write(before);
        }
        const QString refusal = QStringLiteral(
            "it is not a radioprog job log (its first line is not the log's header), so no line "
            "is added to it; choose a new file");
        // check and append refuse with the same words; load uses its own sentence for the same
        // cause.
        QCOMPARE(JobLog::check(log).error, refusal);
        QCOMPARE(JobLog::append(log, sample()).error, refusal);
        // The refused append left every byte of the file as it was.
        QCOMPARE(readAll(log), before);
        QCOMPARE(JobLog::load(log).error,
                 QStringLiteral("This is not a radioprog job log: its first line is not the log's header."));
    }

    // Reading a log: a line that is not a record is named and skipped, the rest is read; a header
    // written twice (two programs starting the file at once) is no record.
    void parseSkipsWhatIsNoRecord()
    {
        const QString header = JobLog::header() + QLatin1Char('\n');
        const QString line = JobLog::line(sample());
        const Result<JobLog::Read> read =
            JobLog::parse(header + line + header + QStringLiteral("half,a,line\n") + line);
        QVERIFY2(read.ok(), qPrintable(read.error));
        QCOMPARE(read.value.entries.size(), 2);
        QCOMPARE(read.value.skipped, QStringList{QStringLiteral("Line 4: not a line of the job log")});
    }

    void monthlyPathAndJobIds()
    {
        // The name comes from the year and month alone, so 31 March gives jobs-2026-03.csv.
        QCOMPARE(JobLog::monthlyPath(QStringLiteral("/data"), QDate(2026, 3, 31)),
                 QDir(QStringLiteral("/data")).filePath(QStringLiteral("jobs-2026-03.csv")));
        const QDateTime start(QDate(2026, 12, 13), QTime(10, 15, 0), Qt::UTC);
        const QString id = JobLog::newJobId(start);
        // 21 characters are the 16 of the UTC stamp "20261213T101500Z", a dash, and four more
        // characters.
        QVERIFY2(id.startsWith(QStringLiteral("20261213T101500Z-")) && id.size() == 21, qPrintable(id));
    }
};

// Runs the tests without a GUI application, since nothing here needs widgets.
QTEST_GUILESS_MAIN(TestJobLog)
#include "tst_joblog.moc"
