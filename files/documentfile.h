#pragma once

#include "codec/licence.h"
#include "codec/radiodocument.h"
#include "codec/result.h"
#include "files/csvdocument.h"

#include <QString>

// A document on disk in any of its formats, chosen by the file name's extension (.dat, .json or
// .csv, the channel table alone).
namespace DocumentFile {

enum class Format { Unknown, Dat, Json, Csv };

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
// editor does; a .csv file replaces the channels it names; any other name but .json is read as a
// .dat file). The document is untouched unless the file was taken. For a .csv file, csv says how
// its rows are taken, and notes (when given) receives the rows left out and what was not kept.
Loaded load(const QString &path, RadioDocument &document, const CsvDocument::Options &csv = {},
            QStringList *notes = nullptr);

// "" unless saving document to path would leave out its channel names (a .dat file has no room
// for them); then the words that say so.
QString namesLeftOut(const QString &path, const RadioDocument &document);

// "" unless saving to path would leave out the licence profile (only a JSON document keeps one);
// then the words that say so.
QString licenceLeftOut(const QString &path, const LicenceProfile &licence);

// Writes document to path atomically; an existing file is replaced only by a complete one. A JSON
// document carries licence when it is not empty; the other formats have no room for it.
Saved save(const QString &path, const RadioDocument &document, const LicenceProfile &licence = {});

} // namespace DocumentFile
