#include "link/transport.h"

#include "link/serialtransport.h"

std::unique_ptr<Transport> makeTransport(const QString &port)
{
    Q_UNUSED(port) // every port is a serial port so far
    return std::make_unique<SerialTransport>();
}
