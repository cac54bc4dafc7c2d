#pragma once

#include "codec/optionlists.h"

#include <QString>
#include <array>

// Display texts of a fixed set of fields, indexed by their enum.
template<typename Field, int N> struct FieldTexts {
    std::array<QString, N> texts;

    QString &operator[](Field f) { return texts[static_cast<size_t>(f)]; }
    const QString &operator[](Field f) const { return texts[static_cast<size_t>(f)]; }
    bool operator==(const FieldTexts &) const = default;
};

// The channel grid's texts: rows 1..128 are channels 1..128, columns 1..13 their fields (the radio's
// twelve, then the name). Column 0 (the channel number) and row 0 (the headers) are fixed and not
// stored.
class ChannelTable {
public:
    // Text of a cell; column 0 gives the channel number.
    QString text(int row, ChannelColumn column) const;
    void setText(int row, ChannelColumn column, const QString &text);
    // A stored cell (row 1..128, column 1..13) in place, for the codecs that visit every cell.
    const QString &cell(int row, ChannelColumn column) const { return m_cells[index(row)][index(column)]; }
    QString &cell(int row, ChannelColumn column) { return m_cells[index(row)][index(column)]; }

    // A row with neither a receive nor a transmit frequency is a channel not in use.
    bool isInUse(int row) const;
    // A row with any text in columns 1..13.
    bool hasContent(int row) const;
    // Any channel with a name: something a .dat file or the radio cannot keep.
    bool hasNames() const;

    bool operator==(const ChannelTable &) const = default;

private:
    static size_t index(int row)
    {
        Q_ASSERT(row >= 1 && row <= kChannelCount);
        return static_cast<size_t>(row - 1);
    }
    static size_t index(ChannelColumn column)
    {
        Q_ASSERT(column != ChannelColumn::Number);
        return static_cast<size_t>(column) - 1;
    }

    std::array<std::array<QString, kChannelColumnCount - 1>, kChannelCount> m_cells;
};

using FunctionOptions = FieldTexts<FunctionOption, kFunctionOptionCount>;
using FrequencyModeSettings = FieldTexts<FrequencyModeField, kFrequencyModeFieldCount>;

// The eight dual-tone (DTMF) group codes; index 0 is group 1. "" is an empty group.
using DtmfGroups = std::array<QString, kDtmfGroupCount>;

// One whole editor content: what a radio holds and a data file keeps.
struct RadioDocument {
    ChannelTable channels;
    FunctionOptions functionOptions;
    FrequencyModeSettings frequencyMode;
    DtmfGroups dtmfGroups;

    // The editor right after the program starts: empty channels, the panels on their defaults.
    static RadioDocument startup();
    // The editor after New: empty channels, every list on its first entry, both texts empty.
    static RadioDocument cleared();

    bool operator==(const RadioDocument &) const = default;
};
