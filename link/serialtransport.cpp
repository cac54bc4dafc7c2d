#include "link/serialtransport.h"

#include "link/linktiming.h"

#include <QFile>

#ifdef Q_OS_UNIX
#include <cerrno>
#include <cstring>
#include <unistd.h>
#endif

namespace {

#ifdef Q_OS_UNIX
QString devicePath(const QString &portName)
{
    return portName.startsWith(QLatin1Char('/')) ? portName : QStringLiteral("/dev/") + portName;
}
#endif

// Whether this user may read and write the device at all, whoever holds it. *otherError: why
// not, when that is no matter of permission (a name too long, a loop of links), 0 otherwise.
bool userMayUse(const QString &portName, int *otherError)
{
    *otherError = 0;
#ifdef Q_OS_UNIX
    if (::access(QFile::encodeName(devicePath(portName)).constData(), R_OK | W_OK) == 0)
        return true;
    if (errno != EACCES && errno != EPERM && errno != EROFS)
        *otherError = errno;
    return false;
#else
    Q_UNUSED(portName);
    return true; // a port held by another program is refused as "access denied" there
#endif
}

// Whether the device is still there: an unplugged USB adapter, or a pseudo-terminal whose
// program has ended, takes its device node with it.
bool deviceThere(const QString &portName)
{
#ifdef Q_OS_UNIX
    return QFile::exists(devicePath(portName));
#else
    Q_UNUSED(portName);
    return true;
#endif
}

} // namespace

Transport::OpenStatus SerialTransport::classifyOpenError(QSerialPort::SerialPortError error, bool userMayUse)
{
    switch (error) {
    case QSerialPort::DeviceNotFoundError:
        return OpenStatus::NotFound;
    case QSerialPort::PermissionError:
        // QSerialPort says "permission" both for a port another program has locked or holds
        // exclusively, and for a device this user may not open (not in the dialout group).
        return userMayUse ? OpenStatus::InUse : OpenStatus::PermissionDenied;
    case QSerialPort::UnsupportedOperationError:
        // The terminal settings were refused: "Inappropriate ioctl for device" says that in the
        // system's words only.
        return OpenStatus::NotSerial;
    default:
        return OpenStatus::Failed;
    }
}

Transport::LineFault SerialTransport::classifyLineFault(QSerialPort::SerialPortError error, bool deviceThere)
{
    if (!deviceThere)
        return LineFault::Gone;
    switch (error) {
    case QSerialPort::ResourceError:
        // EIO and its kin: the driver gave up on the device.
        return LineFault::IoError;
    case QSerialPort::ReadError:
        // A read that came back empty, the end of the line: QSerialPort then reports whatever
        // errno an earlier, unrelated call left behind ("File exists"), so its words are no use.
        return LineFault::HungUp;
    default:
        return LineFault::Other;
    }
}

SerialTransport::SerialTransport()
{
    QObject::connect(&m_port, &QSerialPort::errorOccurred, &m_port,
                     [this](QSerialPort::SerialPortError error) { onError(error); });
}

SerialTransport::~SerialTransport()
{
    close();
}

Transport::OpenStatus SerialTransport::open(const QString &portName)
{
    close();
    m_failed = false;
    m_fault = LineFault::None;
    m_error.clear();
    m_buffer.clear();
    m_port.setPortName(portName);
    if (!m_port.open(QIODevice::ReadWrite)) {
        m_error = m_port.errorString();
        int otherError = 0;
        OpenStatus status = classifyOpenError(m_port.error(), userMayUse(portName, &otherError));
        m_port.clearError();
#ifdef Q_OS_UNIX
        // QSerialPort says "permission" for a name the system would not even look up: the
        // system's own reason is the true one there ("File name too long").
        if (status == OpenStatus::PermissionDenied && otherError != 0) {
            status =
                otherError == ENOENT || otherError == ENOTDIR ? OpenStatus::NotFound : OpenStatus::Failed;
            m_error = QString::fromLocal8Bit(std::strerror(otherError));
        }
#endif
        return status;
    }
    // 9600 baud, no parity, 8 data bits, 1 stop bit; nothing else is set.
    const bool ok = m_port.setBaudRate(LinkTiming::kBaudRate) && m_port.setDataBits(QSerialPort::Data8) &&
                    m_port.setParity(QSerialPort::NoParity) && m_port.setStopBits(QSerialPort::OneStop);
    if (!ok) {
        m_error = m_port.errorString();
        m_port.close();
        return OpenStatus::Failed;
    }
    return OpenStatus::Opened;
}

void SerialTransport::close()
{
    if (m_port.isOpen())
        m_port.close();
}

bool SerialTransport::isOpen() const
{
    return m_port.isOpen();
}

void SerialTransport::onError(QSerialPort::SerialPortError error)
{
    // A pulled USB cable. The port is closed as soon as the blocking call that saw it returns
    // (closing inside the port's own signal would pull the notifier from under it), so that no
    // storm of further errors follows.
    if (error == QSerialPort::ResourceError || error == QSerialPort::ReadError ||
        error == QSerialPort::WriteError) {
        if (!m_failed) {
            m_error = m_port.errorString();
            m_fault = classifyLineFault(error, deviceThere(m_port.portName()));
        }
        m_failed = true;
    }
}

bool SerialTransport::lineIsUsable()
{
    if (m_failed && m_port.isOpen())
        m_port.close();
    return !m_failed && m_port.isOpen();
}

bool SerialTransport::send(const QByteArray &bytes)
{
    if (!lineIsUsable() || m_port.write(bytes) != bytes.size())
        return false;
    // The bytes need their line time to leave; allow that and a generous margin.
    const int timeout = LinkTiming::lineTimeMs(bytes.size()) + LinkTiming::kSendMarginMs;
    while (lineIsUsable() && m_port.bytesToWrite() > 0) {
        if (!m_port.waitForBytesWritten(timeout))
            break;
    }
    return lineIsUsable() && m_port.bytesToWrite() == 0;
}

QByteArray SerialTransport::receive(qsizetype count, QDeadlineTimer deadline)
{
    // Without an event loop the port only fills its buffer inside a wait: poll once first, so that
    // what has already arrived is seen even when the deadline has passed.
    if (lineIsUsable()) {
        m_port.waitForReadyRead(0);
        m_buffer += m_port.readAll();
    }
    while (m_buffer.size() < count && lineIsUsable() && !deadline.hasExpired()) {
        const qint64 remaining = deadline.remainingTime();
        if (m_port.waitForReadyRead(static_cast<int>(std::max<qint64>(remaining, 1))))
            m_buffer += m_port.readAll();
    }
    lineIsUsable();
    QByteArray out;
    out.swap(m_buffer);
    return out;
}

void SerialTransport::clear()
{
    m_buffer.clear();
    if (lineIsUsable()) {
        m_port.clear(QSerialPort::Input);
        m_port.readAll();
    }
}
