#include "editor/channeldelegate.h"

#include "codec/documentrules.h"
#include "editor/channeltablemodel.h"
#include "editor/choicebox.h"
#include "editor/frequencyedit.h"

#include <QAbstractItemView>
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

} // namespace

ChannelDelegate::ChannelDelegate(QAbstractItemView *view) : QStyledItemDelegate(view), m_view(view) {}

void ChannelDelegate::setEntryWidth(ChannelColumn column, int width)
{
    m_entryWidths.at(static_cast<std::size_t>(column)) = width;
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
    box->setSizeAdjustPolicy(QComboBox::AdjustToContents);
    // Editors come and go with every move through the grid: the width is measured once, not per cell.
    if (const int width = m_entryWidths.at(static_cast<std::size_t>(column)); width > 0)
        box->setTextWidth(width);
    auto *self = const_cast<ChannelDelegate *>(this);
    connect(box, &ChoiceBox::chosen, self, [self, box] {
        emit self->commitData(box);
        emit self->closeEditor(box, QAbstractItemDelegate::NoHint);
    });
    return box;
}

void ChannelDelegate::setEditorData(QWidget *editor, const QModelIndex &index) const
{
    const QString text = index.data(Qt::EditRole).toString();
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
    if (auto *box = qobject_cast<ChoiceBox *>(editor); box && box->chosenEntry() >= 0)
        model->setData(index, box->chosenText(), Qt::EditRole);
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
    if (event->type() == QEvent::ShortcutOverride && m_view->selectionModel() &&
        m_view->selectionModel()->selectedIndexes().size() > 1) {
        // With several cells selected, the clipboard keys are meant for all of them: the open
        // cell's box would take them for its own text.
        auto *key = static_cast<QKeyEvent *>(event);
        for (QKeySequence::StandardKey grids :
             {QKeySequence::Copy, QKeySequence::Cut, QKeySequence::Paste, QKeySequence::Delete}) {
            if (key->matches(grids))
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
            // Typed text: the entry it names, or nothing. Otherwise Enter opens the list.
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
