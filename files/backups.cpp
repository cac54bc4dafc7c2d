#include "files/backups.h"

#include "files/atomicfile.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>

namespace Backups {

QString defaultFolder()
{
    return QStandardPaths::writableLocation(QStandardPaths::AppDataLocation) + QStringLiteral("/backups");
}

QStringList list(const QString &folder)
{
    const QDir dir(folder);
    // The names start with the time, so that the name order is the time order.
    const QStringList names = dir.entryList({QStringLiteral("*.dat")}, QDir::Files, QDir::Name | QDir::Reversed);
    QStringList paths;
    for (const QString &name : names)
        paths << dir.filePath(name);
    return paths;
}

Result<QString> keep(const RadioImage &image, const QString &what, const QString &folder)
{
    if (!QDir().mkpath(folder)) {
        return {{},
                QCoreApplication::translate(
                    "Files", "The backup of this image could not be kept: the folder %1 could not be made.")
                    .arg(QDir::toNativeSeparators(folder))};
    }
    const QString stamp = QDateTime::currentDateTime().toString(QStringLiteral("yyyyMMdd-HHmmss-zzz"));
    QString path = QDir(folder).filePath(QStringLiteral("%1-%2.dat").arg(stamp, what));
    for (int n = 2; QFileInfo::exists(path); ++n)
        path = QDir(folder).filePath(QStringLiteral("%1-%2-%3.dat").arg(stamp, what).arg(n));
    if (const Status written = writeFileAtomically(path, image.toDatBytes()); !written.ok())
        return {{},
                QCoreApplication::translate("Files", "The backup of this image could not be kept: %1")
                    .arg(written.error)};
    const QStringList all = list(folder);
    for (qsizetype i = kKept; i < all.size(); ++i)
        QFile::remove(all.at(i));
    return {path, {}};
}

} // namespace Backups
