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

Outcome load(const QString &path, RadioDocument &document)
{
    const Format format = formatOf(path);
    QByteArray bytes;
    QString error;
    if (!readWholeFile(path, &bytes, &error, readLimit(format)))
        return {Outcome::Unreadable, error};
    QString account;
    const QString refusal = format == Format::Json ? JsonDocument::read(bytes, document)
                                                   : DatFile::apply(bytes, document, &account);
    if (!refusal.isEmpty())
        return {Outcome::Refused, refusal};
    if (!account.isEmpty())
        return {Outcome::Partial, account};
    return {};
}

Outcome save(const QString &path, const RadioDocument &document)
{
    QByteArray bytes;
    if (formatOf(path) == Format::Json) {
        bytes = JsonDocument::write(document);
    } else {
        QString error;
        bytes = DatFile::encode(document, &error);
        if (!error.isEmpty())
            return {Outcome::Refused, error};
    }
    const QString error = writeFileAtomically(path, bytes);
    if (!error.isEmpty())
        return {Outcome::Unwritable, error};
    return {};
}

} // namespace DocumentFile
