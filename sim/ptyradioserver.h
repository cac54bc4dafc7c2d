#pragma once

#ifdef RADIOPROG_WITHOUT_SIM
#error "the editor takes the Virtual radio through a PortProvider; it does not include sim/"
#endif

#include "sim/simulatedradio.h"

#include <QByteArray>
#include <QList>
#include <QString>
#include <chrono>
#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>
#include <thread>
#include <vector>

// Puts one SimulatedRadio behind a pseudo-terminal, so that a program talks to it through the same
// serial-port code it uses for a cable: it opens devicePath() (a /dev/pts/N) and the radio's answers
// come back paced byte by byte at the line time. Runs in its own thread from start() to stop().
//
// A hang-up fault closes the line under the program once it has taken the last answer (or after
// half a second): its reads then see end of file or an error, QSerialPort reports ReadError. The
// server then opens a fresh pseudo-terminal, whose devicePath() may be new or the old number, as
// if the cable had been plugged in again.
class PtyRadioServer {
public:
    // One entry of the wire log: bytes as the server read or wrote them, or a line event.
    struct WireEntry {
        enum class Kind {
            ToRadio,    // bytes the program sent
            FromRadio,  // bytes the radio answered, when they were handed to the line
            LineClosed, // hang-up: the program's side of the line is gone
            LineOpened, // a fresh line after a hang-up; devicePath() names it
        };
        Kind kind = Kind::ToRadio;
        double atMs = 0; // since start()
        QByteArray bytes;
    };
    using Observer = std::function<void(const WireEntry &entry)>;

    explicit PtyRadioServer(const SimulatedRadio &radio = SimulatedRadio());
    ~PtyRadioServer();
    PtyRadioServer(const PtyRadioServer &) = delete;
    PtyRadioServer &operator=(const PtyRadioServer &) = delete;

    // Opens the pseudo-terminal and starts serving, or says why it cannot.
    Status start();
    // Stops serving and closes the line; answers not yet sent are dropped. Safe to call twice.
    void stop();
    bool isRunning() const;

    // The path a program opens, for example "/dev/pts/5"; empty before start().
    QString devicePath() const;

    // The radio, under the server's lock: f(SimulatedRadio &) runs while the server thread waits,
    // so it may read or change memory, faults and timing. Keep f short and do not call other
    // members of the server from it.
    template<typename F> auto withRadio(F &&f)
    {
        std::lock_guard lock(m_mutex);
        return f(m_radio);
    }
    // Shortcuts for the common cases.
    QByteArray memory(quint16 address, int length = SimulatedRadio::kBlockBytes) const;
    quint8 flag() const;
    void setFaults(const SimulatedRadio::Faults &faults);

    // Keeps at most maxEntries of the newest log entries (0: none, -1: all, the default), so that
    // a server left running for a day does not grow without end.
    void setWireLogLimit(qsizetype maxEntries);
    QList<WireEntry> wireLog() const;
    // Every byte of the log's entries of one kind, in order.
    QByteArray loggedBytes(WireEntry::Kind kind) const;
    QByteArray bytesToRadio() const { return loggedBytes(WireEntry::Kind::ToRadio); }
    QByteArray bytesFromRadio() const { return loggedBytes(WireEntry::Kind::FromRadio); }
    void clearWireLog();
    // Waits until the radio has heard at least count bytes since start() or clearWireLog() (entries
    // dropped by the log limit count too): the program's last bytes may still be in the
    // pseudo-terminal when its write returns.
    bool waitForBytesToRadio(qsizetype count, int timeoutMs) const;
    // Waits until every answer the radio has given is on the line.
    bool waitUntilQuiet(int timeoutMs) const;

    // Called from the server thread for every new wire log entry, outside the lock.
    void setObserver(Observer observer);

private:
    struct Outgoing {
        double dueMs = 0; // when this byte has fully left the radio
        char byte = 0;
        bool hasByte = true; // false for a hang-up marker
        double giveUpMs = 0; // hang-up marker: close even if the program has not read everything
    };

    void run();
    Status openLine(); // under m_mutex
    void closeLine();  // under m_mutex
    double nowMs() const;
    void readFromProgram(std::vector<WireEntry> &fresh);
    void writeDueBytes(std::vector<WireEntry> &fresh);
    void schedule(const QList<SimulatedRadio::Reply> &replies);
    void appendLog(WireEntry::Kind kind, QByteArray bytes, std::vector<WireEntry> &fresh);
    double nextDueMs() const;
    bool programHasUnreadBytes() const;

    mutable std::mutex m_mutex;
    mutable std::condition_variable m_logChanged;
    SimulatedRadio m_radio;
    QList<WireEntry> m_log;
    qsizetype m_logLimit = -1;
    Observer m_observer;
    QString m_devicePath;
    int m_masterFd = -1;
    // Our own hold on the program's end: without it, reading the master fails with EIO whenever
    // no program has the port open, and the line would die between two transfers.
    int m_slaveFd = -1;
    int m_wakePipe[2] = {-1, -1}; // stop() pokes the thread out of poll()
    bool m_stopping = false;
    bool m_running = false; // false again when a hang-up could not open a new line
    qsizetype m_bytesToRadio = 0;
    std::deque<Outgoing> m_outgoing;
    std::chrono::steady_clock::time_point m_startTime;
    std::thread m_thread;
};
