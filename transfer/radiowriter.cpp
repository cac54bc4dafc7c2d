/*
 * Writes a whole image to one radio over m_link. write opens the port and wakes the radio once,
 * and writeNextRadio polls until a radio on the port answers; both then go to writeAwake.
 * waitUntilGone waits until the radio just written stops answering. writeAwake may read the radio
 * first to keep a backup or to pick only changed blocks, writes the blocks, and may read them back
 * to compare, returning a LinkResult with block counts, acknowledgements, any backup warning and a
 * summary.
 */
#include "transfer/radiowriter.h"

#include "codec/blockmap.h"

#include <QCoreApplication>

namespace {

// Joins with a newline only when both are non-empty: ("", "b") gives "b", ("a", "b") gives "a"
// newline "b".
QString joined(const QString &first, const QString &second)
{
    if (first.isEmpty() || second.isEmpty())
        return first + second;
    return first + QLatin1Char('\n') + second;
}

} // namespace

LinkResult RadioWriter::write(const QString &port, const RadioImage &image)
{
    // An image of the wrong block count is refused before the port is touched.
    if (image.size() != BlockMap::kBlockCount)
        return LinkResult::outcome(LinkResult::Failed, LinkResult::Cause::BadImage,
                                   LinkMessages::writeFailed());
    if (LinkResult opened = m_link.open(port, LinkMessages::writeFailed()); !opened.ok())
        return opened;
    if (const RadioLink::WakeAnswer answer = m_link.wake(); answer != RadioLink::WakeAnswer::Acknowledged)
        return m_link.wakeFailure(answer, LinkMessages::writeFailed());
    return writeAwake(image);
}

// Each pass checks for a stop first; a port that refuses to open ends the wait with its failure,
// an absent or busy port is polled again, and a silent radio is tried again; a refused wake ends
// it, and a lost line closes the port so the next pass reopens it.
LinkResult RadioWriter::writeNextRadio(const QString &port, const RadioImage &image)
{
    using WakeAnswer = RadioLink::WakeAnswer;
    using PortPresence = RadioLink::PortPresence;
    if (image.size() != BlockMap::kBlockCount)
        return LinkResult::outcome(LinkResult::Failed, LinkResult::Cause::BadImage,
                                   LinkMessages::writeFailed());
    m_link.begin(port);
    for (;;) {
        if (m_link.cancelled()) {
            m_link.close();
            // Cause NoRadio marks a wait that ended with no radio written, which tells the fleet
            // loop not to count it.
            return LinkResult::outcome(
                LinkResult::Cancelled, LinkResult::Cause::NoRadio,
                QCoreApplication::translate("RadioLink",
                                            "Stopped while waiting for a radio on %1; nothing was written.")
                    .arg(m_link.portLabel()));
        }
        LinkResult opened;
        const PortPresence presence = m_link.openToWait(port, &opened);
        if (presence == PortPresence::Refused)
            return opened;
        if (presence != PortPresence::Open) {
            m_link.clock().sleep(LinkTiming::kPresencePollMs);
            continue;
        }
        const WakeAnswer answer = m_link.wake();
        if (answer == WakeAnswer::Acknowledged)
            break;
        if (answer == WakeAnswer::Refused) {
            m_link.begin(port);
            return m_link.wakeFailure(answer, LinkMessages::writeFailed());
        }
        if (answer == WakeAnswer::LineLost)
            m_link.close();
        m_link.clock().sleep(LinkTiming::kPresencePollMs);
    }
    m_link.begin(port);
    return writeAwake(image);
}

// The radio counts as gone once kGoneAfterMs pass with no answer, or at once when the port
// disappears or the line is lost; each non-silent answer restarts the clock, so a radio that keeps
// answering keeps this loop going until it is unplugged. The empty result returned has no
// Cancelled status, which is what the caller checks.
LinkResult RadioWriter::waitUntilGone(const QString &port)
{
    using WakeAnswer = RadioLink::WakeAnswer;
    using PortPresence = RadioLink::PortPresence;
    LinkClock &clock = m_link.clock();
    m_link.begin(port);
    qint64 heardMs = clock.nowMs();
    while (clock.nowMs() - heardMs < kGoneAfterMs) {
        if (m_link.cancelled()) {
            m_link.close();
            return LinkResult::outcome(LinkResult::Cancelled, LinkResult::Cause::Cancelled, QString());
        }
        // A port that went away took its radio with it; one that would not open just now says
        // nothing of the radio, and counts as quiet.
        const PortPresence presence = m_link.openToWait(port, nullptr);
        if (presence == PortPresence::Gone)
            break;
        if (presence != PortPresence::Open) {
            clock.sleep(LinkTiming::kPresencePollMs);
            continue;
        }
        const WakeAnswer answer = m_link.wake();
        if (answer == WakeAnswer::LineLost)
            break;
        // Any answer, a refusal too, is the same radio still there.
        if (answer != WakeAnswer::Silent)
            heardMs = clock.nowMs();
        clock.sleep(LinkTiming::kPresencePollMs);
    }
    m_link.close();
    return {};
}

LinkResult RadioWriter::writeAwake(const RadioImage &image)
{
    const RadioWriteOptions &options = m_options;
    QString warning;
    const auto withWarning = [&warning](LinkResult result) {
        result.warning = warning;
        return result;
    };
    // The blocks to write: every one, or those that differ from what the radio holds. Either way
    // the radio is read first unless told not to: what it held is the way back from a wrong write.
    QList<int> blocks = RadioLink::allBlocks();
    int progressBase = 0;
    // The read reports progress from 0 to kBlockCount; afterwards progressBase becomes
    // kBlockCount, so the write's progress carries on after the read.
    if (options.changedOnly || options.backupRead) {
        m_link.report(0, BlockMap::kBlockCount);
        QStringList held;
        if (!m_link.readBlocks(&held, true, 0, BlockMap::kBlockCount, blocks)) {
            const QString blockFailed =
                options.changedOnly
                    ? QCoreApplication::translate(
                          "RadioLink",
                          "Block %1 of %2 could not be read from %3 to see what differs. Check the "
                          "cable and that the radio is switched on, then write again. Nothing was "
                          "written.")
                    : QCoreApplication::translate(
                          "RadioLink",
                          "Block %1 of %2 could not be read from %3 to keep what it holds before "
                          "writing. Check the cable and that the radio is switched on, then write "
                          "again. Nothing was written.");
            // readFailure is given the message for a failed write, for a cancelled read, for other
            // ends, and for a block that failed, chosen above by why the radio was read.
            return m_link.readFailure(
                LinkMessages::writeFailed(),
                QCoreApplication::translate("RadioLink", "Writing was cancelled while the radio was read; "
                                                         "nothing was written."),
                QCoreApplication::translate("RadioLink", "Nothing was written."), blockFailed);
        }
        // What the radio held is kept before any of it is overwritten.
        if (m_heldBeforeWriting)
            warning = m_heldBeforeWriting(RadioImage::fromRecords(held));
        if (options.changedOnly)
            blocks.removeIf([&](int index) { return held.at(index) == image.record(index); });
        progressBase = BlockMap::kBlockCount;
    }
    const int count = static_cast<int>(blocks.size());
    const auto changedCount = [&](LinkResult result) {
        if (options.changedOnly)
            result.changedBlocks = count;
        return withWarning(result);
    };
    // Nothing differs: the read has just compared every block, so the result is checked, nothing
    // is written, and m_beforeWriting is not called.
    if (count == 0) {
        LinkResult same;
        same.checked = true;
        same = m_link.finish(same);
        same.summary =
            QCoreApplication::translate(
                "RadioLink", "The radio on %1 already holds this plan: nothing was written (%2 s).")
                .arg(m_link.portLabel(), LinkMessages::seconds(same.elapsedMs));
        return changedCount(same);
    }
    // The radio is there and listening, and something differs: only now is this image about to
    // be written.
    // Both backups go to the same folder: one that cannot be made is said once.
    if (m_beforeWriting) {
        // Adding the text only when it differs means one folder failure from both hooks is shown
        // once: "X" and "X" give "X", while "" and "Y" give "Y".
        if (const QString kept = m_beforeWriting(image); kept != warning)
            warning = joined(warning, kept);
    }
    // With a kBlockCount read, 3 changed blocks and the check on, total is kBlockCount + 6, and
    // the read-back reports from kBlockCount + 3.
    const int total = progressBase + count * (options.verifyWrite ? 2 : 1);
    m_link.report(progressBase, total);
    const LinkResult written = m_link.writeBlocks(image, blocks, progressBase, total);
    // Every result from the write on carries the unacknowledged frame count, the changed-block
    // count and the warning.
    const auto withAcknowledgements = [&](LinkResult result) {
        result.unacknowledged = written.unacknowledged;
        return changedCount(result);
    };
    if (!written.ok())
        return withAcknowledgements(written);
    // "135 blocks", or "3 changed blocks" when only those were written.
    const QString writtenText = options.changedOnly
                                    ? QCoreApplication::translate("RadioLink", "%1 changed blocks").arg(count)
                                    : QCoreApplication::translate("RadioLink", "%1 blocks").arg(count);
    LinkResult done;
    done.blocks = count;
    // Without the check, the summary rests on the write alone; with 2 of 3 frames unacknowledged,
    // it adds "2 of 3 frames were not acknowledged".
    if (!options.verifyWrite) {
        done = m_link.finish(done);
        done.summary = QCoreApplication::translate("RadioLink", "Wrote %1 to %2 in %3 s (not checked).")
                           .arg(writtenText, m_link.portLabel(), LinkMessages::seconds(done.elapsedMs));
        // Nothing but the radio's acknowledgements says the frames arrived: frames without one
        // may not have, and only reading the radio back can tell.
        if (written.unacknowledged > 0)
            done.summary +=
                QLatin1Char(' ') +
                QCoreApplication::translate(
                    "RadioLink", "%1 of %2 frames were not acknowledged by the radio (some radios never "
                                 "do): write with the check after writing, or read the radio, to be sure "
                                 "it holds the plan.")
                    .arg(written.unacknowledged)
                    .arg(count);
        return withAcknowledgements(done);
    }

    // Read the radio back. It may need a moment after the last block before it wakes again.
    // unread: the blocks that could not be compared; why: what kept them from being read back.
    const auto notReadBack = [&](const QString &why, int unread) {
        const QString advice = QCoreApplication::translate(
            "RadioLink",
            "Check the cable and that the radio is switched on, then read the radio to see what it holds.");
        const QString what =
            unread >= count
                ? QCoreApplication::translate("RadioLink",
                                              "All %1 blocks were written, but %2, so none were compared.")
                      .arg(count)
                      .arg(why)
                : QCoreApplication::translate("RadioLink",
                                              "All %1 blocks were written, but %2, so %3 of them were not "
                                              "compared; the other %4 hold what was written.")
                      .arg(count)
                      .arg(why)
                      .arg(unread)
                      .arg(count - unread);
        LinkResult result = m_link.fail(LinkMessages::writeFailed(), LinkResult::Cause::NotReadBack,
                                        what + QLatin1Char(' ') + advice);
        result.blocks = count;
        result.differingBlocks = unread >= count ? -1 : 0;
        return withAcknowledgements(result);
    };
    // A radio that does not wake again within kSettleMs leaves every written block uncompared.
    if (m_link.wakeWithin(LinkTiming::kSettleMs) != RadioLink::WakeAnswer::Acknowledged)
        return notReadBack(
            QCoreApplication::translate("RadioLink", "the radio could not be read back to check them"),
            count);
    QStringList readBack;
    // Only a cancelled read-back ends here; a read that failed otherwise goes on, and its missing
    // blocks count as unread below.
    if (!m_link.readBlocks(&readBack, false, progressBase + count, total, blocks) && m_link.cancelled()) {
        LinkResult result = LinkResult::outcome(
            LinkResult::Cancelled, LinkResult::Cause::Cancelled,
            QCoreApplication::translate("RadioLink", "All %1 blocks were written; the check was "
                                                     "cancelled, so they were not compared.")
                .arg(count));
        result.blocks = count;
        return withAcknowledgements(m_link.finish(result));
    }
    // Only a block read back whole tells what the radio keeps; one that never came whole (a
    // garbled answer, or none) tells nothing, and is not counted as differing.
    int differing = 0;
    int unread = 0;
    for (const int index : blocks) {
        // The answer's head is "W" + address + length, like the record's.
        if (readBack.value(index).isEmpty())
            ++unread;
        else if (readBack.at(index) != image.record(index))
            ++differing;
    }
    const RadioLink::BlocksFailure failure = m_link.blocksFailure();
    // Silence or a lost line reads as the radio having stopped answering; any other failure reads
    // as a garbled or incomplete read-back.
    const QString unreadWhy =
        failure == RadioLink::BlocksFailure::Silent || failure == RadioLink::BlocksFailure::LineLost
            ? QCoreApplication::translate("RadioLink",
                                          "the radio stopped answering when it was read back to check them")
            : QCoreApplication::translate("RadioLink", "the read-back was garbled or missed blocks");
    // Differing blocks decide the result before unread ones: with 2 of 10 differing and 1 unread,
    // the detail names both, and the result's cause is Differs.
    if (differing > 0) {
        QString detail =
            QCoreApplication::translate("RadioLink", "%1 of %2 blocks differ from what was written. Write "
                                                     "again; if they still differ, the radio does not "
                                                     "keep what it is sent.")
                .arg(differing)
                .arg(count);
        if (unread > 0)
            detail += QLatin1Char(' ') +
                      QCoreApplication::translate("RadioLink", "%1 more could not be compared: %2.")
                          .arg(unread)
                          .arg(unreadWhy);
        LinkResult result = m_link.fail(LinkMessages::writeFailed(), LinkResult::Cause::Differs, detail);
        result.blocks = count;
        result.differingBlocks = differing;
        return withAcknowledgements(result);
    }
    if (unread > 0)
        return notReadBack(unreadWhy, unread);
    // Checked only when every written block was read back whole and matched.
    done.checked = true;
    done = m_link.finish(done);
    done.summary = QCoreApplication::translate(
                       "RadioLink", "Wrote %1 to %2 in %3 s, checked: the radio holds what was written.")
                       .arg(writtenText, m_link.portLabel(), LinkMessages::seconds(done.elapsedMs));
    return withAcknowledgements(done);
}
