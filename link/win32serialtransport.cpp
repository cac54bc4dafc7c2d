#include "link/win32serialtransport.h"

#include "link/linktiming.h"
#include "link/win32serialerrors.h"
#include "link/windowsapi.h"

#include <algorithm>

namespace {

using Win32SerialErrors::OpenStep;

HANDLE handleOf(void *handle)
{
    return static_cast<HANDLE>(handle);
}

const wchar_t *wide(const QString &text)
{
    return reinterpret_cast<const wchar_t *>(text.utf16());
}

// "COM3" as a name the system does not mistake: only COM1 to COM9 open without the device prefix.
QString devicePath(const QString &portName)
{
    QString name = portName;
    if (name.startsWith(QStringLiteral("\\\\.\\")) || name.startsWith(QStringLiteral("\\\\?\\")))
        return name;
    if (name.endsWith(QLatin1Char(':'))) // "COM3:", as old programs write it
        name.chop(1);
    return QStringLiteral("\\\\.\\") + name;
}

QString systemMessage(DWORD error)
{
    wchar_t *text = nullptr;
    const DWORD length = FormatMessageW(FORMAT_MESSAGE_ALLOCATE_BUFFER | FORMAT_MESSAGE_FROM_SYSTEM |
                                            FORMAT_MESSAGE_IGNORE_INSERTS,
                                        nullptr, error, 0, reinterpret_cast<wchar_t *>(&text), 0, nullptr);
    QString message;
    if (length > 0 && text)
        message = QString::fromWCharArray(text, static_cast<qsizetype>(length)).trimmed();
    LocalFree(text);
    if (message.isEmpty())
        message = QStringLiteral("error %1").arg(error);
    return message;
}

// Whether the port is still there, once this program has let go of it: an unplugged USB adapter
// takes its COM name with it. (Under Wine the name of a vanished device still opens, as no serial
// port.)
bool portThere(const QString &portName)
{
    HANDLE probe = CreateFileW(wide(devicePath(portName)), 0, FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr,
                               OPEN_EXISTING, 0, nullptr);
    if (probe == INVALID_HANDLE_VALUE)
        return Win32SerialErrors::classifyOpenError(OpenStep::OpenName, GetLastError()) !=
               Transport::OpenStatus::NotFound;
    DCB dcb{};
    dcb.DCBlength = sizeof(dcb);
    const bool serial = GetFileType(probe) == FILE_TYPE_CHAR && GetCommState(probe, &dcb);
    CloseHandle(probe);
    return serial;
}

// The port's timeouts for reads that wait at most readWaitMs for the bytes they ask for.
bool setTimeouts(HANDLE handle, unsigned long readWaitMs)
{
    COMMTIMEOUTS timeouts{};
    // MAXDWORD, 0, 0: a read returns at once with whatever has arrived. 0, 0, n: a read returns
    // once it has all the bytes it asked for, or after n ms with fewer. (The other way, to return
    // with the first byte to arrive, costs a call per byte as they trickle in at 9600 baud.)
    timeouts.ReadIntervalTimeout = readWaitMs == 0 ? MAXDWORD : 0;
    timeouts.ReadTotalTimeoutMultiplier = 0;
    timeouts.ReadTotalTimeoutConstant = readWaitMs;
    // A write gives up when the bytes take far longer than their line time.
    timeouts.WriteTotalTimeoutMultiplier = DWORD(LinkTiming::lineTimeMs(1));
    timeouts.WriteTotalTimeoutConstant = LinkTiming::kSendMarginMs;
    return SetCommTimeouts(handle, &timeouts) != 0;
}

// 9600 baud, 8 data bits, no parity, 1 stop bit, no flow control. DTR and RTS are raised, as a
// Unix serial port raises them when opened: some programming cables draw their power from them.
bool configureLine(HANDLE handle)
{
    DCB dcb{};
    dcb.DCBlength = sizeof(dcb);
    if (!GetCommState(handle, &dcb))
        return false;
    dcb.BaudRate = LinkTiming::kBaudRate;
    dcb.ByteSize = 8;
    dcb.Parity = NOPARITY;
    dcb.StopBits = ONESTOPBIT;
    dcb.fBinary = TRUE;
    dcb.fParity = FALSE;
    dcb.fOutxCtsFlow = FALSE;
    dcb.fOutxDsrFlow = FALSE;
    dcb.fDtrControl = DTR_CONTROL_ENABLE;
    dcb.fDsrSensitivity = FALSE;
    dcb.fTXContinueOnXoff = TRUE;
    dcb.fOutX = FALSE;
    dcb.fInX = FALSE;
    dcb.fErrorChar = FALSE;
    dcb.fNull = FALSE;
    dcb.fRtsControl = RTS_CONTROL_ENABLE;
    // A framing error (noise while the radio is switched on) must not stall every later read
    // until it is cleared; the protocol's checksums catch the bad bytes.
    dcb.fAbortOnError = FALSE;
    if (!SetCommState(handle, &dcb))
        return false;
    // A USB adapter's driver may ignore this; a plain UART's is small by default.
    SetupComm(handle, 4096, 4096);
    return setTimeouts(handle, 0) &&
           PurgeComm(handle, PURGE_RXABORT | PURGE_RXCLEAR | PURGE_TXABORT | PURGE_TXCLEAR) != 0;
}

} // namespace

Win32SerialTransport::~Win32SerialTransport()
{
    close();
}

Transport::OpenStatus Win32SerialTransport::open(const QString &portName)
{
    close();
    m_failed = false;
    m_fault = LineFault::None;
    m_error.clear();
    m_buffer.clear();
    m_portName = portName.trimmed();
    const QString path = devicePath(m_portName);
    HANDLE handle =
        CreateFileW(wide(path), GENERIC_READ | GENERIC_WRITE, 0, nullptr, OPEN_EXISTING, 0, nullptr);
    if (handle == INVALID_HANDLE_VALUE) {
        const DWORD error = GetLastError();
        m_error = systemMessage(error);
        return Win32SerialErrors::classifyOpenError(OpenStep::OpenName, error);
    }
    // A file or a disk answers the serial calls with errors of its own kind, or not at all.
    if (GetFileType(handle) != FILE_TYPE_CHAR) {
        CloseHandle(handle);
        m_error = systemMessage(ERROR_INVALID_FUNCTION);
        return OpenStatus::NotSerial;
    }
    if (!configureLine(handle)) {
        const DWORD error = GetLastError();
        CloseHandle(handle);
        m_error = systemMessage(error);
        return Win32SerialErrors::classifyOpenError(OpenStep::Configure, error);
    }
    m_handle = handle;
    m_readWaitMs = 0;
    return OpenStatus::Opened;
}

void Win32SerialTransport::close()
{
    if (m_handle) {
        CloseHandle(handleOf(m_handle));
        m_handle = nullptr;
    }
}

void Win32SerialTransport::lineFailed(unsigned long error)
{
    close();
    if (!m_failed) {
        m_error = systemMessage(error);
        m_fault = Win32SerialErrors::classifyLineFault(error, portThere(m_portName));
    }
    m_failed = true;
}

bool Win32SerialTransport::setReadWait(unsigned long readWaitMs)
{
    if (!m_handle)
        return false;
    if (readWaitMs == m_readWaitMs)
        return true;
    if (!setTimeouts(handleOf(m_handle), readWaitMs)) {
        lineFailed(GetLastError());
        return false;
    }
    m_readWaitMs = readWaitMs;
    return true;
}

bool Win32SerialTransport::readAvailable(qsizetype maxBytes)
{
    char chunk[kChunk];
    const auto wanted = DWORD(std::clamp<qsizetype>(maxBytes, 1, qsizetype(sizeof(chunk))));
    DWORD got = 0;
    if (!ReadFile(handleOf(m_handle), chunk, wanted, &got, nullptr)) {
        lineFailed(GetLastError());
        return false;
    }
    m_buffer.append(chunk, qsizetype(got));
    return true;
}

bool Win32SerialTransport::send(const QByteArray &bytes)
{
    if (!m_handle || m_failed)
        return false;
    DWORD written = 0;
    if (!WriteFile(handleOf(m_handle), bytes.constData(), DWORD(bytes.size()), &written, nullptr)) {
        lineFailed(GetLastError());
        return false;
    }
    if (qsizetype(written) != bytes.size())
        return false; // the write timed out: the line did not take the bytes
    // WriteFile returns once the driver holds the bytes; the protocol's timing counts from when
    // they have left.
    if (!FlushFileBuffers(handleOf(m_handle))) {
        lineFailed(GetLastError());
        return false;
    }
    return true;
}

QByteArray Win32SerialTransport::receive(qsizetype count, QDeadlineTimer deadline)
{
    // What has already arrived is taken even when the deadline has passed.
    if (m_handle && setReadWait(0))
        readAvailable(kChunk);
    while (m_buffer.size() < count && m_handle && !deadline.hasExpired()) {
        // Never 0: with no read timeouts at all a read waits for ever.
        const qint64 remaining = deadline.isForever() ? qint64(MAXDWORD - 1) : deadline.remainingTime();
        const auto waitMs =
            static_cast<unsigned long>(std::clamp<qint64>(remaining, 1, qint64(MAXDWORD - 1)));
        if (!setReadWait(waitMs) || !readAvailable(count - m_buffer.size()))
            break;
        // A longer answer than asked for is taken whole.
        if (m_buffer.size() >= count && setReadWait(0))
            readAvailable(kChunk);
    }
    QByteArray out;
    out.swap(m_buffer);
    return out;
}

void Win32SerialTransport::clear()
{
    m_buffer.clear();
    if (m_handle && !PurgeComm(handleOf(m_handle), PURGE_RXABORT | PURGE_RXCLEAR))
        lineFailed(GetLastError());
}

// The mapping is written with plain numbers so that it is tested everywhere: they must be the
// system's.
static_assert(Win32SerialErrors::kInvalidFunction == ERROR_INVALID_FUNCTION);
static_assert(Win32SerialErrors::kFileNotFound == ERROR_FILE_NOT_FOUND);
static_assert(Win32SerialErrors::kPathNotFound == ERROR_PATH_NOT_FOUND);
static_assert(Win32SerialErrors::kAccessDenied == ERROR_ACCESS_DENIED);
static_assert(Win32SerialErrors::kInvalidHandle == ERROR_INVALID_HANDLE);
static_assert(Win32SerialErrors::kNotReady == ERROR_NOT_READY);
static_assert(Win32SerialErrors::kBadCommand == ERROR_BAD_COMMAND);
static_assert(Win32SerialErrors::kCrc == ERROR_CRC);
static_assert(Win32SerialErrors::kGenFailure == ERROR_GEN_FAILURE);
static_assert(Win32SerialErrors::kSharingViolation == ERROR_SHARING_VIOLATION);
static_assert(Win32SerialErrors::kHandleEof == ERROR_HANDLE_EOF);
static_assert(Win32SerialErrors::kNotSupported == ERROR_NOT_SUPPORTED);
static_assert(Win32SerialErrors::kDevNotExist == ERROR_DEV_NOT_EXIST);
static_assert(Win32SerialErrors::kInvalidParameter == ERROR_INVALID_PARAMETER);
static_assert(Win32SerialErrors::kBrokenPipe == ERROR_BROKEN_PIPE);
static_assert(Win32SerialErrors::kInvalidName == ERROR_INVALID_NAME);
static_assert(Win32SerialErrors::kBadPathname == ERROR_BAD_PATHNAME);
#ifdef ERROR_NO_SUCH_DEVICE // not in every SDK
static_assert(Win32SerialErrors::kNoSuchDevice == ERROR_NO_SUCH_DEVICE);
#endif
static_assert(Win32SerialErrors::kOperationAborted == ERROR_OPERATION_ABORTED);
static_assert(Win32SerialErrors::kIoDevice == ERROR_IO_DEVICE);
static_assert(Win32SerialErrors::kDeviceNotConnected == ERROR_DEVICE_NOT_CONNECTED);
static_assert(Win32SerialErrors::kDeviceRemoved == ERROR_DEVICE_REMOVED);
