#include "files/csvdocument.h"

#include "codec/documentrules.h"
#include "codec/frequencytext.h"
#include "codec/listentries.h"
#include "codec/tonetable.h"
#include "files/csvtokenizer.h"
#include "files/displaytext.h"

#include <QCoreApplication>
#include <QHash>
#include <QMap>
#include <algorithm>
#include <optional>

namespace CsvDocument {

namespace {

// Whether a spreadsheet opening the file would run the cell as a formula, or the cell would read
// back as one textCell() guarded. Blanks in front do not keep every spreadsheet from it.
bool needsGuard(QStringView text)
{
    while (text.startsWith(u'\''))
        text = text.mid(1);
    if (text.startsWith(u'\t') || text.startsWith(u'\r'))
        return true;
    while (!text.isEmpty() &&
           (text.front() == u' ' || text.front() == u'\t' || text.front() == u'\r' || text.front() == u'\n'))
        text = text.mid(1);
    return !text.isEmpty() && QStringView(u"=+-@").contains(text.front());
}

} // namespace

QString textCell(const QString &text)
{
    return needsGuard(text) ? QLatin1Char('\'') + text : text;
}

QString textOfCell(const QString &cell)
{
    return cell.startsWith(QLatin1Char('\'')) && needsGuard(QStringView(cell).mid(1)) ? cell.mid(1) : cell;
}

namespace {

const QStringList &header()
{
    static const QStringList h =
        QStringLiteral("Location,Name,Frequency,Duplex,Offset,Tone,rToneFreq,cToneFreq,DtcsCode,"
                       "DtcsPolarity,RxDtcsCode,CrossMode,Mode,TStep,Skip,Power,Comment,URCALL,"
                       "RPT1CALL,RPT2CALL,DVCODE,BusyLockout,SilentMode,RxSignaling,TxStartSignaling,"
                       "TxEndSignaling")
            .split(QLatin1Char(','));
    return h;
}

// radioprog's own columns and the grid columns they hold.
struct OwnColumn {
    const char *name;
    ChannelColumn column;
};
constexpr OwnColumn kOwnColumns[] = {{"BusyLockout", ChannelColumn::BusyLockout},
                                     {"SilentMode", ChannelColumn::SilentMode},
                                     {"RxSignaling", ChannelColumn::RxSignaling},
                                     {"TxStartSignaling", ChannelColumn::TxStartSignaling},
                                     {"TxEndSignaling", ChannelColumn::TxEndSignaling}};

constexpr quint64 kDuplexReach = 70ull * Frequency::kCountsPerMHz; // beyond it a pair is a split

// A 10 Hz count as megahertz with six decimals, by integer arithmetic.
QString sixDecimals(quint64 count)
{
    return QStringLiteral("%1.%2")
        .arg(count / Frequency::kCountsPerMHz)
        .arg((count % Frequency::kCountsPerMHz) * 10, 6, 10, QLatin1Char('0'));
}

// --- the tone columns -----------------------------------------------------------------------------
// Other tools spread a channel's two tone sides over seven columns. These tables are the whole
// mapping: write() picks the first mode whose sides fit the channel, read() takes the sides of the
// mode a row names, each from the columns the same tables name.

enum class Side { None, Tone, Dcs };
enum Direction { Transmit = 0, Receive = 1 };

struct SideColumns {
    Side side;
    const char *crossName;  // its name in CrossMode ("Tone->DTCS")
    const char *columns[2]; // its value when transmitting, when receiving
};
constexpr SideColumns kSideColumns[] = {
    {Side::Tone, "Tone", {"rToneFreq", "cToneFreq"}},
    {Side::Dcs, "DTCS", {"DtcsCode", "RxDtcsCode"}},
};
// Each side's DCS polarity is one letter of this column, the transmit side's first.
constexpr char kPolarityColumn[] = "DtcsPolarity";
constexpr char kModeColumn[] = "Tone";
constexpr char kCrossColumn[] = "CrossMode";

struct ToneMode {
    const char *name; // in the Tone column
    Side sides[2];    // transmit, receive
    // One tone or code both ways (each way with its own polarity), written to both columns and
    // read from the one the other tools keep it in.
    bool oneValue;
    Direction readFrom;
};
constexpr ToneMode kToneModes[] = {
    {"Tone", {Side::Tone, Side::None}, false, Transmit},
    {"TSQL", {Side::Tone, Side::Tone}, true, Receive},
    {"DTCS", {Side::Dcs, Side::Dcs}, true, Transmit},
};
// Every other pair of sides, named in CrossMode.
constexpr char kCrossMode[] = "Cross";

// The seven columns in the header's order, as write() fills a row with no tones.
const QList<std::pair<const char *, QString>> &unusedToneColumns()
{
    static const QList<std::pair<const char *, QString>> columns = {
        {kModeColumn, QString()},
        {"rToneFreq", QStringLiteral("88.5")},
        {"cToneFreq", QStringLiteral("88.5")},
        {"DtcsCode", QStringLiteral("023")},
        {kPolarityColumn, QStringLiteral("NN")},
        {"RxDtcsCode", QStringLiteral("023")},
        {kCrossColumn, QStringLiteral("Tone->Tone")},
    };
    return columns;
}

const SideColumns &columnsOf(Side side)
{
    return side == Side::Tone ? kSideColumns[0] : kSideColumns[1];
}

// A tone cell's side: "0FF" none, "D023N" a code, "88.5HZ" a tone.
Side sideOf(const QString &tone)
{
    if (tone.isEmpty() || tone == QStringLiteral("0FF") || tone == QStringLiteral("OFF"))
        return Side::None;
    return tone.startsWith(QLatin1Char('D')) ? Side::Dcs : Side::Tone;
}
// What the side's column holds: "88.5HZ" -> "88.5", "D023N" -> "023".
QString columnValueOf(const QString &tone)
{
    return sideOf(tone) == Side::Dcs ? tone.mid(1, 3) : tone.chopped(2);
}
QChar dcsPolarity(const QString &tone)
{
    return tone.endsWith(QLatin1Char('I')) ? QLatin1Char('R') : QLatin1Char('N');
}

// The seven tone columns of a channel, in the header's order. encode: what the channel transmits;
// decode: what opens its squelch.
QStringList toneColumns(const QString &encode, const QString &decode)
{
    QList<std::pair<const char *, QString>> columns = unusedToneColumns();
    auto column = [&](const char *name) -> QString & {
        return std::find_if(columns.begin(), columns.end(),
                            [&](const auto &c) { return qstrcmp(c.first, name) == 0; })
            ->second;
    };
    const QString tones[2] = {encode, decode};
    const Side sides[2] = {sideOf(encode), sideOf(decode)};
    if (sides[Transmit] != Side::None || sides[Receive] != Side::None) {
        const ToneMode *mode =
            std::find_if(std::begin(kToneModes), std::end(kToneModes), [&](const ToneMode &m) {
                return m.sides[Transmit] == sides[Transmit] && m.sides[Receive] == sides[Receive] &&
                       (!m.oneValue ||
                        (sides[Transmit] == Side::Dcs ? columnValueOf(encode) == columnValueOf(decode)
                                                      : encode == decode));
            });
        column(kModeColumn) = QLatin1String(mode == std::end(kToneModes) ? kCrossMode : mode->name);
        QString cross, polarity;
        for (Direction way : {Transmit, Receive}) {
            if (way == Receive)
                cross += QStringLiteral("->");
            polarity += sides[way] == Side::Dcs ? dcsPolarity(tones[way]) : QLatin1Char('N');
            if (sides[way] == Side::None)
                continue;
            cross += QLatin1String(columnsOf(sides[way]).crossName);
            column(columnsOf(sides[way]).columns[way]) = columnValueOf(tones[way]);
        }
        column(kPolarityColumn) = polarity;
        if (mode == std::end(kToneModes))
            column(kCrossColumn) = cross;
    }
    QStringList values;
    for (const auto &c : columns)
        values << c.second;
    return values;
}

} // namespace

QString channelsLeftOut(const RadioDocument &document)
{
    // Each with the reason that holds for it: a channel that has a frequency the radio cannot store
    // is not one "without" a frequency.
    QStringList without, unstorable, receiveOnly;
    for (int row = 1; row <= kChannelCount; ++row) {
        if (!document.channels.isInUse(row))
            continue;
        const QString &rx = document.channels.cell(row, ChannelColumn::Receive);
        const QString &tx = document.channels.cell(row, ChannelColumn::Transmit);
        const QString shown = QStringLiteral("%1 (%2)");
        if (rx.isEmpty())
            without << QString::number(row);
        else if (!Frequency::countOf(rx).ok())
            unstorable << shown.arg(row).arg(displayText(rx));
        else if (!tx.isEmpty() && !Frequency::countOf(tx).ok())
            receiveOnly << shown.arg(row).arg(displayText(tx));
    }
    const QString largest = Frequency::shortestMHz(Frequency::kMaxCount);
    QStringList notes;
    if (!without.isEmpty()) {
        notes << QCoreApplication::translate(
                     "Files", "Left out of the CSV file, since a row needs a receive frequency: "
                              "channels without one (%1).")
                     .arg(without.join(QStringLiteral(", ")));
    }
    if (!unstorable.isEmpty()) {
        notes << QCoreApplication::translate("Files",
                                             "Left out of the CSV file, since their receive frequency is not "
                                             "a number of MHz up to %1: channels %2.")
                     .arg(largest, unstorable.join(QStringLiteral(", ")));
    }
    if (!receiveOnly.isEmpty()) {
        notes << QCoreApplication::translate("Files",
                                             "Written as receive only (Duplex off), since their transmit "
                                             "frequency is not a number of MHz up to %1: channels %2.")
                     .arg(largest, receiveOnly.join(QStringLiteral(", ")));
    }
    return notes.join(QLatin1Char('\n'));
}

QByteArray write(const RadioDocument &document)
{
    const ChannelTable &table = document.channels;
    QString out = header().join(QLatin1Char(',')) + QStringLiteral("\r\n");
    for (int row = 1; row <= kChannelCount; ++row) {
        const Frequency::Count rx = Frequency::countOf(table.cell(row, ChannelColumn::Receive));
        if (!rx.ok())
            continue;
        const QString &txText = table.cell(row, ChannelColumn::Transmit);
        const Frequency::Count tx = Frequency::countOf(txText);
        QString duplex, offset = sixDecimals(0);
        if (!tx.ok()) {
            duplex = QStringLiteral("off");
        } else if (tx.value == rx.value) {
        } else if (qint64(tx.value) - qint64(rx.value) > 0 && tx.value - rx.value <= kDuplexReach) {
            duplex = QStringLiteral("+");
            offset = sixDecimals(tx.value - rx.value);
        } else if (tx.value < rx.value && rx.value - tx.value <= kDuplexReach) {
            duplex = QStringLiteral("-");
            offset = sixDecimals(rx.value - tx.value);
        } else {
            duplex = QStringLiteral("split");
            offset = sixDecimals(tx.value);
        }
        QStringList fields{QString::number(row), textCell(table.cell(row, ChannelColumn::Name)),
                           sixDecimals(rx.value), duplex, offset};
        fields << toneColumns(table.cell(row, ChannelColumn::Encode), table.cell(row, ChannelColumn::Decode));
        fields << QStringList{
            table.cell(row, ChannelColumn::Bandwidth) == QStringLiteral("Narrow") ? QStringLiteral("NFM")
                                                                                  : QStringLiteral("FM"),
            QStringLiteral("5.00"),
            table.cell(row, ChannelColumn::Scan) == QStringLiteral("OFF") ? QStringLiteral("S") : QString(),
            table.cell(row, ChannelColumn::Power) == QStringLiteral("Low") ? QStringLiteral("1.0W")
                                                                           : QStringLiteral("5.0W"),
            QString(),
            QString(),
            QString(),
            QString(),
            QString()};
        for (const OwnColumn &own : kOwnColumns)
            fields << table.cell(row, own.column);
        for (QString &f : fields)
            f = quotedField(f);
        out += fields.join(QLatin1Char(',')) + QStringLiteral("\r\n");
    }
    return out.toUtf8();
}

namespace {

using CsvTokenizer::Record;

// A row of blank cells (",,,,"), what spreadsheets write for a row that was emptied.
bool isEmptyRow(const Record &record)
{
    return std::all_of(record.fields.begin(), record.fields.end(),
                       [](const QString &field) { return field.trimmed().isEmpty(); });
}

// A decimal text as a whole number of units of 10^-decimals, exactly; nullopt when it is not
// digits with at most one point, or has more non-zero decimals than that.
std::optional<quint64> scaled(const QString &text, int decimals, bool *tooFine)
{
    *tooFine = false;
    const QString t = text.trimmed();
    const qsizetype point = t.indexOf(QLatin1Char('.'));
    const QString whole = point < 0 ? t : t.left(point);
    QString fraction = point < 0 ? QString() : t.mid(point + 1);
    if ((whole.isEmpty() && fraction.isEmpty()) || whole.size() > 12)
        return std::nullopt;
    for (QChar c : whole + fraction) {
        if (!c.isDigit() || c.unicode() > u'9')
            return std::nullopt;
    }
    while (fraction.size() > decimals) {
        if (fraction.back() != QLatin1Char('0')) {
            *tooFine = true;
            return std::nullopt;
        }
        fraction.chop(1);
    }
    fraction = fraction.leftJustified(decimals, QLatin1Char('0'));
    quint64 unit = 1;
    for (int d = 0; d < decimals; ++d)
        unit *= 10;
    return (whole.isEmpty() ? 0 : whole.toULongLong()) * unit + (decimals ? fraction.toULongLong() : 0);
}

// Columns whose cells are dropped: a text in them that is not UTF-8 harms nothing.
bool isDroppedColumn(const QString &name)
{
    static const QStringList dropped = {QStringLiteral("TStep"),    QStringLiteral("Comment"),
                                        QStringLiteral("URCALL"),   QStringLiteral("RPT1CALL"),
                                        QStringLiteral("RPT2CALL"), QStringLiteral("DVCODE")};
    return dropped.contains(name) || !header().contains(name);
}

struct Row {
    int line = 0;
    const QStringList *columns = nullptr; // the header's names
    QHash<QString, QString> cells;        // by header name
    QString value(const char *name) const { return cells.value(QLatin1String(name)); }
    // A blank cell counts as a missing value: spreadsheets keep columns whose cells were emptied.
    bool has(const char *name) const { return !value(name).trimmed().isEmpty(); }
    bool hasColumn(const char *name) const { return columns->contains(QLatin1String(name)); }
};

// A value the row's tone settings need (what names the need: "Tone DTCS"). A file without the
// column may give it in the partner column (a layout with one tone or one code column); a blank
// cell never stands for a value, so the row is refused naming the column.
Result<QString> needed(const Row &r, const char *name, const char *partner, const QString &need)
{
    if (r.has(name))
        return {r.value(name).trimmed()};
    if (!r.hasColumn(name) && partner && r.has(partner))
        return {r.value(partner).trimmed()};
    return Result<QString>::refused(
        QCoreApplication::translate("Files", "%1 needs a value in %2.").arg(need, QLatin1String(name)));
}

// A megahertz text as a count of 10 Hz, or the reason it cannot be one of the editor's frequencies.
Result<quint64> frequencyCount(const QString &text, const QString &what)
{
    const Result<QString> pointed = Frequency::decimalText(text.trimmed());
    if (!pointed.ok()) {
        return Result<quint64>::refused(QCoreApplication::translate("Files", "%1 \"%2\": %3.")
                                            .arg(what, displayText(text), pointed.error));
    }
    bool tooFine = false;
    const std::optional<quint64> c = scaled(pointed.value, 5, &tooFine);
    if (!c) {
        return Result<quint64>::refused(
            tooFine ? QCoreApplication::translate("Files", "%1 %2 is not a whole number of 10 Hz.")
                          .arg(what, displayText(text))
                    : QCoreApplication::translate("Files", "%1 \"%2\" is not a frequency in MHz.")
                          .arg(what, displayText(text)));
    }
    if (*c > Frequency::kMaxCount || *c == 0)
        return Result<quint64>::refused(
            QCoreApplication::translate("Files", "%1 %2 is out of range.").arg(what, displayText(text)));
    return {*c};
}

// A CTCSS tone in hertz, as typing it into a tone cell reads it ("88.5", "100", "88.5 Hz").
Result<QString> toneText(const QString &hz)
{
    const QStringList &entries = ToneTable::entries();
    const int named = entryNamedBy(entries, hz);
    if (named < 1 || named > ToneTable::kCtcssCount) {
        return Result<QString>::refused(
            QCoreApplication::translate("Files", "tone %1 is not in the radio's tone list.")
                .arg(displayText(hz)));
    }
    return {entries.at(named)};
}

Result<QString> dcsText(const QString &code, QChar polarity)
{
    const QString digits = code.trimmed().rightJustified(3, QLatin1Char('0'));
    if (polarity != QLatin1Char('N') && polarity != QLatin1Char('R')) {
        return Result<QString>::refused(
            QCoreApplication::translate("Files", "DCS polarity \"%1\" is not N or R.").arg(polarity));
    }
    const QString text = QStringLiteral("D%1%2").arg(
        digits, polarity == QLatin1Char('R') ? QStringLiteral("I") : QStringLiteral("N"));
    if (!ToneTable::entries().contains(text)) {
        return Result<QString>::refused(
            QCoreApplication::translate("Files", "DCS code %1 is not in the radio's code list.")
                .arg(displayText(code)));
    }
    return {text};
}

// The Decode and Encode cells of a row, from Tone and the columns the tone tables name for it.
Result<std::pair<QString, QString>> tonesOf(const Row &r, QStringList &notes)
{
    using Tones = Result<std::pair<QString, QString>>;
    const QString off = QStringLiteral("0FF");
    const QString mode = r.value(kModeColumn).trimmed();
    if (mode.isEmpty())
        return {std::pair{off, off}};
    if (mode == QStringLiteral("TSQL-R") || mode == QStringLiteral("DTCS-R")) {
        return Tones::refused(QCoreApplication::translate(
                                  "Files", "Tone %1 (reverse squelch) is not something the radio can do.")
                                  .arg(mode));
    }
    const auto modeNamed = [](const QString &name, bool oneValueOnly) -> const ToneMode * {
        for (const ToneMode &m : kToneModes) {
            if (name == QLatin1String(m.name) && (m.oneValue || !oneValueOnly))
                return &m;
        }
        return nullptr;
    };
    const ToneMode *named = modeNamed(mode, false);
    if (!named && mode != QLatin1String(kCrossMode)) {
        return Tones::refused(QCoreApplication::translate(
                                  "Files", "Tone \"%1\" is not one of Tone, TSQL, DTCS, Cross or empty.")
                                  .arg(displayText(mode)));
    }

    QString cross; // a Cross row's sides, transmit side first, as CrossMode writes them
    if (!named) {
        if (r.hasColumn(kCrossColumn)) {
            const Result<QString> given = needed(r, kCrossColumn, nullptr, QStringLiteral("Tone=Cross"));
            if (!given.ok())
                return Tones::refused(given.error);
            cross = given.value;
        } else {
            // The older layout has no CrossMode: its own reader takes every cross row as Tone->Tone,
            // and so does this one, but the user hears of each such row.
            cross = QStringLiteral("Tone->Tone");
        }
        // A CrossMode that names a mode of one value is read as that mode, as other tools do.
        named = modeNamed(cross, true);
    }
    const QString need = mode == QLatin1String(kCrossMode) ? QStringLiteral("Tone=Cross (%1)").arg(cross)
                                                           : QStringLiteral("Tone=%1").arg(mode);

    QString polarity;
    auto polarityOf = [&](Direction way) -> Result<QChar> {
        if (polarity.isEmpty()) {
            const Result<QString> given = needed(r, kPolarityColumn, nullptr, need);
            if (!given.ok())
                return Result<QChar>::refused(given.error);
            polarity = given.value.toUpper();
            if (polarity.size() != 2) {
                polarity.clear();
                return Result<QChar>::refused(
                    QCoreApplication::translate("Files", "DtcsPolarity \"%1\" is not two letters N or R.")
                        .arg(displayText(given.value)));
            }
        }
        return {polarity.at(way)};
    };
    // The value a side's column holds, or its partner's in a file that has one column for both.
    auto valueOf = [&](Side side, Direction way) {
        const SideColumns &columns = columnsOf(side);
        return needed(r, columns.columns[way], columns.columns[1 - way], need);
    };
    auto cellOf = [&](Side side, Direction way, const QString &value) -> Result<QString> {
        if (side == Side::Tone)
            return toneText(value);
        const Result<QChar> p = polarityOf(way);
        return p.ok() ? dcsText(value, p.value) : Result<QString>::refused(p.error);
    };
    auto sideCell = [&](Side side, Direction way) -> Result<QString> {
        if (side == Side::None)
            return {off};
        const Result<QString> value = valueOf(side, way);
        return value.ok() ? cellOf(side, way, value.value) : value;
    };

    Result<QString> encode, decode;
    if (named && named->oneValue) {
        const Side side = named->sides[Transmit];
        const Result<QString> value = valueOf(side, named->readFrom);
        if (!value.ok())
            return Tones::refused(value.error);
        if (side == Side::Tone) {
            encode = decode = toneText(value.value);
        } else {
            // Both polarities are read before either code is checked.
            const Result<QChar> tx = polarityOf(Transmit);
            const Result<QChar> rx = tx.ok() ? polarityOf(Receive) : tx;
            if (!rx.ok())
                return Tones::refused(rx.error);
            encode = dcsText(value.value, tx.value);
            decode = encode.ok() ? dcsText(value.value, rx.value) : encode;
        }
    } else if (named) {
        encode = sideCell(named->sides[Transmit], Transmit);
        decode = encode.ok() ? sideCell(named->sides[Receive], Receive) : encode;
    } else {
        const qsizetype arrow = cross.indexOf(QStringLiteral("->"));
        if (arrow < 0 || (arrow == 0 && cross.size() == 2)) {
            return Tones::refused(
                QCoreApplication::translate("Files", "CrossMode \"%1\" is not one the radio can use.")
                    .arg(displayText(cross)));
        }
        auto crossSide = [&](const QString &name, Direction way) -> Result<QString> {
            if (name.isEmpty())
                return {off};
            for (const SideColumns &columns : kSideColumns) {
                if (name == QLatin1String(columns.crossName))
                    return sideCell(columns.side, way);
            }
            return Result<QString>::refused(
                QCoreApplication::translate("Files", "CrossMode side \"%1\" is not Tone or DTCS.")
                    .arg(displayText(name)));
        };
        encode = crossSide(cross.left(arrow), Transmit);
        decode = encode.ok() ? crossSide(cross.mid(arrow + 2), Receive) : encode;
    }
    if (!decode.ok())
        return Tones::refused(decode.error);
    if (mode == QLatin1String(kCrossMode) && !r.hasColumn(kCrossColumn)) {
        notes << QCoreApplication::translate(
                     "Files", "Line %1: Tone Cross without a CrossMode column is read as Tone->Tone "
                              "(transmit %2, receive %3); check that channel.")
                     .arg(r.line)
                     .arg(encode.value, decode.value);
    }
    return {std::pair{decode.value, encode.value}};
}

// The Transmit cell of a row whose receive frequency is rx, from Duplex and Offset.
Result<QString> transmitText(const Row &r, const QString &duplex, quint64 rx, const QString &receive)
{
    if (duplex.isEmpty())
        return {receive};
    if (duplex == QStringLiteral("off"))
        return {QString()};
    if (duplex != QStringLiteral("split") && duplex != QStringLiteral("+") && duplex != QStringLiteral("-")) {
        return Result<QString>::refused(
            QCoreApplication::translate("Files", "Duplex \"%1\" is not one of +, -, split, off or empty.")
                .arg(displayText(duplex)));
    }
    const Result<QString> offsetText = needed(r, "Offset", nullptr, QStringLiteral("Duplex=%1").arg(duplex));
    if (!offsetText.ok())
        return offsetText;
    if (duplex == QStringLiteral("split")) {
        const Result<quint64> tx =
            frequencyCount(offsetText.value, QCoreApplication::translate("Files", "transmit frequency"));
        return tx.ok() ? Result<QString>{Frequency::textOf(quint32(tx.value))}
                       : Result<QString>::refused(tx.error);
    }
    const Result<QString> pointed = Frequency::decimalText(offsetText.value);
    bool tooFine = false;
    const std::optional<quint64> offset = pointed.ok() ? scaled(pointed.value, 5, &tooFine) : std::nullopt;
    if (!pointed.ok()) {
        return Result<QString>::refused(QCoreApplication::translate("Files", "%1 \"%2\": %3.")
                                            .arg(QCoreApplication::translate("Files", "offset"),
                                                 displayText(offsetText.value), pointed.error));
    }
    if (!offset) {
        return Result<QString>::refused(
            tooFine ? QCoreApplication::translate("Files", "offset %1 is not a whole number of 10 Hz.")
                          .arg(displayText(offsetText.value))
                    : QCoreApplication::translate("Files", "offset \"%1\" is not a number.")
                          .arg(displayText(offsetText.value)));
    }
    if (duplex == QStringLiteral("-") && *offset >= rx) {
        return Result<QString>::refused(
            QCoreApplication::translate("Files", "offset %1 is larger than the frequency.")
                .arg(displayText(offsetText.value)));
    }
    const quint64 tx = duplex == QStringLiteral("+") ? rx + *offset : rx - *offset;
    if (tx > Frequency::kMaxCount)
        return Result<QString>::refused(
            QCoreApplication::translate("Files", "the transmit frequency is out of range."));
    return {Frequency::textOf(quint32(tx))};
}

// The cells of one row, or the reason the radio cannot hold it.
Result<std::array<QString, kChannelColumnCount>> channelOf(const Row &r, QStringList &notes)
{
    using Cells = Result<std::array<QString, kChannelColumnCount>>;
    std::array<QString, kChannelColumnCount> cells;
    auto cell = [&](ChannelColumn c) -> QString & {
        return cells[size_t(c)];
    };
    for (auto it = r.cells.begin(); it != r.cells.end(); ++it) {
        if (!isDroppedColumn(it.key()) && holdsEscapedBytes(it.value())) {
            return Cells::refused(
                QCoreApplication::translate(
                    "Files", "%1 \"%2\" is not UTF-8 text; save the file as UTF-8 (in a spreadsheet: "
                             "CSV UTF-8) and import it again.")
                    .arg(it.key(), displayText(it.value())));
        }
    }
    const Result<quint64> rx =
        frequencyCount(r.value("Frequency"), QCoreApplication::translate("Files", "frequency"));
    if (!rx.ok())
        return Cells::refused(rx.error);
    cell(ChannelColumn::Receive) = Frequency::textOf(quint32(rx.value));

    const Result<QString> transmit =
        transmitText(r, r.value("Duplex").trimmed().toLower(), rx.value, cell(ChannelColumn::Receive));
    if (!transmit.ok())
        return Cells::refused(transmit.error);
    cell(ChannelColumn::Transmit) = transmit.value;

    const Result<std::pair<QString, QString>> tones = tonesOf(r, notes);
    if (!tones.ok())
        return Cells::refused(tones.error);
    cell(ChannelColumn::Decode) = tones.value.first;
    cell(ChannelColumn::Encode) = tones.value.second;

    const QString fm = r.value("Mode").trimmed();
    if (fm.isEmpty() || fm == QStringLiteral("FM")) {
        cell(ChannelColumn::Bandwidth) = QStringLiteral("Wide");
    } else if (fm == QStringLiteral("NFM")) {
        cell(ChannelColumn::Bandwidth) = QStringLiteral("Narrow");
    } else {
        return Cells::refused(
            QCoreApplication::translate("Files", "mode %1 is not FM or NFM.").arg(displayText(fm)));
    }

    // Watts, as other tools write them, or this radio's own levels.
    const QStringList &levels = OptionLists::channelColumn(ChannelColumn::Power).entries;
    QString power = r.value("Power").trimmed();
    if (const int level = entryNamedBy(levels, power); level >= 0) {
        cell(ChannelColumn::Power) = levels.at(level);
    } else {
        if (power.endsWith(QLatin1Char('W'), Qt::CaseInsensitive))
            power.chop(1);
        if (power.isEmpty()) {
            cell(ChannelColumn::Power) = QStringLiteral("High");
        } else {
            bool tooFine = false;
            const std::optional<quint64> milliwatts = scaled(power, 3, &tooFine);
            if (!milliwatts) {
                return Cells::refused(QCoreApplication::translate(
                                          "Files", "Power \"%1\" is not High, Low or a number of watts.")
                                          .arg(displayText(r.value("Power"))));
            }
            // Nearer to 5 W than to 1 W.
            cell(ChannelColumn::Power) = *milliwatts >= 3000 ? QStringLiteral("High") : QStringLiteral("Low");
        }
    }

    const QString skip = r.value("Skip").trimmed();
    if (skip.isEmpty()) {
        cell(ChannelColumn::Scan) = QStringLiteral("ON");
    } else if (skip == QStringLiteral("S")) {
        cell(ChannelColumn::Scan) = QStringLiteral("OFF");
    } else if (skip == QStringLiteral("P")) {
        cell(ChannelColumn::Scan) = QStringLiteral("ON");
        notes << QCoreApplication::translate("Files",
                                             "Line %1: Skip P (priority scan) is kept as scanning ON.")
                     .arg(r.line);
    } else {
        return Cells::refused(
            QCoreApplication::translate("Files", "Skip \"%1\" is not S, P or empty.").arg(displayText(skip)));
    }

    // radioprog's own columns take what typing into their lists takes.
    for (const OwnColumn &own : kOwnColumns) {
        const QString text = r.value(own.name).trimmed();
        if (text.isEmpty())
            continue;
        const QStringList &entries = OptionLists::channelColumn(own.column).entries;
        const int named = entryNamedBy(entries, text);
        if (named < 0) {
            QString refusal =
                QCoreApplication::translate("Files", "%1 \"%2\" is not a value the editor can hold.")
                    .arg(QLatin1String(own.name), displayText(text));
            if (const QString meant = entriesMeant(entries, text); !meant.isEmpty())
                refusal += QCoreApplication::translate("Files", " Did you mean %1?").arg(meant);
            return Cells::refused(refusal);
        }
        cell(own.column) = entries.at(named);
    }

    // Other tools allow longer names, and tabs or line breaks may hide in a quoted field: the
    // radio holds the channel all the same, so the name is fitted rather than the row refused.
    const QString given = textOfCell(r.value("Name"));
    QString name = given;
    for (QChar &c : name) {
        if (DocumentRules::breaksNameLine(c))
            c = QLatin1Char(' ');
    }
    if (DocumentRules::channelNameLength(name) > kChannelNameLength) {
        const QList<uint> codePoints = name.toUcs4().first(kChannelNameLength);
        name =
            QString::fromUcs4(reinterpret_cast<const char32_t *>(codePoints.constData()), codePoints.size());
    }
    if (name != given) {
        notes << QCoreApplication::translate(
                     "Files", "Line %1: the name \"%2\" is kept as \"%3\" (at most %4 characters, no tabs or "
                              "line breaks).")
                     .arg(r.line)
                     .arg(displayText(given), displayText(name))
                     .arg(kChannelNameLength);
    }
    cell(ChannelColumn::Name) = name;
    return {cells};
}

// The channel a row goes to: the next one when renumbering (renumbered > 0), else its Location,
// which no row before it may have taken.
Result<int> channelFor(const Row &r, int renumbered, const QMap<int, int> &taken)
{
    if (renumbered > 0) {
        if (renumbered > kChannelCount)
            return Result<int>::refused(
                QCoreApplication::translate("Files", "there is no channel left past %1.").arg(kChannelCount));
        return {renumbered};
    }
    bool ok = false;
    const int channel = r.value("Location").trimmed().toInt(&ok);
    if (!ok || channel < 1 || channel > kChannelCount)
        return Result<int>::refused(
            QCoreApplication::translate("Files", "Location \"%1\" is not a channel from 1 to %2.")
                .arg(displayText(r.value("Location")))
                .arg(kChannelCount));
    if (taken.contains(channel))
        return Result<int>::refused(
            QCoreApplication::translate("Files", "channel %1 is already given on line %2.")
                .arg(channel)
                .arg(taken.value(channel)));
    return {channel};
}

// Whether a row's TStep says something the import drops: radioprog writes 5.00 for every channel,
// since the radio's channels have none, so reading that back loses nothing.
bool carriesStep(const Row &r)
{
    if (!r.has("TStep"))
        return false;
    bool tooFine = false;
    constexpr quint64 kWrittenStep = 500; // 5.00 kHz in hundredths
    return scaled(r.value("TStep"), 2, &tooFine) != kWrittenStep;
}

// The first kListedRefusals line numbers, and how many more there are.
QString lineList(const QList<int> &lines)
{
    QStringList numbers;
    for (int line : lines.first(std::min<qsizetype>(lines.size(), kListedRefusals)))
        numbers << QString::number(line);
    QString list = numbers.join(QStringLiteral(", "));
    if (lines.size() > kListedRefusals)
        list += QCoreApplication::translate("Files", " and %1 more").arg(lines.size() - kListedRefusals);
    return list;
}

} // namespace

QStringList refusals(const Report &report)
{
    QStringList lines = report.refused;
    if (report.refusedCount > report.refused.size()) {
        const int more = report.refusedCount - static_cast<int>(report.refused.size());
        lines << (more == 1
                      ? QCoreApplication::translate("Files", "... and 1 more row the radio cannot hold.")
                      : QCoreApplication::translate("Files", "... and %1 more rows the radio cannot hold.")
                            .arg(more));
    }
    return lines;
}

Result<Report> read(const QByteArray &csv, RadioDocument &document, const Options &options)
{
    // A text that is not UTF-8 keeps its bytes, so that the rows holding one are refused by line.
    static const QByteArray kByteOrderMark = "\xEF\xBB\xBF";
    const QString text =
        textWithEscapedBytes(csv.startsWith(kByteOrderMark) ? csv.mid(kByteOrderMark.size()) : csv);
    CsvTokenizer::Reader reader(text);
    QList<int> emptyRows;
    Result<std::optional<Record>> head = reader.next();
    while (head.ok() && head.value && isEmptyRow(*head.value)) {
        emptyRows << head.value->line;
        head = reader.next();
    }
    if (!head.ok())
        return Result<Report>::refused(head.error);
    if (!head.value)
        return Result<Report>::refused(QCoreApplication::translate("Files", "The file has no header line."));
    const int headLine = head.value->line;
    QStringList names = head.value->fields;
    for (QString &n : names)
        n = n.trimmed();
    // Each cell is looked up by its column's name: a second column of the same name would silently
    // win over the first. Blank names (trailing commas) and names this reader does not know are
    // never looked up.
    for (qsizetype c = 0; c < names.size(); ++c) {
        if (header().contains(names[c]) && names.indexOf(names[c], c + 1) > 0) {
            return Result<Report>::refused(
                QCoreApplication::translate("Files",
                                            "Line %1: the header names the column %2 twice; name each "
                                            "column once.")
                    .arg(headLine)
                    .arg(displayText(names[c])));
        }
    }
    if (!names.contains(QStringLiteral("Location")) || !names.contains(QStringLiteral("Frequency"))) {
        return Result<Report>::refused(
            QCoreApplication::translate("Files",
                                        "Line %1: the header must name the columns Location and Frequency.")
                .arg(headLine));
    }

    Report report;
    bool commentDropped = false;
    bool stepDropped = false;
    ChannelTable table = document.channels;
    QMap<int, int> taken; // channel -> line
    int next = std::clamp(options.firstChannel, 1, kChannelCount);
    Result<std::optional<Record>> got = reader.next();
    for (; got.ok() && got.value; got = reader.next()) {
        const Record &record = *got.value;
        if (isEmptyRow(record)) {
            emptyRows << record.line;
            continue;
        }
        Row r;
        r.line = record.line;
        r.columns = &names;
        for (qsizetype c = 0; c < names.size() && c < record.fields.size(); ++c)
            r.cells.insert(names[c], record.fields[c]);
        commentDropped = commentDropped || r.has("Comment");
        stepDropped = stepDropped || carriesStep(r);
        const Result<int> channel = channelFor(r, options.renumber ? next : 0, taken);
        QStringList rowNotes; // kept only for a row that is taken
        const Result<std::array<QString, kChannelColumnCount>> cells =
            channel.ok() ? channelOf(r, rowNotes)
                         : Result<std::array<QString, kChannelColumnCount>>::refused(channel.error);
        if (!cells.ok()) {
            // The count is enough past the first ones: half a million refused rows must not take
            // half a million lines of memory or of a message.
            if (report.refused.size() < kListedRefusals)
                report.refused
                    << QCoreApplication::translate("Files", "Line %1: %2").arg(r.line).arg(cells.error);
            ++report.refusedCount;
            continue;
        }
        report.notes << rowNotes;
        ++next;
        taken.insert(channel.value, r.line);
        for (int c = 1; c < kChannelColumnCount; ++c)
            table.setText(channel.value, static_cast<ChannelColumn>(c), cells.value[size_t(c)]);
        DocumentRules::fillChannelDefaults(table, channel.value);
        ++report.imported;
    }
    if (stepDropped)
        report.notes << QCoreApplication::translate(
            "Files", "TStep is not kept: the radio's channels have no tuning step.");
    if (commentDropped)
        report.notes << QCoreApplication::translate("Files",
                                                    "Comment is not kept: the radio has no place for it.");
    if (!got.ok())
        return Result<Report>::refused(got.error);
    if (!reader.comments().isEmpty())
        report.notes << QCoreApplication::translate("Files",
                                                    "Skipped as comments (starting with #): line %1.")
                            .arg(lineList(reader.comments()));
    if (!emptyRows.isEmpty())
        report.notes << QCoreApplication::translate("Files", "Skipped as rows of empty cells: line %1.")
                            .arg(lineList(emptyRows));
    // Nothing taken is never a success: a plan of no channels is not what anyone converts a file for.
    if (report.imported == 0 && report.refusedCount == 0)
        return Result<Report>::refused(QCoreApplication::translate("Files", "The file has no channel rows."));
    if (report.refusedCount > 0 && (!options.skipInvalid || report.imported == 0)) {
        return Result<Report>::refused(
            QCoreApplication::translate("Files",
                                        "Nothing was imported: the radio cannot hold these rows.\n") +
            refusals(report).join(QLatin1Char('\n')));
    }
    document.channels = table;
    return {report};
}

} // namespace CsvDocument
