#include "files/documentfile.h"

#include "files/atomicfile.h"
#include "files/datfile.h"
#include "files/jsondocument.h"

#include <QFileInfo>

namespace DocumentFile {

Format formatOf(const QString &path)
{
    const QString suffix = QFileInfo(path).suffix().toLower();
    if (suffix == QStringLiteral("dat"))
        return Format::Dat;
    if (suffix == QStringLiteral("json"))
        return Format::Json;
    return Format::Unknown;
}

qint64 readLimit(Format format)
{
    // A whole JSON document as written is 29 KB with every channel empty and about 45 KB with
    // every text at its longest; hand-written ones may be laid out more loosely.
    constexpr qint64 kJsonLimit = 128 * 1024;
    constexpr qint64 kDatLimit = 4 * DatFile::kFileSize;
    return format == Format::Json ? kJsonLimit : kDatLimit;
}

Loaded load(const QString &path, RadioDocument &document)
{
    const Format format = formatOf(path);
    const Result<QByteArray> bytes = readWholeFile(path, readLimit(format));
    if (!bytes.ok())
        return Loaded::refused(bytes.error, Failure::Unreadable);
    if (format == Format::Json) {
        if (const Status read = JsonDocument::read(bytes.value, document); !read.ok())
            return Loaded::refused(read.error, Failure::Refused);
        return {};
    }
    const Result<QString> applied = DatFile::apply(bytes.value, document);
    if (!applied.ok())
        return Loaded::refused(applied.error, Failure::Refused);
    return {applied.value};
}

Saved save(const QString &path, const RadioDocument &document)
{
    QByteArray bytes;
    if (formatOf(path) == Format::Json) {
        bytes = JsonDocument::write(document);
    } else {
        const Result<QByteArray> encoded = DatFile::encode(document);
        if (!encoded.ok())
            return Saved::refused(encoded.error, Failure::Refused);
        bytes = encoded.value;
    }
    if (const Status written = writeFileAtomically(path, bytes); !written.ok())
        return Saved::refused(written.error, Failure::Unwritable);
    return {};
}

} // namespace DocumentFile
