#pragma once

#include "codec/licence.h"
#include "codec/optionlists.h"

#include <QCoreApplication>
#include <QObject>
#include <functional>

class BandMapDialog;
class ChannelTableModel;
class DocumentStore;
class PlanChecker;
class ProblemsPanel;
class QAction;
class QLabel;
class QMainWindow;
class QMenu;
class QMenuBar;

// The plan check in the window: the findings kept in step with the plan, marked in the grid and
// counted in the status bar; the problems panel and the band map, made when first shown; and the
// commands on the plan's licence profile (open, open one of the dealer's, edit, save, remove).
class PlanCommands : public QObject {
    Q_DECLARE_TR_FUNCTIONS(MainWindow)
public:
    struct Window {
        QMainWindow *window;
        DocumentStore *store;
        ChannelTableModel *model;
        std::function<void()> commitEditors;
        // Shows the channel page and puts the cursor on the cell.
        std::function<void(int channel, ChannelColumn column)> goToCell;
    };
    explicit PlanCommands(Window window);

    PlanChecker *checker() const { return m_checker; }
    // Null until first shown.
    ProblemsPanel *problemsPanel() const { return m_panel; }
    BandMapDialog *bandMap() const { return m_bandMap; }
    QLabel *statusCounts() const { return m_counts; }

    // The "Plan check(&K)" menu, put before `before` (appended when null).
    QMenu *addMenu(QMenuBar *bar, QAction *before);
    // Where a dealer's install keeps licence profiles (*.json): offered in a submenu and as the
    // open dialog's first folder. "" or a folder that is not there: none.
    void setLicencePresetFolder(const QString &folder);
    QString licencePresetFolder() const { return m_presetFolder; }

    void showProblems();
    void showBandMap();
    void openLicence();
    // Takes the profile in path (a profile file, or a JSON plan's profile) as the plan's; a refusal
    // is shown. True when taken.
    bool openLicenceFile(const QString &path);
    void saveLicence();
    bool saveLicenceFile(const QString &path);
    void editLicence();
    void removeLicence();

private:
    void findingsChanged();
    void updateLicenceActions();
    void fillPresetMenu();
    QStringList presetProfiles() const;
    void showStatus(const QString &text);
    // "licence L-1234 (Acme)", as far as the profile names itself.
    static QString profileName(const LicenceProfile &licence);

    Window m_window;
    PlanChecker *m_checker;
    ProblemsPanel *m_panel = nullptr;
    BandMapDialog *m_bandMap = nullptr;
    QLabel *m_counts;
    QMenu *m_presetMenu = nullptr;
    QAction *m_saveLicence = nullptr;
    QAction *m_removeLicence = nullptr;
    QString m_presetFolder;
    QString m_lastPath;
};
