#include "files/displaytext.h"

namespace {

bool needsEscape(QChar c)
{
    switch (c.category()) {
    case QChar::Other_Control:
    case QChar::Other_Format:
    case QChar::Other_Surrogate:
    case QChar::Separator_Line:
    case QChar::Separator_Paragraph:
        return true;
    default:
        return false;
    }
}

QString escaped(QChar c)
{
    const char16_t u = c.unicode();
    if (u < 0x100)
        return QStringLiteral("\\x%1").arg(u, 2, 16, QLatin1Char('0'));
    if (u >= kEscapedByteBase + 0x80 && u <= kEscapedByteBase + 0xFF)
        return QStringLiteral("\\x%1").arg(u - kEscapedByteBase, 2, 16, QLatin1Char('0'));
    return QStringLiteral("\\u%1").arg(u, 4, 16, QLatin1Char('0'));
}

} // namespace

QString displayText(const QString &text, qsizetype maxLength)
{
    QString shown;
    shown.reserve(text.size());
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text.at(i);
        // A pair of surrogates is one ordinary character beyond U+FFFF (an emoji, say).
        if (c.isHighSurrogate() && i + 1 < text.size() && text.at(i + 1).isLowSurrogate()) {
            shown += c;
            shown += text.at(++i);
            continue;
        }
        shown += needsEscape(c) ? escaped(c) : QString(c);
    }
    if (shown.size() > maxLength) {
        const qsizetype keep = (maxLength - 3) / 2;
        // Never split a surrogate pair.
        qsizetype head = keep;
        while (head > 0 && shown.at(head).isLowSurrogate())
            --head;
        qsizetype tail = shown.size() - keep;
        while (tail < shown.size() && shown.at(tail).isLowSurrogate())
            ++tail;
        shown = shown.left(head) + QStringLiteral("...") + shown.mid(tail);
    }
    return shown;
}
