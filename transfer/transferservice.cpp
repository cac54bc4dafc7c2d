#include "transfer/transferservice.h"

#include "codec/imagedecoder.h"
#include "files/backups.h"

TransferService::TransferService(Transport &transport, LinkOptions options) : m_link(transport, options)
{
    m_link.setBeforeWriting([this](const RadioImage &image) {
        if (!m_sharedBackup)
            return keepBackup(image, QStringLiteral("write"));
        std::lock_guard lock(m_sharedBackup->mutex);
        if (m_sharedBackup->kept)
            return QString();
        const QString error = keepBackup(image, QStringLiteral("write"));
        m_sharedBackup->kept = error.isEmpty();
        return error;
    });
    // What a write of only the changed blocks found on the radio is all that is left of it after.
    m_link.setHeldBeforeWriting(
        [this](const RadioImage &held) { return keepBackup(held, QStringLiteral("held")); });
}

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
    return m_link.writeImage(port, image);
}

LinkResult TransferService::writeNextRadio(const QString &port, const RadioImage &image)
{
    return m_link.writeNextRadio(port, image);
}

LinkResult TransferService::writeFlag(const QString &port, bool on)
{
    return m_link.writeFlag(port, on ? 0x00 : 0x01);
}
