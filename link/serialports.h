#pragma once

#include <QList>
#include <QStringList>

namespace SerialPorts {

// A serial port as the system reports it.
struct PortInfo {
    // What is opened, remembered and given to --port: "COM3", "/dev/ttyUSB0".
    QString name;
    // The adapter as the system knows it ("Prolific USB-to-Serial Comm Port"); "" when it does not.
    QString description;
    // A known trouble with this adapter and the way out of it, translated; "" for most.
    QString warning;

    friend bool operator==(const PortInfo &, const PortInfo &) = default;
};

// The serial ports the system reports, by the name a user knows on this platform ("COM3" on
// Windows, the device path elsewhere), in natural order: COM2 before COM10, /dev/ttyS1 before
// /dev/ttyUSB0. Ports held by another program are listed too.
QList<PortInfo> available();

// Whether a port that is not listed is there all the same: a device path that exists (a
// pseudo-terminal, a /dev/serial/by-id link), or on Windows a COM name the system knows
// ("COM12", or \\.\COM12 as Win32 writes it), which is no file.
bool isPresent(const QString &port);

// The port as the port lists show it: "COM3 - Prolific USB-to-Serial Comm Port", or the name
// alone when the adapter is not known.
QString label(const PortInfo &port);

// The systems whose drivers the adapter warnings speak of.
enum class System { Windows, Linux };
// What is known to go wrong with the USB adapter of these ids on that system, and the way out,
// translated; "" for an adapter with no known trouble.
QString adapterWarning(quint16 vendorId, quint16 productId, System system);

// From what Windows says of a port's adapter: "Prolific USB-to-Serial Comm Port (COM3)" without
// its " (COM3)", and the USB ids in a hardware id ("USB\VID_067B&PID_2303&REV_0300"; false when it
// has none).
QString adapterName(const QString &friendlyName, const QString &portName);
bool usbIds(const QString &hardwareId, quint16 *vendorId, quint16 *productId);
// From what Linux says of a port's adapter: its maker and product, and the USB ids where it is a
// USB adapter ("FTDI FT232R USB UART (0403:6001)"); "" when nothing is known.
QString describeAdapter(const QString &maker, const QString &product, bool usb, quint16 vendorId,
                        quint16 productId);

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
