#pragma once

#include "link/transport.h"

#include <QSerialPort>

// Transport over QSerialPort, used from the thread that created it (a transfer's worker thread,
// or the command line's main thread): blocking waits, each with a deadline.
class SerialTransport : public Transport {
public:
    SerialTransport();
    ~SerialTransport() override;

    OpenStatus open(const QString &portName) override;
    void close() override;
    bool isOpen() const override;
    bool send(const QByteArray &bytes) override;
    QByteArray receive(qsizetype count, QDeadlineTimer deadline) override;
    void clear() override;
    bool hasFailed() const override { return m_failed; }
    LineFault lineFault() const override { return m_fault; }
    QString errorString() const override { return m_error; }

    // What a failed open means, from QSerialPort's error and whether this user may use the device.
    static OpenStatus classifyOpenError(QSerialPort::SerialPortError error, bool userMayUse);
    // What a line that failed under a transfer means, from QSerialPort's error and whether the
    // device is still there.
    static LineFault classifyLineFault(QSerialPort::SerialPortError error, bool deviceThere);

private:
    void onError(QSerialPort::SerialPortError error);
    // Closes the port once it has failed; true while it can still be used.
    bool lineIsUsable();

    QSerialPort m_port;
    QByteArray m_buffer; // received, not yet taken
    bool m_failed = false;
    LineFault m_fault = LineFault::None;
    QString m_error;
};
