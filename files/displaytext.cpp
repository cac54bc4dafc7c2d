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
    // U+0007 gives \x07.
    if (u < 0x100)
        return QStringLiteral("\\x%1").arg(u, 2, 16, QLatin1Char('0'));
    // A kept byte that needs escaping shows as the byte it stands for.
    if (u >= kEscapedByteBase + 0x80 && u <= kEscapedByteBase + 0xFF)
        return QStringLiteral("\\x%1").arg(u - kEscapedByteBase, 2, 16, QLatin1Char('0'));
    return QStringLiteral("\\u%1").arg(u, 4, 16, QLatin1Char('0'));
}

} // namespace

QString textWithEscapedBytes(const QByteArray &bytes)
{
    QString text;
    text.reserve(bytes.size());
    qsizetype i = 0;
    while (i < bytes.size()) {
        const auto lead = static_cast<uchar>(bytes.at(i));
        if (lead < 0x80) {
            text += QLatin1Char(static_cast<char>(lead));
            ++i;
            continue;
        }
        // C0, C1 and F5 to FF never start a valid sequence; length 0 sends them to the escape
        // below.
        const qsizetype length = lead >= 0xC2 && lead <= 0xDF   ? 2
                                 : lead >= 0xE0 && lead <= 0xEF ? 3
                                 : lead >= 0xF0 && lead <= 0xF4 ? 4
                                                                : 0;
        if (length > 0 && i + length <= bytes.size()) {
            const QByteArray sequence = bytes.mid(i, length);
            const QString decoded = QString::fromUtf8(sequence);
            // An invalid sequence (overlong, bad continuation, a surrogate) decodes to text that
            // does not encode back to the same bytes.
            if (decoded.toUtf8() == sequence) { // a whole, valid UTF-8 character
                text += decoded;
                i += length;
                continue;
            }
        }
        // Only the lead byte is kept; decoding restarts at the next byte, so E2 28 gives a kept E2
        // then "(".
        text += QChar(static_cast<char16_t>(kEscapedByteBase + lead));
        ++i;
    }
    return text;
}

bool holdsEscapedBytes(const QString &text)
{
    for (qsizetype i = 0; i < text.size(); ++i) {
        const char16_t u = text.at(i).unicode();
        // A character just after a high surrogate is the second half of a pair, not a kept byte.
        const bool paired = i > 0 && text.at(i - 1).isHighSurrogate();
        if (u >= kEscapedByteBase + 0x80 && u <= kEscapedByteBase + 0xFF && !paired)
            return true;
    }
    return false;
}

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
        // maxLength 13 keeps 5 at each end: 5 + 3 + 5 = 13.
        const qsizetype keep = (maxLength - 3) / 2;
        // Never split a surrogate pair.
        qsizetype head = keep;
        // Stepping back can only shorten the head, so the result never grows past maxLength.
        while (head > 0 && shown.at(head).isLowSurrogate())
            --head;
        qsizetype tail = shown.size() - keep;
        while (tail < shown.size() && shown.at(tail).isLowSurrogate())
            ++tail;
        shown = shown.left(head) + QStringLiteral("...") + shown.mid(tail);
    }
    return shown;
}
