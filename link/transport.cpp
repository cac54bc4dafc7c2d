#include "link/transport.h"

#ifdef Q_OS_WIN
#include "link/win32serialtransport.h"
#else
#include "link/serialtransport.h"
#endif

std::unique_ptr<Transport> makeTransport(const QString &port)
{
    Q_UNUSED(port) // every port is a serial port so far
#ifdef Q_OS_WIN
    return std::make_unique<Win32SerialTransport>();
#else
    return std::make_unique<SerialTransport>();
#endif
}
