#pragma once

// Documents and file bytes shared by the file and CLI tests. The expected bytes are written out from
// the record layouts by hand, not produced by the encoders they check.

#include "codec/documentrules.h"
#include "codec/radiodocument.h"
#include "codec/tonetable.h"
#include "files/datfile.h"

#include <QByteArray>
#include <QFile>
#include <QList>
#include <QStringList>

namespace Fixtures {

inline QString erasedData()
{
    return QString(32, QLatin1Char('F'));
}

// Channel n's record head: "57" + its address 0x0400 + 16 (n - 1) + "10".
inline QString channelHead(int channel)
{
    return QStringLiteral("57%1").arg(0x0400 + 16 * (channel - 1), 4, 16, QLatin1Char('0')).toUpper() +
           QStringLiteral("10");
}

// The 135 records of an image, each head + 32 data digits.
inline QStringList recordsOf(const QByteArray &fileBytes)
{
    QByteArray body = fileBytes;
    if (body.endsWith("\r\n"))
        body.chop(2);
    return QString::fromLatin1(body).split(QLatin1Char(','));
}

inline QByteArray fileOf(const QStringList &records)
{
    return records.join(QLatin1Char(',')).toLatin1() + "\r\n";
}

// The records a freshly started program saves: every channel and group erased, the panels on their
// start-up choices.
inline QStringList startupRecords()
{
    QStringList records;
    for (int channel = 1; channel <= kChannelCount; ++channel)
        records << channelHead(channel) + erasedData();
    for (const char *head : {"57030010", "57031010", "57032010", "57033010"})
        records << QLatin1String(head) + erasedData();
    records << QStringLiteral("57034010010001010204000002FFFFFFFFFFFFFF")
            << QStringLiteral("5703E010FFFFFFFFFFFFFFFF0101010000000000")
            << QStringLiteral("5703F010000F424009C4FFFFFFFFFFFFFFFFFFFF");
    return records;
}

inline QByteArray startupFile()
{
    return fileOf(startupRecords());
}

// Twelve cell texts for columns 1..12 of a row.
inline void setRow(ChannelTable &table, int row, const QStringList &cells)
{
    for (int c = 1; c < kRadioChannelColumnCount; ++c)
        table.setText(row, static_cast<ChannelColumn>(c), cells.value(c - 1));
}

// The first texts.size() fields in their enum order; the rest keep theirs.
template<typename Field, int N> void setTexts(FieldTexts<Field, N> &fields, const QStringList &texts)
{
    for (qsizetype i = 0; i < texts.size() && i < N; ++i)
        fields.texts[static_cast<size_t>(i)] = texts.at(i);
}

inline QStringList rowOf(const ChannelTable &table, int row)
{
    QStringList cells;
    for (int c = 1; c < kRadioChannelColumnCount; ++c)
        cells << table.text(row, static_cast<ChannelColumn>(c));
    return cells;
}

// A document that uses every field and every list entry somewhere, most tones, and frequencies
// outside the nine-character form as well. Rows 1, 2, 3, 100, 101 and 128 and the settings have
// hand-written expected records (richRecords); the other rows are generated.
inline RadioDocument richDocument()
{
    RadioDocument doc = RadioDocument::startup();
    const QStringList &tones = ToneTable::entries();
    const QStringList silent = {QStringLiteral("QT/DQT"), QStringLiteral("QT/DQT or  Receives signaling"),
                                QStringLiteral("QT/DQT and Receives signaling")};
    auto signaling = [](int n) {
        return n == 0 ? QStringLiteral("OFF") : QStringLiteral("Dual audio group %1").arg(n);
    };
    auto onOff = [](bool on, const char *yes, const char *no) {
        return QLatin1String(on ? yes : no);
    };
    for (int row = 4; row <= kChannelCount; ++row) {
        // The tone cells walk through the tone list; the flags run through all 16 mixes.
        const QString rx =
            QStringLiteral("%1.%2").arg(400 + row).arg(row * 125 % 100000, 5, 10, QLatin1Char('0'));
        const QString tx = row % 5 == 0 ? QString() : QStringLiteral("%1.5000000").arg(row % 10);
        setRow(doc.channels, row,
               {rx, tx, tones.at((2 * row - 2) % tones.size()), tones.at((2 * row - 1) % tones.size()),
                onOff(row & 1, "Wide", "Narrow"), onOff(row & 2, "High", "Low"), onOff(row & 4, "ON", "OFF"),
                onOff(row & 8, "ON", "OFF"), silent.at(row % 3), signaling(row % 9), signaling((row + 3) % 9),
                signaling((row + 6) % 9)});
    }
    const QString off = QStringLiteral("OFF");
    setRow(doc.channels, 1,
           {QStringLiteral("438.50000"), QStringLiteral("438.50000"), QStringLiteral("0FF"),
            QStringLiteral("0FF"), QStringLiteral("Wide"), QStringLiteral("High"), QStringLiteral("ON"), off,
            silent.at(0), off, off, off});
    setRow(doc.channels, 2,
           {QStringLiteral("45.000000"), QString(), QStringLiteral("67.0HZ"), QStringLiteral("D023N"),
            QStringLiteral("Narrow"), QStringLiteral("Low"), off, QStringLiteral("ON"), silent.at(2),
            signaling(3), signaling(8), off});
    setRow(doc.channels, 3,
           {QStringLiteral("1.0000000"), QStringLiteral("0.5000000"), QStringLiteral("100.0HZ"),
            QStringLiteral("D754I"), QStringLiteral("Wide"), QStringLiteral("High"), QStringLiteral("ON"),
            QStringLiteral("ON"), silent.at(1), signaling(8), signaling(2), signaling(1)});
    setRow(doc.channels, 100, {});
    // Options without a frequency: the tone cells of an unused channel read back empty.
    setRow(doc.channels, 101,
           {QString(), QString(), QString(), QString(), QStringLiteral("Wide"), QStringLiteral("Low"), off,
            off, silent.at(0), off, signaling(5), signaling(4)});
    setRow(doc.channels, 128,
           {QStringLiteral("42949.67294"), QStringLiteral("438.50000"), QStringLiteral("250.3HZ"),
            QStringLiteral("0FF"), QStringLiteral("Narrow"), QStringLiteral("High"), QStringLiteral("ON"),
            off, QString(), QString(), QString(), QString()});

    setTexts(doc.functionOptions, {QStringLiteral("Frequency mode"), QStringLiteral("128"), off,
                                   QStringLiteral("Automatic"), QStringLiteral("Dark"), QStringLiteral("300"),
                                   QStringLiteral("ON"), QStringLiteral("ON"), QStringLiteral("9")});
    setTexts(doc.frequencyMode,
             {QStringLiteral("438.50000"), QStringLiteral("D754I"), QStringLiteral("250.3HZ"),
              QStringLiteral("Narrow"), QStringLiteral("Low"), QStringLiteral("ON"), silent.at(1),
              signaling(8), signaling(1), signaling(2), QStringLiteral("Reduction"),
              QStringLiteral("0.6000000"), QStringLiteral("12.5K")});

    doc.dtmfGroups = {QStringLiteral("123"),     QString(),
                      QStringLiteral("*#0"),     QStringLiteral("D"),
                      QStringLiteral("1234567"), QStringLiteral("ABCD"),
                      QStringLiteral("0"),       QStringLiteral("#")};
    return doc;
}

// Record index (0-based) and the record richDocument() must be saved as, for the hand-written parts.
inline QList<QPair<int, QString>> richRecords()
{
    return {
        // 438.5 MHz = 43850000 = 0x029D1910; Wide+High+scan+busy lockout off = 0x0F.
        {0, QStringLiteral("57040010029D1910029D1910FFFFFFFF0F0000FF")},
        // 45 MHz by value (0x0044AA20), not 450; byte 13 = group 3 / "and", byte 14 = end OFF / start 8.
        {1, QStringLiteral("570410100044AA20FFFFFFFF06708023003208FF")},
        {2, QStringLiteral("57042010000186A00000C3501000C754078112FF")},
        {99, QStringLiteral("570A3010FFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFF")},
        {100, QStringLiteral("570A4010FFFFFFFFFFFFFFFFFFFFFFFF090045FF")},
        {127, QStringLiteral("570BF010FFFFFFFE029D19102503FFFF0EFFFFFF")},
        {128, QStringLiteral("5703001003010203FFFFFFFFFFFFFFFFFFFFFFFF")},
        {129, QStringLiteral("57031010030B0C0AFFFFFFFF0100FFFFFFFFFFFF")},
        {130, QStringLiteral("570320100701020304050607040D0E0F00FFFFFF")},
        {131, QStringLiteral("57033010010AFFFFFFFFFFFF010CFFFFFFFFFFFF")},
        {132, QStringLiteral("57034010007F0002000A010109FFFFFFFFFFFFFF")},
        {133, QStringLiteral("5703E010029D1910C75425030000000108010202")},
        {134, QStringLiteral("5703F0100000EA6004E2FFFFFFFFFFFFFFFFFFFF")},
    };
}

// The first field in which two documents differ, for failure messages; "" when they are equal.
inline QString difference(const RadioDocument &actual, const RadioDocument &expected)
{
    for (int row = 1; row <= kChannelCount; ++row) {
        const QStringList a = rowOf(actual.channels, row), e = rowOf(expected.channels, row);
        if (a != e) {
            return QStringLiteral("channel %1: [%2] expected [%3]")
                .arg(row)
                .arg(a.join(QLatin1Char('|')), e.join(QLatin1Char('|')));
        }
    }
    const auto firstDifference = [](const char *what, const auto &a, const auto &e) {
        for (size_t i = 0; i < a.size(); ++i) {
            if (a[i] != e[i])
                return QStringLiteral("%1 %2: \"%3\" expected \"%4\"")
                    .arg(QLatin1String(what))
                    .arg(i)
                    .arg(a[i], e[i]);
        }
        return QString();
    };
    for (const QString &d :
         {firstDifference("function option", actual.functionOptions.texts, expected.functionOptions.texts),
          firstDifference("frequency mode field", actual.frequencyMode.texts, expected.frequencyMode.texts),
          firstDifference("dual-tone group index", actual.dtmfGroups, expected.dtmfGroups)}) {
        if (!d.isEmpty())
            return d;
    }
    return {};
}

inline QByteArray richFile()
{
    const Result<QByteArray> bytes = DatFile::encode(richDocument());
    Q_ASSERT(bytes.ok());
    return bytes.value;
}

// The start-up document with the given channels on 438.5 MHz (their options on the defaults) and
// group 4 set, as a radio or a .dat file gives it back, so that every side of a comparison can hold it.
inline RadioDocument planAsRead(const QList<int> &rows)
{
    RadioDocument document = RadioDocument::startup();
    for (int row : rows) {
        document.channels.setText(row, ChannelColumn::Receive, QStringLiteral("438.50000"));
        document.channels.setText(row, ChannelColumn::Transmit, QStringLiteral("438.50000"));
        DocumentRules::fillChannelDefaults(document.channels, row);
    }
    document.dtmfGroups[3] = QStringLiteral("123");
    RadioDocument decoded = RadioDocument::startup();
    DatFile::apply(DatFile::encode(document).value, decoded);
    return decoded;
}

inline QByteArray readAll(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

inline bool writeAll(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

} // namespace Fixtures
