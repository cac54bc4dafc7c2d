/*
 * Carries out each radio command on one link and writer, and keeps every image that passes through
 * as a backup. The constructor hooks two callbacks into the writer: one backs up the image about
 * to be written, the other records and backs up what the radio held. Each command first labels the
 * port on the link. Write commands clear the held-image state, run the writer, and then append the
 * user's override reason and the held backup's location to the result's account.
 */
#include "transfer/transferservice.h"

#include "codec/imagedecoder.h"
#include "files/atomicfile.h"
#include "files/backups.h"
#include "files/displaytext.h"
#include "transfer/jobrecorder.h"

#include <QCoreApplication>

TransferService::TransferService(Transport &transport, LinkOptions options, RadioWriteOptions write)
    : m_link(transport, options), m_writer(m_link, write)
{
    // The written backup's name, e.g. "write" with no reason given, or "write-" followed by
    // Backups::overrideName of the reason.
    const QString written = write.overrideReason.isEmpty()
                                ? QStringLiteral("write")
                                : QStringLiteral("write-") + Backups::overrideName(write.overrideReason);
    m_writer.setBeforeWriting([this, written](const RadioImage &image) {
        // A service on its own keeps a backup at every write; services sharing a SharedBackup keep
        // it once between them.
        if (!m_sharedBackup)
            return keepBackup(image, written);
        // The lock makes the check of kept and the backup one step, so two radios answering
        // together cannot both keep it.
        std::lock_guard lock(m_sharedBackup->mutex);
        if (m_sharedBackup->kept)
            return QString();
        QString kept;
        const QString said = keepBackup(image, written, &kept);
        // kept turns true only when a path came back, so a backup that failed is tried again by
        // the next radio that answers.
        m_sharedBackup->kept = !kept.isEmpty();
        return said;
    });
    // What the radio held before the write is all that is left of it after.
    m_writer.setHeldBeforeWriting([this](const RadioImage &held) {
        // The hash is taken before the backup, so the result carries it even when the backup could
        // not be kept.
        m_heldSha256 = JobRecorder::sha256(held);
        return keepBackup(held, QStringLiteral("held"), &m_heldBackup);
    });
}

QString TransferService::shownPort(const QString &port)
{
    const QString shown = displayText(port);
    // "COM3" comes back as it is; "My Port" holds a blank and comes back as "\"My Port\""; a name
    // that displayText changed is quoted too.
    if (shown == port && !port.contains(QLatin1Char(' ')))
        return port;
    return QLatin1Char('"') + shown + QLatin1Char('"');
}

void TransferService::labelPort(const QString &port)
{
    // A label set with setPortLabel wins over the port name given to the command.
    m_link.setPortLabel(m_portLabel.isEmpty() ? shownPort(port.trimmed()) : m_portLabel);
}

QString TransferService::keepBackup(const RadioImage &image, const QString &what, QString *path) const
{
    const QString folder = m_backupFolder.isEmpty() ? Backups::defaultFolder() : m_backupFolder;
    QString notice;
    const Result<QString> kept = Backups::keep(image, what, folder, &notice);
    if (path)
        *path = kept.value;
    // On success the notice goes back, which may be ""; on failure the error text goes back in its
    // place, and callers carry on with it as a warning.
    return kept.ok() ? notice : kept.error;
}

LinkResult TransferService::withHeldBackup(LinkResult result) const
{
    // A write over the licence check says so on its last line, with the user's reason.
    if (const QString &reason = m_writer.options().overrideReason; !reason.isEmpty()) {
        const QString overridden =
            QCoreApplication::translate("TransferService",
                                        "Written against the licence check, for the reason given: \"%1\".")
                .arg(displayText(reason));
        // On success the text goes into summary, on failure into detail, where the user reads what
        // to do next.
        QString &account = result.ok() ? result.summary : result.detail;
        account = account.isEmpty() ? overridden : account + QLatin1Char(' ') + overridden;
    }
    result.heldSha256 = m_heldSha256;
    if (m_heldBackup.isEmpty())
        return result;
    result.heldBackup = m_heldBackup;
    const QString where =
        QCoreApplication::translate("TransferService", "What the radio held before is kept in %1.")
            .arg(displayPath(m_heldBackup));
    // The end of the one line that says what was done, or of the advice after a failure: the way
    // back is needed most when the radio is left partly written.
    QString &account = result.ok() ? result.summary : result.detail;
    account = account.isEmpty() ? where : account + QLatin1Char(' ') + where;
    return result;
}

LinkResult TransferService::read(const QString &port, RadioDocument &document)
{
    RadioImage image;
    LinkResult result = readImage(port, image);
    // document is decoded into only after every block arrived.
    if (result.ok())
        decodeImage(image, document);
    return result;
}

LinkResult TransferService::readImage(const QString &port, RadioImage &image)
{
    labelPort(port);
    RadioImage read;
    LinkResult result = m_link.readImage(port, &read);
    if (!result.ok())
        return result;
    // A backup that fails only adds a warning; the read itself still counts as succeeded.
    result.warning = keepBackup(read, QStringLiteral("read"));
    // image is assigned only after success, so a failed read leaves the caller's image untouched.
    image = read;
    return result;
}

LinkResult TransferService::write(const QString &port, const RadioImage &image)
{
    labelPort(port);
    // Cleared so that a previous write's held backup and hash are not reported when this write
    // skips the read or fails before it.
    m_heldBackup.clear();
    m_heldSha256.clear();
    return withHeldBackup(m_writer.write(port, image));
}

LinkResult TransferService::writeNextRadio(const QString &port, const RadioImage &image)
{
    labelPort(port);
    m_heldBackup.clear();
    m_heldSha256.clear();
    return withHeldBackup(m_writer.writeNextRadio(port, image));
}

LinkResult TransferService::waitUntilGone(const QString &port)
{
    labelPort(port);
    return m_writer.waitUntilGone(port);
}

LinkResult TransferService::writeFlag(const QString &port, bool on)
{
    labelPort(port);
    return m_link.writeFlag(port, on ? 0x00 : 0x01);
}
