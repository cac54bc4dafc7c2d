#pragma once

#include "files/joblog.h"

#include <QCoreApplication>
#include <QObject>
#include <functional>

class DocumentStore;
class QMenu;
class QWidget;

// File > Job records: who programs the radios, kept in the settings and written into the job log
// with every radio; where the window keeps that log (the data folder, a file a month); and what
// the log says of a job started from this window's plan.
class JobCommands : public QObject {
    Q_DECLARE_TR_FUNCTIONS(MainWindow)
public:
    // planFile: the plan's file, "" when it has none.
    JobCommands(QWidget *window, const DocumentStore *store, std::function<QString()> planFile);

    static QString operatorName();
    static void setOperatorName(const QString &name);
    // The folder of the window's job logs: the data folder.
    static QString logFolder();
    // This month's log, its folder made when missing (a folder that cannot be made leaves the
    // refusal to the log's check, in the system's words).
    static QString logPath();

    // What the log says of a job started now: the operator, the plan's customer and licence, the
    // plan's file.
    JobLog::Job job() const;

    // Adds "Job records" to menu: the operator, the report.
    void addMenu(QMenu *menu);
    // Asks for the operator's name; false when cancelled.
    bool askOperator();
    // Runs for "Job report...".
    void setReport(std::function<void()> report) { m_report = std::move(report); }

private:
    QWidget *m_window;
    const DocumentStore *m_store;
    std::function<QString()> m_planFile;
    std::function<void()> m_report;
};
