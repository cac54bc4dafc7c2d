#include "editor/mainwindow.h"

#include "codec/blockmap.h"
#include "codec/imageencoder.h"
#include "editor/channelgrid.h"
#include "editor/documentstore.h"
#include "editor/dualaudiogrouppage.h"
#include "editor/fleetdialog.h"
#include "editor/optionpanels.h"
#include "editor/promptdialog.h"
#include "editor/recentfiles.h"
#include "editor/transferdialog.h"
#include "editor/windowfit.h"
#include "files/atomicfile.h"
#include "files/datfile.h"
#include "files/displaytext.h"
#include "files/documentfile.h"
#include "link/serialports.h"
#include "transfer/transferworker.h"

#include <QApplication>
#include <QCloseEvent>
#include <QComboBox>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QLabel>
#include <QMenuBar>
#include <QMessageBox>
#include <QSettings>
#include <QStatusBar>
#include <QStyle>
#include <QTabWidget>
#include <QThread>
#include <QToolBar>
#include <QUndoStack>
#include <QVBoxLayout>
#include <future>

namespace {

const QString kMessageTitle = QStringLiteral("提示");
// The two filters differ by a blank, as they always have.
const QString kOpenFilter = QStringLiteral("Batch Files (*.dat)");
const QString kSaveFilter = QStringLiteral("Batch Files(*.dat)");
const QString kLastPortKey = QStringLiteral("link/lastPort");

// The port list looks for ports again each time it opens, so that a cable plugged in after the
// start shows up.
class PortSelector : public QComboBox {
public:
    using QComboBox::QComboBox;
    std::function<void()> beforePopup;
    void showPopup() override
    {
        if (beforePopup)
            beforePopup();
        QComboBox::showPopup();
    }
};

const QString kDatSuffix = QStringLiteral("dat");

// A text for the caption: "[*]" is Qt's mark placeholder; doubled, it shows as typed.
QString forCaption(const QString &text)
{
    QString shown = text;
    return shown.replace(QStringLiteral("[*]"), QStringLiteral("[*][*]"));
}

} // namespace

MainWindow::MainWindow(std::unique_ptr<PortProvider> extraPorts, QWidget *parent)
    : QMainWindow(parent), m_store(new DocumentStore(this)), m_extraPorts(std::move(extraPorts))
{
    setObjectName(QStringLiteral("mainWindow"));
    m_caption = QApplication::applicationName();
    updateCaption();
    connect(m_store, &DocumentStore::modifiedChanged, this, &QWidget::setWindowModified);

    // Start-up order: the panels come up on their defaults (the store starts so), the grid numbers
    // its rows, no cell editor is open, then the ports are listed.
    // Asking the system for its ports walks every terminal device; let that run beside building
    // the window. The list is still filled before the window shows.
    auto ports = std::async(std::launch::async, &SerialPorts::available);
    createPages();
    createActions();
    fillPorts(ports.get());
    m_grid->setFocus(); // the grid, not the port box, takes the keys at start
    fitWindowToScreen(this, sizeHint().expandedTo(QSize(1180, 680)));
}

MainWindow::~MainWindow()
{
    // A command still running when the window goes (the program ending some other way) is let
    // finish: its thread must not be destroyed under it.
    for (const RunningTransfer &transfer : std::as_const(m_transfers)) {
        transfer.worker->cancel();
        transfer.thread->quit();
        transfer.thread->wait();
    }
}

void MainWindow::createPages()
{
    auto *central = new QWidget(this);
    auto *layout = new QVBoxLayout(central);

    auto *portRow = new QHBoxLayout;
    auto *portLabel = new QLabel(QStringLiteral("Port:"), central);
    portLabel->setObjectName(QStringLiteral("portCaption"));
    auto *ports = new PortSelector(central);
    ports->beforePopup = [this] { refreshPorts(); };
    m_ports = ports;
    m_ports->setObjectName(QStringLiteral("portSelector"));
    // Editable: a pseudo-terminal or a /dev/serial/by-id link may not be listed.
    m_ports->setEditable(true);
    m_ports->setInsertPolicy(QComboBox::NoInsert);
    m_ports->setMinimumContentsLength(18);
    m_ports->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    portLabel->setBuddy(m_ports);
    portRow->addWidget(portLabel);
    portRow->addWidget(m_ports);
    portRow->addStretch();
    layout->addLayout(portRow);

    m_pages = new QTabWidget(central);
    m_pages->setObjectName(QStringLiteral("pageTabs"));
    m_grid = new ChannelGrid(m_store, m_pages);
    m_pages->addTab(m_grid, QStringLiteral("Channel editor"));
    // The two settings pages are built the first time they are shown: they mirror the store, and
    // their 200-entry lists would otherwise lengthen every start.
    const auto lazyPage = [this](const QString &title, std::function<QWidget *(QWidget *)> build) {
        auto *holder = new QWidget(m_pages);
        auto *holderLayout = new QVBoxLayout(holder);
        holderLayout->setContentsMargins(0, 0, 0, 0);
        const int index = m_pages->addTab(holder, title);
        connect(m_pages, &QTabWidget::currentChanged, holder, [holder, holderLayout, index, build](int current) {
            if (current == index && holderLayout->isEmpty())
                holderLayout->addWidget(build(holder));
        });
    };
    lazyPage(QStringLiteral("Function option"), [this](QWidget *parent) { return new FunctionOptionPage(m_store, parent); });
    lazyPage(QStringLiteral(" Dual audio group"), [this](QWidget *parent) { return new DualAudioGroupPage(m_store, parent); });
    layout->addWidget(m_pages);
    setCentralWidget(central);
}

void MainWindow::createActions()
{
    // One action per command, shared by the menus and the toolbar, so that both always do the same.
    struct CommandInfo {
        Command command;
        const char *text;
        const char *name;
        const char *toolTip;
    };
    const CommandInfo commands[] = {
        {Command::New, "New", "newAction", "Start a new channel plan"},
        {Command::Open, "Open", "openAction", "Open a channel plan file"},
        {Command::Save, "Save", "saveAction", "Save the channel plan"},
        {Command::SaveAs, "Save As...", "saveAsAction", "Save the channel plan under a new name"},
        {Command::Exit, "Exit", "exitAction", "Close the program"},
        {Command::Read, "Read", "readAction", "Read the channel plan from the radio"},
        {Command::Write, "Write", "writeAction", "Write the channel plan to the radio"},
        {Command::ChannelPage, "Channel editor", "channelPageAction", "Show the channel editor"},
        {Command::FunctionPage, "Function option", "functionPageAction", "Show the function options"},
        {Command::DualAudioPage, "Dual audio group", "dualAudioPageAction", "Show the dual audio groups"},
        {Command::Help, "Help", "helpAction", "Show the help"},
        {Command::About, "About", "aboutAction", "About this program"},
        {Command::Remarks, "Remarks", "remarksAction", "Set the company name shown in the captions"},
        {Command::FlagOn, "On", "flagOnAction", "Set the radio's on/off flag to On"},
        {Command::FlagOff, "OFF", "flagOffAction", "Set the radio's on/off flag to OFF"},
        {Command::Password, "Password", "passwordAction", "Change the login password"},
        {Command::MenuBarExit, "Exit(&X)", "menuBarExitAction", "Close the program"},
        {Command::ProgramSeveral, "Program several radios...", "programSeveralAction",
         "Write the channel plan to the radios on several ports, or to one radio after another"},
    };
    for (const CommandInfo &info : commands) {
        auto *a = new QAction(QLatin1String(info.text), this);
        a->setObjectName(QLatin1String(info.name));
        a->setToolTip(QLatin1String(info.toolTip));
        a->setIconVisibleInMenu(false); // the icons are the toolbar's
        m_actions[std::size_t(info.command)] = a;
    }
    action(Command::New)->setShortcut(QKeySequence::New);
    action(Command::Open)->setShortcut(QKeySequence::Open);
    action(Command::Save)->setShortcut(QKeySequence::Save);
    action(Command::SaveAs)->setShortcut(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_S));
    action(Command::Read)->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_R));
    action(Command::Write)->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_W));

    const auto on = [this](Command command, auto &&slot) {
        connect(action(command), &QAction::triggered, this, slot);
    };
    on(Command::New, &MainWindow::newDocument);
    on(Command::Open, &MainWindow::open);
    on(Command::Save, &MainWindow::save);
    on(Command::SaveAs, &MainWindow::saveAs);
    on(Command::Exit, &MainWindow::exitProgram);
    on(Command::MenuBarExit, &MainWindow::exitProgram);
    on(Command::Read, &MainWindow::read);
    on(Command::Write, &MainWindow::write);
    on(Command::ProgramSeveral, &MainWindow::programSeveral);
    on(Command::ChannelPage, [this] { m_pages->setCurrentIndex(0); });
    on(Command::FunctionPage, [this] { m_pages->setCurrentIndex(1); });
    on(Command::DualAudioPage, [this] { m_pages->setCurrentIndex(2); });
    on(Command::Help, &MainWindow::helpRequested);
    on(Command::About, &MainWindow::aboutRequested);
    on(Command::Remarks, &MainWindow::remarksRequested);
    on(Command::FlagOn, [this] { flagWrite(true); });
    on(Command::FlagOff, [this] { flagWrite(false); });
    on(Command::Password, &MainWindow::passwordRequested);

    QMenu *file = menuBar()->addMenu(QStringLiteral("File(&F)"));
    file->setObjectName(QStringLiteral("fileMenu"));
    file->addActions(
        {action(Command::New), action(Command::Open), action(Command::Save), action(Command::SaveAs)});
    m_recentMenu = file->addMenu(QStringLiteral("Recent files"));
    m_recentMenu->setObjectName(QStringLiteral("recentFiles"));
    // Filled when it opens: reading the settings at start-up would only delay the window.
    connect(m_recentMenu, &QMenu::aboutToShow, this, &MainWindow::fillRecentFilesMenu);
    file->addSeparator();
    file->addAction(action(Command::Exit));

    QMenu *edit = menuBar()->addMenu(QStringLiteral("Edit(&E)"));
    edit->setObjectName(QStringLiteral("editMenu"));
    QAction *undo = m_store->undoStack()->createUndoAction(this, QStringLiteral("Undo"));
    undo->setShortcuts({QKeySequence::Undo});
    QAction *redo = m_store->undoStack()->createRedoAction(this, QStringLiteral("Redo"));
    redo->setShortcuts({QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z), QKeySequence(Qt::CTRL | Qt::Key_Y)});
    edit->addActions({undo, redo});
    edit->addSeparator();
    edit->addActions(m_grid->editActions());
    edit->addSeparator();
    edit->addActions({action(Command::Read), action(Command::Write), action(Command::ProgramSeveral)});
    edit->addSeparator();
    edit->addActions(
        {action(Command::ChannelPage), action(Command::FunctionPage), action(Command::DualAudioPage)});

    QMenu *help = menuBar()->addMenu(QStringLiteral("Help(&H)"));
    help->setObjectName(QStringLiteral("helpMenu"));
    help->addActions({action(Command::Help), action(Command::About), action(Command::Remarks)});
    menuBar()->addAction(action(Command::MenuBarExit));

    QToolBar *toolbar = addToolBar(QStringLiteral("Toolbar1"));
    toolbar->setObjectName(QStringLiteral("mainToolbar"));
    toolbar->setMovable(false);
    toolbar->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
    const std::pair<Command, QStyle::StandardPixmap> buttons[] = {
        {Command::New, QStyle::SP_FileIcon},
        {Command::Open, QStyle::SP_DialogOpenButton},
        {Command::Save, QStyle::SP_DialogSaveButton},
        {Command::Read, QStyle::SP_ArrowDown},
        {Command::Write, QStyle::SP_ArrowUp},
        {Command::Help, QStyle::SP_DialogHelpButton},
        {Command::FlagOn, QStyle::SP_DialogYesButton},
        {Command::FlagOff, QStyle::SP_DialogNoButton},
        {Command::Password, QStyle::SP_DialogResetButton},
    };
    for (const auto &[command, icon] : buttons) {
        action(command)->setIcon(style()->standardIcon(icon));
        toolbar->addAction(action(command));
    }
}

QAction *MainWindow::action(Command command) const
{
    return m_actions[std::size_t(command)];
}

QString MainWindow::selectedPort() const
{
    return m_ports->currentText().trimmed();
}

QString MainWindow::portToOpen()
{
    const QString port = selectedPort();
    if (!isProvidedPort(port))
        return port;
    QString error;
    const QString device = m_extraPorts->devicePath(port, &error);
    if (device.isEmpty())
        showMessage(tr("The virtual radio could not start: %1").arg(error));
    return device;
}

bool MainWindow::isProvidedPort(const QString &port) const
{
    return m_extraPorts && m_extraPorts->labels().contains(port);
}

QString MainWindow::portLabel() const
{
    const QString port = selectedPort();
    return isProvidedPort(port) ? m_extraPorts->description(port) : port;
}

void MainWindow::refreshPorts()
{
    fillPorts(m_portLister ? m_portLister() : SerialPorts::available());
}

void MainWindow::fillPorts(const QStringList &ports)
{
    QString choice = selectedPort(); // typed or picked, it stays
    if (choice.isEmpty()) {
        const QString last = QSettings().value(kLastPortKey).toString();
        choice = ports.contains(last) ? last : ports.value(0);
    }
    m_ports->clear();
    m_ports->addItems(ports);
    // A radio in this program, for trying without a cable; never chosen for the user, so that a
    // write meant for a radio does not end in it.
    if (m_extraPorts)
        m_ports->addItems(m_extraPorts->labels());
    const int index = m_ports->findText(choice);
    m_ports->setCurrentIndex(index);
    if (index < 0)
        m_ports->setEditText(choice);
}

bool MainWindow::portChosen()
{
    if (!selectedPort().isEmpty())
        return true;
    const QStringList provided = m_extraPorts ? m_extraPorts->labels() : QStringList();
    const bool anyRealPort = m_ports->count() > provided.size();
    QString message = LinkMessages::noPort();
    if (!anyRealPort && provided.isEmpty())
        message = tr("No serial port was found. Connect the programming cable, then open the port list to "
                     "look again.");
    else if (!anyRealPort)
        message = tr("No serial port was found. Connect the programming cable, then open the port list "
                     "to look again; or choose \"%1\" in the port list to try the program without a "
                     "radio.")
                      .arg(provided.constFirst());
    PromptDialog(message, this).exec();
    return false;
}

void MainWindow::reportOutcome(const LinkResult &result)
{
    if (result.ok())
        statusBar()->showMessage(result.summary);
    if (!result.warning.isEmpty())
        showMessage(result.warning);
}

void MainWindow::commitEditors()
{
    m_grid->commitOpenEditor();
    // A panel text box commits when it loses the focus.
    if (QWidget *focused = QApplication::focusWidget())
        focused->clearFocus();
}

void MainWindow::showMessage(const QString &text)
{
    QMessageBox box(QMessageBox::NoIcon, kMessageTitle, text, QMessageBox::Ok, this);
    box.exec();
}

bool MainWindow::mayReplaceDocument()
{
    // A value still in a cell editor is an edit too; the question must see it.
    commitEditors();
    return !m_store->isModified() || !m_replaceGuard || m_replaceGuard();
}

bool MainWindow::newDocument()
{
    if (!mayReplaceDocument())
        return false;
    m_store->replaceDocument(RadioDocument::cleared(), tr("New"));
    m_store->markSaved(); // a fresh plan holds nothing that could be lost
    setDocumentFile(QString());
    return true;
}

void MainWindow::setCaption(const QString &caption)
{
    m_caption = caption;
    updateCaption();
}

void MainWindow::setDocumentFile(const QString &path)
{
    m_filePath = path;
    updateCaption();
}

void MainWindow::updateCaption()
{
    // "plan.dat* - Company" once the plan has a file, "Company*" before.
    if (m_filePath.isEmpty()) {
        setWindowTitle(forCaption(m_caption) + QStringLiteral("[*]"));
        return;
    }
    setWindowTitle(forCaption(displayText(QFileInfo(m_filePath).fileName())) + QStringLiteral("[*] - ") +
                   forCaption(m_caption));
}

void MainWindow::exitProgram()
{
    // Committed first, so that a typed value counts as the unsaved change it is, and the
    // question about it is the only one asked.
    commitEditors();
    if (m_confirmExit && !m_confirmExit())
        return;
    close();
}

void MainWindow::closeEvent(QCloseEvent *event)
{
    // A command on the radio is let finish first (a transfer stops at its next block): tearing its
    // thread down under it would end the program on the spot. The close comes back when it has.
    if (isTransferRunning()) {
        event->ignore();
        m_closeWhenIdle = true;
        for (const RunningTransfer &transfer : std::as_const(m_transfers))
            transfer.worker->cancel();
        statusBar()->showMessage(tr("Closing once the command on the radio has finished..."));
        return;
    }
    // A value still in a cell editor is an edit too; the guard must see it.
    commitEditors();
    if (m_closeGuard && !m_closeGuard()) {
        event->ignore();
        return;
    }
    QMainWindow::closeEvent(event);
}

void MainWindow::open()
{
    if (!mayReplaceDocument())
        return;
    const QString path = QFileDialog::getOpenFileName(this, QStringLiteral("Open"), m_lastPath, kOpenFilter);
    if (path.isEmpty())
        return;
    m_lastPath = path;
    loadFile(path);
}

bool MainWindow::openFile(const QString &path)
{
    return mayReplaceDocument() && loadFile(path);
}

bool MainWindow::loadFile(const QString &path)
{
    RadioDocument document = m_store->document();
    const DocumentFile::Loaded loaded = DocumentFile::load(path, document);
    if (!loaded.ok()) {
        showMessage(loaded.error);
        return false;
    }
    m_store->replaceDocument(document, tr("Open %1").arg(displayText(QFileInfo(path).fileName())));
    RecentFiles().add(path);
    if (!loaded.value.isEmpty()) {
        // Not what the file holds, nor whole: Save asks for a name rather than overwrite the file.
        m_store->markModified();
        setDocumentFile(QString());
        showMessage(loaded.value);
        return true;
    }
    m_store->markSaved();
    setDocumentFile(path);
    return true;
}

bool MainWindow::save()
{
    commitEditors();
    return m_filePath.isEmpty() ? saveAs() : saveFile(m_filePath);
}

bool MainWindow::saveAs()
{
    commitEditors();
    QFileDialog dialog(this, QStringLiteral("Save"), m_filePath.isEmpty() ? m_lastPath : m_filePath,
                       kSaveFilter);
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    // A name typed without an extension would be hidden by the Open dialog's filter.
    dialog.setDefaultSuffix(kDatSuffix);
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return false;
    QString path = dialog.selectedFiles().constFirst();
    if (QFileInfo(path).suffix().isEmpty()) // a native dialog may not add it
        path += QLatin1Char('.') + kDatSuffix;
    m_lastPath = path;
    return saveFile(path);
}

bool MainWindow::saveFile(const QString &path)
{
    commitEditors();
    const DocumentFile::Saved saved = DocumentFile::save(path, m_store->document());
    if (!saved.ok()) {
        showMessage(saved.error);
        return false;
    }
    m_store->markSaved();
    setDocumentFile(path);
    RecentFiles().add(path);
    return true;
}

void MainWindow::fillRecentFilesMenu()
{
    m_recentMenu->clear();
    const QStringList paths = RecentFiles().paths();
    for (int i = 0; i < paths.size(); ++i) {
        const QString &path = paths.at(i);
        QAction *a = m_recentMenu->addAction(QStringLiteral("&%1 %2").arg(i + 1).arg(QDir::toNativeSeparators(path)));
        connect(a, &QAction::triggered, this, [this, path] { openRecentFile(path); });
    }
    if (paths.isEmpty())
        m_recentMenu->addAction(tr("(none yet)"))->setEnabled(false);
}

void MainWindow::openRecentFile(const QString &path)
{
    if (!QFileInfo::exists(path)) {
        RecentFiles().remove(path);
        showMessage(tr("%1 is no longer there; it has been taken off the list of recent files.")
                        .arg(displayPath(path)));
        fillRecentFilesMenu();
        return;
    }
    if (!mayReplaceDocument())
        return;
    m_lastPath = path;
    loadFile(path);
}

void MainWindow::runTransfer(TransferWorker *worker, TransferDialog *dialog, const TransferDone &done)
{
    const QString port = selectedPort();
    worker->setPortLabel(portLabel());
    statusBar()->clearMessage(); // the account of an earlier command is not this one's
    auto *thread = new QThread(this);
    worker->moveToThread(thread);
    m_transfers.append({thread, worker});
    connect(thread, &QThread::started, worker, &TransferWorker::run);
    connect(thread, &QThread::finished, worker, &QObject::deleteLater);
    connect(thread, &QThread::finished, thread, &QObject::deleteLater);
    if (dialog) {
        dialog->setBusy(true);
        connect(worker, &TransferWorker::progress, dialog, &TransferDialog::setProgress);
        // Cancelling only raises a flag the worker looks at between blocks.
        connect(dialog, &TransferDialog::cancelRequested, worker, [worker] { worker->cancel(); },
                Qt::DirectConnection);
    }
    connect(worker, &TransferWorker::finished, this,
            [this, thread, dialog, done, port](const LinkResult &result, const RadioDocument &document) {
                thread->quit();
                thread->wait();
                m_transfers.removeIf([thread](const RunningTransfer &t) { return t.thread == thread; });
                if (m_extraPorts)
                    m_extraPorts->transferFinished();
                // The next start picks the cable's port again; a port that would not even open is
                // not worth remembering.
                if (!isProvidedPort(port) && result.portOpened())
                    QSettings().setValue(kLastPortKey, port);
                if (dialog)
                    dialog->setBusy(false);
                done(result, document);
                if (m_closeWhenIdle && m_transfers.isEmpty()) {
                    m_closeWhenIdle = false;
                    QMetaObject::invokeMethod(this, &QWidget::close, Qt::QueuedConnection);
                }
            });
    thread->start();
}

LinkOptions MainWindow::linkOptions(const TransferDialog &dialog) const
{
    LinkOptions options;
    options.pacing = dialog.compatibleTiming() ? Pacing::Fixed : Pacing::Adaptive;
    options.verifyWrite = dialog.verifyAfterWriting();
    options.changedOnly = dialog.changedOnly();
    return options;
}

void MainWindow::read()
{
    // A read replaces the whole plan, like Open: unsaved edits are asked about first.
    if (!portChosen() || !mayReplaceDocument())
        return;
    TransferDialog dialog(TransferDialog::Kind::Read, this);
    dialog.setPort(portLabel());
    connect(&dialog, &TransferDialog::sureClicked, &dialog, [this, &dialog] {
        auto *worker = new TransferWorker(TransferWorker::Kind::Read, portToOpen(), linkOptions(dialog));
        worker->setDocument(m_store->document());
        runTransfer(worker, &dialog, [this, &dialog](const LinkResult &result, const RadioDocument &plan) {
            if (result.status == LinkResult::PortInUse) {
                PromptDialog(result.text(), &dialog).exec(); // the user may pick another port
                return;
            }
            if (!result.ok()) {
                PromptDialog(result.text(), &dialog).exec();
                dialog.reject();
                return;
            }
            m_store->replaceDocument(plan, tr("Read from radio"));
            m_store->markSaved();
            setDocumentFile(QString()); // the radio's plan: Save must not overwrite the last file
            dialog.accept();
            reportOutcome(result);
        });
    });
    dialog.exec();
}

void MainWindow::write()
{
    commitEditors();
    if (!portChosen())
        return;
    TransferDialog dialog(TransferDialog::Kind::Write, this);
    dialog.setPort(portLabel());
    connect(&dialog, &TransferDialog::sureClicked, &dialog, [this, &dialog] {
        const Result<RadioImage> image = encodeImage(m_store->document());
        if (!image.ok()) {
            showMessage(image.error); // nothing is sent
            dialog.reject();
            return;
        }
        auto *worker = new TransferWorker(TransferWorker::Kind::Write, portToOpen(), linkOptions(dialog));
        worker->setImage(image.value);
        runTransfer(worker, &dialog, [this, &dialog](const LinkResult &result, const RadioDocument &) {
            if (result.status == LinkResult::PortInUse) {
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

void MainWindow::programSeveral()
{
    commitEditors();
    const Result<RadioImage> image = encodeImage(m_store->document());
    if (!image.ok()) {
        showMessage(image.error); // nothing is sent
        return;
    }
    QStringList ports;
    for (int i = 0; i < m_ports->count(); ++i)
        ports << m_ports->itemText(i);
    if (!selectedPort().isEmpty() && !ports.contains(selectedPort()))
        ports.prepend(selectedPort()); // typed by hand
    FleetDialog dialog(ports, image.value, this);
    dialog.setResolver([this](const QString &label, QString *error) {
        return isProvidedPort(label) ? m_extraPorts->devicePath(label, error) : label;
    });
    dialog.setDescriber([this](const QString &label) {
        return isProvidedPort(label) ? m_extraPorts->description(label) : label;
    });
    dialog.exec();
    if (m_extraPorts)
        m_extraPorts->transferFinished();
}

void MainWindow::flagWrite(bool flagOn)
{
    if (!portChosen())
        return;
    QAction *on = action(Command::FlagOn);
    QAction *off = action(Command::FlagOff);
    on->setEnabled(false);
    off->setEnabled(false);
    auto *worker = new TransferWorker(TransferWorker::Kind::Flag, portToOpen(), LinkOptions{});
    worker->setFlagOn(flagOn);
    runTransfer(worker, nullptr, [this, on, off](const LinkResult &result, const RadioDocument &) {
        on->setEnabled(true);
        off->setEnabled(true);
        if (!result.ok())
            PromptDialog(result.text(), this).exec();
        reportOutcome(result);
    });
}
