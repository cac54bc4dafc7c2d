/*
 * Unit tests for the plan check and the licence profile format. Plans are built from short
 * "CHANNEL KEY TEXT" lines and checked against an optional licence on a fixed day. The findings of
 * one kind are then compared as "channel:column" strings. planFromLines turns the lines into a
 * RadioDocument, licenceOf parses fixture JSON through LicenceFile::read, and placesOf reduces
 * findings to comparable strings. The data-driven eachCheck pairs a plan that trips each check
 * with one beside it that does not. The other slots cover severities and ordering, the licence
 * JSON round trip on its own and inside a JSON plan, and the refusal messages for malformed
 * profiles.
 */
#include "codec/documentrules.h"
#include "codec/plancheck.h"
#include "codec/radiodocument.h"
#include "files/jsondocument.h"
#include "files/licencefile.h"

#include <QElapsedTimer>
#include <QtTest>

using PlanCheck::Finding;
using PlanCheck::Kind;
using PlanCheck::Severity;

namespace {

// Fixed day handed to every check, so expiry is judged against it rather than the clock; the
// "ended yesterday" and "ends today" rows are written relative to it.
const QDate kToday(2026, 12, 13);

// A plan from lines "CHANNEL KEY TEXT" (KEY as in the JSON document: rx, tx, decode, bandwidth,
// rx_signaling, name, ...). A channel with a frequency gets its defaults first and every signalling
// set to OFF, so that a channel only trips what its lines say.
RadioDocument planFromLines(const QStringList &lines)
{
    // aCleanPlanHasNoFindings checks that the startup document gives no findings, so anything
    // reported comes from the lines alone.
    RadioDocument document = RadioDocument::startup();
    for (const QString &line : lines) {
        // Field 0 is the channel (or group) number and field 1 the key; the rest is rejoined with
        // spaces, so names keep their spaces and "1 silent_mode " yields an empty text, which is
        // how rows blank a field.
        const QStringList parts = line.split(QLatin1Char(' '));
        const int row = parts.at(0).toInt();
        const QString text = parts.mid(2).join(QLatin1Char(' '));
        if (parts.at(1) == QLatin1String("group")) {
            // Group numbers are 1-based in the lines, so "3 group 123" fills dtmfGroups[2].
            document.dtmfGroups[std::size_t(row - 1)] = text;
            continue;
        }
        // Column 0 is skipped; every other column whose jsonKey equals the key takes the text, so
        // a key that names no column changes nothing.
        for (int c = 1; c < kChannelColumnCount; ++c) {
            const auto column = static_cast<ChannelColumn>(c);
            if (OptionLists::channelColumn(column).jsonKey != parts.at(1))
                continue;
            // Taken before the write, so defaults are filled only by the line that first brings
            // the channel into use; later lines for that channel then override the defaults
            // instead of being overwritten by them.
            const bool wasInUse = document.channels.isInUse(row);
            document.channels.setText(row, column, text);
            if (!wasInUse && document.channels.isInUse(row)) {
                DocumentRules::fillChannelDefaults(document.channels, row);
                // Set after the defaults so that OptionNotSet only fires where a line blanks one
                // of these four columns.
                document.channels.setText(row, ChannelColumn::SilentMode, QStringLiteral("QT/DQT"));
                for (const ChannelColumn signaling :
                     {ChannelColumn::RxSignaling, ChannelColumn::TxStartSignaling,
                      ChannelColumn::TxEndSignaling})
                    document.channels.setText(row, signaling, QStringLiteral("OFF"));
            }
        }
    }
    return document;
}

// Same lines as a brace list of UTF-8 literals, for the slots that are not data-driven.
RadioDocument planOf(std::initializer_list<const char *> plan)
{
    QStringList lines;
    for (const char *line : plan)
        lines << QString::fromUtf8(line);
    return planFromLines(lines);
}

// "kind channel:column" for each finding of one kind.
QStringList placesOf(const QList<Finding> &findings, Kind kind)
{
    // Keeps the order of the findings, so each expected list also fixes the order in which the
    // check reports them, e.g. "1:rx", "1:tx", "2:rx" for the range row.
    QStringList places;
    for (const Finding &f : findings) {
        if (f.kind == kind)
            places << QStringLiteral("%1:%2").arg(f.channel).arg(
                OptionLists::channelColumn(f.column).jsonKey);
    }
    return places;
}

LicenceProfile licenceOf(const QByteArray &json)
{
    // An empty fixture means no licence; eachCheck then passes nullptr, so this default profile is
    // never used.
    if (json.isEmpty())
        return {};
    const Result<LicenceProfile> licence = LicenceFile::read(json);
    // A fixture that does not parse stops the whole run through qFatal instead of showing up as a
    // failing check.
    if (!licence.ok())
        qFatal("bad fixture licence: %s", qPrintable(licence.error));
    return licence.value;
}

// Two transmit ranges: 446.0 to 446.2 MHz limited to Narrow and Low, and 458.1 given only by
// "from" with only a power limit; the licence rows expect both edges and the single frequency to
// count as inside.
const QByteArray kPmrLicence = R"({"number": "L-1234", "expires": "2027-06-30", "transmit": [
    {"from": "446.00000", "to": "446.20000", "bandwidth": "Narrow", "power": "Low"},
    {"from": "458.10000", "power": "Low"}]})";

} // namespace

// Each *_data function feeds the slot of the same name through QFETCH.
class TestPlanCheck : public QObject {
    Q_OBJECT

private slots:
    // Each check with a plan that trips it and one beside it that does not.
    void eachCheck_data();
    void eachCheck();
    // A plan as a careful dealer makes it raises nothing, with or without a licence; the advice
    // never changes the plan.
    void aCleanPlanHasNoFindings();
    // Only expiry and transmit outside the licence are errors, receive-only is a note, and the
    // licence's own finding leads the list.
    void severities();
    // Parsing, writing back, and carrying a profile inside a JSON plan.
    void licenceRoundTrips();
    // Each malformed profile is paired with words its refusal must contain.
    void licenceRefusals_data();
    void licenceRefusals();
    // A plan whose licence part is refused is refused as a whole, before anything is taken.
    void aPlanWithABadLicenceIsRefused();
};

void TestPlanCheck::eachCheck_data()
{
    QTest::addColumn<QStringList>("lines");
    QTest::addColumn<QByteArray>("licence");
    QTest::addColumn<int>("kind");
    QTest::addColumn<QStringList>("expected");
    // Builds one data row; the kind is stored as int because the column is declared int, and
    // eachCheck turns it back with Kind(kind).
    const auto row = [](const char *name, std::initializer_list<const char *> plan, const char *licence,
                        Kind kind, std::initializer_list<const char *> expected) {
        QStringList lines;
        for (const char *line : plan)
            lines << QString::fromUtf8(line);
        QStringList places;
        for (const char *place : expected)
            places << QString::fromUtf8(place);
        QTest::newRow(name) << lines << QByteArray(licence) << int(kind) << places;
    };
    // The radio's exact range: 100 to 999.99999 MHz, both ends inside.
    row("range: 99.99 MHz and 1296.2 MHz", {"1 rx 99.99000", "1 tx 1296.2", "2 rx 0.65"}, {},
        Kind::OutsideRadioRange, {"1:rx", "1:tx", "2:rx"});
    // 100.00000 and 999.99500 raise nothing, so both bounds are inclusive.
    row("range: both ends are exact",
        {"1 rx 100.00000", "1 tx 100.00000", "2 rx 999.99500", "2 tx 999.99500"}, {}, Kind::OutsideRadioRange,
        {});
    // The receive frequency 446.00625 is inside the licence; only transmit is judged, so only 1:tx
    // is listed.
    row("licence: transmit outside every range", {"1 rx 446.00625", "1 tx 446.30000", "1 bandwidth Narrow"},
        kPmrLicence, Kind::OutsideLicence, {"1:tx"});
    row("licence: edges and a single frequency are inside",
        {"1 rx 446.00000", "1 tx 446.00000", "1 bandwidth Narrow", "1 power Low", "2 rx 446.20000",
         "2 tx 446.20000", "2 bandwidth Narrow", "2 power Low", "3 rx 458.10000", "3 tx 458.10000",
         "3 power Low"},
        kPmrLicence, Kind::OutsideLicence, {});
    // An empty transmit array sets no frequency limit, even though none of its ranges covers
    // 446.1.
    row("licence: a profile without frequencies sets no limit", {"1 rx 446.1", "1 tx 446.1"},
        R"({"customer": "Acme", "transmit": []})", Kind::OutsideLicence, {});
    // A channel with no transmit frequency is never outside the licence, even at 460 MHz where no
    // range applies.
    row("licence: receive only is never against it", {"1 rx 460.00000"}, kPmrLicence, Kind::OutsideLicence,
        {});
    // With no bandwidth line the channel keeps its default Wide, against the range's Narrow limit.
    row("licence: Wide where Narrow is the limit", {"1 rx 446.10000", "1 tx 446.10000", "1 power Low"},
        kPmrLicence, Kind::BandwidthOverLicence, {"1:bandwidth"});
    // Both channels keep the default High; channel 2 on the single frequency 458.1 shows that
    // entry's power limit applies as well.
    row("licence: High where Low is the limit",
        {"1 rx 446.10000", "1 tx 446.10000", "1 bandwidth Narrow", "2 rx 458.10000", "2 tx 458.10000"},
        kPmrLicence, Kind::PowerOverLicence, {"1:power", "2:power"});
    row("licence: limits of Wide and High allow both", {"1 rx 446.10000", "1 tx 446.10000"},
        R"({"transmit": [{"from": "446", "to": "447", "bandwidth": "Wide", "power": "High"}]})",
        Kind::BandwidthOverLicence, {});
    row("licence: limits met", {"1 rx 446.10000", "1 tx 446.10000", "1 bandwidth Narrow", "1 power Low"},
        kPmrLicence, Kind::PowerOverLicence, {});
    // 446.1 lies in both ranges; the second sets no power limit, so one covering range that allows
    // High is enough.
    row("licence: one of two overlapping ranges allows it",
        {"1 rx 446.10000", "1 tx 446.10000", "1 bandwidth Narrow"},
        R"({"transmit": [{"from": "446", "to": "447", "power": "Low"}, {"from": "446.1", "to": "446.2"}]})",
        Kind::PowerOverLicence, {});
    // Expiry the day before kToday is reported once, for the plan, at channel 0.
    row("licence: ended yesterday", {}, R"({"number": "L-1", "expires": "2026-12-12"})", Kind::LicenceExpired,
        {"0:channel"});
    // A licence expiring on kToday itself is still valid on that day.
    row("licence: ends today", {}, R"({"number": "L-1", "expires": "2026-12-13"})", Kind::LicenceExpired, {});
    // The spacing is a string here; channel 1 keeps the default Wide and is reported, while
    // channel 2 is set Narrow and is not.
    row("licence: Wide on 12.5 kHz", {"1 rx 446.10000", "1 tx 446.10000", "2 rx 446.1", "2 bandwidth Narrow"},
        R"({"spacing": "12.5"})", Kind::WideOnNarrowLicence, {"1:bandwidth"});
    // Spacing may also be a JSON number; at 25 kHz, Wide is allowed.
    row("licence: Wide on 25 kHz", {"1 rx 446.10000", "1 tx 446.10000"}, R"({"spacing": 25})",
        Kind::WideOnNarrowLicence, {});
    // Channel 1 has no transmit frequency and is noted at its tx column; channel 2 has both.
    row("receive only", {"1 rx 446.10000", "2 rx 446.10000", "2 tx 446.10000"}, {}, Kind::ReceiveOnly,
        {"1:tx"});
    // Offsets of 10.1 MHz up at UHF, 8.5 MHz up at VHF, and 145.5 to 435 across bands are each
    // reported at tx.
    row("offset: 10.1 MHz at UHF, 8.5 at VHF, across bands",
        {"1 rx 430.00000", "1 tx 440.10000", "2 rx 150.00000", "2 tx 158.50000", "3 rx 145.50000",
         "3 tx 435.00000"},
        {}, Kind::ImplausibleOffset, {"1:tx", "2:tx", "3:tx"});
    // Offsets of exactly 10 MHz at UHF and 5 MHz at VHF pass, upward or downward.
    row("offset: 10 MHz at UHF, 5 at VHF, below the receive frequency",
        {"1 rx 430.00000", "1 tx 440.00000", "2 rx 150.00000", "2 tx 145.00000", "3 rx 440.0", "3 tx 430.0"},
        {}, Kind::ImplausibleOffset, {});
    // 446.00100 is 1 kHz past 446.0 and 145.50250 is 2.5 kHz past 145.5, on neither step; each bad
    // frequency is reported at its own column, so channel 2's tx at 145.50000 is not listed.
    row("raster: off 5 and 6.25 kHz",
        {"1 rx 446.00100", "1 tx 446.00100", "2 rx 145.50250", "2 tx 145.50000"}, {}, Kind::OffRaster,
        {"1:rx", "1:tx", "2:rx"});
    // 446.00625 is on the 6.25 kHz step, 446.01250 on 12.5, 145.50500 on 5, and 145.51875 is three
    // 6.25 kHz steps past 145.5.
    row("raster: 5, 6.25 and 12.5 kHz steps",
        {"1 rx 446.00625", "1 tx 446.01250", "2 rx 145.50500", "2 tx 145.51875"}, {}, Kind::OffRaster, {});
    // Channels 1 and 5 are identical; only the later one is reported, at its channel column.
    row("same channel twice", {"1 rx 446.10000", "1 tx 446.10000", "5 rx 446.10000", "5 tx 446.10000"}, {},
        Kind::SameChannel, {"5:channel"});
    // Power alone makes channel 5 different, so SameChannel compares more than the frequencies.
    row("same frequency, another field differs",
        {"1 rx 446.10000", "1 tx 446.10000", "5 rx 446.10000", "5 tx 446.10000", "5 power Low"}, {},
        Kind::SameChannel, {});
    // Channel 2 differs from channel 1 on the shared frequency and is reported; channel 3 matches
    // channel 1 and is not.
    row("decode tones differ on one frequency",
        {"1 rx 446.10000", "1 decode 67.0HZ", "1 encode 67.0HZ", "2 rx 446.10000", "2 decode 88.5HZ",
         "2 encode 88.5HZ", "3 rx 446.10000", "3 decode 67.0HZ", "3 encode 67.0HZ"},
        {}, Kind::DecodeTonesDiffer, {"2:decode"});
    // The same decode on a shared frequency, or another decode on a frequency of its own (446.2),
    // raises nothing.
    row("decode tones alike, or on frequencies of their own",
        {"1 rx 446.10000", "1 decode 67.0HZ", "2 rx 446.10000", "2 decode 67.0HZ", "3 rx 446.2",
         "3 decode 88.5HZ"},
        {}, Kind::DecodeTonesDiffer, {});
    // Channel 1 decodes without encoding while channel 2 shares its frequency, so channel 1's
    // encode column is reported.
    row("decode without encode on a shared frequency",
        {"1 rx 446.10000", "1 decode 67.0HZ", "2 rx 446.10000", "2 decode 67.0HZ", "2 encode 67.0HZ"}, {},
        Kind::DecodeWithoutEncode, {"1:encode"});
    row("decode without encode alone on its frequency", {"1 rx 446.10000", "1 decode 67.0HZ"}, {},
        Kind::DecodeWithoutEncode, {});
    // Group 2 is empty and group 3 holds codes, so only the receive signalling that uses group 2
    // is reported.
    row("signalling with an empty group",
        {"1 rx 446.1", "1 rx_signaling Dual audio group 2", "1 tx_end_signaling Dual audio group 3",
         "3 group 123"},
        {}, Kind::EmptyDtmfGroup, {"1:rx_signaling"});
    // Giving group 2 a code lets the same signalling pass.
    row("signalling with groups that hold codes",
        {"1 rx 446.1", "1 rx_signaling Dual audio group 2", "2 group 12A"}, {}, Kind::EmptyDtmfGroup, {});
    // Channel 3 leaves all four options set; channel 1 blanks two of them yet is listed once, at
    // silent_mode.
    row("silent mode and signalling left unset where others set them, one note a channel",
        {"1 rx 446.1", "1 silent_mode ", "1 tx_end_signaling ", "2 rx 446.2", "2 tx_start_signaling ",
         "3 rx 446.3"},
        {}, Kind::OptionNotSet, {"1:silent_mode", "2:tx_start_signaling"});
    // With no channel setting silent mode there is nothing to compare with, so nothing is
    // reported.
    row("silent mode unset on every channel, as new channels leave it",
        {"1 rx 446.1", "1 silent_mode ", "2 rx 446.2", "2 silent_mode "}, {}, Kind::OptionNotSet, {});
    row("silent mode and signalling set", {"1 rx 446.1"}, {}, Kind::OptionNotSet, {});
    // "gate" repeats "Gate" despite the case and is reported at the later channel; "Yard" is
    // unique.
    row("same name, in any case",
        {"1 rx 446.1", "1 name Gate", "2 rx 446.2", "2 name gate", "3 rx 446.3", "3 name Yard"}, {},
        Kind::SameName, {"2:name"});
    row("names that differ", {"1 rx 446.1", "1 name Gate 1", "2 rx 446.2", "2 name Gate 2"}, {},
        Kind::SameName, {});
    // The ten CJK characters are reported while the sixteen Latin ones are not, so the displayed
    // width decides, not the character count.
    row("a name wider than the sheet shows",
        {"1 rx 446.1", "1 name 中心站点一号中心站点", "2 rx 446.2", "2 name Sixteen letters!"}, {},
        Kind::LongName, {"1:name"});
    // Eight CJK characters are the widest name accepted, against the ten above.
    row("eight Chinese characters fit", {"1 rx 446.1", "1 name 中心站点一号中心"}, {}, Kind::LongName, {});
}

void TestPlanCheck::eachCheck()
{
    QFETCH(QStringList, lines);
    QFETCH(QByteArray, licence);
    QFETCH(int, kind);
    QFETCH(QStringList, expected);
    // Parsed for every row, but handed over only when the row carries JSON.
    const LicenceProfile profile = licenceOf(licence);
    const QList<Finding> findings =
        PlanCheck::check(planFromLines(lines), licence.isEmpty() ? nullptr : &profile, kToday);
    // Only findings of the row's kind are compared, so other kinds the same plan raises do not
    // disturb the row.
    QCOMPARE(placesOf(findings, Kind(kind)), expected);
    // Every finding of any kind must still carry a sentence ending in a full stop.
    for (const Finding &f : findings)
        QVERIFY2(!f.text.isEmpty() && f.text.endsWith(QLatin1Char('.')), qPrintable(f.text));
}

void TestPlanCheck::aCleanPlanHasNoFindings()
{
    // Both channels sit on the 6.25 kHz step inside the licence's first range, Narrow and Low,
    // with distinct names and the signalling set by planOf.
    const RadioDocument plan =
        planOf({"1 rx 446.00625", "1 tx 446.00625", "1 bandwidth Narrow", "1 power Low", "1 name Yard",
                "2 rx 446.01875", "2 tx 446.01875", "2 bandwidth Narrow", "2 power Low", "2 name Gate"});
    // Compared after both checks to show that checking leaves the plan as it was.
    const RadioDocument before = plan;
    const LicenceProfile profile = licenceOf(kPmrLicence);
    QCOMPARE(PlanCheck::check(plan, nullptr, kToday), QList<Finding>{});
    QCOMPARE(PlanCheck::check(plan, &profile, kToday), QList<Finding>{});
    QCOMPARE(plan, before);
    // The startup document is clean even against a licence, which planFromLines relies on as its
    // base.
    QCOMPARE(PlanCheck::check(RadioDocument::startup(), &profile, kToday), QList<Finding>{});
}

void TestPlanCheck::severities()
{
    // Expired, and "from" alone becomes a single frequency (see licenceRoundTrips), so channel 1
    // at 446.1 transmits outside it; channel 2 at 90 MHz gives a range warning and a receive-only
    // note.
    const LicenceProfile profile = licenceOf(R"({"expires": "2020-01-01", "transmit": [{"from": "440"}]})");
    const QList<Finding> findings =
        PlanCheck::check(planOf({"1 rx 446.1", "1 tx 446.1", "2 rx 90.0"}), &profile, kToday);
    QVERIFY(PlanCheck::hasErrors(findings));
    QVERIFY(PlanCheck::hasWarnings(findings));
    QCOMPARE(findings.first().kind, Kind::LicenceExpired); // the licence's own first, then by channel
    for (const Finding &f : findings) {
        // Error exactly when the finding is against the licence; every other kind must be a
        // warning or a note.
        const bool againstLicence = f.kind == Kind::LicenceExpired || f.kind == Kind::OutsideLicence;
        QCOMPARE(f.severity == Severity::Error, againstLicence);
        if (f.kind == Kind::ReceiveOnly)
            QCOMPARE(f.severity, Severity::Note);
    }
    // A single receive-only channel gives only notes, so both predicates are false although the
    // list is not empty.
    const QList<Finding> notesOnly = PlanCheck::check(planOf({"1 rx 446.1"}), nullptr, kToday);
    QVERIFY(!notesOnly.isEmpty());
    QVERIFY(!PlanCheck::hasErrors(notesOnly) && !PlanCheck::hasWarnings(notesOnly));
}

void TestPlanCheck::licenceRoundTrips()
{
    // The fixture mixes forms: a comma decimal in "446,00000", a bare number 458.1, spacing as a
    // string, escaped quotes and non-ASCII text.
    const LicenceProfile profile = licenceOf(R"({"customer": "Acme 中文", "number": "L-1234",
        "expires": "2027-06-30", "note": "Site \"A\"", "spacing": "12.5",
        "transmit": [{"from": "446,00000", "to": "446.20000", "bandwidth": "Narrow", "power": "Low"},
                     {"from": 458.1}, {"from": "0.5", "to": "1300"}]})");
    QCOMPARE(profile.customer, QStringLiteral("Acme 中文"));
    QCOMPARE(profile.expires, QDate(2027, 6, 30));
    // Spacing is given in kHz and stored in Hz: 12.5 becomes 12500.
    QCOMPARE(profile.spacingHz, 12500);
    // The third range, 0.5 to 1300 MHz, lies beyond the radio's range yet is accepted, so the file
    // does not apply the radio's limits.
    QCOMPARE(profile.transmit.size(), 3);
    // Frequencies are held in 10 Hz counts: 446.00000 MHz is 44600000, and a range with only
    // "from" ends where it starts.
    QCOMPARE(profile.transmit.at(0),
             (LicenceRange{44600000, 44620000, QStringLiteral("Narrow"), QStringLiteral("Low")}));
    QCOMPARE(profile.transmit.at(1), (LicenceRange{45810000, 45810000, {}, {}}));
    // Writing then reading must give an equal profile, quotes and non-ASCII text included.
    const Result<LicenceProfile> again = LicenceFile::read(LicenceFile::write(profile));
    QVERIFY2(again.ok(), qPrintable(again.error));
    QCOMPARE(again.value, profile);

    // In a JSON plan, beside the channels; the plan reads as before.
    RadioDocument document = planOf({"1 rx 446.10000"});
    // The profile is written beside the channels; JsonDocument::read must leave it aside so the
    // channels come back equal.
    const QByteArray plan = JsonDocument::write(document, profile);
    RadioDocument read = RadioDocument::startup();
    QVERIFY(JsonDocument::read(plan, read).ok());
    QCOMPARE(read, document);
    const Result<std::optional<LicenceProfile>> carried = LicenceFile::readFromPlan(plan);
    QVERIFY(carried.ok() && carried.value.has_value());
    QCOMPARE(*carried.value, profile);
    QCOMPARE(LicenceFile::read(plan).value, profile); // a plan opened as a profile gives its own
    // A plan written without a profile carries none, and has no "licence" key at all.
    QVERIFY(!LicenceFile::readFromPlan(JsonDocument::write(document)).value.has_value());
    QVERIFY(!JsonDocument::write(document).contains("licence"));
}

void TestPlanCheck::licenceRefusals_data()
{
    QTest::addColumn<QByteArray>("json");
    QTest::addColumn<QByteArray>("error");
    // Errors inside a range carry its 1-based position, as "Transmit range 1".
    QTest::newRow("misspelt limit") << QByteArray(R"({"transmit": [{"from": "446", "bandwith": "Narrow"}]})")
                                    << QByteArray("Transmit range 1: unknown key \"bandwith\"");
    QTest::newRow("misspelt key") << QByteArray(R"({"expiry": "2027-01-01"})")
                                  << QByteArray("unknown key \"expiry\"");
    QTest::newRow("not a date") << QByteArray(R"({"expires": "30.06.2027"})")
                                << QByteArray("\"30.06.2027\" is not a date");
    QTest::newRow("not a frequency") << QByteArray(R"({"transmit": [{"from": "446 MHz"}]})")
                                     << QByteArray("\"446 MHz\" is not a frequency");
    QTest::newRow("no from") << QByteArray(R"({"transmit": [{"to": "446"}]})")
                             << QByteArray("has no \"from\"");
    QTest::newRow("backwards") << QByteArray(R"({"transmit": [{"from": "447", "to": "446"}]})")
                               << QByteArray("ends below where it starts");
    // Bandwidth names are case-sensitive: "narrow" is refused.
    QTest::newRow("unknown bandwidth")
        << QByteArray(R"({"transmit": [{"from": "446", "bandwidth": "narrow"}]})")
        << QByteArray("\"narrow\" is none of Narrow, Wide");
    QTest::newRow("spacing") << QByteArray(R"({"spacing": "wide"})")
                             << QByteArray("channel spacing must be given in kHz");
    QTest::newRow("not an object") << QByteArray("[1]") << QByteArray("top level must be an object");
    // A plan with no licence is refused when read as a profile, whereas one that carries a licence
    // reads as it (see licenceRoundTrips).
    QTest::newRow("plan without one") << QByteArray(R"({"format": "radioprog-document", "channels": []})")
                                      << QByteArray("carries no licence");
}

void TestPlanCheck::licenceRefusals()
{
    QFETCH(QByteArray, json);
    QFETCH(QByteArray, error);
    const Result<LicenceProfile> licence = LicenceFile::read(json);
    QVERIFY(!licence.ok());
    // Only containment is checked, so the message may add context around the expected words.
    QVERIFY2(licence.error.contains(QString::fromUtf8(error)), qPrintable(licence.error));
}

void TestPlanCheck::aPlanWithABadLicenceIsRefused()
{
    RadioDocument document = RadioDocument::startup();
    // Kept to show that the refused read changes nothing, not even channel 1, whose part is valid.
    const RadioDocument before = document;
    // Only the licence's "x" is bad; the channel part would read on its own.
    const Status read = JsonDocument::read(
        R"({"channels": [{"channel": 1, "rx": "446.1"}], "licence": {"transmit": [{"from": "x"}]}})",
        document);
    QVERIFY(!read.ok());
    QVERIFY2(read.error.contains(QStringLiteral("\"x\" is not a frequency")), qPrintable(read.error));
    QCOMPARE(document, before);
}

// No widgets are needed, so the test runs on a core application.
QTEST_GUILESS_MAIN(TestPlanCheck)
#include "tst_plancheck.moc"
