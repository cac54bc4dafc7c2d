/*
 * Builds the fixed descriptions of every editable field: the channel grid's columns, the function
 * options and the frequency-mode fields. Each FieldInfo holds the field's control name, label,
 * key, entries, stored codes and starting text. Each table is a function-local static, built on
 * its first call and returned by reference afterwards. Entries and labels stay in English
 * everywhere they are stored or compared; caption(), shownEntry() and shownText() translate them
 * only for display. List fields given no codes store their position as a two-digit code.
 */
#include "codec/optionlists.h"

#include "codec/hextext.h"
#include "codec/tonetable.h"

#include <QCoreApplication>

namespace {

QString s(const char *latin1)
{
    // The texts passed in are plain ASCII literals, so a Latin-1 conversion reads them unchanged.
    return QString::fromLatin1(latin1);
}

QStringList list(std::initializer_list<const char *> texts)
{
    QStringList out;
    for (const char *t : texts)
        out << s(t);
    return out;
}

// Codes equal to the list position: "00", "01", ...
QStringList positionCodes(const QStringList &entries)
{
    QStringList codes;
    // Code i is i written as two digits, so a list's first entry stores "00".
    for (int i = 0; i < entries.size(); ++i)
        codes << HexText::number(static_cast<quint64>(i), 2);
    return codes;
}

QStringList numbers(int from, int to)
{
    QStringList out;
    // Both ends are included, so numbers(1, 3) gives "1", "2" and "3"; from greater than to gives
    // an empty list.
    for (int i = from; i <= to; ++i)
        out << QString::number(i);
    return out;
}

FieldInfo listField(const char *control, const char *label, const char *key, QStringList entries,
                    int startupIndex, QStringList codes = {})
{
    // Without explicit codes, a list stores each entry's position.
    if (codes.isEmpty())
        codes = positionCodes(entries);
    // The starting text is read before entries is moved into the FieldInfo; read after the move,
    // it would come from an emptied list. startupIndex must lie inside entries, since at() is not
    // checked in release builds.
    const QString startup = entries.at(startupIndex);
    return FieldInfo{s(control), s(label), s(key), std::move(entries), std::move(codes), startup};
}

FieldInfo textField(const char *control, const char *label, const char *key, const char *startup)
{
    // A text field has no entries and no codes, so it holds the user's own text.
    return FieldInfo{s(control), s(label), s(key), {}, {}, s(startup)};
}

// A channel column: cells start empty; once a row has a frequency, an option cell takes
// channelDefault.
FieldInfo channelField(const char *control, const char *label, const char *key, QStringList entries = {},
                       const char *channelDefault = "")
{
    // Channel columns get no codes and no startupText, since cells start empty.
    FieldInfo field{s(control), s(label), s(key), std::move(entries), {}, {}};
    field.channelDefault = s(channelDefault);
    return field;
}

// The entries that mean something in words, each spelled once. The lists, the document, the files and
// the radio's codes keep them in English; only what a person reads is shown in the program's language
// (shownEntry). Numbers, steps and the tone codes ("67.0HZ", "D023N", "0FF") are the radio's own and
// read the same in any language.
const char *const kOn = QT_TRANSLATE_NOOP("OptionEntry", "ON");
const char *const kOff = QT_TRANSLATE_NOOP("OptionEntry", "OFF");
const char *const kWide = QT_TRANSLATE_NOOP("OptionEntry", "Wide");
const char *const kNarrow = QT_TRANSLATE_NOOP("OptionEntry", "Narrow");
const char *const kHigh = QT_TRANSLATE_NOOP("OptionEntry", "High");
const char *const kLow = QT_TRANSLATE_NOOP("OptionEntry", "Low");
const char *const kChannelMode = QT_TRANSLATE_NOOP("OptionEntry", "Channel mode");
const char *const kFrequencyMode = QT_TRANSLATE_NOOP("OptionEntry", "Frequency mode");
const char *const kAutomatic = QT_TRANSLATE_NOOP("OptionEntry", "Automatic");
const char *const kDark = QT_TRANSLATE_NOOP("OptionEntry", "Dark");
const char *const kBright = QT_TRANSLATE_NOOP("OptionEntry", "Bright");
const char *const kHighlight = QT_TRANSLATE_NOOP("OptionEntry", "Highlight");
const char *const kPlus = QT_TRANSLATE_NOOP("OptionEntry", "Plus");
const char *const kReduction = QT_TRANSLATE_NOOP("OptionEntry", "Reduction");
const char *const kTones = QT_TRANSLATE_NOOP("OptionEntry", "QT/DQT");
// Two blanks, as the radio software spells it.
const char *const kTonesOrSignaling = QT_TRANSLATE_NOOP("OptionEntry", "QT/DQT or  Receives signaling");
const char *const kTonesAndSignaling = QT_TRANSLATE_NOOP("OptionEntry", "QT/DQT and Receives signaling");
const char *const kDtmfGroup = QT_TRANSLATE_NOOP("OptionEntry", "Dual audio group %1");

} // namespace

// Only people read the captions, no file or radio does: they are shown in the program's language.
QString FieldInfo::caption() const
{
    // The label text itself is the translation key in the "OptionLists" context, matching the
    // QT_TRANSLATE_NOOP marks below. Changing a label's spelling therefore loses its translation.
    return QCoreApplication::translate("OptionLists", label.toUtf8().constData());
}

namespace OptionLists {

const QStringList &silentModes()
{
    // The order is what gets stored: the channel encoder writes an entry's position, so QT/DQT is
    // 0.
    static const QStringList l = list({kTones, kTonesOrSignaling, kTonesAndSignaling});
    return l;
}

const QStringList &signalingChoices()
{
    // OFF is position 0, and group n is position n, spelled with the untranslated "Dual audio
    // group %1".
    static const QStringList l = [] {
        QStringList out{s(kOff)};
        for (int n = 1; n <= kDtmfGroupCount; ++n)
            out << s(kDtmfGroup).arg(n);
        return out;
    }();
    return l;
}

const FieldInfo &channelColumn(ChannelColumn column)
{
    // The grid's own lists. Their orders differ from the panel's (Wide before Narrow here).
    // Channel cells start empty; startupText holds nothing for them. Once a row has a frequency,
    // its option cells take channelDefault.
    static const std::array<FieldInfo, kChannelColumnCount> columns = [] {
        // The two-state columns (bandwidth, power, scan, busy lockout) are encoded by their texts,
        // so their order here affects only the editor. Silent mode and the three signaling columns
        // are encoded by position in their lists.
        std::array<FieldInfo, kChannelColumnCount> c = {
            channelField("channelGrid", QT_TRANSLATE_NOOP("OptionLists", "Channel"), "channel"),
            channelField("receiveFrequencyEditor", QT_TRANSLATE_NOOP("OptionLists", "Receiving frequency"),
                         "rx"),
            channelField("transmitFrequencyEditor",
                         QT_TRANSLATE_NOOP("OptionLists", "Transmitting frequency"), "tx"),
            channelField("decodeToneEditor", QT_TRANSLATE_NOOP("OptionLists", "CT/DCS Decode"), "decode",
                         ToneTable::entries(), "0FF"),
            channelField("encodeToneEditor", QT_TRANSLATE_NOOP("OptionLists", "CT/DCS Code"), "encode",
                         ToneTable::entries(), "0FF"),
            channelField("bandwidthEditor", QT_TRANSLATE_NOOP("OptionLists", "Wide Narrow"), "bandwidth",
                         list({kWide, kNarrow}), kWide),
            channelField("powerEditor", QT_TRANSLATE_NOOP("OptionLists", "Powe"), "power",
                         list({kHigh, kLow}), kHigh),
            channelField("scanEditor", QT_TRANSLATE_NOOP("OptionLists", "Scanning"), "scan",
                         list({kOn, kOff}), kOn),
            channelField("busyLockoutEditor", QT_TRANSLATE_NOOP("OptionLists", "Busy lockout"),
                         "busy_lockout", list({kOff, kOn}), kOff),
            // The blanks after "Silent mode" widen the column in the grid.
            channelField("silentModeEditor", QT_TRANSLATE_NOOP("OptionLists", "Silent mode               "),
                         "silent_mode", silentModes()),
            channelField("receiveSignalingEditor", QT_TRANSLATE_NOOP("OptionLists", "Receives signaling"),
                         "rx_signaling", signalingChoices()),
            channelField("startSignalingEditor",
                         QT_TRANSLATE_NOOP("OptionLists", "Transmitter start signaling"),
                         "tx_start_signaling", signalingChoices()),
            channelField("endSignalingEditor", QT_TRANSLATE_NOOP("OptionLists", "Transmitter end signaling"),
                         "tx_end_signaling", signalingChoices()),
            channelField("nameEditor", QT_TRANSLATE_NOOP("OptionLists", "Name"), "name"),
        };
        // Name is the only free-text column.
        c[static_cast<size_t>(ChannelColumn::Name)].freeText = true;
        return c;
    }();
    return columns.at(static_cast<size_t>(column));
}

const FieldInfo &functionOption(FunctionOption option)
{
    // Apart from the mode list, every list here stores its position. For example, channel number
    // "1" stores "00", and send timeout starts at position 4, "120".
    static const std::array<FieldInfo, kFunctionOptionCount> fields = {
        // The radio stores the mode inverted against the list: "Channel mode" is 01.
        listField("modeList", QT_TRANSLATE_NOOP("OptionLists", "Optional mode :"), "mode",
                  list({kChannelMode, kFrequencyMode}), 0, list({"01", "00"})),
        listField("channelNumberList", QT_TRANSLATE_NOOP("OptionLists", "Channel number:"), "channel_number",
                  numbers(1, kChannelCount), 0),
        listField("voiceList", QT_TRANSLATE_NOOP("OptionLists", "Voice switch:"), "voice", list({kOff, kOn}),
                  1),
        listField("backlightList", QT_TRANSLATE_NOOP("OptionLists", "Background light switch:"), "backlight",
                  list({kOff, kOn, kAutomatic}), 1),
        listField("backlightColorList", QT_TRANSLATE_NOOP("OptionLists", "Background light color:"),
                  "backlight_color", list({kDark, kBright, kHighlight}), 2),
        listField("sendTimeoutList", QT_TRANSLATE_NOOP("OptionLists", "Send timeout:"), "send_timeout",
                  list({kOff, "30", "60", "90", "120", "150", "180", "210", "240", "270", "300"}), 4),
        listField("compandingList", QT_TRANSLATE_NOOP("OptionLists", "\r\nCompanding switch:"), "companding",
                  list({kOff, kOn}), 0),
        listField("scramblingList", QT_TRANSLATE_NOOP("OptionLists", "Scrambling switch:"), "scrambling",
                  list({kOff, kOn}), 0),
        listField("noiseLevelList", QT_TRANSLATE_NOOP("OptionLists", "Noise level:"), "noise_level",
                  numbers(0, 9), 2),
    };
    return fields.at(static_cast<size_t>(option));
}

const FieldInfo &frequencyModeField(FrequencyModeField field)
{
    // The tone fields carry the tone entries but no codes, because their digits are written from
    // the tone text itself. Both tones start at "0FF".
    static const std::array<FieldInfo, kFrequencyModeFieldCount> fields = {
        textField("vfoFrequencyEdit", QT_TRANSLATE_NOOP("OptionLists", "Receive mode:"), "frequency", ""),
        FieldInfo{s("vfoReceiveToneList"),
                  s(QT_TRANSLATE_NOOP("OptionLists", "Receiving sub audio:")),
                  s("rx_tone"),
                  ToneTable::entries(),
                  {},
                  s("0FF")},
        FieldInfo{s("vfoTransmitToneList"),
                  s(QT_TRANSLATE_NOOP("OptionLists", "Emission sub audio:")),
                  s("tx_tone"),
                  ToneTable::entries(),
                  {},
                  s("0FF")},
        listField("vfoBandwidthList", QT_TRANSLATE_NOOP("OptionLists", "Wide Narrow:"), "bandwidth",
                  list({kNarrow, kWide}), 1),
        listField("vfoPowerList", QT_TRANSLATE_NOOP("OptionLists", "Power:"), "power", list({kLow, kHigh}),
                  1),
        // Inverted like the channel's busy-lockout bit: "OFF" is 01.
        listField("vfoBusyLockoutList", QT_TRANSLATE_NOOP("OptionLists", "Busy lockout:"), "busy_lockout",
                  list({kOff, kOn}), 0, list({"01", "00"})),
        listField("vfoSilentModeList", QT_TRANSLATE_NOOP("OptionLists", "Silent mode:"), "silent_mode",
                  silentModes(), 0),
        listField("vfoReceiveSignalingList", QT_TRANSLATE_NOOP("OptionLists", "Receives signaling:"),
                  "rx_signaling", signalingChoices(), 0),
        listField("vfoStartSignalingList", QT_TRANSLATE_NOOP("OptionLists", "Transmitter start signaling:"),
                  "tx_start_signaling", signalingChoices(), 0),
        listField("vfoEndSignalingList", QT_TRANSLATE_NOOP("OptionLists", "Transmitter end signaling:"),
                  "tx_end_signaling", signalingChoices(), 0),
        listField("offsetDirectionList", QT_TRANSLATE_NOOP("OptionLists", "Difference frequency direction:"),
                  "offset_direction", list({kOff, kPlus, kReduction}), 0),
        textField("offsetEdit", QT_TRANSLATE_NOOP("OptionLists", "Difference frequency Frequency:"), "offset",
                  "10.000000"),
        // The step is stored as its size in 10 Hz counts.
        listField("stepList", QT_TRANSLATE_NOOP("OptionLists", "Step frequency:"), "step",
                  list({"5K", "10K", "12.5K", "25K", "50K"}), 3,
                  list({"01F4", "03E8", "04E2", "09C4", "1388"})),
    };
    return fields.at(static_cast<size_t>(field));
}

// Position 0 (OFF) and texts not in the list (-1) skip the group branch. "Dual audio group 5" is
// shown as the translated template filled with 5. Qt's translate returns the text unchanged when
// it has no translation, so numbers, steps and tone codes come back as they are.
QString shownEntry(const QString &entry)
{
    // The groups' entries are numbered; one text serves all eight.
    if (const qsizetype group = signalingChoices().indexOf(entry); group > 0)
        return QCoreApplication::translate("OptionEntry", kDtmfGroup).arg(group);
    return QCoreApplication::translate("OptionEntry", entry.toUtf8().constData());
}

QStringList shownEntries(const QStringList &entries)
{
    QStringList shown;
    shown.reserve(entries.size());
    for (const QString &entry : entries)
        shown << shownEntry(entry);
    return shown;
}

QString shownText(const FieldInfo &field, const QString &text)
{
    // A name or a frequency is the user's own text, even where it spells an entry ("High").
    return field.entries.contains(text) ? shownEntry(text) : text;
}

} // namespace OptionLists
