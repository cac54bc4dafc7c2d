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

Outcome load(const QString &path, RadioDocument &document)
{
    QByteArray bytes;
    QString error;
    if (!readWholeFile(path, &bytes, &error))
        return {Outcome::Unreadable, error};
    const QString refusal = formatOf(path) == Format::Json ? JsonDocument::read(bytes, document)
                                                           : DatFile::apply(bytes, document);
    if (!refusal.isEmpty())
        return {Outcome::Refused, refusal};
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
