#pragma once

#include "codec/result.h"
#include "files/joblog.h"

#include <QDate>
#include <QList>
#include <QLocale>
#include <QString>
#include <QTimeZone>
#include <memory>

class QPagedPaintDevice;
class QTextDocument;

// The job report: what a dealer shows when asked which plan went into a customer's radios, when,
// by whom, under which licence, and what the radios held before. Made from the job log's entries,
// a section per job in time order: what the job wrote, then a line per radio with both hashes.
// Made once as HTML; printed, written as PDF or kept as HTML.
namespace JobReport {

// Which entries the report holds.
struct Filter {
    QDate since;      // entries of that day (UTC) and later; all when not valid
    QString customer; // the jobs of this customer, whatever the case of its letters; all when ""
};
QList<JobLog::Entry> filtered(const QList<JobLog::Entry> &entries, const Filter &filter);

// The radios of one job, in time order.
struct Job {
    JobLog::Job job;
    QList<JobLog::Radio> radios;
};
// The entries by job, the jobs in the order of their first radio.
QList<Job> jobs(const QList<JobLog::Entry> &entries);

// "3 radios: 2 ok, 1 failed", in the user's language.
QString summary(const Job &job);
// The plan as the report names it: the file's name, or the radio it was copied from.
QString planText(const QString &plan);

struct Heading {
    QString title;   // the company name in the window, --title in the CLI
    QString logName; // the log's file name
    QDate date;      // when the report was made
    Filter filter;   // applied to the entries, and said under the title
    // Times are shown as the log keeps them (UTC), and in this zone too when it is not UTC.
    QTimeZone localZone = QTimeZone::systemTimeZone();
};

// The report of the entries that pass heading.filter, as one self-contained HTML page (UTF-8,
// styles inline, nothing fetched).
QString html(const QList<JobLog::Entry> &entries, const Heading &heading);
// The same, ready to print: fonts that cover Chinese texts.
std::unique_ptr<QTextDocument> textDocument(const QList<JobLog::Entry> &entries, const Heading &heading);

// Prints the report onto device, a page after another, with page numbers; the type gets smaller
// on a page too narrow for the tables. False when the device cannot be painted on.
bool print(const QList<JobLog::Entry> &entries, const Heading &heading, QPagedPaintDevice *device);

// Write the report to path as a PDF on the locale's paper (landscape), or as the HTML page:
// atomically, and only to a regular file or a new name.
Status writePdf(const QString &path, const QList<JobLog::Entry> &entries, const Heading &heading,
                const QLocale &locale = QLocale());
Status writeHtml(const QString &path, const QList<JobLog::Entry> &entries, const Heading &heading);

} // namespace JobReport
