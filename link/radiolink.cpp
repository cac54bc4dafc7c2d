/*
 * Drives the serial exchange with the radio over a Transport. It opens the port, wakes the radio,
 * reads blocks by request and answer, writes block frames, and writes a one-byte flag with its own
 * wake sequence. readImage and writeFlag start with open(), which resets per-operation state
 * through begin(). Failures end through finish(), which closes the port and stamps the elapsed
 * time from the clock. Every exchange runs under one of two pacings: Fixed sleeps the 70 ms wait
 * before looking, while Adaptive waits only until the expected bytes arrive or a deadline computed
 * from line time passes. Failures become LinkResult values whose message is the short operation
 * text and whose detail explains the cause.
 */
#include "link/radiolink.h"

#include "codec/blockmap.h"
#include "codec/hextext.h"
#include "link/linktiming.h"

#include <QCoreApplication>
#include <array>
#include <chrono>
#include <deque>

namespace {

// The transfer wake text "SETPST01" as the radio's bytes.
const QByteArray kWakeBytes = QByteArray::fromHex("9082378809084676");
// The flag write's own wake and quit texts, and its end byte.
const QByteArray kFlagWakeBytes = QByteArray::fromHex("7036401882896378");
const QByteArray kFlagQuitBytes = QByteArray::fromHex("3179280337075470");
constexpr char kFlagEndByte = 0x45;
constexpr quint16 kFlagAddress = 0x0240;
constexpr char kAck = 0x06;

constexpr qsizetype kRequestBytes = 4;
// A read answer is the four-byte head echoed back, followed by one block of data; readBlocks
// accepts only answers of exactly this size.
constexpr qsizetype kFrameBytes = 4 + BlockMap::kBlockBytes; // head + data
constexpr qsizetype kAckBytes = 1;
// Consecutive unacknowledged write frames after which writeBlock stops waiting for
// acknowledgements; any answered frame breaks the run.
constexpr int kUnansweredWritesToStopWaiting = 3;
constexpr int kQuietRadioMarginMs = 5;

// Deadline for an exchange: the frame and the answer on the line, and a margin for the radio.
QDeadlineTimer exchangeDeadline(qsizetype sent, qsizetype expected)
{
    // Worked example: 24 bytes sent and expected together take 24 × 10 bits at 9600 baud, which is
    // 25000 µs or 25 ms, so the deadline is 25 + 70 = 95 ms.
    return QDeadlineTimer(LinkTiming::lineTimeMs(sent + expected) + LinkTiming::kPaceMs);
}

} // namespace

// Sets only status, cause and message; callers add detail or blocks themselves, and finish() adds
// the elapsed time.
LinkResult LinkResult::outcome(Status status, Cause cause, const QString &message)
{
    LinkResult result;
    result.status = status;
    result.cause = cause;
    result.message = message;
    return result;
}

bool LinkResult::portOpened() const
{
    // Causes that end an operation before or while opening the port, plus BadImage, give false;
    // every other cause, None, Cancelled and LineLost among them, gives true.
    switch (cause) {
    case Cause::NoPort:
    case Cause::NoSuchPort:
    case Cause::PermissionDenied:
    case Cause::InUse:
    case Cause::NotSerial:
    case Cause::PortError:
    case Cause::BadImage:
        return false;
    default:
        return true;
    }
}

QString LinkResult::text() const
{
    // The detail goes on its own line under the message; without detail the message stands alone.
    return detail.isEmpty() ? message : message + QLatin1Char('\n') + detail;
}

namespace LinkMessages {
QString portInUse()
{
    return QCoreApplication::translate("RadioLink", "The port is already in use, please select again!");
}
QString readFailed()
{
    return QCoreApplication::translate("RadioLink", "Read frequency abnormal!");
}
QString writeFailed()
{
    return QCoreApplication::translate("RadioLink", "Write frequency abnormal!");
}
QString flagFailed()
{
    return QCoreApplication::translate("RadioLink", "Abnormal!");
}
QString noPort()
{
    return QCoreApplication::translate("RadioLink", "Please select a port.");
}
QString readCancelled()
{
    return QCoreApplication::translate("RadioLink", "Reading was cancelled; nothing was changed.");
}
QString writeCancelled()
{
    return QCoreApplication::translate(
        "RadioLink", "Writing was cancelled: the radio is partly written. Please write it again.");
}
QString openFailure(LinkResult::Cause cause, const QString &port, const QString &systemText)
{
    switch (cause) {
    case LinkResult::Cause::NoSuchPort:
        return QCoreApplication::translate(
                   "RadioLink",
                   "There is no port %1. Check the name, or plug in the programming cable and choose "
                   "its port again.")
            .arg(port);
    case LinkResult::Cause::PermissionDenied:
#ifdef Q_OS_LINUX
        return QCoreApplication::translate(
                   "RadioLink",
                   "Permission denied: this user may not open %1. Add yourself to the dialout group "
                   "with \"sudo adduser $USER dialout\", then log out and in again.")
            .arg(port);
#else
        return QCoreApplication::translate(
                   "RadioLink",
                   "Permission denied: this user may not open %1. Ask the administrator for access "
                   "to the port.")
            .arg(port);
#endif
    case LinkResult::Cause::InUse:
#ifdef Q_OS_LINUX
        // ModemManager opens a freshly plugged USB serial cable for a few seconds to probe it.
        return QCoreApplication::translate(
                   "RadioLink",
                   "%1 is in use by another program. Close that program, or choose another port. "
                   "A USB cable just plugged in may be probed by ModemManager for a few seconds: "
                   "wait and try again, or keep ModemManager away from the cable with a udev rule "
                   "that sets ID_MM_DEVICE_IGNORE=1 (see the README).")
            .arg(port);
#else
        return QCoreApplication::translate(
                   "RadioLink",
                   "%1 is in use by another program. Close that program, or choose another port.")
            .arg(port);
#endif
    case LinkResult::Cause::NotSerial:
        return QCoreApplication::translate(
                   "RadioLink",
                   "%1 is not a serial port (a console or a plain file, say). Choose the port of the "
                   "programming cable.")
            .arg(port);
    // Causes with no wording of their own, PortError among them, show the port name and the
    // transport's own error text.
    default:
        return QCoreApplication::translate("RadioLink", "%1 could not be opened (%2).").arg(port, systemText);
    }
}
QString noAnswer(const QString &port)
{
    return QCoreApplication::translate(
               "RadioLink",
               "No answer from the radio on %1. Check that the cable is plugged in at both ends and "
               "that the radio is switched on, then try again.")
        .arg(port);
}
QString seconds(qint64 ms)
{
    // Milliseconds as seconds with one decimal, e.g. 12340 ms gives "12.3".
    return QString::number(static_cast<double>(ms) / 1000.0, 'f', 1);
}
} // namespace LinkMessages

RadioLink::RadioLink(Transport &transport, LinkOptions options) : m_transport(transport), m_options(options)
{
}

QByteArray RadioLink::wakeBytes()
{
    return kWakeBytes;
}

QByteArray RadioLink::readRequest(int index)
{
    // BlockMap gives the request as hex text, which is turned into the bytes sent on the line.
    return HexText::toBytes(BlockMap::readRequest(index));
}

QList<int> RadioLink::allBlocks()
{
    QList<int> indexes;
    for (int index = 0; index < BlockMap::kBlockCount; ++index)
        indexes << index;
    return indexes;
}

void RadioLink::report(int done, int total)
{
    // The progress callback is optional; with none set, progress is dropped.
    if (m_progress)
        m_progress(done, total);
}

void RadioLink::pause()
{
    // Called after each block read or written, so the extra delay adds to every block on top of
    // the pacing.
    sleepMs(m_options.extraDelayMs);
}

LinkResult RadioLink::finish(LinkResult result)
{
    // Closes the port and stamps the time since begin(); the result's other fields pass through
    // unchanged.
    m_transport.close();
    result.elapsedMs = m_clock->nowMs() - m_startMs;
    return result;
}

LinkResult RadioLink::fail(const QString &message, LinkResult::Cause cause, const QString &detail)
{
    LinkResult result = LinkResult::outcome(LinkResult::Failed, cause, message);
    result.detail = detail;
    return finish(result);
}

LinkResult RadioLink::wakeFailure(WakeAnswer answer, const QString &message)
{
    switch (answer) {
    case WakeAnswer::LineLost:
        // Only the write message gets the note that nothing was written, since a lost wake comes
        // before any frame; the check compares the translated texts.
        return lineLost(message, message == LinkMessages::writeFailed()
                                     ? QCoreApplication::translate("RadioLink", "Nothing was written.")
                                     : QString());
    case WakeAnswer::Refused:
        return fail(message, LinkResult::Cause::Refused,
                    QCoreApplication::translate(
                        "RadioLink",
                        "The radio on %1 answered, but did not accept the programming command. Switch "
                        "the radio off and on again, then try again.")
                        .arg(portLabel()));
    // Silence, and an Acknowledged answer if one is passed, end as a failure with no answer.
    case WakeAnswer::Silent:
    case WakeAnswer::Acknowledged:
        break;
    }
    return fail(message, LinkResult::Cause::NoAnswer, LinkMessages::noAnswer(portLabel()));
}

LinkResult RadioLink::lineLost(const QString &message, const QString &what)
{
    // The extra sentence, when given, is set off by a space and fills the slot right after the
    // first sentence of the detail.
    const QString done = what.isEmpty() ? QString() : QLatin1Char(' ') + what;
    QString detail;
    switch (m_transport.lineFault()) {
    case Transport::LineFault::Gone:
        detail = QCoreApplication::translate(
                     "RadioLink",
                     "The connection to %1 was lost: the port is gone (its USB cable or adapter was "
                     "unplugged, or the program serving it ended).%2 Plug the cable in again, choose its "
                     "port and try again.")
                     .arg(portLabel(), done);
        break;
    case Transport::LineFault::HungUp:
        detail = QCoreApplication::translate(
                     "RadioLink",
                     "The connection to %1 was lost: the line was hung up (the USB cable or adapter was "
                     "pulled, or the other end closed the line).%2 Check the cable and that the radio is "
                     "switched on.")
                     .arg(portLabel(), done);
        break;
    case Transport::LineFault::IoError:
        detail = QCoreApplication::translate(
                     "RadioLink",
                     "The connection to %1 was lost: the port reported an input/output error (a loose "
                     "plug or a failing USB adapter).%2 Check the cable and that the radio is switched on.")
                     .arg(portLabel(), done);
        break;
    case Transport::LineFault::None:
    case Transport::LineFault::Other:
        // Without a recognised fault, the transport's own error text is quoted when it has one.
        detail =
            m_transport.errorString().isEmpty()
                ? QCoreApplication::translate(
                      "RadioLink",
                      "The connection to %1 was lost.%2 Check the cable and that the radio is switched on.")
                      .arg(portLabel(), done)
                : QCoreApplication::translate("RadioLink",
                                              "The connection to %1 was lost (the system said: %2).%3 "
                                              "Check the cable and that the radio is switched on.")
                      .arg(portLabel(), m_transport.errorString(), done);
        break;
    }
    return fail(message, LinkResult::Cause::LineLost, detail);
}

void RadioLink::begin(const QString &port)
{
    // Resets per-operation state: the start time for elapsedMs, the trimmed port name, and the
    // read-failure record that readFailure later consults.
    m_startMs = m_clock->nowMs();
    m_port = port.trimmed();
    m_blocksFailure = BlocksFailure::None;
    m_failedBlock = -1;
}

LinkResult RadioLink::open(const QString &port, const QString &failure)
{
    begin(port);
    LinkResult result;
    // A blank or whitespace-only name fails before the transport is touched; elapsedMs is not set
    // on this path.
    if (m_port.isEmpty()) {
        result.status = LinkResult::Failed;
        result.cause = LinkResult::Cause::NoPort;
        result.message = LinkMessages::noPort();
        return result;
    }
    const Transport::OpenStatus status = m_transport.open(m_port);
    // On success the default result comes back and the port stays open for the exchanges that
    // follow.
    if (status == Transport::OpenStatus::Opened)
        return result;
    // A port that does not exist or will not open ends like a radio that does not answer, with the
    // reason added; only a port in use keeps its own message.
    result.status = LinkResult::Failed;
    result.message = failure;
    switch (status) {
    case Transport::OpenStatus::NotFound:
        result.cause = LinkResult::Cause::NoSuchPort;
        break;
    case Transport::OpenStatus::PermissionDenied:
        result.cause = LinkResult::Cause::PermissionDenied;
        break;
    case Transport::OpenStatus::InUse:
        result.status = LinkResult::PortInUse;
        result.cause = LinkResult::Cause::InUse;
        result.message = LinkMessages::portInUse();
        break;
    case Transport::OpenStatus::NotSerial:
        result.cause = LinkResult::Cause::NotSerial;
        break;
    case Transport::OpenStatus::Opened:
    case Transport::OpenStatus::Failed:
        result.cause = LinkResult::Cause::PortError;
        break;
    }
    result.detail = LinkMessages::openFailure(result.cause, portLabel(), m_transport.errorString());
    // The time is stamped here directly rather than through finish(), which would also close the
    // port.
    result.elapsedMs = m_clock->nowMs() - m_startMs;
    return result;
}

RadioLink::WakeAnswer RadioLink::wake()
{
    // Stale input is dropped, so that only bytes arriving after this wake count as its answer.
    m_transport.clear();
    if (!m_transport.send(kWakeBytes))
        return WakeAnswer::LineLost;
    QByteArray answer;
    if (m_options.pacing == Pacing::Fixed) {
        // Fixed pacing looks after each 70 ms wait, up to five times, so the radio gets up to 350
        // ms; the loop stops at the first non-empty read.
        for (int poll = 0; poll < LinkTiming::kWakePolls && answer.isEmpty(); ++poll) {
            sleepMs(LinkTiming::kPaceMs);
            answer = m_transport.receive(0, QDeadlineTimer(0));
        }
    } else {
        // Adaptive pacing asks for the first byte, within the same bound of 5 × 70 = 350 ms.
        answer = m_transport.receive(1, QDeadlineTimer(LinkTiming::kWakePolls * LinkTiming::kPaceMs));
    }
    // A transport failure outranks any bytes received, so a failing line is not taken for an
    // answer.
    if (m_transport.hasFailed())
        return WakeAnswer::LineLost;
    if (answer.isEmpty())
        return WakeAnswer::Silent;
    // Only an acknowledgement as the very first byte counts: 0x15 then 0x06 is a refusal.
    return answer.at(0) == kAck ? WakeAnswer::Acknowledged : WakeAnswer::Refused;
}

RadioLink::WakeAnswer RadioLink::wakeWithin(int withinMs)
{
    // At least one wake is always sent, even with withinMs zero or negative. Silence and refusals
    // are retried until the time runs out, and the last answer is returned.
    const qint64 endMs = m_clock->nowMs() + withinMs;
    WakeAnswer answer = WakeAnswer::Silent;
    do {
        answer = wake();
    } while (answer != WakeAnswer::Acknowledged && answer != WakeAnswer::LineLost &&
             m_clock->nowMs() < endMs);
    return answer;
}

QByteArray RadioLink::fixedExchange(const QByteArray &frame, qsizetype answerBytes)
{
    m_transport.clear();
    // m_frameSent records whether the frame left, so that a failed write can tell nothing sent
    // from a first block sent.
    m_frameSent = m_transport.send(frame);
    if (!m_frameSent)
        return {};
    sleepMs(LinkTiming::kPaceMs);
    // An answer still on its way after the fixed wait (a busy machine, a slow cable) gets one more
    // wait of the same length before the block counts as failed.
    return m_transport.receive(answerBytes, QDeadlineTimer(answerBytes > 0 ? LinkTiming::kPaceMs : 0));
}

QByteArray RadioLink::answerHead(int index)
{
    // The answer echoes "W", the address and the length, then the 16 data bytes.
    QByteArray head = readRequest(index);
    // Only the command byte differs from the request, so a whole answer is recognised by starting
    // with this head.
    head[0] = static_cast<char>(BlockMap::kWriteCommand);
    return head;
}

bool RadioLink::readBlocks(QStringList *records, bool stopOnFailure, int progressBase, int progressTotal,
                           const QList<int> &indexes)
{
    // Every block is asked for as soon as the previous answer is whole. A byte too many after an
    // answer (a long answer) then shows up ahead of the next answer, or is still waiting when the
    // next request goes out; either way the previous block is asked for again. Only after the last
    // block is there nothing to follow, so a straggler is waited for there.
    QStringList received(BlockMap::kBlockCount);
    // Tries and heard are indexed by block number, as received is; only blocks listed in indexes
    // are touched.
    std::array<int, BlockMap::kBlockCount> tries{};
    std::array<bool, BlockMap::kBlockCount> heard{}; // some answer came, whole or not
    int failedInARow = 0;
    bool garbledInARow = false; // some of those got an answer, though never a whole one
    std::deque<int> pending;
    for (const int index : indexes)
        pending.push_back(index);
    int whole = 0;
    int previous = -1;
    // Takes back the previous block's success, lowering whole, and puts it at the front of the
    // queue while it has tries left. A block already out of tries stays empty, and the check after
    // the loop catches it.
    const auto previousWasLong = [&] {
        if (previous < 0)
            return;
        if (!received[previous].isEmpty()) {
            received[previous].clear();
            --whole;
        }
        if (tries[static_cast<size_t>(previous)] < LinkTiming::kBlockTries)
            pending.push_front(previous);
    };
    // Hands back the records that were whole so far and records why reading stopped; cancellation
    // leaves the failure at None, so readFailure reports it as cancelled.
    const auto stop = [&](BlocksFailure failure) {
        m_blocksFailure = failure;
        *records = received;
        return false;
    };
    while (!pending.empty()) {
        if (cancelled())
            return stop(BlocksFailure::None);
        const int index = pending.front();
        pending.pop_front();
        int &tried = tries[static_cast<size_t>(index)];
        if (tried > 0)
            sleepMs(LinkTiming::kPaceMs); // let a confused radio finish talking before asking again
        // A try is counted before the request goes out, so a block is sent at most kBlockTries
        // times, including tries added by previousWasLong.
        ++tried;
        const QByteArray request = readRequest(index);
        const QByteArray head = answerHead(index);
        QByteArray answer;
        if (m_options.pacing == Pacing::Fixed) {
            answer = fixedExchange(request, kFrameBytes);
        } else {
            // Bytes already waiting before the request can only be the tail of the previous
            // answer.
            if (!m_transport.receive(0, QDeadlineTimer(0)).isEmpty())
                previousWasLong();
            if (!m_transport.send(request))
                return stop(BlocksFailure::LineLost);
            answer = m_transport.receive(kFrameBytes, exchangeDeadline(request.size(), kFrameBytes));
            // When an answer is longer than a frame and its last frame-sized part starts with this
            // block's head, the bytes in front belong to the previous block; the tail is kept as
            // this answer.
            if (answer.size() > kFrameBytes && answer.right(kFrameBytes).startsWith(head)) {
                previousWasLong();
                answer = answer.right(kFrameBytes);
            }
        }
        if (m_transport.hasFailed())
            return stop(BlocksFailure::LineLost);
        previous = index;
        // heard stays true once any try got bytes, and decides whether a give-up is reported as
        // Garbled or Silent.
        heard[static_cast<size_t>(index)] = heard[static_cast<size_t>(index)] || !answer.isEmpty();
        if (answer.size() == kFrameBytes && answer.startsWith(head)) {
            received[index] = HexText::fromBytes(answer);
            ++whole;
            failedInARow = 0;
            garbledInARow = false;
            report(progressBase + whole, progressTotal);
        } else if (tried < LinkTiming::kBlockTries) {
            pending.push_front(index);
        } else {
            m_failedBlock = index;
            if (stopOnFailure)
                return stop(BlocksFailure::BlockFailed);
            // A radio that has stopped answering, or a line that garbles every answer, would
            // otherwise be asked for every remaining block three times over, with a pause before
            // each try again: up to a minute of waiting for nothing.
            ++failedInARow;
            garbledInARow = garbledInARow || heard[static_cast<size_t>(index)];
            // kSilentBlocksToGiveUp blocks in a row that run out of tries end the read; one whole
            // block in between resets the run.
            if (failedInARow >= kSilentBlocksToGiveUp)
                return stop(garbledInARow ? BlocksFailure::Garbled : BlocksFailure::Silent);
        }
        if (pending.empty() && m_options.pacing == Pacing::Adaptive) {
            // Only after the last pending request is there a wait for one late byte: 3 bytes of
            // line time halved is 3125 / 2 = 1562 µs.
            const QDeadlineTimer straggler(std::chrono::microseconds(LinkTiming::lineTimeUs(3) / 2));
            if (!m_transport.receive(1, straggler).isEmpty())
                previousWasLong();
        }
        pause();
    }
    // A block taken back by previousWasLong after its last try leaves the queue without failing
    // above, so with stopOnFailure the first empty listed block is named as failed.
    if (stopOnFailure && whole < indexes.size()) {
        for (const int index : indexes) {
            if (received.at(index).isEmpty()) {
                m_failedBlock = index;
                break;
            }
        }
        return stop(BlocksFailure::BlockFailed);
    }
    *records = received;
    return true;
}

bool RadioLink::writeBlock(const QByteArray &frame)
{
    // Returns false only when the frame could not be sent or the line failed; an unanswered frame
    // still returns true and is judged by the counters below.
    bool answered = false;
    if (m_options.pacing == Pacing::Fixed) {
        // Whatever has come back within the fixed wait: a slow cable's late answer shows up at
        // the next frame's, and still counts.
        answered = !fixedExchange(frame, 0).isEmpty();
    } else {
        m_transport.clear();
        m_frameSent = m_transport.send(frame);
        if (!m_frameSent)
            return false;
        // Once acknowledgements are no longer expected, only the line time plus 5 ms is waited, so
        // answered stays false and unanswered frames keep counting.
        if (m_writesAnswered) {
            answered = !m_transport.receive(kAckBytes, exchangeDeadline(frame.size(), kAckBytes)).isEmpty();
        } else {
            // The frame still has to go down the line, and the radio to take it in.
            sleepMs(LinkTiming::lineTimeMs(frame.size() + kAckBytes) + kQuietRadioMarginMs);
        }
    }
    if (m_transport.hasFailed())
        return false;
    // Radios need not acknowledge write frames: one that never does is not waited for any more,
    // and the account says so. One that did and then falls quiet has gone away under the write.
    // One late answer on a busy machine is not enough to decide either.
    if (answered)
        ++m_acknowledgedWrites;
    else
        ++m_unacknowledgedWrites;
    m_unansweredWrites = answered ? 0 : m_unansweredWrites + 1;
    // Three unanswered frames in a row stop the waiting, and count as stopped only after an
    // earlier acknowledgement: ack, ack, then three silent frames sets m_writesStopped, while
    // three silent frames from the start only end the waiting.
    if (m_unansweredWrites >= kUnansweredWritesToStopWaiting) {
        m_writesAnswered = false;
        m_writesStopped = m_acknowledgedWrites > 0;
    }
    return true;
}

LinkResult RadioLink::readFailure(const QString &message, const QString &cancelledText,
                                  const QString &nothingDone, const QString &blockFailed)
{
    // Cancellation is checked first, then a lost line; any other read failure names block
    // m_failedBlock + 1, so block index 0 shows as block 1.
    if (cancelled())
        return finish(
            LinkResult::outcome(LinkResult::Cancelled, LinkResult::Cause::Cancelled, cancelledText));
    if (m_blocksFailure == BlocksFailure::LineLost)
        return lineLost(message, nothingDone);
    return fail(message, LinkResult::Cause::BlockFailed,
                blockFailed.arg(m_failedBlock + 1).arg(BlockMap::kBlockCount).arg(portLabel()));
}

LinkResult RadioLink::readImage(const QString &port, RadioImage *image)
{
    if (LinkResult opened = open(port, LinkMessages::readFailed()); !opened.ok())
        return opened;
    // Only one wake is tried for a read, with no retry within a time.
    if (const WakeAnswer answer = wake(); answer != WakeAnswer::Acknowledged)
        return wakeFailure(answer, LinkMessages::readFailed());
    report(0, BlockMap::kBlockCount);
    QStringList received;
    // Stops at the first block that runs out of tries, so the image is built only from a complete
    // set of records.
    if (!readBlocks(&received, true, 0, BlockMap::kBlockCount, allBlocks())) {
        return readFailure(LinkMessages::readFailed(), LinkMessages::readCancelled(),
                           QCoreApplication::translate("RadioLink", "Nothing was changed."),
                           QCoreApplication::translate(
                               "RadioLink",
                               "Block %1 of %2 could not be read from %3: the radio stopped answering or its "
                               "answers were garbled. Check the cable and that the radio is switched on, "
                               "then read again. Nothing was changed."));
    }
    *image = RadioImage::fromRecords(received);
    LinkResult result;
    result.blocks = BlockMap::kBlockCount;
    // blocks is set before finish(), which keeps it and adds the elapsed time that the summary
    // then shows.
    result = finish(result);
    result.summary = QCoreApplication::translate("RadioLink", "Read %1 blocks from %2 in %3 s.")
                         .arg(BlockMap::kBlockCount)
                         .arg(portLabel(), LinkMessages::seconds(result.elapsedMs));
    return result;
}

RadioLink::PortPresence RadioLink::openToWait(const QString &port, LinkResult *failure)
{
    // An already open port is kept without a new begin(), so the running operation's start time
    // and failure state remain.
    if (m_transport.isOpen())
        return PortPresence::Open;
    const LinkResult opened = open(port, LinkMessages::writeFailed());
    if (failure)
        *failure = opened;
    // Sorts the open result for a waiting loop: a missing port, a port that may come free (in use
    // or a generic error), or one refused for other reasons such as permission, no name or not
    // being serial.
    switch (opened.cause) {
    case LinkResult::Cause::None:
        return PortPresence::Open;
    case LinkResult::Cause::NoSuchPort:
        return PortPresence::Gone;
    case LinkResult::Cause::InUse:
    case LinkResult::Cause::PortError:
        return PortPresence::Busy;
    default:
        return PortPresence::Refused;
    }
}

LinkResult RadioLink::writeBlocks(const RadioImage &image, const QList<int> &indexes, int progressBase,
                                  int progressTotal)
{
    // Acknowledgement state is per call: every write starts out expecting acknowledgements,
    // whatever an earlier write learned.
    m_writesAnswered = true;
    m_unansweredWrites = 0;
    m_acknowledgedWrites = 0;
    m_unacknowledgedWrites = 0;
    m_writesStopped = false;
    const int count = static_cast<int>(indexes.size());
    // Every result from this method, success or failure, carries the count of unacknowledged
    // frames.
    const auto withAcknowledgements = [&](LinkResult result) {
        result.unacknowledged = m_unacknowledgedWrites;
        return result;
    };
    for (int done = 0; done < count; ++done) {
        if (cancelled()) {
            LinkResult result = LinkResult::outcome(LinkResult::Cancelled, LinkResult::Cause::Cancelled,
                                                    LinkMessages::writeCancelled());
            result.blocks = done;
            return withAcknowledgements(finish(result));
        }
        // writeBlock fails only on a send or line failure, which ends the write through lineLost
        // and closes the port.
        if (!writeBlock(image.writeFrame(indexes.at(done)))) {
            // Before the first frame went out whole the radio still holds all it held; once it has
            // gone out, the radio may have taken it without its acknowledgement coming back.
            QString written;
            // done counts frames already sent whole; with done 0, m_frameSent tells whether the
            // failing first frame had left before the line failed.
            if (done > 0)
                written = QCoreApplication::translate("RadioLink",
                                                      "%1 of %2 blocks were written: the radio is partly "
                                                      "written. Write it again.")
                              .arg(done)
                              .arg(count);
            else if (m_frameSent)
                written = QCoreApplication::translate("RadioLink",
                                                      "The first block was sent, but not known to be "
                                                      "written: the radio may be partly written. Write it "
                                                      "again.");
            else
                written = QCoreApplication::translate("RadioLink", "Nothing was written.");
            LinkResult result = lineLost(LinkMessages::writeFailed(), written);
            result.blocks = done;
            return withAcknowledgements(result);
        }
        // The current frame was sent before the stop was seen, so it counts as done + 1 in both
        // the message and blocks.
        if (m_writesStopped) {
            LinkResult result =
                fail(LinkMessages::writeFailed(), LinkResult::Cause::StoppedAnswering,
                     QCoreApplication::translate(
                         "RadioLink",
                         "The radio on %1 acknowledged the first frames, then stopped answering: %2 of %3 "
                         "blocks were sent and the last %4 not acknowledged, so the radio is partly "
                         "written. Check the cable and that the radio is switched on, then write it again.")
                         .arg(portLabel())
                         .arg(done + 1)
                         .arg(count)
                         .arg(m_unansweredWrites));
            result.blocks = done + 1;
            return withAcknowledgements(result);
        }
        report(progressBase + done + 1, progressTotal);
        pause();
    }
    // The success result does not go through finish(): the port stays open and elapsedMs is not
    // set here.
    LinkResult result;
    result.blocks = count;
    return withAcknowledgements(result);
}

LinkResult RadioLink::writeFlag(const QString &port, quint8 value)
{
    if (LinkResult opened = open(port, LinkMessages::flagFailed()); !opened.ok())
        return opened;
    // Waits up to 100 ms for one byte; only the answer to the flag wake is required, and the later
    // waits just pace the sequence.
    const auto waitForAnswer = [this](bool required) {
        // The waits are 100 ms, but end as soon as something has come back.
        const QByteArray answer = m_transport.receive(1, QDeadlineTimer(LinkTiming::kFlagWaitMs));
        return !required || !answer.isEmpty();
    };
    const auto lost = [this] {
        return lineLost(LinkMessages::flagFailed(), QString());
    };
    // The order is fixed: flag wake with a required answer, the one-byte write frame, the end
    // byte, then the quit bytes, each sent separately.
    m_transport.clear();
    if (!m_transport.send(kFlagWakeBytes))
        return lost();
    if (!waitForAnswer(true)) {
        if (m_transport.hasFailed())
            return lost();
        return fail(LinkMessages::flagFailed(), LinkResult::Cause::NoAnswer,
                    LinkMessages::noAnswer(portLabel()));
    }
    QByteArray frame;
    // Write command, the address's high byte then its low byte, the length, then the value.
    frame.append(static_cast<char>(BlockMap::kWriteCommand));
    frame.append(static_cast<char>(kFlagAddress >> 8));
    frame.append(static_cast<char>(kFlagAddress & 0xFF));
    frame.append(static_cast<char>(1)); // one byte
    frame.append(static_cast<char>(value));
    m_transport.clear();
    if (!m_transport.send(frame))
        return lost();
    waitForAnswer(false);
    m_transport.clear();
    if (!m_transport.send(QByteArray(1, kFlagEndByte)))
        return lost();
    waitForAnswer(false);
    // No answer to the quit bytes is awaited; finish() closes the port right after.
    if (!m_transport.send(kFlagQuitBytes))
        return lost();
    LinkResult result = finish({});
    // Value 0 shows as On and any other as OFF, with the value as two hex digits, e.g. 5 gives
    // "05".
    result.summary =
        QCoreApplication::translate("RadioLink", "Wrote the on/off flag %1 (0x%2) to %3 in %4 s.")
            .arg(value == 0 ? QStringLiteral("On") : QStringLiteral("OFF"))
            .arg(value, 2, 16, QLatin1Char('0'))
            .arg(portLabel(), LinkMessages::seconds(result.elapsedMs));
    return result;
}
