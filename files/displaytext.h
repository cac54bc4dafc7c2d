#pragma once

#include <QByteArray>
#include <QString>

// A byte 0x80..0xFF of a file name that is not UTF-8 is kept in a QString as this base plus the
// byte (a lone low surrogate), so that the name goes back to the system byte for byte.
inline constexpr char16_t kEscapedByteBase = 0xDC00;

// Bytes read as UTF-8, with each byte that is not part of a whole, valid UTF-8 character kept as
// kEscapedByteBase plus the byte: nothing is replaced, and the text can say where it was not UTF-8.
QString textWithEscapedBytes(const QByteArray &bytes);
// Whether text holds such a kept byte.
bool holdsEscapedBytes(const QString &text);

// Longest user text (a value, a key, an argument) shown whole in a message.
inline constexpr qsizetype kShownTextLength = 60;

// Text that came from a user, a file or the command line, fit to go into a message: control and
// invisible formatting characters escaped (\x1b, \u202e), and a long text cut to maxLength
// characters, keeping its start and its end. A byte of a file name that is not UTF-8 shows as \xNN.
QString displayText(const QString &text, qsizetype maxLength = kShownTextLength);
