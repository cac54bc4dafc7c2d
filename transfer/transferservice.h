#pragma once

#include "codec/radiodocument.h"
#include "codec/radioimage.h"
#include "codec/result.h"
#include "link/radiolink.h"
#include "transfer/radiowriter.h"

#include <QString>
#include <mutex>

// Each command on a radio, step by step, written once for every front end: the window runs it in
// a worker thread, the command line calls it directly. Synchronous; the front ends keep only their
// dialogs, progress and messages. Every image read from a radio or written to one is kept as a
// backup, and so is what a radio held before a write (unless the options skip that read), which
// the write's account then names; a backup that could not be kept comes back as the result's
// warning, and the command goes on.
class TransferService {
public:
    explicit TransferService(Transport &transport, LinkOptions options = {}, RadioWriteOptions write = {});
    // The writer's callbacks hold this service.
    TransferService(const TransferService &) = delete;
    TransferService &operator=(const TransferService &) = delete;

    // The link itself, for progress, cancelling and the clock.
    RadioLink &link() { return m_link; }
    // The port as the user knows it, for the messages ("Virtual radio 1"); unless set, the port
    // name given to each command, as shownPort shows it.
    void setPortLabel(const QString &label) { m_portLabel = label; }
    // A port name fit to go into a message: control characters escaped and a long name cut in
    // the middle, quoted when it was changed so or holds a blank; an ordinary name as it is.
    static QString shownPort(const QString &port);
    // Where the backups go; the user's backup folder unless set.
    void setBackupFolder(const QString &folder) { m_backupFolder = folder; }
    // A fleet writes one image to many radios: the services that share this keep its backup once,
    // at the first radio that takes it; one that could not be kept is tried again at the next.
    struct SharedBackup {
        std::mutex mutex;
        bool kept = false;
    };
    void shareWrittenBackup(SharedBackup *shared) { m_sharedBackup = shared; }

    // Open, wake, the blocks; then the backup of what was read, decoded into document. document is
    // left as it was unless every block arrived.
    LinkResult read(const QString &port, RadioDocument &document);
    // The same, handing over the image as the radio holds it, byte for byte (to program other radios
    // with it); image is left as it was unless every block arrived.
    LinkResult readImage(const QString &port, RadioImage &image);
    // Open, wake; the read of what the radio held and its backup, unless the options skip it; the
    // backup of image once the radio has answered, and not before; the blocks; the read-back check
    // when the options ask for it. The account (summary, or detail of a failure) ends with where
    // what the radio held is kept.
    LinkResult write(const QString &port, const RadioImage &image);
    // The same for one radio after another: waits for the next radio to answer on port, then writes.
    LinkResult writeNextRadio(const QString &port, const RadioImage &image);
    // After a radio of one after another: waits until it has gone from port (RadioWriter::waitUntilGone).
    LinkResult waitUntilGone(const QString &port);
    // The on/off flag: On writes 0x00, OFF 0x01.
    LinkResult writeFlag(const QString &port, bool on);

private:
    // Keeps a backup; what to tell the user about it ("" for nothing): why it could not be kept, or
    // the link it followed. *path, when given, gets the backup's path, "" when none was kept.
    QString keepBackup(const RadioImage &image, const QString &what, QString *path = nullptr) const;
    void labelPort(const QString &port);
    // The write's result with where what the radio held was kept.
    LinkResult withHeldBackup(LinkResult result) const;

    RadioLink m_link;
    RadioWriter m_writer;
    QString m_backupFolder;
    QString m_portLabel;
    SharedBackup *m_sharedBackup = nullptr;
    QString m_heldBackup; // of the write running
    QString m_heldSha256; // of what the radio held, for the write running
};
