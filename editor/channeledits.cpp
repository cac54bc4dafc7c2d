/*
 * Turns clipboard text and grid commands into changes of a ChannelTable. Copy writes tab-separated
 * lines, with an optional line of captions. Paste splits the text into lines and cells, places
 * them from a start cell and passes them to putCells, which checks each text as typing would.
 * putCells returns either the changed table or the untouched one with every refusal. Sort, fill
 * down, clear, insert, delete and move work on whole rows through copyRow. They never write column
 * 0, the fixed channel number.
 */
#include "editor/channeledits.h"

#include "codec/documentrules.h"
#include "codec/frequencytext.h"
#include "codec/listentries.h"
#include "codec/tonetable.h"

#include <QCoreApplication>
#include <algorithm>
#include <tuple>

namespace ChannelEdits {

namespace {

using C = ChannelColumn;

// The column's caption without its trailing blanks, so that a pasted header line can match it and
// messages read cleanly.
QString header(int column)
{
    QString text = OptionLists::channelColumn(static_cast<C>(column)).caption();
    while (text.endsWith(QLatin1Char(' ')))
        text.chop(1);
    return text;
}

bool isFrequency(int column)
{
    return column == static_cast<int>(C::Receive) || column == static_cast<int>(C::Transmit);
}

// One trailing newline is dropped, so text from copyText, which always ends with one, gives no
// extra empty line. Empty text still gives one line holding one empty cell.
QList<QStringList> parseLines(const QString &text)
{
    QString body = text;
    body.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    if (body.endsWith(QLatin1Char('\n')))
        body.chop(1);
    QList<QStringList> lines;
    for (const QString &line : body.split(QLatin1Char('\n')))
        lines << line.split(QLatin1Char('\t'));
    return lines;
}

// A header only if every cell matches the caption of its column counted from firstColumn. A line
// running past the last column is never a header.
bool isHeaderLine(const QStringList &cells, int firstColumn)
{
    for (int i = 0; i < cells.size(); ++i) {
        const int column = firstColumn + i;
        if (column >= kChannelColumnCount || cells[i].trimmed() != header(column))
            return false;
    }
    return !cells.isEmpty();
}

// Channels as Copy gives them whole: every line a cell for every column, led by a channel number or
// nothing. Anything else pasted at a number starts past it.
bool areWholeChannels(const QList<QStringList> &lines)
{
    for (int i = 0; i < lines.size(); ++i) {
        const QStringList &cells = lines.at(i);
        // A header line is allowed only as the first line.
        if (i == 0 && isHeaderLine(cells, 0))
            continue;
        if (cells.size() != kChannelColumnCount)
            return false;
        bool isNumber = false;
        const int number = cells.constFirst().trimmed().toInt(&isNumber);
        // An empty first cell is accepted, as for channels copied without their number column.
        if (!cells.constFirst().trimmed().isEmpty() && (!isNumber || number < 1 || number > kChannelCount))
            return false;
    }
    return !lines.isEmpty();
}

// Writes columns 1 onwards only. A source row outside 1..kChannelCount, such as 0 or one past the
// end, blanks the target row; insertRow and deleteRows rely on that.
void copyRow(ChannelTable &table, int to, const ChannelTable &from, int fromRow)
{
    for (int c = 1; c < kChannelColumnCount; ++c)
        table.setText(to, static_cast<C>(c),
                      fromRow >= 1 && fromRow <= kChannelCount ? from.text(fromRow, static_cast<C>(c))
                                                               : QString());
}

} // namespace

// Cells joined by tabs, lines by newlines, always ending in a newline. The optional caption line
// is what paste recognises and drops again.
QString copyText(const ChannelTable &table, const CellRange &range, bool withHeader)
{
    QStringList lines;
    if (withHeader) {
        QStringList cells;
        for (int c = range.firstColumn; c <= range.lastColumn; ++c)
            cells << header(c);
        lines << cells.join(QLatin1Char('\t'));
    }
    for (int row = range.firstRow; row <= range.lastRow; ++row) {
        QStringList cells;
        for (int c = range.firstColumn; c <= range.lastColumn; ++c)
            cells << table.text(row, static_cast<C>(c));
        lines << cells.join(QLatin1Char('\t'));
    }
    return lines.join(QLatin1Char('\n')) + QLatin1Char('\n');
}

// Works on a copy of the table. Rows given a non-empty frequency are remembered, so that their
// defaults are filled only once the whole paste has passed.
PasteResult putCells(const ChannelTable &table, const QList<CellText> &texts)
{
    PasteResult result;
    result.table = table;
    QList<int> rowsWithFrequency;
    QList<CellText> storedTexts; // as stored, for the check of the channels in use below
    for (const CellText &put : texts) {
        const int target = put.cell.row;
        const int c = put.cell.column;
        if (c == 0)
            continue; // channel numbers are fixed
        const auto col = static_cast<C>(c);
        // A name is taken as it stands: blanks may be part of it, and copying gave them.
        const QString value = col == C::Name ? put.text : put.text.trimmed();
        QString stored = value;
        QString reason; // why the cell refuses the text; "" when it takes it
        if (isFrequency(c)) {
            // The rule of typing: the digits and one point (a comma counts as one) that the key
            // filter lets through, then completed as on Enter.
            const Result<QString> pointed = Frequency::decimalText(value);
            if (!pointed.ok())
                reason = pointed.error;
            else if (pointed.value.size() > Frequency::kTextLength)
                reason =
                    QCoreApplication::translate("ChannelEdits", "a typed frequency has at most %1 characters")
                        .arg(Frequency::kTextLength);
            else
                stored = DocumentRules::completeFrequency(pointed.value);
            // A frequency pasted empty clears the cell without filling any defaults.
            if (reason.isEmpty() && !stored.isEmpty())
                rowsWithFrequency << target;
        } else if (col == C::Name) {
            if (!DocumentRules::isChannelName(value))
                reason = QCoreApplication::translate("ChannelEdits", "a name has at most %1 characters")
                             .arg(kChannelNameLength);
        } else if (!value.isEmpty()) {
            // What typing the text into the cell's list would choose.
            const QStringList &entries = OptionLists::channelColumn(col).entries;
            // The entry the text names is stored in the list's own spelling, rather than as typed.
            if (const int named = entryNamedBy(entries, value); named >= 0) {
                stored = entries.at(named);
            } else {
                reason = col == C::Decode || col == C::Encode
                             ? QCoreApplication::translate("ChannelEdits", "not in the radio's tone list")
                             : QCoreApplication::translate("ChannelEdits", "not in this column's list");
                // When some entry looks meant, it is offered in the message.
                if (const QString meant = entriesMeant(entries, value); !meant.isEmpty())
                    reason += QCoreApplication::translate("ChannelEdits", "; did you mean %1?").arg(meant);
            }
        }
        if (!reason.isEmpty()) {
            result.refusals << QCoreApplication::translate("ChannelEdits", "Channel %1, %2: \"%3\" (%4)")
                                   .arg(target)
                                   .arg(header(c), value, reason);
            // The loop goes on after a refusal, so that every refused cell is reported at once,
            // not only the first.
            continue;
        }
        result.table.setText(target, col, stored);
        storedTexts << CellText{put.cell, stored};
    }
    // A drop-down cell needs a channel in use, as in the grid.
    if (result.ok()) {
        // A name of blanks alone is a name all the same, so the stored value decides.
        for (const CellText &put : std::as_const(storedTexts)) {
            const int c = put.cell.column;
            const QString &value = put.text;
            // The in-use test reads the table after all cells are put. A line that sets a
            // frequency and a tone together therefore passes, whatever the order of its cells.
            if (c > static_cast<int>(C::Transmit) && !value.isEmpty() &&
                !result.table.isInUse(put.cell.row)) {
                result.refusals << QCoreApplication::translate(
                                       "ChannelEdits",
                                       "Channel %1, %2: \"%3\" needs a receive or transmit frequency")
                                       .arg(put.cell.row)
                                       .arg(header(c), value);
            }
        }
    }
    // All or nothing: any refusal gives back the table as it was, so no paste is ever half done.
    if (!result.ok()) {
        result.table = table;
        return result;
    }
    // Defaults are filled only after every check has passed, and only for rows that got a
    // frequency.
    for (int target : rowsWithFrequency)
        DocumentRules::fillChannelDefaults(result.table, target);
    return result;
}

// Strips one trailing LF, then one CR, so "x\r\n" gives "x". A remaining tab or newline means
// several cells, and gives nullopt. Empty text gives an empty value, not nullopt.
std::optional<QString> oneValue(const QString &text)
{
    QString body = text;
    if (body.endsWith(QLatin1Char('\n')))
        body.chop(1);
    if (body.endsWith(QLatin1Char('\r')))
        body.chop(1);
    if (body.contains(QLatin1Char('\t')) || body.contains(QLatin1Char('\n')))
        return std::nullopt;
    return body;
}

PasteResult paste(const ChannelTable &table, int row, int column, const QString &text)
{
    QList<QStringList> lines = parseLines(text);
    // At the number column, anything but whole channels moves one column right, since numbers
    // cannot be written.
    if (column == 0 && !areWholeChannels(lines))
        column = 1;
    // The header test starts at the column where pasting starts, so a copy of columns 3 to 5 with
    // its captions is recognised when pasted at column 3.
    const bool headed = !lines.isEmpty() && isHeaderLine(lines.first(), column);
    if (headed)
        lines.removeFirst();
    QStringList outside;
    QList<CellText> texts;
    int columns = 0;
    for (int i = 0; i < lines.size(); ++i) {
        const int target = row + i;
        const QStringList &cells = lines.at(i);
        // The widest line, reported with the line count as the size of the pasted block.
        columns = std::max(columns, static_cast<int>(cells.size()));
        for (int j = 0; j < cells.size(); ++j) {
            const int c = column + j;
            // Cells inside the table go to putCells even when blank, which clears them. Cells
            // outside are reported only when they hold something.
            if (target <= kChannelCount && c < kChannelColumnCount) {
                texts << CellText{{target, c}, cells.at(j)};
            } else if (const QString value = cells.at(j).trimmed(); !value.isEmpty()) {
                outside << (target > kChannelCount
                                ? QCoreApplication::translate(
                                      "ChannelEdits",
                                      "Line %1 of the pasted text: \"%2\" would go below channel %3")
                                      .arg(i + (headed ? 2 : 1))
                                      .arg(value)
                                      .arg(kChannelCount)
                                : QCoreApplication::translate(
                                      "ChannelEdits", "Channel %1: \"%2\" would go past the last column, %3")
                                      .arg(target)
                                      .arg(value, header(kChannelColumnCount - 1)));
            }
        }
    }
    PasteResult result = putCells(table, texts);
    // Cells that fall outside come first in the list. The table is restored even when putCells
    // accepted everything inside.
    if (!outside.isEmpty()) {
        result.refusals = outside + result.refusals;
        result.table = table;
    }
    result.rows = static_cast<int>(lines.size());
    result.columns = columns;
    return result;
}

QList<CellText> sameText(const QList<Cell> &cells, const QString &text)
{
    QList<CellText> texts;
    for (const Cell &cell : cells)
        texts << CellText{cell, text};
    return texts;
}

// The topmost selected cell of each column is its source. With rows 5, 6 and 7 selected in column
// 3, rows 6 and 7 take row 5's text. Row 0 never occurs, so 0 marks a column with no cell.
QList<CellText> fillDownTexts(const ChannelTable &table, const QList<Cell> &cells)
{
    std::array<int, kChannelColumnCount> top{}; // 0: the column has no cell
    for (const Cell &cell : cells) {
        int &first = top.at(static_cast<std::size_t>(cell.column));
        if (first == 0 || cell.row < first)
            first = cell.row;
    }
    QList<CellText> texts;
    for (const Cell &cell : cells) {
        const int source = top.at(static_cast<std::size_t>(cell.column));
        if (cell.column > 0 && cell.row != source)
            texts << CellText{cell, table.text(source, static_cast<C>(cell.column))};
    }
    return texts;
}

namespace {

// Where a cell's value goes in a sort: the group first (a value, a text that is none of the known
// ones, an empty cell, a channel with nothing in it), then the value.
struct SortKey {
    SortKey(int inGroup, qint64 byValue = 0, int withPolarity = 0, const QString &byText = {})
        : group(inGroup), value(byValue), polarity(withPolarity), text(byText)
    {
    }
    int group;
    qint64 value;
    int polarity;
    QString text; // a typed text, such as a name, in any case
    // Compared field by field: group, then value, then polarity, then text.
    bool operator<(const SortKey &other) const
    {
        return std::tie(group, value, polarity, text) <
               std::tie(other.group, other.value, other.polarity, other.text);
    }
};

// The enumerators' order is the order of the groups in a sort.
enum SortGroup { Value, Unknown, EmptyCell, EmptyChannel };

// Off first, then the CTCSS tones by frequency, then the DCS codes by number, normal before inverted.
SortKey toneKey(const QString &text)
{
    // Texts with no tone code sort among the unknowns. The off code gets -1, so it leads every
    // tone.
    if (!hasToneCode(text))
        return {Unknown};
    const QString code = encodeTone(text);
    if (code == QStringLiteral("FFFF"))
        return {Value, -1};
    const QChar top = code.at(0);
    if (top == QLatin1Char('8') || top == QLatin1Char('C')) {
        // The DCS code's three octal digits, read as decimal, keep their order.
        constexpr qint64 kAfterTheTones = 100000;
        // For example, code 8023 gives 100023 with polarity 0, and C023 gives the same value with
        // polarity 1, so the inverted code follows the normal one.
        return {Value, kAfterTheTones + code.mid(1).toInt(), top == QLatin1Char('C') ? 1 : 0};
    }
    return {Value, code.toInt()}; // tenths of a hertz
}

// Channels with no content sort last, after empty cells and unknown texts. Frequencies sort by
// their count, free texts case-folded, and list entries by their position in the list.
SortKey sortKey(const ChannelTable &table, int row, C column)
{
    if (!table.hasContent(row))
        return {EmptyChannel};
    const QString text = table.text(row, column);
    if (text.isEmpty())
        return {EmptyCell};
    if (isFrequency(static_cast<int>(column))) {
        const Frequency::Count count = Frequency::countOf(text);
        return count.ok() ? SortKey{Value, count.value} : SortKey{Unknown};
    }
    if (column == C::Decode || column == C::Encode)
        return toneKey(text);
    const FieldInfo &info = OptionLists::channelColumn(column);
    if (!info.isList())
        return {Value, 0, 0, text.toCaseFolded()};
    const qsizetype position = info.entries.indexOf(text);
    return position >= 0 ? SortKey{Value, position} : SortKey{Unknown};
}

} // namespace

// A stable sort keeps rows with equal keys in their order. Rows are copied from a snapshot taken
// after sorting, so no row is read after it has been overwritten. Returns whether any row changed
// place.
bool sortRows(ChannelTable &table, int first, int last, C by)
{
    QList<int> order;
    for (int row = first; row <= last; ++row)
        order << row;
    std::stable_sort(order.begin(), order.end(),
                     [&](int a, int b) { return sortKey(table, a, by) < sortKey(table, b, by); });
    const ChannelTable before = table;
    bool moved = false;
    for (int i = 0; i < order.size(); ++i) {
        moved = moved || order[i] != first + i;
        copyRow(table, first + i, before, order[i]);
    }
    return moved;
}

// Frequencies are compared as counts after the same typing rule as paste, so two ways of writing
// one frequency match. Other cells match a case-insensitive part of their text. An empty search or
// cell never matches.
bool cellMatches(const ChannelTable &table, const Cell &cell, const QString &sought)
{
    const QString wanted = sought.trimmed();
    const QString text = table.text(cell.row, static_cast<C>(cell.column));
    if (wanted.isEmpty() || text.isEmpty())
        return false;
    if (isFrequency(cell.column)) {
        const Result<QString> pointed = Frequency::decimalText(wanted);
        const Frequency::Count a = pointed.ok() ? Frequency::countOf(pointed.value) : Frequency::Count{};
        const Frequency::Count b = Frequency::countOf(text);
        return a.ok() && b.ok() && a.value == b.value;
    }
    return text.contains(wanted, Qt::CaseInsensitive);
}

// start is the position of the last searched column at or before from.column in from's row. With
// none, it is the position just before that row; that is -1 for row 1, which is why total is added
// before the modulo. The last step comes back to start itself, so the starting cell is checked
// last. The flag tells that the search wrapped past the last channel.
std::optional<Found> findNext(const ChannelTable &table, const QString &sought, const Cell &from)
{
    // The searched cells numbered in channel order; start just after the last one at or before `from`.
    constexpr int perRow = static_cast<int>(kSearchedColumns.size());
    constexpr int total = kChannelCount * perRow;
    int start = (from.row - 1) * perRow - 1;
    for (int k = 0; k < perRow; ++k) {
        if (static_cast<int>(kSearchedColumns.at(static_cast<std::size_t>(k))) <= from.column)
            start = (from.row - 1) * perRow + k;
    }
    for (int step = 1; step <= total; ++step) {
        const int position = (start + step + total) % total;
        const Cell cell{position / perRow + 1,
                        static_cast<int>(kSearchedColumns.at(static_cast<std::size_t>(position % perRow)))};
        if (cellMatches(table, cell, sought))
            return Found{cell, start + step >= total};
    }
    return std::nullopt;
}

ChannelTable clearCells(const ChannelTable &table, const CellRange &range)
{
    ChannelTable out = table;
    for (int row = range.firstRow; row <= range.lastRow; ++row) {
        // Column 0 is never cleared, even when the range includes it.
        for (int c = std::max(1, range.firstColumn); c <= range.lastColumn; ++c)
            out.setText(row, static_cast<C>(c), QString());
    }
    return out;
}

bool insertRow(ChannelTable &table, int row)
{
    // Refused when the last channel has content, which would otherwise be pushed off the end.
    if (row < 1 || row > kChannelCount || table.hasContent(kChannelCount))
        return false;
    const ChannelTable before = table;
    // Reads from the snapshot, so each row moves down by one regardless of the order of the
    // writes.
    for (int r = kChannelCount; r > row; --r)
        copyRow(table, r, before, r - 1);
    copyRow(table, row, before, 0); // empty
    return true;
}

void deleteRows(ChannelTable &table, int first, int last)
{
    const ChannelTable before = table;
    const int count = last - first + 1;
    // Rows below the block move up by count. The last count rows read from row 0, and so are left
    // empty.
    for (int r = first; r <= kChannelCount; ++r)
        copyRow(table, r, before, r + count <= kChannelCount ? r + count : 0);
}

bool moveRows(ChannelTable &table, int first, int last, int delta)
{
    if (first + delta < 1 || last + delta > kChannelCount)
        return false;
    const ChannelTable before = table;
    // The block moves by one; the row it passes over takes the freed place.
    const int passed = delta < 0 ? first - 1 : last + 1;
    for (int r = first; r <= last; ++r)
        copyRow(table, r + delta, before, r);
    copyRow(table, delta < 0 ? last : first, before, passed);
    return true;
}

} // namespace ChannelEdits
