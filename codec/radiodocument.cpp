/*
 * Stores the channel grid as 128 rows of texts for every column except Number, which is derived
 * from the row. It also builds the two preset documents from the option tables: startup fills each
 * field with its startup text, and cleared fills each list with its first entry.
 */
#include "codec/radiodocument.h"

QString ChannelTable::text(int row, ChannelColumn column) const
{
    // Out-of-range rows read as empty. Storage skips the Number column, hence the column - 1
    // index.
    if (row < 1 || row > kChannelCount)
        return {};
    if (column == ChannelColumn::Number)
        return QString::number(row);
    return m_cells[static_cast<size_t>(row - 1)][static_cast<size_t>(column) - 1];
}

void ChannelTable::setText(int row, ChannelColumn column, const QString &text)
{
    // Writes to out-of-range rows and to the derived Number column are ignored.
    if (row < 1 || row > kChannelCount || column == ChannelColumn::Number)
        return;
    m_cells[static_cast<size_t>(row - 1)][static_cast<size_t>(column) - 1] = text;
}

bool ChannelTable::isInUse(int row) const
{
    // A row is in use once it has either frequency. Other cells alone do not count, unlike
    // hasContent, which also counts the name.
    return !text(row, ChannelColumn::Receive).isEmpty() || !text(row, ChannelColumn::Transmit).isEmpty();
}

bool ChannelTable::hasContent(int row) const
{
    for (int c = 1; c < kChannelColumnCount; ++c) {
        if (!text(row, static_cast<ChannelColumn>(c)).isEmpty())
            return true;
    }
    return false;
}

bool ChannelTable::hasNames() const
{
    for (int row = 1; row <= kChannelCount; ++row) {
        if (!cell(row, ChannelColumn::Name).isEmpty())
            return true;
    }
    return false;
}

RadioDocument RadioDocument::startup()
{
    RadioDocument doc;
    for (int i = 0; i < kFunctionOptionCount; ++i) {
        const auto f = static_cast<FunctionOption>(i);
        doc.functionOptions[f] = OptionLists::functionOption(f).startupText;
    }
    for (int i = 0; i < kFrequencyModeFieldCount; ++i) {
        const auto f = static_cast<FrequencyModeField>(i);
        doc.frequencyMode[f] = OptionLists::frequencyModeField(f).startupText;
    }
    return doc;
}

RadioDocument RadioDocument::cleared()
{
    RadioDocument doc;
    for (int i = 0; i < kFunctionOptionCount; ++i) {
        const auto f = static_cast<FunctionOption>(i);
        // first() requires every function option to have entries. A frequency-mode field without a
        // list is cleared to empty text instead.
        doc.functionOptions[f] = OptionLists::functionOption(f).entries.first();
    }
    for (int i = 0; i < kFrequencyModeFieldCount; ++i) {
        const FieldInfo &info = OptionLists::frequencyModeField(static_cast<FrequencyModeField>(i));
        doc.frequencyMode.texts[static_cast<size_t>(i)] = info.isList() ? info.entries.first() : QString();
    }
    return doc;
}
