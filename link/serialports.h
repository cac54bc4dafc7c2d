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

// Whether two port names reach the same device: the same name, or two names of one device (a link
// to it, "/dev/pts/./3" for "/dev/pts/3", another node of it). Two transfers on one device at
// once would write the radio twice over.
bool sameDevice(const QString &a, const QString &b);
// The first name in ports that reaches the same device as an earlier one, with that earlier
// one's index in *earlier; -1 when every name is a device of its own.
qsizetype repeatedDevice(const QStringList &ports, qsizetype *earlier);

} // namespace SerialPorts
