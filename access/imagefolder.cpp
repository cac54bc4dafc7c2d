#include "access/imagefolder.h"

#include "access/defaultpicture.h"
#include "files/atomicfile.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>
#include <QStandardPaths>
#include <filesystem>
#include <system_error>
#include <utility>

#ifdef Q_OS_WIN
// Qt's switch for reading the access list of a file in QFileInfo's permission checks.
extern Q_CORE_EXPORT int qt_ntfs_permission_lookup;
#endif

namespace {

// The file names the radio software has always used inside the folder.
constexpr char kPasswordFile[] = "1.txt";
constexpr char kCompanyFile[] = "2.txt";
constexpr char kPictureFile[] = "1.jpg";

// The longest password or company name read: above anything a one-line box can hold (32767
// characters of at most three bytes each), far below what a runaway file would pour into memory.
constexpr qint64 kTextLimit = 128 * 1024;
// A login picture may well be a photo straight from a camera.
constexpr qint64 kPictureLimit = 32 * 1024 * 1024;

// The password is nobody's business but the user's (on Windows the file gets an access list for
// the user alone, though AppData is private already); a link planted at a file's name is
// replaced, never written through, in all three.
const WriteOptions kPasswordWrite{LinkPolicy::Replace, QFileDevice::ReadOwner | QFileDevice::WriteOwner};
const WriteOptions kFileWrite{LinkPolicy::Replace, {}};
constexpr QFileDevice::Permissions kFolderPermissions =
    QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner;

// A file of the folder as found: a missing or empty one may be set afresh, one that is there but
// cannot be read must be left alone.
struct StoredFile {
    enum State { Missing, Empty, Held, Unreadable };
    State state = Missing;
    QByteArray bytes;
    QString error; // for Unreadable
};

// Whether the caller needs the bytes or only to know which state the file is in.
enum class Reading { Bytes, StateOnly };

StoredFile readStored(const QString &path, qint64 limit, Reading reading = Reading::Bytes)
{
    StoredFile stored;
    if (path.isEmpty())
        return stored; // no preset folder
    // Only a name that leads nowhere (a dangling link included) is missing; a folder on the way
    // that may not be searched hides a file, it does not lose it.
    std::error_code ignored;
    if (std::filesystem::status(QFileInfo(path).filesystemFilePath(), ignored).type() ==
        std::filesystem::file_type::not_found)
        return stored;
    if (reading == Reading::StateOnly) {
        // A picture of many megabytes is not read at every start only to learn that it is there.
        const Result<qint64> size = readableFileSize(path, limit);
        stored.state = !size.ok()        ? StoredFile::Unreadable
                       : size.value == 0 ? StoredFile::Empty
                                         : StoredFile::Held;
        stored.error = size.error;
        return stored;
    }
    Result<QByteArray> read = readWholeFile(path, limit);
    if (!read.ok()) {
        stored.state = StoredFile::Unreadable;
        stored.error = read.error;
        return stored;
    }
    stored.bytes = std::move(read.value);
    stored.state = stored.bytes.isEmpty() ? StoredFile::Empty : StoredFile::Held;
    return stored;
}

bool isPicture(const QByteArray &bytes)
{
    return !QImage::fromData(bytes).isNull();
}

bool isAnything(const QByteArray &)
{
    return true;
}

// Every refusal of a start is told at once, each in a paragraph of its own.
void addRefusal(Status &status, const Status &step)
{
    if (step.ok())
        return;
    if (!status.ok())
        status.error.append(QStringLiteral("\n\n"));
    status.error.append(step.error);
}

} // namespace

QString applicationTitle()
{
    return QGuiApplication::applicationDisplayName();
}

ImageFolder::ImageFolder(QString path, QString presetPath)
    : m_path(std::move(path)), m_presetPath(std::move(presetPath))
{
}

ImageFolder ImageFolder::locate(const QString &programFolder, const QString &dataFolder,
                                const QString &systemPreset)
{
    const QFileInfo beside(QDir(programFolder).filePath(QStringLiteral("image")));
#ifdef Q_OS_WIN
    // Without the access list Windows answers from the read-only flag alone, and a dealer's folder
    // in Program Files would look writable to every user.
    ++qt_ntfs_permission_lookup;
    const bool besideWritable = beside.isDir() && beside.isWritable();
    --qt_ntfs_permission_lookup;
#else
    const bool besideWritable = beside.isDir() && beside.isWritable();
#endif
    if (besideWritable)
        return ImageFolder(beside.absoluteFilePath());
    QString preset;
    if (beside.isDir())
        preset = beside.absoluteFilePath();
    else if (!systemPreset.isEmpty() && QFileInfo(systemPreset).isDir())
        preset = QFileInfo(systemPreset).absoluteFilePath();
    return ImageFolder(QDir(dataFolder).filePath(QStringLiteral("image")), preset);
}

ImageFolder ImageFolder::forThisProgram()
{
#ifdef RADIOPROG_SYSTEM_PRESET_DIR
    const QString systemPreset = QStringLiteral(RADIOPROG_SYSTEM_PRESET_DIR);
#else
    const QString systemPreset;
#endif
    return locate(QCoreApplication::applicationDirPath(),
                  QStandardPaths::writableLocation(QStandardPaths::AppDataLocation), systemPreset);
}

QString ImageFolder::filePath(const char *name) const
{
    return QDir(m_path).filePath(QLatin1String(name));
}

QString ImageFolder::presetFilePath(const char *name) const
{
    return m_presetPath.isEmpty() ? QString() : QDir(m_presetPath).filePath(QLatin1String(name));
}

QString ImageFolder::passwordFile() const
{
    return filePath(kPasswordFile);
}

QString ImageFolder::companyNameFile() const
{
    return filePath(kCompanyFile);
}

QString ImageFolder::pictureFile() const
{
    return filePath(kPictureFile);
}

QString ImageFolder::unreadablePassword(const QString &readError, bool presetFile) const
{
    const bool presetNext =
        !presetFile && readStored(presetFilePath(kPasswordFile), kTextLimit).state == StoredFile::Held;
    return QCoreApplication::translate(
               "ImageFolder", "%1.\nThe password cannot be checked, so nobody can log in. Make it a readable "
                              "password file again, or delete it to start over with the %2 password.")
        .arg(readError, presetNext ? QCoreApplication::translate("ImageFolder", "preset")
                                   : QCoreApplication::translate("ImageFolder", "default"));
}

QString ImageFolder::uncreatableFolder() const
{
    const FolderFailure failure = whyNoFolder(m_path);
    QString remedy;
    switch (failure.cause) {
    case FolderFailure::DanglingLink:
        remedy =
            QCoreApplication::translate("ImageFolder", "Remove the link, or make the folder it points to");
        break;
    case FolderFailure::FileInTheWay:
        remedy = QCoreApplication::translate("ImageFolder", "Move that file away");
        break;
    case FolderFailure::System:
        remedy = QCoreApplication::translate("ImageFolder", "Make sure that %1 can be written to")
                     .arg(displayPath(failure.where));
        break;
    }
    const bool presetPassword =
        readStored(presetFilePath(kPasswordFile), kTextLimit).state == StoredFile::Held;
    const QString password =
        presetPassword
            ? QCoreApplication::translate("ImageFolder", "the preset password")
            : QCoreApplication::translate("ImageFolder", "the default password, %1").arg(defaultPassword());
    return QCoreApplication::translate(
               "ImageFolder", "Cannot create the folder %1: %2.\n%3, then start the program again. Until "
                              "then, log in with %4; a password, company name or login picture set now is "
                              "not kept.")
        .arg(displayPath(m_path), failure.reason, remedy, password);
}

ImageFolder::Preparation ImageFolder::prepare()
{
    Preparation result;
    if (!QFileInfo(m_path).isDir()) {
        const QFileInfo folder(m_path);
        if (!QDir().mkpath(folder.absolutePath()) ||
            !QDir().mkdir(folder.absoluteFilePath(), kFolderPermissions)) {
            result.status = Status::refused(uncreatableFolder());
            return result;
        }
        // A first start: the folder gets the preset's files, or what a portable install ships with.
        result.seeded = true;
    }

    // A missing name or picture only looks plainer; a missing password would lock the user out, so
    // it is always put back. One that cannot be read is the user's still, and stays as it is.
    const StoredFile password = readStored(passwordFile(), kTextLimit);
    if (password.state == StoredFile::Unreadable) {
        addRefusal(result.status, Status::refused(unreadablePassword(password.error, false)));
    } else if (password.state != StoredFile::Held) {
        const StoredFile preset = readStored(presetFilePath(kPasswordFile), kTextLimit);
        if (preset.state == StoredFile::Unreadable) {
            // A dealer's password that cannot be read is never swapped for the one everybody knows.
            addRefusal(result.status, Status::refused(unreadablePassword(preset.error, true)));
        } else {
            result.fromPreset = preset.state == StoredFile::Held;
            result.passwordRestored = !result.seeded;
            const QByteArray bytes = result.fromPreset ? preset.bytes : defaultPassword().toLocal8Bit();
            addRefusal(result.status, writeFileAtomically(passwordFile(), bytes, kPasswordWrite));
        }
    }
    const QByteArray noFallback;
    addRefusal(result.status, seedFromPreset(kCompanyFile, kTextLimit, isAnything,
                                             result.seeded ? applicationTitle().toLocal8Bit() : noFallback));
    addRefusal(result.status, seedFromPreset(kPictureFile, kPictureLimit, isPicture,
                                             result.seeded ? defaultLoginPicture() : noFallback));
    return result;
}

Status ImageFolder::seedFromPreset(const char *name, qint64 limit, bool (*usable)(const QByteArray &),
                                   const QByteArray &fallback)
{
    const StoredFile own = readStored(filePath(name), limit, Reading::StateOnly);
    if (own.state == StoredFile::Held || own.state == StoredFile::Unreadable)
        return {};
    const StoredFile preset = readStored(presetFilePath(name), limit);
    if (preset.state == StoredFile::Unreadable)
        return Status::refused(preset.error); // and tried again at the next start
    const QByteArray bytes =
        preset.state == StoredFile::Held && usable(preset.bytes) ? preset.bytes : fallback;
    return bytes.isEmpty() ? Status{} : writeFileAtomically(filePath(name), bytes, kFileWrite);
}

Result<QString> ImageFolder::readPassword() const
{
    const StoredFile own = readStored(passwordFile(), kTextLimit);
    const StoredFile preset = own.state == StoredFile::Missing || own.state == StoredFile::Empty
                                  ? readStored(presetFilePath(kPasswordFile), kTextLimit)
                                  : StoredFile{};
    for (const StoredFile *stored : {&own, &preset}) {
        if (stored->state == StoredFile::Unreadable)
            return Result<QString>::refused(unreadablePassword(stored->error, stored == &preset));
        if (stored->state == StoredFile::Held)
            return {QString::fromLocal8Bit(stored->bytes)};
    }
    return {defaultPassword()};
}

Status ImageFolder::setPassword(const QString &password)
{
    return writeFileAtomically(passwordFile(), password.toLocal8Bit(), kPasswordWrite);
}

QString ImageFolder::companyName() const
{
    for (const QString &path : {companyNameFile(), presetFilePath(kCompanyFile)}) {
        const StoredFile stored = readStored(path, kTextLimit);
        if (stored.state == StoredFile::Held)
            return QString::fromLocal8Bit(stored.bytes);
    }
    return applicationTitle();
}

Status ImageFolder::setCompanyName(const QString &name)
{
    return writeFileAtomically(companyNameFile(), name.toLocal8Bit(), kFileWrite);
}

QImage ImageFolder::picture() const
{
    // By content, not by name: a PNG saved as 1.jpg still shows.
    for (const QString &path : {pictureFile(), presetFilePath(kPictureFile)}) {
        const QImage image = QImage::fromData(readStored(path, kPictureLimit).bytes);
        if (!image.isNull())
            return image;
    }
    return {};
}

Result<ImageFolder::PictureChange> ImageFolder::setPicture(const QString &source)
{
    // Read the whole source before anything is written, so that the stored file chosen as its own
    // replacement is copied onto itself instead of being lost.
    const Result<QByteArray> read = readWholeFile(source, kPictureLimit);
    if (!read.ok())
        return Result<PictureChange>::refused(read.error);
    if (!isPicture(read.value))
        return {PictureChange::NotAPicture};
    if (const Status written = writeFileAtomically(pictureFile(), read.value, kFileWrite); !written.ok())
        return Result<PictureChange>::refused(written.error);
    return {PictureChange::Stored};
}
