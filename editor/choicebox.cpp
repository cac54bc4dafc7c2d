#include "editor/choicebox.h"

#include "codec/optionlists.h"
#include "editor/statusnote.h"

#include <QAbstractItemView>
#include <QAccessibleWidget>
#include <QAction>
#include <QCoreApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QStyle>
#include <QStyleOptionComboBox>
#include <QWheelEvent>
#include <QtMath>

namespace {

// Qt names a combo box on Linux by its text and leaves its label to a relation, which a box opened
// in a grid cell has none of: this one takes the name set ("Channel 12, CT/DCS Decode, 0FF"), so
// that a reader says where it is on every move; its entry stays its value.
class ChoiceBoxAccessible : public QAccessibleWidget {
public:
    explicit ChoiceBoxAccessible(QWidget *box) : QAccessibleWidget(box, QAccessible::ComboBox) {}
    QString text(QAccessible::Text t) const override
    {
        const auto *box = static_cast<const ChoiceBox *>(widget());
        const QString entry = box->lineEdit() ? box->lineEdit()->text() : box->currentText();
        if (t == QAccessible::Value)
            return entry;
        if (t == QAccessible::Name && !box->accessibleName().isEmpty())
            return box->accessibleName();
        return QAccessibleWidget::text(t);
    }
};

QAccessibleInterface *choiceBoxAccessible(const QString &className, QObject *object)
{
    if (className == QLatin1String("ChoiceBox") && object && object->isWidgetType())
        return new ChoiceBoxAccessible(static_cast<QWidget *>(object));
    return nullptr;
}

} // namespace

ChoiceBox::ChoiceBox(const QStringList &entries, QWidget *parent) : QComboBox(parent), m_entries(entries)
{
    static const bool accessibleInstalled = (QAccessible::installFactory(choiceBoxAccessible), true);
    Q_UNUSED(accessibleInstalled);
    setEditable(true);
    setInsertPolicy(QComboBox::NoInsert);
    // A completer would finish "1" as "100.0HZ": an entry the user did not name.
    setCompleter(nullptr);
    // The line would otherwise choose the entry it spells whenever it loses the keys, also to its
    // own list opening: only Enter or a click chooses.
    disconnect(lineEdit(), &QLineEdit::editingFinished, this, nullptr);
    // The list shows each entry in the program's language and keeps the entry itself for the store.
    for (const QString &entry : entries)
        addItem(OptionLists::shownEntry(entry), entry);
    setMaxVisibleItems(20);
    m_refusedMark = lineEdit()->addAction(style()->standardIcon(QStyle::SP_MessageBoxWarning),
                                          QLineEdit::TrailingPosition);
    m_refusedMark->setVisible(false);

    // activated: a click on an entry of the open list, or Enter on the highlighted one.
    connect(this, &QComboBox::activated, this, &ChoiceBox::choose);
    connect(lineEdit(), &QLineEdit::textEdited, this, &ChoiceBox::typed);
    // While the list is open it has the keys; typing has to reach the line all the same.
    view()->installEventFilter(this);
}

void ChoiceBox::setTextWidth(int width)
{
    m_textWidth = width;
    updateGeometry();
}

QSize ChoiceBox::sizeHint() const
{
    if (m_textWidth < 0)
        return QComboBox::sizeHint();
    // As the box sizes itself to its entries, for a text as wide as the widest of them.
    QStyleOptionComboBox option;
    initStyleOption(&option);
    const QSize text(m_textWidth, std::max(qCeil(QFontMetricsF(fontMetrics()).height()), 14) + 2);
    return style()->sizeFromContents(QStyle::CT_ComboBox, &option, text, this);
}

void ChoiceBox::showEntry(const QString &text)
{
    m_stored = text;
    setCurrentIndex(static_cast<int>(m_entries.indexOf(text)));
    if (currentIndex() < 0)
        lineEdit()->setText(text); // a text read from a radio that is no entry ("67.5HZ")
    lineEdit()->selectAll();
    m_chosen = -1;
    m_typing = false;
    showTypedMatch();
}

void ChoiceBox::chooseTypedEntry()
{
    const int named = entryNamedBy(m_entries, lineEdit()->text());
    hidePopup();
    if (named < 0) {
        noteTypedTextLeft();
        emit abandoned();
        return;
    }
    choose(named);
}

bool ChoiceBox::namesNothing() const
{
    return m_typing && !lineEdit()->text().trimmed().isEmpty() &&
           entryNamedBy(m_entries, lineEdit()->text()) < 0;
}

QString ChoiceBox::listHint(const QString &typed) const
{
    // The entry a slip was most likely meant to be ("754I" for "D754I"), as a paste names it too.
    const QString meant = entriesMeant(m_entries, typed);
    const QString range = listRange();
    return meant.isEmpty() ? range : range + tr("; did you mean %1?").arg(meant);
}

QString ChoiceBox::listRange() const
{
    // As the list shows them, so that the hint reads in the program's language.
    const QStringList shown = OptionLists::shownEntries(m_entries);
    QStringList tones;
    QStringList codes;
    for (const QString &entry : shown) {
        if (entry.endsWith(QLatin1String("HZ")))
            tones << entry;
        else if (entry.startsWith(QLatin1Char('D')) && entry.size() == 5)
            codes << entry;
    }
    if (!tones.isEmpty() && !codes.isEmpty())
        return QStringLiteral("%1, %2 .. %3, %4 .. %5")
            .arg(shown.constFirst(), tones.constFirst(), tones.constLast(), codes.constFirst(),
                 codes.constLast());
    constexpr qsizetype kListedWhole = 4;
    if (shown.size() <= kListedWhole)
        return shown.join(QStringLiteral(", "));
    return QStringLiteral("%1 .. %2").arg(shown.constFirst(), shown.constLast());
}

void ChoiceBox::noteTypedTextLeft()
{
    const QString typed = lineEdit()->text().trimmed();
    if (!m_typing || typed.isEmpty())
        return;
    const QString kept = m_stored.isEmpty() ? tr("the cell stays empty")
                                            : tr("the cell keeps %1").arg(OptionLists::shownEntry(m_stored));
    showStatusNote(
        this,
        namesNothing()
            ? tr("\"%1\" is not in the list of %2 (%3), so %4.").arg(typed, m_caption, listHint(typed), kept)
            : tr("\"%1\" was typed but not chosen (Enter chooses it), so %2.").arg(typed, kept));
}

void ChoiceBox::choose(int index)
{
    if (index < 0 || index >= count())
        return;
    setCurrentIndex(index);
    m_chosen = index;
    m_typing = false;
    showTypedMatch();
    emit chosen(index);
}

void ChoiceBox::typed(const QString &)
{
    m_typing = true;
    if (!view()->isVisible())
        showPopup();
    showTypedMatch();
}

void ChoiceBox::showTypedMatch()
{
    const QString text = lineEdit()->text();
    const int named = m_typing ? entryNamedBy(m_entries, text) : currentIndex();
    // A typed text that names nothing shows in red: Enter will not store it.
    QPalette palette = lineEdit()->palette();
    palette.setColor(QPalette::Text, m_typing && named < 0 && !text.isEmpty()
                                         ? QColor(Qt::red)
                                         : this->palette().color(QPalette::Text));
    lineEdit()->setPalette(palette);
    m_refusedMark->setVisible(m_typing && named < 0 && !text.isEmpty());
    // The red says that something is wrong; the status bar says what, and what Enter will do.
    if (namesNothing()) {
        m_note = tr("\"%1\" is not in the list of %2 (%3): Enter leaves the cell as it was.")
                     .arg(text.trimmed(), m_caption, listHint(text.trimmed()));
        showStatusNote(this, m_note);
        m_refusedMark->setToolTip(m_note);
    } else if (!m_note.isEmpty()) {
        clearStatusNote(this, std::exchange(m_note, QString()));
    }
    if (!m_typing || !view()->isVisible())
        return;
    if (named >= 0) {
        const QModelIndex entry = model()->index(named, modelColumn());
        view()->setCurrentIndex(entry);
        view()->scrollTo(entry, QAbstractItemView::PositionAtCenter);
        return;
    }
    // No entry is highlighted, so Enter has nothing to take; the list still shows where the typed
    // text would be.
    view()->selectionModel()->clear();
    const QString key = text.simplified();
    for (int i = 0; i < m_entries.size() && !key.isEmpty(); ++i) {
        if (m_entries[i].startsWith(key, Qt::CaseInsensitive) ||
            itemText(i).startsWith(key, Qt::CaseInsensitive)) {
            view()->scrollTo(model()->index(i, modelColumn()), QAbstractItemView::PositionAtTop);
            break;
        }
    }
}

bool ChoiceBox::forwardToLine(QKeyEvent *event) const
{
    switch (event->key()) {
    case Qt::Key_Backspace:
    case Qt::Key_Delete:
    case Qt::Key_Left:
    case Qt::Key_Right:
        return true;
    default:
        break;
    }
    const QString text = event->text();
    return !text.isEmpty() && text[0].isPrint() &&
           !(event->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier));
}

bool ChoiceBox::eventFilter(QObject *watched, QEvent *event)
{
    if (watched != view() || event->type() != QEvent::KeyPress || m_passing)
        return QComboBox::eventFilter(watched, event);
    auto *key = static_cast<QKeyEvent *>(event);
    switch (key->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
        if (!m_typing)
            break; // the highlighted entry, as in any list
        chooseTypedEntry();
        return true;
    case Qt::Key_Tab:
    case Qt::Key_Backtab:
        // Out of the list and on to the cell, which leaves the grid.
        hidePopup();
        QCoreApplication::sendEvent(this, event);
        return true;
    case Qt::Key_Up:
    case Qt::Key_Down:
    case Qt::Key_PageUp:
    case Qt::Key_PageDown:
    case Qt::Key_Home:
    case Qt::Key_End: {
        if (key->modifiers() & Qt::AltModifier)
            break;
        if (namesNothing() && key->key() != Qt::Key_Home && key->key() != Qt::Key_End) {
            // Nothing to move from in the list: the key moves on through the grid, as it does with
            // the list closed, and the cell keeps its value.
            hidePopup();
            QCoreApplication::sendEvent(this, event);
            return true;
        }
        // The line follows a highlight moved by keys, so that Enter takes what the line shows.
        m_passing = true;
        QCoreApplication::sendEvent(watched, event);
        m_passing = false;
        const QModelIndex current = view()->currentIndex();
        if (current.isValid()) {
            lineEdit()->setText(itemText(current.row()));
            m_typing = false;
            showTypedMatch();
        }
        return true;
    }
    default:
        if (forwardToLine(key)) {
            QCoreApplication::sendEvent(lineEdit(), event);
            return true;
        }
        break;
    }
    return QComboBox::eventFilter(watched, event);
}

void ChoiceBox::keyPressEvent(QKeyEvent *event)
{
    switch (event->key()) {
    case Qt::Key_Up:
    case Qt::Key_Down:
    case Qt::Key_PageUp:
    case Qt::Key_PageDown:
        // A closed list would step to the next entry and choose it; only the open list moves.
        if (event->key() == Qt::Key_Down && (event->modifiers() & Qt::AltModifier))
            showPopup();
        event->accept();
        return;
    default:
        QComboBox::keyPressEvent(event);
    }
}

void ChoiceBox::wheelEvent(QWheelEvent *event)
{
    // The wheel scrolls the grid under the list; it never turns the list to another entry.
    event->ignore();
}
