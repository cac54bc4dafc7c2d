#pragma once

#include <QString>
#include <QStringList>
#include <array>

// Every list the editor offers, in list order, with the texts of its labels and headers. The codecs,
// the data files, the CLI and (later) the widgets all read these tables; nothing else spells them.

// Columns of the channel grid. Column 0 is the fixed channel number.
enum class ChannelColumn {
    Number = 0,
    Receive,
    Transmit,
    Decode,
    Encode,
    Bandwidth,
    Power,
    Scan,
    BusyLockout,
    SilentMode,
    RxSignaling,
    TxStartSignaling,
    TxEndSignaling,
    Name, // the editor's own: the radio has no place for it
};
inline constexpr int kChannelColumnCount = 14;
// Columns 1 up to this one hold what the radio keeps; the name after them lives only in the editor
// and in the files that have room for it.
inline constexpr int kRadioChannelColumnCount = static_cast<int>(ChannelColumn::Name);
// Longest channel name, in Unicode code points (a character outside the Basic Multilingual Plane
// counts once, as does each accent a name spells as a separate mark).
inline constexpr int kChannelNameLength = 16;
inline constexpr int kChannelCount = 128;

// One field of the document: a typed frequency text when entries is empty, otherwise a drop-down
// list whose text must be one of entries.
struct FieldInfo {
    QString control;       // the control's name in the main window ("vfoBandwidthList", "vfoFrequencyEdit",
                           // "decodeToneEditor")
    QString label;         // label or column header exactly as the radio software showed it
    QString jsonKey;       // key in the JSON document
    QStringList entries;   // list order; the codecs select by position
    QStringList codes;     // radio byte(s) for each entry, as hex text; empty where a codec computes them
    QString startupText;   // what the control shows when the program starts
    bool freeText = false; // any text (the channel name) rather than a frequency, when not a list
    QString channelDefault{}; // a channel cell's text once its row has a frequency; "" leaves it empty

    bool isList() const { return !entries.isEmpty(); }
    bool isFrequency() const { return !isList() && !freeText; }
    QString caption() const; // label in the language of the program
};

// Function options (`modeList`..`noiseLevelList`), block 0x0340.
enum class FunctionOption {
    Mode = 0,
    ChannelNumber,
    Voice,
    Backlight,
    BacklightColor,
    SendTimeout,
    Companding,
    Scrambling,
    NoiseLevel,
};
inline constexpr int kFunctionOptionCount = 9;

// Frequency-mode settings (`vfoFrequencyEdit`, `vfoReceiveToneList`..`offsetDirectionList`, `offsetEdit`,
// `stepList`), blocks 0x03E0/0x03F0.
enum class FrequencyModeField {
    Frequency = 0,
    RxTone,
    TxTone,
    Bandwidth,
    Power,
    BusyLockout,
    SilentMode,
    RxSignaling,
    TxStartSignaling,
    TxEndSignaling,
    OffsetDirection,
    Offset,
    Step,
};
inline constexpr int kFrequencyModeFieldCount = 13;

inline constexpr int kDtmfGroupCount = 8;

namespace OptionLists {

const QStringList &silentModes();      // "QT/DQT", "QT/DQT or  Receives signaling", "QT/DQT and ..."
const QStringList &signalingChoices(); // "OFF", "Dual audio group 1" .. "Dual audio group 8"

const FieldInfo &channelColumn(ChannelColumn column);
const FieldInfo &functionOption(FunctionOption option);
const FieldInfo &frequencyModeField(FrequencyModeField field);

// An entry as a person reads it: in Chinese "宽带" for "Wide", "双音组 3" for "Dual audio group 3".
// Only what people read shows these (the window, the printed sheet, the command line's table); the
// document, the files, the clipboard and the radio keep the entries themselves. The English texts
// are the radio software's own, kept exactly ("QT/DQT or  Receives signaling" with two blanks);
// numbers, steps and tone codes ("67.0HZ", "D023N", "0FF") read the same in every language.
QString shownEntry(const QString &entry);
QStringList shownEntries(const QStringList &entries);
// A field's stored text as shown: a list's entry as shownEntry gives it, anything else (a frequency,
// a name, a text that is no entry) as it is.
QString shownText(const FieldInfo &field, const QString &text);

} // namespace OptionLists
