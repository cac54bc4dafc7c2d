#pragma once

#include "codec/licence.h"
#include "codec/optionlists.h"

#include <QDate>
#include <QList>
#include <QString>

struct RadioDocument;

// Advice on a plan before it goes into radios: what the radio cannot show exactly, what the
// customer's licence does not allow, and the slips a plan is known for (a channel twice, a tone on
// one channel of a shared frequency only, a signalling group left empty). It never changes the plan.
namespace PlanCheck {

enum class Severity {
    Error,   // against the licence: a write needs the user's reason to go on
    Warning, // most likely a mistake
    Note,    // worth a look; often meant
};

enum class Kind {
    LicenceExpired,
    OutsideLicence,
    BandwidthOverLicence,
    PowerOverLicence,
    WideOnNarrowLicence,
    OutsideRadioRange,
    OffRaster,
    ImplausibleOffset,
    ReceiveOnly,
    SameChannel,
    DecodeTonesDiffer,
    DecodeWithoutEncode,
    EmptyDtmfGroup,
    OptionNotSet,
    SameName,
    LongName,
};

struct Finding {
    Severity severity = Severity::Note;
    Kind kind = Kind::ReceiveOnly;
    int channel = 0; // 1..128; 0 for the plan as a whole (the licence)
    ChannelColumn column = ChannelColumn::Number;
    QString text; // one sentence in the user's language: what is wrong and what to do

    bool operator==(const Finding &) const = default;
};

// The lowest and highest frequency the radio shows exactly (its text has three digits before the
// point), in 10 Hz counts.
inline constexpr quint32 kExactFrom = 100'00000;
inline constexpr quint32 kExactTo = 999'99999;

// The findings for a plan, by channel and then column; the licence's own first. licence may be
// null (then nothing is checked against one); today decides whether the licence has ended.
QList<Finding> check(const RadioDocument &document, const LicenceProfile *licence, const QDate &today);

// Whether any finding is an error, which stops a write until the user gives a reason.
bool hasErrors(const QList<Finding> &findings);
bool hasWarnings(const QList<Finding> &findings);
// The findings of one severity, in their order.
QList<Finding> ofSeverity(const QList<Finding> &findings, Severity severity);

// "error", "warning", "note", in the user's language.
QString severityText(Severity severity);
// A stable name for scripts: "error", "warning", "note".
QString severityKey(Severity severity);
// A stable name of the check for scripts, such as "outside-licence".
QString kindKey(Kind kind);

} // namespace PlanCheck
