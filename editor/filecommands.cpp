#include "editor/filecommands.h"

#include "editor/documentstore.h"
#include "editor/recentfiles.h"
#include "editor/savename.h"
#include "editor/usermessage.h"
#include "files/atomicfile.h"
#include "files/displaytext.h"
#include "files/documentfile.h"
#include "files/licencefile.h"

#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QMainWindow>
#include <QMenu>
#include <QMessageBox>
#include <QPrintPreviewDialog>
#include <QPrinter>
#include <QPushButton>
#include <QStatusBar>

namespace {

// The two filters differ by a blank, as they always have.
const char *const kOpenFilter = QT_TRANSLATE_NOOP("MainWindow", "Batch Files (*.dat)");
const char *const kSaveFilter = QT_TRANSLATE_NOOP("MainWindow", "Batch Files(*.dat)");
const char *const kJsonFilter = QT_TRANSLATE_NOOP("MainWindow", "JSON documents (*.json)");
const char *const kCsvFilter = QT_TRANSLATE_NOOP("MainWindow", "CSV channel tables (*.csv)");
// How many refused rows the import report lists before it sends the reader to the details.
constexpr int kListedRows = 20;

// "1 channel", "3 channels".
QString counted(int count, const QString &one, const QString &many)
{
    return QStringLiteral("%1 %2").arg(count).arg(count == 1 ? one : many);
}

QString shownName(const QString &path)
{
    return displayText(QFileInfo(path).fileName());
}

} // namespace

FileCommands::FileCommands(Window window)
    : QObject(window.window), m_window(std::move(window)), m_lastPath(SaveName::firstFolder())
{
}

void FileCommands::showMessage(const QString &text)
{
    UserMessage::show(m_window.window, text);
}

void FileCommands::showStatus(const QString &text)
{
    m_window.window->statusBar()->showMessage(text);
}

bool FileCommands::mayReplaceDocument()
{
    // A value still in a cell editor is an edit too; the question must see it.
    m_window.commitEditors();
    return !m_window.store->isModified() || !m_replaceGuard || m_replaceGuard();
}

void FileCommands::setDocumentFile(const QString &path)
{
    m_filePath = path;
    m_window.fileChanged();
}

QString FileCommands::askOpenPath(const QString &title, const QString &filter)
{
    const QString path = QFileDialog::getOpenFileName(m_window.window, title, m_lastPath, filter);
    if (!path.isEmpty())
        m_lastPath = path;
    return path;
}

QString FileCommands::askSavePath(const QString &title, const QString &start,
                                  const QList<SaveName::Type> &types, qsizetype chosen)
{
    const QString path = SaveName::ask(m_window.window, title, start, types, chosen);
    if (!path.isEmpty())
        m_lastPath = path;
    return path;
}

QString FileCommands::askPlanPath(const QString &start)
{
    const bool json = DocumentFile::formatOf(start) == DocumentFile::Format::Json;
    return askSavePath(tr("Save"), start,
                       {{tr(kSaveFilter), QStringLiteral("dat")}, {tr(kJsonFilter), QStringLiteral("json")}},
                       json ? 1 : 0);
}

bool FileCommands::newDocument()
{
    if (!mayReplaceDocument())
        return false;
    m_window.store->replaceDocument(RadioDocument::cleared(), tr("New"));
    m_window.store->setLicence({});
    m_window.store->markSaved();                  // a fresh plan holds nothing that could be lost
    m_window.window->statusBar()->clearMessage(); // what it said was about the plan that has gone
    setDocumentFile(QString());
    return true;
}

void FileCommands::open()
{
    if (!mayReplaceDocument())
        return;
    const QString path = askOpenPath(tr("Open"), tr(kOpenFilter) + QStringLiteral(";;") + tr(kJsonFilter));
    if (!path.isEmpty())
        loadFile(path);
}

void FileCommands::openRecentFile(const QString &path)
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

bool FileCommands::loadFile(const QString &path)
{
    DocumentStore *store = m_window.store;
    // A .dat file decodes onto the plan as it stands; a JSON document, which may list only some
    // fields, fills the start-up plan, as the command line reads it, so that nothing of the plan
    // it replaces lingers.
    RadioDocument document = DocumentFile::formatOf(path) == DocumentFile::Format::Json
                                 ? RadioDocument::startup()
                                 : store->document();
    const DocumentFile::Loaded loaded = DocumentFile::load(path, document);
    if (!loaded.ok()) {
        showMessage(loaded.error);
        return false;
    }
    // The plan's licence profile comes with it: a JSON plan may carry one, the other files none.
    const Result<std::optional<LicenceProfile>> licence = LicenceFile::loadFromPlan(path);
    if (!licence.ok()) {
        showMessage(licence.error);
        return false;
    }
    store->replaceDocument(document, tr("Open %1").arg(shownName(path)));
    store->setLicence(licence.value.value_or(LicenceProfile{}));
    m_window.window->statusBar()->clearMessage(); // what it said was about the plan that has gone
    RecentFiles().add(path);
    if (DocumentFile::formatOf(path) == DocumentFile::Format::Csv) {
        // A channel table typed into Open holds no settings: saved in place, it would drop the
        // function options, the frequency mode and the DTMF groups. Save asks for a plan's name.
        store->markModified();
        setDocumentFile(QString());
        return true;
    }
    if (!loaded.value.isEmpty()) {
        // Not what the file holds, nor whole: Save asks for a name rather than overwrite the file.
        store->markModified();
        setDocumentFile(QString());
        showMessage(loaded.value);
        return true;
    }
    store->markSaved();
    setDocumentFile(path);
    return true;
}

bool FileCommands::save()
{
    m_window.commitEditors();
    return m_filePath.isEmpty() ? saveAs() : saveFile(m_filePath);
}

bool FileCommands::saveAs()
{
    m_window.commitEditors();
    const QString path = askPlanPath(startPath());
    return !path.isEmpty() && saveFile(path);
}

FileCommands::NamesChoice FileCommands::askAboutNames(const QString &namesNote, const QString &licenceNote)
{
    // One question for all that a .dat file leaves out; the names' words stay as they always were.
    QString question = tr("Save a JSON document with the names as well?");
    QString without = tr("Save without names");
    if (namesNote.isEmpty()) {
        question = tr("Save a JSON document with the licence profile as well?");
        without = tr("Save without the profile");
    } else if (!licenceNote.isEmpty()) {
        question = tr("Save a JSON document with the names and the licence profile as well?");
        without = tr("Save without them");
    }
    QStringList notes;
    for (const QString &note : {namesNote, licenceNote}) {
        if (!note.isEmpty())
            notes << note;
    }
    QMessageBox box(QMessageBox::Warning, UserMessage::title(),
                    notes.join(QLatin1Char('\n')) + QStringLiteral("\n\n") + question, QMessageBox::NoButton,
                    m_window.window);
    box.setObjectName(QStringLiteral("namesLeftOutBox"));
    QPushButton *json = box.addButton(tr("Also save a JSON document..."), QMessageBox::AcceptRole);
    json->setObjectName(QStringLiteral("alsoJsonButton"));
    QPushButton *datOnly = box.addButton(without, QMessageBox::DestructiveRole);
    datOnly->setObjectName(QStringLiteral("withoutNamesButton"));
    box.addButton(QMessageBox::Cancel)->setObjectName(QStringLiteral("cancelButton"));
    box.setDefaultButton(json);
    box.exec();
    if (box.clickedButton() == json)
        return NamesChoice::AlsoJson;
    return box.clickedButton() == datOnly ? NamesChoice::WithoutNames : NamesChoice::Cancel;
}

bool FileCommands::saveFile(const QString &path)
{
    m_window.commitEditors();
    // A .dat file has no room for names nor for the licence profile: say so before they are left behind.
    NamesChoice names = NamesChoice::WithoutNames;
    const QString namesNote = DocumentFile::namesLeftOut(path, m_window.store->document());
    const QString licenceNote = DocumentFile::licenceLeftOut(path, m_window.store->licence());
    if (!namesNote.isEmpty() || !licenceNote.isEmpty()) {
        names = askAboutNames(namesNote, licenceNote);
        if (names == NamesChoice::Cancel)
            return false;
    }
    if (!writeFile(path))
        return false;
    if (names == NamesChoice::AlsoJson) {
        const QFileInfo saved(path);
        const QString json =
            askPlanPath(saved.dir().filePath(saved.completeBaseName() + QStringLiteral(".json")));
        // The JSON document is the plan's own file from now on, so that Save keeps the names. Without
        // it the names are kept nowhere: the plan stays marked as changed, so closing still asks.
        if (json.isEmpty() || !writeFile(json))
            m_window.store->markModified();
    }
    return true;
}

bool FileCommands::writeFile(const QString &path)
{
    const DocumentFile::Saved saved =
        DocumentFile::save(path, m_window.store->document(), m_window.store->licence());
    if (!saved.ok()) {
        showMessage(saved.error);
        return false;
    }
    m_window.store->markSaved();
    setDocumentFile(path);
    RecentFiles().add(path);
    return true;
}

void FileCommands::setRecentFilesMenu(QMenu *menu)
{
    m_recentMenu = menu;
    connect(menu, &QMenu::aboutToShow, this, &FileCommands::fillRecentFilesMenu);
}

void FileCommands::fillRecentFilesMenu()
{
    m_recentMenu->clear();
    const QStringList paths = RecentFiles().paths();
    for (int i = 0; i < paths.size(); ++i) {
        const QString &path = paths.at(i);
        QAction *a =
            m_recentMenu->addAction(QStringLiteral("&%1 %2").arg(i + 1).arg(QDir::toNativeSeparators(path)));
        connect(a, &QAction::triggered, this, [this, path] { openRecentFile(path); });
    }
    if (paths.isEmpty())
        m_recentMenu->addAction(tr("(none yet)"))->setEnabled(false);
}

void FileCommands::importChannels()
{
    m_window.commitEditors();
    const QString path = askOpenPath(tr("Import"), tr(kCsvFilter));
    if (!path.isEmpty())
        importFile(path);
}

bool FileCommands::importFile(const QString &path)
{
    m_window.commitEditors();
    const QString name = shownName(path);
    const Result<QByteArray> bytes = readWholeFile(path, DocumentFile::readLimit(DocumentFile::Format::Csv));
    if (!bytes.ok()) {
        showMessage(bytes.error);
        return false;
    }

    const int current = m_window.currentChannel();
    QMessageBox ask(QMessageBox::Question, UserMessage::title(),
                    tr("Import the channels of %1. Each row replaces the channel it names; the other "
                       "channels stay as they are.")
                        .arg(name),
                    QMessageBox::NoButton, m_window.window);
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
    RadioDocument document = m_window.store->document();
    const Result<CsvDocument::Report> read = CsvDocument::read(bytes.value, document, options);
    if (!read.ok()) {
        showMessage(read.error);
        return false;
    }
    const CsvDocument::Report &report = read.value;
    if (report.refusedCount > 0 && !takeRowsThatFit(name, report))
        return false;
    if (report.imported > 0)
        m_window.store->changeChannels(document.channels, tr("Import %1").arg(name));
    const QString done =
        tr("%1 imported from %2.").arg(counted(report.imported, tr("channel"), tr("channels")), name);
    if (report.refusedCount == 0 && !report.notes.isEmpty())
        showMessage(done + QStringLiteral("\n\n") + report.notes.join(QLatin1Char('\n')));
    showStatus(done);
    return report.imported > 0;
}

bool FileCommands::takeRowsThatFit(const QString &name, const CsvDocument::Report &report)
{
    QStringList shown = report.refused.mid(0, kListedRows);
    if (report.refusedCount > kListedRows)
        shown << tr("... and %1 more (see the details).").arg(report.refusedCount - kListedRows);
    QString text =
        tr("The radio cannot hold %1 of %2:").arg(counted(report.refusedCount, tr("row"), tr("rows")), name) +
        QLatin1Char('\n') + shown.join(QLatin1Char('\n'));
    if (!report.notes.isEmpty())
        text += QStringLiteral("\n\n") + report.notes.join(QLatin1Char('\n'));
    QMessageBox box(QMessageBox::Warning, UserMessage::title(), text, QMessageBox::NoButton, m_window.window);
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

void FileCommands::exportChannels()
{
    m_window.commitEditors();
    const QString path = askSavePath(tr("Export"), startPath(), {{tr(kCsvFilter), QStringLiteral("csv")}});
    if (!path.isEmpty())
        exportFile(path);
}

bool FileCommands::exportFile(const QString &path)
{
    m_window.commitEditors();
    // Whatever the name ends in, the file is a channel table: that is what the user asked for.
    const QByteArray csv = CsvDocument::write(m_window.store->document());
    if (const Status written = writeFileAtomically(path, csv); !written.ok()) {
        showMessage(written.error);
        return false;
    }
    const int rows = int(csv.count("\r\n")) - 1;
    if (const QString note = CsvDocument::channelsLeftOut(m_window.store->document()); !note.isEmpty())
        showMessage(note);
    showStatus(tr("%1 exported to %2.").arg(counted(rows, tr("channel"), tr("channels")), shownName(path)));
    return true;
}

ChannelSheet::Heading FileCommands::sheetHeading() const
{
    return {m_window.caption(), QFileInfo(m_filePath).fileName(), QDate::currentDate(),
            m_window.store->licence()};
}

void FileCommands::printSheet()
{
    m_window.commitEditors();
    QPrinter printer(QPrinter::HighResolution);
    printer.setPageLayout(ChannelSheet::pageLayout());
    printer.setDocName(m_window.caption());
    QPrintPreviewDialog preview(&printer, m_window.window);
    preview.setObjectName(QStringLiteral("printPreview"));
    preview.setWindowTitle(tr("Print the channel sheet"));
    connect(&preview, &QPrintPreviewDialog::paintRequested, this, [this](QPrinter *target) {
        if (!ChannelSheet::print(m_window.store->document(), sheetHeading(), target))
            showMessage(tr("The printer could not be started."));
    });
    preview.exec();
}

void FileCommands::exportPdfAs()
{
    m_window.commitEditors();
    const QString path =
        askSavePath(tr("Export PDF"), startPath(), {{tr("PDF files (*.pdf)"), QStringLiteral("pdf")}});
    if (!path.isEmpty())
        exportPdf(path);
}

bool FileCommands::exportPdf(const QString &path)
{
    m_window.commitEditors();
    const Status written = ChannelSheet::writePdf(path, m_window.store->document(), sheetHeading());
    if (!written.ok()) {
        showMessage(written.error);
        return false;
    }
    showStatus(tr("The channel sheet was saved as %1.").arg(displayPath(path)));
    return true;
}

void FileCommands::compareWithChosenFile()
{
    m_window.commitEditors();
    const QString path = askOpenPath(tr("Compare with file"), tr("Channel plans (*.dat *.json *.csv)"));
    if (!path.isEmpty())
        compareWithFile(path);
}

bool FileCommands::compareWithFile(const QString &path)
{
    m_window.commitEditors();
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
    m_window.showDifferences(DocumentDiff::compare(m_window.store->document(), other,
                                                   DocumentDiff::holdsOf(DocumentFile::formatOf(path))),
                             shownName(path));
    return true;
}
