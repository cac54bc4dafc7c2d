// The simulated radio: what it answers to every command byte for byte, the faults it can be told to
// have, the time each answer takes on a 9600-baud line, its memory as a .dat file, and the
// pseudo-terminal server and radioprog-sim that put it at the end of a real serial port.

#include "codec/radiodocument.h"
#include "files/datfile.h"
#include "sim/ptyradioserver.h"
#include "sim/simulatedradio.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>
#include <cerrno>
#include <csignal>
#include <ctime>
#include <fcntl.h>
#include <poll.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

using Faults = SimulatedRadio::Faults;
using Timing = SimulatedRadio::Timing;
using Kind = PtyRadioServer::WireEntry::Kind;

// Bytes sent to the radio at a moment of the test's clock.
struct Chunk {
    double atMs = 0;
    QByteArray bytes;
};

QByteArray hex(const char *text)
{
    return QByteArray::fromHex(text);
}

const QByteArray kWake = hex("90 82 37 88 09 08 46 76");
const QByteArray kFlagWake = hex("70 36 40 18 82 89 63 78");
const QByteArray kFlagQuit = hex("31 79 28 03 37 07 54 70");
const QByteArray kFlagEnd = hex("45");
const QByteArray kAck = hex("06");
// 10 bits per byte (start, eight data, stop) at 9600 bits a second is 10/9.6, about 1.0417 ms;
// timing() checks SimulatedRadio::kByteMs against the same figure.
const double kByte = 10.0 / 9.6; // ms of one 8N1 byte at 9600 baud
// Think time of the default paced Timing: the gap between a command's last byte arriving and its
// answer's first byte leaving, as every paced timing row assumes.
const double kThink = 2.0;

// High byte first, so 0x0410 becomes 04 10.
QByteArray addressBytes(quint16 address)
{
    QByteArray bytes;
    bytes.append(char(address >> 8));
    bytes.append(char(address & 0xFF));
    return bytes;
}

// Four bytes in all: 52, the two address bytes, then 10. These are the "4 bytes in" of the read
// timing rows.
QByteArray readRequest(quint16 address)
{
    return hex("52") + addressBytes(address) + hex("10");
}

// The same head as a read request, but with 57 in front and the data after it, so with a 16-byte
// block the frame is 20 bytes long.
QByteArray writeFrame(quint16 address, const QByteArray &data)
{
    return hex("57") + addressBytes(address) + hex("10") + data;
}

// A five-byte write to 0x0240, the single byte that flagExchange reads back as the radio's flag.
QByteArray flagFrame(quint8 value)
{
    return hex("57 02 40 01") + QByteArray(1, char(value));
}

// A block whose bytes tell where they came from, so that an answer from the wrong address shows.
QByteArray blockData(quint16 address)
{
    // Byte k is (address >> 4) * 7 + k, cut to eight bits. For example 0x0410 gives 0x41 * 7 = 455
    // = 0x1C7, so that block runs C7, C8 … D6, and 0x0400 runs C0 … CF. Neighbouring blocks are
    // offset by 7, so they never match.
    QByteArray data;
    for (int k = 0; k < 16; ++k)
        data.append(char((address >> 4) * 7 + k));
    return data;
}

QByteArray answerTo(quint16 address)
{
    // What a healthy radio sends back for readRequest(address): 57, the address, 10 and that
    // block's 16 bytes, 20 bytes in all.
    return hex("57") + addressBytes(address) + hex("10") + blockData(address);
}

// Sixteen distinct bytes, none equal to the patterned block they overwrite, so a write that did
// not land shows on read-back.
const QByteArray kDataX = hex("00 11 22 33 44 55 66 77 88 99 AA BB CC DD EE FF");

// Every byte value a terminal in cooked mode would eat or change: ^C, ^D, LF, CR, XON, XOFF, ^Z,
// ^\, DEL, and the protocol's own 0x06 and 0x15.
const QByteArray kControlBytes = hex("03 04 0A 0D 11 13 1A 1C 7F 80 FF 00 15 06 0F 12");

// A radio whose memory from 0x0300 to 0x0BFF holds blockData() at every block.
SimulatedRadio patternedRadio(const Timing &timing = Timing::fast(), const Faults &faults = {})
{
    // Only blocks 0x0300 to 0x0BF0 are set, 144 in all. The flag byte at 0x0240 stays as a new
    // radio has it, which writeChangesOnlyItsBlock reads as FF.
    SimulatedRadio radio(timing, faults);
    for (quint16 address = 0x0300; address < 0x0C00; address += 16)
        radio.setMemory(address, blockData(address));
    return radio;
}

// Everything one talk() produced: the replies joined into one stream, and the same replies kept
// apart with their own timing and hang-up marks.
struct Conversation {
    QByteArray output;
    int hangUpAfterBytes = -1; // output bytes before the line is closed; -1: never
    QList<SimulatedRadio::Reply> replies;
};

// Feeds the chunks to receive() in order and collects every reply they bring. Only the first
// hang-up is recorded, as the output length at that moment. So with hangUpAfter(1), the ack plus
// one 20-byte answer gives 21.
Conversation talk(SimulatedRadio &radio, const QList<Chunk> &chunks)
{
    Conversation result;
    for (const Chunk &chunk : chunks) {
        for (const SimulatedRadio::Reply &reply : radio.receive(chunk.bytes, chunk.atMs)) {
            result.output += reply.bytes;
            if (reply.hangUp && result.hangUpAfterBytes < 0)
                result.hangUpAfterBytes = int(result.output.size());
            result.replies.append(reply);
        }
    }
    return result;
}

// Every part is stamped at 0 ms, so no pause separates them and the radio's clock plays no part.
// Each part still reaches the radio as a receive() call of its own.
QList<Chunk> atZero(const QList<QByteArray> &parts)
{
    QList<Chunk> chunks;
    for (const QByteArray &part : parts)
        chunks.append({0, part});
    return chunks;
}

Faults silentAfter(int k)
{
    Faults f;
    f.silentAfter = k;
    return f;
}

Faults hangUpAfter(int k)
{
    Faults f;
    f.hangUpAfter = k;
    return f;
}

// The program's end of a pseudo-terminal, through plain POSIX calls, so that these tests do not
// depend on the serial-port code they are meant to check.
class PortEnd {
public:
    // Opened non-blocking so that read returns at once and poll does all the waiting. O_NOCTTY
    // keeps the pty from becoming the test's controlling terminal.
    explicit PortEnd(const QString &path)
        : m_fd(::open(QFile::encodeName(path).constData(), O_RDWR | O_NOCTTY | O_NONBLOCK | O_CLOEXEC))
    {
    }
    ~PortEnd()
    {
        if (m_fd >= 0)
            ::close(m_fd);
    }
    bool isOpen() const { return m_fd >= 0; }
    // True only if a single write took every byte; a partial write counts as failure and is not
    // continued.
    bool send(const QByteArray &bytes)
    {
        return ::write(m_fd, bytes.constData(), size_t(bytes.size())) == bytes.size();
    }

    // Reads until count bytes have come or timeoutMs has passed.
    QByteArray receive(qsizetype count, int timeoutMs)
    {
        QByteArray bytes;
        QElapsedTimer timer;
        timer.start();
        // May return fewer than count bytes on timeout, or more, because one read can bring up to
        // 256 bytes.
        while (bytes.size() < count && !timer.hasExpired(timeoutMs)) {
            pollfd fd{m_fd, POLLIN, 0};
            // Waits only for the time still left. A timeout or an interrupted poll goes back round
            // to the expiry check.
            if (::poll(&fd, 1, int(timeoutMs - timer.elapsed())) <= 0)
                continue;
            char buffer[256];
            const ssize_t n = ::read(m_fd, buffer, sizeof buffer);
            // End of file or a read error ends the wait early with whatever had arrived, which is
            // how a hung-up line shows here.
            if (n <= 0)
                break;
            bytes.append(buffer, n);
        }
        return bytes;
    }

    // True when the line goes away (end of file or a read error) within timeoutMs.
    bool seesHangUp(int timeoutMs)
    {
        QElapsedTimer timer;
        timer.start();
        // Polls in 10 ms steps. Any byte that does arrive is read and thrown away, so this must
        // run only after the expected answer has been received.
        while (!timer.hasExpired(timeoutMs)) {
            pollfd fd{m_fd, POLLIN, 0};
            if (::poll(&fd, 1, 10) <= 0)
                continue;
            char byte;
            const ssize_t n = ::read(m_fd, &byte, 1);
            // EAGAIN only means nothing was there after all; anything else that fails, or a read
            // of zero, is the line going away.
            if (n == 0 || (n < 0 && errno != EAGAIN))
                return true;
        }
        return false;
    }

private:
    int m_fd;
};

QString simProgram()
{
    // Next to the test binary's own directory, in the sibling sim directory. Every test that runs
    // the simulator skips when this file does not exist.
    return QCoreApplication::applicationDirPath() + QStringLiteral("/../sim/radioprog-sim");
}

} // namespace

// Lets these types serve as QTest data columns and be taken back out with QFETCH.
Q_DECLARE_METATYPE(Chunk)
Q_DECLARE_METATYPE(SimulatedRadio::Faults)
Q_DECLARE_METATYPE(SimulatedRadio::Timing)

class TestSimulatedRadio : public QObject {
    Q_OBJECT

private slots:
    void conversation_data();
    void conversation();
    void writeChangesOnlyItsBlock();
    void flagExchange_data();
    void flagExchange();
    void garbageIsSeededAndAppended();
    void timing_data();
    void timing();
    void datRoundTrip();
    void datLoadRefusals_data();
    void datLoadRefusals();
    void ptyRoundTrip();
    void ptyPassesEveryByteValue();
    void ptySurvivesReopening();
    void ptyPacesAnswers();
    void ptyHangUp();
    void ptyFlagOverTheLine();
    void simUsageErrors_data();
    void simUsageErrors();
    void simServesAndSavesOnTerminate();
    void simInTheBackgroundOfATerminal();
};

// Each row gives the faults, the chunks sent, the exact bytes expected back (all replies joined),
// and the output length at which the line should close, or -1 for never.
void TestSimulatedRadio::conversation_data()
{
    QTest::addColumn<Faults>("faults");
    QTest::addColumn<QList<Chunk>>("chunks");
    QTest::addColumn<QByteArray>("expected");
    QTest::addColumn<int>("hangUpAfterBytes");

    // A default Faults turns no fault on.
    const Faults healthy;
    QTest::newRow("wake is acknowledged") << healthy << atZero({kWake}) << kAck << -1;
    // Before a wake, reads, writes, flag frames and the end byte all get nothing, so the expected
    // output is empty.
    QTest::newRow("only a wake is heard while idle")
        << healthy << atZero({readRequest(0x0400), writeFrame(0x0400, kDataX), flagFrame(1), kFlagEnd})
        << QByteArray() << -1;
    QTest::newRow("read answers W, address, 10 and the block")
        << healthy << atZero({kWake, readRequest(0x0410)}) << kAck + hex("57 04 10 10") + blockData(0x0410)
        << -1;
    QTest::newRow("write is acknowledged and read back")
        << healthy << atZero({kWake, writeFrame(0x0400, kDataX), readRequest(0x0400)})
        << kAck + kAck + hex("57 04 00 10") + kDataX << -1;
    // Three acks: wake, write, and a second wake. The radio listens for a wake again straight
    // after a write.
    QTest::newRow("a wake right after a write is heard")
        << healthy << atZero({kWake, writeFrame(0x03F0, kDataX), kWake, readRequest(0x03F0)})
        << kAck + kAck + kAck + hex("57 03 F0 10") + kDataX << -1;
    QTest::newRow("a stray W is dropped and the read after it heard")
        << healthy << atZero({kWake, hex("13 57"), readRequest(0x0400)}) << kAck + answerTo(0x0400) << -1;
    // The first chunk holds a wake and only five bytes of a write. The second chunk comes 500 ms
    // later, and the wake in it gets its own ack instead of being taken as the rest of that frame.
    QTest::newRow("a half frame is forgotten after a pause, so the next wake is heard")
        << healthy << QList<Chunk>{{0, kWake + hex("57 04 00 10 AA")}, {500, kWake + readRequest(0x0400)}}
        << kAck + kAck + answerTo(0x0400) << -1;
    // Two acks, for the flag wake and the flag write. The end byte and the quit text get none.
    QTest::newRow("flag exchange: wake and write acknowledged, end and quit silent")
        << healthy << atZero({kFlagWake, flagFrame(1), kFlagEnd, kFlagQuit}) << kAck + kAck << -1;
    QTest::newRow("no block write during the flag exchange")
        << healthy << atZero({kFlagWake, writeFrame(0x0400, kDataX), readRequest(0x0400)}) << kAck << -1;
    QTest::newRow("no flag write during a transfer")
        << healthy << atZero({kWake, flagFrame(1)}) << kAck << -1;
    // The quit text puts the radio back to idle: the flag write and read after it are ignored, and
    // only the final kWake earns the second ack.
    QTest::newRow("after the quit text only a wake is heard")
        << healthy << atZero({kFlagWake, kFlagQuit, flagFrame(0), readRequest(0x0400), kWake}) << kAck + kAck
        << -1;

    Faults deaf;
    deaf.noWakeAnswer = true;
    // With noWakeAnswer, neither kind of wake is acknowledged, and nothing after them is answered
    // either.
    QTest::newRow("fault: no wake answer leaves the radio deaf")
        << deaf << atZero({kWake, readRequest(0x0400), kFlagWake, flagFrame(1)}) << QByteArray() << -1;
    Faults nak;
    nak.nakFirst = true;
    // The first wake is answered 15 then 06 in one reply. From there on the radio answers
    // normally.
    QTest::newRow("fault: 15 before the 06, then a working radio")
        << nak << atZero({kWake, readRequest(0x0400)}) << hex("15 06") + answerTo(0x0400) << -1;
    QTest::newRow("fault: silent after block 2")
        << silentAfter(2) << atZero({kWake, readRequest(0x0400), readRequest(0x0410), readRequest(0x0420)})
        << kAck + answerTo(0x0400) + answerTo(0x0410) << -1;
    // Block 0x0300 uses up the one allowed block. The write to 0x0400 is neither acknowledged nor
    // stored, so the read after the new wake returns the untouched pattern, and the new wake
    // restarts the count.
    QTest::newRow("fault: silent radio stores nothing; a new wake counts afresh")
        << silentAfter(1)
        << atZero({kWake, readRequest(0x0300), writeFrame(0x0400, kDataX), kWake, readRequest(0x0400)})
        << kAck + answerTo(0x0300) + kAck + answerTo(0x0400) << -1;
    // Every block is ignored, but both wakes are still acknowledged, including the flag wake: two
    // acks.
    QTest::newRow("fault: silent from the first block")
        << silentAfter(0) << atZero({kWake, readRequest(0x0400), kFlagWake}) << kAck + kAck << -1;
    Faults longAnswer;
    longAnswer.longAnswerAt = 0x0410;
    // Every read of 0x0410 gets a 21st byte, 00, after the normal 20. The read of 0x0400 is left
    // alone.
    QTest::newRow("fault: 21 bytes at 0x0410, every time")
        << longAnswer << atZero({kWake, readRequest(0x0400), readRequest(0x0410), readRequest(0x0410)})
        << kAck + answerTo(0x0400) + answerTo(0x0410) + hex("00") + answerTo(0x0410) + hex("00") << -1;
    Faults longOnce = longAnswer;
    // addressFaultTimes limits the address fault to its first occurrence; later reads of 0x0410
    // come whole.
    longOnce.addressFaultTimes = 1;
    QTest::newRow("fault: 21 bytes at 0x0410 once, then whole")
        << longOnce << atZero({kWake, readRequest(0x0410), readRequest(0x0410)})
        << kAck + answerTo(0x0410) + hex("00") + answerTo(0x0410) << -1;
    Faults wrongHeader;
    wrongHeader.wrongHeaderAt = 0x0410;
    // The read of 0x0410 is answered with both the header and the data of block 0x0420. The read
    // of 0x0400 that follows is untouched.
    QTest::newRow("fault: 0x0410 answered with block 0x0420")
        << wrongHeader << atZero({kWake, readRequest(0x0410), readRequest(0x0400)})
        << kAck + hex("57 04 20 10") + blockData(0x0420) + answerTo(0x0400) << -1;
    Faults both;
    both.longAnswerAt = 0x0410;
    both.wrongHeaderAt = 0x0420;
    both.addressFaultTimes = 1;
    // Each address is faulted once, on its own count. The wrong-header answer for 0x0420 is block
    // 0x0430, the next block on, just as 0x0410 gave 0x0420 above.
    QTest::newRow("fault: long and wrong answers at two addresses, once each")
        << both
        << atZero({kWake, readRequest(0x0410), readRequest(0x0420), readRequest(0x0410), readRequest(0x0420)})
        << kAck + answerTo(0x0410) + hex("00") + answerTo(0x0430) + answerTo(0x0410) + answerTo(0x0420) << -1;
    Faults ignoreWrites;
    ignoreWrites.ignoreWrites = true;
    // The write earns no ack and the read afterwards still returns the pattern.
    QTest::newRow("fault: writes neither answered nor stored")
        << ignoreWrites << atZero({kWake, writeFrame(0x0400, kDataX), readRequest(0x0400)})
        << kAck + answerTo(0x0400) << -1;
    // Ack (1 byte) plus one answer (20 bytes) gives a hang-up mark of 21. The second read is never
    // answered.
    QTest::newRow("fault: hang-up once block 1 is answered")
        << hangUpAfter(1) << atZero({kWake, readRequest(0x0400), readRequest(0x0410)})
        << kAck + answerTo(0x0400) << 21;
    // The line closes right after the one-byte ack; the later read and the second wake get
    // nothing.
    QTest::newRow("fault: hang-up right after the wake")
        << hangUpAfter(0) << atZero({kWake, readRequest(0x0400), kWake}) << kAck << 1;
}

void TestSimulatedRadio::conversation()
{
    QFETCH(Faults, faults);
    QFETCH(QList<Chunk>, chunks);
    QFETCH(QByteArray, expected);
    QFETCH(int, hangUpAfterBytes);

    SimulatedRadio radio = patternedRadio(Timing::fast(), faults);
    const Conversation result = talk(radio, chunks);
    // Compared as spaced hex so that a failure prints readable bytes.
    QCOMPARE(result.output.toHex(' '), expected.toHex(' '));
    QCOMPARE(result.hangUpAfterBytes, hangUpAfterBytes);
}

// Writes the control bytes over 0x0410 only. Both neighbours keep their pattern, and the flag byte
// at 0x0240 stays FF because block writes do not reach it.
void TestSimulatedRadio::writeChangesOnlyItsBlock()
{
    SimulatedRadio radio = patternedRadio();
    talk(radio, atZero({kWake, writeFrame(0x0410, kControlBytes)}));
    QCOMPARE(radio.memory(0x0410), kControlBytes);
    QCOMPARE(radio.memory(0x0400), blockData(0x0400));
    QCOMPARE(radio.memory(0x0420), blockData(0x0420));
    QCOMPARE(radio.flag(), quint8(0xFF));
}

// Rows give whether writes are ignored, the value sent in the flag frame, and the flag the radio
// should then hold.
void TestSimulatedRadio::flagExchange_data()
{
    QTest::addColumn<bool>("ignoreWrites");
    QTest::addColumn<quint8>("value");
    QTest::addColumn<quint8>("expectedFlag");

    QTest::newRow("On writes 00") << false << quint8(0x00) << quint8(0x00);
    QTest::newRow("OFF writes 01") << false << quint8(0x01) << quint8(0x01);
    QTest::newRow("a radio that ignores writes keeps FF") << true << quint8(0x00) << quint8(0xFF);
}

void TestSimulatedRadio::flagExchange()
{
    QFETCH(bool, ignoreWrites);
    QFETCH(quint8, value);
    QFETCH(quint8, expectedFlag);

    Faults faults;
    faults.ignoreWrites = ignoreWrites;
    SimulatedRadio radio = patternedRadio(Timing::fast(), faults);
    // 32 bytes from 0x0230; offset 0x10 in them is 0x0240, the flag byte.
    const QByteArray before = radio.memory(0x0230, 0x20);
    talk(radio, atZero({kFlagWake, flagFrame(value), kFlagEnd, kFlagQuit}));
    QCOMPARE(radio.flag(), expectedFlag);
    QCOMPARE(radio.memory(0x0240, 1), QByteArray(1, char(expectedFlag)));
    // Only the one byte: its neighbours stay as they were.
    QByteArray after = radio.memory(0x0230, 0x20);
    // The flag byte's old value is copied back so the comparison checks only its neighbours.
    after[0x10] = before[0x10];
    QCOMPARE(after, before);
    // After the quit text the radio is back to idle.
    QCOMPARE(radio.mode(), SimulatedRadio::Mode::Idle);
}

// Garbage from a seed must be repeatable. The same seed on two radios gives the same bytes, and a
// different seed gives different bytes.
void TestSimulatedRadio::garbageIsSeededAndAppended()
{
    Faults faults;
    faults.garbageSeed = 7;
    const QList<QByteArray> parts = {kWake, readRequest(0x0400), writeFrame(0x0400, kDataX)};
    SimulatedRadio first = patternedRadio(Timing::fast(), faults);
    SimulatedRadio second = patternedRadio(Timing::fast(), faults);
    const Conversation a = talk(first, atZero(parts));
    QCOMPARE(talk(second, atZero(parts)).output, a.output);

    const QList<QByteArray> clean = {kAck, answerTo(0x0400), kAck};
    // The garbage rides inside the three replies (wake ack, read answer, write ack) rather than
    // arriving as replies of its own. Each reply is the clean reply followed by one to three extra
    // bytes.
    QCOMPARE(a.replies.size(), clean.size());
    for (qsizetype i = 0; i < clean.size(); ++i) {
        const QByteArray &bytes = a.replies[i].bytes;
        QVERIFY2(bytes.startsWith(clean[i]), bytes.toHex(' ').constData());
        const qsizetype extra = bytes.size() - clean[i].size();
        QVERIFY2(extra >= 1 && extra <= 3, bytes.toHex(' ').constData());
    }
    // The write still went in.
    QCOMPARE(first.memory(0x0400), kDataX);

    faults.garbageSeed = 8;
    SimulatedRadio other = patternedRadio(Timing::fast(), faults);
    QVERIFY(talk(other, atZero(parts)).output != a.output);
}

// starts holds each reply's expected startMs; lastDoneMs is when the last reply's final byte has
// left the line, per doneMs().
void TestSimulatedRadio::timing_data()
{
    QTest::addColumn<Timing>("timing");
    QTest::addColumn<double>("lateAckMs");
    QTest::addColumn<QList<Chunk>>("chunks");
    QTest::addColumn<QList<double>>("starts");
    QTest::addColumn<double>("lastDoneMs");

    // A default Timing is the paced one, unlike Timing::fast().
    const Timing paced;
    // 8 bytes × 1.0417 = 8.333 ms, plus 2 ms think, gives a start of 10.333 ms. The one-byte ack
    // then ends at 11.375 ms.
    QTest::newRow("wake: 8 bytes in, think, 1 byte out")
        << paced << 0.0 << atZero({kWake}) << QList<double>{8 * kByte + kThink} << 9 * kByte + kThink;
    // The read sent at 100 ms arrives by 104.17 ms and starts answering at 106.17 ms. Its 20 bytes
    // end at 100 + 24 byte-times + think, about 127.0 ms.
    QTest::newRow("read: 4 bytes in, think, 20 bytes out")
        << paced << 0.0 << QList<Chunk>{{0, kWake}, {100, readRequest(0x0400)}}
        << QList<double>{8 * kByte + kThink, 100 + 4 * kByte + kThink} << 100 + 24 * kByte + kThink;
    QTest::newRow("write: 20 bytes in, think, 1 byte out")
        << paced << 0.0 << QList<Chunk>{{0, kWake}, {100, writeFrame(0x0400, kDataX)}}
        << QList<double>{8 * kByte + kThink, 100 + 20 * kByte + kThink} << 100 + 21 * kByte + kThink;
    // Everything is sent at 0. The first read is complete at 12 byte-times and its answer runs
    // until 32 byte-times + think. The second read, already in by 16 byte-times, must wait for the
    // line to free, so it starts at 32 byte-times + think and ends at 52 byte-times + think.
    QTest::newRow("a second answer waits for the line")
        << paced << 0.0 << atZero({kWake + readRequest(0x0400) + readRequest(0x0410)})
        << QList<double>{8 * kByte + kThink, 12 * kByte + kThink, 32 * kByte + kThink} << 52 * kByte + kThink;
    // The read sent at 1 ms cannot arrive before the wake's bytes have passed. It is complete at
    // 12 byte-times, not at 1 ms plus 4 byte-times.
    QTest::newRow("bytes sent faster than the line queue behind each other")
        << paced << 0.0 << QList<Chunk>{{0, kWake}, {1, readRequest(0x0400)}}
        << QList<double>{8 * kByte + kThink, 12 * kByte + kThink} << 32 * kByte + kThink;
    // Only the second half of the wake, sent at 100 ms, completes it, so the ack is timed from 100
    // + 4 byte-times.
    QTest::newRow("a command is complete only with its last byte")
        << paced << 0.0 << QList<Chunk>{{0, kWake.left(4)}, {100, kWake.mid(4)}}
        << QList<double>{100 + 4 * kByte + kThink} << 100 + 5 * kByte + kThink;
    QTest::newRow("late acknowledgement by 300 ms")
        << paced << 300.0 << atZero({kWake}) << QList<double>{8 * kByte + kThink + 300}
        << 9 * kByte + kThink + 300;
    Timing slowThinker;
    slowThinker.thinkMs = 5;
    QTest::newRow("think time is configurable")
        << slowThinker << 0.0 << atZero({kWake}) << QList<double>{8 * kByte + 5} << 9 * kByte + 5;
    // Fast timing adds neither line time nor think time: each reply starts and is done at its
    // chunk's own time.
    QTest::newRow("fast: answers at once")
        << Timing::fast() << 0.0 << QList<Chunk>{{0, kWake}, {50, readRequest(0x0400)}}
        << QList<double>{0, 50} << 50.0;
    QTest::newRow("fast: a late acknowledgement is still late")
        << Timing::fast() << 300.0 << atZero({kWake}) << QList<double>{300} << 300.0;
}

void TestSimulatedRadio::timing()
{
    QFETCH(Timing, timing);
    QFETCH(double, lateAckMs);
    QFETCH(QList<Chunk>, chunks);
    QFETCH(QList<double>, starts);
    QFETCH(double, lastDoneMs);

    // Pins the per-byte constant and the line time of a 20-byte answer to the figures used in the
    // rows.
    QVERIFY(qAbs(SimulatedRadio::kByteMs - 1.0417) < 1e-4);
    QVERIFY(qAbs(SimulatedRadio::lineTimeMs(20) - 20.8333) < 1e-3);

    Faults faults;
    faults.lateAckMs = lateAckMs;
    SimulatedRadio radio = patternedRadio(timing, faults);
    const Conversation result = talk(radio, chunks);
    QCOMPARE(result.replies.size(), starts.size());
    for (qsizetype i = 0; i < starts.size(); ++i)
        QVERIFY2(qAbs(result.replies[i].startMs - starts[i]) < 1e-6,
                 qPrintable(QStringLiteral("reply %1 starts at %2 ms, expected %3 ms")
                                .arg(i)
                                .arg(result.replies[i].startMs)
                                .arg(starts[i])));
    QVERIFY(qAbs(radio.doneMs(result.replies.constLast()) - lastDoneMs) < 1e-6);
}

// The patterned radio's flag is set to 00 before saving. loaded still reads FF afterwards, which
// shows the flag byte is not carried by the file.
void TestSimulatedRadio::datRoundTrip()
{
    SimulatedRadio radio = patternedRadio();
    radio.setMemory(0x0240, hex("00"));
    const QByteArray bytes = radio.datBytes();
    QCOMPARE(bytes.size(), DatFile::kFileSize);
    QVERIFY(bytes.endsWith("\r\n"));
    // Record 1 is channel 1 at 0x0400, record 133 the function options at 0x0340.
    QCOMPARE(bytes.left(40), QByteArray("57040010") + blockData(0x0400).toHex().toUpper());
    QCOMPARE(bytes.mid(41 * 132, 40), QByteArray("57034010") + blockData(0x0340).toHex().toUpper());

    SimulatedRadio loaded;
    loaded.setMemory(0x5000, kDataX); // outside the image: a load erases it
    // A load replaces all of memory: the block at 0x5000 and the gap at 0x0350 come back as FF.
    QCOMPARE(loaded.loadDatBytes(bytes).error, QString());
    QCOMPARE(loaded.memory(0x0400), blockData(0x0400));
    QCOMPARE(loaded.memory(0x0BF0), blockData(0x0BF0));
    QCOMPARE(loaded.memory(0x03F0), blockData(0x03F0));
    QCOMPARE(loaded.memory(0x0350),
             QByteArray(16, char(0xFF))); // between the settings blocks: not in the file
    QCOMPARE(loaded.memory(0x5000), QByteArray(16, char(0xFF)));
    QCOMPARE(loaded.flag(), quint8(0xFF));

    // A file the program saves goes into the radio and comes out unchanged.
    const Result<QByteArray> encoded = DatFile::encode(RadioDocument::startup());
    QVERIFY(encoded.ok());
    const QByteArray &programFile = encoded.value;
    QCOMPARE(loaded.loadDatBytes(programFile).error, QString());
    QCOMPARE(loaded.datBytes(), programFile);

    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("radio.dat"));
    // The same round trip through a real file. Loading a file that does not exist must fail.
    QCOMPARE(radio.saveDatFile(path).error, QString());
    QCOMPARE(loaded.loadDatFile(path).error, QString());
    QCOMPARE(loaded.memory(0x0400), blockData(0x0400));
    QVERIFY(!loaded.loadDatFile(dir.filePath(QStringLiteral("missing.dat"))).ok());
}

void TestSimulatedRadio::datLoadRefusals_data()
{
    QTest::addColumn<QByteArray>("bytes");

    // Each refusal is a good image with one defect: record 1's head turned into 52, a non-hex
    // digit inside record 6's data, record 130's head naming 0x0311, a character dropped from
    // record 8, an image cut to 134 records, and an empty file.
    const QByteArray good = patternedRadio().datBytes();
    QByteArray readHead = good;
    readHead[1] = '2'; // 52040010: a read request, not a record
    QByteArray badDigit = good;
    badDigit[41 * 5 + 10] = 'G';
    QByteArray wrongHead = good;
    wrongHead.replace(41 * 129, 8, "57031110");
    QByteArray shortRecord = good;
    shortRecord.remove(41 * 7 + 9, 1);

    QTest::newRow("empty") << QByteArray();
    QTest::newRow("begins with a read head") << readHead;
    QTest::newRow("134 records") << good.left(41 * 134 - 1) + "\r\n";
    QTest::newRow("a digit that is not hexadecimal") << badDigit;
    QTest::newRow("a head that names another block") << wrongHead;
    QTest::newRow("a record one digit short") << shortRecord;
}

void TestSimulatedRadio::datLoadRefusals()
{
    QFETCH(QByteArray, bytes);
    SimulatedRadio radio = patternedRadio();
    // The whole memory is captured so the test can show that a refused load changes nothing at
    // all.
    const QByteArray before = radio.memory(0, SimulatedRadio::kMemorySize);
    QVERIFY(!radio.loadDatBytes(bytes).ok());
    QCOMPARE(radio.memory(0, SimulatedRadio::kMemorySize), before);
}

void TestSimulatedRadio::ptyRoundTrip()
{
    PtyRadioServer server(patternedRadio());
    // start() reports failure as a Status whose error text is printed by the check.
    const Status started = server.start();
    QVERIFY2(started.ok(), qPrintable(started.error));
    QVERIFY(server.devicePath().startsWith(QStringLiteral("/dev/")));

    PortEnd port(server.devicePath());
    QVERIFY(port.isOpen());
    QVERIFY(port.send(kWake + readRequest(0x0410)));
    const QByteArray expected = kAck + answerTo(0x0410);
    QCOMPARE(port.receive(expected.size(), 2000).toHex(' '), expected.toHex(' '));
    // The logs are compared only once the server has gone quiet, so that they are complete.
    QVERIFY(server.waitUntilQuiet(1000));
    QCOMPARE(server.bytesToRadio(), kWake + readRequest(0x0410));
    QCOMPARE(server.bytesFromRadio(), expected);
    server.stop();
    QVERIFY(!server.isRunning());
}

// A write of every byte value a cooked terminal would alter must reach the radio's memory
// unchanged, and come back unchanged on read.
void TestSimulatedRadio::ptyPassesEveryByteValue()
{
    PtyRadioServer server(patternedRadio());
    QVERIFY(server.start());
    PortEnd port(server.devicePath());
    QVERIFY(port.send(kWake + writeFrame(0x0400, kControlBytes) + readRequest(0x0400)));
    const QByteArray expected = kAck + kAck + hex("57 04 00 10") + kControlBytes;
    QCOMPARE(port.receive(expected.size(), 2000).toHex(' '), expected.toHex(' '));
    QCOMPARE(server.memory(0x0400), kControlBytes);
}

// The server has to keep running and keep serving when no one holds the port between opens.
void TestSimulatedRadio::ptySurvivesReopening()
{
    PtyRadioServer server(patternedRadio());
    QVERIFY(server.start());
    // A program opens and closes the port for every command; in between nobody holds it.
    for (int i = 0; i < 3; ++i) {
        PortEnd port(server.devicePath());
        QVERIFY(port.isOpen());
        QVERIFY(port.send(kWake));
        QCOMPARE(port.receive(1, 2000), kAck);
        QVERIFY(server.waitUntilQuiet(1000));
    }
    QVERIFY(server.isRunning());
    QCOMPARE(server.bytesToRadio(), kWake + kWake + kWake);
}

// Paced timing over a real pty. Each FromRadio entry is stamped when its bytes were written, so
// the first can be no earlier than when the ack's one byte could have ended, 9 byte-times + think.
// The last can be no earlier than the end of the 20-byte answer, 32 byte-times + think. A 0.1 ms
// slack allows for rounding.
void TestSimulatedRadio::ptyPacesAnswers()
{
    PtyRadioServer server(patternedRadio(Timing()));
    QVERIFY(server.start());
    PortEnd port(server.devicePath());
    QVERIFY(port.send(kWake + readRequest(0x0400)));
    const QByteArray expected = kAck + answerTo(0x0400);
    QCOMPARE(port.receive(expected.size(), 2000), expected);
    QVERIFY(server.waitUntilQuiet(1000));

    // Measured on the server's clock from the moment it read the request: never sooner than the
    // line allows (a loaded machine may make it later, never earlier).
    const QList<PtyRadioServer::WireEntry> log = server.wireLog();
    QVERIFY(!log.isEmpty());
    QCOMPARE(log.first().kind, Kind::ToRadio);
    const double sentMs = log.first().atMs;
    double firstAnswerMs = -1;
    double lastAnswerMs = -1;
    for (const PtyRadioServer::WireEntry &entry : log) {
        if (entry.kind != Kind::FromRadio)
            continue;
        if (firstAnswerMs < 0)
            firstAnswerMs = entry.atMs;
        lastAnswerMs = entry.atMs;
    }
    QVERIFY2(firstAnswerMs - sentMs >= 9 * kByte + kThink - 0.1,
             qPrintable(QString::number(firstAnswerMs - sentMs)));
    QVERIFY2(lastAnswerMs - sentMs >= 32 * kByte + kThink - 0.1,
             qPrintable(QString::number(lastAnswerMs - sentMs)));
    // An upper bound as well, so that a radio that never paced nor stalled cannot pass.
    QVERIFY2(lastAnswerMs - sentMs < 1000, qPrintable(QString::number(lastAnswerMs - sentMs)));
}

void TestSimulatedRadio::ptyHangUp()
{
    // The radio is set to hang up once block 1 has been answered.
    PtyRadioServer server(patternedRadio(Timing::fast(), hangUpAfter(1)));
    QVERIFY(server.start());
    const QString firstPath = server.devicePath();
    {
        PortEnd port(firstPath);
        QVERIFY(port.send(kWake + readRequest(0x0400)));
        // The answer to block 1 still arrives whole before the line goes.
        const QByteArray expected = kAck + answerTo(0x0400);
        QCOMPARE(port.receive(expected.size(), 2000).toHex(' '), expected.toHex(' '));
        QVERIFY(port.seesHangUp(2000));
    }
    QVERIFY(server.isRunning());
    QList<Kind> events;
    for (const PtyRadioServer::WireEntry &entry : server.wireLog()) {
        if (entry.kind == Kind::LineClosed || entry.kind == Kind::LineOpened)
            events.append(entry.kind);
    }
    // Exactly one close, followed by one reopen, in that order.
    QCOMPARE(events, (QList<Kind>{Kind::LineClosed, Kind::LineOpened}));

    // Plugged in again: a new line (the system may give it the old number), and a radio that
    // starts from idle: the read request before the wake goes unanswered.
    PortEnd again(server.devicePath());
    QVERIFY(again.isOpen());
    // Only one byte is expected back: the ack for the wake. A reply to the read would have been 20
    // more bytes.
    QVERIFY(again.send(readRequest(0x0400) + kWake));
    QCOMPARE(again.receive(1, 2000), kAck);
}

// Sends the whole flag exchange in one write. Setting the flag to 00 must leave the radio idle.
void TestSimulatedRadio::ptyFlagOverTheLine()
{
    PtyRadioServer server(patternedRadio());
    QVERIFY(server.start());
    PortEnd port(server.devicePath());
    const QByteArray sent = kFlagWake + flagFrame(0) + kFlagEnd + kFlagQuit;
    QVERIFY(port.send(sent));
    // The quit text gets no answer: wait for the radio to have heard it, not for bytes back.
    QVERIFY(server.waitForBytesToRadio(sent.size(), 2000));
    QCOMPARE(server.flag(), quint8(0x00));
    // withRadio runs the lambda on the server's radio and hands back its result.
    QCOMPARE(server.withRadio([](SimulatedRadio &radio) { return radio.mode(); }),
             SimulatedRadio::Mode::Idle);
    // The two acks (flag wake and flag write) are still waiting on the line.
    QCOMPARE(port.receive(2, 2000), kAck + kAck);
}

// Each row is a command line that radioprog-sim must refuse: exit code 2, nothing on stdout, a
// message on stderr.
void TestSimulatedRadio::simUsageErrors_data()
{
    QTest::addColumn<QStringList>("arguments");

    QTest::newRow("unknown option") << QStringList{QStringLiteral("--bogus")};
    QTest::newRow("a count that is not a number")
        << QStringList{QStringLiteral("--silent-after"), QStringLiteral("x")};
    QTest::newRow("a negative count") << QStringList{QStringLiteral("--hangup-after"), QStringLiteral("-1")};
    QTest::newRow("an address beyond 64 KiB")
        << QStringList{QStringLiteral("--long-answer-at"), QStringLiteral("0x10000")};
    QTest::newRow("an address that is not hexadecimal")
        << QStringList{QStringLiteral("--wrong-header-at"), QStringLiteral("04G0")};
    QTest::newRow("a value missing") << QStringList{QStringLiteral("--late-ack")};
    QTest::newRow("a stray argument") << QStringList{QStringLiteral("radio.dat")};
}

void TestSimulatedRadio::simUsageErrors()
{
    QFETCH(QStringList, arguments);
    if (!QFile::exists(simProgram()))
        QSKIP("radioprog-sim is not built");
    QProcess sim;
    sim.start(simProgram(), arguments);
    QVERIFY(sim.waitForFinished(5000));
    QCOMPARE(sim.exitStatus(), QProcess::NormalExit);
    QCOMPARE(sim.exitCode(), 2);
    QVERIFY(sim.readAllStandardOutput().isEmpty());
    QVERIFY(!sim.readAllStandardError().isEmpty());
}

// Started with & from an interactive shell, the simulator is in the background of its terminal:
// a line typed there is the shell's, and the simulator must neither take it nor be stopped for
// trying (SIGTTIN).
void TestSimulatedRadio::simInTheBackgroundOfATerminal()
{
    if (!QFile::exists(simProgram()))
        QSKIP("radioprog-sim is not built");
    // grantpt and unlockpt must succeed before the slave side can be opened. ptsname gives its
    // path, taken here before the fork.
    const int master = posix_openpt(O_RDWR | O_NOCTTY);
    QVERIFY(master >= 0 && grantpt(master) == 0 && unlockpt(master) == 0);
    const QByteArray terminal = ptsname(master);
    const QByteArray program = QFile::encodeName(simProgram());
    // argv is built before the fork so the child needs no allocation.
    char fast[] = "--fast";
    char *const argv[] = {const_cast<char *>(program.constData()), fast, nullptr};
    // The shell: a session of its own on the terminal, in its foreground, with the simulator in a
    // group of its own behind it. Only calls that are safe after a fork from here on.
    const pid_t shell = fork();
    QVERIFY(shell >= 0);
    if (shell == 0) {
        int out[2];
        // setsid leaves the child with no controlling terminal, so the slave opened below becomes
        // its terminal. The pipe carries the simulator's stdout back to the shell.
        if (setsid() < 0 || pipe(out) != 0)
            _exit(10);
        const int slave = open(terminal.constData(), O_RDWR); // becomes the session's terminal
        if (slave < 0)
            _exit(11);
        const pid_t sim = fork();
        // The simulator gets a process group of its own, which is not the terminal's foreground
        // group. Its stdin is the terminal and its stdout is the pipe.
        if (sim == 0) {
            setpgid(0, 0);
            dup2(slave, STDIN_FILENO);
            dup2(out[1], STDOUT_FILENO);
            execv(argv[0], argv);
            // Reached only if execv failed.
            _exit(12);
        }
        // setpgid is also called here, so the group exists whichever of the two processes runs
        // first.
        setpgid(sim, sim);
        // Closing the shell's copy of the write end lets the read below see end of file if the
        // simulator dies.
        close(out[1]);
        // Its radio's path comes just before it starts looking at stdin.
        char c = 0;
        while (read(out[0], &c, 1) == 1 && c != '\n') {
        }
        // Written at the master as if typed at the keyboard; the line belongs to the shell's
        // foreground group.
        const char typed[] = "unplug 1\n";
        if (write(master, typed, sizeof typed - 1) != sizeof typed - 1)
            _exit(13);
        int status = 0;
        // Ten checks 100 ms apart, about a second in all. WUNTRACED makes a stopped simulator show
        // up as well as an exited one.
        for (int i = 0; i < 10; ++i) {
            const timespec tenth{0, 100'000'000};
            nanosleep(&tenth, nullptr);
            if (waitpid(sim, &status, WNOHANG | WUNTRACED) == sim) {
                if (WIFSTOPPED(status)) {
                    kill(sim, SIGKILL);
                    waitpid(sim, &status, 0);
                    _exit(2);
                }
                _exit(3); // ended by itself
            }
        }
        // Still running after a second, as it should be: SIGTERM must then end it with exit code
        // 0.
        kill(sim, SIGTERM);
        waitpid(sim, &status, 0);
        _exit(WIFEXITED(status) && WEXITSTATUS(status) == 0 ? 0 : 4);
    }
    int status = -1;
    // The shell's own exit codes 10 to 13 mean setup failed before the simulator ran; they fail
    // the final check too.
    QCOMPARE(waitpid(shell, &status, 0), shell);
    close(master);
    QVERIFY(WIFEXITED(status));
    // 2: stopped by the read; 3: ended by itself; 4: not ended cleanly by SIGTERM.
    QCOMPARE(WEXITSTATUS(status), 0);
}

// Starts radioprog-sim with a loaded .dat and a save path. The test reads the pty path from its
// first line of output, performs a read and a write over it, then SIGTERM must save memory with
// that write included.
void TestSimulatedRadio::simServesAndSavesOnTerminate()
{
    if (!QFile::exists(simProgram()))
        QSKIP("radioprog-sim is not built");
    QTemporaryDir dir;
    const QString in = dir.filePath(QStringLiteral("in.dat"));
    const QString out = dir.filePath(QStringLiteral("out.dat"));
    const SimulatedRadio original = patternedRadio();
    QCOMPARE(original.saveDatFile(in).error, QString());

    QProcess sim;
    sim.start(simProgram(),
              {QStringLiteral("--fast"), QStringLiteral("--load"), in, QStringLiteral("--save"), out});
    QVERIFY(sim.waitForReadyRead(5000));
    // The first output may hold less than a full line, so the test keeps waiting until the line is
    // complete.
    while (!sim.canReadLine())
        QVERIFY(sim.waitForReadyRead(5000));
    const QString path = QString::fromLocal8Bit(sim.readLine()).trimmed();
    QVERIFY2(path.startsWith(QStringLiteral("/dev/")), qPrintable(path));
    {
        PortEnd port(path);
        QVERIFY(port.send(kWake + readRequest(0x0340) + writeFrame(0x0400, kDataX)));
        const QByteArray expected = kAck + answerTo(0x0340) + kAck;
        QCOMPARE(port.receive(expected.size(), 2000).toHex(' '), expected.toHex(' '));
    }
    sim.terminate(); // SIGTERM
    QVERIFY(sim.waitForFinished(5000));
    QCOMPARE(sim.exitStatus(), QProcess::NormalExit);
    QCOMPARE(sim.exitCode(), 0);

    // The expected file is the loaded image plus the one block written over the line.
    SimulatedRadio expected = original;
    expected.setMemory(0x0400, kDataX);
    QFile saved(out);
    QVERIFY(saved.open(QIODevice::ReadOnly));
    QCOMPARE(saved.readAll(), expected.datBytes());
}

QTEST_GUILESS_MAIN(TestSimulatedRadio)
#include "tst_simulatedradio.moc"
