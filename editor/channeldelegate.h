#pragma once

#include "codec/optionlists.h"

#include <QStyledItemDelegate>
#include <array>

class QAbstractItemView;

// The grid's cell editors: a frequency box (receiveFrequencyEditor, transmitFrequencyEditor) for columns 1
// and 2, a drop-down list (decodeToneEditor..endSignalingEditor) for columns 3 to 12, a text box (nameEditor)
// for the name, which takes at most kChannelNameLength characters. A list writes only when
// the user chooses an entry (a click, or Enter on the entry the typed text names), and passes the arrow keys
// on to the grid, so that moving through the grid never changes a value.
class ChannelDelegate : public QStyledItemDelegate {
    Q_OBJECT
public:
    explicit ChannelDelegate(QAbstractItemView *view);

    // The width of a list column's widest entry, as the grid measured it for the column: a list
    // opened in a cell is that wide without measuring every entry again.
    void setEntryWidth(ChannelColumn column, int width);

    // The cell as the style draws it, with the corner mark of its gravest plan-check finding.
    void paint(QPainter *painter, const QStyleOptionViewItem &option,
               const QModelIndex &index) const override;
    QWidget *createEditor(QWidget *parent, const QStyleOptionViewItem &option,
                          const QModelIndex &index) const override;
    void setEditorData(QWidget *editor, const QModelIndex &index) const override;
    void setModelData(QWidget *editor, QAbstractItemModel *model, const QModelIndex &index) const override;
    void updateEditorGeometry(QWidget *editor, const QStyleOptionViewItem &option,
                              const QModelIndex &index) const override;

protected:
    bool eventFilter(QObject *object, QEvent *event) override;

private:
    QAbstractItemView *m_view;
    std::array<int, kChannelColumnCount> m_entryWidths{}; // 0: not given, the list measures itself
};
