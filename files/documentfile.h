#pragma once

#include "codec/radiodocument.h"

#include <QString>

// A document on disk in either format, chosen by the file name's extension (.dat or .json).
namespace DocumentFile {

enum class Format { Unknown, Dat, Json };

Format formatOf(const QString &path);

struct Outcome {
    enum Status { Ok, Unreadable, Refused, Unwritable };
    Status status = Ok;
    QString message;

    bool ok() const { return status == Ok; }
};

// Reads path onto document (a .dat file decodes onto what document holds, as opening it in the
// editor does). The document is untouched unless the whole file was taken.
Outcome load(const QString &path, RadioDocument &document);

// Writes document to path atomically; an existing file is replaced only by a complete one.
Outcome save(const QString &path, const RadioDocument &document);

} // namespace DocumentFile
