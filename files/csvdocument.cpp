#include "files/csvdocument.h"

#include "codec/documentrules.h"
#include "codec/frequencytext.h"
#include "codec/listentries.h"
#include "codec/tonetable.h"
#include "files/displaytext.h"

#include <QCoreApplication>
#include <QHash>
#include <QMap>
#include <algorithm>
#include <optional>

namespace CsvDocument {

QString quotedField(const QString &text)
{
    if (!text.contains(QLatin1Char(',')) && !text.contains(QLatin1Char('"')) &&
        !text.contains(QLatin1Char('\n')) && !text.contains(QLatin1Char('\r')))
        return text;
    QString out = text;
    out.replace(QLatin1String("\""), QLatin1String("\"\""));
    return QLatin1Char('"') + out + QLatin1Char('"');
}

namespace {

// Whether a spreadsheet opening the file would run the cell as a formula, or the cell would read
// back as one textCell() guarded. Blanks in front do not keep every spreadsheet from it.
bool needsGuard(QStringView text)
{
    while (text.startsWith(u'\''))
        text = text.mid(1);
    if (text.startsWith(u'\t') || text.startsWith(u'\r'))
        return true;
    while (!text.isEmpty() && (text.front() == u' ' || text.front() == u'\t' || text.front() == u'\r' ||
                               text.front() == u'\n'))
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

const QString kUnusedTone = QStringLiteral("88.5");
const QString kUnusedCode = QStringLiteral("023");

// A 10 Hz count as megahertz with six decimals, by integer arithmetic.
QString sixDecimals(quint64 count)
{
    return QStringLiteral("%1.%2")
        .arg(count / Frequency::kCountsPerMHz)
        .arg((count % Frequency::kCountsPerMHz) * 10, 6, 10, QLatin1Char('0'));
}

bool isOff(const QString &tone)
{
    return tone.isEmpty() || tone == QStringLiteral("0FF") || tone == QStringLiteral("OFF");
}
bool isDcs(const QString &tone)
{
    return tone.startsWith(QLatin1Char('D'));
}
// "88.5HZ" -> "88.5"
QString toneHz(const QString &tone)
{
    return tone.chopped(2);
}
QString dcsDigits(const QString &tone)
{
    return tone.mid(1, 3);
}
QChar dcsPolarity(const QString &tone)
{
    return tone.endsWith(QLatin1Char('I')) ? QLatin1Char('R') : QLatin1Char('N');
}

struct ToneColumns {
    QString mode, rTone = kUnusedTone, cTone = kUnusedTone, dtcs = kUnusedCode,
                  polarity = QStringLiteral("NN"), rxDtcs = kUnusedCode, cross = QStringLiteral("Tone->Tone");
};

// encode: what the channel transmits; decode: what opens its squelch.
ToneColumns toneColumns(const QString &encode, const QString &decode)
{
    ToneColumns t;
    const bool txOff = isOff(encode), rxOff = isOff(decode);
    if (txOff && rxOff)
        return t;
    if (!txOff && rxOff && !isDcs(encode)) {
        t.mode = QStringLiteral("Tone");
        t.rTone = toneHz(encode);
        return t;
    }
    if (!txOff && !rxOff && !isDcs(encode) && encode == decode) {
        t.mode = QStringLiteral("TSQL");
        t.rTone = t.cTone = toneHz(encode);
        return t;
    }
    if (!txOff && !rxOff && isDcs(encode) && isDcs(decode) && dcsDigits(encode) == dcsDigits(decode)) {
        t.mode = QStringLiteral("DTCS");
        t.dtcs = t.rxDtcs = dcsDigits(encode);
        t.polarity = QString(dcsPolarity(encode)) + dcsPolarity(decode);
        return t;
    }
    t.mode = QStringLiteral("Cross");
    QChar txPolarity = QLatin1Char('N'), rxPolarity = QLatin1Char('N');
    QString txSide, rxSide;
    if (!txOff) {
        if (isDcs(encode)) {
            txSide = QStringLiteral("DTCS");
            t.dtcs = dcsDigits(encode);
            txPolarity = dcsPolarity(encode);
        } else {
            txSide = QStringLiteral("Tone");
            t.rTone = toneHz(encode);
        }
    }
    if (!rxOff) {
        if (isDcs(decode)) {
            rxSide = QStringLiteral("DTCS");
            t.rxDtcs = dcsDigits(decode);
            rxPolarity = dcsPolarity(decode);
        } else {
            rxSide = QStringLiteral("Tone");
            t.cTone = toneHz(decode);
        }
    }
    t.polarity = QString(txPolarity) + rxPolarity;
    t.cross = txSide + QStringLiteral("->") + rxSide;
    return t;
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
        notes << QCoreApplication::translate("Files", "Left out of the CSV file, since a row needs a receive frequency: "
                                                      "channels without one (%1).")
                     .arg(without.join(QStringLiteral(", ")));
    }
    if (!unstorable.isEmpty()) {
        notes << QCoreApplication::translate("Files", "Left out of the CSV file, since their receive frequency is not "
                                                      "a number of MHz up to %1: channels %2.")
                     .arg(largest, unstorable.join(QStringLiteral(", ")));
    }
    if (!receiveOnly.isEmpty()) {
        notes << QCoreApplication::translate("Files", "Written as receive only (Duplex off), since their transmit "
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
        const ToneColumns t =
            toneColumns(table.cell(row, ChannelColumn::Encode), table.cell(row, ChannelColumn::Decode));
        QStringList fields{
            QString::number(row),
            textCell(table.cell(row, ChannelColumn::Name)),
            sixDecimals(rx.value),
            duplex,
            offset,
            t.mode,
            t.rTone,
            t.cTone,
            t.dtcs,
            t.polarity,
            t.rxDtcs,
            t.cross,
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

struct Record {
    int line = 0; // where the record starts
    QStringList fields;
};

// RFC 4180 records of a text, one at a time, so that a large file is never held as a table of
// cells; a quoted field may span lines. Blank lines are skipped, and so are comment lines: before
// the first record, any line starting with '#' (a title or the exporting program's words); after
// it, a line starting with '#' that holds no comma, since a row needs at least two cells and a
// row's first cell may be a name such as "#1 Rpt".
class RecordReader {
public:
    explicit RecordReader(const QString &text) : m_text(text) {}

    // The next record; nullopt at the end, or at a fault with *error set.
    std::optional<Record> next(QString *error);

    QList<int> comments; // lines skipped as comments so far

private:
    const QString &m_text;
    qsizetype m_at = 0;
    int m_line = 1;
    bool m_anyRecord = false;
};

std::optional<Record> RecordReader::next(QString *error)
{
    const QString &text = m_text;
    qsizetype &i = m_at;
    int &line = m_line;
    const qsizetype n = text.size();
    while (i < n) {
        // at the start of a line
        if (text[i] == QLatin1Char('\r') || text[i] == QLatin1Char('\n')) {
            if (text[i] == QLatin1Char('\r') && i + 1 < n && text[i + 1] == QLatin1Char('\n'))
                ++i;
            ++i;
            ++line;
            continue;
        }
        if (text[i] == QLatin1Char('#') && !m_anyRecord) {
            comments << line;
            while (i < n && text[i] != QLatin1Char('\n') && text[i] != QLatin1Char('\r'))
                ++i;
            continue;
        }
        Record record{line, {}};
        QString field;
        bool done = false;
        while (!done) {
            if (i < n && text[i] == QLatin1Char('"')) {
                const int startLine = line;
                ++i;
                for (;;) {
                    if (i >= n) {
                        *error =
                            QCoreApplication::translate("Files", "Line %1: a quoted field is not closed.")
                                .arg(startLine);
                        return std::nullopt;
                    }
                    if (text[i] == QLatin1Char('"')) {
                        if (i + 1 < n && text[i + 1] == QLatin1Char('"')) {
                            field += QLatin1Char('"');
                            i += 2;
                            continue;
                        }
                        ++i;
                        break;
                    }
                    if (text[i] == QLatin1Char('\n'))
                        ++line;
                    field += text[i++];
                }
            }
            while (i < n && text[i] != QLatin1Char(',') && text[i] != QLatin1Char('\r') &&
                   text[i] != QLatin1Char('\n'))
                field += text[i++];
            record.fields << field;
            field.clear();
            if (i < n && text[i] == QLatin1Char(',')) {
                ++i;
                continue;
            }
            done = true;
        }
        if (record.fields.size() == 1 && record.fields.first().startsWith(QLatin1Char('#'))) {
            comments << record.line;
            continue;
        }
        m_anyRecord = true;
        return record;
    }
    return std::nullopt;
}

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
    static const QStringList dropped = {QStringLiteral("TStep"),   QStringLiteral("Comment"),
                                        QStringLiteral("URCALL"),  QStringLiteral("RPT1CALL"),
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
std::optional<QString> needed(const Row &r, const char *name, const char *partner, const QString &need,
                              QString *reason)
{
    if (r.has(name))
        return r.value(name).trimmed();
    if (!r.hasColumn(name) && partner && r.has(partner))
        return r.value(partner).trimmed();
    *reason = QCoreApplication::translate("Files", "%1 needs a value in %2.").arg(need, QLatin1String(name));
    return std::nullopt;
}

// A megahertz text as the editor's frequency text, or the reason it cannot be one.
QString frequencyText(const QString &text, const QString &what, quint64 *count, QString *reason)
{
    const Result<QString> pointed = Frequency::decimalText(text.trimmed());
    if (!pointed.ok()) {
        *reason = QCoreApplication::translate("Files", "%1 \"%2\": %3.").arg(what, displayText(text), pointed.error);
        return {};
    }
    bool tooFine = false;
    const std::optional<quint64> c = scaled(pointed.value, 5, &tooFine);
    if (!c) {
        *reason = tooFine ? QCoreApplication::translate("Files", "%1 %2 is not a whole number of 10 Hz.")
                                .arg(what, displayText(text))
                          : QCoreApplication::translate("Files", "%1 \"%2\" is not a frequency in MHz.")
                                .arg(what, displayText(text));
        return {};
    }
    if (*c > Frequency::kMaxCount || *c == 0) {
        *reason = QCoreApplication::translate("Files", "%1 %2 is out of range.").arg(what, displayText(text));
        return {};
    }
    *count = *c;
    return Frequency::textOf(quint32(*c));
}

// A CTCSS tone in hertz, as typing it into a tone cell reads it ("88.5", "100", "88.5 Hz").
QString toneText(const QString &hz, QString *reason)
{
    const QStringList &entries = ToneTable::entries();
    const int named = entryNamedBy(entries, hz);
    if (named < 1 || named > ToneTable::kCtcssCount) {
        *reason = QCoreApplication::translate("Files", "tone %1 is not in the radio's tone list.")
                      .arg(displayText(hz));
        return {};
    }
    return entries.at(named);
}

QString dcsText(const QString &code, QChar polarity, QString *reason)
{
    const QString digits = code.trimmed().rightJustified(3, QLatin1Char('0'));
    if (polarity != QLatin1Char('N') && polarity != QLatin1Char('R')) {
        *reason = QCoreApplication::translate("Files", "DCS polarity \"%1\" is not N or R.").arg(polarity);
        return {};
    }
    const QString text = QStringLiteral("D%1%2").arg(
        digits, polarity == QLatin1Char('R') ? QStringLiteral("I") : QStringLiteral("N"));
    if (!ToneTable::entries().contains(text)) {
        *reason = QCoreApplication::translate("Files", "DCS code %1 is not in the radio's code list.")
                      .arg(displayText(code));
        return {};
    }
    return text;
}

// The Decode and Encode cells of a row, from Tone and the columns it needs.
std::optional<std::pair<QString, QString>> tonesOf(const Row &r, QString *reason, QStringList &notes)
{
    const QString off = QStringLiteral("0FF");
    const QString mode = r.value("Tone").trimmed();
    if (mode.isEmpty())
        return std::pair{off, off};
    if (mode == QStringLiteral("TSQL-R") || mode == QStringLiteral("DTCS-R")) {
        *reason = QCoreApplication::translate("Files",
                                              "Tone %1 (reverse squelch) is not something the radio can do.")
                      .arg(mode);
        return std::nullopt;
    }
    const QStringList modes = {QStringLiteral("Tone"), QStringLiteral("TSQL"), QStringLiteral("DTCS"),
                               QStringLiteral("Cross")};
    if (!modes.contains(mode)) {
        *reason = QCoreApplication::translate("Files",
                                              "Tone \"%1\" is not one of Tone, TSQL, DTCS, Cross or empty.")
                      .arg(displayText(mode));
        return std::nullopt;
    }

    // Transmit side first, as CrossMode writes it.
    QString cross;
    if (mode == QStringLiteral("Tone")) {
        cross = QStringLiteral("Tone->");
    } else if (mode == QStringLiteral("TSQL")) {
        cross = QStringLiteral("TSQL");
    } else if (mode == QStringLiteral("DTCS")) {
        cross = QStringLiteral("DTCS");
    } else if (r.hasColumn("CrossMode")) {
        const std::optional<QString> given = needed(r, "CrossMode", nullptr, QStringLiteral("Tone=Cross"), reason);
        if (!given)
            return std::nullopt;
        cross = *given;
    } else {
        // The older layout has no CrossMode: its own reader takes every cross row as Tone->Tone, and
        // so does this one, but the user hears of each such row.
        cross = QStringLiteral("Tone->Tone");
    }
    const QString need = mode == QStringLiteral("Cross") ? QStringLiteral("Tone=Cross (%1)").arg(cross)
                                                          : QStringLiteral("Tone=%1").arg(mode);

    QString polarity;
    auto polarityOf = [&](int side) -> std::optional<QChar> {
        if (polarity.isEmpty()) {
            const std::optional<QString> given = needed(r, "DtcsPolarity", nullptr, need, reason);
            if (!given)
                return std::nullopt;
            polarity = given->toUpper();
            if (polarity.size() != 2) {
                *reason = QCoreApplication::translate("Files", "DtcsPolarity \"%1\" is not two letters N or R.")
                              .arg(displayText(*given));
                return std::nullopt;
            }
        }
        return polarity.at(side);
    };
    // One side of the channel: "Tone", "DTCS" or "" (none).
    auto side = [&](const QString &kind, bool transmit) -> std::optional<QString> {
        if (kind.isEmpty())
            return off;
        QString text;
        if (kind == QStringLiteral("Tone")) {
            const std::optional<QString> hz = transmit ? needed(r, "rToneFreq", "cToneFreq", need, reason)
                                                       : needed(r, "cToneFreq", "rToneFreq", need, reason);
            if (hz)
                text = toneText(*hz, reason);
        } else if (kind == QStringLiteral("DTCS")) {
            const std::optional<QString> code = transmit ? needed(r, "DtcsCode", "RxDtcsCode", need, reason)
                                                         : needed(r, "RxDtcsCode", "DtcsCode", need, reason);
            const std::optional<QChar> p = code ? polarityOf(transmit ? 0 : 1) : std::nullopt;
            if (p)
                text = dcsText(*code, *p, reason);
        } else {
            *reason = QCoreApplication::translate("Files", "CrossMode side \"%1\" is not Tone or DTCS.")
                          .arg(displayText(kind));
        }
        if (!reason->isEmpty())
            return std::nullopt;
        return text;
    };

    std::optional<QString> encode, decode;
    if (cross == QStringLiteral("TSQL")) {
        // One tone both ways: the receive tone, which the other tools keep for it.
        decode = side(QStringLiteral("Tone"), false);
        encode = decode;
    } else if (cross == QStringLiteral("DTCS")) {
        // One code both ways, each way with its own polarity.
        const std::optional<QString> code = needed(r, "DtcsCode", "RxDtcsCode", need, reason);
        const std::optional<QChar> tx = code ? polarityOf(0) : std::nullopt;
        const std::optional<QChar> rx = tx ? polarityOf(1) : std::nullopt;
        if (rx) {
            encode = dcsText(*code, *tx, reason);
            if (reason->isEmpty())
                decode = dcsText(*code, *rx, reason);
        }
    } else {
        const qsizetype arrow = cross.indexOf(QStringLiteral("->"));
        if (arrow < 0 || (arrow == 0 && cross.size() == 2)) {
            *reason = QCoreApplication::translate("Files", "CrossMode \"%1\" is not one the radio can use.")
                          .arg(displayText(cross));
            return std::nullopt;
        }
        encode = side(cross.left(arrow), true);
        if (encode)
            decode = side(cross.mid(arrow + 2), false);
    }
    if (!encode || !decode || !reason->isEmpty())
        return std::nullopt;
    if (mode == QStringLiteral("Cross") && !r.hasColumn("CrossMode")) {
        notes << QCoreApplication::translate("Files",
                                             "Line %1: Tone Cross without a CrossMode column is read as Tone->Tone "
                                             "(transmit %2, receive %3); check that channel.")
                     .arg(r.line)
                     .arg(*encode, *decode);
    }
    return std::pair{*decode, *encode};
}

// The cells of one row, or the reason the radio cannot hold it.
std::optional<std::array<QString, kChannelColumnCount>> channelOf(const Row &r, QString *reason,
                                                                  QStringList &notes)
{
    std::array<QString, kChannelColumnCount> cells;
    auto cell = [&](ChannelColumn c) -> QString & {
        return cells[size_t(c)];
    };
    for (auto it = r.cells.begin(); it != r.cells.end(); ++it) {
        if (!isDroppedColumn(it.key()) && holdsEscapedBytes(it.value())) {
            *reason = QCoreApplication::translate(
                          "Files", "%1 \"%2\" is not UTF-8 text; save the file as UTF-8 (in a spreadsheet: "
                                   "CSV UTF-8) and import it again.")
                          .arg(it.key(), displayText(it.value()));
            return std::nullopt;
        }
    }
    quint64 rx = 0;
    cell(ChannelColumn::Receive) =
        frequencyText(r.value("Frequency"), QCoreApplication::translate("Files", "frequency"), &rx, reason);
    if (!reason->isEmpty())
        return std::nullopt;

    const QString duplex = r.value("Duplex").trimmed().toLower();
    if (duplex.isEmpty()) {
        cell(ChannelColumn::Transmit) = cell(ChannelColumn::Receive);
    } else if (duplex == QStringLiteral("off")) {
    } else if (duplex != QStringLiteral("split") && duplex != QStringLiteral("+") && duplex != QStringLiteral("-")) {
        *reason =
            QCoreApplication::translate("Files", "Duplex \"%1\" is not one of +, -, split, off or empty.")
                .arg(displayText(duplex));
    } else if (const std::optional<QString> offsetText =
                   needed(r, "Offset", nullptr, QStringLiteral("Duplex=%1").arg(duplex), reason);
               !offsetText) {
    } else if (duplex == QStringLiteral("split")) {
        quint64 tx = 0;
        cell(ChannelColumn::Transmit) = frequencyText(
            *offsetText, QCoreApplication::translate("Files", "transmit frequency"), &tx, reason);
    } else {
        const Result<QString> pointed = Frequency::decimalText(*offsetText);
        bool tooFine = false;
        const std::optional<quint64> offset = pointed.ok() ? scaled(pointed.value, 5, &tooFine) : std::nullopt;
        if (!pointed.ok()) {
            *reason = QCoreApplication::translate("Files", "%1 \"%2\": %3.")
                          .arg(QCoreApplication::translate("Files", "offset"), displayText(*offsetText), pointed.error);
        } else if (!offset) {
            *reason = tooFine
                          ? QCoreApplication::translate("Files", "offset %1 is not a whole number of 10 Hz.")
                                .arg(displayText(*offsetText))
                          : QCoreApplication::translate("Files", "offset \"%1\" is not a number.")
                                .arg(displayText(*offsetText));
        } else if (duplex == QStringLiteral("-") && *offset >= rx) {
            *reason = QCoreApplication::translate("Files", "offset %1 is larger than the frequency.")
                          .arg(displayText(*offsetText));
        } else {
            const quint64 tx = duplex == QStringLiteral("+") ? rx + *offset : rx - *offset;
            if (tx > Frequency::kMaxCount)
                *reason = QCoreApplication::translate("Files", "the transmit frequency is out of range.");
            else
                cell(ChannelColumn::Transmit) = Frequency::textOf(quint32(tx));
        }
    }
    if (!reason->isEmpty())
        return std::nullopt;

    const std::optional<std::pair<QString, QString>> tones = tonesOf(r, reason, notes);
    if (!tones)
        return std::nullopt;
    cell(ChannelColumn::Decode) = tones->first;
    cell(ChannelColumn::Encode) = tones->second;

    const QString fm = r.value("Mode").trimmed();
    if (fm.isEmpty() || fm == QStringLiteral("FM")) {
        cell(ChannelColumn::Bandwidth) = QStringLiteral("Wide");
    } else if (fm == QStringLiteral("NFM")) {
        cell(ChannelColumn::Bandwidth) = QStringLiteral("Narrow");
    } else {
        *reason = QCoreApplication::translate("Files", "mode %1 is not FM or NFM.").arg(displayText(fm));
        return std::nullopt;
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
                *reason = QCoreApplication::translate("Files", "Power \"%1\" is not High, Low or a number of watts.")
                              .arg(displayText(r.value("Power")));
                return std::nullopt;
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
        *reason =
            QCoreApplication::translate("Files", "Skip \"%1\" is not S, P or empty.").arg(displayText(skip));
        return std::nullopt;
    }

    // radioprog's own columns take what typing into their lists takes.
    for (const OwnColumn &own : kOwnColumns) {
        const QString text = r.value(own.name).trimmed();
        if (text.isEmpty())
            continue;
        const QStringList &entries = OptionLists::channelColumn(own.column).entries;
        const int named = entryNamedBy(entries, text);
        if (named < 0) {
            *reason = QCoreApplication::translate("Files", "%1 \"%2\" is not a value the editor can hold.")
                          .arg(QLatin1String(own.name), displayText(text));
            if (const QString meant = entriesMeant(entries, text); !meant.isEmpty())
                *reason += QCoreApplication::translate("Files", " Did you mean %1?").arg(meant);
            return std::nullopt;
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
        name = QString::fromUcs4(reinterpret_cast<const char32_t *>(codePoints.constData()), codePoints.size());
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
    return cells;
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
        lines << (more == 1 ? QCoreApplication::translate("Files", "... and 1 more row the radio cannot hold.")
                            : QCoreApplication::translate("Files", "... and %1 more rows the radio cannot hold.")
                                  .arg(more));
    }
    return lines;
}

Result<Report> read(const QByteArray &csv, RadioDocument &document, const Options &options)
{
    // A text that is not UTF-8 keeps its bytes, so that the rows holding one are refused by line.
    static const QByteArray kByteOrderMark = "\xEF\xBB\xBF";
    const QString text = textWithEscapedBytes(csv.startsWith(kByteOrderMark) ? csv.mid(kByteOrderMark.size()) : csv);
    QString error;
    RecordReader reader(text);
    QList<int> emptyRows;
    std::optional<Record> head = reader.next(&error);
    while (head && isEmptyRow(*head)) {
        emptyRows << head->line;
        head = reader.next(&error);
    }
    if (!error.isEmpty())
        return Result<Report>::refused(error);
    if (!head)
        return Result<Report>::refused(QCoreApplication::translate("Files", "The file has no header line."));
    QStringList names = head->fields;
    for (QString &n : names)
        n = n.trimmed();
    // Each cell is looked up by its column's name: a second column of the same name would silently
    // win over the first. Blank names (trailing commas) and names this reader does not know are
    // never looked up.
    for (qsizetype c = 0; c < names.size(); ++c) {
        if (header().contains(names[c]) && names.indexOf(names[c], c + 1) > 0) {
            return Result<Report>::refused(
                QCoreApplication::translate("Files", "Line %1: the header names the column %2 twice; name each "
                                                     "column once.")
                    .arg(head->line)
                    .arg(displayText(names[c])));
        }
    }
    if (!names.contains(QStringLiteral("Location")) || !names.contains(QStringLiteral("Frequency"))) {
        return Result<Report>::refused(
            QCoreApplication::translate("Files",
                                        "Line %1: the header must name the columns Location and Frequency.")
                .arg(head->line));
    }

    Report report;
    bool commentDropped = false;
    bool stepDropped = false;
    ChannelTable table = document.channels;
    QMap<int, int> taken; // channel -> line
    int next = std::clamp(options.firstChannel, 1, kChannelCount);
    for (std::optional<Record> got = reader.next(&error); got; got = reader.next(&error)) {
        const Record &record = *got;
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
        QString reason;
        int channel = 0;
        if (options.renumber) {
            channel = next;
            if (channel > kChannelCount)
                reason = QCoreApplication::translate("Files", "there is no channel left past %1.")
                             .arg(kChannelCount);
        } else {
            bool ok = false;
            channel = r.value("Location").trimmed().toInt(&ok);
            if (!ok || channel < 1 || channel > kChannelCount)
                reason =
                    QCoreApplication::translate("Files", "Location \"%1\" is not a channel from 1 to %2.")
                        .arg(displayText(r.value("Location")))
                        .arg(kChannelCount);
            else if (taken.contains(channel))
                reason = QCoreApplication::translate("Files", "channel %1 is already given on line %2.")
                             .arg(channel)
                             .arg(taken.value(channel));
        }
        std::optional<std::array<QString, kChannelColumnCount>> cells;
        QStringList rowNotes; // kept only for a row that is taken
        if (reason.isEmpty())
            cells = channelOf(r, &reason, rowNotes);
        if (!cells) {
            // The count is enough past the first ones: half a million refused rows must not take
            // half a million lines of memory or of a message.
            if (report.refused.size() < kListedRefusals)
                report.refused << QCoreApplication::translate("Files", "Line %1: %2").arg(r.line).arg(reason);
            ++report.refusedCount;
            continue;
        }
        report.notes << rowNotes;
        ++next;
        taken.insert(channel, r.line);
        for (int c = 1; c < kChannelColumnCount; ++c)
            table.setText(channel, static_cast<ChannelColumn>(c), (*cells)[size_t(c)]);
        DocumentRules::fillChannelDefaults(table, channel);
        ++report.imported;
    }
    if (stepDropped)
        report.notes << QCoreApplication::translate(
            "Files", "TStep is not kept: the radio's channels have no tuning step.");
    if (commentDropped)
        report.notes << QCoreApplication::translate("Files",
                                                    "Comment is not kept: the radio has no place for it.");
    if (!error.isEmpty())
        return Result<Report>::refused(error);
    if (!reader.comments.isEmpty())
        report.notes << QCoreApplication::translate("Files", "Skipped as comments (starting with #): line %1.")
                            .arg(lineList(reader.comments));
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
