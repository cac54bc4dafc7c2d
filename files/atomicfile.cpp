#include "files/atomicfile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QTemporaryFile>

#include <cerrno>
#include <cstring>
#include <utility>

#ifdef Q_OS_UNIX
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

namespace {

// Longest path shown whole in a message; longer ones keep their start and their end.
constexpr qsizetype kShownPathLength = 120;

QString cannotWrite(const QString &path, const QString &reason)
{
    return QStringLiteral("Cannot write %1: %2").arg(displayPath(path), reason);
}

QString cannotRead(const QString &path, const QString &reason)
{
    return QStringLiteral("Cannot read %1: %2").arg(displayPath(path), reason);
}

QString systemReason(int error)
{
    return QString::fromLocal8Bit(std::strerror(error));
}

#ifdef Q_OS_UNIX
// What a non-regular file is, for a message.
QString kindOf(mode_t mode)
{
    if (S_ISDIR(mode))
        return QStringLiteral("it is a folder");
    if (S_ISCHR(mode) || S_ISBLK(mode))
        return QStringLiteral("it is a device, not a regular file");
    if (S_ISFIFO(mode))
        return QStringLiteral("it is a pipe (FIFO), not a regular file");
    if (S_ISSOCK(mode))
        return QStringLiteral("it is a socket, not a regular file");
    return QStringLiteral("it is not a regular file");
}
#endif

// Why path must not be replaced, following links; "" when it is missing or a regular file.
QString refusalToReplace(const QString &path)
{
#ifdef Q_OS_UNIX
    struct stat status {};
    if (::stat(QFile::encodeName(path).constData(), &status) != 0)
        return {}; // a new name (or a dangling link) is fine
    return S_ISREG(status.st_mode) ? QString() : kindOf(status.st_mode);
#else
    const QFileInfo info(path);
    if (!info.exists() || info.isFile())
        return {};
    return info.isDir() ? QStringLiteral("it is a folder") : QStringLiteral("it is not a regular file");
#endif
}

bool isSymLink(const QString &path)
{
#ifdef Q_OS_UNIX
    struct stat status {};
    return ::lstat(QFile::encodeName(path).constData(), &status) == 0 && S_ISLNK(status.st_mode);
#else
    return QFileInfo(path).isSymLink();
#endif
}

// Writes every byte and flushes; on failure says why.
QString writeAll(QFileDevice &file, const QByteArray &data)
{
    // QSaveFile::commit() in Qt 6.4 can report success after a short write, so check each step.
    if (file.write(data) != data.size() || !file.flush())
        return file.errorString();
    return {};
}

// QSaveFile follows a link to its target; this puts a new regular file in the link's place.
QString replaceLink(const QString &path, const QByteArray &data, const WriteOptions &options)
{
    const QFileInfo info(path);
    QTemporaryFile file(info.dir().filePath(info.fileName() + QStringLiteral(".XXXXXX")));
    if (!file.open())
        return cannotWrite(path, file.errorString());
    if (options.permissions)
        file.setPermissions(options.permissions);
    const QString failure = writeAll(file, data);
    if (!failure.isEmpty())
        return cannotWrite(path, failure);
    file.close();
#ifdef Q_OS_UNIX
    // rename() replaces the link itself, never what it points to.
    if (::rename(QFile::encodeName(file.fileName()).constData(), QFile::encodeName(path).constData()) != 0)
        return cannotWrite(path, systemReason(errno));
    file.setAutoRemove(false);
#else
    QFile::remove(path);
    if (!file.rename(path))
        return cannotWrite(path, file.errorString());
    file.setAutoRemove(false);
#endif
    return {};
}

} // namespace

QString displayPath(const QString &path)
{
    QString shown;
    for (const QChar c : QDir::toNativeSeparators(path)) {
        if (c.unicode() < 0x20 || c.unicode() == 0x7F)
            shown += QStringLiteral("\\x%1").arg(c.unicode(), 2, 16, QLatin1Char('0'));
        else
            shown += c;
    }
    if (shown.size() > kShownPathLength) {
        const qsizetype keep = (kShownPathLength - 3) / 2;
        shown = shown.left(keep) + QStringLiteral("...") + shown.right(keep);
    }
    return shown;
}

QString writeFileAtomically(const QString &path, const QByteArray &data, const WriteOptions &options)
{
    // QSaveFile would put a regular file in the place of a device or a FIFO (as root, even of
    // /dev/null); such a target is refused before anything is made beside it.
    const QString refusal = refusalToReplace(path);
    if (!refusal.isEmpty())
        return cannotWrite(path, refusal);
    if (options.links == LinkPolicy::Replace && isSymLink(path))
        return replaceLink(path, data, options);

    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return cannotWrite(path, file.errorString());
    if (options.permissions)
        file.setPermissions(options.permissions);
    const QString failure = writeAll(file, data);
    if (!failure.isEmpty()) {
        file.cancelWriting(); // the temporary file goes, the old file stays
        return cannotWrite(path, failure);
    }
    if (!file.commit())
        return cannotWrite(path, file.errorString());
    return {};
}

bool readWholeFile(const QString &path, QByteArray *data, QString *error, qint64 maxBytes)
{
    QFile file;
#ifdef Q_OS_UNIX
    // Opened without blocking and checked on the open descriptor: a FIFO or a device planted at
    // the path (or behind a link) is neither waited on nor read.
    const int fd = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) {
        *error = cannotRead(path, systemReason(errno));
        return false;
    }
    struct stat status {};
    if (::fstat(fd, &status) != 0 || !S_ISREG(status.st_mode)) {
        *error = cannotRead(path, kindOf(status.st_mode));
        ::close(fd);
        return false;
    }
    if (!file.open(fd, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle)) {
        ::close(fd);
        *error = cannotRead(path, file.errorString());
        return false;
    }
#else
    file.setFileName(path);
    const QFileInfo info(path);
    if (info.exists() && !info.isFile()) {
        *error = cannotRead(path, info.isDir() ? QStringLiteral("it is a folder") : QStringLiteral("it is not a regular file"));
        return false;
    }
    if (!file.open(QIODevice::ReadOnly)) {
        *error = cannotRead(path, file.errorString());
        return false;
    }
#endif
    if (file.size() > maxBytes) {
        *error = cannotRead(path, QStringLiteral("it is too large (%1 bytes) to be such a file").arg(file.size()));
        return false;
    }
    // One byte more than allowed tells a file that grew since it was measured.
    QByteArray bytes = file.read(maxBytes + 1);
    if (file.error() != QFileDevice::NoError) {
        *error = cannotRead(path, file.errorString());
        return false;
    }
    if (bytes.size() > maxBytes) {
        *error = cannotRead(path, QStringLiteral("it is too large to be such a file"));
        return false;
    }
    *data = std::move(bytes);
    return true;
}
