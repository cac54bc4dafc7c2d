/*
 * Writes and reads the job log: a CSV file whose first line is the column names joined by commas,
 * followed by one line per radio written. line lays an Entry out in column order, passing free
 * text through the CSV document's text-cell quoting so a spreadsheet shows it as text; parse takes
 * that back with textOfCell. check and append read only the file's first line to tell an empty or
 * new file from a log and from anything else, and append adds the header only for the first two.
 */
#include "files/joblog.h"

#include "files/atomicfile.h"
#include "files/csvdocument.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>

namespace JobLog {

namespace {

// The columns, in the order of the file.
enum Column {
    Time,
    JobId,
    Operator,
    Customer,
    Licence,
    Plan,
    PlanSha256,
    Port,
    Adapter,
    BeforeSha256,
    BeforeBackup,
    ResultColumn,
    Checked,
    Seconds,
    Override,
    Version,
    // Sizes both the name table and each line's field list.
    ColumnCount
};

// Indexed by Column: header() joins these names and parse finds fields by the same indexes, so
// this list and the enum must keep one order.
const char *const kColumnNames[ColumnCount] = {
    "time",    "job",           "operator",      "customer", "licence", "plan",    "plan_sha256", "port",
    "adapter", "before_sha256", "before_backup", "result",   "checked", "seconds", "override",    "version",
};

// A log the size of years of programming is still far below this; a link to a device or a runaway
// file is refused before it fills the memory.
constexpr qint64 kReadLimit = 64 * 1024 * 1024;

// Free text goes in as a spreadsheet must not run it.
QString textField(const QString &text)
{
    // textCell makes the text inert to a spreadsheet and quotedField then quotes it as CSV needs;
    // parse undoes the first step with textOfCell after the tokenizer has undone the second.
    return CsvDocument::quotedField(CsvDocument::textCell(text));
}

} // namespace

QString header()
{
    QStringList names;
    for (const char *name : kColumnNames)
        names << QLatin1String(name);
    return names.join(QLatin1Char(','));
}

QString line(const Entry &entry)
{
    const Job &job = entry.job;
    const Radio &radio = entry.radio;
    QStringList fields(ColumnCount);
    // Times are written in UTC, so lines written in different time zones compare alike.
    fields[Time] = radio.time.toUTC().toString(Qt::ISODate);
    fields[JobId] = textField(job.id);
    fields[Operator] = textField(job.operatorName);
    fields[Customer] = textField(job.customer);
    fields[Licence] = textField(job.licence);
    fields[Plan] = textField(job.plan);
    // Hashes, the result word and the yes/no flag are written without the text-cell treatment, and
    // parse reads them back exactly as they stand.
    fields[PlanSha256] = job.planSha256;
    fields[Port] = textField(radio.port);
    fields[Adapter] = textField(radio.adapter);
    fields[BeforeSha256] = radio.beforeSha256;
    fields[BeforeBackup] = textField(radio.beforeBackup);
    fields[ResultColumn] = radio.result;
    fields[Checked] = radio.checked ? QStringLiteral("yes") : QStringLiteral("no");
    // Milliseconds become seconds with one decimal: 1234 ms is written as 1.2, and parse reads
    // that back as 1200 ms.
    fields[Seconds] = QString::number(static_cast<double>(radio.elapsedMs) / 1000.0, 'f', 1);
    fields[Override] = textField(job.overrideReason);
    fields[Version] = textField(job.version);
    return fields.join(QLatin1Char(',')) + QLatin1Char('\n');
}

QString newJobId(const QDateTime &start)
{
    // The UTC start time to the second, a dash, then a random number below 0x10000 as hex padded
    // to four digits: 0x3a becomes 003a.
    return start.toUTC().toString(QStringLiteral("yyyyMMdd'T'HHmmss'Z'")) + QLatin1Char('-') +
           QString::number(QRandomGenerator::global()->bounded(0x10000), 16)
               .rightJustified(4, QLatin1Char('0'));
}

QString monthlyPath(const QString &folder, const QDate &month)
{
    // The month is formatted yyyy-MM, so one folder's logs sort by name in month order.
    return QDir(folder).filePath(
        QStringLiteral("jobs-%1.csv").arg(month.toString(QStringLiteral("yyyy-MM"))));
}

namespace {

// The first line of the file at path, at most a little longer than the header; "" for an empty
// or missing file.
Result<QByteArray> firstLine(const QString &path)
{
    const QFileInfo info(path); // through links
    if (!info.exists())
        return {};
    // A FIFO, a device or a folder is never opened for reading: it could block or pour.
    if (!info.isFile()) {
        const Status appendable = checkAppendable(path);
        // A non-regular path counts as empty when it can be appended to, so append writes the
        // header before the line.
        return appendable.ok() ? Result<QByteArray>{} : Result<QByteArray>::refused(appendable.error);
    }
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return Result<QByteArray>::refused(file.errorString());
    // Reads at most the header's length plus 64 bytes, enough for the header and its line end, so
    // a huge file or one with no line breaks costs one small read.
    QByteArray head = file.read(header().size() + 64);
    if (const qsizetype end = head.indexOf('\n'); end >= 0)
        head.truncate(end);
    // A header written with a CRLF line end still matches.
    if (head.endsWith('\r'))
        head.chop(1);
    return {head};
}

QString notALog()
{
    return QCoreApplication::translate(
        "JobLog", "This is not a radioprog job log: its first line is not the log's header.");
}

} // namespace

Status check(const QString &path)
{
    // Appendability is checked first so the system's own refusal is reported before any reading.
    if (const Status appendable = checkAppendable(path); !appendable.ok())
        return appendable;
    const Result<QByteArray> first = firstLine(path);
    if (!first.ok())
        return Status::refused(first.error);
    // An empty first line means a new name or an empty file, which append starts with the header.
    if (!first.value.isEmpty() && first.value != header().toUtf8())
        return Status::refused(QCoreApplication::translate(
            "JobLog", "it is not a radioprog job log (its first line is not the log's header), so no line is "
                      "added to it; choose a new file"));
    return {};
}

Status append(const QString &path, const Entry &entry)
{
    const Result<QByteArray> first = firstLine(path);
    if (!first.ok())
        return Status::refused(first.error);
    QByteArray bytes = line(entry).toUtf8();
    if (first.value.isEmpty())
        bytes.prepend((header() + QLatin1Char('\n')).toUtf8());
    else if (first.value != header().toUtf8())
        return check(path);
    // The header, when needed, and the line go to appendWhole as one block of bytes.
    return appendWhole(path, bytes);
}

Result<Read> parse(const QString &text)
{
    CsvTokenizer::Reader reader(text);
    Read read;
    bool headerSeen = false;
    for (;;) {
        const auto next = reader.next();
        if (!next.ok())
            return Result<Read>::refused(next.error);
        if (!next.value)
            break;
        const CsvTokenizer::Record &record = *next.value;
        // A record is compared with the header after its fields are joined again, so a header line
        // is skipped wherever it stands.
        if (record.fields.join(QLatin1Char(',')) == header()) {
            // Two programs that start a new file at once may each write the header.
            headerSeen = true;
            continue;
        }
        // A record before any header makes the whole text refused, not just that line.
        if (!headerSeen)
            return Result<Read>::refused(notALog());
        const QStringList &f = record.fields;
        const QDateTime time = QDateTime::fromString(f.value(Time), Qt::ISODate);
        // A line with the wrong number of fields or no readable time is listed in skipped with its
        // line number and does not stop the parse.
        if (f.size() != ColumnCount || !time.isValid()) {
            read.skipped << QCoreApplication::translate("JobLog", "Line %1: not a line of the job log")
                                .arg(record.line);
            continue;
        }
        // Only the free-text columns go through textOfCell; the hashes, result, checked and
        // seconds are taken as written, matching line().
        const auto cell = [&f](Column column) {
            return CsvDocument::textOfCell(f.at(column));
        };
        Entry entry;
        entry.job = {cell(JobId), cell(Operator),   cell(Customer), cell(Licence),
                     cell(Plan),  f.at(PlanSha256), cell(Override), cell(Version)};
        entry.radio.time = time.toUTC();
        entry.radio.port = cell(Port);
        entry.radio.adapter = cell(Adapter);
        entry.radio.beforeSha256 = f.at(BeforeSha256);
        entry.radio.beforeBackup = cell(BeforeBackup);
        entry.radio.result = f.at(ResultColumn);
        // Anything but exactly "yes" reads as not checked.
        entry.radio.checked = f.at(Checked) == QStringLiteral("yes");
        entry.radio.elapsedMs = qRound64(f.at(Seconds).toDouble() * 1000.0);
        read.entries << entry;
    }
    // A text with no header at all, such as an empty one, is refused as not a log.
    if (!headerSeen)
        return Result<Read>::refused(notALog());
    return {read};
}

Result<Read> load(const QString &path)
{
    const Result<QByteArray> bytes = readWholeFile(path, kReadLimit);
    if (!bytes.ok())
        return Result<Read>::refused(bytes.error);
    // Decoded as UTF-8, the encoding in which line() and header() are written.
    return parse(QString::fromUtf8(bytes.value));
}

} // namespace JobLog
