#pragma once

#include "codec/radiodocument.h"
#include "editor/portprovider.h"
#include "files/csvdocument.h"
#include "files/documentdiff.h"
#include "link/radiolink.h"
#include "sheet/channelsheet.h"

#include <QMainWindow>

#include <array>
#include <functional>
#include <memory>
#include <utility>

class ChannelGrid;
class DocumentStore;
class QAction;
class QComboBox;
class QDockWidget;
class QLabel;
class QListWidget;
class QMenu;
class QTabWidget;
class QThread;
class TransferDialog;
class TransferWorker;

// The main window (mainWindow): menus, the toolbar, the port selector and the three pages. Every
// command of the program starts here.
class MainWindow : public QMainWindow {
    Q_OBJECT
public:
    // extraPorts, when given, adds the ports the program serves itself (the Virtual radio) after the
    // system's; without it the list holds real ports only.
    explicit MainWindow(std::unique_ptr<PortProvider> extraPorts = {}, QWidget *parent = nullptr);
    ~MainWindow() override;

    DocumentStore *store() const { return m_store; }
    ChannelGrid *grid() const { return m_grid; }
    QComboBox *portSelector() const { return m_ports; }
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
        DualAudioPage,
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
        Import,      // channels from a CSV channel table
        Export,      // the channels as a CSV channel table
        Print,
        ExportPdf,
        CompareWithFile,
        CompareWithRadio,
        ProgramSeveral,
        CommandCount // how many there are; stays last and names no command
    };
    Q_ENUM(Command)
    QAction *action(Command command) const;

    // The port the user chose or typed, "" when there is none.
    QString selectedPort() const;
    // The device a command opens: the selected port, or the device behind a provided port.
    QString portToOpen();
    // Lists the ports the system reports, in natural order, and the provided ports after them. The
    // port chosen stays chosen; with none, the last real port used (listed, or typed and still
    // there), else the first one; with no real port, nothing (a provided port is only ever chosen
    // by the user).
    void refreshPorts();
    // Where refreshPorts() asks for the ports; the system's list unless a test gives its own.
    void setPortLister(std::function<QStringList()> lister) { m_portLister = std::move(lister); }
    // The port as the dialogs and messages name it (a provided port says what it is).
    QString portLabel() const;
    // True while a command on the radio runs.
    bool isTransferRunning() const { return !m_transfers.isEmpty(); }

    // The file commands without their dialogs. Each returns true when it did its work; a refusal
    // or failure has been shown to the user. newDocument asks first (the replace guard) when the
    // document has unsaved changes.
    // Import without the file dialog: path, then the questions. True when channels were replaced.
    bool importFile(const QString &path);
    bool exportFile(const QString &path);
    // Saving a plan with channel names to a .dat file first says that the names are left out and
    // offers to save a JSON document as well; the .dat file is written unless the user cancels.
    bool saveFile(const QString &path);
    bool newDocument();
    // The file the document was last opened from or saved to ("" for none): Save writes there.
    QString documentFile() const { return m_filePath; }
    // Opens a file of the "Recent files" menu; one that has gone is taken off the list, with a word.
    void openRecentFile(const QString &path);

    // The channel sheet's title (the company name), file name and date.
    ChannelSheet::Heading sheetHeading() const;
    // Writes the channel sheet of the document to path as PDF; a failure has been shown.
    bool exportPdf(const QString &path);
    // Compares the document with a file and lists the differences; a file that is refused has been
    // shown. True when the file was compared.
    bool compareWithFile(const QString &path);
    // Lists the differences from the document to what `against` names, and marks the differing
    // channel cells until the next edit.
    void showDifferences(const QList<DocumentDiff::Difference> &differences, const QString &against);
    // The list of the last comparison (null before the first); choosing an entry goes to its place.
    QListWidget *differencesList() const { return m_differences; }
    // Shows the page of a difference and puts the cursor on its cell or control.
    void goToDifference(const DocumentDiff::Difference &difference);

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
    void setReplaceGuard(std::function<bool()> replaceGuard) { m_replaceGuard = std::move(replaceGuard); }

public slots:
    // Asks first (the replace guard) when the document has unsaved changes, then for the file. A
    // file that was not whole says what it left as it was, and the document stays marked as
    // changed, with no file of its own.
    void open();
    // Writes the document's own file in place; without one, asks for a name as Save As does.
    bool save();
    // Always asks for a name; a name that does not end in ".dat" or ".json" gets the chosen
    // filter's extension.
    bool saveAs();
    void read();
    void write();
    // Asks for a CSV file, then whether its rows keep their channel numbers or go in file order
    // from the current channel, and replaces the channels it names, as one undo step. Rows the
    // radio cannot hold are listed; the user may take the rows that fit or nothing.
    void importChannels();
    // Writes the channels in use to a CSV file the user names.
    void exportChannels();
    // The channel sheet in a print preview, from which it is printed.
    void printSheet();
    // Asks for a name, then writes the channel sheet as PDF.
    void exportPdfAs();
    // Asks for a file, then compares.
    void compareWithChosenFile();
    // Reads the radio (nothing is written to it) and compares it with the document.
    void compareWithRadio();
    // Edit > Program several radios...: the plan into the radios on several ports.
    void programSeveral();
    // "Exit" and "Exit(X)": asks through the exit confirmation, then closes.
    void exitProgram();
    // Asks what to look for (a frequency or a name), then goes to the next channel that has it.
    void find();
    // Looks again for what was last sought, from the current cell on.
    void findNext();

signals:
    // The commands whose windows live in the access layer.
    void helpRequested();     // "Help"
    void aboutRequested();    // Help menu "About"
    void remarksRequested();  // Help menu "Remarks"
    void passwordRequested(); // "Password"
    void userGuideRequested(); // Help menu "User guide"

protected:
    void closeEvent(QCloseEvent *event) override;

private:
    void createActions();
    void fillPorts(const QStringList &ports);
    void fillRecentFilesMenu();
    void createPages();
    void flagWrite(bool flagOn);
    using TransferDone = std::function<void(const LinkResult &, const RadioDocument &)>;
    // Runs the worker in a thread of its own; done runs here when it has finished.
    void runTransfer(TransferWorker *worker, TransferDialog *dialog, const TransferDone &done);
    // False, having said why, when no port is chosen.
    bool portChosen();
    // After a transfer: a warning in a message box, the account in the status bar.
    void reportOutcome(const LinkResult &result);
    LinkOptions linkOptions(const TransferDialog &dialog) const;
    void showMessage(const QString &text);
    void commitEditors();
    // False when the user kept unsaved changes that New or Open would have replaced.
    bool mayReplaceDocument();
    bool loadFile(const QString &path);
    // Asks for a name to save under, starting at start; "" when the user cancels. The name ends in
    // the extension of the type it is saved as (.dat or .json).
    QString askSavePath(const QString &start);
    // Saves to path as it stands; on success the file is the plan's own.
    bool writeFile(const QString &path);
    enum class NamesChoice { AlsoJson, WithoutNames, Cancel };
    // The import report: every refused row and what was not kept. True when the user takes the
    // rows that fit.
    bool takeRowsThatFit(const QString &name, const CsvDocument::Report &report);
    NamesChoice askAboutNames(const QString &note);
    using ReadDone = std::function<void(const RadioDocument &)>;
    // Asks, reads the radio on the chosen port and hands over what it holds.
    void readRadio(const QString &question, const ReadDone &done);
    void setDocumentFile(const QString &path);
    void updateCaption();

    DocumentStore *m_store;
    ChannelGrid *m_grid = nullptr;
    QComboBox *m_ports = nullptr;
    QTabWidget *m_pages = nullptr;
    std::array<QAction *, std::size_t(Command::CommandCount)> m_actions{};
    bool isProvidedPort(const QString &port) const;
    // The device a port stands for: a provided port's device ("" with the reason when it cannot
    // start), a real port itself.
    QString deviceOf(const QString &port, QString *error);
    // A port as the dialogs and messages name it: a provided port says what it is.
    QString describePort(const QString &port) const;

    std::unique_ptr<PortProvider> m_extraPorts;
    std::function<QStringList()> m_portLister;
    struct RunningTransfer {
        QThread *thread;
        TransferWorker *worker;
    };
    QList<RunningTransfer> m_transfers;
    bool m_closeWhenIdle = false; // a close waits for the running command
    QMenu *m_recentMenu = nullptr;
    QDockWidget *m_differencesPanel = nullptr;
    QLabel *m_differencesSummary = nullptr;
    QListWidget *m_differences = nullptr;
    QList<DocumentDiff::Difference> m_differenceList; // in the list's order
    QString m_lastPath; // the file dialogs start where the last one ended
    QString m_filePath; // the document's own file
    QString m_caption;  // the company name, or the program's name before the login
    QString m_sought;   // what Find last looked for
    std::function<bool()> m_confirmExit;
    std::function<bool()> m_closeGuard;
    std::function<bool()> m_replaceGuard;
};
