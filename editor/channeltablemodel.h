#pragma once

#include "codec/optionlists.h"
#include "codec/plancheck.h"

#include <QAbstractTableModel>
#include <QHash>
#include <QSet>

class DocumentStore;

// The channel grid (channelGrid) over the store's ChannelTable: 128 rows, 14 columns, the header
// texts exactly as the radio software shows them. Edits go through setData, which applies the
// editing rules and lets the store record them as undo steps.
class ChannelTableModel : public QAbstractTableModel {
    Q_OBJECT
public:
    enum Role {
        // QStringList: the drop-down entries of a list column, as stored (the display role and the
        // list show them with OptionLists::shownEntry)
        ChoicesRole = Qt::UserRole + 1,
        // int: the PlanCheck::Severity of the cell's gravest finding; none without a finding
        FindingRole,
    };

    explicit ChannelTableModel(DocumentStore *store, QObject *parent = nullptr);

    static ChannelColumn columnOf(const QModelIndex &index)
    {
        return static_cast<ChannelColumn>(index.column());
    }
    static bool isFrequencyColumn(ChannelColumn c)
    {
        return c == ChannelColumn::Receive || c == ChannelColumn::Transmit;
    }
    // Channel row (1..128) of a model row.
    static int channelOf(const QModelIndex &index) { return index.row() + 1; }
    // What a screen reader says of a cell before its value: "Channel 12, Receiving frequency"; the
    // cell's editor carries it as its name, so that moving through the grid says where the keys are.
    static QString cellName(const QModelIndex &index);

    int rowCount(const QModelIndex &parent = {}) const override;
    int columnCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;
    Qt::ItemFlags flags(const QModelIndex &index) const override;
    // Columns 1 and 2: the typed text, completed, with the defaults for empty option cells.
    // Columns 3 to 12: one of the column's entries exactly, and only in a channel in use. The name:
    // any channel name, "" included, also only in a channel in use.
    bool setData(const QModelIndex &index, const QVariant &value, int role = Qt::EditRole) override;

    // Cells shown marked (the differences of a comparison) until the document next changes.
    void markCells(const QList<QModelIndex> &cells);
    bool isMarked(const QModelIndex &index) const { return m_marked.contains({index.row(), index.column()}); }

    // The plan check's findings, shown in their cells (a finding on the whole channel in its number)
    // until the next call.
    void setFindings(const QList<PlanCheck::Finding> &findings);

private:
    void clearMarks();
    struct CellFindings {
        PlanCheck::Severity worst = PlanCheck::Severity::Note;
        QStringList texts;
    };

    DocumentStore *m_store;
    QSet<std::pair<int, int>> m_marked;                  // row, column
    QHash<std::pair<int, int>, CellFindings> m_findings; // row, column
};
