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

namespace {

// The names keep() gives: the time to the millisecond, what the image is (an image written over
// the licence check carries "override" and the reason's words), and a number when several land in
// the same millisecond. A plan the user saved in the folder never looks like one.
const QRegularExpression &backupName()
{
    static const QRegularExpression name(QStringLiteral(
        "^[0-9]{8}-[0-9]{6}-[0-9]{3}-(read|write|held)(-override(-[\\p{L}\\p{N}]+)*)?(-[0-9]+)?\\.dat$"));
    return name;
}

// A link in place of the backups folder, or of the data folder around it, sends the backups and
// their pruning elsewhere. It is followed, since it may be the user's own way of keeping them on
// another disk, but never silently: a planted one is found the first time it is used.
QString linkNotice(const QString &folder)
{
    const QFileInfo backups(folder);
    for (const QFileInfo &place : {backups, QFileInfo(backups.absolutePath())}) {
        if (place.isSymLink()) {
            return QCoreApplication::translate(
                       "Files", "%1 is a link to %2, so the backups are kept in %3. If you did not make "
                                "that link, remove it.")
                .arg(displayPath(place.absoluteFilePath()), displayPath(place.symLinkTarget()),
                     displayPath(backups.canonicalFilePath()));
        }
    }
    return {};
}

} // namespace

QString overrideName(const QString &reason)
{
    QString words;
    for (const QChar c : reason) {
        if (c.isLetterOrNumber() && !c.isSurrogate())
            words += c;
        else if (!words.isEmpty() && !words.endsWith(QLatin1Char('-')))
            words += QLatin1Char('-');
    }
    words = words.left(kOverrideWords);
    while (words.endsWith(QLatin1Char('-')))
        words.chop(1);
    return words.isEmpty() ? QStringLiteral("override") : QStringLiteral("override-") + words;
}

QStringList list(const QString &folder)
{
    const QDir dir(folder);
    // The names start with the time, so that the name order is the time order.
    const QStringList names =
        dir.entryList({QStringLiteral("*.dat")}, QDir::Files, QDir::Name | QDir::Reversed);
    QStringList paths;
    for (const QString &name : names) {
        if (backupName().match(name).hasMatch())
            paths << dir.filePath(name);
    }
    return paths;
}

Result<QString> keep(const RadioImage &image, const QString &what, const QString &folder, QString *notice)
{
    if (!QDir().mkpath(folder)) {
        return {
            {},
            QCoreApplication::translate(
                "Files", "The backup of this image could not be kept: the folder %1 could not be made (%2).")
                .arg(displayPath(folder), whyNoFolder(folder).reason)};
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
    const auto isHeld = [](const QString &backup) {
        return backupName().match(QFileInfo(backup).fileName()).captured(1) == QLatin1String("held");
    };
    const bool keptHeld = isHeld(path);
    // The one just made counts first, whatever its name sorts after: a clock set back, or names
    // stamped ahead of it, must not make it the oldest.
    qsizetype same = 1;
    for (const QString &older : list(folder)) {
        if (older != path && isHeld(older) == keptHeld && ++same > kKept)
            QFile::remove(older);
    }
    if (notice)
        *notice = linkNotice(folder);
    return {path, {}};
}

} // namespace Backups
