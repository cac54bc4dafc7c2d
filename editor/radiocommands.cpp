#include "editor/radiocommands.h"

#include "codec/imageencoder.h"
#include "editor/documentstore.h"
#include "editor/fleetdialog.h"
#include "editor/portchooser.h"
#include "editor/promptdialog.h"
#include "editor/transferdialog.h"
#include "editor/usermessage.h"

#include <QAction>
#include <QLabel>
#include <QMainWindow>
#include <QStatusBar>
#include <QThread>

namespace {

LinkOptions linkOptions(const TransferDialog &dialog)
{
    LinkOptions options;
    options.pacing = dialog.compatibleTiming() ? Pacing::Fixed : Pacing::Adaptive;
    return options;
}

RadioWriteOptions writeOptions(const TransferDialog &dialog)
{
    RadioWriteOptions options;
    options.verifyWrite = dialog.verifyAfterWriting();
    options.changedOnly = dialog.changedOnly();
    options.backupRead = dialog.backupRead();
    return options;
}

} // namespace

RadioCommands::RadioCommands(Window window) : QObject(window.window), m_window(std::move(window)) {}

RadioCommands::~RadioCommands()
{
    for (const Running &running : std::as_const(m_running)) {
        running.worker->cancel();
        running.thread->quit();
        running.thread->wait();
    }
}

void RadioCommands::cancelAll()
{
    for (const Running &running : std::as_const(m_running))
        running.worker->cancel();
}

TransferWorker *RadioCommands::makeWorker(TransferWorker::Kind kind, const QString &device,
                                          const LinkOptions &options) const
{
    return new TransferWorker(kind, device, options, m_makeTransport);
}

void RadioCommands::run(TransferWorker *worker, TransferDialog *dialog, const Done &done)
{
    PortChooser *ports = m_window.ports;
    const QString port = ports->selectedPort();
    worker->setPortLabel(ports->portLabel());
    m_window.window->statusBar()->clearMessage(); // the account of an earlier command is not this one's
    auto *thread = new QThread(this);
    worker->moveToThread(thread);
    m_running.append({thread, worker});
    connect(thread, &QThread::started, worker, &TransferWorker::run);
    connect(thread, &QThread::finished, worker, &QObject::deleteLater);
    connect(thread, &QThread::finished, thread, &QObject::deleteLater);
    if (dialog) {
        dialog->setBusy(true);
        connect(worker, &TransferWorker::progress, dialog, &TransferDialog::setProgress);
        // Cancelling only raises a flag the worker looks at between blocks.
        connect(
            dialog, &TransferDialog::cancelRequested, worker, [worker] { worker->cancel(); },
            Qt::DirectConnection);
    }
    connect(worker, &TransferWorker::finished, this,
            [this, thread, dialog, done, port](const LinkResult &result, const RadioDocument &document) {
                thread->quit();
                thread->wait();
                m_running.removeIf([thread](const Running &r) { return r.thread == thread; });
                m_window.ports->commandEnded(port, result.portOpened());
                if (dialog)
                    dialog->setBusy(false);
                done(result, document);
                if (m_running.isEmpty() && m_whenIdle)
                    m_whenIdle();
            });
    thread->start();
}

void RadioCommands::reportOutcome(const LinkResult &result)
{
    // A failure is said in a prompt that goes once read; the status bar keeps it in one line.
    m_window.window->statusBar()->showMessage(
        result.ok() ? result.summary : result.text().replace(QLatin1Char('\n'), QLatin1Char(' ')));
    if (!result.warning.isEmpty())
        UserMessage::show(m_window.window, result.warning);
}

void RadioCommands::read()
{
    // A read replaces the whole plan, like Open: unsaved edits are asked about first.
    if (!m_window.ports->portChosen() || !m_window.mayReplaceDocument())
        return;
    readRadio({}, [this](const RadioDocument &plan) {
        m_window.store->replaceDocument(plan, tr("Read from radio"));
        m_window.store->markSaved();
        m_window.documentRead(); // the radio's plan: Save must not overwrite the last file
    });
}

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
            done(plan);
            dialog.accept();
            reportOutcome(result);
        });
    });
    dialog.exec();
}

void RadioCommands::write()
{
    m_window.commitEditors();
    if (!m_window.ports->portChosen())
        return;
    TransferDialog dialog(TransferDialog::Kind::Write, m_window.window);
    dialog.setPort(m_window.ports->portLabel());
    connect(&dialog, &TransferDialog::sureClicked, &dialog, [this, &dialog] {
        const Result<RadioImage> image = encodeImage(m_window.store->document());
        if (!image.ok()) {
            UserMessage::show(m_window.window, image.error); // nothing is sent
            dialog.reject();
            return;
        }
        const QString device = m_window.ports->portToOpen();
        if (device.isEmpty())
            return; // said why; the dialog stays for another port or Cancel
        TransferWorker *worker = makeWorker(TransferWorker::Kind::Write, device, linkOptions(dialog));
        worker->setImage(image.value);
        worker->setWriteOptions(writeOptions(dialog));
        run(worker, &dialog, [this, &dialog](const LinkResult &result, const RadioDocument &) {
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

void RadioCommands::compareWithRadio(const ShowDifferences &show)
{
    m_window.commitEditors();
    if (!m_window.ports->portChosen())
        return;
    readRadio(
        tr("Do you want to Read the radio and compare it with this channel plan?\nNothing is written to the "
           "radio."),
        [this, show](const RadioDocument &radio) {
            show(DocumentDiff::compare(m_window.store->document(), radio, DocumentDiff::kRadioHolds),
                 tr("the radio on %1").arg(m_window.ports->portLabel()));
        });
}

void RadioCommands::programSeveral()
{
    m_window.commitEditors();
    const Result<RadioImage> image = encodeImage(m_window.store->document());
    if (!image.ok()) {
        UserMessage::show(m_window.window, image.error); // nothing is sent
        return;
    }
    PortChooser *ports = m_window.ports;
    FleetDialog dialog(ports->allPorts(), image.value, m_window.window);
    dialog.setResolver([ports](const QString &label) { return ports->deviceOf(label); });
    dialog.setDescriber([ports](const QString &label) { return ports->describePort(label); });
    dialog.exec();
    ports->providedPortsUsed();
    // What the dialog counted outlives it, failures above all.
    if (dialog.radiosDone() > 0)
        m_window.window->statusBar()->showMessage(dialog.statusLabel()->text());
}
