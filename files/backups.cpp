#include "files/backups.h"

#include "files/atomicfile.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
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
    // The name is taken by creating the file, which only one writer can do: radios written on
    // several ports at once keep their backups in the same millisecond.
    QString path;
    for (int n = 1;; ++n) {
        path = QDir(folder).filePath(n == 1 ? QStringLiteral("%1-%2.dat").arg(stamp, what)
                                            : QStringLiteral("%1-%2-%3.dat").arg(stamp, what).arg(n));
        QFile reserved(path);
        if (reserved.open(QIODevice::WriteOnly | QIODevice::NewOnly))
            break;
        if (!QFileInfo::exists(path) && !QFileInfo(path).isSymLink()) {
            return {{},
                    QCoreApplication::translate("Files", "The backup of this image could not be kept: %1")
                        .arg(displayPath(path) + QStringLiteral(": ") + reserved.errorString())};
        }
    }
    if (const Status written = writeFileAtomically(path, image.toDatBytes()); !written.ok()) {
        QFile::remove(path); // the empty file that held the name
        return {{},
                QCoreApplication::translate("Files", "The backup of this image could not be kept: %1")
                    .arg(written.error)};
    }
    // The held images are counted apart: a fleet's many must not push out what the user read.
    static const QRegularExpression heldName(QStringLiteral("-held(-[0-9]+)?\\.dat$"));
    const bool keptHeld = heldName.match(path).hasMatch();
    qsizetype same = 0;
    for (const QString &older : list(folder)) {
        if (heldName.match(older).hasMatch() == keptHeld && ++same > kKept)
            QFile::remove(older);
    }
    return {path, {}};
}

} // namespace Backups
