#include "editor/channeledits.h"

#include "codec/documentrules.h"
#include "codec/frequencytext.h"

#include <QCoreApplication>

namespace ChannelEdits {

namespace {

using C = ChannelColumn;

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

bool isHeaderLine(const QStringList &cells, int firstColumn)
{
    for (int i = 0; i < cells.size(); ++i) {
        const int column = firstColumn + i;
        if (column >= kChannelColumnCount || cells[i].trimmed() != header(column))
            return false;
    }
    return !cells.isEmpty();
}

void copyRow(ChannelTable &table, int to, const ChannelTable &from, int fromRow)
{
    for (int c = 1; c < kChannelColumnCount; ++c)
        table.setText(to, static_cast<C>(c), fromRow >= 1 && fromRow <= kChannelCount ? from.text(fromRow, static_cast<C>(c)) : QString());
}

} // namespace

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

PasteResult paste(const ChannelTable &table, int row, int column, const QString &text)
{
    PasteResult result;
    result.table = table;
    QList<QStringList> lines = parseLines(text);
    if (!lines.isEmpty() && isHeaderLine(lines.first(), column))
        lines.removeFirst();
    result.rows = static_cast<int>(lines.size());
    QList<int> rowsWithFrequency;
    for (int i = 0; i < lines.size(); ++i) {
        const int target = row + i;
        const QStringList &cells = lines.at(i);
        result.columns = std::max(result.columns, static_cast<int>(cells.size()));
        for (int j = 0; j < cells.size(); ++j) {
            const int c = column + j;
            const QString value = cells.at(j).trimmed();
            if (target > kChannelCount || c >= kChannelColumnCount) {
                if (!value.isEmpty()) {
                    result.refusals << QCoreApplication::translate(
                                           "ChannelEdits",
                                           "Channel %1, column %2: \"%3\" falls outside the table")
                                           .arg(target)
                                           .arg(c)
                                           .arg(value);
                }
                continue;
            }
            if (c == 0)
                continue; // channel numbers are fixed
            const auto col = static_cast<C>(c);
            QString stored = value;
            bool accepted = false;
            if (isFrequency(c)) {
                // What the key filter would have let through, then completed as on Enter.
                accepted = value.size() <= Frequency::kTextLength &&
                           std::all_of(value.begin(), value.end(), [](QChar ch) {
                               return (ch >= QLatin1Char('0') && ch <= QLatin1Char('9')) || ch == QLatin1Char('.');
                           });
                stored = DocumentRules::completeFrequency(value);
                if (accepted && !stored.isEmpty())
                    rowsWithFrequency << target;
            } else {
                accepted = value.isEmpty() || OptionLists::channelColumn(col).entries.contains(value);
            }
            if (!accepted) {
                QString why = QCoreApplication::translate("ChannelEdits", "Channel %1, %2: \"%3\"")
                                  .arg(target)
                                  .arg(header(c), value);
                if (value == QStringLiteral("OFF") && (col == C::Decode || col == C::Encode))
                    why += QCoreApplication::translate("ChannelEdits",
                                                       " (the tone list has \"0FF\" with a zero)");
                else if (value == QStringLiteral("0FF") && !isFrequency(c))
                    why += QCoreApplication::translate("ChannelEdits",
                                                       " (this list has \"OFF\" with the letter O)");
                result.refusals << why;
                continue;
            }
            result.table.setText(target, col, stored);
        }
    }
    // A drop-down cell needs a channel in use, as in the grid.
    for (int i = 0; i < lines.size() && result.ok(); ++i) {
        const int target = row + i;
        if (target > kChannelCount || result.table.isInUse(target))
            continue;
        for (int j = 0; j < lines.at(i).size(); ++j) {
            const int c = column + j;
            if (c > static_cast<int>(C::Transmit) && c < kChannelColumnCount && !lines.at(i).at(j).trimmed().isEmpty()) {
                result.refusals << QCoreApplication::translate(
                                       "ChannelEdits",
                                       "Channel %1, %2: \"%3\" needs a receive or transmit frequency")
                                       .arg(target)
                                       .arg(header(c), lines.at(i).at(j).trimmed());
            }
        }
    }
    if (!result.ok()) {
        result.table = table;
        return result;
    }
    for (int target : rowsWithFrequency)
        DocumentRules::fillChannelDefaults(result.table, target);
    return result;
}

ChannelTable clearCells(const ChannelTable &table, const CellRange &range)
{
    ChannelTable out = table;
    for (int row = range.firstRow; row <= range.lastRow; ++row) {
        for (int c = std::max(1, range.firstColumn); c <= range.lastColumn; ++c)
            out.setText(row, static_cast<C>(c), QString());
    }
    return out;
}

bool insertRow(ChannelTable &table, int row)
{
    if (row < 1 || row > kChannelCount || table.hasContent(kChannelCount))
        return false;
    const ChannelTable before = table;
    for (int r = kChannelCount; r > row; --r)
        copyRow(table, r, before, r - 1);
    copyRow(table, row, before, 0); // empty
    return true;
}

void deleteRows(ChannelTable &table, int first, int last)
{
    const ChannelTable before = table;
    const int count = last - first + 1;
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
