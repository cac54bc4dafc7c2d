#include "editor/frequencyedit.h"

#include "codec/frequencytext.h"

#include <QKeyEvent>
#include <QRegularExpressionValidator>

FrequencyEdit::FrequencyEdit(QWidget *parent) : QLineEdit(parent)
{
    // Pastes and drops bypass keyPressEvent; the validator keeps them to digits and points. The
    // decoder can show up to eleven characters ("12345.67891"), so the limit is not nine here.
    setValidator(new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9.]{0,11}")), this));
}

void FrequencyEdit::keyPressEvent(QKeyEvent *event)
{
    const QString typed = event->text();
    const bool isCharacter = typed.size() == 1 && typed[0].isPrint() &&
                             !(event->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier));
    if (!isCharacter) {
        QLineEdit::keyPressEvent(event);
        return;
    }
    // The key replaces the selection: a filled box whose text is selected (as entering a grid
    // cell leaves it) takes a new frequency typed over it.
    const int keptLength = static_cast<int>(text().size() - selectedText().size());
    const QChar key = typed[0];
    const int insertAt = hasSelectedText() ? selectionStart() : cursorPosition();
    if (m_zeroBeforeLeadingPoint && key == QLatin1Char('.') && insertAt == 0) {
        const QString zeroPoint = QStringLiteral("0.");
        if (keptLength + zeroPoint.size() <= Frequency::kTextLength)
            insert(zeroPoint);
        event->accept();
        return;
    }
    if (!FrequencyKeyFilter(key, keptLength)) {
        event->accept(); // refused: swallowed, so it does not start anything elsewhere
        return;
    }
    QLineEdit::keyPressEvent(event);
}
