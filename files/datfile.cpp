#include "files/datfile.h"

#include "codec/blockmap.h"
#include "codec/dupin.h"
#include "codec/xiepin.h"

namespace DatFile {

QString contentErrorMessage()
{
    return QStringLiteral("文件内容出错!");
}

QByteArray encode(const RadioDocument &document, QString *error)
{
    const Xiepin::Result image = Xiepin::xiepin_shuju(document);
    if (!image.ok()) {
        *error = image.error;
        return {};
    }
    return image.text.toLatin1() + "\r\n";
}

QString apply(const QByteArray &bytes, RadioDocument &document)
{
    // One character per byte, whatever the bytes are; a valid file is plain ASCII.
    const QString text = QString::fromLatin1(bytes);
    if (text.size() < BlockMap::kHeadDigits || !text.startsWith(QLatin1String(kFirstHead)))
        return contentErrorMessage();
    // The last piece keeps the CR LF; the decoders read fixed positions and never reach it.
    DistributeImage(text.split(BlockMap::kSeparator), document);
    return {};
}

} // namespace DatFile
