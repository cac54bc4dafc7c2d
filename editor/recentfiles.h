#pragma once

#include <QStringList>

// The last data files opened or saved, newest first, kept in the settings.
class RecentFiles {
public:
    static constexpr int kMaxFiles = 8;

    QStringList paths() const;
    // Puts path first (once), dropping the oldest beyond kMaxFiles.
    void add(const QString &path);
    void remove(const QString &path);
};
