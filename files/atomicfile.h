#pragma once

#include "codec/result.h"

#include <QByteArray>
#include <QFileDevice>
#include <QString>

// What to do when the path to write is a symbolic link.
enum class LinkPolicy {
    Follow,  // write the file the link points to (a user's own link to a plan somewhere else)
    Replace, // put a regular file in place of the link itself (folders a program owns, where a
             // planted link must never redirect a write)
};

struct WriteOptions {
    LinkPolicy links = LinkPolicy::Follow;
    // Set on the new file before any byte is written; empty keeps what the file had (or the
    // process's default for a new file).
    QFileDevice::Permissions permissions = {};
};

// Writes data to path through a temporary file that replaces the target only when every byte was
// written: a full disk or a pulled stick never leaves a truncated file in place of a good one.
// Only regular files are replaced: a device, FIFO, socket or folder at path (or behind a link
// there) is refused and left as it was.
Status writeFileAtomically(const QString &path, const QByteArray &data, const WriteOptions &options = {});

// Whether data could be appended to path: a regular file that may be written, or a new name in a
// folder that may be written in (made and removed again). Devices, FIFOs, sockets and folders (also
// behind a link) are refused without being waited on: a FIFO with no reader never blocks.
Status checkAppendable(const QString &path);

// Appends data, a whole record such as one line of a log, to the regular file at path (made when
// missing) in one write: on a full disk the file is cut back to what it held, so that it never
// ends in part of a record that the next one would be glued to. Refused as checkAppendable
// refuses.
Status appendWhole(const QString &path, const QByteArray &data);

// Why no folder could be made at path, for a message, and the name it concerns (where), nearest to
// path: a link there that leads nowhere, a file in the way, or the folder that would not take a new
// one with the system's reason.
struct FolderFailure {
    enum Cause { DanglingLink, FileInTheWay, System };
    Cause cause = System;
    QString where;
    QString reason;
};
FolderFailure whyNoFolder(const QString &path);

// The default limit of readWholeFile: far above any file this program reads, far below what a
// link to /dev/zero or a runaway log would pour into memory.
inline constexpr qint64 kDefaultReadLimit = 16 * 1024 * 1024;

// Reads a whole regular file of at most maxBytes. Folders, devices, FIFOs and sockets (also behind
// a link) are refused without being opened for long: a FIFO never blocks the caller.
Result<QByteArray> readWholeFile(const QString &path, qint64 maxBytes = kDefaultReadLimit);

// The size of a file that readWholeFile would read, refused for the same reasons, without reading
// its bytes.
Result<qint64> readableFileSize(const QString &path, qint64 maxBytes = kDefaultReadLimit);

// A path for a message: native separators, control characters escaped, at most a readable length.
QString displayPath(const QString &path);

// A file name as the system spells it, byte for byte, and back. A name that is not UTF-8 keeps
// each stray byte as a character of its own (U+DC80..U+DCFF), so that a command-line argument
// names the very file the user gave; the two functions above take such paths.
QString pathFromNative(const QByteArray &bytes);
QByteArray nativePath(const QString &path);
