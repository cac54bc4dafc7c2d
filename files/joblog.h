#pragma once

#include "codec/result.h"

#include <QDateTime>
#include <QList>
#include <QString>
#include <QStringList>

// The record of every write to a radio, from the window, the command line or a fleet: a CSV file
// with a header line and one line per radio, appended and never rewritten, so that a dealer can
// show later what went into which radio, by whom, from which plan, and what the radio held
// before. A radio written twice has two lines.
namespace JobLog {

// What is the same for every radio of one job.
struct Job {
    QString id = {};           // tells the lines of one job from those of the next
    QString operatorName = {}; // who programmed the radios; "" when nobody said
    QString customer = {};     // from the plan's licence profile
    QString licence = {};      // the licence number, from the same
    QString plan = {};         // the plan file's path, or kFromPort and the master radio's port
    QString planSha256 = {};   // of the image written, as .dat bytes
    QString overrideReason = {};
    QString version = {}; // radioprog's
};

// One radio of a job.
struct Radio {
    QDateTime time = {}; // when it ended, UTC
    QString port = {};
    QString adapter = {};      // the port's adapter as the system names it; "" when unknown
    QString beforeSha256 = {}; // of what the radio held before, as .dat bytes; "" when not read
    QString beforeBackup = {}; // where that is kept; "" when it is not
    QString result = {};       // "ok", "failed" or "cancelled"
    bool checked = false;      // read back and found the same
    qint64 elapsedMs = 0;
};

struct Entry {
    Job job;
    Radio radio;
};

// A plan that came from a master radio is logged as this and the master's port.
inline const QString kFromPort = QStringLiteral("port:");

QString header();                 // the file's first line, without its line end
QString line(const Entry &entry); // one line, ending in "\n"

// A new job's id: its start time and a few random letters, unique enough among one dealer's jobs.
QString newJobId(const QDateTime &start);
// The data folder's log for a month: "jobs-2026-12.csv".
QString monthlyPath(const QString &folder, const QDate &month);

// Whether lines can be appended to the log at path: a regular file that may be written and
// starts with this log's header (or is empty), or a new name. Refused with the system's words, or
// with what is wrong with the file, so that a job stops before the first radio.
Status check(const QString &path);
// Appends one line, and the header first to a new or empty file; never rewrites what is there.
Status append(const QString &path, const Entry &entry);

struct Read {
    QList<Entry> entries;
    QStringList skipped; // "Line 7: ..." for each line that is not a record of this log
};
// The entries of a log's text, in file order. Refused when the text is not such a log at all.
Result<Read> parse(const QString &text);
// The same for a file; refused with the system's words when it cannot be read.
Result<Read> load(const QString &path);

} // namespace JobLog
