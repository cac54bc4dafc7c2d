#include "codec/tonetable.h"

#include <QTest>
#include <utility>

namespace {

// The sub-audio choices as the radio's documentation prints them, kept apart from the codec's own
// list so that a slip in either shows up here.
const QString kCtcssHz = QStringLiteral(
    "67.0 69.3 71.9 74.4 77.0 79.7 82.5 85.4 88.5 91.5 94.8 97.4 100.0 103.5 107.2 110.9 114.8 118.8 "
    "123.0 127.3 131.8 136.5 141.3 146.2 151.4 156.7 162.2 167.9 173.8 179.9 186.2 192.8 203.5 210.7 "
    "218.1 225.7 233.6 241.8 250.3");
const QString kDcsOctal = QStringLiteral(
    "023 025 026 031 032 043 047 051 054 065 071 072 073 074 114 115 116 125 131 132 134 143 152 155 "
    "156 162 165 172 174 205 223 226 243 244 245 251 261 263 265 271 306 311 315 331 343 346 351 364 "
    "365 371 411 412 413 423 431 432 445 464 465 466 503 506 516 532 546 565 606 612 624 627 631 632 "
    "654 662 664 703 712 723 731 732 734 743 754");

// (text, radio code) for every list entry in list order: off, CTCSS as BCD tenths of a hertz, DCS
// normal as 8xxx, DCS inverted as Cxxx.
QList<std::pair<QString, QString>> publishedTones()
{
    QList<std::pair<QString, QString>> tones;
    tones.append({QStringLiteral("0FF"), QStringLiteral("FFFF")});
    for (const QString &hz : kCtcssHz.split(QLatin1Char(' '))) {
        QString bcd = hz;
        bcd.remove(QLatin1Char('.'));
        tones.append({hz + QStringLiteral("HZ"), bcd.rightJustified(4, QLatin1Char('0'))});
    }
    const QStringList dcs = kDcsOctal.split(QLatin1Char(' '));
    for (const QString &octal : dcs)
        tones.append({QLatin1Char('D') + octal + QLatin1Char('N'), QLatin1Char('8') + octal});
    for (const QString &octal : dcs)
        tones.append({QLatin1Char('D') + octal + QLatin1Char('I'), QLatin1Char('C') + octal});
    return tones;
}

QString fourDigits(int code)
{
    return QStringLiteral("%1").arg(code, 4, 16, QLatin1Char('0')).toUpper();
}

} // namespace

class TestToneTable : public QObject {
    Q_OBJECT

private slots:
    void landmarks_data();
    void landmarks();
    void everyEntry_data();
    void everyEntry();
    void offTexts();
    void decodeWithoutEntry_data();
    void decodeWithoutEntry();
    void encodeWithoutCode_data();
    void encodeWithoutCode();
    void decodableTextsKeepTheirCode_data();
    void decodableTextsKeepTheirCode();
    void everyDecodableCodeRoundTrips();
};

// A few fixed points written out by hand, so that the generated table below cannot drift with it.
void TestToneTable::landmarks_data()
{
    QTest::addColumn<int>("index");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("code");

    QTest::newRow("off") << 0 << QStringLiteral("0FF") << QStringLiteral("FFFF");
    QTest::newRow("first CTCSS") << 1 << QStringLiteral("67.0HZ") << QStringLiteral("0670");
    QTest::newRow("last below 100 Hz") << 12 << QStringLiteral("97.4HZ") << QStringLiteral("0974");
    QTest::newRow("first from 100 Hz") << 13 << QStringLiteral("100.0HZ") << QStringLiteral("1000");
    QTest::newRow("last CTCSS") << 39 << QStringLiteral("250.3HZ") << QStringLiteral("2503");
    QTest::newRow("first DCS N") << 40 << QStringLiteral("D023N") << QStringLiteral("8023");
    QTest::newRow("last DCS N") << 122 << QStringLiteral("D754N") << QStringLiteral("8754");
    QTest::newRow("first DCS I") << 123 << QStringLiteral("D023I") << QStringLiteral("C023");
    QTest::newRow("last DCS I") << 205 << QStringLiteral("D754I") << QStringLiteral("C754");
}

void TestToneTable::landmarks()
{
    QFETCH(int, index);
    QFETCH(QString, text);
    QFETCH(QString, code);

    const auto tones = publishedTones();
    QCOMPARE(tones.size(), ToneTable::kEntryCount);
    QCOMPARE(tones.at(index).first, text);
    QCOMPARE(tones.at(index).second, code);
    QCOMPARE(ToneTable::entries().at(index), text);
}

void TestToneTable::everyEntry_data()
{
    QTest::addColumn<int>("index");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("code");

    const auto tones = publishedTones();
    for (int i = 0; i < tones.size(); ++i)
        QTest::addRow("%d %s", i, qPrintable(tones.at(i).first))
            << i << tones.at(i).first << tones.at(i).second;
}

void TestToneTable::everyEntry()
{
    QFETCH(int, index);
    QFETCH(QString, text);
    QFETCH(QString, code);

    QCOMPARE(ToneTable::entries().size(), ToneTable::kEntryCount);
    // Decoders select by position, so the position is as much part of the entry as its text.
    QCOMPARE(ToneTable::entries().at(index), text);
    QCOMPARE(encodeTone(text), code);
    QCOMPARE(decodeTone(code, QStringLiteral("0FF")), text);
}

void TestToneTable::offTexts()
{
    // "0FF" starts with the digit zero; "OFF" with the letter O. Both, and an empty cell, are off.
    QCOMPARE(encodeTone(QStringLiteral("0FF")), QStringLiteral("FFFF"));
    QCOMPARE(encodeTone(QStringLiteral("OFF")), QStringLiteral("FFFF"));
    QCOMPARE(encodeTone(QString()), QStringLiteral("FFFF"));
    QVERIFY(!ToneTable::entries().contains(QStringLiteral("OFF")));

    // The off code gives whatever the caller asks for: "0FF" in a used channel, "" in an empty one.
    QCOMPARE(decodeTone(QStringLiteral("FFFF"), QStringLiteral("0FF")), QStringLiteral("0FF"));
    QCOMPARE(decodeTone(QStringLiteral("FFFF"), QString()), QString());

    // No code at all decodes to the letter-O spelling.
    for (int code = 0; code <= 0xFFFF; ++code) {
        if (decodeTone(fourDigits(code), QStringLiteral("0FF")) == QStringLiteral("OFF"))
            QFAIL(qPrintable(QStringLiteral("%1 decodes to OFF").arg(fourDigits(code))));
    }
}

// Codes from a radio are not checked against the list: the top digit alone decides the kind.
void TestToneTable::decodeWithoutEntry_data()
{
    QTest::addColumn<QString>("code");
    QTest::addColumn<QString>("text");

    QTest::newRow("top digit 3") << QStringLiteral("3000") << QString();
    QTest::newRow("top digit 4") << QStringLiteral("4123") << QString();
    QTest::newRow("top digit 9") << QStringLiteral("9023") << QString();
    QTest::newRow("top digit A") << QStringLiteral("A023") << QString();
    QTest::newRow("top digit D") << QStringLiteral("D023") << QString();
    QTest::newRow("top digit F, not off") << QStringLiteral("F000") << QString();
    QTest::newRow("67.5 Hz is no entry") << QStringLiteral("0675") << QStringLiteral("67.5HZ");
    QTest::newRow("69.5 Hz is no entry") << QStringLiteral("0695") << QStringLiteral("69.5HZ");
    QTest::newRow("123.4 Hz is no entry") << QStringLiteral("1234") << QStringLiteral("123.4HZ");
    QTest::newRow("D024N is no entry") << QStringLiteral("8024") << QStringLiteral("D024N");
    QTest::newRow("D024I is no entry") << QStringLiteral("C024") << QStringLiteral("D024I");
}

void TestToneTable::decodeWithoutEntry()
{
    QFETCH(QString, code);
    QFETCH(QString, text);

    QCOMPARE(decodeTone(code, QStringLiteral("0FF")), text);
}

// Texts that no radio code stands for are written as off, so a block never loses its shape.
void TestToneTable::encodeWithoutCode_data()
{
    QTest::addColumn<QString>("text");

    QTest::newRow("DCS with a foreign polarity") << QStringLiteral("D023X");
    QTest::newRow("DCS in lower case") << QStringLiteral("d023n");
    QTest::newRow("five letters") << QStringLiteral("ABCDE");
    QTest::newRow("Hz in lower case") << QStringLiteral("67.0Hz");
    QTest::newRow("no point") << QStringLiteral("670HZ");
    QTest::newRow("300 Hz, top digit 3") << QStringLiteral("300.0HZ");
    QTest::newRow("seven digits") << QStringLiteral("1234567");
    QTest::newRow("three other letters") << QStringLiteral("XYZ");
    QTest::newRow("four characters") << QStringLiteral("D023");
    QTest::newRow("eight characters") << QStringLiteral("D023NNNN");
    QTest::newRow("blank around an entry") << QStringLiteral(" 67.0HZ");
}

void TestToneTable::encodeWithoutCode()
{
    QFETCH(QString, text);

    QCOMPARE(encodeTone(text), QStringLiteral("FFFF"));
}

// A tone a radio reports outside the list ("67.5HZ" from 0675) must go back to the radio unchanged.
void TestToneTable::decodableTextsKeepTheirCode_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("code");

    QTest::newRow("67.5HZ") << QStringLiteral("67.5HZ") << QStringLiteral("0675");
    QTest::newRow("123.4HZ") << QStringLiteral("123.4HZ") << QStringLiteral("1234");
    QTest::newRow("D024N") << QStringLiteral("D024N") << QStringLiteral("8024");
    QTest::newRow("D777I") << QStringLiteral("D777I") << QStringLiteral("C777");
}

void TestToneTable::decodableTextsKeepTheirCode()
{
    QFETCH(QString, text);
    QFETCH(QString, code);

    QCOMPARE(encodeTone(text), code);
    QCOMPARE(decodeTone(code, QStringLiteral("0FF")), text);
}

void TestToneTable::everyDecodableCodeRoundTrips()
{
    // Whatever a radio holds, read and written back, must come out as the same two bytes.
    for (int value = 0; value < 0xFFFF; ++value) {
        const QString code = fourDigits(value);
        const QString text = decodeTone(code, QString());
        if (text.isEmpty())
            continue;
        if (encodeTone(text) != code)
            QFAIL(qPrintable(QStringLiteral("%1 -> %2 -> %3").arg(code, text, encodeTone(text))));
    }
}

QTEST_GUILESS_MAIN(TestToneTable)
#include "tst_tonetable.moc"
