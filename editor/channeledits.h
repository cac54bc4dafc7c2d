#pragma once

#include "codec/radiodocument.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <array>
#include <optional>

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
    ChannelTable table;   // the table after the paste, when nothing was refused
    QStringList refusals; // "Channel 5, CT/DCS Decode: "OFF"" for each refused cell
    int rows = 0;         // how many rows the pasted text covers
    int columns = 0;
    bool ok() const { return refusals.isEmpty(); }
};

// The value of a clipboard text that holds one rather than a block (no tab, and no line break but a
// last one, which is not part of it); nothing for a block.
std::optional<QString> oneValue(const QString &text);

// Pastes text (tab-separated lines) with its first cell at (row, column). A first line equal to
// the column headers is skipped. Pasted at a channel number (column 0), whole channels as Copy
// gives them (a number, or nothing, then a value for every column) land column for column and
// their numbers are ignored; any other text starts at the first column that can be typed into, so
// that no value falls on a number. A value that would land past channel 128 or the last column
// refuses the paste. Each cell takes what typing into it takes: a frequency of digits and one point
// (a comma as the only separator is the point) of at most nine characters, completed; in a list
// cell, the entry the text names as typing would choose it ("88.5" names "88.5HZ", "wide" "Wide");
// a name any channel name as it stands; "" clears a cell. A row that
// gets a frequency has its empty option cells filled with the channel defaults, as typing does.
PasteResult paste(const ChannelTable &table, int row, int column, const QString &text);

// One cell: row 1..128, column 0..13.
struct Cell {
    int row = 1;
    int column = 0;
    bool operator==(const Cell &) const = default;
};

// A text meant for one cell.
struct CellText {
    Cell cell;
    QString text;
};

// Puts each text into its cell with the rules of paste above (a list cell needs a channel in use
// once every text is in). All or nothing: on any refusal the table is returned as it was, with a
// refusal for each refused cell. Cells of column 0 are left alone.
PasteResult putCells(const ChannelTable &table, const QList<CellText> &texts);
// The same text for every cell (one copied cell pasted over a selection, an entry chosen for many).
QList<CellText> sameText(const QList<Cell> &cells, const QString &text);
// Each cell below the topmost cell of its column takes that cell's text, as a spreadsheet's fill
// down does.
QList<CellText> fillDownTexts(const ChannelTable &table, const QList<Cell> &cells);

// Orders channels first..last by the column, stably: frequencies and tones by their value, the other
// lists by their list order, typed texts alphabetically in any case, empty cells after filled ones, and
// channels with nothing in them last.
// True when anything moved.
bool sortRows(ChannelTable &table, int first, int last, ChannelColumn by);

// The columns Find looks in, in the order it visits them within a channel.
inline constexpr std::array kSearchedColumns = {ChannelColumn::Receive, ChannelColumn::Transmit,
                                                ChannelColumn::Name};

// Whether a cell holds what the user looks for: the same frequency (438.5 finds 438.50000) in a
// frequency column (written with a point or a comma), otherwise the text in any case.
bool cellMatches(const ChannelTable &table, const Cell &cell, const QString &sought);

struct Found {
    Cell cell;
    bool wrapped = false; // the search went past channel 128 and on from channel 1
};
// The first matching cell after `from`, in channel order, wrapping round; `from` itself last.
std::optional<Found> findNext(const ChannelTable &table, const QString &sought, const Cell &from);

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
