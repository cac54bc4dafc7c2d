#pragma once

#include "codec/licence.h"
#include "codec/radiodocument.h"

#include <QObject>
#include <QUndoStack>

// The document being edited, and the only way to change it. Widgets mirror it; every change is one
// step on the undo stack, so that undo, the modified flag and the views stay in step.
class DocumentStore : public QObject {
    Q_OBJECT
public:
    explicit DocumentStore(QObject *parent = nullptr); // starts as the program starts
    ~DocumentStore() override;

    const RadioDocument &document() const { return m_document; }
    QUndoStack *undoStack() { return &m_undoStack; }

    // A plain cell write: no editing rule runs. Column 0 is never written.
    void setChannelText(int row, ChannelColumn column, const QString &text);
    // A frequency typed into column 1 or 2 and committed (Enter or leaving the cell): completed to
    // nine characters; when the result is not empty, the empty cells of columns 3 to 8 get their
    // defaults, while cells that hold a setting keep it. One undo step.
    void commitFrequency(int row, ChannelColumn column, const QString &typed);

    // A change of many cells at once (paste, clear, row operations) as one undo step.
    void changeChannels(const ChannelTable &after, const QString &stepText);

    void setFunctionOption(FunctionOption option, const QString &text);
    void setFrequencyModeField(FrequencyModeField field, const QString &text);
    void setDtmfGroups(const DtmfGroups &groups);

    // Replaces the whole document (New, Open, a completed Read) as one undo step. Views are told
    // first (aboutToReplace) so that an open cell editor is dropped instead of written back.
    void replaceDocument(const RadioDocument &document, const QString &stepText);

    // The customer's licence the plan is checked against (empty: none). It is part of a JSON plan,
    // not of the radio's memory: changing it is no undo step, but leaves the plan unsaved.
    const LicenceProfile &licence() const { return m_licence; }
    bool hasLicence() const { return !m_licence.isEmpty(); }
    void setLicence(const LicenceProfile &licence);

    bool isModified() const { return !m_undoStack.isClean(); }
    void markSaved() { m_undoStack.setClean(); }
    // Unsaved, with no step to undo: a plan taken from a file that was not whole is not what any
    // file holds.
    void markModified() { m_undoStack.resetClean(); }

signals:
    void aboutToReplace();
    void channelsChanged(int firstRow, int lastRow);
    void functionOptionsChanged();
    void frequencyModeChanged();
    void dtmfGroupsChanged();
    void modifiedChanged(bool modified);
    void licenceChanged();

private:
    friend class DocumentChange;
    // Applies a document and tells the views which sections changed.
    void apply(const RadioDocument &document);
    // Pushes a step from the current document to `after`, unless nothing changes.
    void change(const RadioDocument &after, const QString &stepText);

    RadioDocument m_document = RadioDocument::startup();
    QUndoStack m_undoStack;
    LicenceProfile m_licence;
};
