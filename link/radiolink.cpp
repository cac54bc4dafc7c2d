#include "link/radiolink.h"

#include "codec/blockmap.h"
#include "codec/hextext.h"
#include "link/linktiming.h"

#include <QThread>

#include <array>
#include <deque>

#include <chrono>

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
constexpr qsizetype kFrameBytes = 4 + BlockMap::kBlockBytes; // head + data
constexpr qsizetype kAckBytes = 1;
constexpr int kUnansweredWritesToStopWaiting = 3;
constexpr int kQuietRadioMarginMs = 5;

// Deadline for an exchange: the frame and the answer on the line, and a margin for the radio.
QDeadlineTimer exchangeDeadline(qsizetype sent, qsizetype expected)
{
    return QDeadlineTimer(LinkTiming::lineTimeMs(sent + expected) + LinkTiming::kPaceMs);
}

void sleepMs(int ms)
{
    if (ms > 0)
        QThread::msleep(static_cast<unsigned long>(ms));
}

} // namespace

namespace LinkMessages {
QString portInUse()
{
    return QStringLiteral("The port is already in use, please select again!");
}
QString readFailed()
{
    return QStringLiteral("Read frequency abnormal!");
}
QString writeFailed()
{
    return QStringLiteral("Write frequency abnormal!");
}
QString flagFailed()
{
    return QStringLiteral("Abnormal!");
}
QString noPort()
{
    return QStringLiteral("Please select a port.");
}
QString readCancelled()
{
    return QStringLiteral("Reading was cancelled; nothing was changed.");
}
QString writeCancelled()
{
    return QStringLiteral("Writing was cancelled: the radio is partly written. Please write it again.");
}
QString verifyFailed(int differingBlocks)
{
    if (differingBlocks < 0)
        return QStringLiteral("Write frequency abnormal! The radio could not be read back to check the write.");
    return QStringLiteral("Write frequency abnormal! %1 of %2 blocks differ from what was written.")
        .arg(differingBlocks)
        .arg(BlockMap::kBlockCount);
}
} // namespace LinkMessages

RadioLink::RadioLink(Transport &transport, LinkOptions options) : m_transport(transport), m_options(options) {}

QByteArray RadioLink::wakeBytes()
{
    return kWakeBytes;
}

QByteArray RadioLink::readRequest(int index)
{
    return HexText::toBytes(BlockMap::readRequest(index));
}

void RadioLink::report(int done, int total)
{
    if (m_progress)
        m_progress(done, total);
}

void RadioLink::pause()
{
    sleepMs(m_options.extraDelayMs);
}

LinkResult RadioLink::fail(const QString &message)
{
    m_transport.close();
    return {LinkResult::Failed, message};
}

LinkResult RadioLink::open(const QString &port, const QString &failure)
{
    if (port.trimmed().isEmpty())
        return {LinkResult::Failed, LinkMessages::noPort()};
    switch (m_transport.open(port.trimmed())) {
    case Transport::OpenStatus::Opened:
        return {};
    case Transport::OpenStatus::InUse:
        return {LinkResult::PortInUse, LinkMessages::portInUse()};
    case Transport::OpenStatus::Failed:
        break;
    }
    // A port that does not exist or will not open ends like a radio that does not answer.
    return {LinkResult::Failed, failure};
}

bool RadioLink::wake()
{
    m_transport.clear();
    if (!m_transport.send(kWakeBytes))
        return false;
    QByteArray answer;
    if (m_options.pacing == Pacing::Fixed) {
        for (int poll = 0; poll < LinkTiming::kWakePolls && answer.isEmpty(); ++poll) {
            sleepMs(LinkTiming::kPaceMs);
            answer = m_transport.receive(0, QDeadlineTimer(0));
        }
    } else {
        answer = m_transport.receive(1, QDeadlineTimer(LinkTiming::kWakePolls * LinkTiming::kPaceMs));
    }
    // Only an acknowledgement as the very first byte counts: 0x15 then 0x06 is a refusal.
    return !answer.isEmpty() && answer.at(0) == kAck;
}

QByteArray RadioLink::fixedExchange(const QByteArray &frame, qsizetype answerBytes)
{
    m_transport.clear();
    if (!m_transport.send(frame))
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
    head[0] = static_cast<char>(BlockMap::kWriteCommand);
    return head;
}

bool RadioLink::readBlocks(QStringList *records, bool stopOnFailure, int progressBase, int progressTotal)
{
    // Every block is asked for as soon as the previous answer is whole. A byte too many after an
    // answer (a long answer) then shows up ahead of the next answer, or is still waiting when the
    // next request goes out; either way the previous block is asked for again. Only after the last
    // block is there nothing to follow, so a straggler is waited for there.
    QStringList received(BlockMap::kBlockCount);
    std::array<int, BlockMap::kBlockCount> tries{};
    std::deque<int> pending;
    for (int index = 0; index < BlockMap::kBlockCount; ++index)
        pending.push_back(index);
    int whole = 0;
    int previous = -1;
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
    while (!pending.empty()) {
        if (cancelled())
            return false;
        const int index = pending.front();
        pending.pop_front();
        int &tried = tries[static_cast<size_t>(index)];
        if (tried > 0)
            sleepMs(LinkTiming::kPaceMs); // let a confused radio finish talking before asking again
        ++tried;
        const QByteArray request = readRequest(index);
        const QByteArray head = answerHead(index);
        QByteArray answer;
        if (m_options.pacing == Pacing::Fixed) {
            answer = fixedExchange(request, kFrameBytes);
        } else {
            if (!m_transport.receive(0, QDeadlineTimer(0)).isEmpty())
                previousWasLong();
            if (!m_transport.send(request))
                return false;
            answer = m_transport.receive(kFrameBytes, exchangeDeadline(request.size(), kFrameBytes));
            if (answer.size() > kFrameBytes && answer.right(kFrameBytes).startsWith(head)) {
                previousWasLong();
                answer = answer.right(kFrameBytes);
            }
        }
        if (m_transport.hasFailed())
            return false;
        previous = index;
        if (answer.size() == kFrameBytes && answer.startsWith(head)) {
            received[index] = HexText::fromBytes(answer);
            ++whole;
            report(progressBase + whole, progressTotal);
        } else if (tried < LinkTiming::kBlockTries) {
            pending.push_front(index);
        } else if (stopOnFailure) {
            return false;
        }
        if (pending.empty() && m_options.pacing == Pacing::Adaptive) {
            const QDeadlineTimer straggler(std::chrono::microseconds(LinkTiming::lineTimeUs(3) / 2));
            if (!m_transport.receive(1, straggler).isEmpty())
                previousWasLong();
        }
        pause();
    }
    if (stopOnFailure && whole < BlockMap::kBlockCount)
        return false;
    *records = received;
    return true;
}

bool RadioLink::writeBlock(const QByteArray &frame)
{
    if (m_options.pacing == Pacing::Fixed) {
        fixedExchange(frame, 0); // the answer is taken and not looked at
        return !m_transport.hasFailed();
    }
    m_transport.clear();
    if (!m_transport.send(frame))
        return false;
    if (m_writesAnswered) {
        const QByteArray answer = m_transport.receive(kAckBytes, exchangeDeadline(frame.size(), kAckBytes));
        // A radio that keeps quiet after writes is not waited for any more; the read-back checks
        // it. One late answer on a busy machine is not enough to decide that.
        m_unansweredWrites = answer.isEmpty() ? m_unansweredWrites + 1 : 0;
        if (m_unansweredWrites >= kUnansweredWritesToStopWaiting)
            m_writesAnswered = false;
    } else {
        // The frame still has to go down the line, and the radio to take it in.
        sleepMs(LinkTiming::lineTimeMs(frame.size() + kAckBytes) + kQuietRadioMarginMs);
    }
    return !m_transport.hasFailed();
}

LinkResult RadioLink::readImage(const QString &port, QStringList *records)
{
    if (LinkResult opened = open(port, LinkMessages::readFailed()); !opened.ok())
        return opened;
    if (!wake())
        return fail(LinkMessages::readFailed());
    report(0, BlockMap::kBlockCount);
    QStringList received;
    if (!readBlocks(&received, true, 0, BlockMap::kBlockCount)) {
        if (cancelled()) {
            m_transport.close();
            return {LinkResult::Cancelled, LinkMessages::readCancelled()};
        }
        return fail(LinkMessages::readFailed());
    }
    m_transport.close();
    *records = received;
    return {};
}

LinkResult RadioLink::writeImage(const QString &port, const QString &imageText)
{
    const QStringList records = imageText.split(BlockMap::kSeparator);
    if (records.size() != BlockMap::kBlockCount)
        return {LinkResult::Failed, LinkMessages::writeFailed()};
    if (LinkResult opened = open(port, LinkMessages::writeFailed()); !opened.ok())
        return opened;
    if (!wake())
        return fail(LinkMessages::writeFailed());
    const int total = BlockMap::kBlockCount * (m_options.verifyWrite ? 2 : 1);
    report(0, total);
    m_writesAnswered = true;
    m_unansweredWrites = 0;
    for (int index = 0; index < BlockMap::kBlockCount; ++index) {
        if (cancelled()) {
            m_transport.close();
            return {LinkResult::Cancelled, LinkMessages::writeCancelled()};
        }
        if (!writeBlock(HexText::toBytes(records.at(index))))
            return fail(LinkMessages::writeFailed());
        report(index + 1, total);
        pause();
    }
    if (!m_options.verifyWrite) {
        m_transport.close();
        return {};
    }

    // Read the radio back. It may need a moment after the last block before it wakes again.
    QDeadlineTimer settle(LinkTiming::kSettleMs);
    bool awake = false;
    while (!awake && !settle.hasExpired() && !m_transport.hasFailed())
        awake = wake();
    if (!awake) {
        LinkResult result = fail(LinkMessages::verifyFailed(-1));
        result.differingBlocks = -1;
        return result;
    }
    QStringList readBack;
    if (!readBlocks(&readBack, false, BlockMap::kBlockCount, total)) {
        if (cancelled()) {
            m_transport.close();
            return {LinkResult::Cancelled, LinkMessages::writeCancelled()};
        }
        LinkResult result = fail(LinkMessages::verifyFailed(-1));
        result.differingBlocks = -1;
        return result;
    }
    int differing = 0;
    for (int index = 0; index < BlockMap::kBlockCount; ++index) {
        // The answer's head is "W" + address + length, like the record's; a block that could not
        // be read back counts as differing.
        if (readBack.at(index) != records.at(index))
            ++differing;
    }
    m_transport.close();
    if (differing > 0) {
        LinkResult result{LinkResult::Failed, LinkMessages::verifyFailed(differing)};
        result.differingBlocks = differing;
        return result;
    }
    return {};
}

LinkResult RadioLink::writeFlag(const QString &port, quint8 value)
{
    if (LinkResult opened = open(port, LinkMessages::flagFailed()); !opened.ok())
        return opened;
    const auto waitForAnswer = [this](bool required) {
        // The waits are 100 ms, but end as soon as something has come back.
        const QByteArray answer = m_transport.receive(1, QDeadlineTimer(LinkTiming::kFlagWaitMs));
        return !required || !answer.isEmpty();
    };
    m_transport.clear();
    if (!m_transport.send(kFlagWakeBytes) || !waitForAnswer(true))
        return fail(LinkMessages::flagFailed());
    QByteArray frame;
    frame.append(static_cast<char>(BlockMap::kWriteCommand));
    frame.append(static_cast<char>(kFlagAddress >> 8));
    frame.append(static_cast<char>(kFlagAddress & 0xFF));
    frame.append(static_cast<char>(1)); // one byte
    frame.append(static_cast<char>(value));
    m_transport.clear();
    if (!m_transport.send(frame))
        return fail(LinkMessages::flagFailed());
    waitForAnswer(false);
    m_transport.clear();
    if (!m_transport.send(QByteArray(1, kFlagEndByte)))
        return fail(LinkMessages::flagFailed());
    waitForAnswer(false);
    if (!m_transport.send(kFlagQuitBytes))
        return fail(LinkMessages::flagFailed());
    m_transport.close();
    return {};
}
