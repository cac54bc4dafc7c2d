#pragma once

#include "codec/optionlists.h"
#include "codec/radiodocument.h"

#include <QChar>
#include <QString>

// Which texts each field of the document can hold: what the editor lets a user type or choose,
// and what the decoders put there from a radio or a file. Input from outside (files, paste) is
// checked against these before it reaches the document.
namespace DocumentRules {

inline constexpr int kDtmfMaxLength = 7;

// DTMF receivers' 4-bit order: "1".."9" are 1..9, "0" 10, "*" 11, "#" 12, "A".."C" 13..15, "D" 0.
// -1 for a character outside the alphabet.
int dtmfDigitCode(QChar c);
QChar dtmfCharacter(int code); // the reverse; a null QChar outside 0..15

// 0 to 7 characters of 0-9, A-D, "*", "#" (upper case).
bool isDtmfCode(const QString &code);

// A frequency text the editor can hold: digits and points of at most nine characters (what the
// key filter lets through), or a longer text as the decoder renders it ("12345.67891").
bool isFrequencyText(const QString &text);

// A channel name: at most kChannelNameLength code points of printable text. Tabs and line breaks
// are refused: a name must stay one cell in the clipboard's tab-separated lines and one line in a
// file.
bool isChannelName(const QString &text);
// The length isChannelName() counts, in code points.
int channelNameLength(const QString &text);
// A character that breaks a name's one line: a control (tab, line break) or a line or paragraph
// separator, which editors and terminals show as a line break.
bool breaksNameLine(QChar c);

bool channelCellAccepts(ChannelColumn column, const QString &text);

// The rules of entering a channel, alike for a typed cell and a paste.
// A typed frequency as the channel keeps it: completed as on Enter ("145" is 145 MHz).
QString completeFrequency(const QString &typed);
// Once a channel has a frequency, its empty option cells take their defaults; a tone or option
// already chosen is the user's. True when any cell was filled.
bool fillChannelDefaults(ChannelTable &table, int row);
bool functionOptionAccepts(FunctionOption option, const QString &text);
bool frequencyModeAccepts(FrequencyModeField field, const QString &text);

} // namespace DocumentRules
