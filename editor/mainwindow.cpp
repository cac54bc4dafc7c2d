#include "editor/mainwindow.h"

#include "codec/blockmap.h"
#include "codec/imageencoder.h"
#include "editor/channelgrid.h"
#include "editor/channeltablemodel.h"
#include "editor/documentstore.h"
#include "editor/dualaudiogrouppage.h"
#include "editor/languagemenu.h"
#include "editor/fleetdialog.h"
#include "editor/optionpanels.h"
#include "editor/promptdialog.h"
#include "editor/recentfiles.h"
#include "editor/savename.h"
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
#include <QDockWidget>
#include <QFileDialog>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QInputDialog>
#include <QLabel>
#include <QListWidget>
#include <QMenuBar>
#include <QMessageBox>
#include <QPushButton>
#include <QPrintPreviewDialog>
#include <QPrinter>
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

const char *const kMessageTitle = QT_TRANSLATE_NOOP("MainWindow", "提示");
// The two filters differ by a blank, as they always have.
const char *const kOpenFilter = QT_TRANSLATE_NOOP("MainWindow", "Batch Files (*.dat)");
const char *const kSaveFilter = QT_TRANSLATE_NOOP("MainWindow", "Batch Files(*.dat)");
const char *const kJsonFilter = QT_TRANSLATE_NOOP("MainWindow", "JSON documents (*.json)");
const char *const kCsvFilter = QT_TRANSLATE_NOOP("MainWindow", "CSV channel tables (*.csv)");
// How many refused rows the import report lists before it sends the reader to the details.
constexpr int kListedRows = 20;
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
const QString kJsonSuffix = QStringLiteral("json");
const QString kCsvSuffix = QStringLiteral("csv");

// "1 channel", "3 channels".
QString counted(int count, const QString &one, const QString &many)
{
    return QStringLiteral("%1 %2").arg(count).arg(count == 1 ? one : many);
}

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
    // A long account (a backup's path at its end) is cut off at the window's edge: it is there whole
    // under the mouse.
    connect(statusBar(), &QStatusBar::messageChanged, statusBar(), &QWidget::setToolTip);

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
    auto *portLabel = new QLabel(tr("&Port:"), central); // Alt+P reaches the box from anywhere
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
    m_pages->addTab(m_grid, tr("&Channel editor"));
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
    lazyPage(tr("Function &option"),
             [this](QWidget *parent) { return new FunctionOptionPage(m_store, parent); });
    lazyPage(tr(" &Dual audio group"),
             [this](QWidget *parent) { return new DualAudioGroupPage(m_store, parent); });
    // Keys that switch pages (Ctrl+Tab, Alt+O) leave the focus on the page that went, or on a page
    // built empty a moment ago: it goes to the first control of the page shown, so that typing goes on.
    connect(m_pages, &QTabWidget::currentChanged, this, [this] {
        QWidget *page = m_pages->currentWidget();
        QWidget *focused = QApplication::focusWidget();
        const bool stays = focused && focused->isVisible() && focused != page->parentWidget() &&
                           (focused == m_pages->tabBar() || !m_pages->isAncestorOf(focused) ||
                            (page->isAncestorOf(focused) && (focused != page || page == m_grid)));
        if (stays)
            return;
        // Once a page built a moment ago shows its controls, on the next turn of the event loop.
        QMetaObject::invokeMethod(this, [this, page] {
            if (m_pages->currentWidget() != page)
                return;
            for (QWidget *w = page->nextInFocusChain(); w && w != page; w = w->nextInFocusChain()) {
                if (page->isAncestorOf(w) && w->isVisible() && w->isEnabled() && (w->focusPolicy() & Qt::TabFocus) &&
                    !w->focusProxy()) {
                    w->setFocus(Qt::TabFocusReason);
                    return;
                }
            }
            page->setFocus(Qt::TabFocusReason); // the grid
        }, Qt::QueuedConnection);
    });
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
        {Command::New, QT_TR_NOOP("New"), "newAction", QT_TR_NOOP("Start a new channel plan")},
        {Command::Open, QT_TR_NOOP("Open"), "openAction", QT_TR_NOOP("Open a channel plan file")},
        {Command::Save, QT_TR_NOOP("Save"), "saveAction", QT_TR_NOOP("Save the channel plan")},
        {Command::SaveAs, QT_TR_NOOP("Save As..."), "saveAsAction",
         QT_TR_NOOP("Save the channel plan under a new name")},
        {Command::Exit, QT_TR_NOOP("Exit"), "exitAction", QT_TR_NOOP("Close the program")},
        {Command::Read, QT_TR_NOOP("Read"), "readAction", QT_TR_NOOP("Read the channel plan from the radio")},
        {Command::Write, QT_TR_NOOP("Write"), "writeAction",
         QT_TR_NOOP("Write the channel plan to the radio")},
        {Command::ChannelPage, QT_TR_NOOP("Channel editor"), "channelPageAction",
         QT_TR_NOOP("Show the channel editor")},
        {Command::FunctionPage, QT_TR_NOOP("Function option"), "functionPageAction",
         QT_TR_NOOP("Show the function options")},
        {Command::DualAudioPage, QT_TR_NOOP("Dual audio group"), "dualAudioPageAction",
         QT_TR_NOOP("Show the dual audio groups")},
        {Command::Help, QT_TR_NOOP("Help"), "helpAction", QT_TR_NOOP("Show the help")},
        {Command::About, QT_TR_NOOP("About"), "aboutAction", QT_TR_NOOP("About this program")},
        {Command::Remarks, QT_TR_NOOP("Remarks"), "remarksAction",
         QT_TR_NOOP("Set the company name shown in the captions")},
        {Command::FlagOn, QT_TR_NOOP("On"), "flagOnAction", QT_TR_NOOP("Set the radio's on/off flag to On")},
        {Command::FlagOff, QT_TR_NOOP("OFF"), "flagOffAction",
         QT_TR_NOOP("Set the radio's on/off flag to OFF")},
        {Command::Password, QT_TR_NOOP("Password"), "passwordAction",
         QT_TR_NOOP("Change the login password")},
        {Command::MenuBarExit, QT_TR_NOOP("Exit(&X)"), "menuBarExitAction", QT_TR_NOOP("Close the program")},
        {Command::SortByReceive, QT_TR_NOOP("Sort by receive frequency"), "sortByReceiveAction",
         QT_TR_NOOP("Sort the selected channels, or all of them, by receiving frequency")},
        {Command::Find, QT_TR_NOOP("Find..."), "findAction", QT_TR_NOOP("Find a channel by frequency or name")},
        {Command::FindNext, QT_TR_NOOP("Find next"), "findNextAction",
         QT_TR_NOOP("Find the next channel with the same frequency or name")},
        {Command::Import, QT_TR_NOOP("Import..."), "importAction", QT_TR_NOOP("Take channels from a CSV channel table")},
        {Command::Export, QT_TR_NOOP("Export..."), "exportAction",
         QT_TR_NOOP("Save the channels as a CSV channel table")},
        {Command::Print, QT_TR_NOOP("Print..."), "printAction", QT_TR_NOOP("Print the channel sheet, with a preview")},
        {Command::ExportPdf, QT_TR_NOOP("Export PDF..."), "exportPdfAction",
         QT_TR_NOOP("Save the channel sheet as a PDF file")},
        {Command::CompareWithFile, QT_TR_NOOP("Compare with file..."), "compareWithFileAction",
         QT_TR_NOOP("List what differs between the channel plan and a file")},
        {Command::CompareWithRadio, QT_TR_NOOP("Compare with radio..."), "compareWithRadioAction",
         QT_TR_NOOP("Read the radio and list what differs from the channel plan")},
        {Command::ProgramSeveral, QT_TR_NOOP("Program several radios..."), "programSeveralAction",
         QT_TR_NOOP("Write the channel plan to the radios on several ports, or to one radio after another")},
    };
    for (const CommandInfo &info : commands) {
        auto *a = new QAction(tr(info.text), this);
        a->setObjectName(QLatin1String(info.name));
        a->setToolTip(tr(info.toolTip));
        a->setIconVisibleInMenu(false); // the icons are the toolbar's
        m_actions[std::size_t(info.command)] = a;
    }
    action(Command::New)->setShortcut(QKeySequence::New);
    action(Command::Open)->setShortcut(QKeySequence::Open);
    action(Command::Save)->setShortcut(QKeySequence::Save);
    action(Command::SaveAs)->setShortcut(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_S));
    action(Command::Read)->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_R));
    action(Command::Write)->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_W));
    action(Command::Find)->setShortcut(QKeySequence::Find);
    action(Command::FindNext)->setShortcut(QKeySequence::FindNext);
    action(Command::Print)->setShortcut(QKeySequence::Print);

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
    on(Command::SortByReceive, [this] { m_grid->sortChannels(ChannelColumn::Receive); });
    on(Command::Find, &MainWindow::find);
    on(Command::FindNext, &MainWindow::findNext);
    on(Command::Import, &MainWindow::importChannels);
    on(Command::Export, &MainWindow::exportChannels);
    on(Command::Print, &MainWindow::printSheet);
    on(Command::ExportPdf, &MainWindow::exportPdfAs);
    on(Command::CompareWithFile, &MainWindow::compareWithChosenFile);
    on(Command::CompareWithRadio, &MainWindow::compareWithRadio);

    QMenu *file = menuBar()->addMenu(tr("File(&F)"));
    file->setObjectName(QStringLiteral("fileMenu"));
    file->addActions(
        {action(Command::New), action(Command::Open), action(Command::Save), action(Command::SaveAs)});
    file->addSeparator();
    file->addActions({action(Command::Import), action(Command::Export)});
    file->addSeparator();
    m_recentMenu = file->addMenu(tr("Recent files"));
    m_recentMenu->setObjectName(QStringLiteral("recentFiles"));
    // Filled when it opens: reading the settings at start-up would only delay the window.
    connect(m_recentMenu, &QMenu::aboutToShow, this, &MainWindow::fillRecentFilesMenu);
    file->addSeparator();
    file->addActions({action(Command::Print), action(Command::ExportPdf), action(Command::CompareWithFile)});
    file->addSeparator();
    file->addAction(action(Command::Exit));

    QMenu *edit = menuBar()->addMenu(tr("Edit(&E)"));
    edit->setObjectName(QStringLiteral("editMenu"));
    QAction *undo = m_store->undoStack()->createUndoAction(this, tr("Undo"));
    undo->setShortcuts({QKeySequence::Undo});
    QAction *redo = m_store->undoStack()->createRedoAction(this, tr("Redo"));
    redo->setShortcuts({QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z), QKeySequence(Qt::CTRL | Qt::Key_Y)});
    edit->addActions({undo, redo});
    edit->addSeparator();
    edit->addActions(m_grid->editActions());
    edit->addSeparator();
    edit->addAction(action(Command::SortByReceive));
    QMenu *sortMenu = edit->addMenu(tr("Sort by column"));
    sortMenu->setObjectName(QStringLiteral("sortMenu"));
    for (int c = 1; c < kChannelColumnCount; ++c) {
        const auto column = static_cast<ChannelColumn>(c);
        sortMenu->addAction(OptionLists::channelColumn(column).caption().trimmed(), this,
                            [this, column] { m_grid->sortChannels(column); });
    }
    edit->addActions({action(Command::Find), action(Command::FindNext)});
    edit->addSeparator();
    edit->addActions({action(Command::Read), action(Command::Write), action(Command::CompareWithRadio),
                      action(Command::ProgramSeveral)});
    edit->addSeparator();
    edit->addActions(
        {action(Command::ChannelPage), action(Command::FunctionPage), action(Command::DualAudioPage)});
    // The keys of tabbed windows everywhere; the grid's own Ctrl+PgUp/PgDn were only PgUp/PgDn.
    const auto pageStep = [this, edit](const QString &text, const char *name, QList<QKeySequence> keys, int step) {
        QAction *a = edit->addAction(text, this, [this, step] {
            const int count = m_pages->count();
            m_pages->setCurrentIndex((m_pages->currentIndex() + step + count) % count);
        });
        a->setObjectName(QLatin1String(name));
        a->setShortcuts(keys);
    };
    pageStep(tr("Next page"), "nextPageAction",
             {QKeySequence(Qt::CTRL | Qt::Key_Tab), QKeySequence(Qt::CTRL | Qt::Key_PageDown)}, +1);
    pageStep(tr("Previous page"), "previousPageAction",
             {QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Tab), QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Backtab),
              QKeySequence(Qt::CTRL | Qt::Key_PageUp)},
             -1);

    QMenu *help = menuBar()->addMenu(tr("Help(&H)"));
    help->setObjectName(QStringLiteral("helpMenu"));
    help->addActions({action(Command::Help), action(Command::About), action(Command::Remarks)});
    help->addSeparator();
    QAction *guide = help->addAction(tr("User guide"), this, &MainWindow::userGuideRequested);
    guide->setObjectName(QStringLiteral("userGuideAction"));
    guide->setShortcut(QKeySequence::HelpContents);
    addLanguageMenu(help, this);
    menuBar()->addAction(action(Command::MenuBarExit));

    QToolBar *toolbar = addToolBar(tr("Toolbar1"));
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
    QString error;
    const QString device = deviceOf(port, &error);
    // A real port is its own device: only a provided one can fail to give one.
    if (device.isEmpty() && !port.isEmpty())
        showMessage(tr("The virtual radio could not start: %1").arg(error));
    return device;
}

bool MainWindow::isProvidedPort(const QString &port) const
{
    return m_extraPorts && m_extraPorts->labels().contains(port);
}

QString MainWindow::deviceOf(const QString &port, QString *error)
{
    return isProvidedPort(port) ? m_extraPorts->devicePath(port, error) : port;
}

QString MainWindow::describePort(const QString &port) const
{
    return isProvidedPort(port) ? m_extraPorts->description(port) : port;
}

QString MainWindow::portLabel() const
{
    return describePort(selectedPort());
}

void MainWindow::refreshPorts()
{
    fillPorts(m_portLister ? m_portLister() : SerialPorts::available());
}

void MainWindow::fillPorts(const QStringList &ports)
{
    QString choice = selectedPort(); // typed or picked, it stays
    if (choice.isEmpty()) {
        // A port typed by hand (a pseudo-terminal, a /dev/serial/by-id link) is not listed, yet it
        // is the one the user works with while it is there.
        const QString last = QSettings().value(kLastPortKey).toString();
        choice = ports.contains(last) || (!last.isEmpty() && QFileInfo::exists(last)) ? last : ports.value(0);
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
    // A failure is said in a prompt that goes once read; the status bar keeps it in one line.
    statusBar()->showMessage(result.ok() ? result.summary
                                         : result.text().replace(QLatin1Char('\n'), QLatin1Char(' ')));
    if (!result.warning.isEmpty())
        showMessage(result.warning);
}

void MainWindow::commitEditors()
{
    m_grid->commitOpenEditor();
    // A panel text box commits when it loses the focus. The keys go back where they were (to the
    // grid for a cell's box, which closes): left with no control, they would go to the port box
    // once the command's dialog closes, and the next digits typed would change the port.
    if (QWidget *focused = QApplication::focusWidget()) {
        const bool inGrid = m_grid->isAncestorOf(focused);
        focused->clearFocus();
        (inGrid ? static_cast<QWidget *>(m_grid) : focused)->setFocus(Qt::OtherFocusReason);
    }
}

void MainWindow::showMessage(const QString &text)
{
    QMessageBox box(QMessageBox::NoIcon, tr(kMessageTitle), text, QMessageBox::Ok, this);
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
    statusBar()->clearMessage(); // what it said was about the plan that has gone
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

void MainWindow::find()
{
    m_pages->setCurrentIndex(0);
    QInputDialog dialog(this);
    dialog.setObjectName(QStringLiteral("findDialog"));
    dialog.setWindowTitle(tr("Find"));
    dialog.setLabelText(tr("Frequency or name:"));
    dialog.setTextValue(m_sought);
    if (dialog.exec() != QDialog::Accepted || dialog.textValue().trimmed().isEmpty())
        return;
    m_sought = dialog.textValue().trimmed();
    findNext();
}

void MainWindow::findNext()
{
    if (m_sought.isEmpty()) {
        find();
        return;
    }
    m_pages->setCurrentIndex(0);
    m_grid->setFocus(); // the found cell's editor takes it over
    const std::optional<ChannelEdits::Found> found = m_grid->findNext(m_sought);
    if (!found) {
        statusBar()->clearMessage();
        showMessage(tr("No channel has \"%1\" as its frequency or name.").arg(m_sought));
        return;
    }
    // For a while only: it says where the search went, not what the document holds.
    constexpr int kFoundShownMs = 10000;
    const QString where = found->wrapped ? tr("Found \"%1\" in channel %2, searching on from channel 1.")
                                         : tr("Found \"%1\" in channel %2.");
    statusBar()->showMessage(where.arg(m_sought).arg(found->cell.row), kFoundShownMs);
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
    const QString path = QFileDialog::getOpenFileName(this, tr("Open"), m_lastPath,
                                                      tr(kOpenFilter) + QStringLiteral(";;") + tr(kJsonFilter));
    if (path.isEmpty())
        return;
    m_lastPath = path;
    loadFile(path);
}

bool MainWindow::loadFile(const QString &path)
{
    // A .dat file decodes onto the plan as it stands; a JSON document, which may list only some
    // fields, fills the start-up plan, as the command line reads it, so that nothing of the plan
    // it replaces lingers.
    RadioDocument document = DocumentFile::formatOf(path) == DocumentFile::Format::Json ? RadioDocument::startup()
                                                                                          : m_store->document();
    const DocumentFile::Loaded loaded = DocumentFile::load(path, document);
    if (!loaded.ok()) {
        showMessage(loaded.error);
        return false;
    }
    m_store->replaceDocument(document, tr("Open %1").arg(displayText(QFileInfo(path).fileName())));
    statusBar()->clearMessage(); // what it said was about the plan that has gone
    RecentFiles().add(path);
    if (DocumentFile::formatOf(path) == DocumentFile::Format::Csv) {
        // A channel table typed into Open holds no settings: saved in place, it would drop the
        // function options, the frequency mode and the DTMF groups. Save asks for a plan's name.
        m_store->markModified();
        setDocumentFile(QString());
        return true;
    }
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
    const QString path = askSavePath(m_filePath.isEmpty() ? m_lastPath : m_filePath);
    return !path.isEmpty() && saveFile(path);
}

QString MainWindow::askSavePath(const QString &start)
{
    const bool json = DocumentFile::formatOf(start) == DocumentFile::Format::Json;
    const QString path =
        SaveName::ask(this, tr("Save"), start,
                      {{tr(kSaveFilter), kDatSuffix}, {tr(kJsonFilter), kJsonSuffix}}, json ? 1 : 0);
    if (!path.isEmpty())
        m_lastPath = path;
    return path;
}

MainWindow::NamesChoice MainWindow::askAboutNames(const QString &note)
{
    QMessageBox box(QMessageBox::Warning, tr(kMessageTitle),
                    note + QStringLiteral("\n\n") + tr("Save a JSON document with the names as well?"),
                    QMessageBox::NoButton, this);
    box.setObjectName(QStringLiteral("namesLeftOutBox"));
    QPushButton *json = box.addButton(tr("Also save a JSON document..."), QMessageBox::AcceptRole);
    json->setObjectName(QStringLiteral("alsoJsonButton"));
    QPushButton *datOnly = box.addButton(tr("Save without names"), QMessageBox::DestructiveRole);
    datOnly->setObjectName(QStringLiteral("withoutNamesButton"));
    box.addButton(QMessageBox::Cancel)->setObjectName(QStringLiteral("cancelButton"));
    box.setDefaultButton(json);
    box.exec();
    if (box.clickedButton() == json)
        return NamesChoice::AlsoJson;
    return box.clickedButton() == datOnly ? NamesChoice::WithoutNames : NamesChoice::Cancel;
}

bool MainWindow::saveFile(const QString &path)
{
    commitEditors();
    // A .dat file has no room for names: say so before they are left behind.
    NamesChoice names = NamesChoice::WithoutNames;
    if (const QString note = DocumentFile::namesLeftOut(path, m_store->document()); !note.isEmpty()) {
        names = askAboutNames(note);
        if (names == NamesChoice::Cancel)
            return false;
    }
    if (!writeFile(path))
        return false;
    if (names == NamesChoice::AlsoJson) {
        const QString json = askSavePath(QFileInfo(path).dir().filePath(QFileInfo(path).completeBaseName() +
                                                                         QStringLiteral(".json")));
        // The JSON document is the plan's own file from now on, so that Save keeps the names. Without
        // it the names are kept nowhere: the plan stays marked as changed, so closing still asks.
        if (json.isEmpty() || !writeFile(json))
            m_store->markModified();
    }
    return true;
}

bool MainWindow::writeFile(const QString &path)
{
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
    options.backupRead = dialog.backupRead();
    return options;
}

void MainWindow::read()
{
    // A read replaces the whole plan, like Open: unsaved edits are asked about first.
    if (!portChosen() || !mayReplaceDocument())
        return;
    readRadio({}, [this](const RadioDocument &plan) {
        m_store->replaceDocument(plan, tr("Read from radio"));
        m_store->markSaved();
        setDocumentFile(QString()); // the radio's plan: Save must not overwrite the last file
    });
}

void MainWindow::readRadio(const QString &question, const ReadDone &done)
{
    TransferDialog dialog(TransferDialog::Kind::Read, this);
    if (!question.isEmpty())
        dialog.setQuestion(question);
    dialog.setPort(portLabel());
    connect(&dialog, &TransferDialog::sureClicked, &dialog, [this, &dialog, done] {
        const QString device = portToOpen();
        if (device.isEmpty())
            return; // said why; the dialog stays for another port or Cancel
        auto *worker = new TransferWorker(TransferWorker::Kind::Read, device, linkOptions(dialog));
        worker->setDocument(m_store->document());
        runTransfer(worker, &dialog, [this, &dialog, done](const LinkResult &result, const RadioDocument &plan) {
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
        const QString device = portToOpen();
        if (device.isEmpty())
            return; // said why; the dialog stays for another port or Cancel
        auto *worker = new TransferWorker(TransferWorker::Kind::Write, device, linkOptions(dialog));
        worker->setImage(image.value);
        runTransfer(worker, &dialog, [this, &dialog](const LinkResult &result, const RadioDocument &) {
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
    dialog.setResolver([this](const QString &label, QString *error) { return deviceOf(label, error); });
    dialog.setDescriber([this](const QString &label) { return describePort(label); });
    dialog.exec();
    if (m_extraPorts)
        m_extraPorts->transferFinished();
    // What the dialog counted outlives it, failures above all.
    if (dialog.radiosDone() > 0)
        statusBar()->showMessage(dialog.statusLabel()->text());
}

void MainWindow::flagWrite(bool flagOn)
{
    if (!portChosen())
        return;
    const QString device = portToOpen();
    if (device.isEmpty())
        return; // said why
    QAction *on = action(Command::FlagOn);
    QAction *off = action(Command::FlagOff);
    on->setEnabled(false);
    off->setEnabled(false);
    auto *worker = new TransferWorker(TransferWorker::Kind::Flag, device, LinkOptions{});
    worker->setFlagOn(flagOn);
    runTransfer(worker, nullptr, [this, on, off](const LinkResult &result, const RadioDocument &) {
        on->setEnabled(true);
        off->setEnabled(true);
        if (!result.ok())
            PromptDialog(result.text(), this).exec();
        reportOutcome(result);
    });
}

void MainWindow::importChannels()
{
    commitEditors();
    const QString path = QFileDialog::getOpenFileName(this, tr("Import"), m_lastPath, tr(kCsvFilter));
    if (path.isEmpty())
        return;
    m_lastPath = path;
    importFile(path);
}

bool MainWindow::importFile(const QString &path)
{
    commitEditors();
    const QString name = displayText(QFileInfo(path).fileName());
    const Result<QByteArray> bytes = readWholeFile(path, DocumentFile::readLimit(DocumentFile::Format::Csv));
    if (!bytes.ok()) {
        showMessage(bytes.error);
        return false;
    }

    const int current = m_grid->currentIndex().isValid() ? m_grid->currentIndex().row() + 1 : 1;
    QMessageBox ask(QMessageBox::Question, tr(kMessageTitle),
                    tr("Import the channels of %1. Each row replaces the channel it names; the other "
                       "channels stay as they are.")
                        .arg(name),
                    QMessageBox::NoButton, this);
    ask.setObjectName(QStringLiteral("importChoiceBox"));
    QPushButton *keep = ask.addButton(tr("Keep the file's channel numbers"), QMessageBox::AcceptRole);
    keep->setObjectName(QStringLiteral("keepNumbersButton"));
    QPushButton *renumber =
        ask.addButton(tr("In file order from channel %1").arg(current), QMessageBox::AcceptRole);
    renumber->setObjectName(QStringLiteral("renumberButton"));
    ask.addButton(QMessageBox::Cancel)->setObjectName(QStringLiteral("cancelButton"));
    ask.setDefaultButton(keep);
    ask.exec();
    if (ask.clickedButton() != keep && ask.clickedButton() != renumber)
        return false;

    // Read as the command line does with --skip-invalid: the same rows are taken or refused, and the
    // refused ones are put to the user before anything is applied.
    CsvDocument::Options options;
    options.skipInvalid = true;
    options.renumber = ask.clickedButton() == renumber;
    options.firstChannel = current;
    RadioDocument document = m_store->document();
    const Result<CsvDocument::Report> read = CsvDocument::read(bytes.value, document, options);
    if (!read.ok()) {
        showMessage(read.error);
        return false;
    }
    const CsvDocument::Report &report = read.value;
    if (report.refusedCount > 0 && !takeRowsThatFit(name, report))
        return false;
    if (report.imported > 0)
        m_store->changeChannels(document.channels, tr("Import %1").arg(name));
    const QString done = tr("%1 imported from %2.").arg(counted(report.imported, tr("channel"), tr("channels")), name);
    if (report.refusedCount == 0 && !report.notes.isEmpty())
        showMessage(done + QStringLiteral("\n\n") + report.notes.join(QLatin1Char('\n')));
    statusBar()->showMessage(done);
    return report.imported > 0;
}

bool MainWindow::takeRowsThatFit(const QString &name, const CsvDocument::Report &report)
{
    QStringList shown = report.refused.mid(0, kListedRows);
    if (report.refusedCount > kListedRows)
        shown << tr("... and %1 more (see the details).").arg(report.refusedCount - kListedRows);
    QString text = tr("The radio cannot hold %1 of %2:").arg(counted(report.refusedCount, tr("row"), tr("rows")), name) +
                   QLatin1Char('\n') + shown.join(QLatin1Char('\n'));
    if (!report.notes.isEmpty())
        text += QStringLiteral("\n\n") + report.notes.join(QLatin1Char('\n'));
    QMessageBox box(QMessageBox::Warning, tr(kMessageTitle), text, QMessageBox::NoButton, this);
    box.setObjectName(QStringLiteral("importReportBox"));
    if (report.refusedCount > kListedRows)
        box.setDetailedText((CsvDocument::refusals(report) + report.notes).join(QLatin1Char('\n')));
    QPushButton *take = nullptr;
    if (report.imported > 0) {
        take = box.addButton(report.imported == 1 ? tr("Import the row that fits")
                                                  : tr("Import the %1 rows that fit").arg(report.imported),
                             QMessageBox::AcceptRole);
        take->setObjectName(QStringLiteral("importFitButton"));
    }
    QPushButton *cancel = box.addButton(tr("Import nothing"), QMessageBox::RejectRole);
    cancel->setObjectName(QStringLiteral("cancelButton"));
    box.setDefaultButton(cancel);
    box.exec();
    return take && box.clickedButton() == take;
}

void MainWindow::exportChannels()
{
    commitEditors();
    const QString path = SaveName::ask(this, tr("Export"), m_filePath.isEmpty() ? m_lastPath : m_filePath,
                                       {{tr(kCsvFilter), kCsvSuffix}}, 0);
    if (path.isEmpty())
        return;
    m_lastPath = path;
    exportFile(path);
}

bool MainWindow::exportFile(const QString &path)
{
    commitEditors();
    // Whatever the name ends in, the file is a channel table: that is what the user asked for.
    const QByteArray csv = CsvDocument::write(m_store->document());
    if (const Status written = writeFileAtomically(path, csv); !written.ok()) {
        showMessage(written.error);
        return false;
    }
    const int rows = int(csv.count("\r\n")) - 1;
    if (const QString note = CsvDocument::channelsLeftOut(m_store->document()); !note.isEmpty())
        showMessage(note);
    statusBar()->showMessage(
        tr("%1 exported to %2.").arg(counted(rows, tr("channel"), tr("channels")), displayText(QFileInfo(path).fileName())));
    return true;
}

ChannelSheet::Heading MainWindow::sheetHeading() const
{
    return {m_caption, QFileInfo(m_filePath).fileName(), QDate::currentDate()};
}

void MainWindow::printSheet()
{
    commitEditors();
    QPrinter printer(QPrinter::HighResolution);
    printer.setPageLayout(ChannelSheet::pageLayout());
    printer.setDocName(m_caption);
    QPrintPreviewDialog preview(&printer, this);
    preview.setObjectName(QStringLiteral("printPreview"));
    preview.setWindowTitle(tr("Print the channel sheet"));
    connect(&preview, &QPrintPreviewDialog::paintRequested, this, [this](QPrinter *target) {
        if (!ChannelSheet::print(m_store->document(), sheetHeading(), target))
            showMessage(tr("The printer could not be started."));
    });
    preview.exec();
}

void MainWindow::exportPdfAs()
{
    commitEditors();
    const QString path = SaveName::ask(this, tr("Export PDF"), m_filePath.isEmpty() ? m_lastPath : m_filePath,
                                       {{tr("PDF files (*.pdf)"), QStringLiteral("pdf")}}, 0);
    if (!path.isEmpty())
        exportPdf(path);
}

bool MainWindow::exportPdf(const QString &path)
{
    commitEditors();
    const Status written = ChannelSheet::writePdf(path, m_store->document(), sheetHeading());
    if (!written.ok()) {
        showMessage(written.error);
        return false;
    }
    statusBar()->showMessage(tr("The channel sheet was saved as %1.").arg(displayPath(path)));
    return true;
}

void MainWindow::compareWithChosenFile()
{
    commitEditors();
    const QString path = QFileDialog::getOpenFileName(this, tr("Compare with file"), m_lastPath,
                                                      tr("Channel plans (*.dat *.json *.csv)"));
    if (path.isEmpty())
        return;
    m_lastPath = path;
    compareWithFile(path);
}

bool MainWindow::compareWithFile(const QString &path)
{
    commitEditors();
    RadioDocument other = RadioDocument::startup();
    const DocumentFile::Loaded loaded = DocumentFile::load(path, other);
    if (!loaded.ok()) {
        showMessage(loaded.error);
        return false;
    }
    // A file that was not whole is still compared, as far as it goes; the user is told what it
    // left out, which then shows among the differences as start-up values.
    if (!loaded.value.isEmpty())
        showMessage(loaded.value);
    showDifferences(DocumentDiff::compare(m_store->document(), other, DocumentDiff::holdsOf(DocumentFile::formatOf(path))),
                    displayText(QFileInfo(path).fileName()));
    return true;
}

void MainWindow::compareWithRadio()
{
    commitEditors();
    if (!portChosen())
        return;
    readRadio(tr("Do you want to Read the radio and compare it with this channel plan?\nNothing is written to the "
                 "radio."),
              [this](const RadioDocument &radio) {
                  showDifferences(DocumentDiff::compare(m_store->document(), radio, DocumentDiff::kRadioHolds),
                                  tr("the radio on %1").arg(portLabel()));
              });
}

void MainWindow::showDifferences(const QList<DocumentDiff::Difference> &differences, const QString &against)
{
    if (!m_differencesPanel) {
        m_differencesPanel = new QDockWidget(tr("Differences"), this);
        m_differencesPanel->setObjectName(QStringLiteral("differencesPanel"));
        auto *holder = new QWidget(m_differencesPanel);
        auto *layout = new QVBoxLayout(holder);
        layout->setContentsMargins(4, 4, 4, 4);
        m_differencesSummary = new QLabel(holder);
        m_differencesSummary->setObjectName(QStringLiteral("differencesSummary"));
        m_differencesSummary->setWordWrap(true);
        m_differences = new QListWidget(holder);
        m_differences->setObjectName(QStringLiteral("differencesList"));
        layout->addWidget(m_differencesSummary);
        layout->addWidget(m_differences);
        m_differencesPanel->setWidget(holder);
        addDockWidget(Qt::BottomDockWidgetArea, m_differencesPanel);
        // A strip under the grid, not half the window: the grid is what the user works in.
        resizeDocks({m_differencesPanel}, {fontMetrics().height() * 10}, Qt::Vertical);
        // Moving through the list with the keys goes along, as clicking does.
        connect(m_differences, &QListWidget::currentRowChanged, this, [this](int row) {
            if (row >= 0 && row < m_differenceList.size())
                goToDifference(m_differenceList.at(row));
        });
        connect(m_differences, &QListWidget::itemActivated, this, [this](QListWidgetItem *item) {
            const int row = m_differences->row(item);
            if (row >= 0 && row < m_differenceList.size())
                goToDifference(m_differenceList.at(row));
        });
    }
    m_differenceList = differences;
    {
        const QSignalBlocker quiet(m_differences); // filling the list is not choosing an entry
        m_differences->clear();
        for (const DocumentDiff::Difference &d : differences)
            m_differences->addItem(d.shownLine());
    }
    const QString howMany = differences.size() == 1 ? tr("1 value differs")
                                                    : tr("%1 values differ").arg(differences.size());
    m_differencesSummary->setText(
        differences.isEmpty()
            ? tr("This channel plan and %1 are the same.").arg(against)
            : tr("%1 between this channel plan (left) and %2 (right). Choose one to go to it; the channel "
                 "cells that differ stay marked until the next edit.")
                  .arg(howMany, against));
    QList<QModelIndex> cells;
    for (const DocumentDiff::Difference &d : differences) {
        if (d.section == DocumentDiff::Section::Channels)
            cells << m_grid->model()->index(d.channel - 1, d.field);
    }
    m_grid->channelModel()->markCells(cells);
    m_differencesPanel->show();
    m_differencesPanel->raise();
}

void MainWindow::goToDifference(const DocumentDiff::Difference &difference)
{
    const auto focusControl = [this](int page, const QString &name) {
        m_pages->setCurrentIndex(page); // builds the page the first time
        auto *control = m_pages->widget(page)->findChild<QWidget *>(name);
        if (!control)
            return;
        control->setFocus(Qt::OtherFocusReason);
        // A group code is shown in a label, which shows no focus: its text is selected instead.
        if (auto *label = qobject_cast<QLabel *>(control))
            label->setSelection(0, int(label->text().size()));
    };
    switch (difference.section) {
    case DocumentDiff::Section::Channels: {
        m_pages->setCurrentIndex(0);
        const QModelIndex cell = m_grid->model()->index(difference.channel - 1, difference.field);
        m_grid->setCurrentIndex(cell);
        m_grid->scrollTo(cell);
        m_grid->setFocus(Qt::OtherFocusReason);
        break;
    }
    case DocumentDiff::Section::FunctionOptions:
        focusControl(1, OptionLists::functionOption(static_cast<FunctionOption>(difference.field)).control);
        break;
    case DocumentDiff::Section::FrequencyMode:
        focusControl(1, OptionLists::frequencyModeField(static_cast<FrequencyModeField>(difference.field)).control);
        break;
    case DocumentDiff::Section::DtmfGroups:
        focusControl(2, QStringLiteral("groupCode%1").arg(difference.field + 1));
        break;
    }
}
