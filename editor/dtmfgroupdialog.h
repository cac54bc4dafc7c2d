#pragma once

#include "codec/optionlists.h"

#include <QDialog>
#include <array>

class DocumentStore;
class QLineEdit;

// The caption beside group N (1..8), on the page and in the dialog alike: "group1:".."group8:".
QString dtmfGroupCaption(int group);

// The dual audio group dialog (dualAudioGroupDialog): the eight DTMF group codes in groupEdit1..groupEdit8,
// loaded from the store when the dialog is made. "Sure" stores all eight as one step; "Cancel", Escape and
// the close box store nothing. Made for one opening and thrown away afterwards.
class DtmfGroupDialog : public QDialog {
    Q_OBJECT
public:
    explicit DtmfGroupDialog(DocumentStore *store, QWidget *parent = nullptr);

    // The text box of group N, 1..8.
    QLineEdit *codeEdit(int group) const { return m_edits.at(static_cast<size_t>(group - 1)); }

    static QString toolTipText(); // "please input 0~9 ,A,B,C,D,*,#"

private:
    void storeCodes();

    DocumentStore *m_store;
    std::array<QLineEdit *, kDtmfGroupCount> m_edits{};
};
