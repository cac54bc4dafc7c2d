/*
 * Reviews a RadioDocument's channel plan against the radio's display range, the usual channel
 * steps and an optional licence profile, and returns findings without changing the plan. check
 * builds a Checker whose run first notes which silent-mode and signalling columns any in-use
 * channel sets, then adds the licence's expiry, checks each in-use channel in row order, and last
 * compares channels that share a receiving frequency. Row order matters because the name and
 * same-channel checks remember the first row for each key and flag only later ones. The findings
 * are stable-sorted by channel and column before they are returned, and the free functions below
 * filter them and give each severity and kind its display and script names.
 */
#include "codec/plancheck.h"

#include "codec/frequencytext.h"
#include "codec/radiodocument.h"
#include "codec/tonetable.h"

#include <QCoreApplication>
#include <QHash>
#include <algorithm>
#include <array>
#include <iterator>
#include <optional>

namespace PlanCheck {

namespace {

// The frequency of a cell, or none for an empty cell or a text that is no frequency (the write
// itself refuses those, with their reason).
std::optional<quint32> countOf(const QString &text)
{
    // An empty cell is an unused frequency, not a bad one, so it yields no count and raises
    // nothing here.
    if (text.isEmpty())
        return std::nullopt;
    const Frequency::Count count = Frequency::countOf(text);
    // A text that Frequency::countOf does not accept is left to the write's own refusal; every
    // check here that needs a count then skips it.
    if (!count.ok())
        return std::nullopt;
    return count.value;
}

// A tone as the user reads it: off in the user's language, a tone as the radio names it.
QString shownTone(const QString &tone)
{
    // Only off is translated; a tone code such as "D023N" reads the same in every language.
    return isOffTone(tone) ? OptionLists::shownEntry(QStringLiteral("OFF")) : tone;
}

QString mhz(quint32 count)
{
    return Frequency::textOf(count);
}

// The steps channels are laid out on: 5 kHz and 6.25 kHz (of which 12.5 kHz is one), in 10 Hz counts.
bool onRaster(quint32 count)
{
    // Counts are in 10 Hz, so 500 is 5 kHz and 625 is 6.25 kHz, and 12.5 kHz (1250) passes the 625
    // test. For example, 145.5125 MHz is 14551250 counts, which is 625 times 23282 and so on
    // raster, while 145.5130 MHz leaves 300 over 500 and 50 over 625 and is off.
    return count % 500 == 0 || count % 625 == 0;
}

// How far a repeater's input lies from its output, at most, in the usual plans: a few MHz at VHF,
// 10 MHz at UHF. More is a slip of a digit, or a split across bands the radio cannot use as one.
quint32 widestOffset(quint32 receive)
{
    // Below 300 MHz the limit is 8 MHz, and from there up it is 10 MHz. The band is chosen by the
    // receiving frequency alone. Receiving 145.0 and transmitting 154.0 MHz is 9 MHz apart and too
    // wide, while 460.0 and 450.0 MHz, exactly 10 MHz apart, still pass.
    return receive < 300 * quint32(Frequency::kCountsPerMHz) ? 8 * Frequency::kCountsPerMHz
                                                             : 10 * Frequency::kCountsPerMHz;
}

// A name's width on a line: East Asian wide and full-width characters take two places.
int nameWidth(const QString &name)
{
    int width = 0;
    // toUcs4 yields code points, so a character outside the Basic Multilingual Plane counts once
    // rather than as two UTF-16 units.
    for (const char32_t c : name.toUcs4()) {
        const bool wide = (c >= 0x1100 && c <= 0x115F) || (c >= 0x2E80 && c <= 0xA4CF) ||
                          (c >= 0xAC00 && c <= 0xD7A3) || (c >= 0xF900 && c <= 0xFAFF) ||
                          (c >= 0xFE30 && c <= 0xFE4F) || (c >= 0xFF00 && c <= 0xFF60) ||
                          (c >= 0xFFE0 && c <= 0xFFE6) || (c >= 0x20000 && c <= 0x3FFFD);
        // Each code point in the listed ranges counts two and everything else counts one, so
        // "AB中文" is 2 + 4 = 6 wide.
        width += wide ? 2 : 1;
    }
    return width;
}

QString licenceName(const LicenceProfile &licence)
{
    // Without a licence number, the message names the licence generically.
    return licence.number.isEmpty()
               ? QCoreApplication::translate("PlanCheck", "The licence")
               : QCoreApplication::translate("PlanCheck", "Licence %1").arg(licence.number);
}

class Checker {
public:
    Checker(const RadioDocument &document, const LicenceProfile *licence)
        : m_document(document), m_licence(licence)
    {
    }

    QList<Finding> run(const QDate &today)
    {
        // This is recorded for the whole plan before any channel is checked, because checkOptions
        // must know whether an option is set on any in-use row, including rows after the one it is
        // checking.
        for (int row = 1; row <= kChannelCount; ++row) {
            for (std::size_t i = 0; i < kOptionColumns.size(); ++i) {
                if (m_document.channels.isInUse(row) && !cell(row, kOptionColumns[i]).isEmpty())
                    m_optionSetSomewhere[i] = true;
            }
        }
        // Only a valid date strictly before today counts as ended. The finding goes on channel 0
        // with column Number, so the sort puts it ahead of every channel's findings.
        if (m_licence && m_licence->expires.isValid() && m_licence->expires < today)
            add(Severity::Error, Kind::LicenceExpired, 0, ChannelColumn::Number,
                QCoreApplication::translate(
                    "PlanCheck", "%1 ended on %2; have it renewed before programming radios under it.")
                    .arg(licenceName(*m_licence), m_licence->expires.toString(Qt::ISODate)));
        // Rows are checked in ascending order, so the lowest row is the one m_names and m_channels
        // remember and the later ones are the ones flagged.
        for (int row = 1; row <= kChannelCount; ++row) {
            if (m_document.channels.isInUse(row))
                checkChannel(row);
        }
        checkSharedFrequencies();
        // The sort is stable, so findings on the same channel and column keep the order they were
        // added in.
        std::stable_sort(m_findings.begin(), m_findings.end(), [](const Finding &a, const Finding &b) {
            return std::pair(a.channel, int(a.column)) < std::pair(b.channel, int(b.column));
        });
        return m_findings;
    }

private:
    const QString &cell(int row, ChannelColumn column) const { return m_document.channels.cell(row, column); }

    void add(Severity severity, Kind kind, int channel, ChannelColumn column, const QString &text)
    {
        m_findings << Finding{severity, kind, channel, column, text};
    }

    void checkChannel(int row)
    {
        const std::optional<quint32> receive = countOf(cell(row, ChannelColumn::Receive));
        const std::optional<quint32> transmit = countOf(cell(row, ChannelColumn::Transmit));
        for (const auto &[column, count] :
             {std::pair(ChannelColumn::Receive, receive), std::pair(ChannelColumn::Transmit, transmit)}) {
            if (!count)
                continue;
            // A count outside the exactly shown range gets only the range warning; the raster test
            // in the else branch is skipped for it.
            if (*count < kExactFrom || *count > kExactTo)
                add(Severity::Warning, Kind::OutsideRadioRange, row, column,
                    QCoreApplication::translate(
                        "PlanCheck",
                        "%1 MHz is outside 100 to 999.99999 MHz, where the radio shows a frequency "
                        "exactly; check the number.")
                        .arg(Frequency::shortestMHz(*count)));
            else if (!onRaster(*count))
                add(Severity::Warning, Kind::OffRaster, row, column,
                    QCoreApplication::translate(
                        "PlanCheck",
                        "%1 MHz is off the 5, 6.25 and 12.5 kHz channel steps; check its last digits.")
                        .arg(mhz(*count)));
        }
        // This tests the cell's text, not its count, so a transmit cell holding an unreadable text
        // is not called receive-only.
        if (cell(row, ChannelColumn::Transmit).isEmpty())
            add(Severity::Note, Kind::ReceiveOnly, row, ChannelColumn::Transmit,
                QCoreApplication::translate(
                    "PlanCheck",
                    "The channel has no transmitting frequency, so it only receives; enter one if "
                    "it should transmit."));
        if (receive && transmit) {
            // The counts are unsigned, so the smaller is taken from the larger to keep the
            // difference from wrapping.
            const quint32 offset = *transmit > *receive ? *transmit - *receive : *receive - *transmit;
            if (offset > widestOffset(*receive))
                add(Severity::Warning, Kind::ImplausibleOffset, row, ChannelColumn::Transmit,
                    QCoreApplication::translate(
                        "PlanCheck",
                        "The transmitting frequency lies %1 MHz from the receiving one, further than "
                        "repeaters in this band use; check both.")
                        .arg(Frequency::shortestMHz(offset)));
        }
        // The licence is checked on the transmitting frequency only, and not at all when that cell
        // is empty or unreadable.
        if (transmit && m_licence)
            checkLicence(row, *transmit);
        checkOptions(row);
        checkName(row);
        checkSameChannel(row);
    }

    void checkLicence(int row, quint32 transmit)
    {
        const QString &bandwidth = cell(row, ChannelColumn::Bandwidth);
        const QString &power = cell(row, ChannelColumn::Power);
        // A spacing of 12.5 kHz or less forbids Wide on every frequency, independently of the
        // ranges below, so a Wide channel can get this finding and a BandwidthOverLicence as well.
        // A spacing of 0 sets no such limit.
        if (m_licence->spacingHz > 0 && m_licence->spacingHz <= 12500 && bandwidth == QLatin1String("Wide"))
            add(Severity::Error, Kind::WideOnNarrowLicence, row, ChannelColumn::Bandwidth,
                QCoreApplication::translate("PlanCheck",
                                            "%1 grants %2 kHz channels only; set the channel to Narrow.")
                    .arg(licenceName(*m_licence), QString::number(m_licence->spacingHz / 1000.0)));
        // A profile that lists no frequencies (only the customer, say) sets no limit on them.
        if (m_licence->transmit.isEmpty())
            return;
        // Any one range that allows the frequency, the bandwidth and the power together will do.
        QList<const LicenceRange *> covering;
        // covering holds pointers into the profile's own list, which stays unchanged for the whole
        // call.
        for (const LicenceRange &range : m_licence->transmit) {
            if (range.contains(transmit))
                covering << &range;
        }
        if (covering.isEmpty()) {
            add(Severity::Error, Kind::OutsideLicence, row, ChannelColumn::Transmit,
                QCoreApplication::translate(
                    "PlanCheck",
                    "%1 does not allow transmitting on %2 MHz; change the frequency or the licence "
                    "profile.")
                    .arg(licenceName(*m_licence), mhz(transmit)));
            return;
        }
        // A range with no bandwidth, or with Wide, allows either bandwidth; a range naming any
        // other bandwidth allows only a channel that is not Wide.
        const auto allowsBandwidth = [&](const LicenceRange *r) {
            return r->bandwidth.isEmpty() || r->bandwidth == QLatin1String("Wide") ||
                   bandwidth != QLatin1String("Wide");
        };
        // Power works the same way: only a range with no power or with High allows a High channel.
        const auto allowsPower = [&](const LicenceRange *r) {
            return r->power.isEmpty() || r->power == QLatin1String("High") || power != QLatin1String("High");
        };
        // A single range must allow both together, so a Wide, High channel whose bandwidth one
        // range allows and whose power another range allows still fails.
        if (std::any_of(covering.begin(), covering.end(),
                        [&](const LicenceRange *r) { return allowsBandwidth(r) && allowsPower(r); }))
            return;
        // The message names what no covering range allows. If each need is met, but only by
        // different ranges, the last branch asks for both changes, filed as PowerOverLicence. For
        // example, range A is Narrow with any power, range B allows any bandwidth but only Low,
        // and the channel is Wide and High.
        if (std::none_of(covering.begin(), covering.end(), allowsBandwidth))
            add(Severity::Error, Kind::BandwidthOverLicence, row, ChannelColumn::Bandwidth,
                QCoreApplication::translate(
                    "PlanCheck", "%1 allows only Narrow channels on %2 MHz; set the channel to Narrow.")
                    .arg(licenceName(*m_licence), mhz(transmit)));
        else if (std::none_of(covering.begin(), covering.end(), allowsPower))
            add(Severity::Error, Kind::PowerOverLicence, row, ChannelColumn::Power,
                QCoreApplication::translate("PlanCheck",
                                            "%1 allows only low power on %2 MHz; set the channel to Low.")
                    .arg(licenceName(*m_licence), mhz(transmit)));
        else
            add(Severity::Error, Kind::PowerOverLicence, row, ChannelColumn::Power,
                QCoreApplication::translate(
                    "PlanCheck",
                    "%1 allows %2 MHz only as Narrow with low power; set the channel to Narrow and "
                    "Low.")
                    .arg(licenceName(*m_licence), mhz(transmit)));
    }

    void checkOptions(int row)
    {
        QStringList unset;
        ChannelColumn firstUnset = ChannelColumn::Number;
        for (const ChannelColumn column : kOptionColumns) {
            const QString &text = cell(row, column);
            if (text.isEmpty()) {
                // New channels leave these empty, as the radio software does; only a plan that sets
                // one on some channels has it left out on the others.
                if (!m_optionSetSomewhere[optionIndex(column)])
                    continue;
                // The note is anchored on the first missing column, while its text lists every
                // missing one by caption.
                if (unset.isEmpty())
                    firstUnset = column;
                unset << QStringLiteral("\"%1\"").arg(OptionLists::channelColumn(column).caption().trimmed());
                continue;
            }
            // A positive index N maps to dtmfGroups[N - 1], so "Dual audio group 3" at index 3
            // checks dtmfGroups[2]. Index 0 and a text not in the list (-1) name no group. The
            // silent-mode column is left out, so only the three signalling columns are looked up
            // as groups.
            const qsizetype group = OptionLists::signalingChoices().indexOf(text);
            if (column != ChannelColumn::SilentMode && group > 0 &&
                m_document.dtmfGroups[std::size_t(group - 1)].isEmpty())
                add(Severity::Warning, Kind::EmptyDtmfGroup, row, column,
                    QCoreApplication::translate("PlanCheck",
                                                "%1 is empty; enter its code or choose another group.")
                        .arg(OptionLists::shownEntry(text)));
        }
        if (!unset.isEmpty())
            add(Severity::Note, Kind::OptionNotSet, row, firstUnset,
                QCoreApplication::translate("PlanCheck",
                                            "Not set here, though other channels set it: %1. The "
                                            "radio then decides what the channel does; choose an "
                                            "entry for each.")
                    .arg(unset.join(QStringLiteral(", "))));
    }

    // These are the four per-channel options checked for consistency across the plan; their order
    // is the index into m_optionSetSomewhere.
    static constexpr std::array<ChannelColumn, 4> kOptionColumns{
        ChannelColumn::SilentMode, ChannelColumn::RxSignaling, ChannelColumn::TxStartSignaling,
        ChannelColumn::TxEndSignaling};
    // This is the position of column in kOptionColumns; callers pass only members, so the result
    // is below 4.
    static std::size_t optionIndex(ChannelColumn column)
    {
        return std::size_t(std::find(kOptionColumns.begin(), kOptionColumns.end(), column) -
                           kOptionColumns.begin());
    }

    void checkName(int row)
    {
        // Surrounding blanks are ignored, so " Gate" and "Gate" count as one name.
        const QString name = cell(row, ChannelColumn::Name).trimmed();
        if (name.isEmpty())
            return;
        // This measures width, not length: nine Chinese characters are 18 wide and exceed the 16,
        // while sixteen Latin letters do not.
        if (nameWidth(name) > kChannelNameLength)
            add(Severity::Note, Kind::LongName, row, ChannelColumn::Name,
                QCoreApplication::translate(
                    "PlanCheck",
                    "The name is wider than %1 letters (a Chinese character takes two), more than "
                    "the grid and the channel sheet show on a line; shorten it.")
                    .arg(kChannelNameLength));
        // Case folding makes "Gate" and "GATE" the same name. The first row with a key is kept,
        // and each later one is flagged with that row's number.
        const QString key = name.toCaseFolded();
        const auto earlier = m_names.constFind(key);
        if (earlier == m_names.constEnd()) {
            m_names.insert(key, row);
            return;
        }
        add(Severity::Warning, Kind::SameName, row, ChannelColumn::Name,
            QCoreApplication::translate("PlanCheck",
                                        "Channel %1 has the same name; give each channel a name of its own.")
                .arg(*earlier));
    }

    void checkSameChannel(int row)
    {
        QStringList fields;
        // These are the columns from Receive through TxEndSignaling, which the radio keeps. The
        // editor-only name is left out, so two channels that differ only in name still match.
        for (int c = 1; c < kRadioChannelColumnCount; ++c)
            fields << cell(row, static_cast<ChannelColumn>(c));
        // The 0x1F separator keeps cell boundaries in the key, so cells "A","BC" and "AB","C" do
        // not collide as long as no cell holds that character.
        const QString key = fields.join(QChar(0x1F));
        const auto earlier = m_channels.constFind(key);
        if (earlier == m_channels.constEnd()) {
            m_channels.insert(key, row);
            return;
        }
        // The finding is anchored on the Number column because the whole row repeats.
        add(Severity::Warning, Kind::SameChannel, row, ChannelColumn::Number,
            QCoreApplication::translate(
                "PlanCheck",
                "The channel is the same as channel %1 in every field the radio keeps; clear one of "
                "them or change it.")
                .arg(*earlier));
    }

    // Channels that listen on one frequency: their decode tones tell who they hear, and a tone that
    // is only decoded shuts out the others' calls while this radio's own calls open nobody's.
    void checkSharedFrequencies()
    {
        // Only readable receive counts group rows. Each list is in ascending row order because
        // rows are appended in order.
        QHash<quint32, QList<int>> byReceive;
        for (int row = 1; row <= kChannelCount; ++row) {
            if (!m_document.channels.isInUse(row))
                continue;
            if (const std::optional<quint32> receive = countOf(cell(row, ChannelColumn::Receive)))
                byReceive[*receive] << row;
        }
        // QHash iteration order is arbitrary, but run sorts the findings afterwards, so the order
        // does not show.
        for (auto it = byReceive.cbegin(); it != byReceive.cend(); ++it) {
            const QList<int> &rows = it.value();
            if (rows.size() < 2)
                continue;
            // The lowest row is the reference: each other row whose decode differs from it is
            // noted, while two tones that isOffTone both calls off count as the same.
            const int first = rows.first();
            const QString firstDecode = cell(first, ChannelColumn::Decode);
            for (const int row : rows) {
                const QString &decode = cell(row, ChannelColumn::Decode);
                if (row != first && decode != firstDecode && !(isOffTone(decode) && isOffTone(firstDecode)))
                    add(Severity::Note, Kind::DecodeTonesDiffer, row, ChannelColumn::Decode,
                        QCoreApplication::translate(
                            "PlanCheck",
                            "Channel %1 receives the same frequency with decode %2, this one with %3; "
                            "check that both are meant.")
                            .arg(first)
                            .arg(shownTone(firstDecode), shownTone(decode)));
                // This is checked on every row of the group, including the first, so a decode tone
                // without an encode tone is flagged on any channel of a shared frequency.
                if (!isOffTone(decode) && isOffTone(cell(row, ChannelColumn::Encode)))
                    add(Severity::Warning, Kind::DecodeWithoutEncode, row, ChannelColumn::Encode,
                        QCoreApplication::translate(
                            "PlanCheck",
                            "The channel decodes %1 but sends no tone, on a frequency other channels "
                            "share; set the encode tone too.")
                            .arg(decode));
            }
        }
    }

    const RadioDocument &m_document;
    const LicenceProfile *m_licence;
    QList<Finding> m_findings;
    QHash<QString, int> m_names;    // case-folded name -> first channel with it
    QHash<QString, int> m_channels; // the radio's fields -> first channel with them
    // There is one flag per kOptionColumns entry, and run fills them before any channel check.
    std::array<bool, kOptionColumns.size()> m_optionSetSomewhere{};
};

} // namespace

QList<Finding> check(const RadioDocument &document, const LicenceProfile *licence, const QDate &today)
{
    // Each call uses a fresh Checker, so remembered names and channels never carry over between
    // plans.
    return Checker(document, licence).run(today);
}

bool hasErrors(const QList<Finding> &findings)
{
    return std::any_of(findings.begin(), findings.end(),
                       [](const Finding &f) { return f.severity == Severity::Error; });
}

QList<Finding> ofSeverity(const QList<Finding> &findings, Severity severity)
{
    QList<Finding> some;
    // copy_if keeps the findings in their existing order.
    std::copy_if(findings.begin(), findings.end(), std::back_inserter(some),
                 [severity](const Finding &f) { return f.severity == severity; });
    return some;
}

bool hasWarnings(const QList<Finding> &findings)
{
    return std::any_of(findings.begin(), findings.end(),
                       [](const Finding &f) { return f.severity == Severity::Warning; });
}

QString severityText(Severity severity)
{
    // Note is handled after the switch so that every path returns; a value outside the enum also
    // reads as note.
    switch (severity) {
    case Severity::Error:
        return QCoreApplication::translate("PlanCheck", "error");
    case Severity::Warning:
        return QCoreApplication::translate("PlanCheck", "warning");
    case Severity::Note:
        break;
    }
    return QCoreApplication::translate("PlanCheck", "note");
}

QString severityKey(Severity severity)
{
    // Unlike severityText, these names are untranslated, so scripts can match them in any
    // language.
    switch (severity) {
    case Severity::Error:
        return QStringLiteral("error");
    case Severity::Warning:
        return QStringLiteral("warning");
    case Severity::Note:
        break;
    }
    return QStringLiteral("note");
}

QString kindKey(Kind kind)
{
    // Each kind has a fixed name, and LongName falls through to the final return.
    switch (kind) {
    case Kind::LicenceExpired:
        return QStringLiteral("licence-expired");
    case Kind::OutsideLicence:
        return QStringLiteral("outside-licence");
    case Kind::BandwidthOverLicence:
        return QStringLiteral("bandwidth-over-licence");
    case Kind::PowerOverLicence:
        return QStringLiteral("power-over-licence");
    case Kind::WideOnNarrowLicence:
        return QStringLiteral("wide-on-narrow-licence");
    case Kind::OutsideRadioRange:
        return QStringLiteral("outside-radio-range");
    case Kind::OffRaster:
        return QStringLiteral("off-raster");
    case Kind::ImplausibleOffset:
        return QStringLiteral("implausible-offset");
    case Kind::ReceiveOnly:
        return QStringLiteral("receive-only");
    case Kind::SameChannel:
        return QStringLiteral("same-channel");
    case Kind::DecodeTonesDiffer:
        return QStringLiteral("decode-tones-differ");
    case Kind::DecodeWithoutEncode:
        return QStringLiteral("decode-without-encode");
    case Kind::EmptyDtmfGroup:
        return QStringLiteral("empty-dtmf-group");
    case Kind::OptionNotSet:
        return QStringLiteral("option-not-set");
    case Kind::SameName:
        return QStringLiteral("same-name");
    case Kind::LongName:
        break;
    }
    return QStringLiteral("long-name");
}

} // namespace PlanCheck
