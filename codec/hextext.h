#pragma once

#include <QString>
#include <QStringView>

// Radio bytes travel inside the program as uppercase hexadecimal text, two digits a byte.
namespace HexText {

// value as `digits` uppercase hexadecimal digits, zero-padded on the left.
QString number(quint64 value, int digits);

// Reads the hexadecimal digits at the start of text (either case) and stops at the first
// other character; no digits at all read as 0. Only the last 16 digits are kept.
quint64 leadingValue(QStringView text);

// 0..15 for a hexadecimal digit (either case), -1 for any other character.
int digitValue(QChar c);

// True when text is non-empty and holds only the digits 0-9 and A-F (upper case).
bool isUpperHex(QStringView text);
// True when text is non-empty and holds only hexadecimal digits, in either case.
bool isHex(QStringView text);

// Piece of a record text by 1-based character position; a piece that runs past the end holds only
// the characters present, possibly none.
QString field(const QString &record, int position, int length);

QByteArray toBytes(QStringView hex); // "0A1B" -> {0x0A, 0x1B}; text must be upper-case hex of even length
QString fromBytes(const QByteArray &bytes); // {0x0A, 0x1B} -> "0A1B"

} // namespace HexText
