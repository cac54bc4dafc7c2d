/*
 * Runs one Read, Write or Flag command on a RadioLink built over a SerialTransport that it owns,
 * and reports progress and the result, with any records read, through signals; every setter must
 * be called before run().
 */
#include "link/transferworker.h"

#include "link/serialtransport.h"

TransferWorker::TransferWorker(Kind kind, const QString &port, const LinkOptions &options)
    : m_kind(kind), m_port(port), m_options(options)
{
    // The registration lets a LinkResult travel in a signal queued to another thread.
    qRegisterMetaType<LinkResult>();
}

void TransferWorker::run()
{
    // The port object belongs to this thread: created, used and destroyed here.
    SerialTransport transport;
    RadioLink link(transport, m_options);
    link.setCancelFlag(&m_cancel);
    link.setPortLabel(m_portLabel);
    link.setBeforeWriting(m_beforeWriting);
    link.setProgress([this](int done, int total) { emit progress(done, total); });
    LinkResult result;
    QStringList records;
    switch (m_kind) {
    case Kind::Read:
        result = link.readImage(m_port, &records);
        break;
    case Kind::Write:
        result = link.writeImage(m_port, m_imageText);
        break;
    case Kind::Flag:
        result = link.writeFlag(m_port, m_flagValue);
        break;
    }
    // The port is closed before finished is emitted, so it is already free when that signal is
    // handled.
    transport.close();
    emit finished(result, records);
}
