#pragma once

#include "codec/plancheck.h"

#include <QCoreApplication>
#include <QDockWidget>
#include <functional>

class QLabel;
class QMainWindow;
class QTreeWidget;

// The plan check's findings, docked under the grid: severity, channel, column and what to do, one
// a row. It follows the plan as the user edits. Choosing a row (a double click, or Enter) goes to
// its cell; a finding on the plan as a whole goes nowhere.
class ProblemsPanel : public QDockWidget {
    Q_DECLARE_TR_FUNCTIONS(MainWindow)
public:
    using GoTo = std::function<void(int channel, ChannelColumn column)>;
    // Docks itself at the bottom of window.
    ProblemsPanel(QMainWindow *window, GoTo goTo);

    void showFindings(const QList<PlanCheck::Finding> &findings);
    QTreeWidget *list() const { return m_list; }
    QLabel *summary() const { return m_summary; }

    enum Column { SeverityColumn, ChannelNumberColumn, FieldColumn, TextColumn, ColumnCount };

    // "1 error, 2 warnings, 3 notes"; "No problems found" when there are none.
    static QString countsText(const QList<PlanCheck::Finding> &findings);

private:
    GoTo m_goTo;
    QLabel *m_summary;
    QTreeWidget *m_list;
    QList<PlanCheck::Finding> m_findings; // in the list's order
};
