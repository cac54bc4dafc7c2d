#pragma once

#ifdef RADIOPROG_WITHOUT_SIM
#error "the editor takes the Virtual radio through a PortProvider; it does not include sim/"
#endif

#include "codec/blockmap.h"
#include "codec/result.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QList>
#include <QRandomGenerator>
#include <QString>
#include <array>
#include <optional>

// A radio at the far end of the programming cable, byte for byte: the transfer and flag
// handshakes, read requests and write frames, 64 KiB of memory, and the time each exchange takes
// on a 9600-baud line. It has no clock and no port of its own: the caller hands it the bytes that
// arrived and the time they arrived, and gets back what the radio says and when. That keeps it
// testable without a terminal, and lets PtyRadioServer put it behind a real one.
class SimulatedRadio {
public:
    // Protocol bytes as the radio sees them.
    static constexpr quint8 kAck = 0x06;
    static constexpr quint8 kNak = 0x15;
    static constexpr quint8 kReadCommand = BlockMap::kReadCommand;   // "R"
    static constexpr quint8 kWriteCommand = BlockMap::kWriteCommand; // "W"
    static constexpr quint8 kBlockLength = BlockMap::kBlockLength;
    static constexpr quint8 kFlagLength = 0x01;
    static constexpr quint8 kFlagEnd = 0x45; // "E", closes the flag write
    static constexpr quint16 kFlagAddress = 0x0240;
    static constexpr int kBlockBytes = BlockMap::kBlockBytes;
    static constexpr int kHeaderBytes = 4;                              // command, address high, low, length
    static constexpr int kReadRequestBytes = kHeaderBytes;              // 52 AH AL 10
    static constexpr int kBlockFrameBytes = kHeaderBytes + kBlockBytes; // 57 AH AL 10 + data
    static constexpr int kFlagFrameBytes = kHeaderBytes + 1;            // 57 02 40 01 VV
    static constexpr std::array<quint8, 8> kTransferWake = {0x90, 0x82, 0x37, 0x88, 0x09, 0x08, 0x46, 0x76};
    static constexpr std::array<quint8, 8> kFlagWake = {0x70, 0x36, 0x40, 0x18, 0x82, 0x89, 0x63, 0x78};
    static constexpr std::array<quint8, 8> kFlagQuit = {0x31, 0x79, 0x28, 0x03, 0x37, 0x07, 0x54, 0x70};

    static constexpr int kMemorySize = 0x10000;
    static constexpr quint8 kErased = 0xFF;

    // 8N1: a start bit, eight data bits and a stop bit for every byte.
    static constexpr int kBaudRate = 9600;
    static constexpr int kBitsPerByte = 10;
    static constexpr double kByteMs = 1000.0 * kBitsPerByte / kBaudRate; // 1.0417 ms
    static constexpr double kDefaultThinkMs = 2.0;
    // A command left half-sent for this long is forgotten: a program that gave up mid-frame and
    // starts over with a wake must not have its wake eaten as the rest of the old frame.
    static constexpr double kDefaultFrameGapMs = 200.0;

    struct Timing {
        double byteMs = kByteMs;                // line time of one byte, both directions; 0: none
        double thinkMs = kDefaultThinkMs;       // from a command's last byte to the answer's first
        double frameGapMs = kDefaultFrameGapMs; // a partial command older than this is dropped; 0: never

        static Timing fast() { return {0.0, 0.0, kDefaultFrameGapMs}; }
    };

    // Ways in which a real radio or cable misbehaves. The default is a healthy radio. "Block
    // exchanges" are the read requests and write frames since the last transfer wake, counted
    // from 1, retries included.
    struct Faults {
        bool noWakeAnswer = false;  // deaf to both wakes: says nothing and stays idle
        bool nakFirst = false;      // answers a wake with 0x15 and then 0x06 in one burst
        double lateAckMs = 0;       // the answer to a wake comes this much later
        int silentAfter = -1;       // block exchanges after this many get no answer and change nothing
        int hangUpAfter = -1;       // the line is closed once this block exchange (0: the wake) is answered
        int longAnswerAt = -1;      // a read of this address gets one byte too many (21 bytes)
        int wrongHeaderAt = -1;     // a read of this address gets the neighbouring block, header and all
        int addressFaultTimes = -1; // how many reads each of those two faults spoils; -1: every one
        std::optional<quint32> garbageSeed; // every answer gets 1..kMaxGarbageBytes random bytes
        bool ignoreWrites = false;          // write frames (block and flag) are neither stored nor answered
        int stuckAt = -1; // a worn block: a write frame to this address is acknowledged and not stored
    };
    static constexpr int kMaxGarbageBytes = 3;
    static constexpr quint8 kLongAnswerExtra = 0x00; // what the 21st byte of a long answer is

    // What the radio says: bytes that start going onto the line at startMs (on the caller's clock),
    // one every byteMs; with hangUp the line is closed once they are out.
    struct Reply {
        double startMs = 0;
        QByteArray bytes;
        bool hangUp = false;
    };

    enum class Mode {
        Idle,        // waiting for a wake
        Programming, // after the transfer wake: read requests and write frames
        Flag,        // after the flag wake: the flag write, the end byte, the quit text
    };

    // What the radio understands; each mode listens for some of them (both wakes in every mode).
    enum class Command { TransferWake, FlagWake, ReadRequest, BlockWrite, FlagWrite, FlagEnd, FlagQuit };

    SimulatedRadio(); // healthy, with 9600-baud line time
    explicit SimulatedRadio(const Timing &timing);
    SimulatedRadio(const Timing &timing, const Faults &faults);

    // Bytes that reached the radio's end of the cable at nowMs, in order. Returns the answers they
    // cause, in line order (a later answer never starts before an earlier one has ended).
    QList<Reply> receive(QByteArrayView bytes, double nowMs);

    // After a reply with hangUp the radio hears nothing until the caller has closed the line and
    // calls this: half-received commands are lost and the radio waits for a wake on the fresh
    // line. Memory is kept. Also for a cable pulled from the program's side.
    void dropLine();
    bool isLineDown() const { return m_lineDown; }

    // Unplugged, the radio is off the cable: it hears nothing and says nothing, while the cable
    // and its port stay. Plugged in again it waits for a wake, as the next radio on the cable would.
    void setPlugged(bool plugged);
    bool isPlugged() const { return m_plugged; }

    const Timing &timing() const { return m_timing; }
    void setTiming(const Timing &timing) { m_timing = timing; }
    const Faults &faults() const { return m_faults; }
    void setFaults(const Faults &faults);

    Mode mode() const { return m_mode; }
    int blockExchanges() const { return m_blockExchanges; }
    qint64 droppedBytes() const { return m_droppedBytes; }

    // How long byteCount bytes occupy a line at byteMs each.
    static double lineTimeMs(qsizetype byteCount, double byteMs = kByteMs)
    {
        return double(byteCount) * byteMs;
    }
    // When the last byte of reply has arrived at the other end.
    double doneMs(const Reply &reply) const
    {
        return reply.startMs + lineTimeMs(reply.bytes.size(), m_timing.byteMs);
    }

    // Memory. Addresses wrap at 64 KiB as the radio's 16-bit address does.
    QByteArray memory(quint16 address, int length = kBlockBytes) const;
    void setMemory(quint16 address, QByteArrayView bytes);
    void eraseMemory();
    quint8 flag() const { return m_memory[kFlagAddress]; }

    // The memory as a .dat file (the 135 image blocks) and back. loadDat erases the whole memory
    // first, flag byte included: the file is all that the radio then holds. A refusal leaves the
    // memory as it was.
    QByteArray datBytes() const;
    Status loadDatBytes(const QByteArray &bytes);
    Status loadDatFile(const QString &path);
    Status saveDatFile(const QString &path) const; // atomically

private:
    void takeByte(quint8 byte, double arrivedMs, QList<Reply> &replies);
    std::optional<Command> matchPending(bool *isPrefix) const;
    void execute(Command command, const QByteArray &frame, double completeMs, QList<Reply> &replies);
    void answerWake(Mode mode, double completeMs, QList<Reply> &replies);
    void answerBlock(const QByteArray &frame, double completeMs, QList<Reply> &replies);
    QByteArray readAnswer(quint16 address);
    void reply(QByteArray bytes, double completeMs, double extraDelayMs, bool hangUp, QList<Reply> &replies);

    Timing m_timing;
    Faults m_faults;
    QRandomGenerator m_garbage;
    QByteArray m_memory;
    Mode m_mode = Mode::Idle;
    QByteArray m_pending;    // bytes of a command not yet complete
    double m_lastByteMs = 0; // when the last byte of m_pending arrived
    double m_inFreeMs = 0;   // the line towards the radio is busy until then
    double m_outFreeMs = 0;  // the line from the radio is busy until then
    bool m_lineDown = false; // hung up, waiting for dropLine()
    bool m_plugged = true;
    int m_blockExchanges = 0;
    int m_longAnswersGiven = 0;
    int m_wrongHeadersGiven = 0;
    qint64 m_droppedBytes = 0;
};
