#pragma once

#include "codec/radioimage.h"
#include "codec/result.h"
#include "link/radiolink.h"
#include "transfer/jobrecorder.h"
#include "transfer/radiowriter.h"
#include "transfer/transferservice.h"

#include <QDateTime>
#include <QList>
#include <QString>
#include <QStringList>
#include <atomic>
#include <functional>
#include <memory>
#include <mutex>

// How a fleet is programmed: the link's pacing, the write's options (a write of only the changed
// blocks among them), and whether each port takes one radio after another.
struct FleetOptions {
    LinkOptions link;
    RadioWriteOptions write;
    bool repeat = false;  // after each radio, wait for the next one on the same port, until stopped
    QString logPath;      // the job log: one line per radio is appended here; "" for none
    JobLog::Job job;      // what the log says of the job; its plan's SHA-256 is the image's
    QStringList adapters; // each port's adapter as the system names it, for the log; "" unknown
    // A clone: the radio on this port is read first, never written, and what it holds goes into the
    // others in place of the image given. "" to write the image given.
    QString masterPort = {};
    QString masterLabel = {}; // the master's port as the user knows it; the port unless set
    // Looks at what the master holds before any radio is written: the words that stop the writes
    // (a plan against its licence), "" to go on. Unset, nothing stops them.
    std::function<QString(const RadioImage &)> checkMaster = {};
    QString backupFolder; // "" for the user's
};

// One radio done on one port.
struct RadioDone {
    int port = 0;   // its index in the list of ports
    int number = 0; // 1 for the first radio on that port
    LinkResult result;
    QString logError; // why its line could not be added to the log; "" when it was, or there is none
};

// Writes one image to the radios on several ports at the same time, each port in a thread of its
// own, so that a port that fails or hangs never holds up another; with repeat, one radio after
// another on each port until stopped. The window runs it from a worker thread, the command line
// directly; both hear about it through the callbacks, which are called from the ports' threads.
class FleetRun {
public:
    using TransportMaker = std::function<std::unique_ptr<Transport>(int port)>;
    // The index the master radio of a clone goes by, where a port's index is given.
    static constexpr int kMaster = -1;

    FleetRun(const QStringList &ports, const RadioImage &image, const FleetOptions &options);

    // The ports as the user knows them, for the messages; the port names otherwise.
    void setPortLabels(const QStringList &labels) { m_labels = labels; }
    // The serial port unless a test gives its own; called in the port's thread with its index.
    void setTransportMaker(TransportMaker maker) { m_makeTransport = std::move(maker); }
    // Runs for every port's service before its first radio: a test's clock, say.
    void setPrepare(std::function<void(int port, TransferService &service)> prepare)
    {
        m_prepare = std::move(prepare);
    }

    std::function<void(int port, int done, int total)> onProgress;
    std::function<void(const RadioDone &done)> onRadio;
    // With repeat: the port has finished a radio (or started) and waits for the next one.
    std::function<void(int port)> onWaiting;

    // Runs every port and returns once all have ended: each after its radio, or with repeat once
    // stopped. The results per port, in the order of the ports. A clone reads its master first;
    // when that fails or is stopped, no port is run and every port's list is empty.
    QList<QList<LinkResult>> run();
    // How the master's read went; Ok before it and without a master.
    const LinkResult &masterResult() const { return m_masterResult; }
    // Why what the master holds was not written (checkMaster's words); "" when it was, or none.
    const QString &masterRefusal() const { return m_masterRefusal; }
    // Thread-safe: a transfer stops at its next block, a port waiting for a radio stops waiting.
    void stop() { m_stop = true; }
    bool stopped() const { return m_stop; }

    // The SHA-256 of the image's .dat bytes, as the log gives it.
    QString imageSha256() const { return m_sha256; }

private:
    QList<LinkResult> runPort(int index);
    // Reads the master into the image to write.
    LinkResult readMaster();

    QStringList m_ports;
    QStringList m_labels;
    RadioImage m_image;
    FleetOptions m_options;
    QString m_sha256;
    TransportMaker m_makeTransport;
    std::function<void(int, TransferService &)> m_prepare;
    std::unique_ptr<JobRecorder> m_log;
    LinkResult m_masterResult;
    QString m_masterRefusal;
    TransferService::SharedBackup m_writtenBackup; // the image is kept once for every radio
    std::atomic_bool m_stop = false;
};
