// How long the channel sheet and a comparison take for a full plan, and the job report for a busy
// month's log: the window waits for each.
#include "files/documentdiff.h"
#include "files/joblog.h"
#include "sheet/channelsheet.h"
#include "sheet/jobreport.h"

#include <QBuffer>
#include <QElapsedTimer>
#include <QPdfWriter>
#include <QTest>
#include <QTextDocument>

namespace {

// Every channel in use with every column set, and the settings off their defaults.
RadioDocument fullDocument(int shift)
{
    // A shift of 1 moves the receive frequency, every option entry, the name's number and the DTMF
    // groups by one step. The transmit frequency ignores the shift. As a result fullDocument(0)
    // and fullDocument(1) differ in nearly every channel.
    RadioDocument doc = RadioDocument::startup();
    for (int row = 1; row <= kChannelCount; ++row) {
        // Row 9 gives "439.12500" with shift 0 and "430.12500" with shift 1, since (9 + 1) % 10 is
        // 0.
        doc.channels.setText(row, ChannelColumn::Receive,
                             QStringLiteral("43%1.12500").arg((row + shift) % 10));
        doc.channels.setText(row, ChannelColumn::Transmit, QStringLiteral("44%1.12500").arg(row % 10));
        // The name set after this loop pads its number to three digits, so row 7 with shift 0 is
        // numbered "007".
        for (int c = 3; c < kRadioChannelColumnCount; ++c) {
            const auto column = static_cast<ChannelColumn>(c);
            const QStringList &entries = OptionLists::channelColumn(column).entries;
            doc.channels.setText(row, column, entries.at((row + shift) % entries.size()));
        }
        // Names as long as they may be, half of them Chinese.
        doc.channels.setText(
            row, ChannelColumn::Name,
            row % 2 ? QStringLiteral("Repeater %1 Nth").arg(row + shift, 3, 10, QLatin1Char('0'))
                    : QStringLiteral("海港调度中心%1号中继台北").arg(row + shift, 3, 10, QLatin1Char('0')));
    }
    // Gives seven-digit groups: group 0 with shift 0 is "1234567", and every group differs between
    // the two shifts.
    for (int g = 0; g < kDtmfGroupCount; ++g)
        doc.dtmfGroups[size_t(g)] = QString::number(1234567 + g + shift);
    return doc;
}

// A busy dealer's month: 100 jobs of 20 radios each, one in ten failed, as the log's text.
QString busyMonthLog()
{
    // The header line comes first, then one JobLog::line per radio: 100 jobs of 20 radios give the
    // 2000 entries that jobReport compares against.
    QString text = JobLog::header() + QLatin1Char('\n');
    // Jobs start an hour apart and their radios 30 seconds apart, so the last radio of job 99 is
    // 99 × 3600 + 19 × 30 = 356970 seconds after this time.
    const QDateTime start(QDate(2026, 12, 1), QTime(8, 0), Qt::UTC);
    for (int job = 0; job < 100; ++job) {
        JobLog::Entry entry;
        entry.job = {QStringLiteral("job-%1").arg(job),
                     QStringLiteral("王芳"),
                     QStringLiteral("海港出租车 %1").arg(job % 7),
                     QStringLiteral("L-%1").arg(1200 + job),
                     QStringLiteral("/home/dealer/plans/plan-%1.json").arg(job),
                     QString(64, QLatin1Char('a')),
                     QString(),
                     QStringLiteral("0.1.0")};
        // One entry is reused: its job fields stay the same for the job's 20 lines while the radio
        // fields are overwritten on each pass.
        for (int radio = 0; radio < 20; ++radio) {
            entry.radio.time = start.addSecs(job * 3600 + radio * 30);
            entry.radio.port = QStringLiteral("/dev/ttyUSB%1").arg(radio % 4);
            entry.radio.adapter = QStringLiteral("FT232R USB UART");
            entry.radio.beforeSha256 = QString(64, QLatin1Char('b'));
            entry.radio.beforeBackup =
                QStringLiteral("/home/dealer/.local/share/radioprog/radioprog/backups/x-held.dat");
            // radio % 10 == 9 picks radios 9 and 19 of each job, two in twenty; only the radios
            // marked ok are marked checked.
            entry.radio.result = radio % 10 == 9 ? QStringLiteral("failed") : QStringLiteral("ok");
            entry.radio.checked = entry.radio.result == QStringLiteral("ok");
            entry.radio.elapsedMs = 10800;
            text += JobLog::line(entry);
        }
    }
    return text;
}

const ChannelSheet::Heading kHeading{QStringLiteral("海港通信"), QStringLiteral("plan.json"),
                                     QDate(2026, 12, 13)};

} // namespace

class BenchSheet : public QObject {
    Q_OBJECT
private slots:
    void renderPdf()
    {
        const RadioDocument doc = fullDocument(0);
        // Makes a fresh buffer and writer on each call, so every pass lays out the whole sheet;
        // QVERIFY tests the value that print returns.
        const auto render = [&doc] {
            QBuffer buffer;
            buffer.open(QIODevice::WriteOnly);
            QPdfWriter writer(&buffer);
            writer.setPageLayout(ChannelSheet::pageLayout());
            return ChannelSheet::print(doc, kHeading, &writer);
        };
        // The first sheet also loads the fonts, once for the whole run of the program.
        QElapsedTimer first;
        // Timed apart from QBENCHMARK so that the one-off font loading does not fold into its
        // average.
        first.start();
        QVERIFY(render());
        qInfo("first sheet, fonts loaded with it: %lld ms", first.elapsed());
        QBENCHMARK
        {
            QVERIFY(render());
        }
    }
    void html()
    {
        const RadioDocument doc = fullDocument(0);
        QBENCHMARK
        {
            QVERIFY(!ChannelSheet::html(doc, kHeading).isEmpty());
        }
    }
    // A month's log of 2,000 radios read, made into the report's page and printed.
    void jobReport()
    {
        const QString log = busyMonthLog();
        QList<JobLog::Entry> entries;
        QElapsedTimer parse;
        // Parsing is timed once here, not under QBENCHMARK, and its entry count is checked right
        // after.
        parse.start();
        entries = JobLog::parse(log).value.entries;
        qInfo("job log of %lld radios (%lld KiB) read in %lld ms", qlonglong(entries.size()),
              qlonglong(log.toUtf8().size() / 1024), parse.elapsed());
        QCOMPARE(entries.size(), 2000);
        // The heading's zone is UTC, the zone in which the log's times were made.
        const JobReport::Heading heading{QStringLiteral("海港通信"),
                                         QStringLiteral("jobs-2026-12.csv"),
                                         QDate(2026, 12, 31),
                                         {},
                                         QTimeZone::utc()};
        QElapsedTimer html;
        html.start();
        QVERIFY(!JobReport::html(entries, heading).isEmpty());
        qInfo("its report as HTML in %lld ms", html.elapsed());
        // Printing the report for 2000 radios is timed once only.
        QBENCHMARK_ONCE
        {
            QBuffer buffer;
            buffer.open(QIODevice::WriteOnly);
            QPdfWriter writer(&buffer);
            writer.setPageLayout(ChannelSheet::pageLayout());
            QVERIFY(JobReport::print(entries, heading, &writer));
            qInfo("its report printed to PDF: %lld KiB", qlonglong(buffer.size() / 1024));
        }
    }
    void diffFullDocuments()
    {
        const RadioDocument a = fullDocument(0);
        const RadioDocument b = fullDocument(1);
        // Set inside the timed block from the last pass and checked after it.
        qsizetype count = 0;
        QBENCHMARK
        {
            const auto differences = DocumentDiff::compare(a, b);
            QStringList lines;
            for (const DocumentDiff::Difference &d : differences)
                lines << d.line();
            count = lines.size();
        }
        // Expects more than 1000 lines. With shift 1, every channel's receive frequency and name
        // change, and so does every option column whose list holds more than one entry; every DTMF
        // group changes as well.
        QVERIFY(count > 1000);
    }
};

// QTEST_MAIN creates a GUI application object, which the PDF writing needs for its fonts.
QTEST_MAIN(BenchSheet)
#include "bench_sheet.moc"
