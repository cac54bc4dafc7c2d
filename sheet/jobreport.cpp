/*
 * Turns job log entries into the job report's HTML. The entries are kept by the heading's filter
 * and grouped by job id into Jobs, which are ordered by their earliest radio. Each job becomes a
 * table of its fields, a bold summary line and a table with one row per radio. html and
 * textDocument render at a fixed 7.5 points. print instead lays the page out again, half a point
 * smaller each time, until every table fits the page width, and then paints it through
 * PrintedPages::Pages. writePdf and writeHtml send that output to a file, written atomically.
 */
#include "sheet/jobreport.h"

#include "files/atomicfile.h"
#include "sheet/printedpages.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QHash>
#include <QPagedPaintDevice>
#include <QPainter>
#include <QTextDocument>
#include <algorithm>

namespace JobReport {

namespace {

// Gives the free functions below tr() under the "JobReport" translation context.
struct Text {
    Q_DECLARE_TR_FUNCTIONS(JobReport)
};

// The size html and textDocument use, and the size print tries first.
constexpr qreal kFontPoints = 7.5;
// The smallest type a page too narrow for the tables gets (a portrait page in the print dialog).
constexpr qreal kSmallestFontPoints = 5;
// A hash is 64 letters without a break: in a narrow face and smaller type it keeps to one line
// beside the other columns.
constexpr qreal kHashScale = 0.8;

using PrintedPages::escaped;

// Blank or whitespace-only text counts as empty; any other text is returned untrimmed, since
// escaped() trims it later.
QString orNone(const QString &text)
{
    return text.trimmed().isEmpty() ? Text::tr("(none)") : text;
}

// Only the three known log words are translated; any other result is shown exactly as the log
// holds it.
QString resultText(const QString &result)
{
    if (result == QStringLiteral("ok"))
        return Text::tr("ok");
    if (result == QStringLiteral("failed"))
        return Text::tr("failed");
    if (result == QStringLiteral("cancelled"))
        return Text::tr("cancelled");
    return result;
}

// The text is escaped inside the span, so callers pass plain text; the .hash class sets a
// monospace face at kHashScale of the body size.
QString hash(const QString &sha256)
{
    return QStringLiteral("<span class=\"hash\">%1</span>").arg(escaped(sha256));
}

// As the log keeps it, and below in the local zone when that is not UTC.
QString timeCell(const QDateTime &time, const QTimeZone &localZone)
{
    QString cell = escaped(time.toUTC().toString(Qt::ISODate));
    // The local line appears only when the zone is valid and differs from UTC at that instant:
    // 10:00Z in a zone at +02:00 adds "12:00:00 local time", while a zone at +00:00 adds nothing.
    if (localZone.isValid() && localZone.offsetFromUtc(time) != 0) {
        const QDateTime local = time.toTimeZone(localZone);
        cell += QStringLiteral("<br>") +
                escaped(Text::tr("%1 local time").arg(local.toString(QStringLiteral("yyyy-MM-dd HH:mm:ss"))));
    }
    return cell;
}

// The "written" hash is the job's plan hash, so it is the same on every radio row of a job; an
// empty before-hash prints "(not read)" rather than "(none)".
QString radioRow(const Job &job, const JobLog::Radio &radio, const QTimeZone &localZone)
{
    const QString hashes =
        QStringLiteral("%1 %2<br>%3 %4")
            .arg(escaped(Text::tr("written:")), hash(orNone(job.job.planSha256)),
                 escaped(Text::tr("held before:")),
                 radio.beforeSha256.isEmpty() ? escaped(Text::tr("(not read)")) : hash(radio.beforeSha256));
    // The seven cells follow the header order built in jobSection; elapsed time is shown in
    // seconds with one decimal, so 1234 ms prints as "1.2".
    return QStringLiteral(
               "<tr><td class=\"whole\">%1</td><td class=\"whole\">%2</td><td>%3</td><td>%4</td><td>%5</td>"
               "<td align=\"right\">%6</td><td class=\"whole\">%7</td></tr>\n")
        .arg(timeCell(radio.time, localZone), escaped(radio.port), escaped(radio.adapter),
             escaped(resultText(radio.result)), escaped(radio.checked ? Text::tr("yes") : Text::tr("no")),
             QString::number(static_cast<double>(radio.elapsedMs) / 1000.0, 'f', 1), hashes);
}

QString jobSection(const Job &job, const QTimeZone &localZone)
{
    const JobLog::Job &j = job.job;
    QString fields;
    // Only the label is escaped here: each value arrives as finished HTML, either escaped by the
    // caller or a hash span.
    const auto field = [&fields](const QString &label, const QString &value) {
        fields += QStringLiteral("<tr><th>%1</th><td>%2</td></tr>\n").arg(escaped(label), value);
    };
    field(Text::tr("Customer"), escaped(orNone(j.customer)));
    field(Text::tr("Licence number"), escaped(orNone(j.licence)));
    field(Text::tr("Plan"), escaped(orNone(planText(j.plan))));
    // orNone({}) yields the "(none)" text, so an empty hash reads the same as any other empty
    // field.
    field(Text::tr("SHA-256 of the plan"), j.planSha256.isEmpty() ? escaped(orNone({})) : hash(j.planSha256));
    field(Text::tr("Operator"), escaped(orNone(j.operatorName)));
    // The override row appears only when a non-blank reason was logged.
    if (!j.overrideReason.trimmed().isEmpty())
        field(Text::tr("Plan check overridden because"), escaped(j.overrideReason));
    field(Text::tr("radioprog version"), escaped(orNone(j.version)));

    QString radios;
    for (const JobLog::Radio &radio : job.radios)
        radios += radioRow(job, radio, localZone);
    const QString head = PrintedPages::cells(QStringLiteral("th"),
                                             {Text::tr("Time (UTC)"), Text::tr("Port"), Text::tr("Adapter"),
                                              Text::tr("Result"), Text::tr("Checked"), Text::tr("Seconds"),
                                              Text::tr("Hashes (SHA-256)")});
    return QStringLiteral("<h2>%1</h2>\n%2<p class=\"summary\">%3</p>\n%4")
        .arg(escaped(Text::tr("Job %1").arg(j.id)), PrintedPages::table({}, fields), escaped(summary(job)),
             PrintedPages::table(head, radios));
}

// Takes the type size as a parameter so print can rebuild the page smaller; the hash size is
// derived from it, e.g. 7.5 points gives 6-point hashes.
QString htmlAt(const QList<JobLog::Entry> &entries, const Heading &heading, qreal points)
{
    QString out;
    out += QStringLiteral("<!DOCTYPE html>\n<html>\n<head>\n<meta charset=\"utf-8\">\n<title>%1</title>\n")
               .arg(escaped(heading.title));
    out +=
        QStringLiteral("<style>\nbody { font-family: %1; font-size: %2pt; }\n"
                       "table { border-collapse: collapse; }\n"
                       "th, td { padding: 1px 2px; vertical-align: top; }\n"
                       "th { background-color: #e0e0e0; text-align: left; }\n"
                       "td.whole { white-space: nowrap; }\n"
                       ".hash { font-family: 'DejaVu Sans Mono', monospace; font-size: %3pt; }\n"
                       ".summary { font-weight: bold; }\n"
                       "h1 { font-size: 14pt; margin: 0; }\nh2 { font-size: 10pt; margin: 12px 0 2px 0; }\n"
                       "@page { size: landscape; }\n</style>\n</head>\n<body>\n")
            .arg(PrintedPages::cssFamilies())
            .arg(points)
            .arg(points * kHashScale);
    out += QStringLiteral("<h1>%1</h1>\n").arg(escaped(heading.title));
    QStringList about{Text::tr("Log: %1").arg(heading.logName),
                      Text::tr("Made: %1").arg(heading.date.toString(Qt::ISODate))};
    // Under a company's name the page says what it is; under the CLI's own title it would say it twice.
    if (heading.title.trimmed() != Text::tr("Job report"))
        about.prepend(Text::tr("Job report"));
    if (heading.filter.since.isValid())
        about << Text::tr("Since: %1").arg(heading.filter.since.toString(Qt::ISODate));
    if (!heading.filter.customer.trimmed().isEmpty())
        about << Text::tr("Customer: %1").arg(heading.filter.customer.trimmed());
    QStringList shown;
    for (const QString &part : about)
        shown << escaped(part);
    out += QStringLiteral("<p>%1</p>\n").arg(shown.join(QStringLiteral(" &nbsp;&nbsp; ")));
    // The filter is applied here, so the filter lines printed above always describe the jobs that
    // follow.
    const QList<Job> list = jobs(filtered(entries, heading.filter));
    if (list.isEmpty())
        out += QStringLiteral("<p>%1</p>\n").arg(escaped(Text::tr("No job is recorded.")));
    for (const Job &job : list)
        out += jobSection(job, heading.localZone);
    out += QStringLiteral("</body>\n</html>\n");
    return out;
}

} // namespace

// A since date compares the UTC calendar day of the radio's time. A customer must match the whole
// trimmed name, ignoring case; "acme" matches " ACME " but not "Acme Ltd".
QList<JobLog::Entry> filtered(const QList<JobLog::Entry> &entries, const Filter &filter)
{
    const QString customer = filter.customer.trimmed();
    QList<JobLog::Entry> kept;
    for (const JobLog::Entry &entry : entries) {
        if (filter.since.isValid() && entry.radio.time.toUTC().date() < filter.since)
            continue;
        if (!customer.isEmpty() && entry.job.customer.trimmed().compare(customer, Qt::CaseInsensitive) != 0)
            continue;
        kept << entry;
    }
    return kept;
}

// byId holds each job's index in list. The indexes stay valid because list is only appended to
// until grouping ends, and the sorts come afterwards.
QList<Job> jobs(const QList<JobLog::Entry> &entries)
{
    QList<Job> list;
    QHash<QString, qsizetype> byId;
    for (const JobLog::Entry &entry : entries) {
        // A line without a job's id is a job of its own: nothing says which others it went with.
        const auto found = entry.job.id.isEmpty() ? byId.constEnd() : byId.constFind(entry.job.id);
        if (found == byId.constEnd()) {
            if (!entry.job.id.isEmpty())
                byId.insert(entry.job.id, list.size());
            list << Job{entry.job, {entry.radio}};
        } else {
            list[*found].radios << entry.radio;
        }
    }
    const auto byTime = [](const JobLog::Radio &a, const JobLog::Radio &b) {
        return a.time < b.time;
    };
    // The sort is stable, so radios with the same time keep their log order.
    for (Job &job : list)
        std::stable_sort(job.radios.begin(), job.radios.end(), byTime);
    // Every Job is created with one radio, so first() never meets an empty list. After the sort
    // above, first() is the earliest radio.
    std::stable_sort(list.begin(), list.end(), [&byTime](const Job &a, const Job &b) {
        return byTime(a.radios.first(), b.radios.first());
    });
    return list;
}

// Counts results in a fixed order. For example, ok, failed, ok gives counts {ok: 2, failed: 1},
// parts "2 ok" and "1 failed", and the text "3 radios: 2 ok, 1 failed".
QString summary(const Job &job)
{
    // The usual results first, then any other the log holds, in the order met.
    QStringList results{QStringLiteral("ok"), QStringLiteral("failed"), QStringLiteral("cancelled")};
    QHash<QString, int> counts;
    for (const JobLog::Radio &radio : job.radios) {
        if (!results.contains(radio.result))
            results << radio.result;
        ++counts[radio.result];
    }
    QStringList parts;
    for (const QString &result : results) {
        const int n = counts.value(result);
        if (n == 0)
            continue;
        if (result == QStringLiteral("ok"))
            parts << Text::tr("%1 ok").arg(n);
        else if (result == QStringLiteral("failed"))
            parts << Text::tr("%1 failed").arg(n);
        else if (result == QStringLiteral("cancelled"))
            parts << Text::tr("%1 cancelled").arg(n);
        else
            parts << Text::tr("%1 %2", "a count and a result").arg(QString::number(n), result);
    }
    const qsizetype radios = job.radios.size();
    // With one radio exactly one count is non-zero, so parts holds exactly one entry.
    if (radios == 1)
        return Text::tr("1 radio: %1").arg(parts.first());
    // A result of no known kind is rare (a hand-made line): more than three kinds share the last place.
    while (parts.size() > 3) {
        // With four kinds, the fourth is joined to the third, e.g. "1 cancelled, 1 busy".
        const QString last = parts.takeLast();
        parts.last() += QStringLiteral(", ") + last;
    }
    if (parts.size() == 1)
        return Text::tr("%1 radios: %2").arg(radios).arg(parts.at(0));
    if (parts.size() == 2)
        return Text::tr("%1 radios: %2, %3").arg(radios).arg(parts.at(0), parts.at(1));
    return Text::tr("%1 radios: %2, %3, %4").arg(radios).arg(parts.at(0), parts.at(1), parts.at(2));
}

// A plan that starts with kFromPort names the port that follows the prefix; any other plan is a
// path, shown by its file name only.
QString planText(const QString &plan)
{
    if (plan.startsWith(JobLog::kFromPort))
        return Text::tr("copied from the radio on %1").arg(plan.mid(JobLog::kFromPort.size()));
    return QFileInfo(plan).fileName();
}

QString html(const QList<JobLog::Entry> &entries, const Heading &heading)
{
    return htmlAt(entries, heading, kFontPoints);
}

std::unique_ptr<QTextDocument> textDocument(const QList<JobLog::Entry> &entries, const Heading &heading)
{
    // The document gets its fonts and size but no page setup, so its layout does not depend on a
    // device.
    auto report = PrintedPages::emptyDocument(kFontPoints);
    report->setHtml(htmlAt(entries, heading, kFontPoints));
    return report;
}

// Each try builds a new document, because setUp must come before setHtml for the text to be laid
// out once at that size. From 7.5 points down to 5, that is at most six layouts.
bool print(const QList<JobLog::Entry> &entries, const Heading &heading, QPagedPaintDevice *device)
{
    QPainter painter;
    if (!painter.begin(device))
        return false;
    PrintedPages::Pages pages(*device);
    std::unique_ptr<QTextDocument> report;
    qreal points = kFontPoints;
    for (;;) {
        report = PrintedPages::emptyDocument(points);
        pages.setUp(*report);
        report->setHtml(htmlAt(entries, heading, points));
        // At the 5-point floor the loop stops even when the tables are still too wide.
        if (points <= kSmallestFontPoints || PrintedPages::fitsWidth(*report))
            break;
        points -= 0.5;
    }
    // The page numbers in the footer use the same size the text ended at.
    pages.paint(painter, device, *report, points);
    return painter.end();
}

Status writePdf(const QString &path, const QList<JobLog::Entry> &entries, const Heading &heading,
                const QLocale &locale)
{
    // The lambda is called before PrintedPages::writePdf returns, so capturing by reference holds.
    return PrintedPages::writePdf(path, heading.title, locale,
                                  [&](QPagedPaintDevice *device) { return print(entries, heading, device); });
}

Status writeHtml(const QString &path, const QList<JobLog::Entry> &entries, const Heading &heading)
{
    // The same HTML that html() returns, written as UTF-8 bytes.
    return writeFileAtomically(path, html(entries, heading).toUtf8());
}

} // namespace JobReport
