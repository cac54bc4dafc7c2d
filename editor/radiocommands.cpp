/*
 * Runs the radio commands (read, write, flag, compare, program several) from the main window. Each
 * command first makes sure a port is chosen and gets a device for it, then builds a
 * TransferWorker. run() moves the worker to its own thread, records the pair in m_running, and on
 * finish calls the command's done callback on the UI thread. Before any write, planCheckAllows
 * asks for a reason when there are licence errors, or for confirmation when there are warnings.
 * That reason is passed on to the write options, the job log and the fleet dialog. Read and write
 * keep a modal TransferDialog open for the whole transfer, so after a port-in-use result the user
 * can choose another port and try again.
 */
#include "editor/radiocommands.h"

#include "codec/imagedecoder.h"
#include "codec/imageencoder.h"
#include "editor/documentstore.h"
#include "editor/fleetdialog.h"
#include "editor/portchooser.h"
#include "editor/promptdialog.h"
#include "editor/transferdialog.h"
#include "editor/usermessage.h"
#include "files/atomicfile.h"

#include <QAction>
#include <QDialogButtonBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMainWindow>
#include <QMessageBox>
#include <QPushButton>
#include <QStatusBar>
#include <QThread>
#include <QVBoxLayout>

namespace {

// What the user writes a plan with licence errors for: the write goes ahead only with a reason.
class OverrideDialog : public QDialog {
public:
    // Write anyway starts disabled and becomes enabled only while the trimmed reason is not blank.
    OverrideDialog(const QString &found, QWidget *parent) : QDialog(parent)
    {
        setObjectName(QStringLiteral("overrideDialog"));
        setWindowTitle(UserMessage::title());
        auto *text =
            new QLabel(found + QStringLiteral("\n\n") +
                           RadioCommands::tr("The plan is written only with a reason, which is kept in "
                                             "the write's account, the backup's name and the job "
                                             "log."),
                       this);
        text->setObjectName(QStringLiteral("overrideText"));
        text->setWordWrap(true);
        text->setTextInteractionFlags(Qt::TextSelectableByMouse);
        auto *label = new QLabel(RadioCommands::tr("&Reason:"), this);
        m_reason = new QLineEdit(this);
        m_reason->setObjectName(QStringLiteral("overrideReasonEdit"));
        m_reason->setPlaceholderText(RadioCommands::tr("Why this plan goes into radios as it is"));
        label->setBuddy(m_reason);
        auto *buttons = new QDialogButtonBox(this);
        QPushButton *write =
            buttons->addButton(RadioCommands::tr("Write anyway"), QDialogButtonBox::AcceptRole);
        write->setObjectName(QStringLiteral("writeAnywayButton"));
        write->setEnabled(false);
        buttons->addButton(QDialogButtonBox::Cancel)->setObjectName(QStringLiteral("cancelButton"));
        // Blanks are no reason.
        connect(m_reason, &QLineEdit::textChanged, write,
                [write](const QString &typed) { write->setEnabled(!typed.trimmed().isEmpty()); });
        // Accepting rechecks the reason, so whenever exec() returns Accepted, reason() is not
        // empty. planCheckAllows relies on this when it hands the reason on.
        connect(buttons, &QDialogButtonBox::accepted, this, [this] {
            if (!reason().isEmpty())
                accept();
        });
        connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
        auto *layout = new QVBoxLayout(this);
        layout->addWidget(text);
        auto *row = new QHBoxLayout;
        row->addWidget(label);
        row->addWidget(m_reason, 1);
        layout->addLayout(row);
        layout->addWidget(buttons);
        setMinimumWidth(fontMetrics().averageCharWidth() * 70);
    }
    // Surrounding blanks are dropped, so "  tested  " is recorded as "tested".
    QString reason() const { return m_reason->text().trimmed(); }

private:
    QLineEdit *m_reason;
};

// Compatible timing selects fixed pacing; otherwise pacing is adaptive. No other link option is
// set from the dialog.
LinkOptions linkOptions(const TransferDialog &dialog)
{
    LinkOptions options;
    options.pacing = dialog.compatibleTiming() ? Pacing::Fixed : Pacing::Adaptive;
    return options;
}

// Combines the dialog's write choices with the reason from the plan check, which is empty when no
// override was needed.
RadioWriteOptions writeOptions(const TransferDialog &dialog, const QString &overrideReason)
{
    RadioWriteOptions options;
    options.overrideReason = overrideReason;
    options.verifyWrite = dialog.verifyAfterWriting();
    options.changedOnly = dialog.changedOnly();
    options.backupRead = dialog.backupRead();
    return options;
}

} // namespace

// With the main window as parent, the object is deleted together with the window.
RadioCommands::RadioCommands(Window window) : QObject(window.window), m_window(std::move(window)) {}

// Each running worker is cancelled, and its thread is then told to quit and waited for. No
// transfer thread keeps running after this object is gone.
RadioCommands::~RadioCommands()
{
    for (const Running &running : std::as_const(m_running)) {
        running.worker->cancel();
        running.thread->quit();
        running.thread->wait();
    }
}

// Only raises each worker's cancel flag. The entries stay in m_running until each worker's
// finished signal removes them.
void RadioCommands::cancelAll()
{
    for (const Running &running : std::as_const(m_running))
        running.worker->cancel();
}

// Every worker gets the same m_makeTransport factory. The new worker has to be passed to run(),
// which moves it to a thread and deletes it after the thread finishes.
TransferWorker *RadioCommands::makeWorker(TransferWorker::Kind kind, const QString &device,
                                          const LinkOptions &options) const
{
    return new TransferWorker(kind, device, options, m_makeTransport);
}

// The port is read once, at the start. commandEnded then gets the port the command actually ran
// on, even if the selection changes while it runs.
void RadioCommands::run(TransferWorker *worker, TransferDialog *dialog, const Done &done)
{
    PortChooser *ports = m_window.ports;
    const QString port = ports->selectedPort();
    worker->setPortLabel(ports->portLabel());
    m_window.window->statusBar()->clearMessage(); // the account of an earlier command is not this one's
    auto *thread = new QThread(this);
    worker->moveToThread(thread);
    m_running.append({thread, worker});
    // The worker's run starts once the thread's loop is going. Deleting on finished frees both
    // worker and thread only after that loop has ended.
    connect(thread, &QThread::started, worker, &TransferWorker::run);
    connect(thread, &QThread::finished, worker, &QObject::deleteLater);
    connect(thread, &QThread::finished, thread, &QObject::deleteLater);
    if (dialog) {
        dialog->setBusy(true);
        // progress is emitted in the worker's thread. The cross-thread connection queues it to the
        // dialog in the UI thread.
        connect(worker, &TransferWorker::progress, dialog, &TransferDialog::setProgress);
        // Cancelling only raises a flag the worker looks at between blocks.
        connect(
            dialog, &TransferDialog::cancelRequested, worker, [worker] { worker->cancel(); },
            Qt::DirectConnection);
    }
    // Runs in the UI thread. Waiting for the thread, removing its entry, recording the port and
    // clearing the busy state all happen before done, so done sees the command as over.
    connect(worker, &TransferWorker::finished, this,
            [this, thread, dialog, done, port](const LinkResult &result, const RadioDocument &document) {
                thread->quit();
                thread->wait();
                m_running.removeIf([thread](const Running &r) { return r.thread == thread; });
                m_window.ports->commandEnded(port, result.portOpened());
                if (dialog)
                    dialog->setBusy(false);
                done(result, document);
                // m_whenIdle is called only when the last running command ends, not after each
                // one.
                if (m_running.isEmpty() && m_whenIdle)
                    m_whenIdle();
            });
    thread->start();
}

// On success the status bar shows the summary. On failure it shows the error text on one line, so
// "No reply\nCheck the cable" becomes "No reply Check the cable". A warning is shown in a message
// whether or not the command succeeded.
void RadioCommands::reportOutcome(const LinkResult &result)
{
    // A failure is said in a prompt that goes once read; the status bar keeps it in one line.
    m_window.window->statusBar()->showMessage(
        result.ok() ? result.summary : result.text().replace(QLatin1Char('\n'), QLatin1Char(' ')));
    if (!result.warning.isEmpty())
        UserMessage::show(m_window.window, result.warning);
}

// With no job-log path it returns a default Result with no recorder, and write then skips logging.
// Otherwise the job gets the plan's SHA-256 and the override reason. The log is checked before
// anything is sent, so a log that cannot be written stops the write.
Result<std::shared_ptr<JobRecorder>> RadioCommands::jobRecorder(const RadioImage &image,
                                                                const QString &overrideReason) const
{
    const QString path = m_window.jobLogPath ? m_window.jobLogPath() : QString();
    if (path.isEmpty())
        return {};
    JobLog::Job job = m_window.job ? m_window.job() : JobLog::Job{};
    job.planSha256 = JobRecorder::sha256(image);
    job.overrideReason = overrideReason;
    auto recorder = std::make_shared<JobRecorder>(path, job);
    if (const Status log = recorder->check(); !log.ok())
        return Result<std::shared_ptr<JobRecorder>>::refused(
            tr("The job log %1 cannot be written: %2\nNothing was written to the radio.")
                .arg(displayPath(path), log.error));
    return {recorder};
}

// The port is checked before the unsaved-changes question, so the user is not asked about
// discarding edits for a read that cannot start.
void RadioCommands::read()
{
    // A read replaces the whole plan, like Open: unsaved edits are asked about first.
    if (!m_window.ports->portChosen() || !m_window.mayReplaceDocument())
        return;
    readRadio({}, [this](const RadioDocument &plan) {
        m_window.store->replaceDocument(plan, tr("Read from radio"));
        // Marking the document saved right after replacing it makes the plan just read count as
        // unchanged.
        m_window.store->markSaved();
        m_window.documentRead(); // the radio's plan: Save must not overwrite the last file
    });
}

// The dialog runs modally on the stack. The handlers capture it by reference, and done closes it
// from inside its own exec loop. Each Sure click builds a new worker for whatever port is chosen
// at that moment.
void RadioCommands::readRadio(const QString &question, const std::function<void(const RadioDocument &)> &done)
{
    TransferDialog dialog(TransferDialog::Kind::Read, m_window.window);
    if (!question.isEmpty())
        dialog.setQuestion(question);
    dialog.setPort(m_window.ports->portLabel());
    connect(&dialog, &TransferDialog::sureClicked, &dialog, [this, &dialog, done] {
        const QString device = m_window.ports->portToOpen();
        if (device.isEmpty())
            return; // said why; the dialog stays for another port or Cancel
        TransferWorker *worker = makeWorker(TransferWorker::Kind::Read, device, linkOptions(dialog));
        worker->setDocument(m_window.store->document());
        run(worker, &dialog, [this, &dialog, done](const LinkResult &result, const RadioDocument &plan) {
            // A busy port leaves the dialog open so the user can choose another port and press
            // Sure again. Any other failure closes it as rejected.
            if (result.status == LinkResult::PortInUse) {
                reportOutcome(result);
                PromptDialog(result.text(), &dialog).exec(); // the user may pick another port
                return;
            }
            if (!result.ok()) {
                reportOutcome(result);
                PromptDialog(result.text(), &dialog).exec();
                dialog.reject();
                return;
            }
            // done gets the plan before the dialog closes, so the document has already been
            // replaced when exec() returns.
            done(plan);
            dialog.accept();
            reportOutcome(result);
        });
    });
    dialog.exec();
}

// Editors are committed first so the encoded image includes a cell still being edited. The port
// and the plan check are settled before the transfer dialog opens.
void RadioCommands::write()
{
    m_window.commitEditors();
    if (!m_window.ports->portChosen())
        return;
    QString reason;
    if (!planCheckAllows(&reason))
        return;
    TransferDialog dialog(TransferDialog::Kind::Write, m_window.window);
    dialog.setPort(m_window.ports->portLabel());
    connect(&dialog, &TransferDialog::sureClicked, &dialog, [this, &dialog, reason] {
        // The plan is encoded when Sure is pressed, from the document as it is at that moment.
        const Result<RadioImage> image = encodeImage(m_window.store->document());
        if (!image.ok()) {
            UserMessage::show(m_window.window, image.error); // nothing is sent
            dialog.reject();
            return;
        }
        const QString device = m_window.ports->portToOpen();
        if (device.isEmpty())
            return; // said why; the dialog stays for another port or Cancel
        // Every write is recorded: a log that cannot take its line stops it before the radio.
        const Result<std::shared_ptr<JobRecorder>> recorder = jobRecorder(image.value, reason);
        if (!recorder.ok()) {
            UserMessage::show(&dialog, recorder.error);
            dialog.reject();
            return;
        }
        // Port and adapter are captured now so the log line names the port the write ran on.
        const QString port = m_window.ports->selectedPort();
        const QString adapter = m_window.ports->adapterOf(port);
        TransferWorker *worker = makeWorker(TransferWorker::Kind::Write, device, linkOptions(dialog));
        worker->setImage(image.value);
        // The options are kept in m_lastWrite as well as being passed to the worker.
        m_lastWrite = writeOptions(dialog, reason);
        worker->setWriteOptions(m_lastWrite);
        run(worker, &dialog,
            [this, &dialog, log = recorder.value, port, adapter](const LinkResult &result,
                                                                 const RadioDocument &) {
                // log is null when no job-log path is set. The line is appended before any prompt,
                // so every outcome is logged, failures and busy ports included.
                if (log) {
                    if (const Status added = log->append(port, adapter, result); !added.ok())
                        UserMessage::show(&dialog,
                                          tr("The line for this write could not be added to the job log "
                                             "%1: %2")
                                              .arg(displayPath(log->path()), added.error));
                }
                // With a busy port the dialog stays open so the user can choose another port. Any
                // other result closes it: accepted on success, rejected after the error prompt.
                if (result.status == LinkResult::PortInUse) {
                    reportOutcome(result);
                    PromptDialog(result.text(), &dialog).exec();
                    return;
                }
                if (!result.ok())
                    PromptDialog(result.text(), &dialog).exec();
                result.ok() ? dialog.accept() : dialog.reject();
                reportOutcome(result);
            });
    });
    dialog.exec();
}

// Lists at most eight findings, one per line. A plan-wide finding shows only its text. A finding
// on the Number column names only the channel; any other names the channel and the column caption.
// With 11 findings, eight lines appear, followed by "... and 3 more".
QString RadioCommands::findingLines(const QList<PlanCheck::Finding> &findings)
{
    // Enough to see what it is about; the problems panel has them all.
    constexpr int kListed = 8;
    QStringList lines;
    for (const PlanCheck::Finding &f : findings.mid(0, kListed)) {
        if (f.channel == 0)
            lines << f.text;
        else if (f.column == ChannelColumn::Number)
            lines << tr("Channel %1: %2").arg(f.channel).arg(f.text);
        else
            lines << tr("Channel %1, %2: %3")
                         .arg(f.channel)
                         .arg(OptionLists::channelColumn(f.column).caption().trimmed(), f.text);
    }
    if (findings.size() > kListed)
        lines << tr("... and %1 more (Plan check > Problems lists them all).").arg(findings.size() - kListed);
    return lines.join(QLatin1Char('\n'));
}

// Errors take precedence: when there are any, warnings are not asked about. Only the error path
// sets *reason, so an empty reason after true means there were no licence errors. programSeveral
// relies on this.
bool RadioCommands::planCheckAllows(QString *reason)
{
    // With no findings callback the list is empty and the write is allowed.
    const QList<PlanCheck::Finding> all =
        m_window.findings ? m_window.findings() : QList<PlanCheck::Finding>{};
    const QList<PlanCheck::Finding> errors = PlanCheck::ofSeverity(all, PlanCheck::Severity::Error);
    if (!errors.isEmpty()) {
        const QString found =
            errors.size() == 1 ? tr("The plan check found 1 error against the licence:")
                               : tr("The plan check found %1 errors against the licence:").arg(errors.size());
        OverrideDialog dialog(found + QLatin1Char('\n') + findingLines(errors), m_window.window);
        if (dialog.exec() != QDialog::Accepted)
            return false;
        *reason = dialog.reason();
        return true;
    }
    const QList<PlanCheck::Finding> warnings = PlanCheck::ofSeverity(all, PlanCheck::Severity::Warning);
    if (warnings.isEmpty())
        return true;
    const QString found = warnings.size() == 1 ? tr("The plan check found 1 warning:")
                                               : tr("The plan check found %1 warnings:").arg(warnings.size());
    QMessageBox box(QMessageBox::Warning, UserMessage::title(),
                    found + QLatin1Char('\n') + findingLines(warnings) + QStringLiteral("\n\n") +
                        tr("Write anyway?"),
                    QMessageBox::NoButton, m_window.window);
    box.setObjectName(QStringLiteral("planWarningsBox"));
    QPushButton *write = box.addButton(tr("Write anyway"), QMessageBox::AcceptRole);
    write->setObjectName(QStringLiteral("writeAnywayButton"));
    QPushButton *cancel = box.addButton(QMessageBox::Cancel);
    cancel->setObjectName(QStringLiteral("cancelButton"));
    // Cancel is the default button, so Enter does not write. Closing the box also returns false,
    // because only clicking Write anyway does.
    box.setDefaultButton(cancel);
    box.exec();
    return box.clickedButton() == write;
}

// Runs without a dialog. The flag actions stay disabled until the worker finishes, so the same
// command cannot be started twice in a row.
void RadioCommands::writeFlag(bool flagOn, const QList<QAction *> &flagActions)
{
    if (!m_window.ports->portChosen())
        return;
    const QString device = m_window.ports->portToOpen();
    if (device.isEmpty())
        return; // said why
    for (QAction *a : flagActions)
        a->setEnabled(false);
    TransferWorker *worker = makeWorker(TransferWorker::Kind::Flag, device, LinkOptions{});
    worker->setFlagOn(flagOn);
    run(worker, nullptr, [this, flagActions](const LinkResult &result, const RadioDocument &) {
        for (QAction *a : flagActions)
            a->setEnabled(true);
        if (!result.ok())
            PromptDialog(result.text(), m_window.window).exec();
        reportOutcome(result);
    });
}

// Editors are committed so the comparison uses the plan as currently edited. The read asks its own
// question and writes nothing to the radio.
void RadioCommands::compareWithRadio(const ShowDifferences &show)
{
    m_window.commitEditors();
    if (!m_window.ports->portChosen())
        return;
    readRadio(
        tr("Do you want to Read the radio and compare it with this channel plan?\nNothing is written to the "
           "radio."),
        [this, show](const RadioDocument &radio) {
            // kRadioHolds is passed to compare along with the document and the radio's plan. The
            // label names the port as chosen when the comparison is shown.
            show(DocumentDiff::compare(m_window.store->document(), radio, DocumentDiff::kRadioHolds),
                 tr("the radio on %1").arg(m_window.ports->portLabel()));
        });
}

// The plan is encoded before the plan check, so a plan that cannot be encoded stops the command
// before any question is asked.
void RadioCommands::programSeveral()
{
    m_window.commitEditors();
    const Result<RadioImage> image = encodeImage(m_window.store->document());
    if (!image.ok()) {
        UserMessage::show(m_window.window, image.error); // nothing is sent
        return;
    }
    QString reason;
    if (!planCheckAllows(&reason))
        return;
    PortChooser *ports = m_window.ports;
    // The fleet dialog gets every listed port plus one typed by hand. It resolves, describes and
    // names each port's adapter through the PortChooser callbacks.
    FleetDialog dialog(ports->allPorts(), image.value, m_window.window);
    dialog.setOverrideReason(reason);
    dialog.setResolver([ports](const QString &label) { return ports->deviceOf(label); });
    dialog.setDescriber([ports](const QString &label) { return ports->describePort(label); });
    dialog.setAdapterOf([ports](const QString &label) { return ports->adapterOf(label); });
    dialog.setJobLog(m_window.jobLogPath ? m_window.jobLogPath() : QString(),
                     m_window.job ? m_window.job() : JobLog::Job{});
    // A radio copied goes through the licence check as the plan does, in the run's thread.
    if (reason.isEmpty()) {
        // Only set when there is no override reason. The licence is captured by value because the
        // check runs in the transfer's thread. The held image is decoded into a startup document
        // and checked against the licence with today's date. An empty string means no errors.
        dialog.setMasterCheck([licence = m_window.store->licence()](const RadioImage &held) {
            RadioDocument document = RadioDocument::startup();
            decodeImage(held, document);
            const QList<PlanCheck::Finding> errors = PlanCheck::ofSeverity(
                PlanCheck::check(document, &licence, QDate::currentDate()), PlanCheck::Severity::Error);
            if (errors.isEmpty())
                return QString();
            return tr("What the radio to copy holds is against the licence:") + QLatin1Char('\n') +
                   findingLines(errors);
        });
    }
    dialog.exec();
    // Provided ports are told the transfer is over once, after the whole fleet run, rather than
    // after each radio.
    ports->providedPortsUsed();
    // What the dialog counted outlives it, failures above all.
    if (dialog.radiosDone() > 0)
        m_window.window->statusBar()->showMessage(dialog.statusLabel()->text());
}
