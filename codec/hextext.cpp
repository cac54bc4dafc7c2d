/*
 * Converts between numbers or bytes and uppercase hexadecimal text, reads hexadecimal digits of
 * either case, and cuts pieces out of record texts by 1-based position.
 */
#include "codec/hextext.h"

#include <algorithm>

namespace HexText {

int digitValue(QChar c)
{
    const char16_t u = c.unicode();
    if (u >= u'0' && u <= u'9')
        return u - u'0';
    if (u >= u'A' && u <= u'F')
        return u - u'A' + 10;
    if (u >= u'a' && u <= u'f')
        return u - u'a' + 10;
    return -1;
}

QString number(quint64 value, int digits)
{
    // Built in place: encoding an image makes several of these for every block.
    char text[16];
    int size = 0;
    // The digits are written from the right end of the 16-character buffer. The do-while makes the
    // value 0 give "0".
    do {
        text[15 - size++] = "0123456789ABCDEF"[value & 0xF];
        value >>= 4;
    } while (value != 0);
    QString result;
    result.reserve(std::max(digits, size));
    // Padding only adds zeros on the left: number(0x3F0, 4) gives "03F0", and a value needing more
    // digits than asked keeps all of them.
    for (int i = size; i < digits; ++i)
        result.append(QLatin1Char('0'));
    result.append(QLatin1String(text + 16 - size, size));
    return result;
}

quint64 leadingValue(QStringView text)
{
    quint64 value = 0;
    for (QChar c : text) {
        const int d = digitValue(c);
        if (d < 0)
            break;
        // Each digit shifts the value left by four bits, so the digits before the last 16 fall off
        // the top.
        value = (value << 4) | static_cast<quint64>(d);
    }
    return value;
}

bool isUpperHex(QStringView text)
{
    if (text.isEmpty())
        return false;
    for (QChar c : text) {
        const char16_t u = c.unicode();
        if (!((u >= u'0' && u <= u'9') || (u >= u'A' && u <= u'F')))
            return false;
    }
    return true;
}

bool isHex(QStringView text)
{
    return !text.isEmpty() &&
           std::all_of(text.begin(), text.end(), [](QChar c) { return digitValue(c) >= 0; });
}

QString field(const QString &record, int position, int length)
{
    // QString::mid is 0-based, so position 1 is index 0.
    return record.mid(position - 1, length);
}

QByteArray toBytes(QStringView hex)
{
    QByteArray bytes;
    bytes.reserve(hex.size() / 2);
    // Reads pairs while both digits exist, so a trailing odd digit is ignored.
    for (qsizetype i = 0; i + 1 < hex.size(); i += 2)
        bytes.append(static_cast<char>(digitValue(hex[i]) * 16 + digitValue(hex[i + 1])));
    return bytes;
}

QString fromBytes(const QByteArray &bytes)
{
    // QByteArray::toHex writes lower case, so the text is raised to the upper case used
    // throughout.
    return QString::fromLatin1(bytes.toHex().toUpper());
}

} // namespace HexText
