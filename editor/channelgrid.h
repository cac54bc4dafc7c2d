#pragma once

#include "editor/channeledits.h"

#include <QTableView>
#include <optional>

class ChannelDelegate;
class DocumentStore;
class ChannelTableModel;
class QAction;

// The channel grid (channelGrid): moving onto a cell, by mouse or keyboard, opens its editor at
// once; a refill of the document drops an open editor instead of letting it write its old text.
// Like a spreadsheet it copies and pastes tab-separated text and moves whole channels; every such
// change is one undo step. The channel number column stands still while the grid scrolls sideways,
// and the columns are as narrow as their texts allow, so that all of them fit a laptop screen.
class ChannelGrid : public QTableView {
    Q_OBJECT
public:
    explicit ChannelGrid(DocumentStore *store, QWidget *parent = nullptr);

    ChannelTableModel *channelModel() const { return m_model; }
    bool isEditing() const { return state() == QAbstractItemView::EditingState; }

    // Writes what an open editor holds (Save does this first), keeping the editor open.
    void commitOpenEditor();
    // Closes an open editor without writing it.
    void discardOpenEditor();

    // Copy, Cut, Paste, Delete, then the channel operations; for the Edit menu and the context menu.
    QList<QAction *> editActions() const { return m_actions; }

    // Wide enough for every column side by side, and some twenty channels high.
    QSize sizeHint() const override;
    // Typing never searches: a key goes into the current cell's editor, or nowhere, with a word why.
    void keyboardSearch(const QString &search) override;
    // Brings a cell into view, and out from under the standing number column.
    void scrollTo(const QModelIndex &index, ScrollHint hint = EnsureVisible) override;

public slots:
    void copy();
    void cut();
    // Pastes the clipboard's text from the top left cell of the selection (the current cell when
    // nothing is selected). Refused as a whole, with a message listing the refused cells, when any
    // value is not one typed input could give or would fall outside the table.
    void paste();
    void clearSelectedCells();
    void insertChannel();
    void deleteChannels();
    void moveChannelsUp() { moveChannels(-1); }
    void moveChannelsDown() { moveChannels(+1); }
    void clearChannels();

    // Each selected cell takes the text of the topmost selected cell of its column; a single cell
    // takes the text of the cell above. Refused as a whole, with a message, as paste is.
    void fillDown();
    // Orders the selected channels, or all of them when at most one is selected, by the column.
    void sortChannels(ChannelColumn by);

    // The same without the clipboard or a message box; returns the refusals (empty on success).
    // One copied cell pasted over several selected cells fills them all.
    QStringList pasteText(const QString &text);

    // Goes to the next cell after the current one that holds what is sought; nothing when none does.
    std::optional<ChannelEdits::Found> findNext(const QString &sought);

protected slots:
    // An entry chosen in a list while more cells of its column are selected goes into all of them.
    void commitData(QWidget *editor) override;

protected:
    QItemSelectionModel::SelectionFlags selectionCommand(const QModelIndex &index,
                                                         const QEvent *event = nullptr) const override;
    void contextMenuEvent(QContextMenuEvent *event) override;
    // Tab that found no control to move on to is no typed key: it opens no cell.
    void keyPressEvent(QKeyEvent *event) override;
    // Coming back to the grid, by Tab or by a click on the current cell, opens the cell's editor
    // again, as moving onto a cell does: Tab and Enter in a list close it.
    void focusInEvent(QFocusEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void updateGeometries() override;

private:
    struct Rows {
        int first = 0; // channel rows, 1..128; 0 when nothing is selected
        int last = 0;
    };
    Rows selectedChannels() const;
    // The selected cells; the current cell when nothing is selected.
    QList<ChannelEdits::Cell> selectedCells() const;
    // Applies the texts as one undo step; on any refusal nothing, and returns the refusals. An open
    // editor is dropped, unless it is the one whose choice this is (it closes by itself).
    QStringList putCells(const QList<ChannelEdits::CellText> &texts, const QString &stepText,
                         bool fromEditor = false);
    void showRefusals(const QString &title, const QString &lead, const QStringList &refusals);
    void selectChannels(int first, int last);
    void moveChannels(int delta);
    void clearCells(const QString &stepText);
    QAction *addEditAction(const QString &text, const char *name, const QString &toolTip,
                           const QKeySequence &shortcut, void (ChannelGrid::*slot)());
    void sizeColumnsToContents();
    // The name column as wide as the widest name the plan holds (Chinese names are wider than the
    // sixteen average characters it starts with). It only ever widens, so the channels that changed
    // are all there is to measure.
    void fitNameColumn(int firstRow, int lastRow);
    void placeNumberColumn();

    DocumentStore *m_store;
    ChannelTableModel *m_model;
    ChannelDelegate *m_delegate;
    QTableView *m_numbers = nullptr; // column 0 again, laid over the grid's left edge
    QList<QAction *> m_actions;
};
