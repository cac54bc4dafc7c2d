#pragma once

// The link against the simulated radio on a clock of the test's own: a transfer that takes seconds
// on a line takes none here, and the time the link would have spent is read off the clock. This is
// how the rules about waiting and giving up are checked.

#include "link/linkclock.h"
#include "link/transport.h"
#include "sim/simulatedradio.h"

#include <algorithm>
#include <deque>
#include <functional>

class VirtualClock : public LinkClock {
public:
    qint64 nowMs() const override { return static_cast<qint64>(m_nowMs); }
    void sleep(int ms) override { m_nowMs += std::max(ms, 0); }
    double exactMs() const { return m_nowMs; }
    void advanceTo(double ms) { m_nowMs = std::max(m_nowMs, ms); }

private:
    double m_nowMs = 0;
};

class SimulatedTransport : public Transport {
public:
    SimulatedTransport(SimulatedRadio &radio, VirtualClock &clock) : m_radio(radio), m_clock(clock) {}

    // What open() answers, and the system's words for it.
    OpenStatus openStatus = OpenStatus::Opened;
    QString openError;
    // Called before every open, to change openStatus as the clock goes on.
    std::function<void()> beforeOpen;
    // Called after every send with all bytes sent so far, to change the radio half-way.
    std::function<void(const QByteArray &sent)> afterSend;
    // Called with every answer of the radio before it goes on the line, to garble it there.
    std::function<void(QByteArray &answer)> onTheLine;
    // How a hang-up of the radio's line shows at this end, and the system's words for it.
    LineFault hangUpFault = LineFault::IoError;
    QString hangUpError = QStringLiteral("Input/output error");

    OpenStatus open(const QString &) override
    {
        if (beforeOpen)
            beforeOpen();
        m_open = openStatus == OpenStatus::Opened;
        m_failed = false;
        m_fault = LineFault::None;
        m_error = m_open ? QString() : openError;
        return openStatus;
    }
    void close() override
    {
        m_open = false;
        m_incoming.clear();
        if (m_radio.isLineDown())
            m_radio.dropLine();
    }
    bool isOpen() const override { return m_open; }

    bool send(const QByteArray &bytes) override
    {
        if (!usable())
            return false;
        // The radio adds the line time itself; the send returns once the bytes have left.
        const double byteMs = m_radio.timing().byteMs;
        const double startMs = m_clock.exactMs();
        for (const SimulatedRadio::Reply &reply : m_radio.receive(bytes, startMs)) {
            QByteArray answer = reply.bytes;
            if (onTheLine)
                onTheLine(answer);
            for (qsizetype i = 0; i < answer.size(); ++i)
                m_incoming.push_back({reply.startMs + double(i + 1) * byteMs, answer.at(i)});
            if (reply.hangUp)
                m_hangUpMs = m_radio.doneMs(reply);
        }
        m_clock.advanceTo(startMs + SimulatedRadio::lineTimeMs(bytes.size(), byteMs));
        m_sent += bytes;
        if (afterSend)
            afterSend(m_sent);
        return usable();
    }

    QByteArray receive(qsizetype count, QDeadlineTimer deadline) override
    {
        QByteArray out;
        const double untilMs =
            m_clock.exactMs() + double(std::max<qint64>(deadline.remainingTimeNSecs(), 0)) / 1e6;
        take(m_clock.exactMs(), &out);
        const qsizetype missing = count - out.size();
        if (missing > 0) {
            const bool comesInTime =
                qsizetype(m_incoming.size()) >= missing && m_incoming.at(size_t(missing - 1)).atMs <= untilMs;
            m_clock.advanceTo(comesInTime ? m_incoming.at(size_t(missing - 1)).atMs : untilMs);
            take(m_clock.exactMs(), &out);
        }
        usable();
        return out;
    }

    void clear() override { take(m_clock.exactMs(), nullptr); }
    bool hasFailed() const override { return m_failed; }
    LineFault lineFault() const override { return m_fault; }
    QString errorString() const override { return m_error; }

    const QByteArray &sent() const { return m_sent; }

private:
    struct Byte {
        double atMs; // when it has arrived at this end
        char value;
    };

    void take(double nowMs, QByteArray *out)
    {
        while (!m_incoming.empty() && m_incoming.front().atMs <= nowMs) {
            if (out)
                out->append(m_incoming.front().value);
            m_incoming.pop_front();
        }
    }
    // A hang-up closes the line once its last answer is out, as a pulled cable would.
    bool usable()
    {
        if (m_open && m_hangUpMs >= 0 && m_clock.exactMs() >= m_hangUpMs) {
            m_failed = true;
            m_open = false;
            m_hangUpMs = -1;
            m_fault = hangUpFault;
            m_error = hangUpError;
        }
        return m_open && !m_failed;
    }

    SimulatedRadio &m_radio;
    VirtualClock &m_clock;
    std::deque<Byte> m_incoming;
    QByteArray m_sent;
    bool m_open = false;
    bool m_failed = false;
    LineFault m_fault = LineFault::None;
    double m_hangUpMs = -1;
    QString m_error;
};
