#include "link/radiolink.h"

#include "codec/blockmap.h"
#include "codec/hextext.h"
#include "link/linktiming.h"

#include <QThread>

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

QByteArray RadioLink::exchange(const QByteArray &frame, qsizetype answerBytes)
{
    m_transport.clear();
    if (!m_transport.send(frame))
        return {};
    if (m_options.pacing == Pacing::Fixed) {
        sleepMs(LinkTiming::kPaceMs);
        // An answer still on its way after the fixed wait (a busy machine, a slow cable) gets one
        // more wait of the same length before the block counts as failed.
        return m_transport.receive(answerBytes, QDeadlineTimer(answerBytes > 0 ? LinkTiming::kPaceMs : 0));
    }
    QByteArray answer = m_transport.receive(answerBytes, exchangeDeadline(frame.size(), answerBytes));
    if (answer.size() == answerBytes) {
        // A byte more would follow straight on; give it a byte and a half to show itself.
        answer += m_transport.receive(1, QDeadlineTimer(std::chrono::microseconds(LinkTiming::lineTimeUs(3) / 2)));
    }
    return answer;
}

QByteArray RadioLink::readBlock(int index)
{
    const QByteArray request = readRequest(index);
    // The answer echoes "W", the address and the length, then the 16 data bytes.
    QByteArray expectedHead = request;
    expectedHead[0] = static_cast<char>(BlockMap::kWriteCommand);
    for (int attempt = 0; attempt < LinkTiming::kBlockTries; ++attempt) {
        if (attempt > 0)
            sleepMs(LinkTiming::kPaceMs); // let a confused radio finish talking before asking again
        const QByteArray answer = exchange(request, kFrameBytes);
        if (answer.size() == kFrameBytes && answer.startsWith(expectedHead))
            return answer;
        if (m_transport.hasFailed())
            return {};
    }
    return {};
}

bool RadioLink::writeBlock(const QByteArray &frame)
{
    if (m_options.pacing == Pacing::Fixed) {
        exchange(frame, 0); // the answer is taken and not looked at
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
    QStringList received;
    received.reserve(BlockMap::kBlockCount);
    report(0, BlockMap::kBlockCount);
    for (int index = 0; index < BlockMap::kBlockCount; ++index) {
        if (cancelled()) {
            m_transport.close();
            return {LinkResult::Cancelled, LinkMessages::readCancelled()};
        }
        const QByteArray answer = readBlock(index);
        if (answer.isEmpty())
            return fail(LinkMessages::readFailed());
        received << HexText::fromBytes(answer);
        report(index + 1, BlockMap::kBlockCount);
        pause();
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
    int differing = 0;
    for (int index = 0; index < BlockMap::kBlockCount; ++index) {
        if (cancelled()) {
            m_transport.close();
            return {LinkResult::Cancelled, LinkMessages::writeCancelled()};
        }
        const QByteArray answer = readBlock(index);
        if (answer.isEmpty() && m_transport.hasFailed()) {
            LinkResult result = fail(LinkMessages::verifyFailed(-1));
            result.differingBlocks = -1;
            return result;
        }
        // Compare the data: the answer's head is "W" + address + length, like the record's.
        if (HexText::fromBytes(answer) != records.at(index))
            ++differing;
        report(BlockMap::kBlockCount + index + 1, total);
        pause();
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
