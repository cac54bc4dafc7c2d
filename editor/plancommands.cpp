/*
 * Carries out the plan-check commands of the main window: the plan check menu, the problems panel,
 * the band map, and opening, editing, saving and removing the store's licence profile. A
 * PlanChecker it owns produces the findings, and findingsChanged hands them to the channel model,
 * the status-bar counts label and whichever of the panel and band map have been made. Both windows
 * are made only on first use. Licence changes go through the store, whose licenceChanged signal
 * both re-runs the check and enables or disables the save and remove actions. addMenu must run
 * before the licence actions and preset submenu exist; until then the code checks them for null.
 */
#include "editor/plancommands.h"

#include "editor/bandmapdialog.h"
#include "editor/channeltablemodel.h"
#include "editor/commandaction.h"
#include "editor/documentstore.h"
#include "editor/licencedialog.h"
#include "editor/planchecker.h"
#include "editor/problemspanel.h"
#include "editor/savename.h"
#include "editor/usermessage.h"
#include "files/atomicfile.h"
#include "files/displaytext.h"
#include "files/licencefile.h"

#include <QAction>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QLabel>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QStatusBar>
#include <QTreeWidget>

namespace {

// The filter is only marked for translation here under the MainWindow context; it is translated
// where the open dialog is shown.
const char *const kProfileFilter =
    QT_TRANSLATE_NOOP("MainWindow", "Licence profiles and JSON plans (*.json)");
// A profile file may be a whole plan: far larger than any profile, far below anything else.
constexpr qint64 kProfileReadLimit = 4 * 1024 * 1024;

} // namespace

// m_window is initialised before the checker and the label, which both use it.
PlanCommands::PlanCommands(Window window)
    : QObject(window.window), m_window(std::move(window)), m_checker(new PlanChecker(m_window.store, this)),
      m_counts(new QLabel(m_window.window))
{
    m_counts->setObjectName(QStringLiteral("planCheckCounts"));
    m_window.window->statusBar()->addPermanentWidget(m_counts);
    connect(m_checker, &PlanChecker::findingsChanged, this, &PlanCommands::findingsChanged);
    connect(m_window.store, &DocumentStore::licenceChanged, this, &PlanCommands::updateLicenceActions);
    // Fills the counts label and the model once at start, since the checker emits only when
    // findings change.
    findingsChanged();
}

QString PlanCommands::profileName(const LicenceProfile &licence)
{
    // For example, number "A-12" with customer "Port" gives "licence A-12 (Port)"; with no number
    // the customer alone is not shown.
    if (!licence.number.isEmpty() && !licence.customer.isEmpty())
        return tr("licence %1 (%2)").arg(licence.number, licence.customer);
    if (!licence.number.isEmpty())
        return tr("licence %1").arg(licence.number);
    return tr("the licence profile");
}

void PlanCommands::showStatus(const QString &text)
{
    m_window.window->statusBar()->showMessage(text);
}

void PlanCommands::findingsChanged()
{
    const QList<PlanCheck::Finding> &findings = m_checker->findings();
    // The panel and band map are refreshed only once made; each is filled when it is first
    // created.
    m_window.model->setFindings(findings);
    m_counts->setText(tr("Plan check: %1").arg(ProblemsPanel::countsText(findings)));
    if (m_panel)
        m_panel->showFindings(findings);
    if (m_bandMap) {
        const DocumentStore *store = m_window.store;
        m_bandMap->setPlan(
            BandMap::planOf(store->document(), store->hasLicence() ? &store->licence() : nullptr, findings));
    }
}

QMenu *PlanCommands::addMenu(QMenuBar *bar, QAction *before)
{
    auto *menu = new QMenu(tr("Plan check(&K)"), bar);
    menu->setObjectName(QStringLiteral("planCheckMenu"));
    // With no `before` action the menu goes at the end of the menu bar.
    before ? bar->insertMenu(before, menu) : bar->addMenu(menu);
    const auto add = [this, menu](const QString &text, const char *name, const QString &toolTip,
                                  void (PlanCommands::*run)(), const QList<QKeySequence> &keys = {}) {
        QAction *a = makeCommandAction(this, text, name, toolTip, keys);
        connect(a, &QAction::triggered, this, run);
        menu->addAction(a);
        return a;
    };
    add(tr("&Problems"), "problemsAction",
        tr("Show the plan check's findings: what to look at before writing"), &PlanCommands::showProblems,
        {QKeySequence(Qt::Key_F8)});
    add(tr("&Band map..."), "bandMapAction",
        tr("Show the channels on a frequency axis, with the licence's ranges and the findings"),
        &PlanCommands::showBandMap);
    menu->addSeparator();
    add(tr("&Open licence profile..."), "openLicenceAction",
        tr("Check the plan against a licence profile file, or the profile of a JSON plan"),
        &PlanCommands::openLicence);
    // The submenu is refilled each time it opens, so it follows the preset folder as it is now.
    m_presetMenu = menu->addMenu(tr("&Dealer's licence profiles"));
    m_presetMenu->setObjectName(QStringLiteral("presetLicenceMenu"));
    m_presetMenu->setToolTipsVisible(true);
    connect(m_presetMenu, &QMenu::aboutToShow, this, &PlanCommands::fillPresetMenu);
    add(tr("&Edit licence profile..."), "editLicenceAction",
        tr("Enter or change the customer, the licence and the frequencies it allows"),
        &PlanCommands::editLicence);
    m_saveLicence =
        add(tr("&Save licence profile..."), "saveLicenceAction",
            tr("Save the plan's licence profile in a file of its own"), &PlanCommands::saveLicence);
    m_removeLicence = add(tr("&Remove licence profile"), "removeLicenceAction",
                          tr("Check the plan without a licence"), &PlanCommands::removeLicence);
    // The actions now exist, so they take the store's current state; the folder may have been set
    // before the menu was built, so its visibility is set now too.
    updateLicenceActions();
    setLicencePresetFolder(m_presetFolder);
    return menu;
}

void PlanCommands::updateLicenceActions()
{
    const bool has = m_window.store->hasLicence();
    // Both are null until addMenu has run, yet licenceChanged is connected from the constructor
    // on.
    for (QAction *a : {m_saveLicence, m_removeLicence}) {
        if (a)
            a->setEnabled(has);
    }
}

void PlanCommands::setLicencePresetFolder(const QString &folder)
{
    m_presetFolder = folder;
    // The submenu stays hidden while the folder holds no profile.
    if (m_presetMenu)
        m_presetMenu->menuAction()->setVisible(!presetProfiles().isEmpty());
}

QStringList PlanCommands::presetProfiles() const
{
    if (m_presetFolder.isEmpty())
        return {};
    const QDir folder(m_presetFolder);
    QStringList paths;
    // Only readable .json files are offered, sorted by name.
    for (const QString &name :
         folder.entryList({QStringLiteral("*.json")}, QDir::Files | QDir::Readable, QDir::Name))
        paths << folder.filePath(name);
    return paths;
}

void PlanCommands::fillPresetMenu()
{
    m_presetMenu->clear();
    for (const QString &path : presetProfiles()) {
        QAction *a = m_presetMenu->addAction(displayText(QFileInfo(path).completeBaseName()));
        a->setToolTip(QDir::toNativeSeparators(path));
        connect(a, &QAction::triggered, this, [this, path] { openLicenceFile(path); });
    }
    // Files may disappear after the visibility check, so an empty menu shows a disabled
    // placeholder rather than nothing.
    if (m_presetMenu->isEmpty())
        m_presetMenu->addAction(tr("(none)"))->setEnabled(false);
}

void PlanCommands::showProblems()
{
    // Made once and filled here; after that findingsChanged keeps it up to date.
    if (!m_panel) {
        m_panel = new ProblemsPanel(m_window.window, m_window.goToCell);
        m_panel->showFindings(m_checker->findings());
    }
    m_panel->show();
    m_panel->raise();
    m_panel->list()->setFocus(Qt::OtherFocusReason);
}

void PlanCommands::showBandMap()
{
    // Commits the editors so the map shows a value still being typed.
    m_window.commitEditors();
    if (!m_bandMap) {
        m_bandMap = new BandMapDialog(
            [this](int channel) {
                m_window.goToCell(channel, ChannelColumn::Receive);
                m_window.window->activateWindow();
            },
            m_window.window);
        // Fills the new map at once rather than waiting for the next change in the findings.
        findingsChanged();
    }
    m_bandMap->show();
    m_bandMap->raise();
    m_bandMap->activateWindow();
}

void PlanCommands::openLicence()
{
    m_window.commitEditors();
    // The preset folder is the starting place while it has profiles; otherwise the last licence
    // file used.
    const QString start = !presetProfiles().isEmpty() ? m_presetFolder : m_lastPath;
    const QString path =
        QFileDialog::getOpenFileName(m_window.window, tr("Open licence profile"), start, tr(kProfileFilter));
    if (path.isEmpty())
        return;
    m_lastPath = path;
    openLicenceFile(path);
}

bool PlanCommands::openLicenceFile(const QString &path)
{
    const Result<QByteArray> bytes = readWholeFile(path, kProfileReadLimit);
    // A read failure is passed on as a refused result, so one message covers both the file and the
    // profile being refused.
    const Result<LicenceProfile> read =
        bytes.ok() ? LicenceFile::read(bytes.value) : Result<LicenceProfile>::refused(bytes.error);
    if (!read.ok()) {
        UserMessage::show(m_window.window, tr("%1 was not taken as the licence profile: %2")
                                               .arg(displayText(QFileInfo(path).fileName()), read.error));
        return false;
    }
    // The store's licenceChanged makes the checker run again and updates the licence actions.
    m_window.store->setLicence(read.value);
    showStatus(tr("The plan is checked against %1 from %2.")
                   .arg(profileName(read.value), displayText(QFileInfo(path).fileName())));
    return true;
}

void PlanCommands::saveLicence()
{
    m_window.commitEditors();
    if (!m_window.store->hasLicence())
        return;
    const LicenceProfile &licence = m_window.store->licence();
    const QString base = licence.number.isEmpty() ? tr("licence") : licence.number;
    // The home path gets a trailing slash so dir() returns home itself; a last path of
    // /plans/old.json with number A-12 gives /plans/A-12.json.
    const QString near = QFileInfo(m_lastPath.isEmpty() ? QDir::homePath() + QLatin1Char('/') : m_lastPath)
                             .dir()
                             .filePath(base + QStringLiteral(".json"));
    const QString path = SaveName::ask(m_window.window, tr("Save licence profile"), near,
                                       {{tr("Licence profiles (*.json)"), QStringLiteral("json")}}, 0);
    if (path.isEmpty())
        return;
    m_lastPath = path;
    saveLicenceFile(path);
}

bool PlanCommands::saveLicenceFile(const QString &path)
{
    // Written atomically, so a failed write leaves any earlier file whole.
    if (const Status written = writeFileAtomically(path, LicenceFile::write(m_window.store->licence()));
        !written.ok()) {
        UserMessage::show(m_window.window, written.error);
        return false;
    }
    showStatus(tr("The licence profile was saved as %1.").arg(displayPath(path)));
    return true;
}

void PlanCommands::editLicence()
{
    m_window.commitEditors();
    LicenceDialog dialog(m_window.store->licence(), m_window.window);
    // Only an accepted dialog changes the store; Cancel leaves the profile as it was.
    if (dialog.exec() == QDialog::Accepted)
        m_window.store->setLicence(dialog.licence());
}

void PlanCommands::removeLicence()
{
    if (!m_window.store->hasLicence())
        return;
    // The name is taken before the profile is cleared, since the message needs it afterwards.
    const QString name = profileName(m_window.store->licence());
    m_window.store->setLicence({});
    showStatus(tr("The plan is no longer checked against %1.").arg(name));
}
