#include "codec/imagedecoder.h"

#include "codec/blocklayout.h"
#include "codec/blockmap.h"
#include "codec/documentrules.h"
#include "codec/frequencytext.h"
#include "codec/hextext.h"
#include "codec/tonetable.h"

namespace {

// The fields are read as views into the record, so that decoding allocates only the texts it
// shows.
constexpr QStringView kNotSetByte = u"FF";
constexpr QStringView kNoFrequency = u"FFFFFFFF";
constexpr QStringView kOffTone = u"FFFF";

QString frequencyText(QStringView digits)
{
    if (digits == kNoFrequency)
        return {};
    return Frequency::textOf(static_cast<quint32>(HexText::leadingValue(digits)));
}

// Selects by code: "not set" keeps the current text, a listed code its entry, anything else the
// first entry.
void selectByCode(const FieldInfo &info, QStringView code, QStringView notSet, QString &target)
{
    if (code == notSet)
        return;
    const qsizetype pos = info.codes.indexOf(code);
    target = info.entries.at(pos < 0 ? 0 : pos);
}

QString signalingText(QChar digit)
{
    const int n = digit.unicode() - u'0';
    const QStringList &choices = OptionLists::signalingChoices();
    return n >= 0 && n < choices.size() ? choices.at(n) : QString();
}

QString silentModeText(QChar digit)
{
    const int n = digit.unicode() - u'0';
    const QStringList &modes = OptionLists::silentModes();
    return n >= 0 && n < modes.size() ? modes.at(n) : QString();
}

// Frequency-mode tone: off and unknown codes select "0FF", the first entry.
QString frequencyModeTone(QStringView code)
{
    // Only a list entry's own code reads as that entry; decodeTone spells every other one out,
    // and no such text is in the list.
    const int index = ToneTable::entryIndexOf(code);
    return ToneTable::entries().at(index < 0 ? 0 : index);
}

} // namespace

void decodeChannel(const QString &record, int row, ChannelTable &table)
{
    if (record.size() != BlockMap::kRecordLength)
        return;
    using C = ChannelColumn;
    namespace L = BlockLayout::Channel;
    const QStringView rx = BlockLayout::read(record, L::Receive);
    const QStringView tx = BlockLayout::read(record, L::Transmit);
    // An empty channel shows empty tone cells, a channel in use shows "0FF" for off.
    const QString offText = (rx != kNoFrequency || tx != kNoFrequency) ? QStringLiteral("0FF") : QString();

    // Every cell of the row is set, written in place.
    auto cell = [&table, row](C c) -> QString & {
        return table.cell(row, c);
    };
    cell(C::Receive) = frequencyText(rx);
    cell(C::Transmit) = frequencyText(tx);
    cell(C::Decode) = decodeTone(BlockLayout::read(record, L::Decode), offText);
    cell(C::Encode) = decodeTone(BlockLayout::read(record, L::Encode), offText);

    const QStringView flags = BlockLayout::read(record, L::Flags);
    if (flags != kNotSetByte) {
        const auto v = HexText::leadingValue(flags);
        cell(C::Bandwidth) = (v & L::Wide) ? QStringLiteral("Wide") : QStringLiteral("Narrow");
        cell(C::Power) = (v & L::HighPower) ? QStringLiteral("High") : QStringLiteral("Low");
        cell(C::Scan) = (v & L::Scan) ? QStringLiteral("ON") : QStringLiteral("OFF");
        cell(C::BusyLockout) = (v & L::BusyLockoutOff) ? QStringLiteral("OFF") : QStringLiteral("ON");
    } else {
        for (C c : {C::Bandwidth, C::Power, C::Scan, C::BusyLockout})
            cell(c).clear();
    }

    cell(C::SilentMode) = silentModeText(BlockLayout::read(record, L::SilentMode).at(0));
    cell(C::RxSignaling) = signalingText(BlockLayout::read(record, L::RxSignaling).at(0));
    cell(C::TxStartSignaling) = signalingText(BlockLayout::read(record, L::TxStartSignaling).at(0));
    cell(C::TxEndSignaling) = signalingText(BlockLayout::read(record, L::TxEndSignaling).at(0));
    // The radio keeps no names: a channel read back is nameless, whatever it was called before.
    cell(C::Name).clear();
}

QString decodeDtmfGroup(QStringView group)
{
    QString code;
    // Byte 0 is the count; the characters follow in bytes 1..7.
    for (int k = 1; k < 8; ++k) {
        const QStringView digits = group.mid(2 * k, 2);
        if (digits.size() < 2)
            break;
        // Only 00..0F (either case) are characters; the "FF" padding and anything else add nothing.
        const int low = HexText::digitValue(digits[1]);
        if (digits[0] != QLatin1Char('0') || low < 0)
            continue;
        if (code.isEmpty())
            code.reserve(7);
        code += DocumentRules::dtmfCharacter(low);
    }
    return code;
}

void decodeDtmfGroups(const QString &record, DtmfGroups &groups)
{
    const QStringView head = QStringView(record).left(BlockMap::kHeadDigits);
    for (int index = BlockMap::Dtmf12; index <= BlockMap::Dtmf78; ++index) {
        if (head != BlockMap::writeHead(index))
            continue;
        const auto first = static_cast<size_t>(2 * (index - BlockMap::Dtmf12));
        groups[first] = decodeDtmfGroup(BlockLayout::read(record, BlockLayout::Dtmf::FirstGroup));
        groups[first + 1] = decodeDtmfGroup(BlockLayout::read(record, BlockLayout::Dtmf::SecondGroup));
        return;
    }
}

void decodeFunctionOptions(const QString &record, FunctionOptions &options)
{
    for (int k = 0; k < kFunctionOptionCount; ++k) {
        const auto option = static_cast<FunctionOption>(k);
        const FieldInfo &info = OptionLists::functionOption(option);
        const QStringView code = BlockLayout::read(record, BlockLayout::functionOption(option));
        if (option == FunctionOption::ChannelNumber) {
            // Read as a number: 00..7F are channel numbers 1..128, anything else keeps the choice.
            const auto v = HexText::leadingValue(code);
            if (v < static_cast<quint64>(info.entries.size()))
                options[option] = info.entries.at(static_cast<qsizetype>(v));
            continue;
        }
        selectByCode(info, code, kNotSetByte, options[option]);
    }
}

void decodeFrequencyMode(const QString &record, FrequencyModeSettings &settings)
{
    using F = FrequencyModeField;
    auto at = [&record](F f) {
        return BlockLayout::read(record, BlockLayout::frequencyModeField(f));
    };
    settings[F::Frequency] = frequencyText(at(F::Frequency));
    settings[F::RxTone] = frequencyModeTone(at(F::RxTone));
    settings[F::TxTone] = frequencyModeTone(at(F::TxTone));
    for (F f : {F::Bandwidth, F::Power, F::BusyLockout, F::SilentMode, F::RxSignaling, F::TxStartSignaling,
                F::TxEndSignaling, F::OffsetDirection})
        selectByCode(OptionLists::frequencyModeField(f), at(f), kNotSetByte, settings[f]);
}

void decodeOffsetStep(const QString &record, FrequencyModeSettings &settings)
{
    using F = FrequencyModeField;
    auto at = [&record](F f) {
        return BlockLayout::read(record, BlockLayout::frequencyModeField(f));
    };
    settings[F::Offset] = frequencyText(at(F::Offset));
    selectByCode(OptionLists::frequencyModeField(F::Step), at(F::Step), kOffTone, settings[F::Step]);
}

void decodeImage(const RadioImage &image, RadioDocument &document)
{
    const QStringList &records = image.records();
    const int count = static_cast<int>(std::min<qsizetype>(records.size(), BlockMap::kBlockCount));
    for (int i = 0; i < count; ++i) {
        const QString &record = records.at(i);
        if (record.isEmpty())
            continue;
        if (i < BlockMap::kChannelBlockCount)
            decodeChannel(record, i + 1, document.channels);
        else if (i <= BlockMap::Dtmf78)
            decodeDtmfGroups(record, document.dtmfGroups);
        else if (i == BlockMap::FunctionOptionsBlock)
            decodeFunctionOptions(record, document.functionOptions);
        else if (i == BlockMap::FrequencyModeBlock)
            decodeFrequencyMode(record, document.frequencyMode);
        else
            decodeOffsetStep(record, document.frequencyMode);
    }
}
