#include "files/atomicfile.h"

#include "files/displaytext.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>
#include <algorithm>
#include <cerrno>
#include <climits>
#include <cstring>
#include <filesystem>
#include <optional>
#include <string>
#include <system_error>
#include <utility>

#ifdef Q_OS_UNIX
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#endif
#ifdef Q_OS_WIN
#include <windows.h>
// After windows.h, which it needs.
#include <sddl.h>
#endif

namespace {

// Longest path shown whole in a message; longer ones keep their start and their end.
constexpr qsizetype kShownPathLength = 120;
QString cannotWrite(const QString &path, const QString &reason)
{
    return QCoreApplication::translate("Files", "Cannot write %1: %2").arg(displayPath(path), reason);
}

QString cannotRead(const QString &path, const QString &reason)
{
    return QCoreApplication::translate("Files", "Cannot read %1: %2").arg(displayPath(path), reason);
}

#ifdef Q_OS_UNIX
QString systemReason(int error)
{
    return QString::fromLocal8Bit(std::strerror(error));
}

// What a non-regular file is, for a message.
QString kindOf(mode_t mode)
{
    if (S_ISDIR(mode))
        return QCoreApplication::translate("Files", "it is a folder");
    if (S_ISCHR(mode) || S_ISBLK(mode))
        return QCoreApplication::translate("Files", "it is a device, not a regular file");
    if (S_ISFIFO(mode))
        return QCoreApplication::translate("Files", "it is a pipe (FIFO), not a regular file");
    if (S_ISSOCK(mode))
        return QCoreApplication::translate("Files", "it is a socket, not a regular file");
    return QCoreApplication::translate("Files", "it is not a regular file");
}

// Whether path may be replaced, following links: when it is missing or a regular file.
Status mayReplace(const QByteArray &path)
{
    struct stat status {};
    if (::stat(path.constData(), &status) != 0)
        return {}; // a new name (or a dangling link) is fine
    return S_ISREG(status.st_mode) ? Status{} : Status::refused(kindOf(status.st_mode));
}

QByteArray parentOf(const QByteArray &path)
{
    const qsizetype slash = path.lastIndexOf('/');
    if (slash < 0)
        return QByteArrayLiteral(".");
    return slash == 0 ? QByteArrayLiteral("/") : path.left(slash);
}

// The file a write that follows links lands in: the end of the chain of links at path (a link to
// a name that does not exist yet names the file to make).
QByteArray endOfLinks(QByteArray path)
{
    for (int depth = 0; depth < 40; ++depth) {
        struct stat status {};
        if (::lstat(path.constData(), &status) != 0 || !S_ISLNK(status.st_mode))
            return path;
        QByteArray target(PATH_MAX, '\0');
        const ssize_t length =
            ::readlink(path.constData(), target.data(), static_cast<size_t>(target.size()));
        if (length <= 0)
            return path;
        target.truncate(length);
        path = target.startsWith('/') ? target : parentOf(path) + '/' + target;
    }
    return path; // a loop: opening it fails with a message
}

mode_t modeOf(QFileDevice::Permissions permissions)
{
    mode_t mode = 0;
    const std::pair<QFileDevice::Permission, mode_t> bits[] = {
        {QFileDevice::ReadOwner, S_IRUSR},  {QFileDevice::WriteOwner, S_IWUSR},
        {QFileDevice::ExeOwner, S_IXUSR},   {QFileDevice::ReadGroup, S_IRGRP},
        {QFileDevice::WriteGroup, S_IWGRP}, {QFileDevice::ExeGroup, S_IXGRP},
        {QFileDevice::ReadOther, S_IROTH},  {QFileDevice::WriteOther, S_IWOTH},
        {QFileDevice::ExeOther, S_IXOTH},
    };
    for (const auto &[permission, bit] : bits) {
        if (permissions.testFlag(permission))
            mode |= bit;
    }
    return mode;
}

// Writes data into a new file beside target, then renames it over target: the old file stays
// whole until the new one is. Works on the system's bytes, so that a name that is not UTF-8 is
// written under that very name. A target that is a link is replaced itself.
Status replaceWith(const QString &shownPath, const QByteArray &target, const QByteArray &data,
                   const WriteOptions &options)
{
    // A link here is one to replace (a followed link arrives resolved): it is no file to keep the
    // mode of, nor one whose owner made it read-only.
    struct stat existing {};
    const bool exists = ::lstat(target.constData(), &existing) == 0 && !S_ISLNK(existing.st_mode);
    // A file its owner made read-only stays as it is, though the folder would allow the rename.
    if (exists && ::access(target.constData(), W_OK) != 0)
        return Status::refused(cannotWrite(shownPath, systemReason(errno)));
    const QByteArray folder = parentOf(target);
    QByteArray temporary;
    int fd = -1;
    for (int attempt = 0; fd < 0 && attempt < 100; ++attempt) {
        temporary =
            folder + "/.radioprog-" + QByteArray::number(QRandomGenerator::global()->generate64(), 36);
        // A new file gets the usual mode less the umask; a replaced one keeps its own, set below.
        fd = ::open(temporary.constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, exists ? 0600 : 0666);
        if (fd < 0 && errno != EEXIST)
            return Status::refused(cannotWrite(shownPath, systemReason(errno)));
    }
    if (fd < 0)
        return Status::refused(cannotWrite(shownPath, systemReason(EEXIST)));

    QString failure;
    const auto fail = [&failure](int error) {
        if (failure.isEmpty())
            failure = systemReason(error);
    };
    if (options.permissions) {
        if (::fchmod(fd, modeOf(options.permissions)) != 0)
            fail(errno);
    } else if (exists && ::fchmod(fd, existing.st_mode & 07777) != 0) {
        fail(errno);
    }
    const char *next = data.constData();
    qsizetype left = data.size();
    while (failure.isEmpty() && left > 0) {
        // A full disk, or a file size limit (with SIGXFSZ ignored), ends here with the old file kept.
        const ssize_t written = ::write(fd, next, static_cast<size_t>(left));
        if (written < 0 && errno == EINTR)
            continue;
        if (written <= 0) {
            fail(written < 0 ? errno : ENOSPC);
            break;
        }
        next += written;
        left -= written;
    }
    if (failure.isEmpty() && ::fsync(fd) != 0)
        fail(errno);
    if (::close(fd) != 0)
        fail(errno);
    if (failure.isEmpty() && ::rename(temporary.constData(), target.constData()) != 0)
        fail(errno);
    if (!failure.isEmpty()) {
        ::unlink(temporary.constData());
        return Status::refused(cannotWrite(shownPath, failure));
    }
    return {};
}
#else
// Whether path may be replaced: when it is missing or a regular file.
Status mayReplace(const QString &path)
{
    const QFileInfo info(path);
    if (!info.exists() || info.isFile())
        return {};
    return Status::refused(info.isDir() ? QCoreApplication::translate("Files", "it is a folder")
                                        : QCoreApplication::translate("Files", "it is not a regular file"));
}

// The system's words for the last failed call.
QString lastSystemReason()
{
    return qt_error_string(static_cast<int>(GetLastError()));
}

std::wstring wide(const QString &path)
{
    return QDir::toNativeSeparators(path).toStdWString();
}

// A security descriptor that lets only the user running this program at a file, none inherited
// from the folder: what 0600 is on Linux. A folder in AppData is the user's alone already; this
// keeps the password private in a portable folder that other users may read as well.
class OwnerOnly {
public:
    OwnerOnly()
    {
        HANDLE token = nullptr;
        if (!OpenProcessToken(GetCurrentProcess(), TOKEN_QUERY, &token))
            return;
        DWORD size = 0;
        GetTokenInformation(token, TokenUser, nullptr, 0, &size);
        QByteArray buffer(static_cast<qsizetype>(size), '\0');
        wchar_t *sid = nullptr;
        if (size > 0 && GetTokenInformation(token, TokenUser, buffer.data(), size, &size) &&
            ConvertSidToStringSidW(reinterpret_cast<TOKEN_USER *>(buffer.data())->User.Sid, &sid)) {
            // Protected (P): nothing inherited; one entry: all access (FA) for the user.
            const std::wstring text = L"D:P(A;;FA;;;" + std::wstring(sid) + L")";
            LocalFree(sid);
            ConvertStringSecurityDescriptorToSecurityDescriptorW(text.c_str(), SDDL_REVISION_1, &m_descriptor,
                                                                 nullptr);
        }
        CloseHandle(token);
    }
    ~OwnerOnly() { LocalFree(m_descriptor); }
    OwnerOnly(const OwnerOnly &) = delete;
    OwnerOnly &operator=(const OwnerOnly &) = delete;

    PSECURITY_DESCRIPTOR descriptor() const { return m_descriptor; }

private:
    PSECURITY_DESCRIPTOR m_descriptor = nullptr;
};

// Whether permissions keep a file to its owner: then nobody else gets at it on Windows either.
bool ownerOnly(QFileDevice::Permissions permissions)
{
    const QFileDevice::Permissions others =
        QFileDevice::ReadGroup | QFileDevice::WriteGroup | QFileDevice::ReadOther | QFileDevice::WriteOther;
    return permissions && !(permissions & others);
}

// Writes data into a new file beside target, flushed to the disk, then moves it over target in one
// step (MoveFileEx replaces a file, or a link itself, atomically on one volume): the old file stays
// whole until the new one is. The wide calls take any name Windows takes.
// A file its owner made read-only stays as it is: Windows refuses to move anything over it.
Status replaceWith(const QString &shownPath, const QString &target, const QByteArray &data,
                   const WriteOptions &options)
{
    const QFileInfo info(target);
    // Checked here as well: a Windows share or Wine may let a rename over it pass.
    const DWORD existing = GetFileAttributesW(wide(target).c_str());
    if (existing != INVALID_FILE_ATTRIBUTES && (existing & FILE_ATTRIBUTE_READONLY) &&
        !(existing & FILE_ATTRIBUTE_REPARSE_POINT))
        return Status::refused(cannotWrite(shownPath, qt_error_string(ERROR_ACCESS_DENIED)));
    std::optional<OwnerOnly> owner;
    SECURITY_ATTRIBUTES attributes{sizeof(SECURITY_ATTRIBUTES), nullptr, FALSE};
    if (ownerOnly(options.permissions)) {
        owner.emplace();
        if (!owner->descriptor())
            return Status::refused(cannotWrite(shownPath, lastSystemReason()));
        attributes.lpSecurityDescriptor = owner->descriptor();
    }
    std::wstring temporary;
    HANDLE file = INVALID_HANDLE_VALUE;
    for (int attempt = 0; file == INVALID_HANDLE_VALUE && attempt < 100; ++attempt) {
        temporary = wide(info.dir().filePath(QStringLiteral(".radioprog-") +
                                             QString::number(QRandomGenerator::global()->generate64(), 36)));
        file = CreateFileW(temporary.c_str(), GENERIC_WRITE, 0, &attributes, CREATE_NEW,
                           FILE_ATTRIBUTE_NORMAL, nullptr);
        if (file == INVALID_HANDLE_VALUE && GetLastError() != ERROR_FILE_EXISTS)
            return Status::refused(cannotWrite(shownPath, lastSystemReason()));
    }
    if (file == INVALID_HANDLE_VALUE)
        return Status::refused(cannotWrite(shownPath, lastSystemReason()));

    QString failure;
    const char *next = data.constData();
    qsizetype left = data.size();
    while (left > 0) {
        // A full disk ends here with the old file kept.
        DWORD written = 0;
        const DWORD chunk = static_cast<DWORD>(std::min<qsizetype>(left, 1 << 30));
        if (!WriteFile(file, next, chunk, &written, nullptr) || written == 0) {
            failure = lastSystemReason();
            break;
        }
        next += written;
        left -= written;
    }
    if (failure.isEmpty() && !FlushFileBuffers(file))
        failure = lastSystemReason();
    if (!CloseHandle(file) && failure.isEmpty())
        failure = lastSystemReason();
    if (failure.isEmpty() && !MoveFileExW(temporary.c_str(), wide(target).c_str(),
                                          MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH))
        failure = lastSystemReason();
    if (!failure.isEmpty()) {
        DeleteFileW(temporary.c_str());
        return Status::refused(cannotWrite(shownPath, failure));
    }
    return {};
}

// The file a write that follows links lands in: the end of the chain of links at path.
QString endOfLinks(QString path)
{
    for (int depth = 0; depth < 40 && QFileInfo(path).isSymbolicLink(); ++depth)
        path = QFileInfo(path).symLinkTarget();
    return path;
}
#endif

} // namespace

QString pathFromNative(const QByteArray &bytes)
{
#ifdef Q_OS_UNIX
    return textWithEscapedBytes(bytes);
#else
    return QFile::decodeName(bytes);
#endif
}

QByteArray nativePath(const QString &path)
{
#ifdef Q_OS_UNIX
    QByteArray bytes;
    bytes.reserve(path.size());
    qsizetype runStart = 0;
    for (qsizetype i = 0; i < path.size(); ++i) {
        const char16_t u = path.at(i).unicode();
        const bool pairedLow = i > 0 && path.at(i - 1).isHighSurrogate() && path.at(i).isLowSurrogate();
        if (u >= kEscapedByteBase + 0x80 && u <= kEscapedByteBase + 0xFF && !pairedLow) {
            bytes += QStringView(path).mid(runStart, i - runStart).toUtf8();
            bytes += static_cast<char>(u - kEscapedByteBase);
            runStart = i + 1;
        }
    }
    bytes += QStringView(path).mid(runStart).toUtf8();
    return bytes;
#else
    return QFile::encodeName(path);
#endif
}

QString displayPath(const QString &path)
{
    return displayText(QDir::toNativeSeparators(path), kShownPathLength);
}

Status writeFileAtomically(const QString &path, const QByteArray &data, const WriteOptions &options)
{
#ifdef Q_OS_UNIX
    const QByteArray native = nativePath(path);
    // Renaming over a device or a FIFO would put a regular file in its place (as root, even of
    // /dev/null); such a target is refused before anything is made beside it.
    if (const Status replaceable = mayReplace(native); !replaceable.ok())
        return Status::refused(cannotWrite(path, replaceable.error));
    return replaceWith(path, options.links == LinkPolicy::Replace ? native : endOfLinks(native), data,
                       options);
#else
    const QString target = options.links == LinkPolicy::Replace ? path : endOfLinks(path);
    if (const Status replaceable = mayReplace(target); !replaceable.ok())
        return Status::refused(cannotWrite(path, replaceable.error));
    return replaceWith(path, target, data, options);
#endif
}

namespace {

#ifdef Q_OS_UNIX
// Opens path for appending without waiting on it, giving the descriptor; refused when it is no
// regular file that may be written. A new name is made only when create is set.
Result<int> openForAppending(const QByteArray &path, bool create)
{
    // Looked at before it is opened: a FIFO with no reader would block the open (or, opened without
    // blocking, fail with words nobody understands), and opening a device may do something of its own.
    struct stat status {};
    if (::stat(path.constData(), &status) == 0 && !S_ISREG(status.st_mode))
        return Result<int>::refused(kindOf(status.st_mode));
    const int flags = O_WRONLY | O_APPEND | O_NONBLOCK | O_NOCTTY | O_CLOEXEC | (create ? O_CREAT : 0);
    const int fd = ::open(path.constData(), flags, 0666);
    if (fd < 0)
        return Result<int>::refused(systemReason(errno));
    // Whatever was swapped in between the look and the open is looked at again.
    if (::fstat(fd, &status) != 0 || !S_ISREG(status.st_mode)) {
        ::close(fd);
        return Result<int>::refused(kindOf(status.st_mode));
    }
    return {fd};
}
#endif

} // namespace

Status checkAppendable(const QString &path)
{
#ifdef Q_OS_UNIX
    const QByteArray native = nativePath(path);
    struct stat status {};
    if (::stat(native.constData(), &status) != 0 && errno == ENOENT) {
        // A new name (or a link to one): the folder must take it; asking leaves nothing behind.
        const QByteArray made = endOfLinks(native);
        const int fd = ::open(made.constData(), O_WRONLY | O_CREAT | O_EXCL | O_NOCTTY | O_CLOEXEC, 0666);
        if (fd < 0)
            return Status::refused(systemReason(errno));
        ::close(fd);
        ::unlink(made.constData());
        return {};
    }
    const Result<int> opened = openForAppending(native, false);
    if (!opened.ok())
        return Status::refused(opened.error);
    ::close(opened.value);
    return {};
#else
    const QFileInfo info(path);
    if (info.exists() && !info.isFile())
        return Status::refused(info.isDir()
                                   ? QCoreApplication::translate("Files", "it is a folder")
                                   : QCoreApplication::translate("Files", "it is not a regular file"));
    // Asking leaves nothing behind: a name that was new is removed again.
    const bool existed = info.exists();
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Append))
        return Status::refused(file.errorString());
    file.close();
    if (!existed)
        file.remove();
    return {};
#endif
}

Status appendWhole(const QString &path, const QByteArray &data)
{
#ifdef Q_OS_UNIX
    const Result<int> opened = openForAppending(nativePath(path), true);
    if (!opened.ok())
        return Status::refused(opened.error);
    const int fd = opened.value;
    const off_t before = ::lseek(fd, 0, SEEK_END);
    ssize_t written = -1;
    do {
        written = ::write(fd, data.constData(), static_cast<size_t>(data.size()));
    } while (written < 0 && errno == EINTR);
    int error = written < 0 ? errno : 0;
    if (written >= 0 && written < data.size()) {
        // Part of it went in. The rest is tried once more, which also tells why it does not fit;
        // when it does not, the part is taken back out.
        const ssize_t left = data.size() - written;
        const ssize_t rest = ::write(fd, data.constData() + written, static_cast<size_t>(left));
        if (rest != left) {
            error = rest < 0 ? errno : ENOSPC;
            // Should that fail too, the cause to name is still the first.
            const bool cutBack = before >= 0 && ::ftruncate(fd, before) == 0;
            Q_UNUSED(cutBack);
        }
    }
    if (error == 0 && ::fsync(fd) != 0 && errno != EINVAL)
        error = errno;
    if (::close(fd) != 0 && error == 0)
        error = errno;
    return error == 0 ? Status{} : Status::refused(systemReason(error));
#else
    if (const Status appendable = checkAppendable(path); !appendable.ok())
        return appendable;
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Append))
        return Status::refused(file.errorString());
    const qint64 before = file.size();
    if (file.write(data) != data.size() || !file.flush()) {
        const QString reason = file.errorString();
        file.resize(before);
        return Status::refused(reason);
    }
    return {};
#endif
}

FolderFailure whyNoFolder(const QString &path)
{
    namespace fs = std::filesystem;
    std::error_code ignored;
    // The name nearest to the folder that is there: a link to nothing (a disk not mounted, a folder
    // moved away), a file, or the folder that would not take a new one.
    FolderFailure failure;
    failure.where = QFileInfo(path).absoluteFilePath();
    while (fs::symlink_status(QFileInfo(failure.where).filesystemFilePath(), ignored).type() ==
               fs::file_type::not_found &&
           QFileInfo(failure.where).absolutePath() != failure.where)
        failure.where = QFileInfo(failure.where).absolutePath();
    const QFileInfo found(failure.where);
    const fs::path foundPath = found.filesystemFilePath();
    // The folder's own name is in the message already; a name above it is said.
    const bool itself = failure.where == QFileInfo(path).absoluteFilePath();
    if (fs::is_symlink(fs::symlink_status(foundPath, ignored)) && !fs::exists(foundPath, ignored)) {
        failure.cause = FolderFailure::DanglingLink;
        const QString target = displayPath(found.symLinkTarget());
        failure.reason =
            itself
                ? QCoreApplication::translate("Files", "it is a link to %1, which does not exist").arg(target)
                : QCoreApplication::translate("Files", "%1 is a link to %2, which does not exist")
                      .arg(displayPath(failure.where), target);
    } else if (!fs::is_directory(foundPath, ignored)) {
        failure.cause = FolderFailure::FileInTheWay;
        failure.reason = itself ? QCoreApplication::translate("Files", "a file of that name is in the way")
                                : QCoreApplication::translate("Files", "%1 is a file, not a folder")
                                      .arg(displayPath(failure.where));
    } else {
        // The system's reason, asked again: a read-only home or disk, no permission.
        std::error_code error;
        fs::create_directories(QFileInfo(path).filesystemAbsoluteFilePath(), error);
        failure.reason = error ? QString::fromLocal8Bit(error.message())
                               : QCoreApplication::translate("Files", "it could not be made");
    }
    return failure;
}

namespace {

// Opens a regular file of at most maxBytes for reading, or says why it cannot be read.
Status openForReading(QFile &file, const QString &path, qint64 maxBytes)
{
    const auto unreadable = [&path](const QString &reason) {
        return Status::refused(cannotRead(path, reason));
    };
#ifdef Q_OS_UNIX
    // Opened without blocking and checked on the open descriptor: a FIFO or a device planted at
    // the path (or behind a link) is neither waited on nor read.
    const int fd = ::open(nativePath(path).constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0)
        return unreadable(systemReason(errno));
    struct stat status {};
    if (::fstat(fd, &status) != 0 || !S_ISREG(status.st_mode)) {
        ::close(fd);
        return unreadable(kindOf(status.st_mode));
    }
    if (!file.open(fd, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle)) {
        ::close(fd);
        return unreadable(file.errorString());
    }
#else
    file.setFileName(path);
    const QFileInfo info(path);
    if (info.exists() && !info.isFile())
        return unreadable(info.isDir() ? QCoreApplication::translate("Files", "it is a folder")
                                       : QCoreApplication::translate("Files", "it is not a regular file"));
    if (!file.open(QIODevice::ReadOnly))
        return unreadable(file.errorString());
#endif
    if (file.size() > maxBytes)
        return unreadable(QCoreApplication::translate("Files", "it is too large (%1 bytes) to be such a file")
                              .arg(file.size()));
    return {};
}

} // namespace

Result<QByteArray> readWholeFile(const QString &path, qint64 maxBytes)
{
    QFile file;
    if (const Status opened = openForReading(file, path, maxBytes); !opened.ok())
        return Result<QByteArray>::refused(opened.error);
    // One byte more than allowed tells a file that grew since it was measured.
    QByteArray bytes = file.read(maxBytes + 1);
    if (file.error() != QFileDevice::NoError)
        return Result<QByteArray>::refused(cannotRead(path, file.errorString()));
    if (bytes.size() > maxBytes)
        return Result<QByteArray>::refused(
            cannotRead(path, QCoreApplication::translate("Files", "it is too large to be such a file")));
    return {std::move(bytes)};
}

Result<qint64> readableFileSize(const QString &path, qint64 maxBytes)
{
    QFile file;
    if (const Status opened = openForReading(file, path, maxBytes); !opened.ok())
        return Result<qint64>::refused(opened.error);
    return {file.size()};
}
