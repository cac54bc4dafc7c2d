/*
 * Checks the codecs that turn the settings panels' texts into the radio's hex blocks and read such
 * blocks back: the function options, the frequency-mode settings (two blocks written as
 * "block,block") and the eight DTMF groups. Each section is built from one "|"-joined text by
 * section(), then either encoded and compared with hex, or decoded onto a base section from a
 * record made of an eight-character head plus data. Decoding onto a base lets the fields a record
 * leaves alone show through. Entry tests walk every list entry through encode and decode, and
 * refusal tests check that the section encoder and encodeImage both reject the same input.
 */
#include "codec/imagedecoder.h"
#include "codec/imageencoder.h"
#include "codec/optionlists.h"
#include "codec/radiodocument.h"
#include "codec/tonetable.h"

#include <QRandomGenerator>
#include <QTest>

namespace {

using O = FunctionOption;
using F = FrequencyModeField;

// A section's field texts written as one text, "|" between fields, so a case fits on one line.
template<typename Section> Section section(const QString &joined)
{
    // Default-constructed section; its texts container has a fixed size that the joined text must
    // match.
    Section s;
    // n separators give n+1 fields, and an empty text gives one empty field, so "||||||||" is nine
    // empty fields.
    const QStringList list = joined.split(QLatin1Char('|'));
    // The count must match exactly: nine fields for function options, thirteen for frequency mode
    // (kStartupMode has twelve "|").
    Q_ASSERT(list.size() == int(s.texts.size()));
    for (size_t i = 0; i < s.texts.size(); ++i)
        s.texts[i] = list.at(int(i));
    return s;
}

template<typename Section> QStringList textsOf(const Section &s)
{
    // A plain QStringList lets QCOMPARE report the index of the first differing field when a case
    // fails.
    return QStringList(s.texts.begin(), s.texts.end());
}

FunctionOptions options(const QString &joined)
{
    return section<FunctionOptions>(joined);
}

FrequencyModeSettings frequencyMode(const QString &joined)
{
    return section<FrequencyModeSettings>(joined);
}

// Function options: mode, channel number, voice, backlight, colour, timeout, companding, scrambling,
// noise level.
const QString kStartupOptions = QStringLiteral("Channel mode|1|ON|ON|Highlight|120|OFF|OFF|2");
// Byte by byte: mode 01 (Channel mode), channel 00 (channel 1 is stored as 0), voice 01, backlight
// 01, colour 02, timeout 04 (the 120 entry), companding 00, scrambling 00 and noise 02; the seven
// bytes after the nine options stay FF.
const QString kStartupOptionsData = QStringLiteral("010001010204000002FFFFFFFFFFFFFF");
// Encodes to 01 followed by eight 00 bytes (see "after New"): every list is at its first entry,
// and the mode byte stores that first entry as 01.
const QString kClearedOptions = QStringLiteral("Channel mode|1|OFF|OFF|Dark|OFF|OFF|OFF|0");
// Away from the first entries, so that "unchanged" and "position 0" are told apart.
const QString kOtherOptions = QStringLiteral("Frequency mode|7|ON|Automatic|Bright|60|ON|ON|5");

// Frequency mode: frequency, receive tone, transmit tone, bandwidth, power, busy lockout, silent
// mode, receive / start / end signalling, offset direction, offset, step.
const QString kStartupMode = QStringLiteral("|0FF|0FF|Wide|High|OFF|QT/DQT|OFF|OFF|OFF|OFF|10.000000|25K");
// The 0x03E0 block, a comma, then the 0x03F0 block. In the first, FFFFFFFF is the empty frequency
// and FFFF FFFF the two 0FF tones, then bandwidth 01 (Wide), power 01 (High), busy lockout 01
// (OFF, stored inverted) and five 00 bytes. In the second, 000F4240 = 1,000,000 units of 10 Hz is
// the 10 MHz offset and 09C4 = 2500 is the 25K step.
const QString kStartupModeData =
    QStringLiteral("FFFFFFFFFFFFFFFF0101010000000000,000F424009C4FFFFFFFFFFFFFFFFFFFF");
// Encodes Narrow and Low as 00 and the empty offset as FFFFFFFF (see "after New").
const QString kClearedMode = QStringLiteral("|0FF|0FF|Narrow|Low|OFF|QT/DQT|OFF|OFF|OFF|OFF||5K");
// Non-first entries in every field, so both a decode that writes nothing and one that writes a
// first entry differ from it. The silent-mode entry has two spaces; the one-space spelling counts
// as foreign text (see "foreign texts").
const QString kOtherMode =
    QStringLiteral("145.12500|D023N|100.0HZ|Wide|High|ON|QT/DQT or  Receives signaling|"
                   "Dual audio group 2|Dual audio group 3|Dual audio group 4|Plus|"
                   "5.000000|12.5K");

// Sixteen FF bytes: the content of an erased block, and what a section with nothing selected
// encodes to.
const QString kErased = QStringLiteral("FFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFF");

QString modeData(const QString &joined)
{
    const Result<QString> result = encodeFrequencyMode(frequencyMode(joined));
    // A refused section yields its error text in place of the hex, so a failing row prints the
    // reason in the comparison.
    return result.ok() ? result.value : result.error;
}

// Decodes onto a filled base, so the fields the 0x03E0 block does not carry (offset and step) keep
// the base's texts.
QStringList afterFrequencyModeDecode(const QString &record, const QString &base)
{
    FrequencyModeSettings s = frequencyMode(base);
    decodeFrequencyMode(record, s);
    return textsOf(s);
}

// Counterpart for the 0x03F0 block, which sets only offset and step.
QStringList afterOffsetStepDecode(const QString &record, const QString &base)
{
    FrequencyModeSettings s = frequencyMode(base);
    decodeOffsetStep(record, s);
    return textsOf(s);
}

QString twoDigits(qsizetype position)
{
    // Hex, zero-padded to two digits and upper-case, as the encoder writes it: position 10 gives
    // "0A" and position 127 gives "7F".
    return QStringLiteral("%1").arg(position, 2, 16, QLatin1Char('0')).toUpper();
}

} // namespace

// Each slot named X_data supplies the rows that QTest runs through slot X, one row at a time.
class TestSettingsCodecs : public QObject {
    Q_OBJECT

private slots:
    void documentDefaults();

    void functionOptionsEncode_data();
    void functionOptionsEncode();
    void functionOptionsDecode_data();
    void functionOptionsDecode();
    void functionOptionEntries_data();
    void functionOptionEntries();

    void frequencyModeEncode_data();
    void frequencyModeEncode();
    void frequencyModeFrequency_data();
    void frequencyModeFrequency();
    void offset_data();
    void offset();
    void frequencyModeRefused_data();
    void frequencyModeRefused();
    void decodeBlock03E0_data();
    void decodeBlock03E0();
    void decodeBlock03F0_data();
    void decodeBlock03F0();
    void frequencyModeEntries_data();
    void frequencyModeEntries();

    void syEncode_data();
    void syEncode();
    void syDecode_data();
    void syDecode();
    void dtmfCodesRoundTrip();
    void dtmfBlocks_data();
    void dtmfBlocks();
    void dtmfRefused_data();
    void dtmfRefused();
    void dtmfDecode_data();
    void dtmfDecode();
};

// What the panels show right after start and after New; both are written to radios as they are.
void TestSettingsCodecs::documentDefaults()
{
    // Compared as text lists because the panels hold their state as texts; start-up and cleared
    // documents differ only in these two sections.
    const RadioDocument startup = RadioDocument::startup();
    QCOMPARE(textsOf(startup.functionOptions), textsOf(options(kStartupOptions)));
    QCOMPARE(textsOf(startup.frequencyMode), textsOf(frequencyMode(kStartupMode)));
    QCOMPARE(startup.dtmfGroups, DtmfGroups{});
    QVERIFY(startup.channels == ChannelTable{});

    const RadioDocument cleared = RadioDocument::cleared();
    QCOMPARE(textsOf(cleared.functionOptions), textsOf(options(kClearedOptions)));
    QCOMPARE(textsOf(cleared.frequencyMode), textsOf(frequencyMode(kClearedMode)));
    QCOMPARE(cleared.dtmfGroups, DtmfGroups{});
    QVERIFY(cleared.channels == ChannelTable{});
}

void TestSettingsCodecs::functionOptionsEncode_data()
{
    QTest::addColumn<QString>("selected");
    QTest::addColumn<QString>("data");

    // Nine empty texts match no entry, so every byte is FF, the same as an erased block.
    QTest::newRow("nothing selected") << QStringLiteral("||||||||") << kErased;
    QTest::newRow("start-up") << kStartupOptions << kStartupOptionsData;
    QTest::newRow("after New") << kClearedOptions << QStringLiteral("010000000000000000FFFFFFFFFFFFFF");
    // Frequency mode is 00 under the inverted mode byte and channel 16 is 0F; the other entries
    // sit at their list positions: Automatic 02, 300 0A, noise 9 09.
    QTest::newRow("last entries") << QStringLiteral("Frequency mode|16|ON|Automatic|Bright|300|ON|ON|9")
                                  << QStringLiteral("000F0102010A010109FFFFFFFFFFFFFF");
    // Channel n is written as n-1, so 17 gives 0x10.
    QTest::newRow("channel 17") << QStringLiteral("Channel mode|17|ON|ON|Highlight|120|OFF|OFF|2")
                                << QStringLiteral("011001010204000002FFFFFFFFFFFFFF");
    // 128 gives 0x7F, the largest channel written.
    QTest::newRow("channel 128") << QStringLiteral("Channel mode|128|ON|ON|Highlight|120|OFF|OFF|2")
                                 << QStringLiteral("017F01010204000002FFFFFFFFFFFFFF");
    // An empty field writes FF for its own byte alone, and the rest of the block is unchanged.
    QTest::newRow("one empty") << QStringLiteral("Channel mode|1||ON|Highlight|120|OFF|OFF|2")
                               << QStringLiteral("0100FF010204000002FFFFFFFFFFFFFF");
    // Matching is exact: a different case, a trailing blank, an unlisted number such as 125 and a
    // channel of 0 each give FF.
    QTest::newRow("foreign texts") << QStringLiteral("channel mode|0|on|Auto|Black|125|OFF |1 |10")
                                   << kErased;
    // Channel 129 has no entry, so only its byte becomes FF.
    QTest::newRow("channel 129") << QStringLiteral("Channel mode|129|ON|ON|Highlight|120|OFF|OFF|2")
                                 << QStringLiteral("01FF01010204000002FFFFFFFFFFFFFF");
}

void TestSettingsCodecs::functionOptionsEncode()
{
    QFETCH(QString, selected);
    QFETCH(QString, data);

    QCOMPARE(encodeFunctionOptions(options(selected)), data);
}

void TestSettingsCodecs::functionOptionsDecode_data()
{
    QTest::addColumn<QString>("base");
    QTest::addColumn<QString>("record");
    QTest::addColumn<QString>("expected");

    // Eight-character head of a function-options record; the block's 32 hex characters follow it.
    const QString head = QStringLiteral("57034010");
    // Pads the first bytes a case gives with F to a full 16-byte block, so a row states only the
    // bytes it changes and every later byte reads as erased.
    auto bytes = [&](const QString &first) {
        return head + first.leftJustified(32, QLatin1Char('F'));
    };

    // FF in a byte leaves that field's text as it was, so an erased block changes nothing.
    QTest::newRow("erased keeps all") << kOtherOptions << head + kErased << kOtherOptions;
    QTest::newRow("start-up block") << kOtherOptions << head + kStartupOptionsData << kStartupOptions;
    // Only 52 in place of 57 differs, and the function-options decoder still reads the data.
    QTest::newRow("read head is not checked")
        << kOtherOptions << QStringLiteral("52034010") + kStartupOptionsData << kStartupOptions;
    QTest::newRow("bytes 9..15 ignored")
        << kOtherOptions << head + QStringLiteral("01000101020400000200000000000000") << kStartupOptions;
    QTest::newRow("file line end ignored")
        << kOtherOptions << head + kStartupOptionsData + QStringLiteral("\r\n") << kStartupOptions;
    // The mode byte is inverted: 00 selects Frequency mode and 01 selects Channel mode.
    QTest::newRow("mode 00") << kStartupOptions << bytes(QStringLiteral("00"))
                             << QStringLiteral("Frequency mode|1|ON|ON|Highlight|120|OFF|OFF|2");
    QTest::newRow("mode 01") << kOtherOptions << bytes(QStringLiteral("01"))
                             << QStringLiteral("Channel mode|7|ON|Automatic|Bright|60|ON|ON|5");
    // Any other mode code falls back to the first entry, Channel mode, and does not keep the base.
    QTest::newRow("mode 02 falls back") << kOtherOptions << bytes(QStringLiteral("02"))
                                        << QStringLiteral("Channel mode|7|ON|Automatic|Bright|60|ON|ON|5");
    // Only upper-case FF counts as erased; "ff" is read as an unknown code and falls back.
    QTest::newRow("mode ff is no FF") << kOtherOptions << bytes(QStringLiteral("ff"))
                                      << QStringLiteral("Channel mode|7|ON|Automatic|Bright|60|ON|ON|5");
    // Channel bytes are read as channel minus one: 00 is 1, 0F is 16, 10 is 17 and 7F is 128.
    QTest::newRow("channel 00") << kOtherOptions << bytes(QStringLiteral("FF00"))
                                << QStringLiteral("Frequency mode|1|ON|Automatic|Bright|60|ON|ON|5");
    QTest::newRow("channel 0F") << kOtherOptions << bytes(QStringLiteral("FF0F"))
                                << QStringLiteral("Frequency mode|16|ON|Automatic|Bright|60|ON|ON|5");
    QTest::newRow("channel 10") << kOtherOptions << bytes(QStringLiteral("FF10"))
                                << QStringLiteral("Frequency mode|17|ON|Automatic|Bright|60|ON|ON|5");
    QTest::newRow("channel 7F") << kOtherOptions << bytes(QStringLiteral("FF7F"))
                                << QStringLiteral("Frequency mode|128|ON|Automatic|Bright|60|ON|ON|5");
    // The channel byte accepts lower-case hex, unlike the FF check.
    QTest::newRow("channel 7f") << kOtherOptions << bytes(QStringLiteral("FF7f"))
                                << QStringLiteral("Frequency mode|128|ON|Automatic|Bright|60|ON|ON|5");
    // 80 to FE lie past channel 128 and leave the base's channel 7 in place.
    QTest::newRow("channel 80 keeps") << kOtherOptions << bytes(QStringLiteral("FF80")) << kOtherOptions;
    QTest::newRow("channel FE keeps") << kOtherOptions << bytes(QStringLiteral("FFFE")) << kOtherOptions;
    // Read as a number up to the first foreign character, as the radio's own software did.
    QTest::newRow("channel 1G reads 1") << kOtherOptions << bytes(QStringLiteral("FF1G"))
                                        << QStringLiteral("Frequency mode|2|ON|Automatic|Bright|60|ON|ON|5");
    // The number ends at G before any digit, so the value 0 gives channel 1.
    QTest::newRow("channel G1 reads 0") << kOtherOptions << bytes(QStringLiteral("FFG1"))
                                        << QStringLiteral("Frequency mode|1|ON|Automatic|Bright|60|ON|ON|5");
    // A lower-case ff in the voice byte falls back to the first voice entry, OFF.
    QTest::newRow("voice ff is no FF") << kOtherOptions << bytes(QStringLiteral("FFFFff"))
                                       << QStringLiteral("Frequency mode|7|OFF|Automatic|Bright|60|ON|ON|5");
    QTest::newRow("backlight 03 falls back") << kOtherOptions << bytes(QStringLiteral("FFFFFF03"))
                                             << QStringLiteral("Frequency mode|7|ON|OFF|Bright|60|ON|ON|5");
    QTest::newRow("colour 03 falls back") << kOtherOptions << bytes(QStringLiteral("FFFFFFFF03"))
                                          << QStringLiteral("Frequency mode|7|ON|Automatic|Dark|60|ON|ON|5");
    // 0A is position 10, the 300 entry; 0B lies past the list and falls back to OFF.
    QTest::newRow("timeout 0A") << kOtherOptions << bytes(QStringLiteral("FFFFFFFFFF0A"))
                                << QStringLiteral("Frequency mode|7|ON|Automatic|Bright|300|ON|ON|5");
    QTest::newRow("timeout 0B falls back")
        << kOtherOptions << bytes(QStringLiteral("FFFFFFFFFF0B"))
        << QStringLiteral("Frequency mode|7|ON|Automatic|Bright|OFF|ON|ON|5");
    QTest::newRow("noise 0A falls back") << kOtherOptions << bytes(QStringLiteral("FFFFFFFFFFFFFFFF0A"))
                                         << QStringLiteral("Frequency mode|7|ON|Automatic|Bright|60|ON|ON|0");
    // A record with no data is not treated as erased: each missing byte sets its field to the
    // first entry of its list and the channel to 1, which gives exactly the cleared options.
    QTest::newRow("head only") << kOtherOptions << head << kClearedOptions;
    // Byte 1 is 00 (Frequency mode); the lone 0 of byte 2 is no full byte, so the channel becomes
    // 1 like the fields that are missing.
    QTest::newRow("cut inside byte 1") << kOtherOptions << head + QStringLiteral("000")
                                       << QStringLiteral("Frequency mode|1|OFF|OFF|Dark|OFF|OFF|OFF|0");
    // Five full bytes set mode, channel 6, voice, backlight and colour, and the four missing bytes
    // take their first entries.
    QTest::newRow("cut after byte 4") << kOtherOptions << head + QStringLiteral("0105010102")
                                      << QStringLiteral("Channel mode|6|ON|ON|Highlight|OFF|OFF|OFF|0");
}

void TestSettingsCodecs::functionOptionsDecode()
{
    QFETCH(QString, base);
    QFETCH(QString, record);
    QFETCH(QString, expected);

    FunctionOptions o = options(base);
    decodeFunctionOptions(record, o);
    QCOMPARE(textsOf(o), textsOf(options(expected)));
}

// Every entry of every function option, written and read back, with its byte where it belongs.
void TestSettingsCodecs::functionOptionEntries_data()
{
    QTest::addColumn<int>("option");
    QTest::addColumn<QString>("entry");
    QTest::addColumn<QString>("code");

    // One row for each entry of each of the kFunctionOptionCount lists; option k's byte sits at
    // hex characters 2k and 2k+1.
    for (int k = 0; k < kFunctionOptionCount; ++k) {
        const FieldInfo &info = OptionLists::functionOption(static_cast<O>(k));
        const QStringList &entries = info.entries;
        for (qsizetype p = 0; p < entries.size(); ++p) {
            // The mode is stored inverted; every other byte is the list position.
            const QString code = k == int(O::Mode) ? twoDigits(1 - p) : twoDigits(p);
            // Rows are named by the control's label and the entry text, so a failing row names
            // both.
            QTest::addRow("%s %s", qPrintable(info.control), qPrintable(entries.at(p)))
                << k << entries.at(p) << code;
        }
    }
}

void TestSettingsCodecs::functionOptionEntries()
{
    QFETCH(int, option);
    QFETCH(QString, entry);
    QFETCH(QString, code);

    // Starts from the start-up options so that every other byte matches kStartupOptionsData.
    FunctionOptions o = options(kStartupOptions);
    o.texts[size_t(option)] = entry;
    const QString data = encodeFunctionOptions(o);
    // Only this option's two hex characters may change; for k = 4 (colour) these are characters 8
    // and 9.
    QCOMPARE(data, QString(kStartupOptionsData).replace(2 * option, 2, code));

    const QStringList &entries = OptionLists::functionOption(static_cast<O>(option)).entries;
    FunctionOptions read = options(kStartupOptions);
    // Seeds the field with the next entry, wrapping from the last to the first, so the texts match
    // only if the decode writes the field.
    read.texts[size_t(option)] = entries.at((entries.indexOf(entry) + 1) % entries.size());
    // The data gets the same head as the decode rows.
    decodeFunctionOptions(QStringLiteral("57034010") + data, read);
    QCOMPARE(textsOf(read), textsOf(o));
}

void TestSettingsCodecs::frequencyModeEncode_data()
{
    QTest::addColumn<QString>("settings");
    QTest::addColumn<QString>("data");

    QTest::newRow("start-up") << kStartupMode << kStartupModeData;
    // Narrow and Low are 00, busy lockout OFF is still 01, the empty offset is FFFFFFFF and the 5K
    // step is 01F4 = 500.
    QTest::newRow("after New") << kClearedMode
                               << QStringLiteral(
                                      "FFFFFFFFFFFFFFFF0000010000000000,FFFFFFFF01F4FFFFFFFFFFFFFFFFFFFF");
    // With thirteen empty texts both blocks are fully erased, step included.
    QTest::newRow("nothing set") << QStringLiteral("||||||||||||") << kErased + QLatin1Char(',') + kErased;
    // Each list is at a late entry; the 0.6 MHz offset is 60,000 = 0000EA60 and the 50K step is
    // 5000 = 1388.
    QTest::newRow("last entries")
        << QStringLiteral("438.50000|67.0HZ|D754I|Wide|High|ON|QT/DQT and Receives signaling|"
                          "Dual audio group 8|Dual audio group 1|Dual audio group 5|Reduction|0.6|50K")
        << QStringLiteral("029D19100670C7540101000208010502,0000EA601388FFFFFFFFFFFFFFFFFFFF");
    // The tones accept "OFF" spelled with the letter O as well as "0FF" with a zero, and both
    // write FFFF.
    QTest::newRow("letter-O OFF tone")
        << QStringLiteral("|OFF|OFF|Wide|High|OFF|QT/DQT|OFF|OFF|OFF|OFF|10.000000|25K") << kStartupModeData;
    // Unknown list texts are not refused: each such byte or tone becomes FF while the valid offset
    // is still written, and in the second block only the step "25k" becomes FFFF.
    QTest::newRow("foreign texts")
        << QStringLiteral("|XYZ|D023X|wide|HIGH|Off|QT/DQT or Receives signaling|Dual audio group 9|"
                          "Dual audio group|0|Up|10.000000|25k")
        << QStringLiteral("FFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFF,000F4240FFFFFFFFFFFFFFFFFFFFFFFF");
}

void TestSettingsCodecs::frequencyModeEncode()
{
    QFETCH(QString, settings);
    QFETCH(QString, data);

    QCOMPARE(modeData(settings), data);
}

// The frequency box is stored by value like the channels: an unfinished "145" is 145 MHz.
void TestSettingsCodecs::frequencyModeFrequency_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("digits");

    // 438.50000 MHz is 43,850,000 units of 10 Hz, which is 0x029D1910.
    QTest::newRow("nine characters") << QStringLiteral("438.50000") << QStringLiteral("029D1910");
    // 145 MHz is 14,500,000 = 0x00DD40A0.
    QTest::newRow("145 unfinished") << QStringLiteral("145") << QStringLiteral("00DD40A0");
    QTest::newRow("45 completed") << QStringLiteral("45.000000") << QStringLiteral("0044AA20");
    // A leading point reads as 0.5 MHz = 50,000 = 0xC350.
    QTest::newRow("point first") << QStringLiteral(".5") << QStringLiteral("0000C350");
    // 0.000015 MHz is 1.5 units of 10 Hz, which rounds to the even neighbour, 2.
    QTest::newRow("half to even") << QStringLiteral("0.000015") << QStringLiteral("00000002");
    // 4,294,967,294 = 0xFFFFFFFE; one unit more would be FFFFFFFF, the pattern an empty box
    // writes, and is refused (see frequencyModeRefused).
    QTest::newRow("largest") << QStringLiteral("42949.67294") << QStringLiteral("FFFFFFFE");
}

void TestSettingsCodecs::frequencyModeFrequency()
{
    QFETCH(QString, text);
    QFETCH(QString, digits);

    FrequencyModeSettings s = frequencyMode(kStartupMode);
    s[F::Frequency] = text;
    const Result<QString> result = encodeFrequencyMode(s);
    QVERIFY2(result.ok(), qPrintable(result.error));
    // Only the first eight hex characters, which hold the frequency, may differ from the start-up
    // data.
    QCOMPARE(result.value, digits + kStartupModeData.mid(8));
}

// The offset box reads its leading number, as a calculator would, and stops at anything else.
void TestSettingsCodecs::offset_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("digits");

    // The offset uses the same 10 Hz units: 10 MHz is 1,000,000 = 0x000F4240.
    QTest::newRow("start-up") << QStringLiteral("10.000000") << QStringLiteral("000F4240");
    QTest::newRow("whole number") << QStringLiteral("10") << QStringLiteral("000F4240");
    QTest::newRow("0.6") << QStringLiteral("0.6") << QStringLiteral("0000EA60");
    QTest::newRow("rendered 0.6") << QStringLiteral("0.6000000") << QStringLiteral("0000EA60");
    // Reading stops at the first letter: 12 MHz is 1,200,000 = 0x00124F80.
    QTest::newRow("trailing letters") << QStringLiteral("12abc") << QStringLiteral("00124F80");
    QTest::newRow("second point stops") << QStringLiteral("1.2.3") << QStringLiteral("0001D4C0");
    // Unlike the frequency, an offset with no leading number is not refused but written as 0.
    QTest::newRow("letters read 0") << QStringLiteral("abc") << QStringLiteral("00000000");
    QTest::newRow("point alone reads 0") << QStringLiteral(".") << QStringLiteral("00000000");
    // 2.5 units rounds to the even 2, not up to 3.
    QTest::newRow("half to even") << QStringLiteral("0.000025") << QStringLiteral("00000002");
    // 2,147,483,648 lies past the signed 32-bit range and is still written, as 0x80000000.
    QTest::newRow("past the signed limit") << QStringLiteral("21474.83648") << QStringLiteral("80000000");
    QTest::newRow("largest") << QStringLiteral("42949.67294") << QStringLiteral("FFFFFFFE");
}

void TestSettingsCodecs::offset()
{
    QFETCH(QString, text);
    QFETCH(QString, digits);

    FrequencyModeSettings s = frequencyMode(kStartupMode);
    s[F::Offset] = text;
    const Result<QString> result = encodeFrequencyMode(s);
    QVERIFY2(result.ok(), qPrintable(result.error));
    // Characters 33 to 40 hold the offset: the 32-character first block and its comma come before
    // it, and the step and padding follow.
    QCOMPARE(result.value, kStartupModeData.left(33) + digits + kStartupModeData.mid(41));
}

void TestSettingsCodecs::frequencyModeRefused_data()
{
    QTest::addColumn<int>("field");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("label");

    const QString receive = QStringLiteral("Receive mode");
    const QString offset = QStringLiteral("Difference frequency");
    // The error must name the box by its label: "Receive mode" for the frequency and "Difference
    // frequency" for the offset.
    QTest::newRow("frequency, letters") << int(F::Frequency) << QStringLiteral("abc") << receive;
    QTest::newRow("frequency, two points") << int(F::Frequency) << QStringLiteral("1.2.30000") << receive;
    QTest::newRow("frequency, point alone") << int(F::Frequency) << QStringLiteral(".") << receive;
    // 4,294,967,295 would write FFFFFFFF, the erased value.
    QTest::newRow("frequency, too large") << int(F::Frequency) << QStringLiteral("42949.67295") << receive;
    QTest::newRow("offset, too large") << int(F::Offset) << QStringLiteral("42949.67295") << offset;
    QTest::newRow("offset, far too large") << int(F::Offset) << QStringLiteral("99999") << offset;
    // Only the leading 50000 is read, and it is past the limit; the letters after it do not change
    // that.
    QTest::newRow("offset, leading number too large")
        << int(F::Offset) << QStringLiteral("50000abc") << offset;
    // 4,294,967,295.5 units rounds above 0xFFFFFFFE, so the limit is checked on the rounded value.
    QTest::newRow("offset, rounds past the limit")
        << int(F::Offset) << QStringLiteral("42949.672955") << offset;
}

void TestSettingsCodecs::frequencyModeRefused()
{
    QFETCH(int, field);
    QFETCH(QString, text);
    QFETCH(QString, label);

    FrequencyModeSettings s = frequencyMode(kStartupMode);
    s.texts[size_t(field)] = text;
    const Result<QString> result = encodeFrequencyMode(s);
    QVERIFY(!result.ok());
    // The label is matched case-sensitively, unlike the group number in the DTMF refusal check.
    QVERIFY2(result.error.contains(label), qPrintable(result.error));

    RadioDocument document = RadioDocument::startup();
    document.frequencyMode = s;
    // A whole image with the same settings must be refused too, so a refused box never ends up in
    // a written image.
    QVERIFY(!encodeImage(document).ok());
}

// Block 0x03E0: frequency, both tones and the eight one-byte settings.
void TestSettingsCodecs::decodeBlock03E0_data()
{
    QTest::addColumn<QString>("base");
    QTest::addColumn<QString>("record");
    QTest::addColumn<QString>("expected");

    const QString head = QStringLiteral("5703E010");
    // FF one-byte settings keep the base, but the FFFFFFFF frequency empties the box and the FFFF
    // tones show 0FF; offset and step lie in the other block and keep 5.000000 and 12.5K.
    QTest::newRow("erased") << kOtherMode << head + kErased
                            << QStringLiteral(
                                   "|0FF|0FF|Wide|High|ON|QT/DQT or  Receives signaling|Dual audio group 2|"
                                   "Dual audio group 3|Dual audio group 4|Plus|5.000000|12.5K");
    QTest::newRow("start-up block") << kOtherMode << head + kStartupModeData.left(32)
                                    << QStringLiteral(
                                           "|0FF|0FF|Wide|High|OFF|QT/DQT|OFF|OFF|OFF|OFF|5.000000|12.5K");
    // 00 bytes give Narrow, Low and busy lockout ON under the inverted reading, and tone codes
    // 0670 and C754 read as 67.0HZ and D754I.
    QTest::newRow("every field")
        << kStartupMode << head + QStringLiteral("029D19100670C7540000000208010502")
        << QStringLiteral("438.50000|67.0HZ|D754I|Narrow|Low|ON|QT/DQT and Receives signaling|"
                          "Dual audio group 8|Dual audio group 1|Dual audio group 5|Reduction|10.000000|25K");
    QTest::newRow("read head and line end")
        << kStartupMode << QStringLiteral("5203E010029D19100670C7540000000208010502\r\n")
        << QStringLiteral("438.50000|67.0HZ|D754I|Narrow|Low|ON|QT/DQT and Receives signaling|"
                          "Dual audio group 8|Dual audio group 1|Dual audio group 5|Reduction|10.000000|25K");
    // 0x000186A0 = 100,000 units is 1 MHz, shown as "1.0000000".
    QTest::newRow("1 MHz, tones 1000 and C023")
        << kStartupMode << head + QStringLiteral("000186A01000C023FFFFFFFFFFFFFFFF")
        << QStringLiteral("1.0000000|100.0HZ|D023I|Wide|High|OFF|QT/DQT|OFF|OFF|OFF|OFF|10.000000|25K");
    // 0x0000C350 = 50,000 units is 0.5 MHz; tone 8023 reads as D023N, and the FFFF transmit tone
    // as 0FF.
    QTest::newRow("0.5 MHz, tone 8023")
        << kStartupMode << head + QStringLiteral("0000C3508023FFFFFFFFFFFFFFFFFFFF")
        << QStringLiteral("0.5000000|D023N|0FF|Wide|High|OFF|QT/DQT|OFF|OFF|OFF|OFF|10.000000|25K");
    QTest::newRow("largest frequency")
        << kStartupMode << head + QStringLiteral("FFFFFFFEFFFFFFFFFFFFFFFFFFFFFFFF")
        << QStringLiteral("42949.67294|0FF|0FF|Wide|High|OFF|QT/DQT|OFF|OFF|OFF|OFF|10.000000|25K");
    // Codes without a list entry select the first entry, "0FF".
    QTest::newRow("tones 0695 and 3000")
        << kOtherMode << head + QStringLiteral("029D191006953000FFFFFFFFFFFFFFFF")
        << QStringLiteral("438.50000|0FF|0FF|Wide|High|ON|QT/DQT or  Receives signaling|Dual audio group 2|"
                          "Dual audio group 3|Dual audio group 4|Plus|5.000000|12.5K");
    QTest::newRow("tones 8024 and D023")
        << kOtherMode << head + QStringLiteral("029D19108024D023FFFFFFFFFFFFFFFF")
        << QStringLiteral("438.50000|0FF|0FF|Wide|High|ON|QT/DQT or  Receives signaling|Dual audio group 2|"
                          "Dual audio group 3|Dual audio group 4|Plus|5.000000|12.5K");
    // 01 in the busy-lockout byte reads as OFF, its first entry.
    QTest::newRow("busy lockout 01") << kOtherMode
                                     << head + QStringLiteral("FFFFFFFFFFFFFFFFFFFF01FFFFFFFFFF")
                                     << QStringLiteral(
                                            "|0FF|0FF|Wide|High|OFF|QT/DQT or  Receives signaling|"
                                            "Dual audio group 2|Dual audio group 3|Dual audio group 4|"
                                            "Plus|5.000000|12.5K");
    QTest::newRow("busy lockout 02 falls back")
        << kOtherMode << head + QStringLiteral("FFFFFFFFFFFFFFFFFFFF02FFFFFFFFFF")
        << QStringLiteral("|0FF|0FF|Wide|High|OFF|QT/DQT or  Receives signaling|Dual audio group 2|"
                          "Dual audio group 3|Dual audio group 4|Plus|5.000000|12.5K");
    // 00 reads as ON and replaces the start-up OFF.
    QTest::newRow("busy lockout 00") << kStartupMode
                                     << head + QStringLiteral("FFFFFFFFFFFFFFFFFFFF00FFFFFFFFFF")
                                     << QStringLiteral(
                                            "|0FF|0FF|Wide|High|ON|QT/DQT|OFF|OFF|OFF|OFF|10.000000|25K");
    // Codes past each list select its first entry: bandwidth and power 02, busy lockout 02, silent
    // mode 03, signalling 09 and direction 03 all fall back.
    QTest::newRow("codes past the lists fall back")
        << kOtherMode << head + QStringLiteral("FFFFFFFFFFFFFFFF0202020309090903")
        << QStringLiteral("|0FF|0FF|Narrow|Low|OFF|QT/DQT|OFF|OFF|OFF|OFF|5.000000|12.5K");
    // Lower-case ff is not erased: the bandwidth byte falls back to Narrow while the FF bytes keep
    // the base.
    QTest::newRow("lower-case ff is no FF")
        << kOtherMode << head + QStringLiteral("FFFFFFFFFFFFFFFFffFFFFFFFFFFFFFF")
        << QStringLiteral("|0FF|0FF|Narrow|High|ON|QT/DQT or  Receives signaling|Dual audio group 2|"
                          "Dual audio group 3|Dual audio group 4|Plus|5.000000|12.5K");
    // With no data the frequency reads as 0 (not empty), the tones as 0FF and every one-byte
    // setting as its first entry; offset and step keep the base.
    QTest::newRow("head only")
        << kOtherMode << head
        << QStringLiteral("0.0000000|0FF|0FF|Narrow|Low|OFF|QT/DQT|OFF|OFF|OFF|OFF|5.000000|12.5K");
    // The two bytes present are read as the whole number: 0x029D = 669 units = 6690 Hz, shown as
    // "0.0066900".
    QTest::newRow("cut inside the frequency")
        << kOtherMode << head + QStringLiteral("029D")
        << QStringLiteral("0.0066900|0FF|0FF|Narrow|Low|OFF|QT/DQT|OFF|OFF|OFF|OFF|5.000000|12.5K");
    // A tone needs both of its bytes, so the lone 06 gives 0FF like the missing transmit tone.
    QTest::newRow("cut inside the receive tone")
        << kOtherMode << head + QStringLiteral("029D191006")
        << QStringLiteral("438.50000|0FF|0FF|Narrow|Low|OFF|QT/DQT|OFF|OFF|OFF|OFF|5.000000|12.5K");
    // The last two bytes present set Wide and High, and every field after them takes its first
    // entry.
    QTest::newRow("cut after byte 9")
        << kStartupMode << head + QStringLiteral("029D19100670C7540101")
        << QStringLiteral("438.50000|67.0HZ|D754I|Wide|High|OFF|QT/DQT|OFF|OFF|OFF|OFF|10.000000|25K");
}

void TestSettingsCodecs::decodeBlock03E0()
{
    QFETCH(QString, base);
    QFETCH(QString, record);
    QFETCH(QString, expected);

    QCOMPARE(afterFrequencyModeDecode(record, base), textsOf(frequencyMode(expected)));
}

// Block 0x03F0: offset and step; it touches nothing else.
void TestSettingsCodecs::decodeBlock03F0_data()
{
    QTest::addColumn<QString>("record");
    QTest::addColumn<QString>("offset");
    QTest::addColumn<QString>("step");

    const QString head = QStringLiteral("5703F010");
    const QString rest = QStringLiteral("FFFFFFFFFFFFFFFFFFFF");
    // Offset 10 MHz, and step 09C4 = 2500, the 25K entry.
    QTest::newRow("start-up block") << head + QStringLiteral("000F424009C4") + rest
                                    << QStringLiteral("10.000000") << QStringLiteral("25K");
    // FFFFFFFF empties the offset box, while FFFF leaves the base step at 12.5K.
    QTest::newRow("erased keeps the step") << head + kErased << QString() << QStringLiteral("12.5K");
    QTest::newRow("0.6 MHz") << head + QStringLiteral("0000EA60FFFF") + rest << QStringLiteral("0.6000000")
                             << QStringLiteral("12.5K");
    // 0x00124F80 = 1,200,000 units is 12 MHz, and 01F4 = 500 is 5K.
    QTest::newRow("12 MHz") << head + QStringLiteral("00124F8001F4") + rest << QStringLiteral("12.000000")
                            << QStringLiteral("5K");
    QTest::newRow("largest") << head + QStringLiteral("FFFFFFFE03E8") + rest << QStringLiteral("42949.67294")
                             << QStringLiteral("10K");
    QTest::newRow("step 04E2") << head + QStringLiteral("FFFFFFFF04E2") + rest << QString()
                               << QStringLiteral("12.5K");
    QTest::newRow("step 1388") << head + QStringLiteral("FFFFFFFF1388") + rest << QString()
                               << QStringLiteral("50K");
    // 0000 matches no step and falls back to the first entry, 5K.
    QTest::newRow("step 0000 falls back")
        << head + QStringLiteral("FFFFFFFF0000") + rest << QString() << QStringLiteral("5K");
    // Step codes match in upper case only, so 09c4 is not read as 25K.
    QTest::newRow("step 09c4 falls back")
        << head + QStringLiteral("FFFFFFFF09c4") + rest << QString() << QStringLiteral("5K");
    QTest::newRow("bytes 6..15 ignored") << head + QStringLiteral("000F424009C400000000000000000000")
                                         << QStringLiteral("10.000000") << QStringLiteral("25K");
    QTest::newRow("file line end ignored")
        << head + QStringLiteral("000F424009C4") + rest + QStringLiteral("\r\n")
        << QStringLiteral("10.000000") << QStringLiteral("25K");
    // With no data the offset reads 0 and the step its first entry, as in the other block.
    QTest::newRow("head only") << head << QStringLiteral("0.0000000") << QStringLiteral("5K");
    // One byte of the step is not enough to read it, so it falls back to 5K.
    QTest::newRow("cut inside the step")
        << head + QStringLiteral("000F424009") << QStringLiteral("10.000000") << QStringLiteral("5K");
}

void TestSettingsCodecs::decodeBlock03F0()
{
    QFETCH(QString, record);
    QFETCH(QString, offset);
    QFETCH(QString, step);

    // Expected is the base with only offset and step replaced, so any other field the decoder
    // touched would show.
    FrequencyModeSettings expected = frequencyMode(kOtherMode);
    expected[F::Offset] = offset;
    expected[F::Step] = step;
    QCOMPARE(afterOffsetStepDecode(record, kOtherMode), textsOf(expected));
}

// Every entry of every frequency-mode list, written and read back, with its code where it belongs.
void TestSettingsCodecs::frequencyModeEntries_data()
{
    QTest::addColumn<int>("field");
    QTest::addColumn<QString>("entry");
    // The second block starts at character 33, after 32 characters and the comma.
    QTest::addColumn<int>("position"); // of the code in "block 0x03E0,block 0x03F0"
    QTest::addColumn<QString>("code");

    // Adds one row per entry of a list, each carrying the code that entry must write at the given
    // position.
    auto add = [](F field, int position, const QStringList &codes) {
        const QStringList &entries = OptionLists::frequencyModeField(field).entries;
        // The code list must cover every entry exactly, so a list that grows without new codes
        // fails here.
        QCOMPARE(entries.size(), codes.size());
        for (qsizetype p = 0; p < entries.size(); ++p)
            QTest::addRow("%s %s", qPrintable(OptionLists::frequencyModeField(field).control),
                          qPrintable(entries.at(p)))
                << int(field) << entries.at(p) << position << codes.at(p);
    };
    // Both tone fields take the same codes, one for each tone table entry, so these rows check
    // where a tone lands and that it reads back.
    QStringList tones;
    for (const QString &tone : ToneTable::entries())
        tones << encodeTone(tone); // checked against the published table in tst_tonetable
    // Two-digit codes 00 to 08; each list uses a prefix of these as its position codes.
    const QStringList positions = {QStringLiteral("00"), QStringLiteral("01"), QStringLiteral("02"),
                                   QStringLiteral("03"), QStringLiteral("04"), QStringLiteral("05"),
                                   QStringLiteral("06"), QStringLiteral("07"), QStringLiteral("08")};
    add(F::RxTone, 8, tones);
    add(F::TxTone, 12, tones);
    add(F::Bandwidth, 16, positions.mid(0, 2));
    add(F::Power, 18, positions.mid(0, 2));
    // Busy lockout is stored inverted: its first entry writes 01 and its second 00.
    add(F::BusyLockout, 20, {QStringLiteral("01"), QStringLiteral("00")});
    add(F::SilentMode, 22, positions.mid(0, 3));
    add(F::RxSignaling, 24, positions);
    add(F::TxStartSignaling, 26, positions);
    add(F::TxEndSignaling, 28, positions);
    add(F::OffsetDirection, 30, positions.mid(0, 3));
    // The step is the only four-character code in the second block, right after the
    // eight-character offset: 33 + 8 = 41.
    add(F::Step, 33 + 8,
        {QStringLiteral("01F4"), QStringLiteral("03E8"), QStringLiteral("04E2"), QStringLiteral("09C4"),
         QStringLiteral("1388")});
}

void TestSettingsCodecs::frequencyModeEntries()
{
    QFETCH(int, field);
    QFETCH(QString, entry);
    QFETCH(int, position);
    QFETCH(QString, code);

    FrequencyModeSettings s = frequencyMode(kStartupMode);
    s.texts[size_t(field)] = entry;
    const Result<QString> result = encodeFrequencyMode(s);
    QVERIFY2(result.ok(), qPrintable(result.error));
    // Only the code's own characters may change: two for a one-byte setting, four for a tone or
    // the step.
    QCOMPARE(result.value, QString(kStartupModeData).replace(position, code.size(), code));

    const QStringList &entries = OptionLists::frequencyModeField(static_cast<F>(field)).entries;
    FrequencyModeSettings read = frequencyMode(kStartupMode);
    // Seeds the next entry so that the decode has to write the field.
    read.texts[size_t(field)] = entries.at((entries.indexOf(entry) + 1) % entries.size());
    const QStringList blocks = result.value.split(QLatin1Char(','));
    // Both blocks are decoded, since the step lies in the second block and the other fields in the
    // first.
    decodeFrequencyMode(QStringLiteral("5703E010") + blocks.at(0), read);
    decodeOffsetStep(QStringLiteral("5703F010") + blocks.at(1), read);
    QCOMPARE(textsOf(read), textsOf(s));
}

void TestSettingsCodecs::syEncode_data()
{
    QTest::addColumn<QString>("code");
    QTest::addColumn<QString>("group");

    // An empty code writes an all-FF group, count byte included, not a count of 0.
    QTest::newRow("empty") << QString() << QStringLiteral("FFFFFFFFFFFFFFFF");
    QTest::newRow("123") << QStringLiteral("123") << QStringLiteral("03010203FFFFFFFF");
    // Key codes: 1 to 9 are 01 to 09, 0 is 0A, * is 0B, # is 0C, A to C are 0D to 0F, and D is 00.
    QTest::newRow("D is code 00") << QStringLiteral("D") << QStringLiteral("0100FFFFFFFFFFFF");
    QTest::newRow("*#0") << QStringLiteral("*#0") << QStringLiteral("030B0C0AFFFFFFFF");
    QTest::newRow("ABC") << QStringLiteral("ABC") << QStringLiteral("030D0E0FFFFFFFFF");
    // Seven keys fill all eight bytes after the count byte, so no FF pad remains.
    QTest::newRow("seven, no padding") << QStringLiteral("1234567") << QStringLiteral("0701020304050607");
    QTest::newRow("six") << QStringLiteral("989898") << QStringLiteral("06090809080908FF");
}

void TestSettingsCodecs::syEncode()
{
    QFETCH(QString, code);
    QFETCH(QString, group);

    QCOMPARE(encodeDtmfGroup(code), group);
}

void TestSettingsCodecs::syDecode_data()
{
    QTest::addColumn<QString>("group");
    QTest::addColumn<QString>("code");

    // An all-FF group reads as an empty code.
    QTest::newRow("erased") << QStringLiteral("FFFFFFFFFFFFFFFF") << QString();
    QTest::newRow("123") << QStringLiteral("03010203FFFFFFFF") << QStringLiteral("123");
    // The count byte is not used: every byte after it is read as a code and FF is skipped, so 05
    // followed by two codes gives "12".
    QTest::newRow("count not trusted") << QStringLiteral("050102FFFFFFFFFF") << QStringLiteral("12");
    // A byte that is no key code is skipped and not turned into a key.
    QTest::newRow("code 1A skipped") << QStringLiteral("03011A02FFFFFFFF") << QStringLiteral("12");
    // Lower-case hex is accepted here: 0a is 0 and 0e is B.
    QTest::newRow("lower-case codes read") << QStringLiteral("020a0eFFFFFFFFFF") << QStringLiteral("0B");
    QTest::newRow("non-hex code skipped") << QStringLiteral("03010G02FFFFFFFF") << QStringLiteral("12");
    QTest::newRow("00 is D") << QStringLiteral("0100FFFFFFFFFFFF") << QStringLiteral("D");
    // An FF count is ignored as well, and all seven code bytes are read.
    QTest::newRow("every code") << QStringLiteral("FF000D0E0F0B0C0A") << QStringLiteral("DABC*#0");
    QTest::newRow("seven") << QStringLiteral("0709080706050403") << QStringLiteral("9876543");
    // FF between codes is skipped, so the keys join up.
    QTest::newRow("padding between codes") << QStringLiteral("0301FF02FF03FFFF") << QStringLiteral("123");
    // A short group yields the codes it has.
    QTest::newRow("short group") << QStringLiteral("0201") << QStringLiteral("1");
    QTest::newRow("count only") << QStringLiteral("07") << QString();
}

void TestSettingsCodecs::syDecode()
{
    QFETCH(QString, group);
    QFETCH(QString, code);

    QCOMPARE(decodeDtmfGroup(group), code);
}

// Every code of up to two characters, and a fixed sample of the longer ones, survive a round trip.
void TestSettingsCodecs::dtmfCodesRoundTrip()
{
    // The sixteen keys a group can hold.
    const QString alphabet = QStringLiteral("0123456789ABCD*#");
    // The empty code, each single key and each pair: 1 + 16 + 256 = 273 codes.
    QStringList codes = {QString()};
    for (QChar a : alphabet) {
        codes << QString(a);
        for (QChar b : alphabet)
            codes << QString(a) + b;
    }
    // A fixed seed gives the same 2,500 longer codes (500 for each length from 3 to 7) on every
    // run.
    QRandomGenerator random(1234);
    for (int length = 3; length <= 7; ++length) {
        for (int n = 0; n < 500; ++n) {
            QString code;
            for (int i = 0; i < length; ++i)
                code += alphabet.at(int(random.bounded(alphabet.size())));
            codes << code;
        }
    }
    for (const QString &code : codes) {
        const QString group = encodeDtmfGroup(code);
        // Both the 16-character length and the decoded text are checked, and the message shows the
        // code, the group and what came back.
        if (group.size() != 16 || decodeDtmfGroup(group) != code)
            QFAIL(qPrintable(
                QStringLiteral("\"%1\" -> %2 -> \"%3\"").arg(code, group, decodeDtmfGroup(group))));
    }
}

void TestSettingsCodecs::dtmfBlocks_data()
{
    QTest::addColumn<QStringList>("groups");
    QTest::addColumn<QString>("blocks");

    const QString erased = kErased;
    // Eight groups fill four blocks, two eight-byte groups to a block, joined by commas.
    QTest::newRow("all empty") << QStringList(8, QString()) << QStringList(4, erased).join(QLatin1Char(','));
    QTest::newRow("group 1 only") << QStringList{QStringLiteral("123"), {}, {}, {}, {}, {}, {}, {}}
                                  << QStringLiteral("03010203FFFFFFFFFFFFFFFFFFFFFFFF,") + erased +
                                         QLatin1Char(',') + erased + QLatin1Char(',') + erased;
    // Groups 1 and 2 share the first block, 3 and 4 the second, and so on.
    QTest::newRow("each group its place")
        << QStringList{QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("3"), QStringLiteral("4"),
                       QStringLiteral("5"), QStringLiteral("6"), QStringLiteral("7"), QStringLiteral("8")}
        << QStringLiteral("0101FFFFFFFFFFFF0102FFFFFFFFFFFF,0103FFFFFFFFFFFF0104FFFFFFFFFFFF,"
                          "0105FFFFFFFFFFFF0106FFFFFFFFFFFF,0107FFFFFFFFFFFF0108FFFFFFFFFFFF");
    // Group 8 is the second half of the fourth block; "#*" writes count 02, then 0C and 0B.
    QTest::newRow("group 8 only") << QStringList{{}, {}, {}, {}, {}, {}, {}, QStringLiteral("#*")}
                                  << erased + QLatin1Char(',') + erased + QLatin1Char(',') + erased +
                                         QStringLiteral(",FFFFFFFFFFFFFFFF020C0BFFFFFFFFFF");
}

void TestSettingsCodecs::dtmfBlocks()
{
    QFETCH(QStringList, groups);
    QFETCH(QString, blocks);

    DtmfGroups g;
    // Copies the row's texts into the fixed group array.
    std::copy(groups.begin(), groups.end(), g.begin());
    const Result<QString> result = encodeDtmfGroups(g);
    QVERIFY2(result.ok(), qPrintable(result.error));
    QCOMPARE(result.value, blocks);
}

// A code the radio cannot hold is refused whole, never cut or skipped into another code.
void TestSettingsCodecs::dtmfRefused_data()
{
    QTest::addColumn<int>("group");
    QTest::addColumn<QString>("code");

    // Seven keys is the most a group holds.
    QTest::newRow("eight characters") << 1 << QStringLiteral("12345678");
    QTest::newRow("foreign letter") << 3 << QStringLiteral("12X");
    QTest::newRow("lower case") << 5 << QStringLiteral("abc");
    QTest::newRow("blank") << 7 << QStringLiteral("1 2");
    QTest::newRow("plus") << 8 << QStringLiteral("+");
}

void TestSettingsCodecs::dtmfRefused()
{
    QFETCH(int, group);
    QFETCH(QString, code);

    DtmfGroups g;
    // Rows number the groups 1 to 8, while the array is indexed from 0.
    g[size_t(group - 1)] = code;
    const Result<QString> result = encodeDtmfGroups(g);
    QVERIFY(!result.ok());
    // The error must name the group by its 1-based number; case is ignored.
    QVERIFY2(result.error.contains(QStringLiteral("group %1").arg(group), Qt::CaseInsensitive),
             qPrintable(result.error));

    RadioDocument document = RadioDocument::startup();
    document.dtmfGroups = g;
    // As with frequency mode, the whole image must be refused too.
    QVERIFY(!encodeImage(document).ok());

    // Whatever the group encoder is handed, a group stays eight bytes.
    QCOMPARE(encodeDtmfGroup(code).size(), 16);
}

void TestSettingsCodecs::dtmfDecode_data()
{
    QTest::addColumn<QString>("record");
    QTest::addColumn<QStringList>("groups");

    // A block carries two groups: "1234" in its first eight bytes and "AB" in its second eight.
    const QString pairData = QStringLiteral("0401020304FFFFFF020D0EFFFFFFFFFF"); // "1234", "AB"
    const QStringList base = {QStringLiteral("1"),       QStringLiteral("22"),    QStringLiteral("333"),
                              QStringLiteral("4444"),    QStringLiteral("55555"), QStringLiteral("666666"),
                              QStringLiteral("7777777"), QStringLiteral("ABCD")};
    // Returns the base with groups first and first+1 (1-based) replaced, the pair that a block
    // with that head sets.
    auto with = [&](int first, const QString &a, const QString &b) {
        QStringList g = base;
        g[first - 1] = a;
        g[first] = b;
        return g;
    };
    // Head 0300 carries groups 1 and 2, and each further 0x10 of address moves to the next pair.
    QTest::newRow("0x0300") << QStringLiteral("57030010") + pairData
                            << with(1, QStringLiteral("1234"), QStringLiteral("AB"));
    QTest::newRow("0x0310") << QStringLiteral("57031010") + pairData
                            << with(3, QStringLiteral("1234"), QStringLiteral("AB"));
    QTest::newRow("0x0320") << QStringLiteral("57032010") + pairData
                            << with(5, QStringLiteral("1234"), QStringLiteral("AB"));
    QTest::newRow("0x0330") << QStringLiteral("57033010") + pairData
                            << with(7, QStringLiteral("1234"), QStringLiteral("AB"));
    // An erased block empties both of its groups and does not keep them.
    QTest::newRow("erased 0x0310 empties 3 and 4") << QStringLiteral("57031010") + kErased << with(3, {}, {});
    // A head without data also empties its pair.
    QTest::newRow("head alone empties 1 and 2") << QStringLiteral("57030010") << with(1, {}, {});
    QTest::newRow("line end ignored") << QStringLiteral("57033010") + pairData + QStringLiteral("\r\n")
                                      << with(7, QStringLiteral("1234"), QStringLiteral("AB"));
    // 0x0340 is the function-options block, not a DTMF block, so no group changes.
    QTest::newRow("head 0x0340 changes nothing") << QStringLiteral("57034010") + pairData << base;
    // Unlike the function-options decoder, the DTMF decoder ignores a record whose head begins
    // with 52.
    QTest::newRow("read head changes nothing") << QStringLiteral("52030010") + pairData << base;
    // An empty record has no head and changes nothing.
    QTest::newRow("empty record changes nothing") << QString() << base;
}

void TestSettingsCodecs::dtmfDecode()
{
    QFETCH(QString, record);
    QFETCH(QStringList, groups);

    // Each group holds a distinct code, so a group written by mistake shows in the comparison.
    DtmfGroups g = {QStringLiteral("1"),       QStringLiteral("22"),    QStringLiteral("333"),
                    QStringLiteral("4444"),    QStringLiteral("55555"), QStringLiteral("666666"),
                    QStringLiteral("7777777"), QStringLiteral("ABCD")};
    // Decodes in place; only the pair named by the head may change.
    decodeDtmfGroups(record, g);
    QCOMPARE(QStringList(g.begin(), g.end()), groups);
}

QTEST_GUILESS_MAIN(TestSettingsCodecs)
#include "tst_settingscodecs.moc"
