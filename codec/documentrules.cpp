#include "codec/documentrules.h"

#include "codec/frequencytext.h"
#include "codec/tonetable.h"

namespace DocumentRules {

namespace {

// Characters in code order 0..15.
constexpr char16_t kDtmfByCode[] = u"D1234567890*#ABC";

bool listAccepts(const FieldInfo &info, const QString &text)
{
    return text.isEmpty() || info.entries.contains(text);
}

} // namespace

int dtmfDigitCode(QChar c)
{
    for (int code = 0; code < 16; ++code) {
        if (kDtmfByCode[code] == c.unicode())
            return code;
    }
    return -1;
}

QChar dtmfCharacter(int code)
{
    return code >= 0 && code < 16 ? QChar(kDtmfByCode[code]) : QChar();
}

bool isDtmfCode(const QString &code)
{
    if (code.size() > kDtmfMaxLength)
        return false;
    for (QChar c : code) {
        if (dtmfDigitCode(c) < 0)
            return false;
    }
    return true;
}

bool isFrequencyText(const QString &text)
{
    for (QChar c : text) {
        if (!(c.isDigit() && c.unicode() < 128) && c != QLatin1Char('.'))
            return false;
    }
    if (text.size() <= Frequency::kTextLength)
        return true;
    const Frequency::Count count = Frequency::countOf(text);
    return count.ok() && Frequency::textOf(count.value) == text;
}

bool channelCellAccepts(ChannelColumn column, const QString &text)
{
    switch (column) {
    case ChannelColumn::Number:
        return false;
    case ChannelColumn::Receive:
    case ChannelColumn::Transmit:
        return isFrequencyText(text);
    case ChannelColumn::Decode:
    case ChannelColumn::Encode:
        // Besides the list, whatever tone a radio reports ("67.5HZ") stays in the cell; "OFF" with
        // the letter O never does.
        return text.isEmpty() || ToneTable::entries().contains(text) ||
               (text != QStringLiteral("OFF") && hasToneCode(text));
    default:
        return listAccepts(OptionLists::channelColumn(column), text);
    }
}

bool functionOptionAccepts(FunctionOption option, const QString &text)
{
    return listAccepts(OptionLists::functionOption(option), text);
}

bool frequencyModeAccepts(FrequencyModeField field, const QString &text)
{
    const FieldInfo &info = OptionLists::frequencyModeField(field);
    return info.isList() ? listAccepts(info, text) : isFrequencyText(text);
}

} // namespace DocumentRules
