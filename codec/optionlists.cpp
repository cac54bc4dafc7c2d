#include "codec/optionlists.h"

#include "codec/hextext.h"
#include "codec/tonetable.h"

#include <QCoreApplication>

namespace {

QString s(const char *latin1)
{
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
    for (int i = 0; i < entries.size(); ++i)
        codes << HexText::number(static_cast<quint64>(i), 2);
    return codes;
}

QStringList numbers(int from, int to)
{
    QStringList out;
    for (int i = from; i <= to; ++i)
        out << QString::number(i);
    return out;
}

FieldInfo listField(const char *control, const char *label, const char *key, QStringList entries,
                    int startupIndex, QStringList codes = {})
{
    if (codes.isEmpty())
        codes = positionCodes(entries);
    const QString startup = entries.at(startupIndex);
    return FieldInfo{s(control), s(label), s(key), std::move(entries), std::move(codes), startup};
}

FieldInfo textField(const char *control, const char *label, const char *key, const char *startup)
{
    return FieldInfo{s(control), s(label), s(key), {}, {}, s(startup)};
}

} // namespace

// Only people read the captions, no file or radio does: they are shown in the program's language.
QString FieldInfo::caption() const
{
    return QCoreApplication::translate("OptionLists", label.toUtf8().constData());
}

namespace OptionLists {

const QStringList &silentModes()
{
    static const QStringList l =
        list({"QT/DQT", "QT/DQT or  Receives signaling", "QT/DQT and Receives signaling"});
    return l;
}

const QStringList &signalingChoices()
{
    static const QStringList l = [] {
        QStringList out{s("OFF")};
        for (int n = 1; n <= kDualToneGroupCount; ++n)
            out << QStringLiteral("Dual audio group %1").arg(n);
        return out;
    }();
    return l;
}

const FieldInfo &channelColumn(ChannelColumn column)
{
    // The grid's own lists. Their orders differ from the panel's (Wide before Narrow here).
    // Channel cells start empty; startupText holds nothing for them.
    static const std::array<FieldInfo, kChannelColumnCount> columns = {
        FieldInfo{s("channelGrid"), s(QT_TRANSLATE_NOOP("OptionLists", "Channel")), s("channel"), {}, {}, {}},
        FieldInfo{s("receiveFrequencyEditor"), s(QT_TRANSLATE_NOOP("OptionLists", "Receiving frequency")), s("rx"), {}, {}, {}},
        FieldInfo{s("transmitFrequencyEditor"), s(QT_TRANSLATE_NOOP("OptionLists", "Transmitting frequency")), s("tx"), {}, {}, {}},
        FieldInfo{s("decodeToneEditor"), s(QT_TRANSLATE_NOOP("OptionLists", "CT/DCS Decode")), s("decode"), ToneTable::entries(), {}, {}},
        FieldInfo{s("encodeToneEditor"), s(QT_TRANSLATE_NOOP("OptionLists", "CT/DCS Code")), s("encode"), ToneTable::entries(), {}, {}},
        FieldInfo{s("bandwidthEditor"), s(QT_TRANSLATE_NOOP("OptionLists", "Wide Narrow")), s("bandwidth"), list({"Wide", "Narrow"}), {}, {}},
        FieldInfo{s("powerEditor"), s(QT_TRANSLATE_NOOP("OptionLists", "Powe")), s("power"), list({"High", "Low"}), {}, {}},
        FieldInfo{s("scanEditor"), s(QT_TRANSLATE_NOOP("OptionLists", "Scanning")), s("scan"), list({"ON", "OFF"}), {}, {}},
        FieldInfo{s("busyLockoutEditor"), s(QT_TRANSLATE_NOOP("OptionLists", "Busy lockout")), s("busy_lockout"), list({"OFF", "ON"}), {}, {}},
        // The blanks after "Silent mode" widen the column in the grid.
        FieldInfo{
            s("silentModeEditor"), s(QT_TRANSLATE_NOOP("OptionLists", "Silent mode               ")), s("silent_mode"), silentModes(), {}, {}},
        FieldInfo{s("receiveSignalingEditor"),
                  s(QT_TRANSLATE_NOOP("OptionLists", "Receives signaling")),
                  s("rx_signaling"),
                  signalingChoices(),
                  {},
                  {}},
        FieldInfo{s("startSignalingEditor"),
                  s(QT_TRANSLATE_NOOP("OptionLists", "Transmitter start signaling")),
                  s("tx_start_signaling"),
                  signalingChoices(),
                  {},
                  {}},
        FieldInfo{s("endSignalingEditor"),
                  s(QT_TRANSLATE_NOOP("OptionLists", "Transmitter end signaling")),
                  s("tx_end_signaling"),
                  signalingChoices(),
                  {},
                  {}},
        FieldInfo{s("nameEditor"), s(QT_TRANSLATE_NOOP("OptionLists", "Name")), s("name"), {}, {}, {}, true},
    };
    return columns.at(static_cast<size_t>(column));
}

const FieldInfo &functionOption(FunctionOption option)
{
    static const std::array<FieldInfo, kFunctionOptionCount> fields = {
        // The radio stores the mode inverted against the list: "Channel mode" is 01.
        listField("modeList", QT_TRANSLATE_NOOP("OptionLists", "Optional mode :"), "mode", list({"Channel mode", "Frequency mode"}), 0,
                  list({"01", "00"})),
        listField("channelNumberList", QT_TRANSLATE_NOOP("OptionLists", "Channel number:"), "channel_number", numbers(1, kChannelCount), 0),
        listField("voiceList", QT_TRANSLATE_NOOP("OptionLists", "Voice switch:"), "voice", list({"OFF", "ON"}), 1),
        listField("backlightList", QT_TRANSLATE_NOOP("OptionLists", "Background light switch:"), "backlight", list({"OFF", "ON", "Automatic"}),
                  1),
        listField("backlightColorList", QT_TRANSLATE_NOOP("OptionLists", "Background light color:"), "backlight_color",
                  list({"Dark", "Bright", "Highlight"}), 2),
        listField("sendTimeoutList", QT_TRANSLATE_NOOP("OptionLists", "Send timeout:"), "send_timeout",
                  list({"OFF", "30", "60", "90", "120", "150", "180", "210", "240", "270", "300"}), 4),
        listField("compandingList", QT_TRANSLATE_NOOP("OptionLists", "\r\nCompanding switch:"), "companding", list({"OFF", "ON"}), 0),
        listField("scramblingList", QT_TRANSLATE_NOOP("OptionLists", "Scrambling switch:"), "scrambling", list({"OFF", "ON"}), 0),
        listField("noiseLevelList", QT_TRANSLATE_NOOP("OptionLists", "Noise level:"), "noise_level", numbers(0, 9), 2),
    };
    return fields.at(static_cast<size_t>(option));
}

const FieldInfo &frequencyModeField(FrequencyModeField field)
{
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
        listField("vfoBandwidthList", QT_TRANSLATE_NOOP("OptionLists", "Wide Narrow:"), "bandwidth", list({"Narrow", "Wide"}), 1),
        listField("vfoPowerList", QT_TRANSLATE_NOOP("OptionLists", "Power:"), "power", list({"Low", "High"}), 1),
        // Inverted like the channel's busy-lockout bit: "OFF" is 01.
        listField("vfoBusyLockoutList", QT_TRANSLATE_NOOP("OptionLists", "Busy lockout:"), "busy_lockout", list({"OFF", "ON"}), 0,
                  list({"01", "00"})),
        listField("vfoSilentModeList", QT_TRANSLATE_NOOP("OptionLists", "Silent mode:"), "silent_mode", silentModes(), 0),
        listField("vfoReceiveSignalingList", QT_TRANSLATE_NOOP("OptionLists", "Receives signaling:"), "rx_signaling", signalingChoices(), 0),
        listField("vfoStartSignalingList", QT_TRANSLATE_NOOP("OptionLists", "Transmitter start signaling:"), "tx_start_signaling",
                  signalingChoices(), 0),
        listField("vfoEndSignalingList", QT_TRANSLATE_NOOP("OptionLists", "Transmitter end signaling:"), "tx_end_signaling", signalingChoices(),
                  0),
        listField("offsetDirectionList", QT_TRANSLATE_NOOP("OptionLists", "Difference frequency direction:"), "offset_direction",
                  list({"OFF", "Plus", "Reduction"}), 0),
        textField("offsetEdit", QT_TRANSLATE_NOOP("OptionLists", "Difference frequency Frequency:"), "offset", "10.000000"),
        // The step is stored as its size in 10 Hz counts.
        listField("stepList", QT_TRANSLATE_NOOP("OptionLists", "Step frequency:"), "step", list({"5K", "10K", "12.5K", "25K", "50K"}), 3,
                  list({"01F4", "03E8", "04E2", "09C4", "1388"})),
    };
    return fields.at(static_cast<size_t>(field));
}

const std::array<QString, kChannelColumnCount> &channelDefaults()
{
    static const std::array<QString, kChannelColumnCount> defaults = {
        {{}, {}, {}, s("0FF"), s("0FF"), s("Wide"), s("High"), s("ON"), s("OFF"), {}, {}, {}, {}, {}}};
    return defaults;
}

} // namespace OptionLists
