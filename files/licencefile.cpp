/*
 * Converts licence profiles between JSON and LicenceProfile, and reads them from bytes and files.
 * fromJson checks a profile object through small validators (knownKeys, text, limit, frequency,
 * range, spacing) and stops at the first refusal. Each refusal carries a translated message that
 * names where the fault is. toJson writes the reverse and leaves out an empty note, an unset
 * spacing and empty range limits, so its output reads back through fromJson. read and readFromPlan
 * parse bytes and then take either a profile on its own or the object under kPlanSection of a JSON
 * plan. load and loadFromPlan read the file under a size limit and put the file's name before any
 * refusal from reading the profile.
 */
#include "files/licencefile.h"

#include "codec/frequencytext.h"
#include "files/atomicfile.h"
#include "files/displaytext.h"
#include "files/documentfile.h"
#include "files/jsondocument.h"

#include <QCoreApplication>
#include <QJsonArray>
#include <QJsonDocument>
#include <cmath>

namespace LicenceFile {

namespace {

// The keys of a profile and of each transmit range. fromJson and toJson both use these constants,
// so every key that is written is also one that is read.
const QString kCustomer = QStringLiteral("customer");
const QString kNumber = QStringLiteral("number");
const QString kExpires = QStringLiteral("expires");
const QString kNote = QStringLiteral("note");
const QString kSpacing = QStringLiteral("spacing");
const QString kTransmit = QStringLiteral("transmit");
const QString kFrom = QStringLiteral("from");
const QString kTo = QStringLiteral("to");
const QString kBandwidth = QStringLiteral("bandwidth");
const QString kPower = QStringLiteral("power");

// A misspelt key would drop a limit without a word; so every key must be one of these.
Status knownKeys(const QJsonObject &object, const QStringList &known, const QString &where)
{
    // Keys are checked in the object's order, so the message names the first unknown key and lists
    // the known ones.
    for (auto it = object.begin(); it != object.end(); ++it) {
        if (!known.contains(it.key()))
            return Status::refused(
                QCoreApplication::translate("Files", "%1: unknown key \"%2\"; the keys are %3.")
                    .arg(where, displayText(it.key()), known.join(QStringLiteral(", "))));
    }
    return {};
}

// A missing key and a null value both read as an empty text, the same as "". A number, boolean,
// array or object is refused.
Result<QString> text(const QJsonObject &object, const QString &key, const QString &where)
{
    const QJsonValue value = object.value(key);
    if (value.isUndefined() || value.isNull())
        return {QString()};
    if (!value.isString())
        return Result<QString>::refused(
            QCoreApplication::translate("Files", "%1, \"%2\": the value must be a text in quotes.")
                .arg(where, key));
    return {value.toString()};
}

// A frequency as a text ("446.00625", "446,00625") or a number (446.00625), in MHz.
Result<quint32> frequency(const QJsonValue &value, const QString &where)
{
    QString written;
    // A JSON number is printed with five decimals, so 446.00625 becomes "446.00625" and then
    // follows the same path as a text. Any further decimals are rounded away by this formatting.
    if (value.isDouble())
        written = QString::number(value.toDouble(), 'f', 5);
    else if (value.isString())
        written = value.toString().trimmed();
    else
        return Result<quint32>::refused(
            QCoreApplication::translate("Files", "%1: the frequency must be a text such as \"446.00625\".")
                .arg(where));
    // decimalText makes the written text decimal, and countOf turns that into the quint32 stored
    // in a range. countOf runs only when decimalText succeeded.
    const Result<QString> pointed = Frequency::decimalText(written);
    const Frequency::Count count = pointed.ok() ? Frequency::countOf(pointed.value) : Frequency::Count{};
    // A blank text, such as "" or "  " after trimming, is refused even if both decoding steps
    // would accept it.
    if (!pointed.ok() || !count.ok() || written.isEmpty())
        return Result<quint32>::refused(
            QCoreApplication::translate("Files", "%1: \"%2\" is not a frequency in MHz.")
                .arg(where, displayText(written)));
    return {count.value};
}

// A missing or empty value passes as "no limit". Any other value must match one of the allowed
// words exactly, so "narrow" is refused.
Result<QString> limit(const QJsonObject &object, const QString &key, const QString &where,
                      const QStringList &allowed)
{
    const Result<QString> value = text(object, key, where);
    if (!value.ok() || value.value.isEmpty() || allowed.contains(value.value))
        return value;
    return Result<QString>::refused(
        QCoreApplication::translate("Files", "%1, \"%2\": \"%3\" is none of %4.")
            .arg(where, key, displayText(value.value), allowed.join(QStringLiteral(", "))));
}

// place is the range's 1-based position in the "transmit" list and is used only in messages.
Result<LicenceRange> range(const QJsonValue &value, int place)
{
    const QString where = QCoreApplication::translate("Files", "Transmit range %1").arg(place);
    if (!value.isObject())
        return Result<LicenceRange>::refused(
            QCoreApplication::translate("Files", "%1 must be an object.").arg(where));
    const QJsonObject object = value.toObject();
    if (const Status e = knownKeys(object, {kFrom, kTo, kBandwidth, kPower}, where); !e.ok())
        return Result<LicenceRange>::refused(e.error);
    if (!object.contains(kFrom))
        return Result<LicenceRange>::refused(
            QCoreApplication::translate("Files", "%1 has no \"from\" frequency.").arg(where));
    LicenceRange r;
    const Result<quint32> from = frequency(object.value(kFrom), QStringLiteral("%1, \"from\"").arg(where));
    if (!from.ok())
        return Result<LicenceRange>::refused(from.error);
    // Without "to" the range covers one frequency, because from equals to. toJson then leaves "to"
    // out, so the range round-trips.
    r.from = r.to = from.value;
    if (object.contains(kTo)) {
        const Result<quint32> to = frequency(object.value(kTo), QStringLiteral("%1, \"to\"").arg(where));
        if (!to.ok())
            return Result<LicenceRange>::refused(to.error);
        // A range where "to" equals "from" is accepted.
        if (to.value < from.value)
            return Result<LicenceRange>::refused(
                QCoreApplication::translate(
                    "Files", "%1 ends below where it starts; \"to\" must not be lower than \"from\".")
                    .arg(where));
        r.to = to.value;
    }
    const Result<QString> bandwidth =
        limit(object, kBandwidth, where, {QStringLiteral("Narrow"), QStringLiteral("Wide")});
    if (!bandwidth.ok())
        return Result<LicenceRange>::refused(bandwidth.error);
    const Result<QString> power =
        limit(object, kPower, where, {QStringLiteral("Low"), QStringLiteral("High")});
    if (!power.ok())
        return Result<LicenceRange>::refused(power.error);
    // Both limits are checked before either is stored, so a refused range never carries a partial
    // value.
    r.bandwidth = bandwidth.value;
    r.power = power.value;
    return {r};
}

// The channel spacing in kHz, as a text or a number, as hertz.
Result<int> spacing(const QJsonValue &value)
{
    const QString where = QCoreApplication::translate("Files", "Licence, \"spacing\"");
    // -1 marks a value that is neither a number nor a decodable text, so the range check below
    // refuses it.
    double khz = -1;
    if (value.isDouble())
        khz = value.toDouble();
    else if (value.isString() && Frequency::decimalText(value.toString().trimmed()).ok())
        khz = Frequency::decimalText(value.toString().trimmed()).value.toDouble();
    // The negated test also refuses NaN. For "12.5", khz is 12.5 and lround(12500.0) gives 12500
    // Hz; for "6.25" the result is 6250.
    if (!(khz > 0 && khz <= 100))
        return Result<int>::refused(
            QCoreApplication::translate("Files",
                                        "%1: the channel spacing must be given in kHz, such as \"12.5\".")
                .arg(where));
    return {static_cast<int>(std::lround(khz * 1000))};
}

} // namespace

Result<LicenceProfile> fromJson(const QJsonObject &object)
{
    const QString where = QCoreApplication::translate("Files", "Licence");
    // Keys are checked before any field is read, so a misspelt key refuses the whole profile.
    if (const Status e = knownKeys(object, {kCustomer, kNumber, kExpires, kNote, kSpacing, kTransmit}, where);
        !e.ok())
        return Result<LicenceProfile>::refused(e.error);
    LicenceProfile licence;
    // customer, number and note are read in one loop through pointers into licence. The first
    // value that is not a text refuses the profile.
    for (const auto &[key, field] : {std::pair(kCustomer, &licence.customer),
                                     std::pair(kNumber, &licence.number), std::pair(kNote, &licence.note)}) {
        const Result<QString> value = text(object, key, where);
        if (!value.ok())
            return Result<LicenceProfile>::refused(value.error);
        *field = value.value;
    }
    const Result<QString> expires = text(object, kExpires, where);
    if (!expires.ok())
        return Result<LicenceProfile>::refused(expires.error);
    if (!expires.value.isEmpty()) {
        // A non-empty date must parse as ISO "YYYY-MM-DD". An empty or missing one leaves expires
        // at its default.
        licence.expires = QDate::fromString(expires.value, Qt::ISODate);
        if (!licence.expires.isValid())
            return Result<LicenceProfile>::refused(
                QCoreApplication::translate("Files",
                                            "%1, \"expires\": \"%2\" is not a date such as \"2027-06-30\".")
                    .arg(where, displayText(expires.value)));
    }
    // value() of a missing key is undefined rather than null, so both cases are tested. Either one
    // leaves spacingHz at its default.
    if (object.contains(kSpacing) && !object.value(kSpacing).isNull()) {
        const Result<int> hz = spacing(object.value(kSpacing));
        if (!hz.ok())
            return Result<LicenceProfile>::refused(hz.error);
        licence.spacingHz = hz.value;
    }
    // Ranges are kept in the file's order. The first range that is refused refuses the whole
    // profile.
    if (object.contains(kTransmit)) {
        if (!object.value(kTransmit).isArray())
            return Result<LicenceProfile>::refused(
                QCoreApplication::translate("Files", "%1: \"transmit\" must be a list of frequency ranges.")
                    .arg(where));
        const QJsonArray ranges = object.value(kTransmit).toArray();
        for (qsizetype i = 0; i < ranges.size(); ++i) {
            const Result<LicenceRange> r = range(ranges.at(i), int(i + 1));
            if (!r.ok())
                return Result<LicenceProfile>::refused(r.error);
            licence.transmit << r.value;
        }
    }
    return {licence};
}

QJsonObject toJson(const LicenceProfile &licence)
{
    QJsonObject object;
    // customer, number and expires are always written, even when empty. "transmit" is always
    // written as an array, possibly an empty one.
    object.insert(kCustomer, licence.customer);
    object.insert(kNumber, licence.number);
    object.insert(kExpires, licence.expires.isValid() ? licence.expires.toString(Qt::ISODate) : QString());
    if (!licence.note.isEmpty())
        object.insert(kNote, licence.note);
    if (licence.spacingHz > 0)
        object.insert(kSpacing, QString::number(licence.spacingHz / 1000.0));
    QJsonArray ranges;
    for (const LicenceRange &r : licence.transmit) {
        QJsonObject range{{kFrom, Frequency::textOf(r.from)}};
        if (r.to != r.from)
            range.insert(kTo, Frequency::textOf(r.to));
        if (!r.bandwidth.isEmpty())
            range.insert(kBandwidth, r.bandwidth);
        if (!r.power.isEmpty())
            range.insert(kPower, r.power);
        ranges << range;
    }
    object.insert(kTransmit, ranges);
    return object;
}

namespace {

Result<QJsonObject> topObject(const QByteArray &json)
{
    QJsonParseError parseError;
    const QJsonDocument parsed = QJsonDocument::fromJson(json, &parseError);
    // The message gives Qt's parse error text and the offset in the input where parsing failed.
    if (parseError.error != QJsonParseError::NoError)
        return Result<QJsonObject>::refused(
            QCoreApplication::translate("Files", "Not a JSON document: %1 at character %2.")
                .arg(parseError.errorString())
                .arg(parseError.offset));
    if (!parsed.isObject())
        return Result<QJsonObject>::refused(
            QCoreApplication::translate("Files", "Not a licence profile: the top level must be an object."));
    return {parsed.object()};
}

} // namespace

Result<LicenceProfile> read(const QByteArray &json)
{
    const Result<QJsonObject> root = topObject(json);
    if (!root.ok())
        return Result<LicenceProfile>::refused(root.error);
    // A top level whose "format" is not the plan format, including one with no "format" key, is
    // read as a profile itself.
    if (root.value.value(QStringLiteral("format")).toString() != QLatin1String(JsonDocument::kFormat))
        return fromJson(root.value);
    // A plan is refused unless its kPlanSection value is an object.
    const QJsonValue section = root.value.value(QLatin1String(kPlanSection));
    if (!section.isObject())
        return Result<LicenceProfile>::refused(
            QCoreApplication::translate("Files", "This plan carries no licence profile."));
    return fromJson(section.toObject());
}

QByteArray write(const LicenceProfile &licence)
{
    return QJsonDocument(toJson(licence)).toJson(QJsonDocument::Indented);
}

Result<std::optional<LicenceProfile>> readFromPlan(const QByteArray &json)
{
    // Unlike read, bytes that fail to parse or are not an object give no profile instead of a
    // refusal. A plan without the section also gives none. Only a section that is not an object,
    // or that fromJson refuses, is refused.
    const QJsonDocument parsed = QJsonDocument::fromJson(json);
    if (!parsed.isObject() || !parsed.object().contains(QLatin1String(kPlanSection)))
        return {std::nullopt};
    const QJsonValue section = parsed.object().value(QLatin1String(kPlanSection));
    if (!section.isObject())
        return Result<std::optional<LicenceProfile>>::refused(QCoreApplication::translate(
            "Files", "\"licence\" must be an object: the plan's licence profile."));
    const Result<LicenceProfile> licence = fromJson(section.toObject());
    if (!licence.ok())
        return Result<std::optional<LicenceProfile>>::refused(licence.error);
    return {licence.value};
}

namespace {

// A profile is a few kilobytes; a plan that carries one is read within a plan's own limit.
constexpr qint64 kProfileReadLimit = 1 << 20;

} // namespace

// A refusal from readWholeFile is returned as it is. Only a refusal from read gets the path put
// before it.
Result<LicenceProfile> load(const QString &path)
{
    const Result<QByteArray> bytes = readWholeFile(path, kProfileReadLimit);
    if (!bytes.ok())
        return Result<LicenceProfile>::refused(bytes.error);
    const Result<LicenceProfile> licence = read(bytes.value);
    if (!licence.ok())
        return Result<LicenceProfile>::refused(
            QStringLiteral("%1: %2").arg(displayPath(path), licence.error));
    return licence;
}

Result<std::optional<LicenceProfile>> loadFromPlan(const QString &planPath)
{
    // Only a JSON plan can carry a profile. Other formats give none without reading the file.
    if (DocumentFile::formatOf(planPath) != DocumentFile::Format::Json)
        return {std::nullopt};
    // The plan's own read limit applies here, not kProfileReadLimit.
    const Result<QByteArray> bytes =
        readWholeFile(planPath, DocumentFile::readLimit(DocumentFile::Format::Json));
    if (!bytes.ok())
        return Result<std::optional<LicenceProfile>>::refused(bytes.error);
    const Result<std::optional<LicenceProfile>> licence = readFromPlan(bytes.value);
    if (!licence.ok())
        return Result<std::optional<LicenceProfile>>::refused(
            QStringLiteral("%1: %2").arg(displayPath(planPath), licence.error));
    return licence;
}

} // namespace LicenceFile
