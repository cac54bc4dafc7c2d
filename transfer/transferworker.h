#pragma once

#include "codec/radiodocument.h"
#include "codec/radioimage.h"
#include "link/radiolink.h"
#include "link/transport.h"
#include "transfer/radiowriter.h"

#include <QObject>
#include <atomic>
#include <functional>
#include <memory>

// Runs one command of the transfer service in a worker thread and reports through signals, so
// that the window keeps painting and answering while the radio is busy.
class TransferWorker : public QObject {
    Q_OBJECT
public:
    enum class Kind { Read, Write, Flag };

    // makeTransport runs in the worker's thread: the port object belongs to it.
    TransferWorker(Kind kind, const QString &port, const LinkOptions &options,
                   TransportMaker makeTransport = ::makeTransport);

    void setDocument(const RadioDocument &document) { m_document = document; }    // for Read: decoded into
    void setImage(const RadioImage &image) { m_image = image; }                   // for Write
    void setWriteOptions(const RadioWriteOptions &options) { m_write = options; } // for Write
    void setFlagOn(bool on) { m_flagOn = on; }                                    // for Flag
    // The port as the user knows it, for the messages.
    void setPortLabel(const QString &label) { m_portLabel = label; }
    // Thread-safe: stops the transfer at the next block.
    void cancel() { m_cancel = true; }

public slots:
    void run();

signals:
    void progress(int done, int total);
    // document: for a Read that succeeded, the one given with what was read decoded into it.
    void finished(const LinkResult &result, const RadioDocument &document);

private:
    Kind m_kind;
    QString m_port;
    LinkOptions m_options;
    RadioWriteOptions m_write;
    TransportMaker m_makeTransport;
    RadioDocument m_document;
    RadioImage m_image;
    QString m_portLabel;
    bool m_flagOn = true;
    std::atomic_bool m_cancel = false;
};

Q_DECLARE_METATYPE(LinkResult)
