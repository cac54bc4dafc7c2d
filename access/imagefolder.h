#pragma once

#include <QByteArray>
#include <QImage>
#include <QString>

// The "image" folder: the login password (1.txt), the company name (2.txt) and the login picture
// (1.jpg). Texts are kept in the system's code page without a line end, as the radio software
// always kept them, so a folder prepared for it works here unchanged. Every write goes through a
// temporary file, so a failed write leaves the old password or picture in place.
class ImageFolder {
public:
    // The password a fresh folder starts with, and what an empty or lost password file falls back to.
    static QString defaultPassword() { return QStringLiteral("123456"); }

    // A folder at this path; it need not exist yet (prepare() makes it).
    explicit ImageFolder(QString path);

    // "image" beside the program when it exists and can be written (a portable install), otherwise
    // "image" in the user's data folder.
    static QString locate(const QString &programFolder, const QString &dataFolder);
    // The folder this program uses, by locate() over the program's folder and AppDataLocation.
    static ImageFolder forThisProgram();

    QString path() const { return m_path; }
    QString passwordFile() const;
    QString companyNameFile() const;
    QString pictureFile() const;

    struct Preparation {
        bool seeded = false;           // the folder was new and got the three default files
        bool passwordRestored = false; // the password file was missing or empty and got the default
        QString error;                 // what could not be created or written; "" when all went well
    };
    // Run once at start: makes a missing folder and seeds it; puts back a lost password. Never fails
    // hard: whatever cannot be written is reported and the defaults still apply in memory.
    Preparation prepare();

    // Read afresh on every call, nothing trimmed: a line end typed into the file is part of it.
    // A missing, unreadable or empty file gives the default, so nobody is locked out for good.
    QString password() const;
    // Stores the text's bytes, nothing added. Returns "" on success, otherwise what went wrong.
    QString setPassword(const QString &password);

    // The application title when the file is missing or empty.
    QString companyName() const;
    QString setCompanyName(const QString &name);

    // A null image when the file is missing or holds no picture.
    QImage picture() const;
    enum class PictureChange { Stored, NotAPicture, WriteFailed };
    // Copies the bytes of source, unchanged, into the login picture file. A source that cannot be
    // read or is no picture changes nothing. Choosing the stored file itself keeps it.
    PictureChange setPicture(const QString &source, QString *error = nullptr);

private:
    QString filePath(const char *name) const;

    QString m_path;
};

// The title windows carry when nothing else names them.
QString applicationTitle();
