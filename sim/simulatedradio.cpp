/*
 * A serial radio simulated byte by byte: receive() times each incoming byte as if it came down a
 * line, takeByte() collects the bytes in m_pending, and matchPending() tests them against the
 * commands the current mode listens for. A complete command goes to execute(), which changes the
 * mode or the memory and passes its answer to reply(). reply() lays each answer out on the
 * outgoing line after the ones before it, adding the faults that are set. A hang-up answer marks
 * the line down, and every byte is then dropped until dropLine() is called. The memory can also be
 * filled from a data file or saved to one.
 */
#include "sim/simulatedradio.h"

#include "codec/blockmap.h"
#include "codec/hextext.h"
#include "codec/radioimage.h"
#include "files/atomicfile.h"
#include "files/datfile.h"

#include <QStringList>
#include <algorithm>

namespace {

using Command = SimulatedRadio::Command;
using Mode = SimulatedRadio::Mode;

// Addresses wrap at the end of memory through this mask, which is a wrap only when kMemorySize is
// a power of two.
constexpr int kAddressMask = SimulatedRadio::kMemorySize - 1;
constexpr int kAnyByte = -1; // a place in a command that takes any value (address, data)
constexpr int kAddressHighAt = 1;
constexpr int kAddressLowAt = 2;
constexpr int kByteBits = 8;
constexpr int kByteMask = 0xFF;
// The flag value is the byte after command, address high, address low and length, as the FlagWrite
// pattern lays them out.
constexpr int kFlagValueAt = SimulatedRadio::kHeaderBytes;

// The length of bytes is the exact length of the frame: a frame is complete only when it has that
// many bytes.
struct Pattern {
    Command command;
    QList<int> bytes; // kAnyByte where the value is free
};

// Widens the fixed bytes to int so that they can stand in one list with kAnyByte.
template<size_t N> QList<int> fixed(const std::array<quint8, N> &bytes)
{
    return QList<int>(bytes.begin(), bytes.end());
}

// Builds the block write pattern, for example: the four header entries followed by kBlockBytes
// free data bytes.
QList<int> withAnyBytes(QList<int> head, int count)
{
    head.append(QList<int>(count, kAnyByte));
    return head;
}

// Everything the radio can hear. Within one mode no two commands begin with the same byte, so the
// first byte decides what is being received.
const QList<Pattern> &allPatterns()
{
    static const QList<Pattern> patterns = {
        {Command::TransferWake, fixed(SimulatedRadio::kTransferWake)},
        {Command::FlagWake, fixed(SimulatedRadio::kFlagWake)},
        {Command::ReadRequest,
         {SimulatedRadio::kReadCommand, kAnyByte, kAnyByte, SimulatedRadio::kBlockLength}},
        {Command::BlockWrite,
         withAnyBytes({SimulatedRadio::kWriteCommand, kAnyByte, kAnyByte, SimulatedRadio::kBlockLength},
                      SimulatedRadio::kBlockBytes)},
        {Command::FlagWrite,
         {SimulatedRadio::kWriteCommand, SimulatedRadio::kFlagAddress >> kByteBits,
          SimulatedRadio::kFlagAddress & kByteMask, SimulatedRadio::kFlagLength, kAnyByte}},
        {Command::FlagEnd, {SimulatedRadio::kFlagEnd}},
        {Command::FlagQuit, fixed(SimulatedRadio::kFlagQuit)},
    };
    return patterns;
}

// The Idle mode hears only the two wakes. Programming adds the block commands, and Flag adds the
// flag commands.
bool listensFor(Mode mode, Command command)
{
    switch (command) {
    case Command::TransferWake:
    case Command::FlagWake:
        // A wake is heard at any time: a program may read the radio back right after writing it.
        return true;
    case Command::ReadRequest:
    case Command::BlockWrite:
        return mode == Mode::Programming;
    case Command::FlagWrite:
    case Command::FlagEnd:
    case Command::FlagQuit:
        return mode == Mode::Flag;
    }
    return false;
}

// The address is big-endian: high byte 0x12 and low byte 0x34 give 0x1234.
quint16 frameAddress(const QByteArray &frame)
{
    return static_cast<quint16>((quint8(frame[kAddressHighAt]) << kByteBits) | quint8(frame[kAddressLowAt]));
}

// Uses the same layout that frameAddress() reads. readAnswer() sends it with the write command, so
// a read answer looks like a block write.
QByteArray blockHeader(quint8 command, quint16 address)
{
    QByteArray header;
    header.append(static_cast<char>(command));
    header.append(static_cast<char>(address >> kByteBits));
    header.append(static_cast<char>(address & kByteMask));
    header.append(static_cast<char>(SimulatedRadio::kBlockLength));
    return header;
}

} // namespace

SimulatedRadio::SimulatedRadio() : SimulatedRadio(Timing{}) {}

SimulatedRadio::SimulatedRadio(const Timing &timing) : SimulatedRadio(timing, Faults{}) {}

SimulatedRadio::SimulatedRadio(const Timing &timing, const Faults &faults)
    : m_timing(timing), m_memory(kMemorySize, static_cast<char>(kErased))
{
    setFaults(faults);
}

// Reseeding makes the same seed give the same garbage again. Resetting both strike counts makes
// addressFaultTimes count from the moment the faults are set.
void SimulatedRadio::setFaults(const Faults &faults)
{
    m_faults = faults;
    m_garbage.seed(faults.garbageSeed.value_or(0));
    m_longAnswersGiven = 0;
    m_wrongHeadersGiven = 0;
}

// The bytes are dropped, and only counted, while unplugged or while a hang-up has the line down.
// The replies come back in the order they were given.
QList<SimulatedRadio::Reply> SimulatedRadio::receive(QByteArrayView bytes, double nowMs)
{
    QList<Reply> replies;
    if (!m_plugged) {
        m_droppedBytes += bytes.size();
        return replies;
    }
    for (qsizetype i = 0; i < bytes.size(); ++i) {
        if (m_lineDown) {
            m_droppedBytes += bytes.size() - i;
            break;
        }
        // The pseudo-terminal hands over a whole frame at once; on the cable its last byte comes a
        // frame's line time later, and the radio cannot answer before that.
        const double arrivedMs = std::max(nowMs, m_inFreeMs) + m_timing.byteMs;
        m_inFreeMs = arrivedMs;
        takeByte(static_cast<quint8>(bytes[i]), arrivedMs, replies);
    }
    return replies;
}

// Setting the same state again changes nothing. A real change forgets what was half heard and
// returns the radio to Idle.
void SimulatedRadio::setPlugged(bool plugged)
{
    if (plugged == m_plugged)
        return;
    // Whatever the last radio had half-heard goes with it; the next one starts idle.
    m_droppedBytes += m_pending.size();
    m_pending.clear();
    m_mode = Mode::Idle;
    m_plugged = plugged;
}

// Unlike setPlugged(), this always resets, and it clears m_lineDown so that receive() hears bytes
// again.
void SimulatedRadio::dropLine()
{
    m_droppedBytes += m_pending.size();
    m_pending.clear();
    m_mode = Mode::Idle;
    m_lineDown = false;
}

void SimulatedRadio::takeByte(quint8 byte, double arrivedMs, QList<Reply> &replies)
{
    // A pause longer than frameGapMs throws away a half-heard frame. With a gap of 50, a last byte
    // at 100 and a new byte at 160, the old bytes are dropped before the new one counts. A gap of
    // 0 turns this off.
    if (!m_pending.isEmpty() && m_timing.frameGapMs > 0 && arrivedMs - m_lastByteMs > m_timing.frameGapMs) {
        m_droppedBytes += m_pending.size();
        m_pending.clear();
    }
    m_pending.append(static_cast<char>(byte));
    m_lastByteMs = arrivedMs;
    // Bytes that begin nothing the radio listens for are dropped one by one until what is left
    // starts a command again.
    while (!m_pending.isEmpty()) {
        bool isPrefix = false;
        if (const std::optional<Command> command = matchPending(&isPrefix)) {
            // The frame is copied out before m_pending is cleared, because execute() reads it.
            const QByteArray frame = m_pending;
            m_pending.clear();
            execute(*command, frame, arrivedMs, replies);
            return;
        }
        if (isPrefix)
            return;
        // For example, a stray byte in front of a wake is shed here, and the loop then finds that
        // the rest begins the wake.
        m_pending.remove(0, 1);
        ++m_droppedBytes;
    }
}

// Returns the first pattern, in allPatterns() order, that the pending bytes fill completely. The
// method only sets *isPrefix, to true when the bytes start a longer pattern, so the caller must
// start it at false.
std::optional<SimulatedRadio::Command> SimulatedRadio::matchPending(bool *isPrefix) const
{
    for (const Pattern &pattern : allPatterns()) {
        if (!listensFor(m_mode, pattern.command) || m_pending.size() > pattern.bytes.size())
            continue;
        bool matches = true;
        for (qsizetype i = 0; i < m_pending.size() && matches; ++i)
            matches = pattern.bytes[i] == kAnyByte || pattern.bytes[i] == quint8(m_pending[i]);
        if (!matches)
            continue;
        if (m_pending.size() == pattern.bytes.size())
            return pattern.command;
        *isPrefix = true;
    }
    return std::nullopt;
}

void SimulatedRadio::execute(Command command, const QByteArray &frame, double completeMs,
                             QList<Reply> &replies)
{
    switch (command) {
    case Command::TransferWake:
        // A transfer wake starts the count again, so that silentAfter and hangUpAfter count the
        // blocks of each transfer.
        m_blockExchanges = 0;
        answerWake(Mode::Programming, completeMs, replies);
        break;
    case Command::FlagWake:
        answerWake(Mode::Flag, completeMs, replies);
        break;
    case Command::ReadRequest:
    case Command::BlockWrite:
        answerBlock(frame, completeMs, replies);
        break;
    case Command::FlagWrite:
        // Ignored flag writes get no acknowledgement at all, and the flag stays as it was.
        if (m_faults.ignoreWrites)
            break;
        m_memory[kFlagAddress] = frame[kFlagValueAt];
        reply(QByteArray(1, static_cast<char>(kAck)), completeMs, 0, false, replies);
        break;
    case Command::FlagEnd:
        // The program sends it and waits, but reads nothing: the radio says nothing.
        break;
    case Command::FlagQuit:
        m_mode = Mode::Idle;
        break;
    }
}

// With noWakeAnswer the radio stays Idle and silent. Otherwise nakFirst puts a NAK before the ACK,
// and lateAckMs delays the start of the answer. hangUpAfter 0 hangs up on the ACK of the transfer
// wake.
void SimulatedRadio::answerWake(Mode mode, double completeMs, QList<Reply> &replies)
{
    if (m_faults.noWakeAnswer) {
        m_mode = Mode::Idle;
        return;
    }
    m_mode = mode;
    QByteArray answer;
    if (m_faults.nakFirst)
        answer.append(static_cast<char>(kNak));
    answer.append(static_cast<char>(kAck));
    const bool hangUp = mode == Mode::Programming && m_faults.hangUpAfter == 0;
    reply(answer, completeMs, m_faults.lateAckMs, hangUp, replies);
}

void SimulatedRadio::answerBlock(const QByteArray &frame, double completeMs, QList<Reply> &replies)
{
    ++m_blockExchanges;
    // With silentAfter 3, exchanges 1 to 3 are answered and exchange 4 onward are not. A value
    // below 0 never silences the radio.
    const bool silent = m_faults.silentAfter >= 0 && m_blockExchanges > m_faults.silentAfter;
    const bool hangUp = m_faults.hangUpAfter >= 0 && m_blockExchanges == m_faults.hangUpAfter;
    const quint16 address = frameAddress(frame);
    QByteArray answer;
    if (silent) {
        // A radio that has stopped listening takes nothing in either.
    } else if (quint8(frame[0]) == kReadCommand) {
        answer = readAnswer(address);
    } else if (!m_faults.ignoreWrites) {
        // A write to stuckAt is acknowledged, but memory keeps its old bytes.
        if (address != m_faults.stuckAt)
            setMemory(address, QByteArrayView(frame).sliced(kHeaderBytes));
        answer.append(static_cast<char>(kAck));
    }
    // A hang-up is still scheduled when the radio is silent, as an answer with no bytes.
    if (!answer.isEmpty() || hangUp)
        reply(answer, completeMs, 0, hangUp, replies);
}

// Each fault strikes only at its own address. A negative addressFaultTimes lets it strike every
// time, and a count N lets it strike N times.
QByteArray SimulatedRadio::readAnswer(quint16 address)
{
    // Each fault has its own count, so that both may be set and each strikes its N times.
    const auto strikes = [this](int faultAddress, quint16 requested, int &used) {
        if (requested != faultAddress ||
            (m_faults.addressFaultTimes >= 0 && used >= m_faults.addressFaultTimes))
            return false;
        ++used;
        return true;
    };
    const bool wrongHeader = strikes(m_faults.wrongHeaderAt, address, m_wrongHeadersGiven);
    const bool longAnswer = strikes(m_faults.longAnswerAt, address, m_longAnswersGiven);
    // A wrong header answers the block one block further on, with that block's header and data,
    // and wraps at the end of memory.
    const quint16 answered =
        wrongHeader ? static_cast<quint16>((address + kBlockBytes) & kAddressMask) : address;
    // longAnswer adds one extra byte after the block.
    QByteArray answer = blockHeader(kWriteCommand, answered) + memory(answered);
    if (longAnswer)
        answer.append(static_cast<char>(kLongAnswerExtra));
    return answer;
}

void SimulatedRadio::reply(QByteArray bytes, double completeMs, double extraDelayMs, bool hangUp,
                           QList<Reply> &replies)
{
    if (!bytes.isEmpty() && m_faults.garbageSeed) {
        // bounded(n) gives 0 to n-1, so 1 to kMaxGarbageBytes random bytes are added. The garbage
        // goes only onto answers that have bytes.
        const int count = 1 + static_cast<int>(m_garbage.bounded(kMaxGarbageBytes));
        for (int i = 0; i < count; ++i)
            bytes.append(static_cast<char>(m_garbage.bounded(kByteMask + 1)));
    }
    // An answer cannot start before the one before it has left. If the frame completes at 20,
    // thinkMs is 5 and m_outFreeMs is 30, the answer starts at 30.
    const double startMs = std::max(completeMs + m_timing.thinkMs + extraDelayMs, m_outFreeMs);
    m_outFreeMs = startMs + lineTimeMs(bytes.size(), m_timing.byteMs);
    replies.append(Reply{startMs, bytes, hangUp});
    if (hangUp) {
        // From here on the radio is gone; whatever still arrives before the line drops is lost,
        // including the rest of a chunk that carried more commands.
        m_droppedBytes += m_pending.size();
        m_pending.clear();
        m_mode = Mode::Idle;
        m_lineDown = true;
    }
}

// A read that runs past the end of memory wraps to its start, and so does setMemory().
QByteArray SimulatedRadio::memory(quint16 address, int length) const
{
    QByteArray bytes(length, '\0');
    for (int i = 0; i < length; ++i)
        bytes[i] = m_memory[(address + i) & kAddressMask];
    return bytes;
}

void SimulatedRadio::setMemory(quint16 address, QByteArrayView bytes)
{
    for (qsizetype i = 0; i < bytes.size(); ++i)
        m_memory[(address + i) & kAddressMask] = bytes[i];
}

void SimulatedRadio::eraseMemory()
{
    m_memory.fill(static_cast<char>(kErased));
}

QByteArray SimulatedRadio::datBytes() const
{
    RadioImage image;
    for (int i = 0; i < BlockMap::kBlockCount; ++i)
        image.setData(i, memory(BlockMap::address(i)));
    return image.toDatBytes();
}

// Memory is replaced only after every record has passed the checks, so a refused file leaves the
// radio as it was. Records after kBlockCount are ignored.
Status SimulatedRadio::loadDatBytes(const QByteArray &bytes)
{
    if (!bytes.startsWith(DatFile::kFirstHead))
        return Status::refused(QStringLiteral("not a data file: it does not begin with %1")
                                   .arg(QLatin1String(DatFile::kFirstHead)));
    const QStringList records = RadioImage::fromDatBytes(bytes).records();
    if (records.size() < BlockMap::kBlockCount)
        return Status::refused(QStringLiteral("the file holds %1 records, a radio image has %2")
                                   .arg(records.size())
                                   .arg(BlockMap::kBlockCount));
    // The file is the whole radio: what it does not name (the flag byte too) is erased.
    QByteArray memory(kMemorySize, static_cast<char>(kErased));
    for (int i = 0; i < BlockMap::kBlockCount; ++i) {
        const QString &record = records[i];
        // The head is compared in upper case, so lower-case hex digits in the file are accepted.
        if (record.size() != BlockMap::kRecordLength || !HexText::isHex(record) ||
            record.left(BlockMap::kHeadDigits).toUpper() != BlockMap::writeHead(i)) {
            return Status::refused(
                QStringLiteral("record %1 is not \"%2\" and 32 hexadecimal digits: \"%3\"")
                    .arg(i + 1)
                    .arg(BlockMap::writeHead(i), record.left(BlockMap::kRecordLength + 1)));
        }
        const QByteArray data = HexText::toBytes(record.mid(BlockMap::kHeadDigits).toUpper());
        std::copy(data.begin(), data.end(), memory.begin() + BlockMap::address(i));
    }
    m_memory = memory;
    return {};
}

Status SimulatedRadio::loadDatFile(const QString &path)
{
    const Result<QByteArray> bytes = readWholeFile(path);
    if (!bytes.ok())
        return Status::refused(bytes.error);
    const Status loaded = loadDatBytes(bytes.value);
    // A load error is returned with the path put in front of it, while a read error is returned as
    // readWholeFile() gave it.
    return loaded.ok() ? loaded : Status::refused(QStringLiteral("%1: %2").arg(path, loaded.error));
}

Status SimulatedRadio::saveDatFile(const QString &path) const
{
    return writeFileAtomically(path, datBytes());
}
