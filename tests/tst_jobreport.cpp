// The job report: a section per job in time order with every radio and both hashes, the filters,
// the PDF that radioprog-cli writes read back with pdftotext, the verb's refusals, and the window's
// command driven through its dialogs.
#include "accessfixtures.h"
#include "clirunner.h"
#include "editor/jobreportcommand.h"
#include "files/joblog.h"
#include "sheet/jobreport.h"

#include <QCheckBox>
#include <QComboBox>
#include <QCryptographicHash>
#include <QDateEdit>
#include <QFileDialog>
#include <QMainWindow>
#include <QPdfWriter>
#include <QProcess>
#include <QRegularExpression>
#include <QStatusBar>
#include <QTest>

using namespace Qt::StringLiterals;

namespace {

// Mixes Chinese and Latin letters, so the HTML, the PDF and pdftotext must all keep Chinese text.
const QString kTitle = QStringLiteral("海港通信 Radio Shop");
const QString kChineseCustomer = QStringLiteral("深圳安保公司");

// Hex of the SHA-256 of a short text: 64 lower-case characters, used as the plan and "before"
// hashes.
QString sha(const char *text)
{
    return QString::fromLatin1(QCryptographicHash::hash(text, QCryptographicHash::Sha256).toHex());
}

// A radio with a fixed adapter and a 41200 ms run. It counts as checked only when its result is
// "ok".
JobLog::Radio radio(const QDateTime &time, const char *port, const char *result, const char *before)
{
    JobLog::Radio r;
    r.time = time;
    r.port = QString::fromLatin1(port);
    r.adapter = QStringLiteral("FT232R USB UART");
    r.beforeSha256 = sha(before);
    r.result = QString::fromLatin1(result);
    r.checked = r.result == QStringLiteral("ok");
    r.elapsedMs = 41200;
    return r;
}

// A UTC time in December 2026 on the given day.
QDateTime utc(int day, int hour, int minute, int second)
{
    return QDateTime(QDate(2026, 12, day), QTime(hour, minute, second), Qt::UTC);
}

// Two jobs, the later one first in the file: a fleet of three radios for a Chinese customer, one
// of them failed, late on 10 December (UTC); and a clone from a master radio just after midnight.
QList<JobLog::Entry> fixture()
{
    // The fleet job's plan is a file path, and the report should show only its file name,
    // site.json.
    const JobLog::Job fleet{QStringLiteral("20261210T235800Z-00a1"),
                            QStringLiteral("Li Wei"),
                            kChineseCustomer,
                            QStringLiteral("粤无 2026-001"),
                            QStringLiteral("/home/dealer/plans/site.json"),
                            sha("site plan"),
                            QString(),
                            QStringLiteral("0.1.0")};
    // The clone's plan is kFromPort followed by a port, so the report names the master radio
    // rather than a file. It has no operator and does give an override reason.
    const JobLog::Job clone{QStringLiteral("20261211T000000Z-0b22"),
                            QString(),
                            QStringLiteral("Harbour Taxis"),
                            QStringLiteral("HT-77"),
                            JobLog::kFromPort + QStringLiteral("/dev/ttyUSB0"),
                            sha("master radio"),
                            QStringLiteral("licence renewal is on its way"),
                            QStringLiteral("0.1.0")};
    // The clone is first in the file though it is later. The fleet's radios are out of time order
    // too: /dev/ttyUSB2, at 23:58:20, is the earliest and comes last.
    return {{clone, radio(utc(11, 0, 0, 45), "/dev/ttyUSB3", "ok", "before 3")},
            {fleet, radio(utc(10, 23, 58, 50), "/dev/ttyUSB0", "ok", "before 0")},
            {fleet, radio(utc(10, 23, 58, 52), "/dev/ttyUSB1", "ok", "before 1")},
            {fleet, radio(utc(10, 23, 58, 20), "/dev/ttyUSB2", "failed", "before 2")}};
}

// Writes the header and then each entry as JobLog writes it. An empty list gives a log with only
// the header.
QByteArray logText(const QList<JobLog::Entry> &entries)
{
    QString text = JobLog::header() + QLatin1Char('\n');
    for (const JobLog::Entry &entry : entries)
        text += JobLog::line(entry);
    return text.toUtf8();
}

QStringList ports(const QList<JobLog::Entry> &entries)
{
    QStringList list;
    for (const JobLog::Entry &entry : entries)
        list << entry.radio.port;
    return list;
}

// The table row of html that names port, "" when there is none.
QString rowOf(const QString &html, const QString &port)
{
    // Splitting on "<tr>" gives one piece per row. A port matches only as the whole text of a
    // cell, so "/dev/ttyUSB1" does not match a cell holding "/dev/ttyUSB10".
    for (const QString &row : html.split(QStringLiteral("<tr>"))) {
        if (row.contains(QStringLiteral(">%1</td>").arg(port)))
            return row;
    }
    return {};
}

// Runs pdftotext with -layout and "-" as output, so the text comes on standard output. It waits up
// to 30 s. Without pdftotext the text is empty, so callers check for the program first.
QString pdfText(const QString &pdf)
{
    QProcess p;
    p.start(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), pdf, QStringLiteral("-")});
    p.waitForFinished(30000);
    return QString::fromUtf8(p.readAllStandardOutput());
}

// The local zone is UTC, so the report adds no local-time line unless a test sets another zone.
JobReport::Heading heading(const JobReport::Filter &filter = {})
{
    return {kTitle, QStringLiteral("jobs-2026-12.csv"), QDate(2026, 12, 13), filter, QTimeZone::utc()};
}

} // namespace

class TestJobReport : public QObject {
    Q_OBJECT
private:
    // One folder for the whole test object. Files written here stay until the object is destroyed.
    QTemporaryDir m_dir;
    QString path(const QString &name) const { return m_dir.filePath(name); }
    // Writes the bytes under the shared folder and returns the full path.
    QString writtenLog(const QString &name, const QByteArray &text) const
    {
        AccessFixtures::writeBytes(path(name), text);
        return path(name);
    }

private slots:
    void initTestCase()
    {
        // Eight hours ahead of UTC: a day taken in local time instead of UTC moves the fleet, late on
        // 10 December UTC, to the 11th.
        qputenv("TZ", "Asia/Shanghai");
        AccessFixtures::prepareAccessTests();
        // Later tests write into m_dir, so a folder that could not be made fails here first.
        QVERIFY(m_dir.isValid());
    }

    // Every radio's row holds its port, its result, the hash of what was written and of what the
    // radio held before.
    void everyRadioWithBothHashes()
    {
        const QList<JobLog::Entry> entries = fixture();
        const QString html = JobReport::html(entries, heading());
        QVERIFY(html.contains(kTitle));
        QVERIFY(html.contains(kChineseCustomer));
        for (const JobLog::Entry &entry : entries) {
            // Each radio must have its own row, found by its port.
            const QString row = rowOf(html, entry.radio.port);
            QVERIFY2(!row.isEmpty(), qPrintable(entry.radio.port));
            // The result must be a whole cell, not merely text somewhere in the row.
            QVERIFY2(row.contains(QStringLiteral("<td>%1</td>").arg(entry.radio.result)), qPrintable(row));
            QVERIFY2(row.contains(entry.job.planSha256), qPrintable(row));
            QVERIFY2(row.contains(entry.radio.beforeSha256), qPrintable(row));
        }
    }

    // The jobs in the order of their first radio, each one's radios in time order, whatever the
    // file's order; the clone names its master radio, a file plan only its file name.
    void jobsInTimeOrder()
    {
        // The fleet comes first: its earliest radio, on the 10th at 23:58:20, is before the
        // clone's on the 11th at 00:00:45, though the file lists the clone first.
        const QList<JobReport::Job> jobs = JobReport::jobs(fixture());
        QCOMPARE(jobs.size(), 2);
        QCOMPARE(jobs.at(0).job.customer, kChineseCustomer);
        QStringList fleet;
        for (const JobLog::Radio &r : jobs.at(0).radios)
            fleet << r.port;
        // Time order of the fleet: 23:58:20, 23:58:50, 23:58:52.
        QCOMPARE(fleet, QStringList({u"/dev/ttyUSB2"_s, u"/dev/ttyUSB0"_s, u"/dev/ttyUSB1"_s}));
        QCOMPARE(JobReport::summary(jobs.at(0)), QStringLiteral("3 radios: 2 ok, 1 failed"));
        QCOMPARE(JobReport::summary(jobs.at(1)), QStringLiteral("1 radio: 1 ok"));

        const QString html = JobReport::html(fixture(), heading());
        // The report follows the sorted order too: the fleet's /dev/ttyUSB2 is before the clone's
        // /dev/ttyUSB3.
        QVERIFY(html.indexOf(QStringLiteral("/dev/ttyUSB2")) < html.indexOf(QStringLiteral("/dev/ttyUSB3")));
        QVERIFY(html.contains(QStringLiteral("copied from the radio on /dev/ttyUSB0")));
        QVERIFY(html.contains(QStringLiteral("site.json")));
        // The plan's folders are left out, so no part of /home/dealer shows.
        QVERIFY(!html.contains(QStringLiteral("/home/dealer")));
        QVERIFY(html.contains(QStringLiteral("licence renewal is on its way")));
    }

    void summary_data()
    {
        QTest::addColumn<QStringList>("results");
        QTest::addColumn<QString>("summary");
        QTest::newRow("one failed") << QStringList{u"failed"_s} << u"1 radio: 1 failed"_s;
        QTest::newRow("all ok") << QStringList{u"ok"_s, u"ok"_s} << u"2 radios: 2 ok"_s;
        // Counts come as ok, failed, cancelled whatever order the radios have.
        QTest::newRow("failed before ok") << QStringList{u"failed"_s, u"ok"_s, u"cancelled"_s, u"ok"_s}
                                          << u"4 radios: 2 ok, 1 failed, 1 cancelled"_s;
        // Results of other kinds follow, in the order they first appear: here paused, then lost.
        QTest::newRow("results of no known kind")
            << QStringList{u"ok"_s, u"paused"_s, u"failed"_s, u"cancelled"_s, u"lost"_s}
            << u"5 radios: 1 ok, 1 failed, 1 cancelled, 1 paused, 1 lost"_s;
    }

    // How many radios, then how many of each result, the usual ones first.
    void summary()
    {
        QFETCH(QStringList, results);
        QFETCH(QString, summary);
        // A job with radios only and its other fields left default is enough for the summary.
        JobReport::Job job;
        for (const QString &result : results)
            job.radios << radio(utc(12, 9, 0, 0), "/dev/ttyUSB0", qPrintable(result), "before");
        QCOMPARE(JobReport::summary(job), summary);
    }

    void filters_data()
    {
        QTest::addColumn<QDate>("since");
        QTest::addColumn<QString>("customer");
        QTest::addColumn<QStringList>("ports");
        // Expected lists keep the file's order, with the clone's /dev/ttyUSB3 first, because
        // filtered does not sort.
        const QStringList all{u"/dev/ttyUSB3"_s, u"/dev/ttyUSB0"_s, u"/dev/ttyUSB1"_s, u"/dev/ttyUSB2"_s};
        const QStringList fleet{u"/dev/ttyUSB0"_s, u"/dev/ttyUSB1"_s, u"/dev/ttyUSB2"_s};
        const QStringList clone{u"/dev/ttyUSB3"_s};
        QTest::newRow("none") << QDate() << QString() << all;
        QTest::newRow("since the fleet's day") << QDate(2026, 12, 10) << QString() << all;
        // The fleet ran on the 10th at 23:58 UTC, which is already the 11th in the Shanghai zone
        // set in initTestCase. Dropping it shows the day is taken in UTC.
        QTest::newRow("since the next day, UTC") << QDate(2026, 12, 11) << QString() << clone;
        QTest::newRow("since after every job") << QDate(2026, 12, 12) << QString() << QStringList();
        // The customer matches without regard to case.
        QTest::newRow("customer in other case") << QDate() << QStringLiteral("harbour TAXIS") << clone;
        // Blanks around the typed name are ignored.
        QTest::newRow("customer with blanks") << QDate() << QStringLiteral(" Harbour Taxis ") << clone;
        // Only a whole name matches, so "Harbour" keeps nothing.
        QTest::newRow("part of a customer") << QDate() << QStringLiteral("Harbour") << QStringList();
        QTest::newRow("Chinese customer") << QDate() << kChineseCustomer << fleet;
        // Both filters must pass: the fleet fails the date and the clone fails the customer.
        QTest::newRow("both") << QDate(2026, 12, 11) << kChineseCustomer << QStringList();
    }

    // The entries kept, and only their radios in the report.
    void filters()
    {
        QFETCH(QDate, since);
        QFETCH(QString, customer);
        QFETCH(QStringList, ports);
        // A null date and an empty customer each mean that filter keeps everything, as the "none"
        // row shows.
        const JobReport::Filter filter{since, customer};
        QCOMPARE(::ports(JobReport::filtered(fixture(), filter)), ports);
        const QString html = JobReport::html(fixture(), heading(filter));
        // Each radio has a row in the report exactly when the filter keeps it.
        for (const JobLog::Entry &entry : fixture())
            QCOMPARE(!rowOf(html, entry.radio.port).isEmpty(), ports.contains(entry.radio.port));
    }

    // The time as the log keeps it, and the local time below where that is not UTC.
    void localTime()
    {
        JobReport::Heading shanghai = heading();
        // Shanghai is eight hours ahead, so 00:00:45Z becomes 08:00:45 local time.
        shanghai.localZone = QTimeZone(QByteArrayLiteral("Asia/Shanghai"));
        QVERIFY(shanghai.localZone.isValid());
        const QString row = rowOf(JobReport::html(fixture(), shanghai), QStringLiteral("/dev/ttyUSB3"));
        QVERIFY2(row.contains(QStringLiteral("2026-12-11T00:00:45Z")), qPrintable(row));
        QVERIFY2(row.contains(QStringLiteral("2026-12-11 08:00:45 local time")), qPrintable(row));
        // With heading() the zone is UTC, and no local-time line is written.
        QVERIFY(!JobReport::html(fixture(), heading()).contains(QStringLiteral("local time")));
    }

    // radioprog-cli report writes a PDF whose text holds the title, the customer and every radio's
    // port and hashes, whole.
    void cliPdfHoldsEveryRadio()
    {
        const QString log = writtenLog(QStringLiteral("pdf-jobs.csv"), logText(fixture()));
        const QString pdf = path(QStringLiteral("report.pdf"));
        QProcess cli;
        // RADIOPROG_CLI_PATH is a macro that gives the path of the command-line program.
        cli.start(QStringLiteral(RADIOPROG_CLI_PATH),
                  {QStringLiteral("report"), log, pdf, QStringLiteral("--title"), kTitle});
        QVERIFY(cli.waitForFinished(60000));
        QCOMPARE(cli.exitCode(), 0);
        // "%PDF-" opens every PDF file, so this checks the type before any text check.
        QVERIFY(AccessFixtures::fileBytes(pdf).startsWith("%PDF-"));
        // The skip comes after the exit code and type checks, so they still run without pdftotext.
        if (QStandardPaths::findExecutable(QStringLiteral("pdftotext")).isEmpty())
            QSKIP("pdftotext (poppler-utils) is not installed: the PDF's text is not checked");
        const QString text = pdfText(pdf);
        QVERIFY2(text.contains(kTitle), qPrintable(text));
        QVERIFY2(text.contains(kChineseCustomer), qPrintable(text));
        QVERIFY2(text.contains(QStringLiteral("3 radios: 2 ok, 1 failed")), qPrintable(text));
        for (const JobLog::Entry &entry : fixture()) {
            QVERIFY2(text.contains(entry.radio.port), qPrintable(entry.radio.port));
            QVERIFY2(text.contains(entry.job.planSha256), qPrintable(entry.job.planSha256));
            QVERIFY2(text.contains(entry.radio.beforeSha256), qPrintable(entry.radio.beforeSha256));
        }
    }

    // On a portrait page, as the print dialog may choose, the type gets smaller until the tables fit:
    // every hash is still whole on the page.
    void portraitPageHoldsEveryHash()
    {
        if (QStandardPaths::findExecutable(QStringLiteral("pdftotext")).isEmpty())
            QSKIP("pdftotext (poppler-utils) is not installed: the PDF's text is not checked");
        QList<JobLog::Entry> entries = fixture();
        // The widest adapter name a system gives.
        entries[1].radio.adapter =
            QStringLiteral("USB-Serial Controller D (Prolific Technology Inc.) PL2303HXD");
        const QString pdf = path(QStringLiteral("portrait.pdf"));
        {
            QPdfWriter writer(pdf);
            // A4 portrait with no margins: the narrowest page the report must fit.
            writer.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait, QMarginsF()));
            // The writer is destroyed when this scope closes, before pdftotext reads the file.
            QVERIFY(JobReport::print(entries, heading(), &writer));
        }
        // Text past the page's edge is still in the PDF: each word's box must be on the page.
        QProcess p;
        p.start(QStringLiteral("pdftotext"), {QStringLiteral("-bbox"), pdf, QStringLiteral("-")});
        p.waitForFinished(30000);
        const QString boxes = QString::fromUtf8(p.readAllStandardOutput());
        // Takes the first page's width in points. A4 portrait is about 595, so more than 500 shows
        // the width was read.
        const double pageWidth = QRegularExpression(QStringLiteral("<page width=\"([0-9.]+)\""))
                                     .match(boxes)
                                     .captured(1)
                                     .toDouble();
        QVERIFY(pageWidth > 500);
        QHash<QString, double> rightEdges;
        // Captures each word's right edge and its text.
        auto words = QRegularExpression(QStringLiteral("<word xMin=\"[0-9.]+\" yMin=\"[0-9.]+\" "
                                                       "xMax=\"([0-9.]+)\" yMax=\"[0-9.]+\">([^<]*)</word>"))
                         .globalMatch(boxes);
        while (words.hasNext()) {
            const auto word = words.next();
            // A hash or port can appear on several rows, so each word keeps its largest right
            // edge.
            rightEdges[word.captured(2)] =
                std::max(rightEdges.value(word.captured(2)), word.captured(1).toDouble());
        }
        for (const JobLog::Entry &entry : entries) {
            // Each hash and port must be a single word, so it was not broken, and must end inside
            // the page.
            for (const QString &whole : {entry.job.planSha256, entry.radio.beforeSha256, entry.radio.port}) {
                QVERIFY2(rightEdges.contains(whole), qPrintable(whole));
                QVERIFY2(rightEdges.value(whole) <= pageWidth, qPrintable(whole));
            }
        }
    }

    // The report and the verb's messages in Chinese where the system speaks it.
    void cliSpeaksChinese()
    {
        const QString log = writtenLog(QStringLiteral("zh-jobs.csv"), logText(fixture()));
        const QString html = path(QStringLiteral("zh.html"));
        QProcess cli;
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        // Both variables are set only for the child process, so the test's own language is
        // unchanged.
        environment.insert(QStringLiteral("LANGUAGE"), QStringLiteral("zh_CN"));
        environment.insert(QStringLiteral("LANG"), QStringLiteral("zh_CN.UTF-8"));
        cli.setProcessEnvironment(environment);
        cli.start(QStringLiteral(RADIOPROG_CLI_PATH), {QStringLiteral("report"), log, html});
        QVERIFY(cli.waitForFinished(60000));
        QCOMPARE(cli.exitCode(), 0);
        const QString page = QString::fromUtf8(AccessFixtures::fileBytes(html));
        QVERIFY(page.contains(QStringLiteral("3 台对讲机：2 台成功，1 台失败")));
        QVERIFY(page.contains(QStringLiteral("复制自 /dev/ttyUSB0 上的对讲机")));
        // The same QProcess is started again once the first run has finished. A date in 2027
        // leaves no job, so no report is written.
        cli.start(
            QStringLiteral(RADIOPROG_CLI_PATH),
            {QStringLiteral("report"), log, html, QStringLiteral("--since"), QStringLiteral("2027-01-01")});
        QVERIFY(cli.waitForFinished(60000));
        QCOMPARE(cli.exitCode(), int(Cli::ReportEmpty));
        QVERIFY(QString::fromUtf8(cli.readAllStandardError()).contains(QStringLiteral("未写入报告")));
    }

    // A line that is not a record is left out with a warning; the rest is reported.
    void cliWarnsOfSkippedLines()
    {
        const QString log =
            writtenLog(QStringLiteral("skipped.csv"), logText(fixture()) + "written by hand,not a record\n");
        const QString html = path(QStringLiteral("skipped.html"));
        const RunResult run = runInProcess({QStringLiteral("report"), log, html});
        QCOMPARE(run.code, int(Cli::Success));
        // The warning names the log file and the line number of the skipped line.
        QVERIFY2(run.err.contains(QStringLiteral("skipped.csv: warning: Line 6:")), qPrintable(run.err));
        QVERIFY(QString::fromUtf8(AccessFixtures::fileBytes(html)).contains(QStringLiteral("/dev/ttyUSB2")));
    }

    void cliRefusals_data()
    {
        // The rows give 2 for bad arguments, 3 for a file that cannot be read or written, and 4
        // when no job is left to report.
        QTest::addColumn<QStringList>("arguments"); // LOG, EMPTY, FOREIGN stand for the fixtures' logs
        QTest::addColumn<QString>("output");
        QTest::addColumn<int>("code");
        QTest::addColumn<QString>("message");
        const QString out = QStringLiteral("out.html");
        QTest::newRow("month out of range")
            << QStringList{u"LOG"_s, out, u"--since"_s, u"2026-13-01"_s} << out << 2
            << u"--since takes a date as yyyy-MM-dd (2026-12-01), not 2026-13-01"_s;
        QTest::newRow("date in another order")
            << QStringList{u"LOG"_s, out, u"--since"_s, u"11/12/2026"_s} << out << 2 << u"not 11/12/2026"_s;
        QTest::newRow("since without a date")
            << QStringList{u"LOG"_s, out, u"--since"_s} << out << 2 << u"--since needs a value"_s;
        QTest::newRow("customer without a name") << QStringList{u"LOG"_s, out, u"--customer"_s, u""_s} << out
                                                 << 2 << u"--customer needs a value"_s;
        QTest::newRow("unknown option") << QStringList{u"LOG"_s, out, u"--sinse"_s, u"2026-12-01"_s} << out
                                        << 2 << u"unknown option --sinse"_s;
        QTest::newRow("one file only")
            << QStringList{u"LOG"_s} << out << 2 << u"Usage: radioprog-cli report"_s;
        // Only a .pdf or .html output is accepted; the type is taken from the file's ending.
        QTest::newRow("output of another type")
            << QStringList{u"LOG"_s, u"out.txt"_s} << QStringLiteral("out.txt") << 2
            << u"unknown report type; use a .pdf or .html file"_s;
        QTest::newRow("output in a missing folder")
            << QStringList{u"LOG"_s, u"missing/out.html"_s} << u"missing/out.html"_s << 3 << u"missing"_s;
        QTest::newRow("missing log") << QStringList{u"nowhere.csv"_s, out} << out << 3 << u"nowhere.csv"_s;
        QTest::newRow("foreign file")
            << QStringList{u"FOREIGN"_s, out} << out << 3 << u"not a radioprog job log"_s;
        QTest::newRow("log without a job")
            << QStringList{u"EMPTY"_s, out} << out << 4 << u"the log holds no job; no report was written"_s;
        // Every job is before 12 December, so none passes the date filter.
        QTest::newRow("no job since") << QStringList{u"LOG"_s, out, u"--since"_s, u"2026-12-12"_s} << out << 4
                                      << u"no job matches --since 2026-12-12; no report was written"_s;
        QTest::newRow("no such customer") << QStringList{u"LOG"_s, out, u"--customer"_s, u"Harbour"_s} << out
                                          << 4 << u"no job matches --customer Harbour"_s;
    }

    // Each refusal says why, with the CLI's exit status, and writes nothing.
    void cliRefusals()
    {
        QFETCH(QStringList, arguments);
        QFETCH(QString, output);
        QFETCH(int, code);
        QFETCH(QString, message);
        QTemporaryDir dir;
        const QString log = dir.filePath(QStringLiteral("jobs.csv"));
        AccessFixtures::writeBytes(log, logText(fixture()));
        const QString empty = dir.filePath(QStringLiteral("empty.csv"));
        AccessFixtures::writeBytes(empty, logText({}));
        const QString foreign = dir.filePath(QStringLiteral("channels.csv"));
        AccessFixtures::writeBytes(foreign, "Location,Name,Frequency\n1,Gate,438.500\n");
        // Placeholders become the fixture logs. Other .csv names and the output name are put
        // inside the temporary folder, so nowhere.csv is a missing file and missing/out.html
        // points into a folder that does not exist.
        for (QString &a : arguments) {
            if (a == QStringLiteral("LOG"))
                a = log;
            else if (a == QStringLiteral("EMPTY"))
                a = empty;
            else if (a == QStringLiteral("FOREIGN"))
                a = foreign;
            else if (a.endsWith(QStringLiteral(".csv")) || a == output)
                a = dir.filePath(a);
        }
        const RunResult run = runInProcess(QStringList{QStringLiteral("report")} + arguments);
        QCOMPARE(run.code, code);
        QVERIFY2(run.err.contains(message), qPrintable(run.err));
        // Even a refused run must leave no output file behind, including the "one file only" row,
        // whose output was never given.
        QVERIFY(!QFileInfo::exists(dir.filePath(output)));
    }

    // A log that happens to end in .html is never replaced by its own report.
    void cliKeepsTheLog()
    {
        const QByteArray text = logText(fixture());
        const QString log = writtenLog(QStringLiteral("log.html"), text);
        // The same path is given as the log and the output, and this is refused as a usage error.
        const RunResult run = runInProcess({QStringLiteral("report"), log, log});
        QCOMPARE(run.code, int(Cli::UsageError));
        QCOMPARE(AccessFixtures::fileBytes(log), text);
    }

    // The window's command: the file dialog opens on this month's log in the data folder; the
    // options keep the radios since a day; the report is saved where the user says, and the window
    // says so.
    void windowCommandSavesTheReport()
    {
        QTemporaryDir data;
        // The log sits at this month's path in the data folder, where the command's file dialog is
        // expected to open.
        const QString log = JobLog::monthlyPath(data.path(), QDate::currentDate());
        AccessFixtures::writeBytes(log, logText(fixture()));
        // Given without an ending, the report is saved with ".pdf" added.
        const QString pdf = path(QStringLiteral("window-report"));
        QMainWindow window;
        QString openedIn;
        // The answers are given in the order the dialogs appear: open the log, set the options,
        // choose where to save.
        const QList<AccessFixtures::Answer> answers{
            {QStringLiteral("QFileDialog"),
             [&](QWidget *dialog) {
                 // Records the dialog's folder before choosing the file.
                 openedIn = qobject_cast<QFileDialog *>(dialog)->directory().absolutePath();
                 AccessFixtures::chooseFile(dialog, log);
             }},
            {QStringLiteral("jobReportDialog"),
             [](QWidget *dialog) {
                 // Since 11 December, only the clone's /dev/ttyUSB3 is kept.
                 dialog->findChild<QCheckBox *>(QStringLiteral("sinceBox"))->setChecked(true);
                 dialog->findChild<QDateEdit *>(QStringLiteral("sinceDate"))->setDate(QDate(2026, 12, 11));
                 AccessFixtures::clickNamed(dialog, QStringLiteral("saveButton"));
             }},
            {QStringLiteral("QFileDialog"), [pdf](QWidget *dialog) {
                 AccessFixtures::chooseFile(dialog, pdf);
             }}};
        // Runs the command, answers each modal window as it appears, and returns the windows that
        // were met.
        const auto met = AccessFixtures::answerModals(
            answers, [&] { JobReportCommand::run(&window, data.path(), kTitle); });
        QCOMPARE(AccessFixtures::namesOf(met),
                 QStringList({u"QFileDialog"_s, u"jobReportDialog"_s, u"QFileDialog"_s}));
        QCOMPARE(openedIn, QDir(data.path()).absolutePath());
        QVERIFY(AccessFixtures::fileBytes(pdf + QStringLiteral(".pdf")).startsWith("%PDF-"));
        // The status bar names the saved file, including the added ending.
        QVERIFY(window.statusBar()->currentMessage().contains(QStringLiteral("window-report.pdf")));
        if (QStandardPaths::findExecutable(QStringLiteral("pdftotext")).isEmpty())
            QSKIP("pdftotext (poppler-utils) is not installed: the PDF's text is not checked");
        const QString text = pdfText(pdf + QStringLiteral(".pdf"));
        QVERIFY2(text.contains(QStringLiteral("/dev/ttyUSB3")), qPrintable(text));
        QVERIFY2(!text.contains(QStringLiteral("/dev/ttyUSB2")), qPrintable(text));
        QVERIFY2(text.contains(kTitle), qPrintable(text));
    }

    void windowCommandRefuses_data()
    {
        QTest::addColumn<QByteArray>("logText");
        QTest::addColumn<QString>("customer"); // typed into the options, when they show
        QTest::addColumn<QStringList>("windows");
        QTest::addColumn<QString>("message");
        // When the log is refused, the options never show: a message follows the file dialog.
        const QStringList refused{u"QFileDialog"_s, u"QMessageBox"_s};
        QTest::newRow("foreign file") << QByteArray("Location,Name\n1,Gate\n") << QString() << refused
                                      << u"cannot be read as a job log"_s;
        QTest::newRow("log without a job") << logText({}) << QString() << refused << u"holds no job"_s;
        // Here the options do show; saving with no match gives the message.
        QTest::newRow("no job of that customer")
            << logText(fixture()) << QStringLiteral("Harbour")
            << QStringList{u"QFileDialog"_s, u"jobReportDialog"_s, u"QMessageBox"_s}
            << u"No job passes these choices"_s;
    }

    // A log that is refused or holds nothing to report is said in a message; nothing is saved.
    void windowCommandRefuses()
    {
        QFETCH(QByteArray, logText);
        QFETCH(QString, customer);
        QFETCH(QStringList, windows);
        QFETCH(QString, message);
        QTemporaryDir data;
        // The log is named for November 2026 rather than the current month, so it is reached only
        // by choosing it in the dialog.
        const QString log = data.filePath(QStringLiteral("jobs-2026-11.csv"));
        AccessFixtures::writeBytes(log, logText);
        QWidget parent;
        QString said;
        // Keeps the message's text, then closes the box with OK.
        const auto readMessage = [&said](QWidget *box) {
            said = qobject_cast<QMessageBox *>(box)->text();
            AccessFixtures::click(qobject_cast<QMessageBox *>(box)->button(QMessageBox::Ok));
        };
        QList<AccessFixtures::Answer> answers{{QStringLiteral("QFileDialog"), [log](QWidget *dialog) {
                                                   AccessFixtures::chooseFile(dialog, log);
                                               }}};
        // The options dialog is answered only in rows where it is expected to show.
        if (windows.contains(QStringLiteral("jobReportDialog")))
            answers << AccessFixtures::Answer{
                QStringLiteral("jobReportDialog"), [customer](QWidget *dialog) {
                    dialog->findChild<QComboBox *>(QStringLiteral("customerBox"))->setCurrentText(customer);
                    AccessFixtures::clickNamed(dialog, QStringLiteral("saveButton"));
                    // The options stay for other choices; the user gives up.
                    QVERIFY(dialog->isVisible());
                    // Rejecting the options dialog ends the command with nothing saved.
                    qobject_cast<QDialog *>(dialog)->reject();
                }};
        // The message box is answered last, whichever windows came before it.
        answers << AccessFixtures::Answer{QStringLiteral("QMessageBox"), readMessage};
        const auto met = AccessFixtures::answerModals(
            answers, [&] { JobReportCommand::run(&parent, data.path(), kTitle); });
        QCOMPARE(AccessFixtures::namesOf(met), windows);
        QVERIFY2(said.contains(message), qPrintable(said));
        // Only the log is left in the data folder, so no report was saved.
        QCOMPARE(QDir(data.path()).entryList(QDir::Files), QStringList{QStringLiteral("jobs-2026-11.csv")});
    }
};

// A full application is needed, because the window tests create widgets and dialogs.
QTEST_MAIN(TestJobReport)
#include "tst_jobreport.moc"
