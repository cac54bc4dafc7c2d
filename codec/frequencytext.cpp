/*
 * Converts between megahertz texts and 10 Hz counts with integer arithmetic only. countOf and
 * leadingCountOf isolate the digits and pass the whole and fraction parts to countFromParts.
 * textOf and shortestMHz render a count back to text. decimalText turns an outside text's comma
 * into a point, and normalizeFrequencyText and frequencyKeyFilter serve the typed frequency box.
 */
#include "codec/frequencytext.h"

#include <QCoreApplication>

namespace Frequency {

namespace {

constexpr int kDecimals = 5; // a count is 1/100000 MHz

bool isDigit(QChar c)
{
    return c.unicode() >= u'0' && c.unicode() <= u'9';
}

// Exact decimal arithmetic on the digits, so that no text is off by one count through binary
// floating point.
Count countFromParts(QStringView whole, QStringView fraction)
{
    // The caller passes digits only. The whole part is checked against kMaxCount after each digit,
    // so the 64-bit value cannot overflow before the fraction is added.
    quint64 value = 0;
    for (QChar c : whole) {
        value = value * 10 + static_cast<quint64>(c.unicode() - u'0');
        if (value > kMaxCount)
            return {Count::TooLarge, 0};
    }
    // The fraction is padded or cut to exactly five digits, so "438.5" gives 43850000.
    for (int i = 0; i < kDecimals; ++i) {
        const int digit = i < fraction.size() ? fraction[i].unicode() - u'0' : 0;
        value = value * 10 + static_cast<quint64>(digit);
    }
    // Digits past the fifth round half to even: "438.500015" first gives 43850001, the rest "5" is
    // an exact half and the value is odd, so it becomes 43850002.
    if (fraction.size() > kDecimals) {
        const QStringView rest = fraction.mid(kDecimals);
        const int first = rest[0].unicode() - u'0';
        bool beyondHalf = first > 5;
        if (first == 5) {
            for (QChar c : rest.mid(1))
                beyondHalf = beyondHalf || c != QLatin1Char('0');
        }
        const bool half = first == 5 && !beyondHalf;
        if (beyondHalf || (half && value % 2 == 1))
            ++value;
    }
    // Checked again, because the fraction digits or the rounding can push a valid whole part past
    // the largest count.
    if (value > kMaxCount)
        return {Count::TooLarge, 0};
    return {Count::Ok, static_cast<quint32>(value)};
}

} // namespace

Count countOf(const QString &text)
{
    const qsizetype point = text.indexOf(QLatin1Char('.'));
    // A second point makes the text NotANumber through the default Count.
    if (point >= 0 && text.indexOf(QLatin1Char('.'), point + 1) >= 0)
        return {};
    bool anyDigit = false;
    for (QChar c : text) {
        if (c == QLatin1Char('.'))
            continue;
        if (!isDigit(c))
            return {};
        anyDigit = true;
    }
    // A text of points only, such as ".", has no digits and is NotANumber here, unlike in
    // leadingCountOf.
    if (!anyDigit)
        return {};
    const QStringView view(text);
    if (point < 0)
        return countFromParts(view, {});
    return countFromParts(view.left(point), view.mid(point + 1));
}

Count leadingCountOf(const QString &text)
{
    qsizetype end = 0;
    bool seenPoint = false;
    // Takes the longest prefix of digits with at most one point, so "1.2.3" stops at the second
    // point and reads as "1.2".
    while (end < text.size()) {
        const QChar c = text[end];
        if (c == QLatin1Char('.') && !seenPoint)
            seenPoint = true;
        else if (!isDigit(c))
            break;
        ++end;
    }
    const QString number = text.left(end);
    const qsizetype point = number.indexOf(QLatin1Char('.'));
    const QStringView view(number);
    // An empty prefix reaches countFromParts with no digits and reads as count 0, Ok.
    if (point < 0)
        return countFromParts(view, {});
    return countFromParts(view.left(point), view.mid(point + 1));
}

Result<QString> decimalText(const QString &text)
{
    int separators = 0;
    bool blank = false;
    bool other = false;
    for (QChar c : text) {
        if (c == QLatin1Char('.') || c == QLatin1Char(','))
            ++separators;
        else if (c.isSpace())
            blank = true;
        else if (!isDigit(c))
            other = true;
    }
    // Checks run in a fixed order: blanks first, then other characters, then the separator count.
    // A text with several faults gets the first of these messages.
    if (blank)
        return Result<QString>::refused(
            QCoreApplication::translate("Frequency", "a frequency has no blanks inside"));
    if (other)
        return Result<QString>::refused(QCoreApplication::translate(
            "Frequency", "a frequency is a number of MHz: digits with one decimal point"));
    if (separators > 1)
        return Result<QString>::refused(QCoreApplication::translate(
            "Frequency", "a frequency has one decimal point (or comma) and no other separator"));
    QString pointed = text;
    pointed.replace(QLatin1Char(','), QLatin1Char('.'));
    return {pointed};
}

QString shortestMHz(quint64 count)
{
    // Whole megahertz, then the five decimals zero-padded and stripped of trailing zeros: 14500000
    // gives "145" without a point.
    QString text = QString::number(count / kCountsPerMHz);
    QString fraction = QStringLiteral("%1").arg(count % kCountsPerMHz, kDecimals, 10, QLatin1Char('0'));
    while (fraction.endsWith(QLatin1Char('0')))
        fraction.chop(1);
    if (!fraction.isEmpty())
        text += QLatin1Char('.') + fraction;
    return text;
}

QString textOf(quint32 count)
{
    // Built in place: a decoded image makes one of these for every frequency it holds.
    char text[24];
    int size = 0;
    char whole[12];
    int wholeDigits = 0;
    // Digits are gathered lowest first and reversed after. The loop condition makes a count under
    // 1 MHz still write "0".
    for (quint32 mhz = count / kCountsPerMHz; wholeDigits == 0 || mhz > 0; mhz /= 10)
        whole[wholeDigits++] = static_cast<char>('0' + mhz % 10);
    while (wholeDigits > 0)
        text[size++] = whole[--wholeDigits];
    text[size++] = '.';
    // The decimals without their trailing zeros, then zeros up to the text's length.
    quint32 fraction = count % kCountsPerMHz;
    for (int i = 0, scale = kCountsPerMHz / 10; i < kDecimals; ++i, scale /= 10) {
        text[size++] = static_cast<char>('0' + fraction / static_cast<quint32>(scale));
        fraction %= static_cast<quint32>(scale);
    }
    const int point = size - kDecimals - 1;
    int end = size;
    // Trailing decimal zeros are dropped down to the point, then zeros are added back to nine
    // characters: 1000000 becomes "10." and then "10.000000". A text longer than nine keeps all
    // its significant decimals.
    while (end > point + 1 && text[end - 1] == '0')
        --end;
    while (end < kTextLength)
        text[end++] = '0';
    return QString::fromLatin1(text, end);
}

} // namespace Frequency

QString normalizeFrequencyText(const QString &text)
{
    QString s = text;
    // "145" becomes "145." and then "145.00000". A text that already holds a point only gets its
    // padding.
    if (!s.contains(QLatin1Char('.')) && s.size() >= 1 && s.size() <= 8)
        s += QLatin1Char('.');
    // A lone "." has size 1 and gets no zeros; nine or more characters are left unchanged.
    if (s.size() >= 2 && s.size() <= 8) {
        while (s.size() < Frequency::kTextLength)
            s += QLatin1Char('0');
    }
    return s;
}

bool frequencyKeyFilter(QChar key, int currentLength)
{
    // Backspace is tested before the length, so a full box can still be shortened.
    if (key.unicode() == kBackspace)
        return true;
    if (currentLength >= Frequency::kTextLength)
        return false;
    return (key.unicode() >= u'0' && key.unicode() <= u'9') || key == QLatin1Char('.');
}
