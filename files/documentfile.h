#pragma once

#include "codec/radiodocument.h"
#include "codec/result.h"

#include <QString>

// A document on disk in either format, chosen by the file name's extension (.dat or .json).
namespace DocumentFile {

enum class Format { Unknown, Dat, Json };

Format formatOf(const QString &path);

// The largest file load() reads: a few times the largest document of the format, so that nothing
// a person or a program writes is refused, and a link to /dev/zero or a stray log is.
qint64 readLimit(Format format);

// Why a file was not read or written.
enum class Failure { None, Unreadable, Refused, Unwritable };

// A taken file's value is "" when it was whole; a .dat file that is not whole is applied as far
// as it goes, and the value tells what was left as it was.
using Loaded = Result<QString, Failure>;
using Saved = Result<void, Failure>;

// Reads path onto document (a .dat file decodes onto what document holds, as opening it in the
// editor does; any other name but .json is read as a .dat file). The document is untouched
// unless the file was taken.
Loaded load(const QString &path, RadioDocument &document);

// Writes document to path atomically; an existing file is replaced only by a complete one.
Saved save(const QString &path, const RadioDocument &document);

} // namespace DocumentFile
