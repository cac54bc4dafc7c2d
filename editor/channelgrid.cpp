#include "editor/channelgrid.h"

#include "editor/channeldelegate.h"
#include "editor/channeltablemodel.h"
#include "editor/documentstore.h"

#include <QHeaderView>

ChannelGrid::ChannelGrid(DocumentStore *store, QWidget *parent)
    : QTableView(parent), m_model(new ChannelTableModel(store, this))
{
    setObjectName(QStringLiteral("MSHFlexGrid1"));
    setModel(m_model);
    setItemDelegate(new ChannelDelegate(this));
    setEditTriggers(QAbstractItemView::CurrentChanged | QAbstractItemView::DoubleClicked |
                    QAbstractItemView::EditKeyPressed | QAbstractItemView::AnyKeyPressed);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setSelectionBehavior(QAbstractItemView::SelectItems);
    setAlternatingRowColors(true);
    setWordWrap(false);
    verticalHeader()->hide(); // column 0 carries the channel numbers
    verticalHeader()->setDefaultSectionSize(fontMetrics().height() + 10);
    horizontalHeader()->setHighlightSections(false);
    horizontalHeader()->setDefaultAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    // Columns as wide as their headers (the blanks after "Silent mode" widen its column), and
    // never narrower than their longest entry.
    const QFontMetrics metrics = horizontalHeader()->fontMetrics();
    for (int c = 0; c < kChannelColumnCount; ++c) {
        const FieldInfo &info = OptionLists::channelColumn(static_cast<ChannelColumn>(c));
        int width = metrics.horizontalAdvance(info.label);
        // Measuring the longest entry is enough; measuring all 206 tones costs start-up time.
        const auto longest = std::max_element(info.entries.begin(), info.entries.end(),
                                              [](const QString &a, const QString &b) { return a.size() < b.size(); });
        if (longest != info.entries.end())
            width = std::max(width, fontMetrics().horizontalAdvance(*longest) + 36); // room for the arrow
        if (ChannelTableModel::isFrequencyColumn(static_cast<ChannelColumn>(c)))
            width = std::max(width, fontMetrics().horizontalAdvance(QStringLiteral("000.000000")));
        setColumnWidth(c, width + 16);
    }
    connect(store, &DocumentStore::aboutToReplace, this, &ChannelGrid::discardOpenEditor);
}

void ChannelGrid::commitOpenEditor()
{
    if (state() != QAbstractItemView::EditingState)
        return;
    if (QWidget *editor = indexWidget(currentIndex()))
        commitData(editor);
}

void ChannelGrid::discardOpenEditor()
{
    if (state() != QAbstractItemView::EditingState)
        return;
    if (QWidget *editor = indexWidget(currentIndex()))
        closeEditor(editor, QAbstractItemDelegate::RevertModelCache);
}
