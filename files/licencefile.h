#pragma once

#include "codec/licence.h"
#include "codec/result.h"

#include <QByteArray>
#include <QJsonObject>
#include <QString>
#include <optional>

// A licence profile as JSON, in a file of its own or under "licence" in a JSON plan:
//   {"customer": "Acme", "number": "L-1234", "expires": "2027-06-30", "note": "",
//    "spacing": "12.5", "transmit": [{"from": "446.00000", "to": "446.20000",
//                                     "bandwidth": "Narrow", "power": "Low"}]}
// Every key may be left out; "to" leaves a range at one frequency, and a range without "bandwidth"
// or "power" sets no limit on it. "spacing" is the channel spacing in kHz.
namespace LicenceFile {

inline constexpr char kPlanSection[] = "licence";

Result<LicenceProfile> fromJson(const QJsonObject &object);
QJsonObject toJson(const LicenceProfile &licence);

// A profile file. A JSON plan is taken too: its "licence" part is the profile (refused when it
// has none).
Result<LicenceProfile> read(const QByteArray &json);
QByteArray write(const LicenceProfile &licence);

// The profile a JSON plan carries under "licence", none when it has no such part. The plan itself
// is read and refused by JsonDocument; a plan that is no JSON object has no profile.
Result<std::optional<LicenceProfile>> readFromPlan(const QByteArray &json);

// The same from files: a profile file (or a JSON plan's profile), and the profile a plan file
// carries (none for a .dat or .csv plan). Refused with the file's name and the reason.
Result<LicenceProfile> load(const QString &path);
Result<std::optional<LicenceProfile>> loadFromPlan(const QString &planPath);

} // namespace LicenceFile
