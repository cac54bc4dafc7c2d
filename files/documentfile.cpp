/*
 * Loads and saves a RadioDocument in the format the path's extension picks, each format read or
 * written by its own codec. load reads the whole file under a per-format size limit, then hands
 * the bytes to the codec, which fills the document or refuses. save encodes first and writes
 * atomically only afterwards, so a document the .dat encoder refuses leaves the file as it was.
 * namesLeftOut and licenceLeftOut tell beforehand what a save to a given path would drop.
 */
#include "files/documentfile.h"

#include "files/atomicfile.h"
#include "files/datfile.h"
#include "files/jsondocument.h"

#include <QCoreApplication>
#include <QFileInfo>

namespace DocumentFile {

Format formatOf(const QString &path)
{
    // The extension is compared in lower case, so "Plan.JSON" is read as JSON; a name with no
    // extension is Unknown.
    const QString suffix = QFileInfo(path).suffix().toLower();
    if (suffix == QStringLiteral("dat"))
        return Format::Dat;
    if (suffix == QStringLiteral("json"))
        return Format::Json;
    if (suffix == QStringLiteral("csv"))
        return Format::Csv;
    return Format::Unknown;
}

qint64 readLimit(Format format)
{
    // A whole JSON document as written is 29 KB with every channel empty and about 45 KB with
    // every text at its longest; hand-written ones may be laid out more loosely.
    constexpr qint64 kJsonLimit = 128 * 1024;
    // A .dat file has one fixed size, so four times that leaves room for a file a little off
    // without ever reading anything large.
    constexpr qint64 kDatLimit = 4 * DatFile::kFileSize;
    // A full channel table is about 17 KB; stock lists from other tools carry long comments and
    // may list far more rows than the radio has channels.
    constexpr qint64 kCsvLimit = 1024 * 1024;
    switch (format) {
    case Format::Json:
        return kJsonLimit;
    case Format::Csv:
        return kCsvLimit;
    // Dat and Unknown share the .dat limit, because load reads an unknown name as a .dat file.
    default:
        return kDatLimit;
    }
}

Loaded load(const QString &path, RadioDocument &document, const CsvDocument::Options &csv, QStringList *notes)
{
    const Format format = formatOf(path);
    // A file that cannot be read, or is over its limit, fails here as Unreadable, which tells it
    // apart from a file that was read but whose contents were refused.
    const Result<QByteArray> bytes = readWholeFile(path, readLimit(format));
    if (!bytes.ok())
        return Loaded::refused(bytes.error, Failure::Unreadable);
    if (format == Format::Json) {
        if (const Status read = JsonDocument::read(bytes.value, document); !read.ok())
            return Loaded::refused(read.error, Failure::Refused);
        return {};
    }
    if (format == Format::Csv) {
        const Result<CsvDocument::Report> read = CsvDocument::read(bytes.value, document, csv);
        if (!read.ok())
            return Loaded::refused(read.error, Failure::Refused);
        if (notes)
            *notes = CsvDocument::refusals(read.value) + read.value.notes;
        return {};
    }
    // What is left here, Dat or Unknown, is decoded as a .dat image onto the document as it
    // stands; applied.value says what was left unchanged, "" when the image was whole.
    const Result<QString> applied = DatFile::apply(bytes.value, document);
    if (!applied.ok())
        return Loaded::refused(applied.error, Failure::Refused);
    return {applied.value};
}

QString namesLeftOut(const QString &path, const RadioDocument &document)
{
    const Format format = formatOf(path);
    // Only a save that takes the .dat path with names present loses anything; JSON and CSV both
    // keep names.
    if (format == Format::Json || format == Format::Csv || !document.channels.hasNames())
        return {};
    return QCoreApplication::translate(
        "Files", "The channel names are not saved in a .dat file: names are kept only in JSON "
                 "documents (.json).");
}

QString licenceLeftOut(const QString &path, const LicenceProfile &licence)
{
    // Every format but JSON drops the licence; an empty licence has nothing to lose.
    if (formatOf(path) == Format::Json || licence.isEmpty())
        return {};
    return QCoreApplication::translate(
        "Files", "The licence profile is not saved in a .dat file: it is kept only in JSON documents "
                 "(.json).");
}

Saved save(const QString &path, const RadioDocument &document, const LicenceProfile &licence)
{
    QByteArray bytes;
    // JSON and CSV writing cannot fail; only the .dat encoder can refuse a document, and every
    // other name goes to it.
    if (formatOf(path) == Format::Json) {
        bytes = JsonDocument::write(document, licence);
    } else if (formatOf(path) == Format::Csv) {
        bytes = CsvDocument::write(document);
    } else {
        const Result<QByteArray> encoded = DatFile::encode(document);
        if (!encoded.ok())
            return Saved::refused(encoded.error, Failure::Refused);
        bytes = encoded.value;
    }
    // A failure to write is kept apart from a refused document as Unwritable.
    if (const Status written = writeFileAtomically(path, bytes); !written.ok())
        return Saved::refused(written.error, Failure::Unwritable);
    return {};
}

} // namespace DocumentFile
