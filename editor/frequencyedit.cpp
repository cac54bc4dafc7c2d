#include "editor/frequencyedit.h"

#include "codec/frequencytext.h"
#include "editor/statusnote.h"

#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QDropEvent>
#include <QKeyEvent>
#include <QMenu>
#include <QMimeData>
#include <QRegularExpressionValidator>

namespace {

bool isSeparator(QChar c)
{
    return c == QLatin1Char('.') || c == QLatin1Char(',');
}

qsizetype separatorCount(const QString &text)
{
    return std::count_if(text.begin(), text.end(), isSeparator);
}

// Why `added` cannot go into a box that keeps `kept` around it, "" when it can. The comma counts
// as the point, so "438,5" is 438.5 MHz; "145 500" is no frequency at all, not 145500 MHz.
QString refusalOf(const QString &added, const QString &kept)
{
    for (QChar c : added) {
        if (c.isSpace())
            return FrequencyEdit::tr("A frequency has no blanks: write 145.500 with a point (or a comma) "
                                     "before the decimals.");
        if ((c < QLatin1Char('0') || c > QLatin1Char('9')) && !isSeparator(c))
            return FrequencyEdit::tr("A frequency takes digits and one decimal point, not \"%1\".").arg(c);
    }
    if (separatorCount(added) > 0 && separatorCount(added) + separatorCount(kept) > 1)
        return FrequencyEdit::tr("A frequency has one decimal point.");
    if (kept.size() + added.size() > Frequency::kTextLength)
        return FrequencyEdit::tr("A frequency has at most %1 characters, as in 438.50000.")
            .arg(Frequency::kTextLength);
    return {};
}

} // namespace

FrequencyEdit::FrequencyEdit(QWidget *parent) : QLineEdit(parent)
{
    // The last guard, for a way in that bypasses keyPressEvent and pasteText (a middle-click paste).
    // The decoder can show up to eleven characters ("12345.67891"), so the limit is not nine here.
    setValidator(new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9.]{0,11}")), this));
}

void FrequencyEdit::refuse(const QString &why)
{
    showStatusNote(this, why);
}

bool FrequencyEdit::pasteText(const QString &pasted)
{
    // A cell copied from the grid or a spreadsheet ends in a line break; blanks around a value are
    // no part of it.
    QString added = pasted.trimmed();
    const QString kept = text().remove(hasSelectedText() ? selectionStart() : 0, selectedText().size());
    if (const QString why = refusalOf(added, kept); !why.isEmpty()) {
        refuse(tr("\"%1\" was not pasted. %2").arg(added.left(Frequency::kTextLength * 2), why));
        return false;
    }
    added.replace(QLatin1Char(','), QLatin1Char('.'));
    insert(added);
    return true;
}

void FrequencyEdit::keyPressEvent(QKeyEvent *event)
{
    if (event->matches(QKeySequence::Paste)) {
        pasteText(QApplication::clipboard()->text());
        event->accept();
        return;
    }
    const QString typed = event->text();
    const bool isCharacter =
        typed.size() == 1 && typed[0].isPrint() &&
        !(event->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier));
    if (!isCharacter) {
        QLineEdit::keyPressEvent(event);
        return;
    }
    // The key replaces the selection: a filled box whose text is selected (as entering a grid
    // cell leaves it) takes a new frequency typed over it.
    const QString kept = text().remove(hasSelectedText() ? selectionStart() : 0, selectedText().size());
    const QChar key = typed[0];
    const int insertAt = hasSelectedText() ? selectionStart() : cursorPosition();
    event->accept(); // a refused key is swallowed, so it does not start anything elsewhere
    if (m_zeroBeforeLeadingPoint && isSeparator(key) && insertAt == 0 && refusalOf(typed, kept).isEmpty()) {
        const QString zeroPoint = QStringLiteral("0.");
        if (kept.size() + zeroPoint.size() <= Frequency::kTextLength)
            insert(zeroPoint);
        return;
    }
    if (const QString why = refusalOf(typed, kept); !why.isEmpty()) {
        refuse(why);
        return;
    }
    if (key == QLatin1Char(',')) {
        insert(QStringLiteral("."));
        return;
    }
    if (!frequencyKeyFilter(key, static_cast<int>(kept.size())))
        return;
    QLineEdit::keyPressEvent(event);
}

void FrequencyEdit::contextMenuEvent(QContextMenuEvent *event)
{
    QMenu *menu = createStandardContextMenu();
    menu->setAttribute(Qt::WA_DeleteOnClose);
    // The menu's Paste goes through the same rules as Ctrl+V.
    if (auto *paste = menu->findChild<QAction *>(QStringLiteral("edit-paste"))) {
        disconnect(paste, &QAction::triggered, nullptr, nullptr);
        connect(paste, &QAction::triggered, this, [this] { pasteText(QApplication::clipboard()->text()); });
    }
    menu->popup(event->globalPos());
}

void FrequencyEdit::dropEvent(QDropEvent *event)
{
    // A text dragged within the box moves, as in any text box; one from elsewhere is pasted.
    if (event->source() != this && event->mimeData()->hasText() && !isReadOnly()) {
        const QString dropped = event->mimeData()->text();
        setCursorPosition(cursorPositionAt(event->position().toPoint()));
        deselect();
        pasteText(dropped);
        event->acceptProposedAction();
        return;
    }
    QLineEdit::dropEvent(event);
}
