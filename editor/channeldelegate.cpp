#include "editor/channeldelegate.h"

#include "editor/channeltablemodel.h"
#include "editor/frequencyedit.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QCoreApplication>
#include <QKeyEvent>

namespace {

// Set on a list once the user has chosen an entry: only then does it write.
const char kChosen[] = "radioprogChosen";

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
    auto *combo = new QComboBox(parent);
    combo->setObjectName(editorName(column));
    combo->addItems(index.data(ChannelTableModel::ChoicesRole).toStringList());
    combo->setMaxVisibleItems(20);
    auto *self = const_cast<ChannelDelegate *>(this);
    connect(combo, &QComboBox::activated, self, [self, combo] {
        combo->setProperty(kChosen, true);
        emit self->commitData(combo);
        emit self->closeEditor(combo, QAbstractItemDelegate::NoHint);
    });
    return combo;
}

void ChannelDelegate::setEditorData(QWidget *editor, const QModelIndex &index) const
{
    const QString text = index.data(Qt::EditRole).toString();
    if (auto *edit = qobject_cast<QLineEdit *>(editor)) {
        edit->setText(text);
        return;
    }
    if (auto *combo = qobject_cast<QComboBox *>(editor)) {
        // The list opens on the cell's own entry, none when the cell is empty.
        combo->setCurrentIndex(combo->findText(text, Qt::MatchExactly | Qt::MatchCaseSensitive));
        combo->setProperty(kChosen, false);
    }
}

void ChannelDelegate::setModelData(QWidget *editor, QAbstractItemModel *model, const QModelIndex &index) const
{
    if (auto *edit = qobject_cast<QLineEdit *>(editor)) {
        model->setData(index, edit->text(), Qt::EditRole);
        return;
    }
    if (auto *combo = qobject_cast<QComboBox *>(editor); combo && combo->property(kChosen).toBool())
        model->setData(index, combo->currentText(), Qt::EditRole);
}

void ChannelDelegate::updateEditorGeometry(QWidget *editor, const QStyleOptionViewItem &option,
                                           const QModelIndex &) const
{
    editor->setGeometry(option.rect);
}

bool ChannelDelegate::eventFilter(QObject *object, QEvent *event)
{
    if (event->type() == QEvent::KeyPress && qobject_cast<QComboBox *>(object)) {
        auto *key = static_cast<QKeyEvent *>(event);
        if (isGridNavigationKey(key->key()) && !(key->modifiers() & Qt::AltModifier)) {
            // Moving on leaves the cell as it is; the grid opens the next cell's editor.
            QKeyEvent copy(QEvent::KeyPress, key->key(), key->modifiers(), key->text());
            QCoreApplication::sendEvent(m_view, &copy);
            return true;
        }
        if (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter || key->key() == Qt::Key_Space) {
            static_cast<QComboBox *>(object)->showPopup();
            return true;
        }
    }
    return QStyledItemDelegate::eventFilter(object, event);
}
