#pragma once

#include <QTableView>

class DocumentStore;
class ChannelTableModel;

// The channel grid (MSHFlexGrid1): moving onto a cell, by mouse or keyboard, opens its editor at
// once; a refill of the document drops an open editor instead of letting it write its old text.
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

private:
    ChannelTableModel *m_model;
};
