#pragma once

#include "codec/radioimage.h"
#include "link/linkclock.h"
#include "link/linktiming.h"
#include "link/transport.h"

#include <QString>
#include <QStringList>
#include <atomic>
#include <functional>

// How transfers are paced. Adaptive: each block goes out as soon as the previous answer is
// complete. Fixed: the radio's original rhythm, a 70 ms wait after every frame, for a radio or a
// cable that needs it.
enum class Pacing { Adaptive, Fixed };

// How a command on the link is paced; what a write does around its blocks is the transfer
// service's.
struct LinkOptions {
    Pacing pacing = Pacing::Adaptive;
    int extraDelayMs = 0; // added between frames, for slow cables
};

// The outcome of a command on the link, with the message for the user.
struct LinkResult {
    enum Status { Ok, PortInUse, Failed, Cancelled };
    // Why a command did not succeed; each has its own advice in detail.
    enum class Cause {
        None,
        NoPort,           // no port given
        NoSuchPort,       // the device does not exist
        PermissionDenied, // this user may not open it
        InUse,            // another program holds it
        NotSerial,        // the device is no serial port
        PortError,        // the port would not open for another reason
        NoAnswer,         // the radio did not answer the wake
        Refused,          // the radio answered the wake with something else than its acknowledgement
        BlockFailed,      // a block could not be read, even when asked again
        LineLost,         // the line failed under the transfer (a pulled cable)
        NotReadBack,      // every block written, but the radio could not be read back to check them
        Differs,          // the read-back differs from what was written
        Cancelled,
        NoRadio,          // stopped while waiting for a radio: none came, nothing was written
        BadImage,         // the image to write is not 135 records
        StoppedAnswering, // a radio that acknowledged the first frames of a write stopped acknowledging them
    };
    Status status = Ok;
    Cause cause = Cause::None;
    QString message;         // the radio's own words ("Read frequency abnormal!", ...)
    QString detail;          // the cause and what to do about it; "" when there is nothing to add
    int differingBlocks = 0; // after a write that was read back; -1 when none could be compared
    int blocks = 0;          // blocks read or written
    int changedBlocks = -1;  // a write of only what changed: the blocks that differed; -1 otherwise
    int unacknowledged = 0;  // a write: frames the radio did not acknowledge
    bool checked = false;    // a write read back and found the same
    qint64 elapsedMs = 0;
    QString summary;    // what a command that succeeded did: port, blocks, seconds
    QString warning;    // from the caller's step before the first block was written
    QString heldBackup; // where what the radio held before a write is kept; "" when none was kept
    QString heldSha256; // of what the radio held before a write, as .dat bytes; "" when it was not read

    bool ok() const { return status == Ok; }
    // False when the port itself could not be had: nothing reached any radio.
    bool portOpened() const;
    // The message, then the detail on a line of its own.
    QString text() const;

    static LinkResult outcome(Status status, Cause cause, const QString &message);
};

// The radio's messages, and what the program adds to them.
namespace LinkMessages {
QString portInUse();   // "The port is already in use, please select again!"
QString readFailed();  // "Read frequency abnormal!"
QString writeFailed(); // "Write frequency abnormal!"
QString flagFailed();  // "Abnormal!"
QString noPort();
QString readCancelled();
QString writeCancelled();
// The advice for a port that would not open, by cause. systemText: the system's own words.
QString openFailure(LinkResult::Cause cause, const QString &port, const QString &systemText);
QString noAnswer(const QString &port);
// Milliseconds as the accounts give them: "2.5".
QString seconds(qint64 ms);
} // namespace LinkMessages

// The programming protocol, written once against Transport: the open, the wake, block reads and
// block writes with their pacing and tries, the flag write. Synchronous; a transfer's worker thread
// or the command line runs it. A whole read and the flag write are commands of their own; the
// transfer service builds its writes from the steps (open, wake, read blocks, write blocks,
// finish). Every failure closes the port.
class RadioLink {
public:
    using Progress = std::function<void(int done, int total)>;

    enum class WakeAnswer { Acknowledged, Silent, Refused, LineLost };
    // Whether a radio may be on a port, for the waits on one. Gone: the port is not there (not
    // plugged in yet, or unplugged). Busy: it is there but would not open just now (another
    // program probing a port that has just appeared, say): look again after a poll. Refused: it
    // will not open however long one waits (no port given, or closed to this user).
    enum class PortPresence { Open, Gone, Busy, Refused };
    // Why readBlocks stopped short.
    enum class BlocksFailure { None, LineLost, BlockFailed, Silent, Garbled };

    RadioLink(Transport &transport, LinkOptions options = {});

    void setProgress(Progress progress) { m_progress = std::move(progress); }
    // Looked at between blocks; set from any thread to stop at the next block.
    void setCancelFlag(const std::atomic_bool *cancel) { m_cancel = cancel; }
    // The port as the user knows it, for the messages; the port name given to a command otherwise.
    void setPortLabel(const QString &label) { m_portLabel = label; }
    // The clock the waits are timed by; the system's steady clock unless a test gives its own.
    void setClock(LinkClock *clock) { m_clock = clock; }
    const LinkOptions &options() const { return m_options; }

    // Reads the 135 blocks. image receives them only when every block arrived whole.
    LinkResult readImage(const QString &port, RadioImage *image);
    // Writes the on/off flag byte at 0x0240: 0x00 for On, 0x01 for OFF.
    LinkResult writeFlag(const QString &port, quint8 value);

    // The steps of a command, for the transfer service.
    // Starts a command on port: its time counts from here, and its messages name the port.
    void begin(const QString &port);
    // Begins a command and opens the port; failure is the message of a port that would not open.
    LinkResult open(const QString &port, const QString &failure);
    // Opens the port unless it is open, for a wait on it; *failure receives why it did not.
    PortPresence openToWait(const QString &port, LinkResult *failure);
    WakeAnswer wake();
    // Wakes the radio until it acknowledges, the line fails, or withinMs have passed (it is
    // woken at least once): a radio just written may need a moment before it answers again.
    WakeAnswer wakeWithin(int withinMs);
    // The failure of a wake that was not acknowledged, in the words of the command (message).
    LinkResult wakeFailure(WakeAnswer answer, const QString &message);
    // Reads the blocks of indexes into records (all 135 of them, 40 digits each; "" for a block
    // that never came whole). stopOnFailure: give up at the first block that fails its tries;
    // otherwise give up only once kSilentBlocksToGiveUp blocks in a row failed theirs. False when
    // the line failed, the transfer was cancelled, or it gave up; blocksFailure() says which.
    // records holds the blocks that came whole either way.
    bool readBlocks(QStringList *records, bool stopOnFailure, int progressBase, int progressTotal,
                    const QList<int> &indexes);
    BlocksFailure blocksFailure() const { return m_blocksFailure; }
    // A read of every block that stopped short (readBlocks with stopOnFailure), in the words of the
    // command it was part of: cancelled, the line lost (nothingDone added), or a block that would
    // not come (blockFailed, with %1 the block, %2 the blocks, %3 the port).
    LinkResult readFailure(const QString &message, const QString &cancelledText, const QString &nothingDone,
                           const QString &blockFailed);
    // Writes the blocks of indexes from image, counting progress on from progressBase of
    // progressTotal. Ok, the port still open, once every frame has gone out; otherwise the
    // failure, the port closed: cancelled, the line lost, or a radio that stopped acknowledging.
    // Either way blocks and unacknowledged say how far it came.
    LinkResult writeBlocks(const RadioImage &image, const QList<int> &indexes, int progressBase,
                           int progressTotal);
    // Closes the port and gives result the time since the command began.
    LinkResult finish(LinkResult result);
    // Ends the command with a failure (the port closed).
    LinkResult fail(const QString &message, LinkResult::Cause cause, const QString &detail);
    // Closes the port without ending the command.
    void close() { m_transport.close(); }

    void report(int done, int total);
    bool cancelled() const { return m_cancel && m_cancel->load(); }
    LinkClock &clock() const { return *m_clock; }
    QString portLabel() const { return m_portLabel.isEmpty() ? m_port : m_portLabel; }

    // Every byte sent, for the tests of what goes on the wire.
    static QByteArray wakeBytes();
    static QByteArray readRequest(int index);
    // 0 to 134, in the order they go on the wire.
    static QList<int> allBlocks();

    // Blocks of a read-back that may fail their tries in a row (no answer, or a garbled one every
    // time) before the radio counts as gone or the line as garbling everything.
    static constexpr int kSilentBlocksToGiveUp = 3;

private:
    LinkResult lineLost(const QString &message, const QString &what);
    static QByteArray answerHead(int index);
    // False when the line failed; a radio that stopped acknowledging sets m_writesStopped.
    bool writeBlock(const QByteArray &frame);
    // The original rhythm: send, wait 70 ms, take what has come.
    QByteArray fixedExchange(const QByteArray &frame, qsizetype answerBytes);
    void sleepMs(int ms) { m_clock->sleep(ms); }
    void pause();

    Transport &m_transport;
    LinkOptions m_options;
    Progress m_progress;
    const std::atomic_bool *m_cancel = nullptr;
    QString m_portLabel;
    QString m_port; // of the command running
    LinkClock *m_clock = &LinkClock::system();
    qint64 m_startMs = 0;
    BlocksFailure m_blocksFailure = BlocksFailure::None;
    int m_failedBlock = -1;
    bool m_writesAnswered = true; // false for a radio found never to acknowledge writes
    int m_unansweredWrites = 0;   // in a row
    int m_acknowledgedWrites = 0; // of the write running
    int m_unacknowledgedWrites = 0;
    bool m_frameSent = false;     // the last frame went out whole
    bool m_writesStopped = false; // acknowledged the first frames, then kUnansweredWritesToStopWaiting none
};
