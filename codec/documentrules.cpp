/*
 * Decides which texts each document field accepts: channel cells, function options and
 * frequency-mode fields are checked against their option lists, the frequency text form, the
 * channel-name rules or the DTMF alphabet. Channel cells are routed by column in
 * channelCellAccepts, which hands list columns to listAccepts. It also completes a typed frequency
 * and fills a channel's empty option cells with their defaults once it is in use.
 */
#include "codec/documentrules.h"

#include "codec/frequencytext.h"
#include "codec/tonetable.h"

#include <algorithm>

namespace DocumentRules {

namespace {

// Characters in code order 0..15.
constexpr char16_t kDtmfByCode[] = u"D1234567890*#ABC";

// An empty text always passes: it is how a list field shows that nothing is chosen.
bool listAccepts(const FieldInfo &info, const QString &text)
{
    return text.isEmpty() || info.entries.contains(text);
}

} // namespace

// Linear search of the 16-character table, so the index is the code: '0' gives 10 and 'D' gives 0,
// while a lower-case 'd' finds nothing and gives -1.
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

// Only ASCII digits and points pass this loop. A digit from another script fails, since
// QChar::isDigit alone would take it.
bool isFrequencyText(const QString &text)
{
    for (QChar c : text) {
        if (!(c.isDigit() && c.unicode() < 128) && c != QLatin1Char('.'))
            return false;
    }
    if (text.size() <= Frequency::kTextLength)
        return true;
    // The decoder renders any 32-bit count, the "none" value in lower case included; storing it
    // again is refused later, with a message.
    const qsizetype point = text.indexOf(QLatin1Char('.'));
    // A longer text needs exactly one point with at most five digits before it, the most a 32-bit
    // count renders as whole megahertz.
    if (point < 0 || text.indexOf(QLatin1Char('.'), point + 1) >= 0 || point > 5)
        return false;
    const Frequency::Count count = Frequency::countOf(text);
    // A longer text must be exactly what textOf renders for its count, so "12345.67891" passes,
    // while the same value written with a trailing zero does not.
    if (count.ok())
        return Frequency::textOf(count.value) == text;
    // The none value makes countOf report TooLarge, so that one text is matched against its own
    // rendering instead.
    return count.status == Frequency::Count::TooLarge && text == Frequency::textOf(Frequency::kNone);
}

int channelNameLength(const QString &text)
{
    // Counts code points, so a character stored as a surrogate pair counts once toward
    // kChannelNameLength.
    return static_cast<int>(text.toUcs4().size());
}

bool breaksNameLine(QChar c)
{
    const QChar::Category category = c.category();
    return category == QChar::Other_Control || category == QChar::Separator_Line ||
           category == QChar::Separator_Paragraph;
}

bool isChannelName(const QString &text)
{
    if (channelNameLength(text) > kChannelNameLength)
        return false;
    return std::none_of(text.begin(), text.end(), breaksNameLine);
}

bool channelCellAccepts(ChannelColumn column, const QString &text)
{
    switch (column) {
    case ChannelColumn::Number:
        // The channel number is never edited as text, so no text is accepted there.
        return false;
    case ChannelColumn::Receive:
    case ChannelColumn::Transmit:
        return isFrequencyText(text);
    case ChannelColumn::Decode:
    case ChannelColumn::Encode:
        // Besides the list, whatever tone a radio or a file reports ("67.5HZ") stays in the cell;
        // "OFF" with the letter O never does.
        return text.isEmpty() || ToneTable::entries().contains(text) || isDecodedToneText(text);
    case ChannelColumn::Name:
        return isChannelName(text);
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
    // Fields without a choice list, such as the frequency, are held as frequency texts.
    return info.isList() ? listAccepts(info, text) : isFrequencyText(text);
}

QString completeFrequency(const QString &typed)
{
    return normalizeFrequencyText(typed);
}

bool fillChannelDefaults(ChannelTable &table, int row)
{
    bool filled = false;
    // Walks every column; a column whose channelDefault is empty has no default and is skipped,
    // and a cell that already holds a text is left alone.
    for (int c = 0; c < kChannelColumnCount; ++c) {
        const auto column = static_cast<ChannelColumn>(c);
        const QString &fill = OptionLists::channelColumn(column).channelDefault;
        if (!fill.isEmpty() && table.text(row, column).isEmpty()) {
            table.setText(row, column, fill);
            filled = true;
        }
    }
    return filled;
}

} // namespace DocumentRules
