#pragma once

#include <QByteArray>
#include <QDeadlineTimer>
#include <QString>
#include <functional>
#include <memory>

// The byte pipe to the radio. The protocol talks to this only, so that it runs the same over a
// serial port, a pseudo-terminal or a fake in a test. Every read has a deadline.
class Transport {
public:
    // Why a port did not open, so that the user can be told what to do about it.
    enum class OpenStatus {
        Opened,
        NotFound,         // no such device
        PermissionDenied, // this user may not open it
        InUse,            // another program holds it
        NotSerial,        // the device is no serial port (a console, a plain file)
        Failed,           // anything else; errorString() says what
    };

    virtual ~Transport() = default;

    // Opens the port by name with 9600 baud, no parity, 8 data bits, 1 stop bit.
    virtual OpenStatus open(const QString &portName) = 0;
    virtual void close() = 0;
    virtual bool isOpen() const = 0;

    // Sends bytes and waits until they have left; false when the line failed.
    virtual bool send(const QByteArray &bytes) = 0;
    // Returns the received bytes once at least `count` are there or the deadline has passed
    // (then possibly fewer, or none). Bytes beyond `count` that have already arrived are
    // returned too, so that a long answer is seen.
    virtual QByteArray receive(qsizetype count, QDeadlineTimer deadline) = 0;
    // Drops whatever has been received and not yet taken.
    virtual void clear() = 0;

    // Why a line failed, told in terms of the cable: the system's own words for it are often
    // those of an unrelated call that failed earlier ("File exists"), or say nothing a user can act on.
    enum class LineFault {
        None,
        Gone,    // the device is no longer there: a USB cable or adapter unplugged, its server ended
        HungUp,  // the far end closed the line; the device is still there
        IoError, // the port reported an input/output error: a loose plug, a failing adapter
        Other,   // errorString() says what
    };

    // True once the line has failed (a pulled cable): the port is closed by then.
    virtual bool hasFailed() const = 0;
    // Why the line failed; None while it has not.
    virtual LineFault lineFault() const = 0;
    // The system's words for the last failure (of open, or of the line).
    virtual QString errorString() const = 0;
};

// Makes the transport for a port: makeTransport, or a test's fake.
using TransportMaker = std::function<std::unique_ptr<Transport>(const QString &port)>;

// The transport for a port, chosen by its name; the one place a transport is made, so that another
// kind (a socket, the Win32 API) is a class of its own and a line here. Unopened.
std::unique_ptr<Transport> makeTransport(const QString &port);
