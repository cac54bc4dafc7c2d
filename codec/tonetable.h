#pragma once

#include <QString>
#include <QStringList>
#include <QStringView>

// The sub-audio (CTCSS/DCS) choices shared by the channel grid and the frequency-mode panel, and
// the 16-bit codes the radio stores for them.
namespace ToneTable {

inline constexpr int kEntryCount = 206; // "0FF", 39 CTCSS tones, 83 DCS codes "N", the same 83 "I"
inline constexpr int kCtcssCount = 39;
inline constexpr int kDcsCount = 83;

// The 206 texts in list order; position 0 is "0FF" (digit zero).
const QStringList &entries();

// Position of the entry whose code is code (four upper-case digits), else -1; 0 ("0FF") is never
// found, since off has no code of its own.
int entryIndexOf(QStringView code);

} // namespace ToneTable

// True for the texts that mean no tone: "", "0FF" (the lists' spelling, with a zero) and "OFF".
bool isOffTone(const QString &text);

// Text to its 4-digit radio code: "0FF" / "OFF" / "" give "FFFF", "67.0HZ" gives "0670",
// "100.0HZ" "1000", "D023N" "8023", "D023I" "C023". A text that has no code gives "FFFF" too (not
// set), so a block always stays whole; hasToneCode() tells the two apart.
QString encodeTone(const QString &text);

// True when the text is off ("", "0FF", "OFF") or encodes to a code that decodes back to it. This
// admits the list entries and every text decodeTone can make, such as "67.5HZ" read from a radio.
bool hasToneCode(const QString &text);

// True for every text decodeTone can make from some four characters, even from a foreign file's
// non-hexadecimal ones ("1G0.0HZ"): such a text can stand in a channel cell. Only those whose
// code is hexadecimal (hasToneCode) can be stored again.
bool isDecodedToneText(const QString &text);

// 4-digit code to its text; "FFFF" gives offText (the caller's choice). The digits are not checked
// against the list: 0675 gives "67.5HZ". A top digit other than 0, 1, 2, 8 or C gives "".
QString decodeTone(QStringView code, const QString &offText);
