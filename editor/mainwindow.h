#pragma once

#include "editor/filecommands.h"
#include "editor/portchooser.h"
#include "editor/portprovider.h"
#include "editor/radiocommands.h"

#include <QMainWindow>
#include <array>
#include <functional>
#include <memory>
#include <utility>

class ChannelGrid;
class DifferencesPanel;
class DocumentStore;
class JobCommands;
class PlanCommands;
class QAction;
class QComboBox;
class QListWidget;
class QTabWidget;

// The main window (mainWindow): menus, the toolbar, the port selector and the three pages. Every
// command of the program starts here; the commands on ports, the radio and files are carried out by
// the helpers it holds (portChooser(), radioCommands(), fileCommands()).
class MainWindow : public QMainWindow {
    Q_OBJECT
public:
    // extraPorts, when given, adds the ports the program serves itself (the Virtual radio) after the
    // system's; without it the list holds real ports only.
    explicit MainWindow(std::unique_ptr<PortProvider> extraPorts = {}, QWidget *parent = nullptr);
    ~MainWindow() override;

    DocumentStore *store() const { return m_store; }
    ChannelGrid *grid() const { return m_grid; }
    QComboBox *portSelector() const { return m_ports->selector(); }
    PortChooser *portChooser() const { return m_ports; }
    RadioCommands *radioCommands() const { return m_radio; }
    FileCommands *fileCommands() const { return m_files; }
    // The plan check: findings, problems panel, band map and licence profile.
    PlanCommands *planCommands() const { return m_plan; }
    QTabWidget *pages() const { return m_pages; }
    // The commands of the menus and the toolbar; each has one action, shared by both.
    enum class Command {
        New,
        Open,
        Save,
        SaveAs,
        Exit,
        Read,
        Write,
        ChannelPage,
        FunctionPage,
        DtmfPage,
        Help,
        About,
        Remarks,
        FlagOn,
        FlagOff,
        Password,
        MenuBarExit, // the menu bar's own "Exit(&X)"
        SortByReceive,
        Find,
        FindNext,
        Import, // channels from a CSV channel table
        Export, // the channels as a CSV channel table
        Print,
        ExportPdf,
        CompareWithFile,
        CompareWithRadio,
        ProgramSeveral,
        CommandCount // how many there are; stays last and names no command
    };
    Q_ENUM(Command)
    QAction *action(Command command) const;

    // The port list's own (see PortChooser).
    QString selectedPort() const { return m_ports->selectedPort(); }
    QString portToOpen() { return m_ports->portToOpen(); }
    void refreshPorts() { m_ports->refreshPorts(); }
    void setPortLister(PortChooser::PortLister lister) { m_ports->setPortLister(std::move(lister)); }
    QString portLabel() const { return m_ports->portLabel(); }
    // True while a command on the radio runs.
    bool isTransferRunning() const { return m_radio->isRunning(); }

    // The file commands without their dialogs (see FileCommands).
    bool importFile(const QString &path) { return m_files->importFile(path); }
    bool exportFile(const QString &path) { return m_files->exportFile(path); }
    bool saveFile(const QString &path) { return m_files->saveFile(path); }
    bool newDocument() { return m_files->newDocument(); }
    QString documentFile() const { return m_files->documentFile(); }
    void openRecentFile(const QString &path) { m_files->openRecentFile(path); }
    ChannelSheet::Heading sheetHeading() const { return m_files->sheetHeading(); }
    bool exportPdf(const QString &path) { return m_files->exportPdf(path); }
    bool compareWithFile(const QString &path) { return m_files->compareWithFile(path); }

    // Lists the differences from the document to what `against` names, and marks the differing
    // channel cells until the next edit.
    void showDifferences(const QList<DocumentDiff::Difference> &differences, const QString &against);
    // The list of the last comparison (null before the first); choosing an entry goes to its place.
    QListWidget *differencesList() const;
    // Shows the page of a difference and puts the cursor on its cell or control.
    void goToDifference(const DocumentDiff::Difference &difference);
    // Shows the channel page with the cursor on a channel's cell, scrolled into view.
    void goToCell(int channel, ChannelColumn column);

    // The caption the login gives (the company name), shown as typed; the unsaved-changes mark
    // still follows it.
    void setCaption(const QString &caption);
    // Hooks for the access layer, which builds on the editor and not the other way round. The Exit
    // commands close only when confirmExit returns true; every close, the close box included, goes
    // ahead only when closeGuard returns true. Unset hooks let the window close.
    void setExitConfirmation(std::function<bool()> confirmExit) { m_confirmExit = std::move(confirmExit); }
    void setCloseGuard(std::function<bool()> closeGuard) { m_closeGuard = std::move(closeGuard); }
    // New, Open and Read replace a document that has unsaved changes only when replaceGuard returns true
    // (the changes were saved or may go). Unset, they replace it.
    void setReplaceGuard(std::function<bool()> replaceGuard)
    {
        m_files->setReplaceGuard(std::move(replaceGuard));
    }

public slots:
    // The commands of the menus (see FileCommands and RadioCommands).
    void open() { m_files->open(); }
    bool save() { return m_files->save(); }
    bool saveAs() { return m_files->saveAs(); }
    void read() { m_radio->read(); }
    void write() { m_radio->write(); }
    void importChannels() { m_files->importChannels(); }
    void exportChannels() { m_files->exportChannels(); }
    void printSheet() { m_files->printSheet(); }
    void exportPdfAs() { m_files->exportPdfAs(); }
    void compareWithChosenFile() { m_files->compareWithChosenFile(); }
    void compareWithRadio();
    void programSeveral() { m_radio->programSeveral(); }
    // "Exit" and "Exit(X)": asks through the exit confirmation, then closes.
    void exitProgram();
    // Asks what to look for (a frequency or a name), then goes to the next channel that has it.
    void find();
    // Looks again for what was last sought, from the current cell on.
    void findNext();

signals:
    // The commands whose windows live in the access layer.
    void helpRequested();      // "Help"
    void aboutRequested();     // Help menu "About"
    void remarksRequested();   // Help menu "Remarks"
    void passwordRequested();  // "Password"
    void userGuideRequested(); // Help menu "User guide"

protected:
    void closeEvent(QCloseEvent *event) override;

private:
    void createActions();
    void createMenus();
    void createPages();
    // The one callback every command runs first: a value still in a cell editor is an edit too.
    void commitEditors();
    void updateCaption();

    DocumentStore *m_store;
    ChannelGrid *m_grid = nullptr;
    QTabWidget *m_pages = nullptr;
    PortChooser *m_ports;
    FileCommands *m_files = nullptr;
    RadioCommands *m_radio = nullptr;
    JobCommands *m_jobs = nullptr;
    PlanCommands *m_plan = nullptr;
    DifferencesPanel *m_differences = nullptr; // made on the first comparison
    std::array<QAction *, std::size_t(Command::CommandCount)> m_actions{};
    bool m_closeWhenIdle = false; // a close waits for the running command
    QString m_caption;            // the company name, or the program's name before the login
    QString m_sought;             // what Find last looked for
    std::function<bool()> m_confirmExit;
    std::function<bool()> m_closeGuard;
};
