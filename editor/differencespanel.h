#pragma once

#include "files/documentdiff.h"

#include <QCoreApplication>
#include <QDockWidget>
#include <functional>

class ChannelGrid;
class QLabel;
class QListWidget;
class QMainWindow;

// The list of the last comparison, docked under the grid: a summary line, then one entry per value
// that differs. Choosing an entry, by click or by the keys, goes to its place.
class DifferencesPanel : public QDockWidget {
    Q_DECLARE_TR_FUNCTIONS(MainWindow)
public:
    using GoTo = std::function<void(const DocumentDiff::Difference &)>;
    // Docks itself at the bottom of window; grid's differing cells are marked.
    DifferencesPanel(QMainWindow *window, ChannelGrid *grid, GoTo goTo);

    // Lists the differences from the document to what `against` names, and marks the differing
    // channel cells until the next edit.
    void showDifferences(const QList<DocumentDiff::Difference> &differences, const QString &against);
    QListWidget *list() const { return m_list; }

private:
    void choose(int row);

    ChannelGrid *m_grid;
    GoTo m_goTo;
    QLabel *m_summary;
    QListWidget *m_list;
    QList<DocumentDiff::Difference> m_differences; // in the list's order
};
