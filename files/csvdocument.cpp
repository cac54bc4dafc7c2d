#include "files/csvdocument.h"

#include "codec/documentrules.h"
#include "codec/frequencytext.h"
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
    QStringList left;
    for (int row = 1; row <= kChannelCount; ++row) {
        if (document.channels.isInUse(row) && !Frequency::countOf(document.channels.cell(row, ChannelColumn::Receive)).ok())
            left << QString::number(row);
    }
    if (left.isEmpty())
        return {};
    return QCoreApplication::translate("Files", "Left out of the CSV file, since a row needs a receive frequency: "
                                                "channels without one (%1).")
        .arg(left.join(QStringLiteral(", ")));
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
            table.cell(row, ChannelColumn::Name),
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

// RFC 4180 records; a quoted field may span lines. Blank lines and lines starting with '#' are
// skipped.
std::optional<QList<Record>> records(const QString &text, QString *error)
{
    QList<Record> out;
    qsizetype i = 0;
    int line = 1;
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
        if (text[i] == QLatin1Char('#')) {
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
        out << record;
    }
    return out;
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

struct Row {
    int line = 0;
    int location = 0;
    QHash<QString, QString> cells; // by header name
    QString value(const char *name) const { return cells.value(QLatin1String(name)); }
    // A blank cell counts as a missing column: spreadsheets keep columns whose cells were emptied.
    bool has(const char *name) const { return !value(name).trimmed().isEmpty(); }
};

// A megahertz text as the editor's frequency text, or the reason it cannot be one.
QString frequencyText(const QString &text, const QString &what, quint64 *count, QString *reason)
{
    bool tooFine = false;
    const std::optional<quint64> c = scaled(text, 5, &tooFine);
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

QString toneText(const QString &hz, QString *reason)
{
    bool tooFine = false;
    const std::optional<quint64> tenths = scaled(hz, 1, &tooFine);
    const QString text = tenths ? QStringLiteral("%1.%2HZ").arg(*tenths / 10).arg(*tenths % 10) : QString();
    if (!tenths || !ToneTable::entries().contains(text)) {
        *reason = QCoreApplication::translate("Files", "tone %1 is not in the radio's tone list.")
                      .arg(displayText(hz));
        return {};
    }
    return text;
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

// The cells of one row, or the reason the radio cannot hold it.
std::optional<std::array<QString, kChannelColumnCount>> channelOf(const Row &r, QString *reason,
                                                                  QStringList &notes)
{
    std::array<QString, kChannelColumnCount> cells;
    auto cell = [&](ChannelColumn c) -> QString & {
        return cells[size_t(c)];
    };
    quint64 rx = 0;
    cell(ChannelColumn::Receive) =
        frequencyText(r.value("Frequency"), QCoreApplication::translate("Files", "frequency"), &rx, reason);
    if (!reason->isEmpty())
        return std::nullopt;

    const QString duplex = r.value("Duplex").trimmed().toLower();
    const QString offsetText = r.has("Offset") ? r.value("Offset") : QStringLiteral("0");
    if (duplex.isEmpty()) {
        cell(ChannelColumn::Transmit) = cell(ChannelColumn::Receive);
    } else if (duplex == QStringLiteral("off")) {
    } else if (duplex == QStringLiteral("split")) {
        quint64 tx = 0;
        cell(ChannelColumn::Transmit) = frequencyText(
            offsetText, QCoreApplication::translate("Files", "transmit frequency"), &tx, reason);
    } else if (duplex == QStringLiteral("+") || duplex == QStringLiteral("-")) {
        bool tooFine = false;
        const std::optional<quint64> offset = scaled(offsetText, 5, &tooFine);
        if (!offset) {
            *reason = tooFine
                          ? QCoreApplication::translate("Files", "offset %1 is not a whole number of 10 Hz.")
                                .arg(displayText(offsetText))
                          : QCoreApplication::translate("Files", "offset \"%1\" is not a number.")
                                .arg(displayText(offsetText));
        } else if (duplex == QStringLiteral("-") && *offset >= rx) {
            *reason = QCoreApplication::translate("Files", "offset %1 is larger than the frequency.")
                          .arg(displayText(offsetText));
        } else {
            const quint64 tx = duplex == QStringLiteral("+") ? rx + *offset : rx - *offset;
            if (tx > Frequency::kMaxCount)
                *reason = QCoreApplication::translate("Files", "the transmit frequency is out of range.");
            else
                cell(ChannelColumn::Transmit) = Frequency::textOf(quint32(tx));
        }
    } else {
        *reason =
            QCoreApplication::translate("Files", "Duplex \"%1\" is not one of +, -, split, off or empty.")
                .arg(displayText(duplex));
    }
    if (!reason->isEmpty())
        return std::nullopt;

    // A missing tone column takes the other's value.
    auto either = [&](const char *a, const char *b, const QString &fallback) {
        return r.has(a) ? r.value(a) : r.has(b) ? r.value(b) : fallback;
    };
    const QString rTone = either("rToneFreq", "cToneFreq", kUnusedTone);
    const QString cTone = either("cToneFreq", "rToneFreq", kUnusedTone);
    const QString txCode = either("DtcsCode", "RxDtcsCode", kUnusedCode);
    const QString rxCode = either("RxDtcsCode", "DtcsCode", kUnusedCode);
    const QString polarity =
        r.has("DtcsPolarity") ? r.value("DtcsPolarity").trimmed().toUpper() : QStringLiteral("NN");
    if (polarity.size() != 2) {
        *reason = QCoreApplication::translate("Files", "DtcsPolarity \"%1\" is not two letters N or R.")
                      .arg(displayText(polarity));
        return std::nullopt;
    }
    const QString mode = r.value("Tone").trimmed();
    QString encode = QStringLiteral("0FF"), decode = QStringLiteral("0FF");
    auto side = [&](const QString &kind, bool transmit) -> QString {
        if (kind.isEmpty())
            return QStringLiteral("0FF");
        if (kind == QStringLiteral("Tone"))
            return toneText(transmit ? rTone : cTone, reason);
        if (kind == QStringLiteral("DTCS"))
            return dcsText(transmit ? txCode : rxCode, polarity[transmit ? 0 : 1], reason);
        *reason = QCoreApplication::translate("Files", "CrossMode side \"%1\" is not Tone or DTCS.")
                      .arg(displayText(kind));
        return {};
    };
    if (mode.isEmpty()) {
    } else if (mode == QStringLiteral("Tone")) {
        encode = toneText(rTone, reason);
    } else if (mode == QStringLiteral("TSQL")) {
        encode = decode = toneText(cTone, reason);
    } else if (mode == QStringLiteral("DTCS")) {
        encode = dcsText(txCode, polarity[0], reason);
        if (reason->isEmpty())
            decode = dcsText(txCode, polarity[1], reason);
    } else if (mode == QStringLiteral("Cross")) {
        const QString cross =
            r.has("CrossMode") ? r.value("CrossMode").trimmed() : QStringLiteral("Tone->Tone");
        const qsizetype arrow = cross.indexOf(QStringLiteral("->"));
        if (arrow < 0 || (arrow == 0 && cross.size() == 2)) {
            *reason = QCoreApplication::translate("Files", "CrossMode \"%1\" is not one the radio can use.")
                          .arg(displayText(cross));
        } else {
            encode = side(cross.left(arrow), true);
            if (reason->isEmpty())
                decode = side(cross.mid(arrow + 2), false);
        }
    } else if (mode == QStringLiteral("TSQL-R") || mode == QStringLiteral("DTCS-R")) {
        *reason = QCoreApplication::translate("Files",
                                              "Tone %1 (reverse squelch) is not something the radio can do.")
                      .arg(mode);
    } else {
        *reason = QCoreApplication::translate("Files",
                                              "Tone \"%1\" is not one of Tone, TSQL, DTCS, Cross or empty.")
                      .arg(displayText(mode));
    }
    if (!reason->isEmpty())
        return std::nullopt;
    cell(ChannelColumn::Encode) = encode;
    cell(ChannelColumn::Decode) = decode;

    const QString fm = r.value("Mode").trimmed();
    if (fm.isEmpty() || fm == QStringLiteral("FM")) {
        cell(ChannelColumn::Bandwidth) = QStringLiteral("Wide");
    } else if (fm == QStringLiteral("NFM")) {
        cell(ChannelColumn::Bandwidth) = QStringLiteral("Narrow");
    } else {
        *reason = QCoreApplication::translate("Files", "mode %1 is not FM or NFM.").arg(displayText(fm));
        return std::nullopt;
    }

    QString power = r.value("Power").trimmed();
    if (power.endsWith(QLatin1Char('W'), Qt::CaseInsensitive))
        power.chop(1);
    if (power.isEmpty()) {
        cell(ChannelColumn::Power) = QStringLiteral("High");
    } else {
        bool tooFine = false;
        const std::optional<quint64> milliwatts = scaled(power, 3, &tooFine);
        if (!milliwatts) {
            *reason = QCoreApplication::translate("Files", "Power \"%1\" is not a number of watts.")
                          .arg(displayText(r.value("Power")));
            return std::nullopt;
        }
        // Nearer to 5 W than to 1 W.
        cell(ChannelColumn::Power) = *milliwatts >= 3000 ? QStringLiteral("High") : QStringLiteral("Low");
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

    for (const OwnColumn &own : kOwnColumns) {
        const QString text = r.value(own.name);
        if (text.isEmpty())
            continue;
        if (!DocumentRules::channelCellAccepts(own.column, text)) {
            *reason = QCoreApplication::translate("Files", "%1 \"%2\" is not a value the editor can hold.")
                          .arg(QLatin1String(own.name), displayText(text));
            return std::nullopt;
        }
        cell(own.column) = text;
    }

    // Other tools allow longer names, and tabs or line breaks may hide in a quoted field: the
    // radio holds the channel all the same, so the name is fitted rather than the row refused.
    QString name = r.value("Name");
    for (QChar &c : name) {
        if (c.category() == QChar::Other_Control)
            c = QLatin1Char(' ');
    }
    if (DocumentRules::channelNameLength(name) > kChannelNameLength) {
        const QList<uint> codePoints = name.toUcs4().first(kChannelNameLength);
        name = QString::fromUcs4(reinterpret_cast<const char32_t *>(codePoints.constData()), codePoints.size());
    }
    if (name != r.value("Name")) {
        notes << QCoreApplication::translate(
                     "Files", "Line %1: the name \"%2\" is kept as \"%3\" (at most %4 characters, no tabs or "
                              "line breaks).")
                     .arg(r.line)
                     .arg(displayText(r.value("Name")), displayText(name))
                     .arg(kChannelNameLength);
    }
    cell(ChannelColumn::Name) = name;
    return cells;
}

} // namespace

Result<Report> read(const QByteArray &csv, RadioDocument &document, const Options &options)
{
    QString text = QString::fromUtf8(csv);
    if (text.startsWith(QChar(0xFEFF)))
        text.remove(0, 1);
    QString error;
    const std::optional<QList<Record>> all = records(text, &error);
    if (!all)
        return Result<Report>::refused(error);
    if (all->isEmpty())
        return Result<Report>::refused(QCoreApplication::translate("Files", "The file has no header line."));
    QStringList names = all->first().fields;
    for (QString &n : names)
        n = n.trimmed();
    if (!names.contains(QStringLiteral("Location")) || !names.contains(QStringLiteral("Frequency"))) {
        return Result<Report>::refused(
            QCoreApplication::translate("Files",
                                        "Line %1: the header must name the columns Location and Frequency.")
                .arg(all->first().line));
    }

    Report report;
    if (names.contains(QStringLiteral("TStep")))
        report.notes << QCoreApplication::translate(
            "Files", "TStep is not kept: the radio's channels have no tuning step.");
    bool commentDropped = false;
    ChannelTable table = document.channels;
    QMap<int, int> taken; // channel -> line
    int next = std::clamp(options.firstChannel, 1, kChannelCount);
    for (qsizetype i = 1; i < all->size(); ++i) {
        const Record &record = all->at(i);
        Row r;
        r.line = record.line;
        for (qsizetype c = 0; c < names.size() && c < record.fields.size(); ++c)
            r.cells.insert(names[c], record.fields[c]);
        if (!r.value("Comment").isEmpty())
            commentDropped = true;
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
        if (reason.isEmpty())
            cells = channelOf(r, &reason, report.notes);
        if (!cells) {
            report.refused << QCoreApplication::translate("Files", "Line %1: %2").arg(r.line).arg(reason);
            continue;
        }
        ++next;
        taken.insert(channel, r.line);
        for (int c = 1; c < kChannelColumnCount; ++c)
            table.setText(channel, static_cast<ChannelColumn>(c), (*cells)[size_t(c)]);
        DocumentRules::fillChannelDefaults(table, channel);
        ++report.imported;
    }
    if (commentDropped)
        report.notes << QCoreApplication::translate("Files",
                                                    "Comment is not kept: the radio has no place for it.");
    if (!report.refused.isEmpty() && !options.skipInvalid) {
        return Result<Report>::refused(
            QCoreApplication::translate("Files",
                                        "Nothing was imported: the radio cannot hold these rows.\n") +
            report.refused.join(QLatin1Char('\n')));
    }
    document.channels = table;
    return {report};
}

} // namespace CsvDocument
