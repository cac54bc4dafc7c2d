/*
 * Presents the store's channel table to Qt views as a fixed grid of kChannelCount rows by
 * kChannelColumnCount columns, model row r being channel r + 1. Each read goes to the store's
 * document for the asked role, and setData checks a text against its column's rule before handing
 * it to the store, whose channelsChanged signal comes back here as dataChanged. Two overlays lie
 * on top of the stored values: comparison marks in m_marked, dropped by the store's change signals
 * connected in the constructor, and plan-check findings in m_findings, replaced as a whole by
 * setFindings.
 */
#include "editor/channeltablemodel.h"

#include "codec/documentrules.h"
#include "editor/documentstore.h"

#include <QColor>

ChannelTableModel::ChannelTableModel(DocumentStore *store, QObject *parent)
    : QAbstractTableModel(parent), m_store(store)
{
    // The store counts rows from channel 1, so channels 5..7 repaint model rows 4..6; column 0,
    // the channel number, never changes and is left out.
    connect(store, &DocumentStore::channelsChanged, this, [this](int firstRow, int lastRow) {
        emit dataChanged(index(firstRow - 1, 1), index(lastRow - 1, kChannelColumnCount - 1));
    });
    // A comparison's marks stand for the document as it was compared: any edit ends them.
    connect(store, &DocumentStore::channelsChanged, this, &ChannelTableModel::clearMarks);
    for (auto changed : {&DocumentStore::functionOptionsChanged, &DocumentStore::frequencyModeChanged,
                         &DocumentStore::dtmfGroupsChanged})
        connect(store, changed, this, &ChannelTableModel::clearMarks);
}

void ChannelTableModel::markCells(const QList<QModelIndex> &cells)
{
    // An earlier comparison's marks are repainted plain first, so only the cells of this call stay
    // marked.
    clearMarks();
    for (const QModelIndex &cell : cells) {
        m_marked.insert({cell.row(), cell.column()});
        emit dataChanged(cell, cell, {Qt::BackgroundRole});
    }
}

void ChannelTableModel::clearMarks()
{
    // The set is emptied before the signals go out, so a view repainting on dataChanged already
    // finds isMarked false.
    const auto marked = std::exchange(m_marked, {});
    for (const auto &[row, column] : marked)
        emit dataChanged(index(row, column), index(row, column), {Qt::BackgroundRole});
}

void ChannelTableModel::setFindings(const QList<PlanCheck::Finding> &findings)
{
    QHash<std::pair<int, int>, CellFindings> cells;
    for (const PlanCheck::Finding &f : findings) {
        // Only channels 1..kChannelCount have a row; any other channel number is skipped.
        if (f.channel < 1 || f.channel > kChannelCount)
            continue; // the plan's own (the licence) has no cell
        CellFindings &cell = cells[{f.channel - 1, int(f.column)}];
        // The first finding of a cell sets worst; later ones replace it only with a lower Severity
        // value, so worst keeps the smallest value seen.
        if (cell.texts.isEmpty() || f.severity < cell.worst)
            cell.worst = f.severity;
        cell.texts << f.text;
    }
    // The new findings are in place before any signal, so repaints read them; old keeps the
    // previous set to compare against.
    const auto old = std::exchange(m_findings, cells);
    const QList<int> roles{FindingRole, Qt::ToolTipRole};
    // Only the cells whose marks come, go or change are repainted.
    for (auto it = old.cbegin(); it != old.cend(); ++it) {
        const auto now = m_findings.constFind(it.key());
        if (now == m_findings.cend() || now->worst != it->worst || now->texts != it->texts)
            emit dataChanged(index(it.key().first, it.key().second), index(it.key().first, it.key().second),
                             roles);
    }
    // Second pass: cells with findings that had none before.
    for (auto it = m_findings.cbegin(); it != m_findings.cend(); ++it) {
        if (!old.contains(it.key()))
            emit dataChanged(index(it.key().first, it.key().second), index(it.key().first, it.key().second),
                             roles);
    }
}

int ChannelTableModel::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : kChannelCount;
}

int ChannelTableModel::columnCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : kChannelColumnCount;
}

QVariant ChannelTableModel::data(const QModelIndex &index, int role) const
{
    // checkIndex refuses an index of another model or outside the row and column ranges.
    if (!index.isValid() || !checkIndex(index, CheckIndexOption::IndexIsValid))
        return {};
    const ChannelColumn column = columnOf(index);
    switch (role) {
    case Qt::DisplayRole:
        // What the user reads; the edit role, the clipboard and the files keep the stored entry.
        return OptionLists::shownText(OptionLists::channelColumn(column),
                                      m_store->document().channels.text(channelOf(index), column));
    case Qt::EditRole:
        return m_store->document().channels.text(channelOf(index), column);
    case Qt::AccessibleTextRole: {
        // The row's channel and the column's header with the value, as the grid shows neither
        // header beside the cell a screen reader is on; an empty cell says so rather than nothing.
        if (column == ChannelColumn::Number)
            return cellName(index);
        // The display text, not the stored entry, is read out, so the reader hears what the eye
        // sees; a blank cell reads as "Channel 12, <caption>, empty".
        const QString shown = data(index, Qt::DisplayRole).toString();
        return tr("Channel %1, %2, %3")
            .arg(channelOf(index))
            .arg(OptionLists::channelColumn(column).caption().simplified(),
                 shown.trimmed().isEmpty() ? tr("empty") : shown);
    }
    case Qt::AccessibleDescriptionRole:
        if (const auto found = m_findings.constFind({index.row(), index.column()});
            found != m_findings.cend())
            return found->texts.join(QLatin1Char('\n'));
        return {};
    case Qt::TextAlignmentRole:
        return column == ChannelColumn::Number ? QVariant(Qt::AlignCenter)
                                               : QVariant(Qt::AlignLeft | Qt::AlignVCenter);
    case Qt::ToolTipRole: {
        QStringList tip;
        // A long name may be cut off in its cell.
        if (column == ChannelColumn::Name &&
            !m_store->document().channels.text(channelOf(index), column).isEmpty())
            tip << m_store->document().channels.text(channelOf(index), column);
        if (const auto found = m_findings.constFind({index.row(), index.column()});
            found != m_findings.cend())
            tip << found->texts;
        return tip.isEmpty() ? QVariant() : QVariant(tip.join(QLatin1Char('\n')));
    }
    case FindingRole:
        if (const auto found = m_findings.constFind({index.row(), index.column()});
            found != m_findings.cend())
            return int(found->worst);
        return {};
    case ChoicesRole:
        return OptionLists::channelColumn(column).entries;
    case Qt::BackgroundRole:
        // An invalid QVariant in unmarked cells leaves the view its own colours.
        return isMarked(index) ? QVariant(QColor(255, 214, 102)) : QVariant();
    case Qt::ForegroundRole:
        // Dark on the mark's light ground, also where the desktop's colours are light on dark.
        return isMarked(index) ? QVariant(QColor(Qt::black)) : QVariant();
    default:
        return {};
    }
}

QString ChannelTableModel::cellName(const QModelIndex &index)
{
    const ChannelColumn column = columnOf(index);
    if (column == ChannelColumn::Number)
        return tr("Channel %1").arg(channelOf(index));
    // The header's own line breaks and widening blanks are for the eye only.
    return tr("Channel %1, %2")
        .arg(channelOf(index))
        .arg(OptionLists::channelColumn(column).caption().simplified());
}

QVariant ChannelTableModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    // Column captions for the horizontal header; the vertical header shows channel numbers,
    // section 0 as 1.
    if (orientation == Qt::Horizontal && role == Qt::DisplayRole && section >= 0 &&
        section < kChannelColumnCount)
        return OptionLists::channelColumn(static_cast<ChannelColumn>(section)).caption();
    if (orientation == Qt::Vertical && role == Qt::DisplayRole)
        return section + 1;
    return {};
}

Qt::ItemFlags ChannelTableModel::flags(const QModelIndex &index) const
{
    if (!index.isValid() || !checkIndex(index, CheckIndexOption::IndexIsValid))
        return Qt::NoItemFlags;
    const Qt::ItemFlags base = Qt::ItemIsEnabled | Qt::ItemIsSelectable;
    const ChannelColumn column = columnOf(index);
    if (column == ChannelColumn::Number)
        return base;
    // A channel without any frequency offers no drop-down list.
    if (!isFrequencyColumn(column) && !m_store->document().channels.isInUse(channelOf(index)))
        return base;
    return base | Qt::ItemIsEditable;
}

bool ChannelTableModel::setData(const QModelIndex &index, const QVariant &value, int role)
{
    // The editability rule of flags holds here too, so a write from any path is refused where the
    // view would open no editor.
    if (role != Qt::EditRole || !index.isValid() || !checkIndex(index, CheckIndexOption::IndexIsValid) ||
        !(flags(index) & Qt::ItemIsEditable))
        return false;
    const ChannelColumn column = columnOf(index);
    const QString text = value.toString();
    // Frequency text goes to the store unchecked and always counts as accepted; commitFrequency
    // decides what it becomes.
    if (isFrequencyColumn(column)) {
        m_store->commitFrequency(channelOf(index), column, text);
        return true;
    }
    const FieldInfo &info = OptionLists::channelColumn(column);
    // A list column takes only an exact stored entry, not its shown translation; any other column
    // must pass isChannelName. A refusal returns false and leaves the document as it was.
    if (info.isList() ? !info.entries.contains(text) : !DocumentRules::isChannelName(text))
        return false;
    m_store->setChannelText(channelOf(index), column, text);
    return true;
}
