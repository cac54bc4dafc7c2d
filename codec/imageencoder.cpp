#include "codec/imageencoder.h"

#include "codec/blocklayout.h"
#include "codec/blockmap.h"
#include "codec/documentrules.h"
#include "codec/frequencytext.h"
#include "codec/hextext.h"
#include "codec/tonetable.h"

#include <array>

namespace {

const QString kNotSetByte = QStringLiteral("FF");
const QChar kNotSetDigit = QLatin1Char('F');

// Frequencies are stored by their numeric value: "45" is 45 MHz, not 4.5 or 450.
// where() names the field; it is asked only for a refusal, since most frequencies are stored.
template<typename Where>
Result<QString> frequencyDigits(const QString &text, const Where &where, bool leadingNumber)
{
    static const QString none = HexText::number(Frequency::kNone, 8); // most channels are empty
    if (text.isEmpty())
        return {none, {}};
    const Frequency::Count count = leadingNumber ? Frequency::leadingCountOf(text) : Frequency::countOf(text);
    switch (count.status) {
    case Frequency::Count::Ok:
        return {HexText::number(count.value, 8), {}};
    case Frequency::Count::NotANumber:
        return {{}, QStringLiteral("%1: \"%2\" is not a frequency in MHz.").arg(where(), text)};
    case Frequency::Count::TooLarge:
        break;
    }
    return {{},
            QStringLiteral("%1: \"%2\" is too large; the radio stores at most %3 MHz.")
                .arg(where(), text, Frequency::shortestMHz(Frequency::kMaxCount))};
}

// A list field's code for its text; "" and texts outside the list are not set.
QString listCode(const FieldInfo &info, const QString &text, int digits)
{
    const qsizetype pos = info.entries.indexOf(text);
    if (text.isEmpty() || pos < 0)
        return QString(digits, kNotSetDigit);
    return info.codes.at(pos);
}

// Index of text in the list, or -1 for "" and texts outside it.
int position(const QStringList &entries, const QString &text)
{
    return text.isEmpty() ? -1 : static_cast<int>(entries.indexOf(text));
}

// Flag bit of a channel's two-state column: 1 for `one`, 0 for `zero`, -1 when not set.
int flagBit(const QString &text, const char *one, const char *zero)
{
    if (text == QLatin1String(one))
        return 1;
    if (text == QLatin1String(zero))
        return 0;
    return -1;
}

// Shared texts: an image holds four of these for every channel.
QString nibble(int value)
{
    static const std::array<QString, 17> digits = [] {
        std::array<QString, 17> all;
        for (int v = 0; v < 16; ++v)
            all[static_cast<size_t>(v)] = HexText::number(static_cast<quint64>(v), 1);
        all[16] = QString(kNotSetDigit);
        return all;
    }();
    return digits[static_cast<size_t>(value < 0 || value > 15 ? 16 : value)];
}

QString joined(const QStringList &pieces)
{
    return pieces.join(BlockMap::kSeparator);
}

} // namespace

Result<QString> encodeChannel(const ChannelTable &table, int row)
{
    auto cell = [&](ChannelColumn c) {
        return table.text(row, c);
    };
    auto where = [&](ChannelColumn c) {
        return QStringLiteral("Channel %1, \"%2\"").arg(row).arg(OptionLists::channelColumn(c).label);
    };

    const Result<QString> rx = frequencyDigits(
        cell(ChannelColumn::Receive), [&] { return where(ChannelColumn::Receive); }, false);
    if (!rx.ok())
        return rx;
    const Result<QString> tx = frequencyDigits(
        cell(ChannelColumn::Transmit), [&] { return where(ChannelColumn::Transmit); }, false);
    if (!tx.ok())
        return tx;

    const int wide = flagBit(cell(ChannelColumn::Bandwidth), "Wide", "Narrow");
    const int high = flagBit(cell(ChannelColumn::Power), "High", "Low");
    const int scan = flagBit(cell(ChannelColumn::Scan), "ON", "OFF");
    const int lockoutOff = flagBit(cell(ChannelColumn::BusyLockout), "OFF", "ON");
    namespace L = BlockLayout::Channel;
    QString data = BlockMap::erasedData();
    BlockLayout::write(data, L::Receive, rx.value);
    BlockLayout::write(data, L::Transmit, tx.value);
    BlockLayout::write(data, L::Decode, EncodeTone(cell(ChannelColumn::Decode)));
    BlockLayout::write(data, L::Encode, EncodeTone(cell(ChannelColumn::Encode)));
    if (wide >= 0 && high >= 0 && scan >= 0 && lockoutOff >= 0) {
        const int value = (wide ? L::Wide : 0) | (high ? L::HighPower : 0) | (scan ? L::Scan : 0) |
                          (lockoutOff ? L::BusyLockoutOff : 0);
        BlockLayout::write(data, L::Flags, HexText::number(static_cast<quint64>(value), L::Flags.digits));
    }
    const QStringList &signaling = OptionLists::signalingChoices();
    BlockLayout::write(data, L::RxSignaling, nibble(position(signaling, cell(ChannelColumn::RxSignaling))));
    BlockLayout::write(data, L::SilentMode,
                       nibble(position(OptionLists::silentModes(), cell(ChannelColumn::SilentMode))));
    BlockLayout::write(data, L::TxEndSignaling,
                       nibble(position(signaling, cell(ChannelColumn::TxEndSignaling))));
    BlockLayout::write(data, L::TxStartSignaling,
                       nibble(position(signaling, cell(ChannelColumn::TxStartSignaling))));
    return {data, {}};
}

Result<QString> encodeChannels(const ChannelTable &table)
{
    QStringList blocks;
    blocks.reserve(kChannelCount);
    for (int row = 1; row <= kChannelCount; ++row) {
        const Result<QString> r = encodeChannel(table, row);
        if (!r.ok())
            return r;
        blocks << r.value;
    }
    return {joined(blocks), {}};
}

QString encodeDualToneGroup(const QString &code)
{
    QString codes;
    int count = 0;
    for (QChar c : code) {
        const int value = DocumentRules::dtmfDigitCode(c);
        if (value < 0 || count == DocumentRules::kDtmfMaxLength)
            continue;
        codes += HexText::number(static_cast<quint64>(value), 2);
        ++count;
    }
    if (count == 0)
        return QString(16, kNotSetDigit);
    QString group = HexText::number(static_cast<quint64>(count), 2) + codes;
    return group.leftJustified(16, kNotSetDigit);
}

Result<QString> encodeDualToneGroups(const DualToneGroups &groups)
{
    QStringList blocks;
    for (int g = 0; g < kDualToneGroupCount; g += 2) {
        for (int n : {g, g + 1}) {
            if (!DocumentRules::isDtmfCode(groups[static_cast<size_t>(n)])) {
                return {{},
                        QStringLiteral("Dual audio group %1: \"%2\" is not a dual-tone code (at most 7 of "
                                       "0-9, A, B, C, D, * and #).")
                            .arg(n + 1)
                            .arg(groups[static_cast<size_t>(n)])};
            }
        }
        QString data = BlockMap::erasedData();
        BlockLayout::write(data, BlockLayout::DualTone::FirstGroup,
                           encodeDualToneGroup(groups[static_cast<size_t>(g)]));
        BlockLayout::write(data, BlockLayout::DualTone::SecondGroup,
                           encodeDualToneGroup(groups[static_cast<size_t>(g + 1)]));
        blocks << data;
    }
    return {joined(blocks), {}};
}

QString encodeFunctionOptions(const FunctionOptions &options)
{
    QString data = BlockMap::erasedData();
    for (int i = 0; i < kFunctionOptionCount; ++i) {
        const auto option = static_cast<FunctionOption>(i);
        const BlockLayout::Field field = BlockLayout::functionOption(option);
        BlockLayout::write(data, field,
                           listCode(OptionLists::functionOption(option), options[option], field.digits));
    }
    return data;
}

Result<QString> encodeFrequencyMode(const FrequencyModeSettings &settings)
{
    using F = FrequencyModeField;
    auto where = [](F f) {
        return QStringLiteral("Frequency mode, \"%1\"").arg(OptionLists::frequencyModeField(f).label);
    };
    const Result<QString> frequency = frequencyDigits(
        settings[F::Frequency], [&] { return where(F::Frequency); }, false);
    if (!frequency.ok())
        return frequency;
    // The offset reads its leading number, as the radio's own software always did.
    const Result<QString> offset = frequencyDigits(
        settings[F::Offset], [&] { return where(F::Offset); }, true);
    if (!offset.ok())
        return offset;

    QString first = BlockMap::erasedData();
    QString second = BlockMap::erasedData();
    auto put = [](QString &data, F f, const QString &digits) {
        BlockLayout::write(data, BlockLayout::frequencyModeField(f), digits);
    };
    auto code = [&settings](F f) {
        return listCode(OptionLists::frequencyModeField(f), settings[f],
                        BlockLayout::frequencyModeField(f).digits);
    };
    put(first, F::Frequency, frequency.value);
    for (F tone : {F::RxTone, F::TxTone}) {
        // Only the list's own entries are stored; anything else is off.
        const QString &text = settings[tone];
        if (ToneTable::entries().contains(text))
            put(first, tone, EncodeTone(text));
    }
    for (F f : {F::Bandwidth, F::Power, F::BusyLockout, F::SilentMode, F::RxSignaling, F::TxStartSignaling,
                F::TxEndSignaling, F::OffsetDirection})
        put(first, f, code(f));
    put(second, F::Offset, offset.value);
    put(second, F::Step, code(F::Step));
    return {first + BlockMap::kSeparator + second, {}};
}

Result<RadioImage> encodeImage(const RadioDocument &document)
{
    auto refused = [](const Result<QString> &part) {
        return Result<RadioImage>{RadioImage::fromRecords({}), part.error};
    };
    const Result<QString> channels = encodeChannels(document.channels);
    if (!channels.ok())
        return refused(channels);
    const Result<QString> groups = encodeDualToneGroups(document.dualToneGroups);
    if (!groups.ok())
        return refused(groups);
    const Result<QString> frequencyMode = encodeFrequencyMode(document.frequencyMode);
    if (!frequencyMode.ok())
        return refused(frequencyMode);

    const QStringList pieces = joined({channels.value, groups.value,
                                       encodeFunctionOptions(document.functionOptions), frequencyMode.value})
                                   .split(BlockMap::kSeparator);
    Q_ASSERT(pieces.size() == BlockMap::kBlockCount);
    RadioImage image;
    for (int i = 0; i < pieces.size(); ++i)
        image.setRecord(i, BlockMap::writeHead(i) + pieces.at(i));
    return {image, {}};
}
