/*
 * Records one line per radio in a job's log. The constructor fills in a missing job id, made from
 * the current UTC time, and a missing version. append turns a LinkResult into a JobLog::Radio
 * stamped with the current UTC time and writes the entry under a mutex, so lines from several port
 * threads do not interleave. sha256 hashes an image's .dat bytes and gives them as hex.
 */
#include "transfer/jobrecorder.h"

#include <QCryptographicHash>

JobRecorder::JobRecorder(const QString &path, JobLog::Job job) : m_path(path), m_job(std::move(job))
{
    if (m_job.id.isEmpty())
        m_job.id = JobLog::newJobId(QDateTime::currentDateTimeUtc());
    if (m_job.version.isEmpty())
        m_job.version = QStringLiteral(RADIOPROG_VERSION);
}

QString JobRecorder::resultWord(const LinkResult &result)
{
    if (result.ok())
        return QStringLiteral("ok");
    // Any result that is not ok is "cancelled" only when its status is Cancelled; every other
    // status is "failed".
    return result.status == LinkResult::Cancelled ? QStringLiteral("cancelled") : QStringLiteral("failed");
}

QString JobRecorder::sha256(const RadioImage &image)
{
    return QString::fromLatin1(
        QCryptographicHash::hash(image.toDatBytes(), QCryptographicHash::Sha256).toHex());
}

JobLog::Radio JobRecorder::radio(const QString &port, const QString &adapter, const LinkResult &result,
                                 const QDateTime &time)
{
    JobLog::Radio radio;
    radio.time = time.toUTC();
    radio.port = port;
    radio.adapter = adapter;
    radio.beforeSha256 = result.heldSha256;
    radio.beforeBackup = result.heldBackup;
    radio.result = resultWord(result);
    radio.checked = result.checked;
    radio.elapsedMs = result.elapsedMs;
    return radio;
}

Status JobRecorder::append(const QString &port, const QString &adapter, const LinkResult &result)
{
    const JobLog::Entry entry{m_job, radio(port, adapter, result, QDateTime::currentDateTimeUtc())};
    std::lock_guard lock(m_mutex);
    // A line is either there whole or not at all: the next run's lines start on a line of their own.
    return JobLog::append(m_path, entry);
}
