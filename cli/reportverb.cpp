/*
 * Implements the report verb, which turns a job log into a PDF or HTML report. It reads options
 * into a heading: --title replaces the title, while --since and --customer set its filter. It then
 * checks the output type and that the output is not the log itself, and loads the log, warning
 * about each skipped row. No file is written when the filter leaves no job. Each failure maps to
 * an exit code: usage error, file error, or ReportEmpty.
 */
#include "cli/reportverb.h"

#include "cli/cli.h"
#include "files/atomicfile.h"
#include "files/displaytext.h"
#include "files/joblog.h"
#include "sheet/jobreport.h"

#include <QFileInfo>

namespace Cli {

namespace {

const QString kProgram = QStringLiteral("radioprog-cli");
const QString kSynopsis =
    QStringLiteral("report LOG.csv OUT.pdf|OUT.html [--since DATE] [--customer NAME] [--title TEXT]");

// Only files that exist have a canonical path, so an output that does not exist yet never counts
// as the log; two names linked to one file do.
bool sameFile(const QString &a, const QString &b)
{
    const QString canonical = QFileInfo(a).canonicalFilePath();
    return !canonical.isEmpty() && canonical == QFileInfo(b).canonicalFilePath();
}

} // namespace

int report(const QStringList &arguments, QTextStream &, QTextStream &err)
{
    const QString usage =
        Text::tr("Usage: %1").arg(kProgram + QLatin1Char(' ') + kSynopsis) + QLatin1Char('\n');
    // The title defaults to the translated "Job report" and the date to today; the logName slot is
    // filled only once the log has loaded.
    JobReport::Heading heading{Text::tr("Job report"), {}, QDate::currentDate(), {}};
    QStringList args;
    QStringList filters; // as given, to say what matched nothing
    for (qsizetype i = 0; i < arguments.size(); ++i) {
        const QString &a = arguments.at(i);
        const bool takesValue = a == QStringLiteral("--since") || a == QStringLiteral("--customer") ||
                                a == QStringLiteral("--title");
        if (takesValue) {
            // A missing value or one of only spaces is a usage error, as with "--since" as the
            // last argument.
            if (i + 1 >= arguments.size() || arguments.at(i + 1).trimmed().isEmpty()) {
                err << kProgram << ": " << Text::tr("%1 needs a value").arg(a) << "\n" << usage;
                return UsageError;
            }
            // Advancing i here keeps the value from being read as a log or output path.
            const QString &value = arguments.at(++i);
            if (a == QStringLiteral("--title")) {
                heading.title = value;
                continue;
            }
            // Kept as typed, so "--customer X" reappears word for word in the no-match message.
            filters << a << value;
            if (a == QStringLiteral("--customer")) {
                heading.filter.customer = value;
                continue;
            }
            heading.filter.since = QDate::fromString(value, QStringLiteral("yyyy-MM-dd"));
            if (!heading.filter.since.isValid()) {
                err << kProgram << ": "
                    << Text::tr("--since takes a date as yyyy-MM-dd (2026-12-01), not %1")
                           .arg(displayText(value))
                    << "\n";
                return UsageError;
            }
        } else if (a.startsWith(QStringLiteral("--"))) {
            err << kProgram << ": " << Text::tr("unknown option %1").arg(displayText(a)) << "\n" << usage;
            return UsageError;
        } else {
            args << a;
        }
    }
    if (args.size() != 2) {
        err << usage;
        return UsageError;
    }
    const QString &log = args.at(0);
    const QString &out = args.at(1);
    const std::optional<bool> pdf =
        isPdfOutput(out, Text::tr("unknown report type; use a .pdf or .html file"), err);
    if (!pdf)
        return UsageError;
    // This is checked before the log is loaded, so the report can never overwrite the log it
    // reads.
    if (sameFile(log, out)) {
        err << kProgram << ": " << displayPath(out) << ": "
            << Text::tr("this is the log itself; the report goes to another file") << "\n";
        return UsageError;
    }
    const Result<JobLog::Read> read = JobLog::load(log);
    if (!read.ok()) {
        err << kProgram << ": " << displayPath(log) << ": " << read.error << "\n";
        return FileError;
    }
    for (const QString &skipped : read.value.skipped)
        err << kProgram << ": " << displayPath(log) << ": " << Text::tr("warning: %1").arg(skipped) << "\n";
    // Only this emptiness check applies the filter here; the writers get every entry along with
    // the heading, which carries the filter.
    if (JobReport::filtered(read.value.entries, heading.filter).isEmpty()) {
        err << kProgram << ": " << displayPath(log) << ": "
            << (filters.isEmpty() ? Text::tr("the log holds no job; no report was written")
                                  : Text::tr("no job matches %1; no report was written")
                                        .arg(displayText(filters.join(QLatin1Char(' ')))))
            << "\n";
        return ReportEmpty;
    }
    heading.logName = QFileInfo(log).fileName();
    // Only PDF output needs laid-out text, so an HTML report skips this check.
    if (*pdf && !canLayOutPdf(err))
        return FileError;
    const Status written = *pdf ? JobReport::writePdf(out, read.value.entries, heading)
                                : JobReport::writeHtml(out, read.value.entries, heading);
    if (!written.ok()) {
        err << kProgram << ": " << displayPath(out) << ": " << written.error << "\n";
        return FileError;
    }
    return Success;
}

QString reportSynopsis()
{
    return kSynopsis;
}

} // namespace Cli
