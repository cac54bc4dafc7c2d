/*
 * Keeps the recent-file list in the application settings under one key, newest first, cut to
 * kMaxFiles on every read and every add.
 */
#include "editor/recentfiles.h"

#include <QFileInfo>
#include <QSettings>

namespace {
const QString kKey = QStringLiteral("files/recent");
}

QStringList RecentFiles::paths() const
{
    return QSettings().value(kKey).toStringList().mid(0, kMaxFiles);
}

void RecentFiles::add(const QString &path)
{
    const QString absolute = QFileInfo(path).absoluteFilePath();
    QStringList list = paths();
    // Removing before prepending keeps each path once: adding the third entry again moves it to
    // the front.
    list.removeAll(absolute);
    list.prepend(absolute);
    QSettings().setValue(kKey, list.mid(0, kMaxFiles));
}

void RecentFiles::remove(const QString &path)
{
    QStringList list = paths();
    list.removeAll(path);
    QSettings().setValue(kKey, list);
}
