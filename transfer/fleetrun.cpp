/*
 * Programs one image into the radios on several ports at once. run may first read a master radio
 * through readMaster, which replaces the image and its hash with what the master held, asks
 * checkMaster whether to go on, opens the job log, then starts one QThread per port running
 * runPort and waits for every one. Each port builds its own transport and TransferService, and all
 * of them share the stop flag m_stop, the backup record m_writtenBackup and the log. Each thread
 * writes only its own element of the results list, which is sized before any thread starts.
 */
#include "transfer/fleetrun.h"

#include "transfer/transferservice.h"

#include <QThread>
#include <vector>

// The hash starts as the given image's and changes only when a master is read; the default
// transport maker maps kMaster to masterPort and any other index to that port's name.
FleetRun::FleetRun(const QStringList &ports, const RadioImage &image, const FleetOptions &options)
    : m_ports(ports), m_image(image), m_options(options), m_sha256(JobRecorder::sha256(image)),
      m_makeTransport([this](int port) {
          return makeTransport(port == kMaster ? m_options.masterPort : m_ports.at(port));
      })
{
}

// Runs in the calling thread with its own transport, the shared stop flag and progress reported
// under kMaster; only a successful read replaces m_image and m_sha256, so the log and every port
// use what the master held, and the transport is closed whatever the outcome.
LinkResult FleetRun::readMaster()
{
    const std::unique_ptr<Transport> transport = m_makeTransport(kMaster);
    TransferService service(*transport, m_options.link);
    service.setBackupFolder(m_options.backupFolder);
    service.setPortLabel(m_options.masterLabel);
    service.link().setCancelFlag(&m_stop);
    service.link().setProgress([this](int done, int total) {
        if (onProgress)
            onProgress(kMaster, done, total);
    });
    if (m_prepare)
        m_prepare(kMaster, service);
    RadioImage image;
    const LinkResult result = service.readImage(m_options.masterPort, image);
    transport->close();
    if (result.ok()) {
        m_image = image;
        m_sha256 = JobRecorder::sha256(image);
    }
    return result;
}

// Every early return leaves each port's list empty; the log is created only after the master read,
// so its plan hash is the master's when there is one.
QList<QList<LinkResult>> FleetRun::run()
{
    QList<QList<LinkResult>> results(m_ports.size());
    if (!m_options.masterPort.isEmpty()) {
        m_masterResult = readMaster();
        if (!m_masterResult.ok() || m_stop)
            return results;
        if (m_options.checkMaster)
            m_masterRefusal = m_options.checkMaster(m_image);
        if (!m_masterRefusal.isEmpty())
            return results;
    }
    if (!m_options.logPath.isEmpty()) {
        JobLog::Job job = m_options.job;
        job.planSha256 = m_sha256;
        job.overrideReason = m_options.write.overrideReason;
        m_log = std::make_unique<JobRecorder>(m_options.logPath, job);
    }
    // Cleared before any port thread starts, since every port's service shares this one record.
    m_writtenBackup.kept = false;
    // Qt threads, so that the serial ports' notifiers work in them.
    std::vector<std::unique_ptr<QThread>> threads;
    for (int index = 0; index < m_ports.size(); ++index) {
        // results is captured by reference; the wait loop below joins every thread before it is
        // returned.
        threads.emplace_back(QThread::create([this, index, &results] { results[index] = runPort(index); }));
        threads.back()->start();
    }
    for (const auto &thread : threads)
        thread->wait();
    return results;
}

// The loop ends on a NoRadio result (stopped while waiting), which is not counted, after one radio
// without repeat, on a port that did not open, on stop, or when waiting for the radio to leave is
// cancelled; a log error is passed on in RadioDone and does not end the port.
QList<LinkResult> FleetRun::runPort(int index)
{
    // The port object belongs to this thread: created, used and destroyed here.
    const std::unique_ptr<Transport> transport = m_makeTransport(index);
    TransferService service(*transport, m_options.link, m_options.write);
    service.setBackupFolder(m_options.backupFolder);
    service.shareWrittenBackup(&m_writtenBackup);
    service.link().setCancelFlag(&m_stop);
    const QString &port = m_ports.at(index);
    const QString label = m_labels.value(index, port);
    service.setPortLabel(m_labels.value(index));
    service.link().setProgress([this, index](int done, int total) {
        if (onProgress)
            onProgress(index, done, total);
    });
    if (m_prepare)
        m_prepare(index, service);

    QList<LinkResult> results;
    for (;;) {
        if (m_options.repeat && onWaiting)
            onWaiting(index);
        LinkResult result =
            m_options.repeat ? service.writeNextRadio(port, m_image) : service.write(port, m_image);
        if (result.cause == LinkResult::Cause::NoRadio)
            break;
        results << result;
        // number is the list's size after appending, so the first radio on a port is 1.
        RadioDone done{index, static_cast<int>(results.size()), result, QString()};
        if (m_log)
            done.logError = m_log->append(label, m_options.adapters.value(index), result).error;
        if (onRadio)
            onRadio(done);
        // A port that would not open stays so; without repeat there is no next radio.
        if (!m_options.repeat || !result.portOpened() || m_stop)
            break;
        // The radio just written still answers until it is unplugged: it must not count as the next.
        if (service.waitUntilGone(port).status == LinkResult::Cancelled)
            break;
    }
    transport->close();
    return results;
}
