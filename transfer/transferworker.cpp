/*
 * Builds its port, service and link inside the worker thread and runs the single command chosen at
 * construction. It forwards progress and the final result through signals. The setters are called
 * before run, and cancel can come from another thread at any time.
 */
#include "transfer/transferworker.h"

#include "link/transport.h"
#include "transfer/transferservice.h"

TransferWorker::TransferWorker(Kind kind, const QString &port, const LinkOptions &options,
                               TransportMaker makeTransport)
    : m_kind(kind), m_port(port), m_options(options), m_makeTransport(std::move(makeTransport))
{
    // Registration lets these types travel in queued signals to the window's thread.
    qRegisterMetaType<LinkResult>();
    qRegisterMetaType<RadioDocument>();
}

void TransferWorker::run()
{
    // The port object belongs to this thread: created, used and destroyed here.
    const std::unique_ptr<Transport> made = m_makeTransport(m_port);
    Transport &transport = *made;
    TransferService service(transport, m_options, m_write);
    // The link polls this atomic flag, so cancel() from the window's thread takes effect at the
    // next block.
    service.link().setCancelFlag(&m_cancel);
    service.setPortLabel(m_portLabel);
    service.link().setProgress([this](int done, int total) { emit progress(done, total); });
    LinkResult result;
    switch (m_kind) {
    case Kind::Read:
        result = service.read(m_port, m_document);
        break;
    case Kind::Write:
        result = service.write(m_port, m_image);
        break;
    case Kind::Flag:
        result = service.writeFlag(m_port, m_flagOn);
        break;
    }
    // The port is closed before finished is emitted, so the window may reuse it at once.
    transport.close();
    emit finished(result, m_document);
}
