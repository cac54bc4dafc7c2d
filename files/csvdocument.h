#pragma once

#include "codec/radiodocument.h"
#include "codec/result.h"
#include "files/csvtokenizer.h"

#include <QByteArray>
#include <QString>
#include <QStringList>

// The channel list as the comma-separated table that spreadsheets and other radio programmers
// exchange: UTF-8, CR LF, quoted where needed, one row per channel in use. Columns the other tools
// know come first; this program's own option columns follow (other readers skip them).
namespace CsvDocument {

using CsvTokenizer::quotedField;
// A cell of free text (a name, a port) as a spreadsheet shows it: a text that a spreadsheet would
// run as a formula (starting with =, +, -, @, a tab or a CR, or one of the first four after
// blanks) gets a leading "'"; so does one that would otherwise read back as such a cell.
QString textCell(const QString &text);
// The text of a cell that textCell() wrote; any other cell as it stands.
QString textOfCell(const QString &cell);

QByteArray write(const RadioDocument &document);
// "" when write() takes every channel in use as it stands; else the words that name the channels
// it leaves out, each with its reason (a row needs a receive frequency the radio can store, so a
// channel that only transmits has none), and those it writes as receive only.
QString channelsLeftOut(const RadioDocument &document);

struct Options {
    bool skipInvalid = false; // import the rows that fit even when some are refused
    bool renumber = false;    // rows in file order from firstChannel, whatever their Location
    int firstChannel = 1;
};

// Refused rows listed by line; the others are only counted.
inline constexpr int kListedRefusals = 100;

struct Report {
    QStringList refused;  // "Line 7: ..." for the first kListedRefusals rows the radio cannot hold
    int refusedCount = 0; // every row the radio cannot hold
    QStringList notes;    // what was read but not kept
    int imported = 0;
};

// The listed refusals, then a line counting the rest when there are more.
QStringList refusals(const Report &report);

// Reads the rows onto document, replacing only the channels they name. When a row is refused and
// skipInvalid is not set, the document is untouched and the error lists the refused rows.
Result<Report> read(const QByteArray &csv, RadioDocument &document, const Options &options = {});

} // namespace CsvDocument
