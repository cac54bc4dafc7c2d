#pragma once

#include "codec/radiodocument.h"
#include "codec/result.h"

#include <QByteArray>
#include <QString>

// The .dat data file: the image text (135 records joined by ",") and CR LF, 5536 bytes of ASCII.
namespace DatFile {

inline constexpr qsizetype kFileSize = 5536;
inline constexpr char kFirstHead[] = "57040010"; // channel 1's head: all that opening checks

// The message for a file that is not a data file.
QString contentErrorMessage(); // "文件内容出错!"

// The file's bytes for a document, or why the document cannot be stored.
Result<QByteArray> encode(const RadioDocument &document);

// Applies a file's bytes onto document as opening it does: refuses a text shorter than 8
// characters or not starting with channel 1's head (the document is untouched then), otherwise
// hands the pieces between "," to the decoders. A piece that is not a whole record (40
// hexadecimal digits of either case; a dual-tone record must also carry a group pair's head) is
// not applied, and what a missing or damaged record would have set stays as it was. Once applied,
// the value is "" for a whole file, or the account of what was left as it was.
Result<QString> apply(const QByteArray &bytes, RadioDocument &document);

} // namespace DatFile
