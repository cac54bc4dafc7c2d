#pragma once

#include "codec/radioimage.h"
#include "codec/result.h"

#include <QString>
#include <QStringList>

// Every image read from a radio and every image written to one is kept as a timestamped .dat
// file, the newest 50, so that a bad write can be undone by writing the backup back. What a write
// of only the changed blocks found on a radio ("held") is counted apart, the newest 50 too: a
// fleet leaves one per radio, and they must not push out the images read and written.
namespace Backups {

inline constexpr int kKept = 50;

// The user's data folder's "backups" folder.
QString defaultFolder();

// Writes the image as "<time>-<what>.dat" into folder ("read", "write" or "held", the written one
// with "-" and overrideName after it) and removes the
// oldest of its count beyond kKept, never the one just made. Only files named as this program names
// its backups are counted or removed: whatever else is in the folder is the user's. Gives the
// file's path, or says why it could not be written; *notice, when given, tells of a link in place
// of the folder or of the data folder around it, which the backup followed.
Result<QString> keep(const RadioImage &image, const QString &what, const QString &folder = defaultFolder(),
                     QString *notice = nullptr);

// What a written image's name adds when it went into a radio although the plan check found it
// against the licence: "override" and the reason's first words, letters and digits only ("Test
// site, 2 weeks" gives "override-Test-site-2-weeks"), so that a look at the folder tells why.
inline constexpr int kOverrideWords = 40;
QString overrideName(const QString &reason);

// The backups in folder, newest first: the files named as keep() names them.
QStringList list(const QString &folder = defaultFolder());

} // namespace Backups
