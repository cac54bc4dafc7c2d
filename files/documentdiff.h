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
    ChannelColumn column() const { return static_cast<ChannelColumn>(field); }

    bool operator==(const Difference &) const = default;
};

// Whether a channel column is kept in the radio's memory (and so in a .dat file). Columns the radio
// does not keep are compared only between two documents that both hold them.
bool holdsOnRadio(ChannelColumn column);

// Whether a file of this format keeps the columns the radio does not.
bool holdsEverything(DocumentFile::Format format);

// Every value that differs from before to after, channels first (by channel, then column), then the
// function options, the frequency mode and the dual-tone groups. bothHoldEverything says whether
// the columns the radio does not keep are compared.
QList<Difference> compare(const RadioDocument &before, const RadioDocument &after, bool bothHoldEverything);

} // namespace DocumentDiff
