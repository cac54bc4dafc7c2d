#pragma once

#include "codec/result.h"

#include <QByteArray>
#include <QImage>
#include <QString>

// The "image" folder: the login password (1.txt), the company name (2.txt) and the login picture
// (1.jpg). Texts are kept in the system's code page without a line end, as the radio software
// always kept them, so a folder prepared for it works here unchanged. Every write goes through a
// temporary file, so a failed write leaves the old password or picture in place, and replaces a
// link planted at a file's name instead of writing where it points. The password file is the
// user's alone (0600), and so is a folder this program makes (0700).
//
// A preset folder, when there is one, holds what a dealer installed with the program: it is read,
// never written, and its files stand in for the public defaults (123456, the application title,
// the drawn picture) wherever the folder lacks one.
class ImageFolder {
public:
    // The password a fresh folder starts with, and what an empty or lost password file falls back
    // to when no preset says otherwise.
    static QString defaultPassword() { return QStringLiteral("123456"); }

    // A folder at this path; it need not exist yet (prepare() makes it). presetPath may be empty.
    explicit ImageFolder(QString path, QString presetPath = {});

    // "image" beside the program when it exists and can be written (a portable install), otherwise
    // "image" in the user's data folder. Its preset is the "image" folder beside the program when
    // there is one (a dealer's install into a folder the user may not write), else systemPreset
    // when that folder exists (a dealer's files beside a packaged install, e.g. /etc/radioprog/image).
    static ImageFolder locate(const QString &programFolder, const QString &dataFolder,
                              const QString &systemPreset = {});
    // The folder this program uses, by locate() over the program's folder, AppDataLocation and the
    // system preset folder this build was configured with.
    static ImageFolder forThisProgram();

    QString path() const { return m_path; }
    QString presetPath() const { return m_presetPath; }
    QString passwordFile() const;
    QString companyNameFile() const;
    QString pictureFile() const;

    struct Preparation {
        bool seeded = false; // the folder was new and got its files (the preset's, else the defaults)
        bool passwordRestored = false; // the password file was missing or empty and was set afresh
        bool fromPreset = false;       // ... to the preset's password rather than the default
        Status status;                 // refused with what could not be made, read or written
    };
    // Run once at start: makes a missing folder and seeds it; puts back a lost password and, from
    // the preset, a missing company name or picture. A file that is there but cannot be read is
    // reported and left alone. Never fails hard.
    Preparation prepare();

    // The password to compare with, read afresh, nothing trimmed: a line end in the file is part
    // of it. A missing or empty file gives the preset's password, else the default, so nobody is
    // locked out for good. A password file that is there but cannot be read (a folder, a pipe, far
    // too large, no permission) is refused with the reason: nobody logs in then, rather than with
    // a password anyone may know.
    Result<QString> readPassword() const;
    // Stores the text's bytes, nothing added.
    Status setPassword(const QString &password);

    // The company name; the preset's, else the application title, when the file is missing or empty.
    QString companyName() const;
    Status setCompanyName(const QString &name);

    // The login picture; the preset's, else a null image, when the file is missing or no picture.
    QImage picture() const;
    enum class PictureChange { Stored, NotAPicture };
    // Copies the bytes of source, unchanged, into the login picture file. A source that is no
    // picture changes nothing, and nobody is told; one that cannot be read (or is too large for a
    // picture) or written is refused with the reason, and changes nothing either. Choosing the
    // stored file itself keeps it.
    Result<PictureChange> setPicture(const QString &source);

private:
    QString filePath(const char *name) const;
    QString presetFilePath(const char *name) const;
    // Why the folder cannot be made, what to do, and what the login takes meanwhile.
    QString uncreatableFolder() const;
    // What the login says when a password file is there but cannot be read, and the way out.
    QString unreadablePassword(const QString &readError, bool presetFile) const;
    // Gives a missing or empty file the preset's copy when that one is usable, else fallback (when
    // not empty), or says what went wrong.
    Status seedFromPreset(const char *name, qint64 limit, bool (*usable)(const QByteArray &),
                          const QByteArray &fallback);

    QString m_path;
    QString m_presetPath;
};

// The title windows carry when nothing else names them.
QString applicationTitle();
