/*
 * Holds the edited RadioDocument and routes every edit through a QUndoStack of whole-document
 * snapshots. Each setter copies the current document, changes the copy and passes it to change,
 * which pushes a DocumentChange only when something differs. The push runs redo, which calls
 * apply; apply installs the new document and compares it with the old one to emit one signal per
 * changed section. The stack's clean state serves as the modified flag, while the licence is kept
 * outside the stack.
 */
#include "editor/documentstore.h"

#include "codec/documentrules.h"

#include <QUndoCommand>

// One step: the document before and after. A document is a few thousand implicitly shared texts,
// so a step costs little and undo always restores exactly what was there.
class DocumentChange : public QUndoCommand {
public:
    DocumentChange(DocumentStore *store, RadioDocument before, RadioDocument after, const QString &text)
        : QUndoCommand(text), m_store(store), m_before(std::move(before)), m_after(std::move(after))
    {
    }
    // Undo and redo both go through apply, so they raise the same change signals that the original
    // edit did.
    void undo() override { m_store->apply(m_before); }
    void redo() override { m_store->apply(m_after); }

private:
    DocumentStore *m_store;
    RadioDocument m_before;
    RadioDocument m_after;
};

DocumentStore::DocumentStore(QObject *parent) : QObject(parent)
{
    // modifiedChanged is the inverse of the stack's clean flag, so saving, undoing back to the
    // saved step and resetClean all reach the views.
    connect(&m_undoStack, &QUndoStack::cleanChanged, this,
            [this](bool clean) { emit modifiedChanged(!clean); });
}

DocumentStore::~DocumentStore()
{
    // The commands point back at this store; drop them before the members go.
    m_undoStack.clear();
}

void DocumentStore::apply(const RadioDocument &document)
{
    // The previous document is kept so the comparisons below can tell which sections changed.
    const RadioDocument before = m_document;
    m_document = document;
    int first = 0;
    int last = 0;
    // Columns are scanned from 1, and each row stops at its first differing cell. first keeps the
    // earliest changed row and last the latest, so edits to rows 3 and 7 emit channelsChanged(3,
    // 7), with the unchanged rows in between included. A first of 0 means no row changed.
    for (int row = 1; row <= kChannelCount; ++row) {
        for (int c = 1; c < kChannelColumnCount; ++c) {
            const auto column = static_cast<ChannelColumn>(c);
            if (before.channels.text(row, column) != document.channels.text(row, column)) {
                first = first == 0 ? row : first;
                last = row;
                break;
            }
        }
    }
    if (first > 0)
        emit channelsChanged(first, last);
    if (before.functionOptions != document.functionOptions)
        emit functionOptionsChanged();
    if (before.frequencyMode != document.frequencyMode)
        emit frequencyModeChanged();
    if (before.dtmfGroups != document.dtmfGroups)
        emit dtmfGroupsChanged();
}

void DocumentStore::change(const RadioDocument &after, const QString &stepText)
{
    // An edit that changes nothing leaves no step, so the undo list and the modified flag stay as
    // they were.
    if (after == m_document)
        return;
    // QUndoStack::push calls redo at once, and that call is what actually installs the new
    // document.
    m_undoStack.push(new DocumentChange(this, m_document, after, stepText));
}

void DocumentStore::setChannelText(int row, ChannelColumn column, const QString &text)
{
    RadioDocument after = m_document;
    after.channels.setText(row, column, text);
    change(after,
           tr("Edit channel %1, %2").arg(row).arg(OptionLists::channelColumn(column).caption().trimmed()));
}

void DocumentStore::commitFrequency(int row, ChannelColumn column, const QString &typed)
{
    RadioDocument after = m_document;
    const QString text = DocumentRules::completeFrequency(typed);
    after.channels.setText(row, column, text);
    // Defaults are filled only when the completed frequency is not empty. The step's text mentions
    // defaults only when fillChannelDefaults returns true.
    const bool filled = !text.isEmpty() && DocumentRules::fillChannelDefaults(after.channels, row);
    const QString label = OptionLists::channelColumn(column).caption();
    change(after, filled ? tr("Enter channel %1, %2 (with defaults)").arg(row).arg(label)
                         : tr("Edit channel %1, %2").arg(row).arg(label));
}

void DocumentStore::changeChannels(const ChannelTable &after, const QString &stepText)
{
    RadioDocument document = m_document;
    document.channels = after;
    change(document, stepText);
}

void DocumentStore::setFunctionOption(FunctionOption option, const QString &text)
{
    RadioDocument after = m_document;
    after.functionOptions[option] = text;
    change(after, tr("Set %1").arg(OptionLists::functionOption(option).caption().trimmed()));
}

void DocumentStore::setFrequencyModeField(FrequencyModeField field, const QString &text)
{
    RadioDocument after = m_document;
    after.frequencyMode[field] = text;
    change(after, tr("Set %1").arg(OptionLists::frequencyModeField(field).caption().trimmed()));
}

void DocumentStore::setDtmfGroups(const DtmfGroups &groups)
{
    RadioDocument after = m_document;
    after.dtmfGroups = groups;
    change(after, tr("Edit dual audio groups"));
}

void DocumentStore::replaceDocument(const RadioDocument &document, const QString &stepText)
{
    // This fires while the old document is still current, before the push, so views can drop their
    // open editors before apply's signals arrive.
    emit aboutToReplace();
    // Always a step, even when nothing differs: New, Open and Read are things the user did.
    m_undoStack.push(new DocumentChange(this, m_document, document, stepText));
}

void DocumentStore::setLicence(const LicenceProfile &licence)
{
    // An equal licence changes nothing and leaves the modified flag alone. A different one marks
    // the plan unsaved through resetClean rather than a step, so undo never brings back an old
    // licence.
    if (licence == m_licence)
        return;
    m_licence = licence;
    markModified();
    emit licenceChanged();
}
