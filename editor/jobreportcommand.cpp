/*
 * Lets the user pick job log CSV files, merges their entries, and then opens an options dialog
 * that narrows them by a first day and a customer and chooses between saving and printing. Loading
 * stops at the first log that cannot be read and refuses when the merged logs hold no entry. Lines
 * the reader skipped are kept with their file name and listed in the dialog. The dialog accepts
 * only when its filter leaves at least one entry. The heading carries the company name, the log
 * names, today's date and that filter, and goes either to a PDF or HTML file or to a print
 * preview.
 */
#include "editor/jobreportcommand.h"

#include "editor/savename.h"
#include "editor/usermessage.h"
#include "files/atomicfile.h"
#include "files/displaytext.h"
#include "files/joblog.h"
#include "sheet/jobreport.h"
#include "sheet/printedpages.h"

#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QDateEdit>
#include <QDialog>
#include <QDialogButtonBox>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMainWindow>
#include <QPrintPreviewDialog>
#include <QPrinter>
#include <QPushButton>
#include <QStatusBar>
#include <QVBoxLayout>
#include <algorithm>
#include <optional>

namespace JobReportCommand {

namespace {

// Exists only to give tr() the JobReportCommand context inside these free functions.
struct Text {
    Q_DECLARE_TR_FUNCTIONS(JobReportCommand)
};

// How many left-out lines the options name before "and N more".
constexpr qsizetype kListedSkipped = 5;

// Only the file name, passed through displayText, for messages and labels.
QString shownName(const QString &path)
{
    return displayText(QFileInfo(path).fileName());
}

// This month's log when it is there, else the folder that keeps the logs, else the documents.
QString startPath(const QString &logFolder)
{
    if (logFolder.isEmpty() || !QFileInfo(logFolder).isDir())
        return SaveName::firstFolder();
    const QString current = JobLog::monthlyPath(logFolder, QDate::currentDate());
    // With a log folder that exists, the dialog opens on this month's file when it is there;
    // otherwise it opens on the folder itself.
    return QFileInfo::exists(current) ? current : QDir(logFolder).absolutePath() + QLatin1Char('/');
}

struct Logs {
    QStringList paths;
    QList<JobLog::Entry> entries;
    QStringList skipped; // "jobs-2026-12.csv: Line 7: ..."
};

std::optional<Logs> loadLogs(QWidget *parent, const QStringList &paths)
{
    // Every chosen path is kept, and entries are appended in the order of paths.
    Logs logs{paths, {}, {}};
    for (const QString &path : paths) {
        const Result<JobLog::Read> read = JobLog::load(path);
        // A single unreadable file ends the whole command, so no report is made from the remaining
        // logs.
        if (!read.ok()) {
            UserMessage::show(parent, Text::tr("No job report was made: %1 cannot be read as a job log.\n%2")
                                          .arg(shownName(path), read.error));
            return std::nullopt;
        }
        logs.entries << read.value.entries;
        // Each skipped line is prefixed with its file's name, which tells the logs apart when
        // several are chosen.
        for (const QString &line : read.value.skipped)
            logs.skipped << QStringLiteral("%1: %2").arg(shownName(path), line);
    }
    // Emptiness is checked after merging, so one empty log among full ones is no refusal; the
    // message is worded for one log or for several.
    if (logs.entries.isEmpty()) {
        UserMessage::show(
            parent,
            paths.size() == 1
                ? Text::tr("%1 holds no job: there is nothing to report.").arg(shownName(paths.first()))
                : Text::tr("These logs hold no job: there is nothing to report."));
        return std::nullopt;
    }
    return logs;
}

enum class Output { Save, Print };

// Which radios go into the report and what becomes of it; the dialog stays open while its filters
// leave no job, so that the user can widen them.
class OptionsDialog : public QDialog {
public:
    // m_logs is a reference, so the Logs must outlive the dialog; in run it lives until the call
    // returns.
    OptionsDialog(QWidget *parent, const Logs &logs) : QDialog(parent), m_logs(logs)
    {
        setObjectName(QStringLiteral("jobReportDialog"));
        setWindowTitle(Text::tr("Job report"));
        QDate first = QDate::currentDate();
        QStringList customers;
        for (const JobLog::Entry &entry : logs.entries) {
            // first starts at today and drops to the earliest entry's UTC date, so entries written
            // on the fifth and the twentieth of a month start the date box on the fifth.
            first = std::min(first, entry.radio.time.toUTC().date());
            // Names are trimmed, blank ones dropped, and each kept once.
            if (const QString c = entry.job.customer.trimmed(); !c.isEmpty() && !customers.contains(c))
                customers << c;
        }
        // localeAwareCompare orders the names as the user's locale sorts text.
        std::sort(customers.begin(), customers.end(),
                  [](const QString &a, const QString &b) { return a.localeAwareCompare(b) < 0; });

        m_since = new QCheckBox(Text::tr("&Only radios written since"), this);
        m_since->setObjectName(QStringLiteral("sinceBox"));
        m_date = new QDateEdit(first, this);
        m_date->setObjectName(QStringLiteral("sinceDate"));
        m_date->setDisplayFormat(QStringLiteral("yyyy-MM-dd"));
        m_date->setCalendarPopup(true);
        // The date stays disabled until the box is ticked; the toggled connection keeps the two in
        // step.
        m_date->setEnabled(false);
        m_date->setAccessibleName(Text::tr("The first day (UTC)"));
        connect(m_since, &QCheckBox::toggled, m_date, &QWidget::setEnabled);
        m_customer = new QComboBox(this);
        m_customer->setObjectName(QStringLiteral("customerBox"));
        m_customer->setEditable(true);
        // The box is editable so that a customer outside the list can be typed, and NoInsert keeps
        // typed text out of the list; the empty first item shows the placeholder.
        m_customer->setInsertPolicy(QComboBox::NoInsert);
        m_customer->addItem(QString());
        m_customer->addItems(customers);
        m_customer->lineEdit()->setPlaceholderText(Text::tr("All customers"));

        auto *form = new QFormLayout;
        auto *sinceRow = new QHBoxLayout;
        sinceRow->addWidget(m_since);
        sinceRow->addWidget(m_date, 1);
        form->addRow(sinceRow);
        form->addRow(Text::tr("C&ustomer:"), m_customer);
        auto *layout = new QVBoxLayout(this);
        QStringList names;
        for (const QString &path : logs.paths)
            names << shownName(path);
        auto *from = new QLabel(Text::tr("From: %1").arg(names.join(QStringLiteral(", "))), this);
        from->setWordWrap(true);
        layout->addWidget(from);
        if (!logs.skipped.isEmpty()) {
            // At most five skipped lines are listed: eight skipped lines show five and then "and 3
            // more".
            QStringList listed = logs.skipped.mid(0, kListedSkipped);
            if (logs.skipped.size() > kListedSkipped)
                listed << Text::tr("and %1 more").arg(logs.skipped.size() - kListedSkipped);
            auto *skipped = new QLabel(
                Text::tr("Left out, not records of a job log:\n%1").arg(listed.join(QLatin1Char('\n'))),
                this);
            skipped->setObjectName(QStringLiteral("skippedLabel"));
            skipped->setWordWrap(true);
            layout->addWidget(skipped);
        }
        layout->addLayout(form);
        auto *buttons = new QDialogButtonBox(QDialogButtonBox::Cancel, this);
        // Both buttons have AcceptRole, but the box's accepted signal is not connected, so only
        // choose() closes the dialog.
        QPushButton *save =
            buttons->addButton(Text::tr("&Save as PDF or HTML..."), QDialogButtonBox::AcceptRole);
        save->setObjectName(QStringLiteral("saveButton"));
        save->setDefault(true);
        QPushButton *print = buttons->addButton(Text::tr("&Print..."), QDialogButtonBox::AcceptRole);
        print->setObjectName(QStringLiteral("printButton"));
        connect(save, &QPushButton::clicked, this, [this] { choose(Output::Save); });
        connect(print, &QPushButton::clicked, this, [this] { choose(Output::Print); });
        connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
        layout->addWidget(buttons);
    }

    JobReport::Filter filter() const
    {
        // An unticked box gives a null QDate; the customer text is trimmed.
        return {m_since->isChecked() ? m_date->date() : QDate(), m_customer->currentText().trimmed()};
    }
    Output output() const { return m_output; }

private:
    void choose(Output output)
    {
        // When the filter leaves no entry, the dialog stays open and the output is not recorded.
        if (JobReport::filtered(m_logs.entries, filter()).isEmpty()) {
            UserMessage::show(
                this, Text::tr("No job passes these choices. Choose an earlier day or another customer."));
            return;
        }
        m_output = output;
        accept();
    }

    const Logs &m_logs;
    QCheckBox *m_since;
    QDateEdit *m_date;
    QComboBox *m_customer;
    Output m_output = Output::Save;
};

void showStatus(QWidget *parent, const QString &text)
{
    // The status line appears only when parent sits in a QMainWindow; otherwise a success goes
    // unsaid.
    if (auto *window = qobject_cast<QMainWindow *>(parent ? parent->window() : nullptr))
        window->statusBar()->showMessage(text);
}

void save(QWidget *parent, const Logs &logs, const JobReport::Heading &heading)
{
    // Next to the user's documents, named after the (first) log: the data folder is not where a
    // report is looked for.
    const QString near = SaveName::firstFolder() + QFileInfo(logs.paths.first()).completeBaseName();
    const QString path = SaveName::ask(parent, Text::tr("Save the job report"), near,
                                       {{Text::tr("PDF files (*.pdf)"), QStringLiteral("pdf")},
                                        {Text::tr("HTML pages (*.html)"), QStringLiteral("html")}},
                                       0);
    if (path.isEmpty())
        return;
    for (const QString &log : logs.paths) {
        // Comparing canonical paths catches the same log reached through a link or a relative
        // form; a file not yet made has an empty canonical path and so matches no existing log.
        if (QFileInfo(log).canonicalFilePath() == QFileInfo(path).canonicalFilePath()) {
            UserMessage::show(
                parent,
                Text::tr("%1 is the job log itself: the report was not saved over it.").arg(shownName(path)));
            return;
        }
    }
    // Any suffix other than pdf in any case gives HTML: "report.PDF" is written as PDF and
    // "report.htm" as HTML.
    const bool html = QFileInfo(path).suffix().compare(QStringLiteral("pdf"), Qt::CaseInsensitive) != 0;
    const Status written = html ? JobReport::writeHtml(path, logs.entries, heading)
                                : JobReport::writePdf(path, logs.entries, heading);
    if (!written.ok()) {
        UserMessage::show(
            parent,
            Text::tr("The job report could not be saved as %1.\n%2").arg(shownName(path), written.error));
        return;
    }
    showStatus(parent, Text::tr("The job report was saved as %1.").arg(displayPath(path)));
}

void print(QWidget *parent, const Logs &logs, const JobReport::Heading &heading)
{
    QPrinter printer(QPrinter::HighResolution);
    printer.setPageLayout(PrintedPages::pageLayout());
    printer.setDocName(heading.title);
    QPrintPreviewDialog preview(&printer, parent);
    preview.setObjectName(QStringLiteral("jobReportPreview"));
    preview.setWindowTitle(Text::tr("Print the job report"));
    // Capturing by reference holds because exec() below blocks until the preview closes.
    QObject::connect(&preview, &QPrintPreviewDialog::paintRequested, &preview, [&](QPrinter *target) {
        if (!JobReport::print(logs.entries, heading, target))
            UserMessage::show(parent, Text::tr("The printer could not be started."));
    });
    preview.exec();
}

} // namespace

void run(QWidget *parent, const QString &logFolder, const QString &companyName)
{
    // A cancelled file dialog returns an empty list and ends the command quietly.
    const QStringList paths =
        QFileDialog::getOpenFileNames(parent, Text::tr("Job report: choose the job logs"),
                                      startPath(logFolder), Text::tr("Job logs (*.csv)"));
    if (paths.isEmpty())
        return;
    const std::optional<Logs> logs = loadLogs(parent, paths);
    if (!logs)
        return;
    OptionsDialog options(parent, *logs);
    if (options.exec() != QDialog::Accepted)
        return;
    QStringList names;
    for (const QString &path : paths)
        names << QFileInfo(path).fileName();
    // The filter is read again after accept; it is the same one choose() checked.
    const JobReport::Heading heading{companyName, names.join(QStringLiteral(", ")), QDate::currentDate(),
                                     options.filter()};
    // Save is the output unless Print was pressed.
    if (options.output() == Output::Print)
        print(parent, *logs, heading);
    else
        save(parent, *logs, heading);
}

} // namespace JobReportCommand
