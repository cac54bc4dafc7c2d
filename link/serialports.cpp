#include "link/serialports.h"

#include <QDir>
#include <QFile>
#include <algorithm>

#ifdef Q_OS_WIN
#include "link/windowsapi.h"
#else
#include <QSerialPortInfo>
#include <sys/stat.h>
#endif

namespace SerialPorts {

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
            while (numA.size() > 1 && numA.front() == QLatin1Char('0'))
                numA = numA.mid(1);
            while (numB.size() > 1 && numB.front() == QLatin1Char('0'))
                numB = numB.mid(1);
            if (numA.size() != numB.size())
                return numA.size() < numB.size();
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
    return (a.size() - i) < (b.size() - j);
}

void sortNaturally(QStringList &names)
{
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
    if (QDir::cleanPath(a.trimmed()) == QDir::cleanPath(b.trimmed()))
        return true;
    struct stat first {};
    struct stat second {};
    if (::stat(QFile::encodeName(a.trimmed()).constData(), &first) != 0 ||
        ::stat(QFile::encodeName(b.trimmed()).constData(), &second) != 0)
        return false;
    if (first.st_dev == second.st_dev && first.st_ino == second.st_ino)
        return true;
    // Two nodes of one character device (a node made with mknod beside the system's own).
    return S_ISCHR(first.st_mode) && S_ISCHR(second.st_mode) && first.st_rdev == second.st_rdev;
#endif
}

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

#ifdef Q_OS_WIN
namespace {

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
        DWORD valueNameLength = DWORD(std::size(valueName));
        wchar_t data[256];
        DWORD dataBytes = sizeof(data) - sizeof(wchar_t);
        DWORD type = 0;
        const LSTATUS status = RegEnumValueW(key, index, valueName, &valueNameLength, nullptr, &type,
                                             reinterpret_cast<BYTE *>(data), &dataBytes);
        if (status == ERROR_NO_MORE_ITEMS)
            break;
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

} // namespace
#endif

QStringList available()
{
    QStringList names;
#ifdef Q_OS_WIN
    names = registeredPorts();
#else
    for (const QSerialPortInfo &info : QSerialPortInfo::availablePorts())
        names << info.systemLocation();
#endif
    names.removeDuplicates();
    sortNaturally(names);
    return names;
}

} // namespace SerialPorts
