/*
 * Writes a RadioDocument as JSON text laid out by hand and reads one back with strict checks.
 * write builds the text line by line, one channel per line, with its own string quoting, so the
 * layout is the same from save to save. read parses with QJsonDocument, runs RawScan over the raw
 * bytes for what the parser does not report, refuses unknown keys and a wrong format or version,
 * then reads the channels, the two settings objects and the dual-tone groups into a copy through
 * readText. The copy is assigned only after every part, the licence profile included, was taken.
 */
#include "files/jsondocument.h"

#include "codec/documentrules.h"
#include "codec/frequencytext.h"
#include "codec/hextext.h"
#include "codec/listentries.h"
#include "files/displaytext.h"
#include "files/licencefile.h"

#include <QCoreApplication>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSet>

namespace JsonDocument {

namespace {

const QString kFormatKey = QStringLiteral("format");
const QString kVersionKey = QStringLiteral("version");
const QString kChannelsKey = QStringLiteral("channels");
const QString kFunctionOptionsKey = QString::fromLatin1(kFunctionOptionsSection);
const QString kFrequencyModeKey = QString::fromLatin1(kFrequencyModeSection);
const QString kDtmfGroupsKey = QString::fromLatin1(kDtmfGroupsSection);

// Escapes only what JSON requires, the quote, the backslash and control characters below 0x20,
// naming the common ones; every other character, non-ASCII included, is written as it is.
QString quoted(const QString &text)
{
    QString out = QStringLiteral("\"");
    for (QChar c : text) {
        switch (c.unicode()) {
        case u'"':
            out += QStringLiteral("\\\"");
            break;
        case u'\\':
            out += QStringLiteral("\\\\");
            break;
        case u'\n':
            out += QStringLiteral("\\n");
            break;
        case u'\r':
            out += QStringLiteral("\\r");
            break;
        case u'\t':
            out += QStringLiteral("\\t");
            break;
        default:
            if (c.unicode() < 0x20)
                out += QStringLiteral("\\u%1").arg(c.unicode(), 4, 16, QLatin1Char('0'));
            else
                out += c;
        }
    }
    return out + QLatin1Char('"');
}

QString member(const QString &key, const QString &value)
{
    return quoted(key) + QStringLiteral(": ") + quoted(value);
}

// Lays out a settings block one member per line in enum order, indented four spaces, with the
// closing brace at two so it sits as a member of the top object; every field is written, even an
// empty one.
template<typename Field, int N>
QString fieldsObject(const FieldTexts<Field, N> &texts, const FieldInfo &(*info)(Field))
{
    QStringList lines;
    for (int i = 0; i < N; ++i) {
        const auto f = static_cast<Field>(i);
        lines << QStringLiteral("    ") + member(info(f).jsonKey, texts[f]);
    }
    return QStringLiteral("{\n") + lines.join(QStringLiteral(",\n")) + QStringLiteral("\n  }");
}

// --- reading ---------------------------------------------------------------------------------

// Why a value was refused, naming the entry it was likely meant to be (the classic mix-up is "0FF",
// with a zero, and "OFF", with the letter O).
QString refusal(const QString &where, const QJsonValue &value, const QStringList &entries = {})
{
    if (!value.isString())
        return QCoreApplication::translate("Files", "%1: the value must be a text in quotes.").arg(where);
    const QString text = value.toString();
    QString message = QCoreApplication::translate("Files", "%1: \"%2\" is not a value the editor can hold.")
                          .arg(where, displayText(text));
    // The suggestion is added only when entriesMeant finds an entry for the text.
    if (const QString meant = entriesMeant(entries, text); !meant.isEmpty())
        message += QCoreApplication::translate("Files", " Did you mean %1?").arg(meant);
    return message;
}

// A JSON value as a document would spell it (7, 1.5, "1", null, [2]), fit for a message.
QString asWritten(const QJsonValue &value)
{
    // The value is wrapped in a one-element array because QJsonDocument writes only arrays and
    // objects; the brackets are then cut off, so 1.5 becomes [1.5] and then 1.5.
    const QByteArray wrapped = QJsonDocument(QJsonArray{value}).toJson(QJsonDocument::Compact);
    return displayText(QString::fromUtf8(wrapped.mid(1, wrapped.size() - 2)));
}

Status unknownKeys(const QJsonObject &object, const QStringList &known, const QString &where)
{
    // Stops at the first key, in the object's key order, that known does not list; keys must match
    // exactly, case included.
    for (auto it = object.begin(); it != object.end(); ++it) {
        if (!known.contains(it.key()))
            return Status::refused(QCoreApplication::translate("Files", "%1: unknown key \"%2\".")
                                       .arg(where, displayText(it.key())));
    }
    return {};
}

// One display text under the field's key: a text in quotes, completed when it is a frequency, and
// one the field can hold.
template<typename Accepts>
Result<QString> readText(const QJsonValue &value, const QString &place, const FieldInfo &fi, Accepts accepts)
{
    if (!value.isString())
        return Result<QString>::refused(refusal(place, value));
    QString text = value.toString();
    // A frequency is checked and completed before accepts sees it, so accepts always judges the
    // form that is stored.
    if (fi.isFrequency()) {
        const Result<QString> pointed = Frequency::decimalText(text);
        if (!pointed.ok()) {
            return Result<QString>::refused(
                QCoreApplication::translate("Files", "%1: \"%2\" is not a frequency: %3.")
                    .arg(place, displayText(text), pointed.error));
        }
        text = normalizeFrequencyText(pointed.value);
    }
    // A refused free-text field gets the channel-name message; a refused list field gets the
    // message that names the entry it was likely meant to be.
    if (!accepts(text) && fi.freeText) {
        return Result<QString>::refused(
            QCoreApplication::translate(
                "Files", "%1: \"%2\" is not a channel name (at most %3 characters, no tabs or line breaks).")
                .arg(place, displayText(text))
                .arg(kChannelNameLength));
    }
    if (!accepts(text))
        return Result<QString>::refused(refusal(place, value, fi.entries));
    return {text};
}

// Reads the subset of fields present in object into texts. Frequencies are completed first.
template<typename Field, int N>
Status readFields(const QJsonObject &object, const QString &where, const FieldInfo &(*info)(Field),
                  bool (*accepts)(Field, const QString &), FieldTexts<Field, N> &texts)
{
    // Known keys come from every field's jsonKey, so an unknown key refuses the whole object
    // before any field is read.
    QStringList known;
    for (int i = 0; i < N; ++i)
        known << info(static_cast<Field>(i)).jsonKey;
    if (const Status e = unknownKeys(object, known, where); !e.ok())
        return e;
    for (int i = 0; i < N; ++i) {
        const auto f = static_cast<Field>(i);
        const FieldInfo &fi = info(f);
        // A field left out keeps what texts already held, so a document may give only some
        // settings.
        if (!object.contains(fi.jsonKey))
            continue;
        const Result<QString> text =
            readText(object.value(fi.jsonKey), QStringLiteral("%1, \"%2\"").arg(where, fi.jsonKey), fi,
                     [&](const QString &t) { return accepts(f, t); });
        if (!text.ok())
            return Status::refused(text.error);
        texts[f] = text.value;
    }
    return {};
}

// A settings object under key, when the document has one.
template<typename Field, int N>
Status readSection(const QJsonObject &root, const QString &key, const QString &where,
                   const FieldInfo &(*info)(Field), bool (*accepts)(Field, const QString &),
                   FieldTexts<Field, N> &texts)
{
    // A missing section leaves the settings as they were; one present but not an object is
    // refused.
    if (!root.contains(key))
        return {};
    if (!root.value(key).isObject())
        return Status::refused(QCoreApplication::translate("Files", "\"%1\" must be an object.").arg(key));
    return readFields(root.value(key).toObject(), where, info, accepts, texts);
}

Status readChannels(const QJsonValue &value, ChannelTable &table)
{
    if (!value.isArray())
        return Status::refused(
            QCoreApplication::translate("Files", "\"channels\" must be a list of channels."));
    // Known keys come from every column, column 0 included, although the loop below reads columns
    // from 1.
    QStringList known;
    for (int c = 0; c < kChannelColumnCount; ++c)
        known << OptionLists::channelColumn(static_cast<ChannelColumn>(c)).jsonKey;
    QSet<int> seen;
    const QJsonArray channels = value.toArray();
    for (qsizetype i = 0; i < channels.size(); ++i) {
        const QString entry = QCoreApplication::translate("Files", "Channel entry %1").arg(i + 1);
        if (!channels.at(i).isObject())
            return Status::refused(QCoreApplication::translate("Files", "%1 must be an object.").arg(entry));
        const QJsonObject object = channels.at(i).toObject();
        const QJsonValue number = object.value(QStringLiteral("channel"));
        // A missing or non-numeric "channel" reads as -1 and fails the range check. JSON numbers
        // are doubles, so 5.0 is taken as channel 5, while 5.5 or "5" are refused.
        const double n = number.toDouble(-1);
        if (!number.isDouble() || n < 1 || n > kChannelCount || n != static_cast<int>(n)) {
            return Status::refused(
                QCoreApplication::translate("Files", "%1: \"channel\" must be a channel number from 1 to %2.")
                    .arg(entry)
                    .arg(kChannelCount));
        }
        const int row = static_cast<int>(n);
        // A channel given twice is refused, so no entry silently replaces another.
        if (seen.contains(row))
            return Status::refused(
                QCoreApplication::translate("Files", "Channel %1 is listed twice.").arg(row));
        seen.insert(row);
        const QString where = QCoreApplication::translate("Files", "Channel %1").arg(row);
        if (const Status e = unknownKeys(object, known, where); !e.ok())
            return e;
        // A column left out of an entry keeps the table's current text, except the name, which is
        // cleared; channels not listed at all are left as they were.
        for (int c = 1; c < kChannelColumnCount; ++c) {
            const auto column = static_cast<ChannelColumn>(c);
            const FieldInfo &fi = OptionLists::channelColumn(column);
            if (!object.contains(fi.jsonKey)) {
                // Names are written only when there is one: a channel listed without one has none.
                if (column == ChannelColumn::Name)
                    table.setText(row, column, QString());
                continue;
            }
            const Result<QString> text =
                readText(object.value(fi.jsonKey), QStringLiteral("%1, \"%2\"").arg(where, fi.jsonKey), fi,
                         [&](const QString &t) { return DocumentRules::channelCellAccepts(column, t); });
            if (!text.ok())
                return Status::refused(text.error);
            table.setText(row, column, text.value);
        }
    }
    return {};
}

Status readGroups(const QJsonValue &value, DtmfGroups &groups)
{
    // Fewer than kDtmfGroupCount codes is allowed; groups past the list's end keep their current
    // codes.
    if (!value.isArray() || value.toArray().size() > kDtmfGroupCount)
        return Status::refused(
            QCoreApplication::translate("Files", "\"dtmf_groups\" must be a list of at most %1 codes.")
                .arg(kDtmfGroupCount));
    const QJsonArray array = value.toArray();
    for (qsizetype i = 0; i < array.size(); ++i) {
        const QString where = QCoreApplication::translate("Files", "Dual audio group %1").arg(i + 1);
        if (!array.at(i).isString())
            return Status::refused(refusal(where, array.at(i)));
        const QString code = array.at(i).toString();
        if (!DocumentRules::isDtmfCode(code)) {
            return Status::refused(
                QCoreApplication::translate(
                    "Files", "%1: \"%2\" is not a dual-tone code (at most 7 of 0-9, A, B, C, D, * and #).")
                    .arg(where, displayText(code)));
        }
        groups[static_cast<size_t>(i)] = code;
    }
    return {};
}

// --- what the parser does not say ---------------------------------------------------------------

// The parser keeps the last of two members with the same key and turns a lone surrogate ("\ud800")
// into a replacement character, so a document that says two things, or holds half a character,
// would be taken as something it does not say. This walks the raw text of a document the parser
// has taken and finds both; it stays within the text whatever the text holds.
class RawScan {
public:
    // Holds a reference, so json must outlive the scan; read passes its own argument.
    explicit RawScan(const QByteArray &json) : m_json(json) {}

    // Refused at the first key given twice or half a character.
    Status run()
    {
        // Strings are read whole by string(), so braces, commas and quotes inside a string never
        // move the frames or the key state.
        while (m_at < m_json.size()) {
            const char c = m_json.at(m_at);
            if (c == '"') {
                if (const Status e = string(); !e.ok())
                    return e;
                continue;
            }
            ++m_at;
            if (c == '\n') {
                ++m_line;
            } else if (c == '{' || c == '[') {
                // Opening an object or list pushes a frame that remembers the key it is the value
                // of; an object expects a key first, a list never does.
                m_frames.push_back({c == '{', c == '{', m_key.isEmpty() ? QString() : m_key, {}, 0});
                m_key.clear();
            } else if ((c == '}' || c == ']') && !m_frames.isEmpty()) {
                m_frames.pop_back();
                m_key.clear();
            } else if (c == ',' && !m_frames.isEmpty()) {
                Frame &frame = m_frames.last();
                // After a comma an object expects its next key again, and a list counts its next
                // entry.
                frame.expectKey = frame.object;
                ++frame.entry;
                m_key.clear();
            }
        }
        return {};
    }

private:
    struct Frame {
        bool object;
        bool expectKey;
        QString key;           // of the member this object or list is the value of; "" for the top
        QSet<QByteArray> keys; // an object's keys so far, as UTF-8
        int entry;             // a list's place, from 0
    };

    // Where the member being read is, as the other refusals name it.
    QString where() const
    {
        // Depth counts open frames: 1 is the top object, 2 a member object such as
        // function_options, 3 an object in a list in the top, such as one channel entry; anything
        // else falls back to the line.
        const qsizetype depth = m_frames.size();
        if (depth == 1)
            return QStringLiteral("Document");
        const Frame &parent = m_frames.at(depth - 2);
        if (depth == 3 && parent.key == kChannelsKey)
            return QCoreApplication::translate("Files", "Channel entry %1").arg(parent.entry + 1);
        if (depth == 2 && m_frames.last().key == kFunctionOptionsKey)
            return QCoreApplication::translate("Files", "Function options");
        if (depth == 2 && m_frames.last().key == kFrequencyModeKey)
            return QCoreApplication::translate("Files", "Frequency mode");
        return QCoreApplication::translate("Files", "Line %1").arg(m_line);
    }

    // Reads the string at m_at: a key when the object expects one, else a value.
    Status string()
    {
        const int line = m_line;
        QByteArray text; // as UTF-8, escapes decoded, so that "r\u0078" is the key "rx"
        QString lone;
        // Stops at the next quote not taken by an escape, or at the end of the bytes; an escaped
        // quote is consumed with its backslash, so it never ends the string.
        for (++m_at; m_at < m_json.size() && m_json.at(m_at) != '"'; ++m_at) {
            if (m_json.at(m_at) != '\\') {
                text += m_json.at(m_at);
                continue;
            }
            // A backslash as the last byte ends the string without reading past the bytes.
            if (++m_at == m_json.size())
                break;
            const char escape = m_json.at(m_at);
            if (escape != 'u') {
                static const QByteArray kEscapes = "b\bf\fn\nr\rt\t";
                const qsizetype named = kEscapes.indexOf(escape);
                // kEscapes holds each escape letter followed by its character, so only an even
                // index is a letter: 'n' at index 4 gives the newline at 5. Any other escaped byte
                // stands for itself.
                text += named >= 0 && named % 2 == 0 ? kEscapes.at(named + 1) : escape; // \" \\ \/
                continue;
            }
            // hexUnit reads the four digits after the u; m_at then sits on the last of them, and
            // the loop's increment steps past it.
            const char16_t unit = hexUnit(m_at + 1);
            m_at += 4;
            // A high surrogate followed at once by an escaped low surrogate is one character,
            // stored as its UTF-8 bytes; m_at then moves past the second escape's six characters.
            if (QChar::isHighSurrogate(unit) && m_json.mid(m_at + 1, 2) == "\\u" &&
                QChar::isLowSurrogate(hexUnit(m_at + 3))) {
                const char16_t pair[] = {unit, hexUnit(m_at + 3)};
                text += QString(reinterpret_cast<const QChar *>(pair), 2).toUtf8();
                m_at += 6;
            } else if (QChar::isSurrogate(unit)) {
                // Only the first lone surrogate is recorded for the message; a placeholder byte
                // keeps the text going until the string ends and is refused.
                if (lone.isEmpty())
                    lone = QStringLiteral("\\u%1").arg(static_cast<int>(unit), 4, 16, QLatin1Char('0'));
                text += '?';
            } else {
                text += QString(QChar(unit)).toUtf8();
            }
        }
        ++m_at; // the closing quote
        const bool isKey = !m_frames.isEmpty() && m_frames.last().expectKey;
        // For a key the name shown is the key itself; for a value it is the key the value belongs
        // to.
        const QString shownKey = displayText(QString::fromUtf8(isKey ? text : m_key.toUtf8()));
        if (!lone.isEmpty()) {
            const QString place =
                isKey || m_key.isEmpty() ? where() : QStringLiteral("%1, \"%2\"").arg(where(), shownKey);
            return Status::refused(
                QCoreApplication::translate("Files", "%1: %2 (line %3) is half of a character, not text: a "
                                                     "surrogate escape needs its partner.")
                    .arg(place, lone)
                    .arg(line));
        }
        if (!isKey)
            return {};
        Frame &frame = m_frames.last();
        // Keys are compared after escapes are decoded, so a key spelled with an escape still
        // counts as given twice.
        if (frame.keys.contains(text)) {
            return Status::refused(QCoreApplication::translate(
                                       "Files", "%1: the key \"%2\" is given twice (line %3); give each key "
                                                "once.")
                                       .arg(where(), shownKey)
                                       .arg(line));
        }
        frame.keys.insert(text);
        // The object now expects a value until the next comma; m_key names it for messages and for
        // any frame the value opens.
        frame.expectKey = false;
        m_key = QString::fromUtf8(text);
        return {};
    }

    char16_t hexUnit(qsizetype at) const
    {
        // A negative digit value counts as zero and reading stops at the end of the bytes, so an
        // escape cut short yields a smaller unit instead of reading outside json.
        char16_t unit = 0;
        for (qsizetype i = at; i < at + 4 && i < m_json.size(); ++i)
            unit = static_cast<char16_t>(unit * 16 +
                                         std::max(0, HexText::digitValue(QLatin1Char(m_json.at(i)))));
        return unit;
    }

    const QByteArray &m_json;
    // Index of the next byte to scan.
    qsizetype m_at = 0;
    // Counts newlines outside strings, from 1.
    int m_line = 1;
    // Open objects and lists, innermost last.
    QList<Frame> m_frames;
    QString m_key; // of the member whose value comes next
};

} // namespace

// Always the same layout: format and version first, then every channel from 1 to kChannelCount,
// each a one-line object that opens with its number, then the two settings objects, the dual-tone
// groups and, when not empty, the licence profile in compact form under LicenceFile's plan key.
QByteArray write(const RadioDocument &document, const LicenceProfile &licence)
{
    QString out;
    out += QStringLiteral("{\n  \"format\": \"%1\",\n  \"version\": %2,\n  \"channels\": [\n")
               .arg(QLatin1String(kFormat))
               .arg(kVersion);
    QStringList channels;
    for (int row = 1; row <= kChannelCount; ++row) {
        QStringList members{QStringLiteral("\"channel\": %1").arg(row)};
        for (int c = 1; c < kChannelColumnCount; ++c) {
            const auto column = static_cast<ChannelColumn>(c);
            const QString &text = document.channels.cell(row, column);
            // Most channels have no name; leaving the key out keeps the lines as they were.
            if (column == ChannelColumn::Name && text.isEmpty())
                continue;
            members << member(OptionLists::channelColumn(column).jsonKey, text);
        }
        channels << QStringLiteral("    { ") + members.join(QStringLiteral(", ")) + QStringLiteral(" }");
    }
    out += channels.join(QStringLiteral(",\n")) + QStringLiteral("\n  ],\n");
    out += QStringLiteral("  \"function_options\": ") +
           fieldsObject(document.functionOptions, &OptionLists::functionOption) + QStringLiteral(",\n");
    out += QStringLiteral("  \"frequency_mode\": ") +
           fieldsObject(document.frequencyMode, &OptionLists::frequencyModeField) + QStringLiteral(",\n");
    QStringList groups;
    // Each group's code is written as a text, an empty one as "".
    for (const QString &code : document.dtmfGroups)
        groups << quoted(code);
    out += QStringLiteral("  \"dtmf_groups\": [ ") + groups.join(QStringLiteral(", ")) + QStringLiteral(" ]");
    if (!licence.isEmpty())
        out += QStringLiteral(",\n  \"%1\": ").arg(QLatin1String(LicenceFile::kPlanSection)) +
               QString::fromUtf8(QJsonDocument(LicenceFile::toJson(licence)).toJson(QJsonDocument::Compact));
    out += QStringLiteral("\n}\n");
    return out.toUtf8();
}

Status read(const QByteArray &json, RadioDocument &document)
{
    QJsonParseError parseError;
    // A syntax error is reported with the parser's own words and character offset.
    const QJsonDocument parsed = QJsonDocument::fromJson(json, &parseError);
    if (parseError.error != QJsonParseError::NoError) {
        return Status::refused(
            QCoreApplication::translate("Files", "Not a JSON document: %1 at character %2.")
                .arg(parseError.errorString())
                .arg(parseError.offset));
    }
    if (!parsed.isObject())
        return Status::refused(QCoreApplication::translate(
            "Files", "Not a radioprog document: the top level must be an object."));
    // Runs before anything is read, so a document with a repeated key or half a character is
    // refused whole.
    if (const Status e = RawScan(json).run(); !e.ok())
        return e;
    const QJsonObject root = parsed.object();
    if (const Status e =
            unknownKeys(root,
                        {kFormatKey, kVersionKey, kChannelsKey, kFunctionOptionsKey, kFrequencyModeKey,
                         kDtmfGroupsKey, QString::fromLatin1(LicenceFile::kPlanSection)},
                        QStringLiteral("Document"));
        !e.ok())
        return e;
    // Format and version may be left out; when present they must match. A non-string format reads
    // as "" and a non-numeric version as -1, and asWritten shows the version as the document
    // spelled it.
    if (root.contains(kFormatKey) && root.value(kFormatKey).toString() != QLatin1String(kFormat))
        return Status::refused(
            QCoreApplication::translate("Files", "Not a radioprog document: \"format\" must be \"%1\".")
                .arg(QLatin1String(kFormat)));
    if (root.contains(kVersionKey) && root.value(kVersionKey).toDouble(-1) != kVersion) {
        return Status::refused(QCoreApplication::translate(
                                   "Files", "This document has version %1; this radioprog reads version %2.")
                                   .arg(asWritten(root.value(kVersionKey)))
                                   .arg(kVersion));
    }

    // Everything is read into a copy, so that a refusal half-way changes nothing.
    RadioDocument result = document;
    if (root.contains(kChannelsKey)) {
        if (const Status e = readChannels(root.value(kChannelsKey), result.channels); !e.ok())
            return e;
    }
    if (const Status e = readSection(
            root, kFunctionOptionsKey, QCoreApplication::translate("Files", "Function options"),
            &OptionLists::functionOption, &DocumentRules::functionOptionAccepts, result.functionOptions);
        !e.ok())
        return e;
    if (const Status e = readSection(
            root, kFrequencyModeKey, QCoreApplication::translate("Files", "Frequency mode"),
            &OptionLists::frequencyModeField, &DocumentRules::frequencyModeAccepts, result.frequencyMode);
        !e.ok())
        return e;
    if (root.contains(kDtmfGroupsKey)) {
        if (const Status e = readGroups(root.value(kDtmfGroupsKey), result.dtmfGroups); !e.ok())
            return e;
    }
    // The licence profile is only checked here for whether it can be read; it is not stored in the
    // document.
    if (const Result<std::optional<LicenceProfile>> licence = LicenceFile::readFromPlan(json); !licence.ok())
        return Status::refused(licence.error);
    // The caller's document changes only here, after every part has been taken.
    document = result;
    return {};
}

} // namespace JsonDocument
