#include "transfer/transferservice.h"

#include "codec/imagedecoder.h"
#include "files/backups.h"

TransferService::TransferService(Transport &transport, LinkOptions options) : m_link(transport, options) {}

QString TransferService::keepBackup(const RadioImage &image, const QString &what) const
{
    const QString folder = m_backupFolder.isEmpty() ? Backups::defaultFolder() : m_backupFolder;
    return Backups::keep(image, what, folder).error;
}

LinkResult TransferService::read(const QString &port, RadioDocument &document)
{
    RadioImage image;
    LinkResult result = m_link.readImage(port, &image);
    if (!result.ok())
        return result;
    result.warning = keepBackup(image, QStringLiteral("read"));
    decodeImage(image, document);
    return result;
}

LinkResult TransferService::write(const QString &port, const RadioImage &image)
{
    m_link.setBeforeWriting([this, &image] { return keepBackup(image, QStringLiteral("write")); });
    LinkResult result = m_link.writeImage(port, image);
    m_link.setBeforeWriting({});
    return result;
}

LinkResult TransferService::writeFlag(const QString &port, bool on)
{
    return m_link.writeFlag(port, on ? 0x00 : 0x01);
}
