#pragma once

#include "link/radiolink.h"

#include <QObject>
#include <QStringList>

#include <atomic>
#include <functional>

// Runs one command on the link in a worker thread and reports through signals, so that the
// window keeps painting and answering while the radio is busy.
class TransferWorker : public QObject {
    Q_OBJECT
public:
    enum class Kind { Read, Write, Flag };

    TransferWorker(Kind kind, const QString &port, const LinkOptions &options);

    void setImageText(const QString &text) { m_imageText = text; } // for Write
    void setFlagValue(quint8 value) { m_flagValue = value; }       // for Flag
    // The port as the user knows it, for the messages.
    void setPortLabel(const QString &label) { m_portLabel = label; }
    // For Write: runs in the worker's thread once the radio has answered (see RadioLink).
    void setBeforeWriting(std::function<QString()> beforeWriting) { m_beforeWriting = std::move(beforeWriting); }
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
    QString m_portLabel;
    std::function<QString()> m_beforeWriting;
    quint8 m_flagValue = 0;
    std::atomic_bool m_cancel = false;
};

Q_DECLARE_METATYPE(LinkResult)
