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
    if (isCharacter) {
        const QChar key = typed[0];
        const bool leadingZero = m_refuseLeadingZero && text().isEmpty() &&
                                 (key == QLatin1Char('0') || key == QLatin1Char('.'));
        if (leadingZero || !FrequencyKeyFilter(key, static_cast<int>(text().size()))) {
            event->accept(); // refused: swallowed, so it does not start anything elsewhere
            return;
        }
    }
    QLineEdit::keyPressEvent(event);
}
