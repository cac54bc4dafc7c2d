#pragma once

#include "codec/plancheck.h"
#include "codec/radiodocument.h"
#include "files/documentdiff.h"
#include "link/radiolink.h"
#include "transfer/jobrecorder.h"
#include "transfer/transferworker.h"

#include <QCoreApplication>
#include <QList>
#include <QObject>
#include <functional>
#include <memory>

class DocumentStore;
class PortChooser;
class QAction;
class QMainWindow;
class QThread;
class TransferDialog;

// The commands on the radio: Read, Write, the on/off flag, Compare with radio and Program several
// radios. Each runs in a thread of its own, so that the window keeps answering; the dialogs, the
// prompts and the status line are the window's.
class RadioCommands : public QObject {
    Q_DECLARE_TR_FUNCTIONS(MainWindow)
public:
    // What a command needs of the window it serves.
    struct Window {
        QMainWindow *window;
        DocumentStore *store;
        PortChooser *ports;
        std::function<void()> commitEditors;
        // False when the user kept unsaved changes that a Read would have replaced.
        std::function<bool()> mayReplaceDocument;
        // After a Read replaced the plan: it is the radio's now, and no file's.
        std::function<void()> documentRead;
        // The plan check's findings for the plan as it stands; unset, there are none.
        std::function<QList<PlanCheck::Finding>()> findings = {};
        // The job log every write is recorded in, "" for none, and what it says of the job: who,
        // for which customer and licence, from which plan. Unset, writes are not recorded.
        std::function<QString()> jobLogPath = {};
        std::function<JobLog::Job()> job = {};
    };
    using ShowDifferences =
        std::function<void(const QList<DocumentDiff::Difference> &, const QString &against)>;

    explicit RadioCommands(Window window);
    // Lets a command still running finish: its thread must not be destroyed under it.
    ~RadioCommands() override;

    // How every command makes its transport; the serial port unless a test gives its own.
    void setTransportMaker(TransportMaker maker) { m_makeTransport = std::move(maker); }
    // Runs whenever the last running command has ended.
    void setWhenIdle(std::function<void()> whenIdle) { m_whenIdle = std::move(whenIdle); }

    // What the last Write was asked to do besides writing (its checks, and the reason it went out in
    // spite of the plan check), for the window's account of it.
    const RadioWriteOptions &lastWriteOptions() const { return m_lastWrite; }

    bool isRunning() const { return !m_running.isEmpty(); }
    // Every running command stops at its next block.
    void cancelAll();

    void read();
    void write();
    // The actions of the two flag commands stay disabled while one runs.
    void writeFlag(bool flagOn, const QList<QAction *> &flagActions);
    // Reads the radio (nothing is written to it) and hands what differs from the plan to show.
    void compareWithRadio(const ShowDifferences &show);
    // The plan into the radios on several ports.
    void programSeveral();

private:
    using Done = std::function<void(const LinkResult &, const RadioDocument &)>;
    // Runs the worker in a thread of its own; done runs here when it has finished.
    void run(TransferWorker *worker, TransferDialog *dialog, const Done &done);
    // Asks, reads the radio on the chosen port and hands over what it holds.
    void readRadio(const QString &question, const std::function<void(const RadioDocument &)> &done);
    // After a transfer: a warning in a message box, the account in the status bar.
    void reportOutcome(const LinkResult &result);
    // Before the plan goes to radios: warnings are put to the user once; an error against the licence
    // stops the write unless the user gives a reason, which comes back in reason. Notes never ask.
    // False when the write is not to go ahead.
    bool planCheckAllows(QString *reason);
    // The findings one a line, "Channel 3, TX Freq: ...", the first few of many.
    static QString findingLines(const QList<PlanCheck::Finding> &findings);
    // The recorder of a write of image, its log found fit to take lines; nullptr when writes are
    // not recorded. Refused with the words to show when the log cannot take lines: then no radio
    // may be touched.
    Result<std::shared_ptr<JobRecorder>> jobRecorder(const RadioImage &image,
                                                     const QString &overrideReason) const;
    TransferWorker *makeWorker(TransferWorker::Kind kind, const QString &device,
                               const LinkOptions &options) const;

    struct Running {
        QThread *thread;
        TransferWorker *worker;
    };
    Window m_window;
    TransportMaker m_makeTransport = makeTransport;
    std::function<void()> m_whenIdle;
    QList<Running> m_running;
    RadioWriteOptions m_lastWrite;
};
