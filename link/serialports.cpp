/*
 * Lists the serial ports the system reports and describes each port's adapter. On Windows it
 * merges the registry's SERIALCOMM map with the device manager's Ports class; elsewhere it uses
 * QSerialPortInfo. Where the adapter's USB ids match a fixed table, it attaches that table's
 * translated warning. available() drops empty and repeated names and sorts the rest with
 * naturalLess. isPresent, sameDevice and repeatedDevice answer questions about names the user
 * gives.
 */
#include "link/serialports.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QRegularExpression>
#include <algorithm>
#include <iterator>

#ifdef Q_OS_WIN
#include "link/windowsapi.h"

#include <setupapi.h>
#else
#include <QSerialPortInfo>
#include <sys/stat.h>
#endif

namespace SerialPorts {

// Walks both strings in step: where both hold a digit, whole digit runs are compared by value and
// skipped; otherwise single characters are compared. "COM2" against "COM10": after "COM" the runs
// are "2" and "10", one digit against two, so COM2 comes first.
bool naturalLess(const QString &a, const QString &b)
{
    qsizetype i = 0;
    qsizetype j = 0;
    while (i < a.size() && j < b.size()) {
        if (a[i].isDigit() && b[j].isDigit()) {
            qsizetype endA = i;
            qsizetype endB = j;
            while (endA < a.size() && a[endA].isDigit())
                ++endA;
            while (endB < b.size() && b[endB].isDigit())
                ++endB;
            // Compare by value: strip leading zeros, then the longer number is the larger.
            QStringView numA = QStringView(a).mid(i, endA - i);
            QStringView numB = QStringView(b).mid(j, endB - j);
            // At least one digit is kept, so "000" becomes "0". "COM02" and "COM2" then have equal
            // runs and neither is less than the other.
            while (numA.size() > 1 && numA.front() == QLatin1Char('0'))
                numA = numA.mid(1);
            while (numB.size() > 1 && numB.front() == QLatin1Char('0'))
                numB = numB.mid(1);
            if (numA.size() != numB.size())
                return numA.size() < numB.size();
            // Runs of equal length with no leading zeros compare as text in the same order as by
            // value.
            if (const int c = numA.compare(numB); c != 0)
                return c < 0;
            i = endA;
            j = endB;
            continue;
        }
        if (a[i] != b[j])
            return a[i] < b[j];
        ++i;
        ++j;
    }
    // When one string runs out, the one with fewer characters left is less, so "COM1" comes before
    // "COM1A". Equal remainders give false both ways, a tie.
    return (a.size() - i) < (b.size() - j);
}

void sortNaturally(QStringList &names)
{
    // Stable, so names that tie under naturalLess, such as "COM02" and "COM2", keep their input
    // order.
    std::stable_sort(names.begin(), names.end(), naturalLess);
}

bool sameDevice(const QString &a, const QString &b)
{
#ifdef Q_OS_WIN
    // "COM3", "com3" and "\\.\COM3" are one port.
    const auto plain = [](QString name) {
        name = name.trimmed();
        if (name.startsWith(QStringLiteral("\\\\.\\")))
            name = name.mid(4);
        return name.toUpper();
    };
    return plain(a) == plain(b);
#else
    // A match by path text alone needs no device to exist, so two spellings of a path that is not
    // there still count as one.
    if (QDir::cleanPath(a.trimmed()) == QDir::cleanPath(b.trimmed()))
        return true;
    struct stat first {};
    struct stat second {};
    // stat follows symbolic links, so a /dev/serial/by-id link and its target give the same device
    // and inode. If either name cannot be stat'ed, the answer is false.
    if (::stat(QFile::encodeName(a.trimmed()).constData(), &first) != 0 ||
        ::stat(QFile::encodeName(b.trimmed()).constData(), &second) != 0)
        return false;
    if (first.st_dev == second.st_dev && first.st_ino == second.st_ino)
        return true;
    // Two nodes of one character device (a node made with mknod beside the system's own).
    return S_ISCHR(first.st_mode) && S_ISCHR(second.st_mode) && first.st_rdev == second.st_rdev;
#endif
}

// Compares each name with every earlier one, later index outermost, and stops at the first pair
// found. On Windows, ["COM3", "COM4", "\\.\COM3"] gives 2, with *earlier set to 0. earlier may be
// null.
qsizetype repeatedDevice(const QStringList &ports, qsizetype *earlier)
{
    for (qsizetype i = 1; i < ports.size(); ++i) {
        for (qsizetype j = 0; j < i; ++j) {
            if (sameDevice(ports.at(j), ports.at(i))) {
                if (earlier)
                    *earlier = j;
                return i;
            }
        }
    }
    return -1;
}

namespace {

// Adapters known for copied chips or for drivers that break them, with the way out in the words of
// each system. One entry per USB id; either text may be missing where the system has no trouble
// with it.
struct AdapterTrouble {
    quint16 vendorId;
    quint16 productId;
    // nullptr means the adapter has no known trouble on that system, and adapterWarning then gives
    // "".
    const char *onWindows;
    const char *onLinux;
};

// QT_TRANSLATE_NOOP only marks these texts for the translation tools. They are translated when
// looked up in adapterWarning, under the same "SerialPorts" context, which must stay in step with
// the mark.
constexpr AdapterTrouble kAdapterTroubles[] = {
    {0x067b, 0x2303,
     QT_TRANSLATE_NOOP("SerialPorts",
                       "Prolific PL2303: many cables carry a copy of this chip or an old one, and newer "
                       "Prolific drivers for Windows refuse them (the Device Manager shows \"This device "
                       "cannot start. (Code 10)\" or \"PL2303HXA PHASED OUT SINCE 2012\"). If so, install "
                       "the older Prolific driver 3.3.2.102 and keep Windows Update from replacing it, or "
                       "use a cable with a genuine chip."),
     nullptr},
    {0x0403, 0x0000,
     QT_TRANSLATE_NOOP("SerialPorts",
                       "FTDI adapter with product id 0000: a copy of the FTDI chip that an FTDI driver has "
                       "disabled. Its product id can be set back to 6001 (with FTDI's FT_Prog, or with "
                       "ft232r_prog on Linux); a cable with a genuine chip avoids the trouble."),
     QT_TRANSLATE_NOOP("SerialPorts",
                       "FTDI adapter with product id 0000: a copy of the FTDI chip that an FTDI driver for "
                       "Windows has disabled. Set its product id back to 6001 with ft232r_prog "
                       "(\"ft232r_prog --old-pid 0x0000 --new-pid 0x6001\"), or use a cable with a genuine "
                       "chip.")},
    {0x1a86, 0x7523, nullptr,
     QT_TRANSLATE_NOOP("SerialPorts",
                       "WCH CH340: on some Linux systems the braille display service brltty takes this "
                       "adapter as it is plugged in, and its port vanishes a moment later. If it does, "
                       "remove brltty (\"sudo apt remove brltty\"), then plug the cable in again.")},
};

void sortByName(QList<PortInfo> &ports)
{
    std::stable_sort(ports.begin(), ports.end(),
                     [](const PortInfo &a, const PortInfo &b) { return naturalLess(a.name, b.name); });
}

#ifdef Q_OS_WIN

// The COM names of the ports the system has now: what its serial drivers have registered.
QStringList registeredPorts()
{
    QStringList names;
    HKEY key = nullptr;
    if (RegOpenKeyExW(HKEY_LOCAL_MACHINE, L"HARDWARE\\DEVICEMAP\\SERIALCOMM", 0, KEY_QUERY_VALUE, &key) !=
        ERROR_SUCCESS)
        return names;
    for (DWORD index = 0;; ++index) {
        wchar_t valueName[256];
        // Reset each time round because RegEnumValueW writes back the length it used.
        DWORD valueNameLength = DWORD(std::size(valueName));
        wchar_t data[256];
        // One wchar_t is kept spare so the text can be terminated by hand, since the value as
        // stored need not end in a null.
        DWORD dataBytes = sizeof(data) - sizeof(wchar_t);
        DWORD type = 0;
        const LSTATUS status = RegEnumValueW(key, index, valueName, &valueNameLength, nullptr, &type,
                                             reinterpret_cast<BYTE *>(data), &dataBytes);
        if (status == ERROR_NO_MORE_ITEMS)
            break;
        // Failed reads and values that are not strings are skipped; only ERROR_NO_MORE_ITEMS ends
        // the loop.
        if (status != ERROR_SUCCESS || type != REG_SZ)
            continue;
        data[dataBytes / sizeof(wchar_t)] = L'\0';
        const QString name = QString::fromWCharArray(data).trimmed();
        if (!name.isEmpty())
            names << name;
    }
    RegCloseKey(key);
    return names;
}

// A text property of a device; the first of a list of texts.
QString deviceText(HDEVINFO devices, SP_DEVINFO_DATA &device, DWORD property)
{
    wchar_t text[1024] = {};
    // The buffer is offered two wchar_t short, so its zeroed tail always terminates the text. For
    // a list of texts, fromWCharArray stops at the first null, which leaves the first text.
    if (!SetupDiGetDeviceRegistryPropertyW(devices, &device, property, nullptr,
                                           reinterpret_cast<BYTE *>(text),
                                           DWORD(sizeof(text) - 2 * sizeof(wchar_t)), nullptr))
        return {};
    return QString::fromWCharArray(text).trimmed();
}

// The adapters of the ports the device manager knows, by COM name; also those whose driver would
// not start, which then have no COM name registered: they are the ones that most need a word.
QHash<QString, PortInfo> installedPorts()
{
    QHash<QString, PortInfo> ports;
    // GUID_DEVCLASS_PORTS, "Ports (COM & LPT)".
    static const GUID kPortsClass = {
        0x4d36e978, 0xe325, 0x11ce, {0xbf, 0xc1, 0x08, 0x00, 0x2b, 0xe1, 0x03, 0x18}};
    // DIGCF_PRESENT limits this to devices connected now.
    HDEVINFO devices = SetupDiGetClassDevsW(&kPortsClass, nullptr, nullptr, DIGCF_PRESENT);
    if (devices == INVALID_HANDLE_VALUE)
        return ports;
    SP_DEVINFO_DATA device{};
    device.cbSize = sizeof(device);
    for (DWORD index = 0; SetupDiEnumDeviceInfo(devices, index, &device); ++index) {
        HKEY key = SetupDiOpenDevRegKey(devices, &device, DICS_FLAG_GLOBAL, 0, DIREG_DEV, KEY_QUERY_VALUE);
        if (key == INVALID_HANDLE_VALUE)
            continue;
        wchar_t portName[64] = {};
        // One wchar_t short of the buffer, so the zeroed last element keeps the name terminated.
        DWORD bytes = sizeof(portName) - sizeof(wchar_t);
        DWORD type = 0;
        const bool named = RegQueryValueExW(key, L"PortName", nullptr, &type,
                                            reinterpret_cast<BYTE *>(portName), &bytes) == ERROR_SUCCESS &&
                           type == REG_SZ;
        RegCloseKey(key);
        const QString name = named ? QString::fromWCharArray(portName).trimmed() : QString();
        // Devices with no PortName value have an empty name and are skipped here as well.
        if (!name.startsWith(QStringLiteral("COM"), Qt::CaseInsensitive))
            continue; // a printer port
        PortInfo port;
        port.name = name;
        QString friendly = deviceText(devices, device, SPDRP_FRIENDLYNAME);
        if (friendly.isEmpty())
            friendly = deviceText(devices, device, SPDRP_DEVICEDESC);
        port.description = adapterName(friendly, name);
        quint16 vendorId = 0;
        quint16 productId = 0;
        if (usbIds(deviceText(devices, device, SPDRP_HARDWAREID), &vendorId, &productId))
            port.warning = adapterWarning(vendorId, productId, System::Windows);
        // Keyed in upper case so systemPorts finds a registry name whatever its case. A second
        // device with the same COM name replaces the first.
        ports.insert(name.toUpper(), port);
    }
    SetupDiDestroyDeviceInfoList(devices);
    return ports;
}

QList<PortInfo> systemPorts()
{
    // Registry names come first, each with the device manager's description and warning where it
    // knows the port. take() removes the ones matched, so what is appended at 443 are devices with
    // no registered COM name, such as those whose driver would not start. Their order is the
    // hash's, but available() sorts everything afterwards.
    QHash<QString, PortInfo> installed = installedPorts();
    QList<PortInfo> ports;
    for (const QString &name : registeredPorts())
        ports << (installed.contains(name.toUpper()) ? installed.take(name.toUpper())
                                                     : PortInfo{name, {}, {}});
    ports << installed.values();
    return ports;
}

#else

QList<PortInfo> systemPorts()
{
    QList<PortInfo> ports;
    for (const QSerialPortInfo &info : QSerialPortInfo::availablePorts()) {
        PortInfo port;
        port.name = info.systemLocation();
        // Without both ids the port is taken as not USB: no ids in its description and no warning.
        const bool usb = info.hasVendorIdentifier() && info.hasProductIdentifier();
        port.description = describeAdapter(info.manufacturer(), info.description(), usb,
                                           info.vendorIdentifier(), info.productIdentifier());
        if (usb)
            port.warning = adapterWarning(info.vendorIdentifier(), info.productIdentifier(), System::Linux);
        ports << port;
    }
    return ports;
}

#endif

} // namespace

QList<PortInfo> available()
{
    QList<PortInfo> ports;
    QStringList seen;
    for (const PortInfo &port : systemPorts()) {
        // The first port of a name is kept, which on Windows is the registry entry with its
        // details. Names are compared exactly, case included.
        if (port.name.isEmpty() || seen.contains(port.name))
            continue;
        seen << port.name;
        ports << port;
    }
    sortByName(ports);
    return ports;
}

bool isPresent(const QString &port)
{
    if (port.isEmpty())
        return false;
#ifdef Q_OS_WIN
    QString name = port;
    if (name.startsWith(QLatin1String("\\\\.\\")))
        name = name.mid(4);
    wchar_t target[1024];
    return QueryDosDeviceW(reinterpret_cast<const wchar_t *>(name.utf16()), target,
                           DWORD(std::size(target))) != 0;
#else
    // exists() follows symbolic links, so a link whose target has gone counts as absent.
    return QFileInfo::exists(port);
#endif
}

QString label(const PortInfo &port)
{
    return port.description.isEmpty() ? port.name : port.name + QStringLiteral(" - ") + port.description;
}

QString adapterWarning(quint16 vendorId, quint16 productId, System system)
{
    // The first entry matching both ids decides. For 0x1a86:0x7523 on Windows its Windows text is
    // nullptr, so the result is "".
    for (const AdapterTrouble &trouble : kAdapterTroubles) {
        if (trouble.vendorId != vendorId || trouble.productId != productId)
            continue;
        const char *text = system == System::Windows ? trouble.onWindows : trouble.onLinux;
        return text ? QCoreApplication::translate("SerialPorts", text) : QString();
    }
    return {};
}

QString adapterName(const QString &friendlyName, const QString &portName)
{
    // "Prolific USB-to-Serial Comm Port (COM3)" with "COM3": the suffix "(COM3)" is cut whatever
    // its case, and the space left before it is trimmed. A name ending in another port's name is
    // kept whole.
    QString name = friendlyName.trimmed();
    const QString suffix = QStringLiteral("(") + portName + QLatin1Char(')');
    if (name.endsWith(suffix, Qt::CaseInsensitive))
        name.chop(suffix.size());
    return name.trimmed();
}

QString describeAdapter(const QString &maker, const QString &product, bool usb, quint16 vendorId,
                        quint16 productId)
{
    // "FTDI FT232R USB UART", "Prolific Technology Inc. USB-Serial Controller": the maker is left
    // out where the product's name has it already.
    const QString trimmedMaker = maker.trimmed();
    QString name = product.trimmed();
    // Maker "FTDI" with product "FT232R USB UART" gives "FTDI FT232R USB UART". A product name
    // that already holds the maker stays as it is.
    if (!trimmedMaker.isEmpty() && !name.contains(trimmedMaker, Qt::CaseInsensitive))
        name = name.isEmpty() ? trimmedMaker : trimmedMaker + QLatin1Char(' ') + name;
    if (!usb)
        return name;
    // As lsusb writes them.
    const QString ids = QStringLiteral("%1:%2")
                            .arg(vendorId, 4, 16, QLatin1Char('0'))
                            .arg(productId, 4, 16, QLatin1Char('0'));
    return name.isEmpty() ? ids : name + QStringLiteral(" (") + ids + QLatin1Char(')');
}

bool usbIds(const QString &hardwareId, quint16 *vendorId, quint16 *productId)
{
    // Takes the first VID_/PID_ pair anywhere in the text, with hex digits in either case. Four
    // hex digits always fit a quint16.
    static const QRegularExpression ids(QStringLiteral("VID_([0-9A-F]{4})&PID_([0-9A-F]{4})"),
                                        QRegularExpression::CaseInsensitiveOption);
    const QRegularExpressionMatch match = ids.match(hardwareId);
    // On no match *vendorId and *productId are left as they were, so callers start them at 0.
    if (!match.hasMatch())
        return false;
    *vendorId = static_cast<quint16>(match.captured(1).toUInt(nullptr, 16));
    *productId = static_cast<quint16>(match.captured(2).toUInt(nullptr, 16));
    return true;
}

} // namespace SerialPorts
