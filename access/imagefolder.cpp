#include "access/imagefolder.h"

#include "access/defaultpicture.h"
#include "files/atomicfile.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>
#include <QStandardPaths>

#include <utility>

namespace {

// The file names the radio software has always used inside the folder.
constexpr char kPasswordFile[] = "1.txt";
constexpr char kCompanyFile[] = "2.txt";
constexpr char kPictureFile[] = "1.jpg";

// Empty when the file is missing or unreadable: every caller treats those like an empty file.
QByteArray bytesOf(const QString &path)
{
    QByteArray bytes;
    QString error;
    return readWholeFile(path, &bytes, &error) ? bytes : QByteArray();
}

void addError(QString *errors, const QString &error)
{
    if (error.isEmpty())
        return;
    if (!errors->isEmpty())
        errors->append(QLatin1Char('\n'));
    errors->append(error);
}

} // namespace

QString applicationTitle()
{
    return QGuiApplication::applicationDisplayName();
}

ImageFolder::ImageFolder(QString path) : m_path(std::move(path)) {}

QString ImageFolder::locate(const QString &programFolder, const QString &dataFolder)
{
    const QFileInfo beside(QDir(programFolder).filePath(QStringLiteral("image")));
    if (beside.isDir() && beside.isWritable())
        return beside.absoluteFilePath();
    return QDir(dataFolder).filePath(QStringLiteral("image"));
}

ImageFolder ImageFolder::forThisProgram()
{
    return ImageFolder(locate(QCoreApplication::applicationDirPath(),
                              QStandardPaths::writableLocation(QStandardPaths::AppDataLocation)));
}

QString ImageFolder::filePath(const char *name) const
{
    return QDir(m_path).filePath(QLatin1String(name));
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

ImageFolder::Preparation ImageFolder::prepare()
{
    Preparation result;
    if (!QFileInfo(m_path).isDir()) {
        if (!QDir().mkpath(m_path)) {
            result.error = QStringLiteral("Cannot create the folder %1.").arg(QDir::toNativeSeparators(m_path));
            return result;
        }
        // A first start: the folder gets everything a portable install would have shipped with.
        result.seeded = true;
        addError(&result.error, setPassword(defaultPassword()));
        addError(&result.error, setCompanyName(applicationTitle()));
        addError(&result.error, writeFileAtomically(pictureFile(), defaultLoginPicture()));
        return result;
    }
    // A missing name or picture only looks plainer; a missing password would lock the user out, so
    // it alone is put back.
    if (bytesOf(passwordFile()).isEmpty()) {
        result.passwordRestored = true;
        addError(&result.error, setPassword(defaultPassword()));
    }
    return result;
}

QString ImageFolder::password() const
{
    const QByteArray bytes = bytesOf(passwordFile());
    return bytes.isEmpty() ? defaultPassword() : QString::fromLocal8Bit(bytes);
}

QString ImageFolder::setPassword(const QString &password)
{
    return writeFileAtomically(passwordFile(), password.toLocal8Bit());
}

QString ImageFolder::companyName() const
{
    const QByteArray bytes = bytesOf(companyNameFile());
    return bytes.isEmpty() ? applicationTitle() : QString::fromLocal8Bit(bytes);
}

QString ImageFolder::setCompanyName(const QString &name)
{
    return writeFileAtomically(companyNameFile(), name.toLocal8Bit());
}

QImage ImageFolder::picture() const
{
    // By content, not by name: a PNG saved as 1.jpg still shows.
    return QImage::fromData(bytesOf(pictureFile()));
}

ImageFolder::PictureChange ImageFolder::setPicture(const QString &source, QString *error)
{
    // Read the whole source before anything is written, so that the stored file chosen as its own
    // replacement is copied onto itself instead of being lost.
    QByteArray bytes;
    QString readError;
    if (!readWholeFile(source, &bytes, &readError) || QImage::fromData(bytes).isNull())
        return PictureChange::NotAPicture;
    const QString writeError = writeFileAtomically(pictureFile(), bytes);
    if (!writeError.isEmpty()) {
        if (error)
            *error = writeError;
        return PictureChange::WriteFailed;
    }
    return PictureChange::Stored;
}
