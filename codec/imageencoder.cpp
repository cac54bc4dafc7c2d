/*
 * Turns the document's display texts into the radio's record digits. Each write helper fills the
 * fields of one whole record in place through the put helpers, addressing a field by its digit
 * offset counted from the end of the record head. encodeImage runs these writers over an image's
 * records in block order. The per-block encode functions run the same writers on a scratch erased
 * record and return only its data digits, joined by the separator. Texts that fit no list become
 * not-set digits; frequencies that are not numbers or are too large, and DTMF groups that fail the
 * check, are refused, and a refusal stops the encoding at that block.
 */
#include "codec/imageencoder.h"

#include "codec/blocklayout.h"
#include "codec/blockmap.h"
#include "codec/documentrules.h"
#include "codec/frequencytext.h"
#include "codec/hextext.h"
#include "codec/tonetable.h"

#include <QCoreApplication>
#include <array>

namespace {

const QChar kNotSetDigit = QLatin1Char('F');

using BlockLayout::Field;

// The encoders write each field straight into its record (head and data digits), which must be
// whole; an image is encoded without building any text per block.
QChar *digitsOf(QString &record, Field field)
{
    // The record must be whole, head plus data digits, so that a field's offset, counted past the
    // head, lands inside it.
    Q_ASSERT(record.size() == BlockMap::kRecordLength);
    return record.data() + BlockMap::kHeadDigits + field.digit;
}

void put(QString &record, Field field, QStringView digits)
{
    // The digits given must fill the field exactly; a shorter or longer text is a caller error.
    Q_ASSERT(digits.size() == field.digits);
    std::copy(digits.begin(), digits.end(), digitsOf(record, field));
}

// value as the field's upper-case hexadecimal digits, zero-padded on the left.
void putHex(QString &record, Field field, quint64 value)
{
    QChar *out = digitsOf(record, field);
    // Fills from the rightmost digit, taking the low four bits each time: 0x1F4 in a 4-digit field
    // becomes "01F4". Bits beyond the field's width are dropped.
    for (int i = field.digits - 1; i >= 0; --i) {
        out[i] = QLatin1Char("0123456789ABCDEF"[value & 0xF]);
        value >>= 4;
    }
}

void putNotSet(QString &record, Field field)
{
    // Not set means that every digit of the field is "F".
    std::fill_n(digitsOf(record, field), field.digits, kNotSetDigit);
}

// One digit; values outside 0..15 (a text outside its list) are not set.
void putNibble(QString &record, Field field, int value)
{
    // Position 3 stores "3", while -1 (an empty text or one outside the list) stores "F".
    putHex(record, field, value < 0 || value > 15 ? 0xF : static_cast<quint64>(value));
}

// Frequencies are stored by their numeric value: "45" is 45 MHz, not 4.5 or 450.
// where() names the field; it is asked only for a refusal, since most frequencies are stored.
template<typename Where>
Result<quint64> frequencyCount(const QString &text, const Where &where, bool leadingNumber)
{
    // An empty text stores kNone without a refusal and without calling where().
    if (text.isEmpty())
        return {Frequency::kNone, {}}; // most channels are empty
    // Only the offset takes leadingNumber and reads the number its text begins with; every other
    // frequency must be a number as a whole.
    const Frequency::Count count = leadingNumber ? Frequency::leadingCountOf(text) : Frequency::countOf(text);
    switch (count.status) {
    case Frequency::Count::Ok:
        return {count.value, {}};
    case Frequency::Count::NotANumber:
        return Result<quint64>::refused(
            QCoreApplication::translate("ImageEncoder", "%1: \"%2\" is not a frequency in MHz.")
                .arg(where(), text));
    // TooLarge leaves the switch and reaches the shared refusal below, whose message names the
    // largest storable value in MHz.
    case Frequency::Count::TooLarge:
        break;
    }
    return Result<quint64>::refused(
        QCoreApplication::translate("ImageEncoder",
                                    "%1: \"%2\" is too large; the radio stores at most %3 MHz.")
            .arg(where(), text, Frequency::shortestMHz(Frequency::kMaxCount)));
}

// A list field's code for its text; "" and texts outside the list are not set.
void putListCode(QString &record, Field field, const FieldInfo &info, const QString &text)
{
    // entries and codes are parallel lists: the text at position pos stores codes.at(pos).
    const qsizetype pos = text.isEmpty() ? -1 : info.entries.indexOf(text);
    if (pos < 0)
        putNotSet(record, field);
    else
        put(record, field, info.codes.at(pos));
}

// Index of text in the list, or -1 for "" and texts outside it.
int position(const QStringList &entries, const QString &text)
{
    return text.isEmpty() ? -1 : static_cast<int>(entries.indexOf(text));
}

// Flag bit of a channel's two-state column: 1 for `one`, 0 for `zero`, -1 when not set.
int flagBit(const QString &text, const char *one, const char *zero)
{
    // The comparison is exact, so "wide" or "" is neither `one` nor `zero` and gives -1.
    if (text == QLatin1String(one))
        return 1;
    if (text == QLatin1String(zero))
        return 0;
    return -1;
}

// Both frequencies are checked before any digit is written, so a refused row leaves its record as
// it was. After that, the frequencies, the tones and the four signaling digits are always written;
// the flags field is written only when all four two-state columns are set.
Status writeChannel(QString &record, const ChannelTable &table, int row)
{
    auto cell = [&](ChannelColumn c) -> const QString & {
        return table.cell(row, c);
    };
    auto where = [&](ChannelColumn c) {
        return QCoreApplication::translate("ImageEncoder", "Channel %1, \"%2\"")
            .arg(row)
            .arg(OptionLists::channelColumn(c).caption());
    };

    const Result<quint64> rx = frequencyCount(
        cell(ChannelColumn::Receive), [&] { return where(ChannelColumn::Receive); }, false);
    if (!rx.ok())
        return Status::refused(rx.error);
    const Result<quint64> tx = frequencyCount(
        cell(ChannelColumn::Transmit), [&] { return where(ChannelColumn::Transmit); }, false);
    if (!tx.ok())
        return Status::refused(tx.error);

    const int wide = flagBit(cell(ChannelColumn::Bandwidth), "Wide", "Narrow");
    const int high = flagBit(cell(ChannelColumn::Power), "High", "Low");
    const int scan = flagBit(cell(ChannelColumn::Scan), "ON", "OFF");
    // The busy-lockout bit is set when lockout is OFF, so this call swaps the order of the texts
    // used for the other three columns.
    const int lockoutOff = flagBit(cell(ChannelColumn::BusyLockout), "OFF", "ON");
    namespace L = BlockLayout::Channel;
    putHex(record, L::Receive, rx.value);
    putHex(record, L::Transmit, tx.value);
    put(record, L::Decode, encodeTone(cell(ChannelColumn::Decode)));
    put(record, L::Encode, encodeTone(cell(ChannelColumn::Encode)));
    // If any of the four columns is empty or outside its pair, the flags field keeps what the
    // record already held. For example, Wide, Low, ON and OFF give Wide | Scan | BusyLockoutOff.
    if (wide >= 0 && high >= 0 && scan >= 0 && lockoutOff >= 0) {
        const int value = (wide ? L::Wide : 0) | (high ? L::HighPower : 0) | (scan ? L::Scan : 0) |
                          (lockoutOff ? L::BusyLockoutOff : 0);
        putHex(record, L::Flags, static_cast<quint64>(value));
    }
    // The signaling digits store the list position: 0 for OFF and n for dual audio group n. The
    // silent-mode digit stores its position in silentModes().
    const QStringList &signaling = OptionLists::signalingChoices();
    putNibble(record, L::RxSignaling, position(signaling, cell(ChannelColumn::RxSignaling)));
    putNibble(record, L::SilentMode, position(OptionLists::silentModes(), cell(ChannelColumn::SilentMode)));
    putNibble(record, L::TxEndSignaling, position(signaling, cell(ChannelColumn::TxEndSignaling)));
    putNibble(record, L::TxStartSignaling, position(signaling, cell(ChannelColumn::TxStartSignaling)));
    return {};
}

// Count, codes, "FF" padding; a code with no digit is not set.
void writeDtmfGroup(QString &record, Field field, const QString &code)
{
    // The whole field starts as "F", so the digits after the last code stay "FF". A text with no
    // usable character leaves all of the field's digits not set, count included.
    putNotSet(record, field);
    int count = 0;
    for (QChar c : code) {
        // Characters without a DTMF code are skipped, and so is any code past kDtmfMaxLength, both
        // without a refusal; only checkDtmfGroups refuses such texts.
        const int value = DocumentRules::dtmfDigitCode(c);
        if (value < 0 || count == DocumentRules::kDtmfMaxLength)
            continue;
        ++count;
        // The n-th code sits n digit pairs after the count byte. For "12#", the codes go at
        // offsets 2, 4 and 6, and the count "03" goes at offset 0.
        putHex(record, {field.digit + 2 * count, 2}, static_cast<quint64>(value));
    }
    if (count > 0)
        putHex(record, {field.digit, 2}, static_cast<quint64>(count));
}

// Every group is checked before any is written, so encodeImage and encodeDtmfGroups refuse before
// touching a DTMF record; the message numbers the groups from 1.
Status checkDtmfGroups(const DtmfGroups &groups)
{
    for (int n = 0; n < kDtmfGroupCount; ++n) {
        if (!DocumentRules::isDtmfCode(groups[static_cast<size_t>(n)])) {
            return Status::refused(
                QCoreApplication::translate("ImageEncoder",
                                            "Dual audio group %1: \"%2\" is not a dual-tone code (at most "
                                            "7 of 0-9, A, B, C, D, * and #).")
                    .arg(n + 1)
                    .arg(groups[static_cast<size_t>(n)]));
        }
    }
    return {};
}

// Group pair (0..3) into its block.
void writeDtmfPair(QString &record, const DtmfGroups &groups, int pair)
{
    // Pair p holds groups 2p and 2p+1, so pair 1 holds the third and fourth groups.
    writeDtmfGroup(record, BlockLayout::Dtmf::FirstGroup, groups[static_cast<size_t>(2 * pair)]);
    writeDtmfGroup(record, BlockLayout::Dtmf::SecondGroup, groups[static_cast<size_t>(2 * pair + 1)]);
}

void writeFunctionOptions(QString &record, const FunctionOptions &options)
{
    // Each option goes through its list's codes, so a text outside the list is stored as not set
    // rather than refused.
    for (int i = 0; i < kFunctionOptionCount; ++i) {
        const auto option = static_cast<FunctionOption>(i);
        putListCode(record, BlockLayout::functionOption(option), OptionLists::functionOption(option),
                    options[option]);
    }
}

// Blocks 0x03E0 (first) and 0x03F0 (second).
Status writeFrequencyMode(QString &first, QString &second, const FrequencyModeSettings &settings)
{
    using F = FrequencyModeField;
    auto where = [](F f) {
        return QCoreApplication::translate("ImageEncoder", "Frequency mode, \"%1\"")
            .arg(OptionLists::frequencyModeField(f).caption());
    };
    // The frequency and then the offset are checked before anything is written, so a refusal
    // leaves both records as they were and names the first bad field.
    const Result<quint64> frequency = frequencyCount(
        settings[F::Frequency], [&] { return where(F::Frequency); }, false);
    if (!frequency.ok())
        return Status::refused(frequency.error);
    // The offset reads its leading number, as the radio's own software always did.
    const Result<quint64> offset = frequencyCount(
        settings[F::Offset], [&] { return where(F::Offset); }, true);
    if (!offset.ok())
        return Status::refused(offset.error);

    auto putCode = [&settings](QString &record, F f) {
        putListCode(record, BlockLayout::frequencyModeField(f), OptionLists::frequencyModeField(f),
                    settings[f]);
    };
    putHex(first, BlockLayout::frequencyModeField(F::Frequency), frequency.value);
    for (F tone : {F::RxTone, F::TxTone}) {
        // Only the list's own entries are stored; anything else is off.
        const QString &text = settings[tone];
        // A tone outside ToneTable leaves the field with whatever the record already held.
        if (ToneTable::entries().contains(text))
            put(first, BlockLayout::frequencyModeField(tone), encodeTone(text));
    }
    // The remaining fields of the first block are stored by their list codes; for busy lockout,
    // that means "01" for OFF and "00" for ON.
    for (F f : {F::Bandwidth, F::Power, F::BusyLockout, F::SilentMode, F::RxSignaling, F::TxStartSignaling,
                F::TxEndSignaling, F::OffsetDirection})
        putCode(first, f);
    // The second block holds only the offset and the step.
    putHex(second, BlockLayout::frequencyModeField(F::Offset), offset.value);
    putCode(second, F::Step);
    return {};
}

// The data digits of an erased record after write(record) (its head does not matter here).
template<typename Write> QString dataWritten(const Write &write)
{
    // The scratch record is made whole so that every put lands inside it; fields the writer does
    // not touch keep the erased digits.
    QString record = BlockMap::erasedRecord(0);
    write(record);
    return record.mid(BlockMap::kHeadDigits);
}

QString joined(const QStringList &pieces)
{
    return pieces.join(BlockMap::kSeparator);
}

} // namespace

// The per-block encoders below give the text of what encodeImage writes into the image's records.

Result<QString> encodeChannel(const ChannelTable &table, int row)
{
    Status status;
    // The lambda captures the writer's status; on a refusal the written digits are thrown away.
    QString data = dataWritten([&](QString &record) { status = writeChannel(record, table, row); });
    if (!status.ok())
        return Result<QString>::refused(status.error);
    return {data, {}};
}

Result<QString> encodeChannels(const ChannelTable &table)
{
    QStringList blocks;
    blocks.reserve(kChannelCount);
    for (int row = 1; row <= kChannelCount; ++row) {
        const Result<QString> r = encodeChannel(table, row);
        // The first refused row ends the encoding, and its refusal is returned unchanged.
        if (!r.ok())
            return r;
        blocks << r.value;
    }
    return {joined(blocks), {}};
}

QString encodeDtmfGroup(const QString &code)
{
    const Field field = BlockLayout::Dtmf::FirstGroup;
    // The group is written at the first group's place in a scratch record and then cut back out,
    // giving only that field's digits.
    return dataWritten([&](QString &record) { writeDtmfGroup(record, field, code); })
        .mid(field.digit, field.digits);
}

Result<QString> encodeDtmfGroups(const DtmfGroups &groups)
{
    // The groups are checked before any block is written, so a refusal comes without data.
    const Status checked = checkDtmfGroups(groups);
    if (!checked.ok())
        return Result<QString>::refused(checked.error);
    QStringList blocks;
    for (int pair = 0; pair < kDtmfGroupCount / 2; ++pair)
        blocks << dataWritten([&](QString &record) { writeDtmfPair(record, groups, pair); });
    return {joined(blocks), {}};
}

QString encodeFunctionOptions(const FunctionOptions &options)
{
    return dataWritten([&](QString &record) { writeFunctionOptions(record, options); });
}

Result<QString> encodeFrequencyMode(const FrequencyModeSettings &settings)
{
    // The two records carry the real heads of their blocks, but only their data digits are
    // returned.
    QString first = BlockMap::erasedRecord(BlockMap::FrequencyModeBlock);
    QString second = BlockMap::erasedRecord(BlockMap::OffsetStepBlock);
    const Status status = writeFrequencyMode(first, second, settings);
    if (!status.ok())
        return Result<QString>::refused(status.error);
    return {first.mid(BlockMap::kHeadDigits) + BlockMap::kSeparator + second.mid(BlockMap::kHeadDigits), {}};
}

Result<RadioImage> encodeImage(const RadioDocument &document)
{
    // A refusal carries an image with no records, so a partly written image never reaches the
    // caller.
    auto refused = [](const Status &part) {
        return Result<RadioImage>{RadioImage::fromRecords({}), part.error};
    };
    RadioImage image;
    for (int row = 1; row <= kChannelCount; ++row) {
        // Row r goes into record FirstChannel + r - 1, so row 1 goes into FirstChannel itself. The
        // first refused row stops the loop.
        const Status status =
            writeChannel(image.recordAt(BlockMap::FirstChannel + row - 1), document.channels, row);
        if (!status.ok())
            return refused(status);
    }
    // The DTMF check runs before any DTMF record is written.
    const Status groups = checkDtmfGroups(document.dtmfGroups);
    if (!groups.ok())
        return refused(groups);
    for (int pair = 0; pair < kDtmfGroupCount / 2; ++pair)
        writeDtmfPair(image.recordAt(BlockMap::Dtmf12 + pair), document.dtmfGroups, pair);
    writeFunctionOptions(image.recordAt(BlockMap::FunctionOptionsBlock), document.functionOptions);
    // The frequency-mode settings are written last, across two records; a refusal here still
    // discards the whole image.
    const Status frequencyMode =
        writeFrequencyMode(image.recordAt(BlockMap::FrequencyModeBlock),
                           image.recordAt(BlockMap::OffsetStepBlock), document.frequencyMode);
    if (!frequencyMode.ok())
        return refused(frequencyMode);
    return {image, {}};
}
