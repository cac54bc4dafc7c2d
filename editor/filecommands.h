#pragma once

#include "files/csvdocument.h"
#include "files/documentdiff.h"
#include "sheet/channelsheet.h"

#include <QCoreApplication>
#include <QObject>
#include <functional>

class DocumentStore;
class QMainWindow;
class QMenu;

namespace SaveName {
struct Type;
}

// The commands on files: the plan's own file, the guard against replacing unsaved work, recent
// files, New, Open, Save, Save As, Import and Export of a CSV channel table, the channel sheet
// (print and PDF) and Compare with file. The path-taking functions are the commands without their
// file dialogs; each returns true when it did its work, a refusal or failure having been shown.
class FileCommands : public QObject {
    Q_DECLARE_TR_FUNCTIONS(MainWindow)
public:
    // What the commands need of the window they serve.
    struct Window {
        QMainWindow *window;
        DocumentStore *store;
        std::function<void()> commitEditors;
        // The channel an import in file order starts at (1 for the first).
        std::function<int()> currentChannel;
        // The company name: the channel sheet's title.
        std::function<QString()> caption;
        // After the plan's own file has changed (the window's caption names it).
        std::function<void()> fileChanged;
        std::function<void(const QList<DocumentDiff::Difference> &, const QString &against)> showDifferences;
    };

    explicit FileCommands(Window window);

    // New, Open and Read replace a document that has unsaved changes only when the guard returns
    // true (the changes were saved or may go). Unset, they replace it.
    void setReplaceGuard(std::function<bool()> replaceGuard) { m_replaceGuard = std::move(replaceGuard); }
    // False when the user kept unsaved changes that a new plan would have replaced.
    bool mayReplaceDocument();
    // The file the document was last opened from or saved to ("" for none): Save writes there.
    QString documentFile() const { return m_filePath; }
    void setDocumentFile(const QString &path);
    // Filled each time it opens: reading the settings at start-up would only delay the window.
    void setRecentFilesMenu(QMenu *menu);

    bool newDocument();
    // Asks first (the replace guard) when the document has unsaved changes, then for the file. A
    // file that was not whole says what it left as it was, and the document stays marked as
    // changed, with no file of its own.
    void open();
    // Opens a file of the "Recent files" menu; one that has gone is taken off the list, with a word.
    void openRecentFile(const QString &path);
    // Writes the document's own file in place; without one, asks for a name as Save As does.
    bool save();
    // Always asks for a name; a name that does not end in ".dat" or ".json" gets the chosen
    // filter's extension.
    bool saveAs();
    // Saving a plan with channel names to a .dat file first says that the names are left out and
    // offers to save a JSON document as well; the .dat file is written unless the user cancels.
    bool saveFile(const QString &path);
    // Asks for a CSV file, then whether its rows keep their channel numbers or go in file order
    // from the current channel, and replaces the channels it names, as one undo step. Rows the
    // radio cannot hold are listed; the user may take the rows that fit or nothing.
    void importChannels();
    bool importFile(const QString &path);
    // Writes the channels in use to a CSV file the user names.
    void exportChannels();
    bool exportFile(const QString &path);
    // The channel sheet in a print preview, from which it is printed.
    void printSheet();
    // The channel sheet's title (the company name), file name and date.
    ChannelSheet::Heading sheetHeading() const;
    void exportPdfAs();
    bool exportPdf(const QString &path);
    void compareWithChosenFile();
    // A file that is refused has been shown; true when the file was compared.
    bool compareWithFile(const QString &path);

private:
    // Asks for a file to read, starting where the last file dialog ended; "" when the user cancels.
    QString askOpenPath(const QString &title, const QString &filter);
    // Where a dialog for a file to write starts: the plan's own file, else where the last one ended.
    QString startPath() const { return m_filePath.isEmpty() ? m_lastPath : m_filePath; }
    // Asks for a name to save under, starting at start; the name ends in the extension of the type
    // it is saved as. "" when the user cancels.
    QString askSavePath(const QString &title, const QString &start, const QList<SaveName::Type> &types,
                        qsizetype chosen = 0);
    // Asks for a plan's name to save under (.dat or .json), starting at start.
    QString askPlanPath(const QString &start);
    bool loadFile(const QString &path);
    // Saves to path as it stands; on success the file is the plan's own.
    bool writeFile(const QString &path);
    enum class NamesChoice { AlsoJson, WithoutNames, Cancel };
    // What a .dat file leaves out (either note may be ""): save a JSON document as well, without, or not at
    // all.
    NamesChoice askAboutNames(const QString &namesNote, const QString &licenceNote);
    // The import report: every refused row and what was not kept. True when the user takes the
    // rows that fit.
    bool takeRowsThatFit(const QString &name, const CsvDocument::Report &report);
    void fillRecentFilesMenu();
    void showMessage(const QString &text);
    void showStatus(const QString &text);

    Window m_window;
    std::function<bool()> m_replaceGuard;
    QMenu *m_recentMenu = nullptr;
    QString m_lastPath; // the file dialogs start where the last one ended
    QString m_filePath; // the document's own file
};
