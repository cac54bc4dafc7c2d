#pragma once

#include "codec/radiodocument.h"
#include "files/documentfile.h"

#include <QList>
#include <QString>

// The differences between two documents, value by value, named as the JSON document names them.
namespace DocumentDiff {

enum class Section { Channels, FunctionOptions, FrequencyMode, DtmfGroups };

struct Difference {
    Section section = Section::Channels;
    int channel = 0; // 1..128, for a channel cell
    int field = 0;   // the ChannelColumn, FunctionOption or FrequencyModeField; the group's index 0..7
    QString before;
    QString after;

    // "channel 5 rx: 438.50000 -> 439.00000", "function_options.voice: ON -> OFF",
    // "dtmf_groups[3]: 123 -> 124"; an empty value shows as (empty).
    QString line() const;
    // The same for the window: list entries in the program's language ("宽带" for "Wide" in Chinese).
    QString shownLine() const;
    ChannelColumn column() const { return static_cast<ChannelColumn>(field); }

    bool operator==(const Difference &) const = default;
};

// Whether a channel column is kept in the radio's memory (and so in a .dat file). Columns the radio
// does not keep are compared only between two documents that both hold them.
bool holdsOnRadio(ChannelColumn column);

// What one side of a comparison keeps besides the channels' radio fields: a .dat file and a radio
// have no names, a CSV channel table has no settings (function options, frequency mode, DTMF groups).
struct Holds {
    bool names = true;
    bool settings = true;

    // What both sides keep.
    Holds operator&(const Holds &other) const { return {names && other.names, settings && other.settings}; }
};
Holds holdsOf(DocumentFile::Format format);
inline constexpr Holds kRadioHolds{false, true};

// Every value that differs from before to after, channels first (by channel, then column), then the
// function options, the frequency mode and the dual-tone groups; only what both sides hold.
QList<Difference> compare(const RadioDocument &before, const RadioDocument &after, Holds both = {});

} // namespace DocumentDiff
