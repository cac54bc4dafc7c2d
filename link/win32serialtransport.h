#pragma once

#include "link/transport.h"

// Transport over a Windows COM port with the Win32 API, used from the thread that created it:
// blocking calls, each bounded by the port's timeouts.
class Win32SerialTransport : public Transport {
public:
    Win32SerialTransport() = default;
    ~Win32SerialTransport() override;
    Win32SerialTransport(const Win32SerialTransport &) = delete;
    Win32SerialTransport &operator=(const Win32SerialTransport &) = delete;

    OpenStatus open(const QString &portName) override;
    void close() override;
    bool isOpen() const override { return m_handle != nullptr; }
    bool send(const QByteArray &bytes) override;
    QByteArray receive(qsizetype count, QDeadlineTimer deadline) override;
    void clear() override;
    bool hasFailed() const override { return m_failed; }
    LineFault lineFault() const override { return m_fault; }
    QString errorString() const override { return m_error; }

private:
    // Records a failed line with the system's error and closes the port.
    void lineFailed(unsigned long error);
    static constexpr qsizetype kChunk = 4096;
    // Makes the port's reads wait at most readWaitMs for the bytes they ask for (0: not at all,
    // take what has arrived).
    bool setReadWait(unsigned long readWaitMs);
    // Reads up to maxBytes, waiting as setReadWait() said; false when the line failed.
    bool readAvailable(qsizetype maxBytes);

    void *m_handle = nullptr; // the port's HANDLE while open
    QString m_portName;
    QByteArray m_buffer;               // received, not yet taken
    unsigned long m_readWaitMs = ~0UL; // what the port's read timeouts are set to
    bool m_failed = false;
    LineFault m_fault = LineFault::None;
    QString m_error;
};
