#pragma once

#include "codec/radioimage.h"
#include "link/linktiming.h"
#include "link/radiolink.h"

#include <QString>
#include <functional>

// What a write does besides writing the blocks.
struct RadioWriteOptions {
    bool verifyWrite = true;
    // Read the radio first and write only the blocks that differ from it, then check those.
    bool changedOnly = false;
    // Read the radio first and hand over what it held, so that a wrong write can be undone; about
    // half a checked write's time more. Off only where the time counts more than the way back. A
    // write of only the changed blocks reads the radio anyway, and once.
    bool backupRead = true;
    // Why the user wrote a plan that the plan check found against its licence; "" when it was
    // not. It goes into the write's account, the backup's name and the job log.
    QString overrideReason = {};
};

// A write to a radio, built from the link's steps: the read of what the radio holds first (to keep
// it, or to write only what differs), the blocks, and the read-back check after them; and, for one
// radio after another on a port, the waits for the next radio and for the last one to go. The
// link paces the blocks; the writer's options say what it does around them.
class RadioWriter {
public:
    explicit RadioWriter(RadioLink &link, RadioWriteOptions options = {}) : m_link(link), m_options(options)
    {
    }

    const RadioWriteOptions &options() const { return m_options; }

    // Runs once the radio has answered the wake of a write and something is to be written, before
    // the first block goes out: the moment to keep a backup of what is about to be written, and not
    // before (a port that does not open, a radio that does not answer or one that already holds the
    // image writes nothing). A text it returns comes back as the result's warning; the write goes on.
    void setBeforeWriting(std::function<QString(const RadioImage &image)> beforeWriting)
    {
        m_beforeWriting = std::move(beforeWriting);
    }
    // A write that reads the radio first (a backup read, or only what changed): runs with what the
    // radio held, once it has been read and before anything is written. A text it returns is added
    // to the result's warning.
    void setHeldBeforeWriting(std::function<QString(const RadioImage &held)> held)
    {
        m_heldBeforeWriting = std::move(held);
    }

    // Writes the image's 135 blocks (or, with changedOnly, those that differ from the radio's),
    // then, if asked, reads the radio back and compares.
    LinkResult write(const QString &port, const RadioImage &image);
    // For one radio after another on a port: waits, until cancelled, for a radio to answer the wake
    // (a port that is not there yet, or busy a moment, is tried again), then writes image to it
    // like write. The time counts from that first answer.
    LinkResult writeNextRadio(const QString &port, const RadioImage &image);
    // Waits until the radio on port has stopped answering the wake for kGoneAfterMs (a port that
    // would not open a moment counts as quiet), or the port has gone: only then may an answer come
    // from another radio. Ok, or Cancelled.
    LinkResult waitUntilGone(const QString &port);
    // A radio that has just been written may be quiet for a while before it answers again: it is
    // gone only once it has kept quiet for longer than that.
    static constexpr int kGoneAfterMs = LinkTiming::kSettleMs;

private:
    // The write once the radio has acknowledged the wake.
    LinkResult writeAwake(const RadioImage &image);

    RadioLink &m_link;
    RadioWriteOptions m_options;
    std::function<QString(const RadioImage &)> m_beforeWriting;
    std::function<QString(const RadioImage &)> m_heldBeforeWriting;
};
