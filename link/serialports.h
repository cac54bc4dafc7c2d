#pragma once

#include <QStringList>

// The serial ports the system reports, by the name a user knows on this platform ("COM3" on
// Windows, the device path elsewhere), in natural order: COM2 before COM10, /dev/ttyS1 before
// /dev/ttyUSB0. Ports held by another program are listed too.
namespace SerialPorts {

QStringList available();

// Natural order of port names: runs of digits compare by their value.
bool naturalLess(const QString &a, const QString &b);
void sortNaturally(QStringList &names);

} // namespace SerialPorts
