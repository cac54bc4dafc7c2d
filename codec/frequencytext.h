#pragma once

#include "codec/result.h"

#include <QChar>
#include <QString>

// Frequencies are stored as 32-bit counts of 10 Hz and shown as megahertz texts such as 438.50000.
namespace Frequency {

inline constexpr quint32 kNone = 0xFFFFFFFFu;     // "FFFFFFFF": no frequency
inline constexpr quint32 kMaxCount = 0xFFFFFFFEu; // the largest count that is not "none"
inline constexpr int kCountsPerMHz = 100000;
inline constexpr int kTextLength = 9; // three digits, ".", five decimals

struct Count {
    enum Status { Ok, NotANumber, TooLarge };
    Status status = NotANumber;
    quint32 value = 0;
    bool ok() const { return status == Ok; }
};

// A megahertz text made of digits with at most one point ("438.5", "145", ".5", "145.") as a 10 Hz
// count, rounded to the nearest count (a half to the even one). Anything else is NotANumber.
Count countOf(const QString &text);

// The offset box reads like a calculator: the digits and one point at the start of the text,
// stopping at the first other character ("1.2.3" reads 1.2, "" or "." read 0).
Count leadingCountOf(const QString &text);

// Display text of a count: the shortest decimal megahertz text, with a point, padded with zeros to
// nine characters (43850000 -> 438.50000, 1000000 -> 10.000000, 50000 -> 0.5000000).
QString textOf(quint32 count);

// A count's megahertz value as the shortest decimal text (43850000 -> "438.5").
QString shortestMHz(quint64 count);

// A frequency text from outside the editor (a paste, a file, a search) with its decimal separator
// as a point: a comma is the point when it is the only separator ("438,5" gives "438.5"), as many
// keyboards and spreadsheets write it. A blank, a second separator or any other character is
// refused with the reason, never dropped: "145 500" might mean 145.5 or 145500. "" stays "".
// Blanks around the text are the caller's to trim or to refuse.
Result<QString> decimalText(const QString &text);

} // namespace Frequency

// Completes a typed frequency: a point is added to a text of 1..8 characters without one, then
// zeros up to nine characters. "", ".", and texts of nine or more characters stay as they are.
QString normalizeFrequencyText(const QString &text);

inline constexpr char16_t kBackspace = 8;

// Whether a key typed into a frequency box is taken: with 9 or more characters only Backspace;
// otherwise the digits, the point and Backspace.
bool frequencyKeyFilter(QChar key, int currentLength);
