/*
 * Lists the differences found by one comparison under the channel grid, and moves to whichever one
 * the user picks through the GoTo callback given at construction. showDifferences replaces the
 * summary and the list, then asks the grid's model to mark the channel cells that differ. choose
 * maps a list row back to the stored difference at the same index, so m_differences and the list
 * must be kept in the same order.
 */
#include "editor/differencespanel.h"

#include "editor/channelgrid.h"
#include "editor/channeltablemodel.h"

#include <QLabel>
#include <QListWidget>
#include <QMainWindow>
#include <QVBoxLayout>

DifferencesPanel::DifferencesPanel(QMainWindow *window, ChannelGrid *grid, GoTo goTo)
    : QDockWidget(tr("Differences"), window), m_grid(grid), m_goTo(std::move(goTo))
{
    setObjectName(QStringLiteral("differencesPanel"));
    auto *holder = new QWidget(this);
    auto *layout = new QVBoxLayout(holder);
    layout->setContentsMargins(4, 4, 4, 4);
    m_summary = new QLabel(holder);
    m_summary->setObjectName(QStringLiteral("differencesSummary"));
    m_summary->setWordWrap(true);
    m_list = new QListWidget(holder);
    m_list->setObjectName(QStringLiteral("differencesList"));
    layout->addWidget(m_summary);
    layout->addWidget(m_list);
    setWidget(holder);
    window->addDockWidget(Qt::BottomDockWidgetArea, this);
    // A strip under the grid, not half the window: the grid is what the user works in.
    window->resizeDocks({this}, {window->fontMetrics().height() * 10}, Qt::Vertical);
    // Moving through the list with the keys goes along, as clicking does.
    connect(m_list, &QListWidget::currentRowChanged, this, &DifferencesPanel::choose);
    connect(m_list, &QListWidget::itemActivated, this,
            [this](QListWidgetItem *item) { choose(m_list->row(item)); });
}

// A row outside the stored list, such as -1 for no current row, does nothing.
void DifferencesPanel::choose(int row)
{
    if (row >= 0 && row < m_differences.size())
        m_goTo(m_differences.at(row));
}

void DifferencesPanel::showDifferences(const QList<DocumentDiff::Difference> &differences,
                                       const QString &against)
{
    // The stored copy is replaced before the list is refilled, so any row chosen afterwards
    // indexes the new differences.
    m_differences = differences;
    {
        const QSignalBlocker quiet(m_list); // filling the list is not choosing an entry
        m_list->clear();
        for (const DocumentDiff::Difference &d : differences)
            m_list->addItem(d.shownLine());
    }
    const QString howMany =
        differences.size() == 1 ? tr("1 value differs") : tr("%1 values differ").arg(differences.size());
    m_summary->setText(
        differences.isEmpty()
            ? tr("This channel plan and %1 are the same.").arg(against)
            : tr("%1 between this channel plan (left) and %2 (right). Choose one to go to it; the channel "
                 "cells that differ stay marked until the next edit.")
                  .arg(howMany, against));
    // Only differences in the channel section are marked. Channels are numbered from 1 but model
    // rows from 0, so channel 1, field f, is model row 0, column f.
    QList<QModelIndex> cells;
    for (const DocumentDiff::Difference &d : differences) {
        if (d.section == DocumentDiff::Section::Channels)
            cells << m_grid->model()->index(d.channel - 1, d.field);
    }
    m_grid->channelModel()->markCells(cells);
    // Showing and raising bring the panel back even when it was closed or tabbed behind another
    // dock.
    show();
    raise();
}
