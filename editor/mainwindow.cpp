#include "editor/mainwindow.h"

#include "editor/channelgrid.h"
#include "editor/channeltablemodel.h"
#include "editor/commandaction.h"
#include "editor/differencespanel.h"
#include "editor/documentstore.h"
#include "editor/dtmfgrouppage.h"
#include "editor/jobcommands.h"
#include "editor/jobreportcommand.h"
#include "editor/languagemenu.h"
#include "editor/optionpanels.h"
#include "editor/planchecker.h"
#include "editor/plancommands.h"
#include "editor/usermessage.h"
#include "editor/windowfit.h"
#include "files/displaytext.h"
#include "link/serialports.h"

#include <QAccessible>
#include <QApplication>
#include <QCloseEvent>
#include <QComboBox>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QInputDialog>
#include <QLabel>
#include <QMenuBar>
#include <QStatusBar>
#include <QStyle>
#include <QTabWidget>
#include <QToolBar>
#include <QUndoStack>
#include <QVBoxLayout>
#include <future>

namespace {

// A text for the caption: "[*]" is Qt's mark placeholder; doubled, it shows as typed.
QString forCaption(const QString &text)
{
    QString shown = text;
    return shown.replace(QStringLiteral("[*]"), QStringLiteral("[*][*]"));
}

} // namespace

MainWindow::MainWindow(std::unique_ptr<PortProvider> extraPorts, QWidget *parent)
    : QMainWindow(parent), m_store(new DocumentStore(this)),
      m_ports(new PortChooser(std::move(extraPorts), this))
{
    setObjectName(QStringLiteral("mainWindow"));
    m_caption = QApplication::applicationName();
    connect(m_store, &DocumentStore::modifiedChanged, this, &QWidget::setWindowModified);
    // A long account (a backup's path at its end) is cut off at the window's edge: it is there whole
    // under the mouse.
    connect(statusBar(), &QStatusBar::messageChanged, statusBar(), &QWidget::setToolTip);
    // The grip is for the mouse alone, and a screen reader finds no role for it: the window's edges
    // resize it as well.
    statusBar()->setSizeGripEnabled(false);
    // The account at the end of every command is said here. Qt before 6.8 has no announcement for
    // screen readers: the bar's name follows its message, and the name change is what they are sent.
    statusBar()->setAccessibleName(tr("Status"));
    connect(statusBar(), &QStatusBar::messageChanged, statusBar(), [this](const QString &message) {
        statusBar()->setAccessibleName(message.isEmpty() ? tr("Status") : message);
        QAccessibleEvent changed(statusBar(), QAccessible::NameChanged);
        QAccessible::updateAccessibility(&changed);
    });

    // Start-up order: the panels come up on their defaults (the store starts so), the grid numbers
    // its rows, no cell editor is open, then the ports are listed.
    // Asking the system for its ports walks every terminal device; let that run beside building
    // the window. The list is still filled before the window shows.
    auto ports = std::async(std::launch::async, &SerialPorts::available);
    createPages();
    const auto showDifferences = [this](const QList<DocumentDiff::Difference> &differences,
                                        const QString &against) {
        this->showDifferences(differences, against);
    };
    m_files = new FileCommands(
        {this, m_store, [this] { commitEditors(); },
         [this] { return m_grid->currentIndex().isValid() ? m_grid->currentIndex().row() + 1 : 1; },
         [this] { return m_caption; }, [this] { updateCaption(); }, showDifferences});
    updateCaption();
    m_jobs = new JobCommands(this, m_store, [this] { return m_files->documentFile(); });
    m_jobs->setReport([this] { JobReportCommand::run(this, JobCommands::logFolder(), m_caption); });
    m_radio = new RadioCommands({this, m_store, m_ports, [this] { commitEditors(); },
                                 [this] { return m_files->mayReplaceDocument(); },
                                 [this] { m_files->setDocumentFile(QString()); },
                                 [this] { return m_plan->checker()->findings(); }, &JobCommands::logPath,
                                 [this] {
                                     return m_jobs->job();
                                 }});
    m_radio->setWhenIdle([this] {
        if (!m_closeWhenIdle)
            return;
        m_closeWhenIdle = false;
        QMetaObject::invokeMethod(this, &QWidget::close, Qt::QueuedConnection);
    });
    m_plan = new PlanCommands({this, m_store, m_grid->channelModel(), [this] { commitEditors(); },
                               [this](int channel, ChannelColumn column) {
                                   goToCell(channel, column);
                               }});
    createActions();
    createMenus();
    m_ports->fillPorts(ports.get());
    m_grid->setFocus(); // the grid, not the port box, takes the keys at start
    fitWindowToScreen(this, sizeHint().expandedTo(QSize(1180, 680)));
}

MainWindow::~MainWindow()
{
    // A command still running when the window goes (the program ending some other way) is let
    // finish before anything it reports to goes.
    delete m_radio;
}

void MainWindow::createPages()
{
    auto *central = new QWidget(this);
    auto *layout = new QVBoxLayout(central);

    auto *portRow = new QHBoxLayout;
    auto *portLabel = new QLabel(tr("&Port:"), central); // Alt+P reaches the box from anywhere
    portLabel->setObjectName(QStringLiteral("portCaption"));
    m_ports->selector()->setParent(central);
    portLabel->setBuddy(m_ports->selector());
    portRow->addWidget(portLabel);
    portRow->addWidget(m_ports->selector());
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
        connect(m_pages, &QTabWidget::currentChanged, holder,
                [holder, holderLayout, index, build](int current) {
                    if (current == index && holderLayout->isEmpty())
                        holderLayout->addWidget(build(holder));
                });
    };
    lazyPage(tr("Function &option"),
             [this](QWidget *parent) { return new FunctionOptionPage(m_store, parent); });
    lazyPage(tr(" &Dual audio group"),
             [this](QWidget *parent) { return new DtmfGroupPage(m_store, parent); });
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
        QMetaObject::invokeMethod(
            this,
            [this, page] {
                if (m_pages->currentWidget() != page)
                    return;
                for (QWidget *w = page->nextInFocusChain(); w && w != page; w = w->nextInFocusChain()) {
                    if (page->isAncestorOf(w) && w->isVisible() && w->isEnabled() &&
                        (w->focusPolicy() & Qt::TabFocus) && !w->focusProxy()) {
                        w->setFocus(Qt::TabFocusReason);
                        return;
                    }
                }
                page->setFocus(Qt::TabFocusReason); // the grid
            },
            Qt::QueuedConnection);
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
        std::function<void()> run;
        QList<QKeySequence> keys = {};
    };
    const auto page = [this](int index) {
        return [this, index] {
            m_pages->setCurrentIndex(index);
            // Ctrl+1 from the port box: the keys go on in the grid, as the command says.
            if (index == 0)
                m_grid->setFocus(Qt::ShortcutFocusReason);
        };
    };
    const auto flag = [this](bool on) {
        return [this, on] {
            m_radio->writeFlag(on, {action(Command::FlagOn), action(Command::FlagOff)});
        };
    };
    const CommandInfo commands[] = {
        {Command::New,
         QT_TR_NOOP("New"),
         "newAction",
         QT_TR_NOOP("Start a new channel plan"),
         [this] { m_files->newDocument(); },
         {QKeySequence::New}},
        {Command::Open,
         QT_TR_NOOP("Open"),
         "openAction",
         QT_TR_NOOP("Open a channel plan file"),
         [this] { m_files->open(); },
         {QKeySequence::Open}},
        {Command::Save,
         QT_TR_NOOP("Save"),
         "saveAction",
         QT_TR_NOOP("Save the channel plan"),
         [this] { m_files->save(); },
         {QKeySequence::Save}},
        {Command::SaveAs,
         QT_TR_NOOP("Save As..."),
         "saveAsAction",
         QT_TR_NOOP("Save the channel plan under a new name"),
         [this] { m_files->saveAs(); },
         {QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_S)}},
        {Command::Exit, QT_TR_NOOP("E&xit"), "exitAction", QT_TR_NOOP("Close the program"),
         [this] {
             exitProgram();
         }},
        {Command::Read,
         QT_TR_NOOP("Read"),
         "readAction",
         QT_TR_NOOP("Read the channel plan from the radio"),
         [this] { m_radio->read(); },
         {QKeySequence(Qt::CTRL | Qt::Key_R)}},
        {Command::Write,
         QT_TR_NOOP("Write"),
         "writeAction",
         QT_TR_NOOP("Write the channel plan to the radio"),
         [this] { m_radio->write(); },
         {QKeySequence(Qt::CTRL | Qt::Key_W)}},
        // Ctrl and the page's place: the tabs' own Alt keys are the pages' mnemonics already.
        {Command::ChannelPage,
         QT_TR_NOOP("Channel editor"),
         "channelPageAction",
         QT_TR_NOOP("Show the channel editor"),
         page(0),
         {QKeySequence(Qt::CTRL | Qt::Key_1)}},
        {Command::FunctionPage,
         QT_TR_NOOP("Function option"),
         "functionPageAction",
         QT_TR_NOOP("Show the function options"),
         page(1),
         {QKeySequence(Qt::CTRL | Qt::Key_2)}},
        {Command::DtmfPage,
         QT_TR_NOOP("Dual audio group"),
         "dualAudioPageAction",
         QT_TR_NOOP("Show the dual audio groups"),
         page(2),
         {QKeySequence(Qt::CTRL | Qt::Key_3)}},
        {Command::Help, QT_TR_NOOP("&Help"), "helpAction", QT_TR_NOOP("Show the help"),
         [this] {
             emit helpRequested();
         }},
        {Command::About, QT_TR_NOOP("&About"), "aboutAction", QT_TR_NOOP("About this program"),
         [this] {
             emit aboutRequested();
         }},
        {Command::Remarks, QT_TR_NOOP("&Remarks"), "remarksAction",
         QT_TR_NOOP("Set the company name shown in the captions"),
         [this] {
             emit remarksRequested();
         }},
        {Command::FlagOn, QT_TR_NOOP("&On"), "flagOnAction", QT_TR_NOOP("Set the radio's on/off flag to On"),
         flag(true)},
        {Command::FlagOff, QT_TR_NOOP("O&FF"), "flagOffAction",
         QT_TR_NOOP("Set the radio's on/off flag to OFF"), flag(false)},
        {Command::Password, QT_TR_NOOP("&Password"), "passwordAction",
         QT_TR_NOOP("Change the login password"),
         [this] {
             emit passwordRequested();
         }},
        {Command::MenuBarExit, QT_TR_NOOP("Exit(&X)"), "menuBarExitAction", QT_TR_NOOP("Close the program"),
         [this] {
             exitProgram();
         }},
        {Command::SortByReceive, QT_TR_NOOP("&Sort by receive frequency"), "sortByReceiveAction",
         QT_TR_NOOP("Sort the selected channels, or all of them, by receiving frequency"),
         [this] {
             m_grid->sortChannels(ChannelColumn::Receive);
         }},
        {Command::Find,
         QT_TR_NOOP("Find..."),
         "findAction",
         QT_TR_NOOP("Find a channel by frequency or name"),
         [this] { find(); },
         {QKeySequence::Find}},
        {Command::FindNext,
         QT_TR_NOOP("Find next"),
         "findNextAction",
         QT_TR_NOOP("Find the next channel with the same frequency or name"),
         [this] { findNext(); },
         {QKeySequence::FindNext}},
        {Command::Import, QT_TR_NOOP("&Import..."), "importAction",
         QT_TR_NOOP("Take channels from a CSV channel table"),
         [this] {
             m_files->importChannels();
         }},
        {Command::Export, QT_TR_NOOP("&Export..."), "exportAction",
         QT_TR_NOOP("Save the channels as a CSV channel table"),
         [this] {
             m_files->exportChannels();
         }},
        {Command::Print,
         QT_TR_NOOP("Print..."),
         "printAction",
         QT_TR_NOOP("Print the channel sheet, with a preview"),
         [this] { m_files->printSheet(); },
         {QKeySequence::Print}},
        {Command::ExportPdf, QT_TR_NOOP("Export P&DF..."), "exportPdfAction",
         QT_TR_NOOP("Save the channel sheet as a PDF file"),
         [this] {
             m_files->exportPdfAs();
         }},
        {Command::CompareWithFile, QT_TR_NOOP("&Compare with file..."), "compareWithFileAction",
         QT_TR_NOOP("List what differs between the channel plan and a file"),
         [this] {
             m_files->compareWithChosenFile();
         }},
        {Command::CompareWithRadio, QT_TR_NOOP("Compare with &radio..."), "compareWithRadioAction",
         QT_TR_NOOP("Read the radio and list what differs from the channel plan"),
         [this] {
             compareWithRadio();
         }},
        {Command::ProgramSeveral, QT_TR_NOOP("Program se&veral radios..."), "programSeveralAction",
         QT_TR_NOOP("Write the channel plan to the radios on several ports, or to one radio after another"),
         [this] {
             m_radio->programSeveral();
         }},
    };
    for (const CommandInfo &info : commands) {
        QAction *a = makeCommandAction(this, tr(info.text), info.name, tr(info.toolTip), info.keys);
        a->setIconVisibleInMenu(false); // the icons are the toolbar's
        connect(a, &QAction::triggered, this, info.run);
        m_actions[std::size_t(info.command)] = a;
    }
}

void MainWindow::createMenus()
{
    QMenu *file = menuBar()->addMenu(tr("File(&F)"));
    file->setObjectName(QStringLiteral("fileMenu"));
    file->addActions(
        {action(Command::New), action(Command::Open), action(Command::Save), action(Command::SaveAs)});
    file->addSeparator();
    file->addActions({action(Command::Import), action(Command::Export)});
    file->addSeparator();
    QMenu *recent = file->addMenu(tr("Recent &files"));
    recent->setObjectName(QStringLiteral("recentFiles"));
    m_files->setRecentFilesMenu(recent);
    file->addSeparator();
    file->addActions({action(Command::Print), action(Command::ExportPdf), action(Command::CompareWithFile)});
    m_jobs->addMenu(file);
    file->addSeparator();
    file->addAction(action(Command::Exit));

    QMenu *edit = menuBar()->addMenu(tr("Edit(&E)"));
    edit->setObjectName(QStringLiteral("editMenu"));
    QAction *undo = describeCommand(m_store->undoStack()->createUndoAction(this, tr("Undo")), "undoAction",
                                    tr("Take back the last change"));
    undo->setShortcuts({QKeySequence::Undo});
    QAction *redo = describeCommand(m_store->undoStack()->createRedoAction(this, tr("Redo")), "redoAction",
                                    tr("Make the change that was taken back again"));
    redo->setShortcuts({QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z), QKeySequence(Qt::CTRL | Qt::Key_Y)});
    edit->addActions({undo, redo});
    edit->addSeparator();
    edit->addActions(m_grid->editActions());
    edit->addSeparator();
    edit->addAction(action(Command::SortByReceive));
    QMenu *sortMenu = edit->addMenu(tr("Sort by col&umn"));
    sortMenu->setObjectName(QStringLiteral("sortMenu"));
    for (int c = 1; c < kChannelColumnCount; ++c) {
        const auto column = static_cast<ChannelColumn>(c);
        const QString caption = OptionLists::channelColumn(column).caption().trimmed();
        QAction *a = makeCommandAction(sortMenu, caption,
                                       QStringLiteral("sortByColumn%1Action").arg(c).toLatin1().constData(),
                                       tr("Sort the selected channels, or all of them, by %1").arg(caption));
        connect(a, &QAction::triggered, this, [this, column] { m_grid->sortChannels(column); });
        sortMenu->addAction(a);
    }
    addMnemonics(sortMenu);
    edit->addActions({action(Command::Find), action(Command::FindNext)});
    edit->addSeparator();
    edit->addActions({action(Command::Read), action(Command::Write), action(Command::CompareWithRadio),
                      action(Command::ProgramSeveral)});
    // The toolbar's flag buttons take no focus: the menu is their way in from the keys.
    QMenu *flagMenu = edit->addMenu(tr("Radio's on/off fla&g"));
    flagMenu->setObjectName(QStringLiteral("flagMenu"));
    flagMenu->addActions({action(Command::FlagOn), action(Command::FlagOff)});
    edit->addSeparator();
    edit->addActions(
        {action(Command::ChannelPage), action(Command::FunctionPage), action(Command::DtmfPage)});
    // The keys of tabbed windows everywhere; the grid's own Ctrl+PgUp/PgDn were only PgUp/PgDn.
    const auto pageStep = [this, edit](const QString &text, const char *name, const QString &toolTip,
                                       const QList<QKeySequence> &keys, int step) {
        QAction *a = makeCommandAction(this, text, name, toolTip, keys);
        connect(a, &QAction::triggered, this, [this, step] {
            const int count = m_pages->count();
            m_pages->setCurrentIndex((m_pages->currentIndex() + step + count) % count);
        });
        edit->addAction(a);
    };
    pageStep(tr("Next page"), "nextPageAction", tr("Show the page to the right"),
             {QKeySequence(Qt::CTRL | Qt::Key_Tab), QKeySequence(Qt::CTRL | Qt::Key_PageDown)}, +1);
    pageStep(tr("Previous page"), "previousPageAction", tr("Show the page to the left"),
             {QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Tab),
              QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Backtab), QKeySequence(Qt::CTRL | Qt::Key_PageUp)},
             -1);

    m_plan->addMenu(menuBar(), nullptr);

    QMenu *help = menuBar()->addMenu(tr("Help(&H)"));
    help->setObjectName(QStringLiteral("helpMenu"));
    help->addActions(
        {action(Command::Help), action(Command::About), action(Command::Remarks), action(Command::Password)});
    help->addSeparator();
    QAction *guide = makeCommandAction(this, tr("User guide"), "userGuideAction", tr("Show the user guide"),
                                       {QKeySequence::HelpContents});
    connect(guide, &QAction::triggered, this, &MainWindow::userGuideRequested);
    help->addAction(guide);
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
        // The button's text as the radio's software showed it; the mnemonic is the menu's.
        action(command)->setIconText(withoutMnemonic(action(command)->text()));
        toolbar->addAction(action(command));
    }
}

QAction *MainWindow::action(Command command) const
{
    return m_actions[std::size_t(command)];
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

void MainWindow::setCaption(const QString &caption)
{
    m_caption = caption;
    updateCaption();
}

void MainWindow::updateCaption()
{
    // "plan.dat* - Company" once the plan has a file, "Company*" before.
    const QString file = m_files->documentFile();
    if (file.isEmpty()) {
        setWindowTitle(forCaption(m_caption) + QStringLiteral("[*]"));
        return;
    }
    setWindowTitle(forCaption(displayText(QFileInfo(file).fileName())) + QStringLiteral("[*] - ") +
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
        UserMessage::show(this, tr("No channel has \"%1\" as its frequency or name.").arg(m_sought));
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
    if (m_radio->isRunning()) {
        event->ignore();
        m_closeWhenIdle = true;
        m_radio->cancelAll();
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

void MainWindow::compareWithRadio()
{
    m_radio->compareWithRadio([this](const QList<DocumentDiff::Difference> &differences,
                                     const QString &against) { showDifferences(differences, against); });
}

void MainWindow::showDifferences(const QList<DocumentDiff::Difference> &differences, const QString &against)
{
    if (!m_differences)
        m_differences = new DifferencesPanel(
            this, m_grid, [this](const DocumentDiff::Difference &d) { goToDifference(d); });
    m_differences->showDifferences(differences, against);
}

QListWidget *MainWindow::differencesList() const
{
    return m_differences ? m_differences->list() : nullptr;
}
void MainWindow::goToCell(int channel, ChannelColumn column)
{
    m_pages->setCurrentIndex(0);
    const QModelIndex cell = m_grid->model()->index(channel - 1, int(column));
    m_grid->setCurrentIndex(cell);
    m_grid->scrollTo(cell);
    m_grid->setFocus(Qt::OtherFocusReason);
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
    case DocumentDiff::Section::Channels:
        goToCell(difference.channel, static_cast<ChannelColumn>(difference.field));
        break;
    case DocumentDiff::Section::FunctionOptions:
        focusControl(1, OptionLists::functionOption(static_cast<FunctionOption>(difference.field)).control);
        break;
    case DocumentDiff::Section::FrequencyMode:
        focusControl(
            1, OptionLists::frequencyModeField(static_cast<FrequencyModeField>(difference.field)).control);
        break;
    case DocumentDiff::Section::DtmfGroups:
        focusControl(2, QStringLiteral("groupCode%1").arg(difference.field + 1));
        break;
    }
}
