#pragma once

#include "codec/optionlists.h"

#include <QWidget>
#include <array>

class DocumentStore;
class DtmfGroupDialog;
class QLabel;

// The " Dual audio group" page: dualAudioGroupPanel shows the eight DTMF group codes in
// groupCode1..groupCode8 (read only) and its button editGroupsButton opens the dual audio group dialog
// (dualAudioGroupDialog), which is where they are edited.
class DtmfGroupPage : public QWidget {
    Q_OBJECT
public:
    explicit DtmfGroupPage(DocumentStore *store, QWidget *parent = nullptr);

    // The caption showing group N, 1..8 (groupCodeN).
    QLabel *codeLabel(int group) const { return m_codes.at(static_cast<size_t>(group - 1)); }

public slots:
    // Opens a new dualAudioGroupDialog modally over the window and returns at once; the dialog deletes itself
    // when it closes. Returns the dialog so that a caller can follow it.
    DtmfGroupDialog *openDialog();

private:
    void showStore();

    DocumentStore *m_store;
    std::array<QLabel *, kDtmfGroupCount> m_codes{};
};
