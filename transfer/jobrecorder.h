#pragma once

#include "codec/radioimage.h"
#include "codec/result.h"
#include "files/joblog.h"
#include "link/radiolink.h"

#include <QDateTime>
#include <QString>
#include <mutex>

// Adds the lines of one job to its log as each radio ends, each line appended and flushed at once,
// so that a crash or a pulled plug loses no line. Safe to use from every port's thread.
class JobRecorder {
public:
    // job: what is the same for every radio; an id and radioprog's version are given when missing.
    JobRecorder(const QString &path, JobLog::Job job);

    const QString &path() const { return m_path; }
    const JobLog::Job &job() const { return m_job; }

    // Whether the log can take lines; refused with why, before any radio is touched.
    Status check() const { return JobLog::check(m_path); }
    // Refused with why the line could not be added.
    Status append(const QString &port, const QString &adapter, const LinkResult &result);

    static JobLog::Radio radio(const QString &port, const QString &adapter, const LinkResult &result,
                               const QDateTime &time);
    static QString resultWord(const LinkResult &result); // "ok", "failed" or "cancelled"
    // The SHA-256 of an image's .dat bytes, as the log gives it.
    static QString sha256(const RadioImage &image);

private:
    QString m_path;
    JobLog::Job m_job;
    std::mutex m_mutex;
};
