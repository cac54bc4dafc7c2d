#pragma once

#include "codec/radiodocument.h"

#include <QList>
#include <QString>
#include <QStringList>

// Spreadsheet-like edits of the channel table: copy as tab-separated text, paste with the same
// rules as typed input, and the row operations. Pure functions over a ChannelTable; the grid turns
// each into one undo step.
namespace ChannelEdits {

// A rectangle of cells: rows 1..128, columns 0..13.
struct CellRange {
    int firstRow = 1;
    int lastRow = 1;
    int firstColumn = 0;
    int lastColumn = 0;
};

// Tab-separated lines, one per row, the display texts as they stand. With header, a first line of
// the column headers (as the grid shows them, without trailing blanks).
QString copyText(const ChannelTable &table, const CellRange &range, bool header);

struct PasteResult {
    ChannelTable table;       // the table after the paste, when nothing was refused
    QStringList refusals;     // "Channel 5, CT/DCS Decode: "OFF"" for each refused cell
    int rows = 0;             // how many rows the pasted text covers
    int columns = 0;
    bool ok() const { return refusals.isEmpty(); }
};

// Pastes text (tab-separated lines) with its first cell at (row, column). A first line equal to
// the column headers is skipped; values landing in column 0 (the fixed channel numbers) are
// ignored. Frequencies pass the typed-input rules (digits and points, at most nine characters)
// and are completed; list cells take only their list's exact texts, a name any channel name as it
// stands; "" clears a cell. A row that
// gets a frequency has its empty option cells filled with the channel defaults, as typing does.
PasteResult paste(const ChannelTable &table, int row, int column, const QString &text);

// Empties the cells of columns 1..13 inside the range.
ChannelTable clearCells(const ChannelTable &table, const CellRange &range);

// Inserts an empty channel at row; the rows below move down. Refused (returns false) when the
// last channel holds anything, since it would fall off the end.
bool insertRow(ChannelTable &table, int row);
// Deletes rows first..last; the rows below move up and the last rows become empty.
void deleteRows(ChannelTable &table, int first, int last);
// Moves rows first..last one row up (delta -1) or down (+1); false at the edge.
bool moveRows(ChannelTable &table, int first, int last, int delta);

} // namespace ChannelEdits
