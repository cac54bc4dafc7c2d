#include "editor/channeldelegate.h"

#include "codec/documentrules.h"
#include "editor/channeledits.h"
#include "editor/channeltablemodel.h"
#include "editor/choicebox.h"
#include "editor/frequencyedit.h"
#include "sheet/bandmap.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QClipboard>
#include <QCoreApplication>
#include <QKeyEvent>
#include <QValidator>

namespace {

// Holds a typed or pasted name to what a channel name may be, so that the box never shows a name
// the grid would then refuse.
class NameValidator : public QValidator {
public:
    using QValidator::QValidator;
    State validate(QString &input, int &) const override
    {
        return DocumentRules::isChannelName(input) ? Acceptable : Invalid;
    }
};

QString editorName(ChannelColumn column)
{
    return OptionLists::channelColumn(column).control;
}

bool isGridNavigationKey(int key)
{
    switch (key) {
    case Qt::Key_Up:
    case Qt::Key_Down:
    case Qt::Key_Left:
    case Qt::Key_Right:
    case Qt::Key_PageUp:
    case Qt::Key_PageDown:
    case Qt::Key_Home:
    case Qt::Key_End:
        return true;
    default:
        return false;
    }
}

// Whether the user is mending the text of an open box rather than having just moved onto the cell:
// something typed, or the cursor put somewhere instead of the whole text selected.
bool isEditingText(QWidget *editor)
{
    if (auto *box = qobject_cast<ChoiceBox *>(editor))
        return box->isTyping();
    auto *edit = qobject_cast<QLineEdit *>(editor);
    return edit && (edit->isModified() || edit->selectedText() != edit->text());
}

} // namespace

ChannelDelegate::ChannelDelegate(QAbstractItemView *view) : QStyledItemDelegate(view), m_view(view) {}

void ChannelDelegate::setEntryWidth(ChannelColumn column, int width)
{
    m_entryWidths.at(static_cast<std::size_t>(column)) = width;
}

void ChannelDelegate::paint(QPainter *painter, const QStyleOptionViewItem &option,
                            const QModelIndex &index) const
{
    QStyledItemDelegate::paint(painter, option, index);
    const QVariant finding = index.data(ChannelTableModel::FindingRole);
    if (!finding.isValid())
        return;
    // In the top right corner, clear of the text, which starts on the left.
    const qreal size = std::max(6.0, option.rect.height() * 0.38);
    const QPointF centre(option.rect.right() - size * 0.55, option.rect.top() + size * 0.55);
    BandMap::drawMark(*painter, centre, size, static_cast<PlanCheck::Severity>(finding.toInt()));
}

QWidget *ChannelDelegate::createEditor(QWidget *parent, const QStyleOptionViewItem &,
                                       const QModelIndex &index) const
{
    const ChannelColumn column = ChannelTableModel::columnOf(index);
    if (column == ChannelColumn::Number || !(index.flags() & Qt::ItemIsEditable))
        return nullptr;
    if (ChannelTableModel::isFrequencyColumn(column)) {
        auto *edit = new FrequencyEdit(parent);
        edit->setObjectName(editorName(column));
        edit->setFrame(false);
        return edit;
    }
    if (column == ChannelColumn::Name) {
        auto *edit = new QLineEdit(parent);
        edit->setObjectName(editorName(column));
        edit->setFrame(false);
        edit->setValidator(new NameValidator(edit));
        return edit;
    }
    auto *box = new ChoiceBox(index.data(ChannelTableModel::ChoicesRole).toStringList(), parent);
    box->setObjectName(editorName(column));
    box->setCaption(OptionLists::channelColumn(column).caption().trimmed());
    box->setSizeAdjustPolicy(QComboBox::AdjustToContents);
    // Editors come and go with every move through the grid: the width is measured once, not per cell.
    if (const int width = m_entryWidths.at(static_cast<std::size_t>(column)); width > 0)
        box->setTextWidth(width);
    auto *self = const_cast<ChannelDelegate *>(this);
    connect(box, &ChoiceBox::chosen, self, [self, box] {
        emit self->commitData(box);
        emit self->closeEditor(box, QAbstractItemDelegate::NoHint);
    });
    // Enter on a text that names no entry: the cell is left as it was, with a word why.
    connect(box, &ChoiceBox::abandoned, self,
            [self, box] { emit self->closeEditor(box, QAbstractItemDelegate::RevertModelCache); });
    return box;
}

void ChannelDelegate::setEditorData(QWidget *editor, const QModelIndex &index) const
{
    const QString text = index.data(Qt::EditRole).toString();
    // The open box is what has the keys: it is what a screen reader names on every move. A text
    // box is read with its text; a list is named with its entry, as the cell reads.
    editor->setAccessibleName(qobject_cast<ChoiceBox *>(editor)
                                  ? index.data(Qt::AccessibleTextRole).toString()
                                  : ChannelTableModel::cellName(index));
    editor->setAccessibleDescription(index.data(Qt::AccessibleDescriptionRole).toString());
    if (auto *box = qobject_cast<QComboBox *>(editor); box && box->lineEdit())
        box->lineEdit()->setAccessibleName(ChannelTableModel::cellName(index));
    if (auto *edit = qobject_cast<QLineEdit *>(editor)) {
        edit->setText(text);
        return;
    }
    if (auto *box = qobject_cast<ChoiceBox *>(editor))
        box->showEntry(text); // the cell's own entry, none when the cell is empty
}

void ChannelDelegate::setModelData(QWidget *editor, QAbstractItemModel *model, const QModelIndex &index) const
{
    if (auto *edit = qobject_cast<QLineEdit *>(editor)) {
        model->setData(index, edit->text(), Qt::EditRole);
        return;
    }
    auto *box = qobject_cast<ChoiceBox *>(editor);
    if (!box)
        return;
    if (box->chosenEntry() >= 0)
        model->setData(index, box->chosenText(), Qt::EditRole);
    else
        box->noteTypedTextLeft(); // a cell left with typed text keeps its value, and says so
}

void ChannelDelegate::updateEditorGeometry(QWidget *editor, const QStyleOptionViewItem &option,
                                           const QModelIndex &) const
{
    QRect rect = option.rect;
    // The columns are as wide as their entries; the open list takes the room for its arrow beside
    // the text, over the next cell, so that what is typed or chosen shows whole.
    if (auto *box = qobject_cast<ChoiceBox *>(editor)) {
        box->ensurePolished(); // the style's frames and arrow are known only then
        rect.setWidth(std::max(rect.width(), box->sizeHint().width()));
    }
    editor->setGeometry(rect);
}

bool ChannelDelegate::eventFilter(QObject *object, QEvent *event)
{
    auto *editor = qobject_cast<QWidget *>(object);
    if (event->type() == QEvent::ShortcutOverride && m_view->selectionModel()) {
        // A key the box would take for its own text, left unaccepted here, goes to the grid's command.
        auto *key = static_cast<QKeyEvent *>(event);
        // With several cells selected, the clipboard keys are meant for all of them.
        const bool several = m_view->selectionModel()->selectedIndexes().size() > 1;
        for (QKeySequence::StandardKey grids :
             {QKeySequence::Copy, QKeySequence::Cut, QKeySequence::Delete}) {
            if (several && key->matches(grids))
                return true;
        }
        // Paste is the grid's, as Edit > Paste, from the current cell on, unless the user is
        // mending the box's text and pastes a single value into it.
        if (key->matches(QKeySequence::Paste) &&
            (several || !isEditingText(editor) || !ChannelEdits::oneValue(QApplication::clipboard()->text())))
            return true;
    }
    if (event->type() == QEvent::KeyPress && editor) {
        auto *key = static_cast<QKeyEvent *>(event);
        const bool plain = !(key->modifiers() & (Qt::ControlModifier | Qt::AltModifier));
        if (plain && (key->key() == Qt::Key_Tab || key->key() == Qt::Key_Backtab)) {
            // Tab leaves the grid, as from any other control, keeping what the box holds as leaving
            // a cell does; going through 1600 cells one Tab at a time would trap the keys.
            emit commitData(editor);
            emit closeEditor(editor, QAbstractItemDelegate::NoHint);
            QKeyEvent onward(QEvent::KeyPress, key->key(), key->modifiers(), key->text());
            QCoreApplication::sendEvent(m_view, &onward);
            return true;
        }
    }
    auto *box = qobject_cast<ChoiceBox *>(object);
    if (event->type() == QEvent::KeyPress && box) {
        auto *key = static_cast<QKeyEvent *>(event);
        if (isGridNavigationKey(key->key()) && !(key->modifiers() & Qt::AltModifier)) {
            // Moving on leaves the cell as it is; the grid opens the next cell's editor.
            QKeyEvent copy(QEvent::KeyPress, key->key(), key->modifiers(), key->text());
            QCoreApplication::sendEvent(m_view, &copy);
            return true;
        }
        if (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) {
            // Typed text: the entry it names, or the cell left as it was. Otherwise Enter opens the list.
            if (box->isTyping())
                box->chooseTypedEntry();
            else
                box->showPopup();
            return true;
        }
        if (key->key() == Qt::Key_Space && !box->isTyping()) {
            box->showPopup(); // no entry begins with a blank; within typed text it is one
            return true;
        }
    }
    return QStyledItemDelegate::eventFilter(object, event);
}
