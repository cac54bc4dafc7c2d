#pragma once

#include "link/transport.h"

#include <QString>
#include <QStringList>

#include <atomic>
#include <functional>

// How transfers are paced. Adaptive: each block goes out as soon as the previous answer is
// complete. Fixed: the radio's original rhythm, a 70 ms wait after every frame, for a radio or a
// cable that needs it.
enum class Pacing { Adaptive, Fixed };

struct LinkOptions {
    Pacing pacing = Pacing::Adaptive;
    int extraDelayMs = 0; // added between frames, for slow cables
    bool verifyWrite = true;
};

// The outcome of a command on the link, with the message for the user.
struct LinkResult {
    enum Status { Ok, PortInUse, Failed, Cancelled };
    Status status = Ok;
    QString message;
    int differingBlocks = 0; // after a write that was read back

    bool ok() const { return status == Ok; }
};

// The radio's messages.
namespace LinkMessages {
QString portInUse();     // "The port is already in use, please select again!"
QString readFailed();    // "Read frequency abnormal!"
QString writeFailed();   // "Write frequency abnormal!"
QString flagFailed();    // "Abnormal!"
QString noPort();
QString readCancelled();
QString writeCancelled();
QString verifyFailed(int differingBlocks);
} // namespace LinkMessages

// The programming protocol, written once against Transport: open, wake, block exchanges, the flag
// write. Synchronous; a transfer's worker thread or the command line runs it. Every failure closes
// the port.
class RadioLink {
public:
    using Progress = std::function<void(int done, int total)>;

    RadioLink(Transport &transport, LinkOptions options = {});

    void setProgress(Progress progress) { m_progress = std::move(progress); }
    // Checked between blocks; set from any thread to stop at the next block.
    void setCancelFlag(const std::atomic_bool *cancel) { m_cancel = cancel; }

    // Reads the 135 blocks. records receives them (head + data, 40 digits each) only when every
    // block arrived whole.
    LinkResult readImage(const QString &port, QStringList *records);
    // Writes the image text (135 records joined by ","), then, if asked, reads the radio back and
    // compares.
    LinkResult writeImage(const QString &port, const QString &imageText);
    // Writes the on/off flag byte at 0x0240: 0x00 for On, 0x01 for OFF.
    LinkResult writeFlag(const QString &port, quint8 value);

    // Every byte sent, for the wire checks of tests.
    static QByteArray wakeBytes();
    static QByteArray readRequest(int index);

private:
    LinkResult open(const QString &port, const QString &failure);
    LinkResult fail(const QString &message);
    bool wake();
    // Reads the 135 blocks into records (40 digits each; "" for a block that never came whole).
    // stopOnFailure: give up at the first block that fails its tries. False when the line failed,
    // the transfer was cancelled, or (with stopOnFailure) a block failed.
    bool readBlocks(QStringList *records, bool stopOnFailure, int progressBase, int progressTotal);
    static QByteArray answerHead(int index);
    bool writeBlock(const QByteArray &frame);
    // The original rhythm: send, wait 70 ms, take what has come.
    QByteArray fixedExchange(const QByteArray &frame, qsizetype answerBytes);
    bool cancelled() const { return m_cancel && m_cancel->load(); }
    void pause();
    void report(int done, int total);

    Transport &m_transport;
    LinkOptions m_options;
    Progress m_progress;
    const std::atomic_bool *m_cancel = nullptr;
    bool m_writesAnswered = true; // false for a radio found never to acknowledge writes
    int m_unansweredWrites = 0;   // in a row
};
