/*
 * Keeps the operator's name in the application settings under one key, trimmed when stored, and
 * places the job log in the writable data folder with one file per month. job() joins that name
 * with the document store's licence customer and number and the plan file's absolute path. addMenu
 * builds the Job records submenu: its Operator action runs askOperator, and its report action
 * calls the callback given to setReport.
 */
#include "editor/jobcommands.h"

#include "editor/commandaction.h"
#include "editor/documentstore.h"

#include <QDir>
#include <QFileInfo>
#include <QInputDialog>
#include <QMenu>
#include <QSettings>
#include <QStandardPaths>

namespace {

const QString kOperatorKey = QStringLiteral("jobs/operator");

} // namespace

JobCommands::JobCommands(QWidget *window, const DocumentStore *store, std::function<QString()> planFile)
    : QObject(window), m_window(window), m_store(store), m_planFile(std::move(planFile))
{
}

QString JobCommands::operatorName()
{
    // A default-constructed QSettings uses the application's organisation and name; a key never
    // set reads as "".
    return QSettings().value(kOperatorKey).toString();
}

void JobCommands::setOperatorName(const QString &name)
{
    // Trimming keeps blanks typed around the name out of the log; a name of blanks alone is stored
    // as "".
    QSettings().setValue(kOperatorKey, name.trimmed());
}

QString JobCommands::logFolder()
{
    return QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
}

QString JobCommands::logPath()
{
    const QString folder = logFolder();
    // The path is returned whether or not mkpath succeeded.
    QDir().mkpath(folder);
    return JobLog::monthlyPath(folder, QDate::currentDate());
}

JobLog::Job JobCommands::job() const
{
    JobLog::Job job;
    job.operatorName = operatorName();
    job.customer = m_store->licence().customer;
    job.licence = m_store->licence().number;
    // A missing callback counts as a plan without a file, and both leave job.plan empty.
    const QString file = m_planFile ? m_planFile() : QString();
    // The absolute path records the same file whatever the working directory was when the job ran.
    job.plan = file.isEmpty() ? QString() : QFileInfo(file).absoluteFilePath();
    return job;
}

void JobCommands::addMenu(QMenu *menu)
{
    QMenu *jobs = menu->addMenu(tr("&Job records"));
    jobs->setObjectName(QStringLiteral("jobsMenu"));
    QAction *who = makeCommandAction(jobs, tr("&Operator..."), "operatorAction",
                                     tr("Who programs the radios: the job log records it with every radio"));
    connect(who, &QAction::triggered, this, &JobCommands::askOperator);
    QAction *report = makeCommandAction(jobs, tr("Job &report..."), "jobReportAction",
                                        tr("A printable report of the radios programmed, from a job log"));
    connect(report, &QAction::triggered, this, [this] {
        // Until setReport supplies a callback, the report action does nothing.
        if (m_report)
            m_report();
    });
    jobs->addActions({who, report});
}

bool JobCommands::askOperator()
{
    QInputDialog dialog(m_window);
    dialog.setObjectName(QStringLiteral("operatorDialog"));
    dialog.setWindowTitle(tr("Operator"));
    dialog.setLabelText(tr("Your name, as the job log records who programmed each radio:"));
    dialog.setTextValue(operatorName());
    // Cancel leaves the stored name as it was.
    if (dialog.exec() != QDialog::Accepted)
        return false;
    setOperatorName(dialog.textValue());
    return true;
}
