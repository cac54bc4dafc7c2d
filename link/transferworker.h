#pragma once

#include "link/radiolink.h"

#include <QObject>
#include <QStringList>

#include <atomic>

// Runs one command on the link in a worker thread and reports through signals, so that the
// window keeps painting and answering while the radio is busy.
class TransferWorker : public QObject {
    Q_OBJECT
public:
    enum class Kind { Read, Write, Flag };

    TransferWorker(Kind kind, const QString &port, const LinkOptions &options);

    void setImageText(const QString &text) { m_imageText = text; } // for Write
    void setFlagValue(quint8 value) { m_flagValue = value; }       // for Flag
    // Thread-safe: stops the transfer at the next block.
    void cancel() { m_cancel = true; }

public slots:
    void run();

signals:
    void progress(int done, int total);
    // records: the 135 blocks read (Read only, and only when all arrived).
    void finished(const LinkResult &result, const QStringList &records);

private:
    Kind m_kind;
    QString m_port;
    LinkOptions m_options;
    QString m_imageText;
    quint8 m_flagValue = 0;
    std::atomic_bool m_cancel = false;
};

Q_DECLARE_METATYPE(LinkResult)
