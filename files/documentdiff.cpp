/*
 * Compares two radio documents value by value and turns each difference into a line named as the
 * JSON document names it. compare walks the channel grid row by row and column by column, then,
 * when both sides hold settings, the function options, the frequency mode and the dual-tone
 * groups, appending a Difference for each text that differs. line and shownLine both end in
 * lineOf, which joins place with the two values; shownLine first passes each value through
 * OptionLists::shownText for its field.
 */
#include "files/documentdiff.h"

#include "files/displaytext.h"
#include "files/jsondocument.h"

namespace DocumentDiff {

namespace {

QString shown(const QString &value)
{
    // An empty value would leave nothing after the colon or arrow, so it is spelled out; any other
    // value is escaped and cut by displayText.
    return value.isEmpty() ? QStringLiteral("(empty)") : displayText(value);
}

// The place is built from section and field alone: a channel as its number and column key
// ("channel 5 rx"), a settings field as section.key, a dual-tone group as section[index].
QString place(const Difference &d)
{
    switch (d.section) {
    case Section::Channels:
        return QStringLiteral("channel %1 %2")
            .arg(d.channel)
            .arg(OptionLists::channelColumn(d.column()).jsonKey);
    case Section::FunctionOptions:
        return QLatin1String(JsonDocument::kFunctionOptionsSection) + QLatin1Char('.') +
               OptionLists::functionOption(static_cast<FunctionOption>(d.field)).jsonKey;
    case Section::FrequencyMode:
        return QLatin1String(JsonDocument::kFrequencyModeSection) + QLatin1Char('.') +
               OptionLists::frequencyModeField(static_cast<FrequencyModeField>(d.field)).jsonKey;
    case Section::DtmfGroups:
        // field is the group's zero-based index, so the fourth group shows as dtmf_groups[3].
        return QStringLiteral("%1[%2]").arg(QLatin1String(JsonDocument::kDtmfGroupsSection)).arg(d.field);
    }
    // Reached only when section holds a value outside the four the switch names.
    return {};
}

// The field a difference is in; nullptr for a dual-tone group, which holds a code and no entry.
const FieldInfo *fieldOf(const Difference &d)
{
    switch (d.section) {
    case Section::Channels:
        return &OptionLists::channelColumn(d.column());
    case Section::FunctionOptions:
        return &OptionLists::functionOption(static_cast<FunctionOption>(d.field));
    case Section::FrequencyMode:
        return &OptionLists::frequencyModeField(static_cast<FrequencyModeField>(d.field));
    case Section::DtmfGroups:
        break;
    }
    return nullptr;
}

QString lineOf(const Difference &d, const QString &before, const QString &after)
{
    return place(d) + QStringLiteral(": ") + shown(before) + QStringLiteral(" -> ") + shown(after);
}

// Compares every field of a settings block in enum order. channel stays 0, since settings belong
// to no channel, and field keeps the enum index so that place and fieldOf can find the key again.
template<typename Field, int N>
void compareFields(Section section, const FieldTexts<Field, N> &before, const FieldTexts<Field, N> &after,
                   QList<Difference> &out)
{
    for (int i = 0; i < N; ++i) {
        const auto f = static_cast<Field>(i);
        if (before[f] != after[f])
            out.append({section, 0, i, before[f], after[f]});
    }
}

} // namespace

QString Difference::line() const
{
    return lineOf(*this, before, after);
}

QString Difference::shownLine() const
{
    const FieldInfo *info = fieldOf(*this);
    // A dual-tone group has no field entry, so its codes are shown as they are.
    if (!info)
        return line();
    return lineOf(*this, OptionLists::shownText(*info, before), OptionLists::shownText(*info, after));
}

bool holdsOnRadio(ChannelColumn column)
{
    // A channel's name lives only in the documents; the radio's record has no place for it.
    return column != ChannelColumn::Number && static_cast<int>(column) < kRadioChannelColumnCount;
}

Holds holdsOf(DocumentFile::Format format)
{
    switch (format) {
    case DocumentFile::Format::Json:
        return {true, true};
    case DocumentFile::Format::Csv:
        return {true, false};
    default:
        return {false, true};
    }
}

// Rows run 1..kChannelCount and columns start at 1. When either side lacks names, columns the
// radio does not keep are skipped; when either lacks settings, only channel differences are
// listed, so a CSV compared with a JSON document reports channels alone.
QList<Difference> compare(const RadioDocument &before, const RadioDocument &after, Holds both)
{
    QList<Difference> out;
    for (int row = 1; row <= kChannelCount; ++row) {
        for (int c = 1; c < kChannelColumnCount; ++c) {
            const auto column = static_cast<ChannelColumn>(c);
            if (!both.names && !holdsOnRadio(column))
                continue;
            const QString &a = before.channels.cell(row, column);
            const QString &b = after.channels.cell(row, column);
            if (a != b)
                out.append({Section::Channels, row, c, a, b});
        }
    }
    if (!both.settings)
        return out;
    compareFields(Section::FunctionOptions, before.functionOptions, after.functionOptions, out);
    compareFields(Section::FrequencyMode, before.frequencyMode, after.frequencyMode, out);
    // Each group is compared as one whole code, index by index.
    for (int g = 0; g < kDtmfGroupCount; ++g) {
        const auto i = static_cast<size_t>(g);
        if (before.dtmfGroups[i] != after.dtmfGroups[i])
            out.append({Section::DtmfGroups, 0, g, before.dtmfGroups[i], after.dtmfGroups[i]});
    }
    return out;
}

} // namespace DocumentDiff
