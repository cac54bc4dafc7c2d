// The JSON document: its exact layout, reading any subset, completing frequencies like typed input,
// and refusing what the editor could not hold without applying half of it.

#include "documentfixtures.h"
#include "files/datfile.h"
#include "files/jsondocument.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTest>

// Checks JsonDocument::write byte for byte against a hand-built layout, and checks
// JsonDocument::read against JSON that sets parts of a RadioDocument, using richDocument() and
// difference() from the fixtures. Most read tests start from richDocument(), apply some JSON and
// compare the whole document, so any field the JSON should leave alone is checked as well. Each
// table-driven slot gets its rows from its _data twin through QTest columns, which is why
// RadioDocument is registered as a metatype here. Refused input is checked twice: the error text
// must name the place, and the document must still equal its state before the call. Round trips
// tie the writer, the reader and the .dat decoder together.
Q_DECLARE_METATYPE(RadioDocument)

using namespace Fixtures;

namespace {

// The lines of a written document, without their line ends.
QList<QByteArray> linesOf(const QByteArray &json)
{
    // The written document ends with a newline, so splitting gives one empty element after the
    // last line.
    QList<QByteArray> lines = json.split('\n');
    // Only that one trailing empty element is dropped, so the indexes match the written lines: 0
    // is "{" and 4 is channel 1. An empty input gives an empty list.
    if (!lines.isEmpty() && lines.last().isEmpty())
        lines.removeLast();
    return lines;
}

// One channel line of the written document, empty cells.
QByteArray emptyChannelLine(int channel)
{
    // All twelve radio columns appear, even when empty, and in a fixed order. No "name" key is
    // written, because the line has no name.
    return "    { \"channel\": " + QByteArray::number(channel) +
           R"(, "rx": "", "tx": "", "decode": "", "encode": "", "bandwidth": "", "power": "", "scan": "", )"
           R"("busy_lockout": "", "silent_mode": "", "rx_signaling": "", "tx_start_signaling": "", )"
           R"("tx_end_signaling": "" })";
}

} // namespace

// QtTest runs each private slot as a test case. A slot named X_data fills the row table, and the
// slot X runs once for each of those rows.
class TestJsonDocument : public QObject {
    Q_OBJECT

private slots:
    void writeStartupDocument();
    void writeRichDocument();
    void writeEscapes_data();
    void writeEscapes();
    void roundTrip();
    void readSubset_data();
    void readSubset();
    void readCompletesFrequencies_data();
    void readCompletesFrequencies();
    void readChannelTones_data();
    void readChannelTones();
    void readRefuses_data();
    void readRefuses();
    void names_data();
    void names();
    void readWhatTheDecodersMake_data();
    void readWhatTheDecodersMake();
};

void TestJsonDocument::writeStartupDocument()
{
    // The expected text is built by hand rather than by a JSON library, so indentation, key order
    // and the one-line channel rows are all pinned exactly.
    QByteArray expected = "{\n"
                          "  \"format\": \"radioprog-document\",\n"
                          "  \"version\": 1,\n"
                          "  \"channels\": [\n";
    // Every channel row but the last ends with a comma, so the array stays valid JSON.
    for (int channel = 1; channel <= kChannelCount; ++channel)
        expected += emptyChannelLine(channel) + (channel < kChannelCount ? ",\n" : "\n");
    expected += R"(  ],
  "function_options": {
    "mode": "Channel mode",
    "channel_number": "1",
    "voice": "ON",
    "backlight": "ON",
    "backlight_color": "Highlight",
    "send_timeout": "120",
    "companding": "OFF",
    "scrambling": "OFF",
    "noise_level": "2"
  },
  "frequency_mode": {
    "frequency": "",
    "rx_tone": "0FF",
    "tx_tone": "0FF",
    "bandwidth": "Wide",
    "power": "High",
    "busy_lockout": "OFF",
    "silent_mode": "QT/DQT",
    "rx_signaling": "OFF",
    "tx_start_signaling": "OFF",
    "tx_end_signaling": "OFF",
    "offset_direction": "OFF",
    "offset": "10.000000",
    "step": "25K"
  },
  "dtmf_groups": [ "", "", "", "", "", "", "", "" ]
}
)";
    // The startup document's tone cells hold the digit-zero text "0FF", while its switches hold
    // the letter-O "OFF". Comparing the whole output catches a swap of either.
    QCOMPARE(JsonDocument::write(RadioDocument::startup()), expected);
}

void TestJsonDocument::writeRichDocument()
{
    // Every key holds its own field: channel 3 and the settings differ in every value.
    const QList<QByteArray> lines = linesOf(JsonDocument::write(richDocument()));
    // The count works out as 4 header lines ("{", format, version, "channels": [), 128 channel
    // rows, 1 line "],", 11 function-option lines (the braces plus 9 keys), 15 frequency-mode
    // lines (the braces plus 13 keys), and the DTMF line plus the closing brace: 161 in all.
    QCOMPARE(lines.size(), 4 + 128 + 1 + 11 + 15 + 2);
    // Index 4 is channel 1, the first row after the four header lines.
    QCOMPARE(lines.at(4),
             QByteArray(R"(    { "channel": 1, "rx": "438.50000", "tx": "438.50000", "decode": "0FF", )"
                        R"("encode": "0FF", "bandwidth": "Wide", "power": "High", "scan": "ON", )"
                        R"("busy_lockout": "OFF", "silent_mode": "QT/DQT", "rx_signaling": "OFF", )"
                        R"("tx_start_signaling": "OFF", "tx_end_signaling": "OFF" },)"));
    // Index 6 is channel 3. The silent_mode text keeps its two blanks after "or" exactly as the
    // editor holds it.
    QCOMPARE(
        lines.at(6),
        QByteArray(R"(    { "channel": 3, "rx": "1.0000000", "tx": "0.5000000", )"
                   R"("decode": "100.0HZ", "encode": "D754I", "bandwidth": "Wide", "power": "High", )"
                   R"("scan": "ON", "busy_lockout": "ON", )"
                   R"("silent_mode": "QT/DQT or  Receives signaling", )"
                   R"("rx_signaling": "Dual audio group 8", "tx_start_signaling": "Dual audio group 2", )"
                   R"("tx_end_signaling": "Dual audio group 1" },)"));
    // Index 131 is channel 128 (4 + 127). It is the last row, so it has no trailing comma. Its rx
    // shows the text that the decoder renders for the largest count.
    QCOMPARE(lines.at(131),
             QByteArray(R"(    { "channel": 128, "rx": "42949.67294", "tx": "438.50000", )"
                        R"("decode": "250.3HZ", "encode": "0FF", "bandwidth": "Narrow", )"
                        R"("power": "High", "scan": "ON", "busy_lockout": "OFF", "silent_mode": "", )"
                        R"("rx_signaling": "", "tx_start_signaling": "", "tx_end_signaling": "" })"));
    // Everything from the closing bracket of the channel list onward is joined back together and
    // compared as one block.
    const QByteArray settings = lines.mid(132).join('\n');
    QCOMPARE(settings, QByteArray(R"(  ],
  "function_options": {
    "mode": "Frequency mode",
    "channel_number": "128",
    "voice": "OFF",
    "backlight": "Automatic",
    "backlight_color": "Dark",
    "send_timeout": "300",
    "companding": "ON",
    "scrambling": "ON",
    "noise_level": "9"
  },
  "frequency_mode": {
    "frequency": "438.50000",
    "rx_tone": "D754I",
    "tx_tone": "250.3HZ",
    "bandwidth": "Narrow",
    "power": "Low",
    "busy_lockout": "ON",
    "silent_mode": "QT/DQT or  Receives signaling",
    "rx_signaling": "Dual audio group 8",
    "tx_start_signaling": "Dual audio group 1",
    "tx_end_signaling": "Dual audio group 2",
    "offset_direction": "Reduction",
    "offset": "0.6000000",
    "step": "12.5K"
  },
  "dtmf_groups": [ "123", "", "*#0", "D", "1234567", "ABCD", "0", "#" ]
})"));
}

// Each row gives one text to put into a cell and the exact bytes expected after "decode": in the
// output.
void TestJsonDocument::writeEscapes_data()
{
    // A foreign .dat file can put any byte into a tone cell (the decoder copies code digits into
    // the text); the JSON must still be valid UTF-8 JSON that gives the same text back.
    QTest::addColumn<QString>("text");
    QTest::addColumn<QByteArray>("written");
    QTest::newRow("quote") << QStringLiteral("a\"b") << QByteArray(R"("a\"b")");
    QTest::newRow("backslash") << QStringLiteral("a\\b") << QByteArray(R"("a\\b")");
    QTest::newRow("control characters")
        << QString::fromLatin1("\x01\t\r\n\x1f", 5) << QByteArray(R"("\u0001\t\r\n\u001f")");
    QTest::newRow("NUL") << QString(QChar(0)) << QByteArray(R"("\u0000")");
    // Characters above 0x7F are not escaped. They are written as UTF-8, here two bytes each.
    QTest::newRow("Latin-1 byte") << QString::fromLatin1("\xE9\xFF") << QByteArray("\"\xC3\xA9\xC3\xBF\"");
}

void TestJsonDocument::writeEscapes()
{
    QFETCH(QString, text);
    QFETCH(QByteArray, written);
    RadioDocument doc = RadioDocument::startup();
    // Channel 9 is set so that the check below can find it as element 8 of the parsed array.
    doc.channels.setText(9, ChannelColumn::Decode, text);
    const QByteArray json = JsonDocument::write(doc);
    // On failure, the message shows 200 bytes starting at channel 9's row.
    QVERIFY2(json.contains(R"("decode": )" + written),
             json.mid(json.indexOf("\"channel\": 9,"), 200).constData());

    QJsonParseError error;
    // A standard parser must accept the output and give back the same text, which covers both
    // valid JSON and UTF-8.
    const QJsonDocument parsed = QJsonDocument::fromJson(json, &error);
    QCOMPARE(error.error, QJsonParseError::NoError);
    // Channels are written in order from 1, so array index 8 is channel 9.
    const QJsonObject channel = parsed.object().value(QStringLiteral("channels")).toArray().at(8).toObject();
    QCOMPARE(channel.value(QStringLiteral("decode")).toString(), text);
}

void TestJsonDocument::roundTrip()
{
    const RadioDocument rich = richDocument();
    const QByteArray json = JsonDocument::write(rich);
    // The rich JSON carries every key, so reading it onto either starting document must overwrite
    // every field and reach the rich document.
    for (const RadioDocument &before : {RadioDocument::startup(), RadioDocument::cleared()}) {
        RadioDocument doc = before;
        QCOMPARE(JsonDocument::read(json, doc).error, QString());
        QVERIFY2(doc == rich, qPrintable(difference(doc, rich)));
        // Writing the document that was read must reproduce the original bytes, so the reader
        // loses nothing that the writer puts out.
        QCOMPARE(JsonDocument::write(doc), json);
    }
    // Reading the startup document's JSON onto a full one gives the startup document back: every
    // key is written, also the empty ones.
    RadioDocument doc = rich;
    // This is the reverse case. Empty texts in the JSON must clear the rich document's cells
    // rather than be skipped.
    QCOMPARE(JsonDocument::read(JsonDocument::write(RadioDocument::startup()), doc).error, QString());
    QVERIFY2(doc == RadioDocument::startup(), qPrintable(difference(doc, RadioDocument::startup())));
}

void TestJsonDocument::readSubset_data()
{
    QTest::addColumn<QByteArray>("json");
    QTest::addColumn<RadioDocument>("expected");
    // Every row expects rich with only the named changes, because readSubset reads each JSON onto
    // richDocument().
    const RadioDocument rich = richDocument();

    // JSON that carries no field, including format and version alone, an empty channel list or a
    // bare channel number, changes nothing.
    QTest::newRow("empty object") << QByteArray("{}") << rich;
    QTest::newRow("format and version")
        << QByteArray(R"({"format": "radioprog-document", "version": 1})") << rich;
    QTest::newRow("no channels") << QByteArray(R"({"channels": [], "dtmf_groups": []})") << rich;
    QTest::newRow("channel number alone") << QByteArray(R"({"channels": [{"channel": 7}]})") << rich;

    // No channel defaults are filled in: the other cells of the row keep their texts.
    RadioDocument oneCell = rich;
    // The typed "438.5" is completed to "438.50000", the same way as in readCompletesFrequencies.
    oneCell.channels.setText(5, ChannelColumn::Receive, QStringLiteral("438.50000"));
    QTest::newRow("one cell") << QByteArray(R"({"channels": [{"channel": 5, "rx": "438.5"}]})") << oneCell;

    RadioDocument emptied = rich;
    // An empty text in the JSON is applied as an empty cell, not ignored.
    emptied.channels.setText(1, ChannelColumn::Decode, QString());
    emptied.channels.setText(1, ChannelColumn::Scan, QString());
    QTest::newRow("empty texts") << QByteArray(R"({"channels": [{"channel": 1, "decode": "", "scan": ""}]})")
                                 << emptied;

    RadioDocument twoRows = rich;
    twoRows.channels.setText(128, ChannelColumn::TxEndSignaling, QStringLiteral("Dual audio group 8"));
    twoRows.channels.setText(2, ChannelColumn::SilentMode, QStringLiteral("QT/DQT"));
    // Channels are matched by their "channel" number, not by their position in the array.
    QTest::newRow("channels in any order")
        << QByteArray(R"({"channels": [{"channel": 128, "tx_end_signaling": "Dual audio group 8"},
                                       {"channel": 2, "silent_mode": "QT/DQT"}]})")
        << twoRows;

    RadioDocument options = rich;
    options.functionOptions[FunctionOption::Voice] = QStringLiteral("ON");
    options.functionOptions[FunctionOption::NoiseLevel] = QStringLiteral("0");
    // An empty text clears the option. Options not named keep their rich values.
    options.functionOptions[FunctionOption::Mode] = QString();
    QTest::newRow("function options")
        << QByteArray(R"({"function_options": {"voice": "ON", "noise_level": "0", "mode": ""}})") << options;

    RadioDocument frequencyMode = rich;
    // Here "145" is completed to "145.00000" for the frequency-mode frequency as well.
    frequencyMode.frequencyMode[FrequencyModeField::Frequency] = QStringLiteral("145.00000");
    frequencyMode.frequencyMode[FrequencyModeField::RxTone] = QStringLiteral("67.0HZ");
    frequencyMode.frequencyMode[FrequencyModeField::Step] = QStringLiteral("5K");
    QTest::newRow("frequency mode")
        << QByteArray(R"({"frequency_mode": {"frequency": "145", "rx_tone": "67.0HZ", "step": "5K"}})")
        << frequencyMode;

    RadioDocument groups = rich;
    groups.dtmfGroups[0] = QStringLiteral("*");
    groups.dtmfGroups[1] = QString();
    // A shorter array sets only the leading groups: groups 1 and 2 change, and groups 3 to 8 keep
    // their rich texts.
    QTest::newRow("first two groups") << QByteArray(R"({"dtmf_groups": ["*", ""]})") << groups;
}

void TestJsonDocument::readSubset()
{
    QFETCH(QByteArray, json);
    QFETCH(RadioDocument, expected);
    // Every row starts from the same rich document, so the expected values above describe changes
    // against it.
    RadioDocument doc = richDocument();
    QCOMPARE(JsonDocument::read(json, doc).error, QString());
    QVERIFY2(doc == expected, qPrintable(difference(doc, expected)));
}

void TestJsonDocument::readCompletesFrequencies_data()
{
    QTest::addColumn<QString>("typed");
    // A null stored text marks a refused row. A non-null but empty text, as in the "empty" row, is
    // an accepted result.
    QTest::addColumn<QString>("stored"); // a null text: refused
    // Each accepted row is named after its typed text.
    auto taken = [](const char *typed, const char *stored) {
        QTest::addRow("%s", typed) << QString::fromLatin1(typed) << QString::fromLatin1(stored);
    };
    auto refused = [](const char *name, const QString &typed) {
        QTest::newRow(name) << typed << QString();
    };

    // As the accepted rows show, a short text is filled with zeros to nine characters, for example
    // "4" to "4.0000000" and ".5" to ".50000000". A text that already has nine characters, such as
    // "123456789" or "438.50000", is kept as it is.
    taken("438.5", "438.50000");
    taken("4", "4.0000000");
    taken("145", "145.00000");
    taken("435.125", "435.12500");
    taken("12345678", "12345678.");
    // A comma alone is taken as the point: "438,5" is stored as "438.50000" and "145," as
    // "145.00000".
    taken("438,5", "438.50000"); // a comma as the only separator is the point
    taken("145,", "145.00000");
    taken(".", ".");
    taken(".5", ".50000000");
    taken("438.50000", "438.50000");
    taken("123456789", "123456789");
    taken("42949.67294", "42949.67294"); // as the decoder renders the largest count
    // A null typed QString goes into the JSON as an empty text and is stored as an empty cell.
    QTest::newRow("empty") << QString() << QStringLiteral("");

    refused("two points", QStringLiteral("1.2.3"));
    refused("comma and point", QStringLiteral("1,438.5"));
    refused("blank inside", QStringLiteral("145 500"));
    refused("minus", QStringLiteral("-1"));
    refused("leading blank", QStringLiteral(" 438.5"));
    refused("trailing blank", QStringLiteral("438.5 "));
    refused("unit", QStringLiteral("438.5MHz"));
    refused("exponent", QStringLiteral("1e3"));
    // Texts longer than nine characters are refused, as in rows "ten digits", "six decimals" and
    // "leading zero". The one exception is the decoder's eleven-character rendering that is
    // accepted above.
    refused("ten digits", QStringLiteral("4385000000"));
    refused("six decimals", QStringLiteral("438.500000"));
    refused("leading zero", QStringLiteral("0438.50000"));
    // A full-width digit counts as a digit in Unicode, but here it must be refused like any other
    // non-ASCII character.
    refused("full-width digit", QStringLiteral("\uFF14"));
}

void TestJsonDocument::readCompletesFrequencies()
{
    QFETCH(QString, typed);
    QFETCH(QString, stored);
    // The same rule for both channel columns and both frequency-mode texts.
    using Text = QString (*)(const RadioDocument &);
    // Each entry pairs a JSON template, the prefix that the error must start with, and a getter
    // for the field, so one typed value is tried at all four frequency places.
    const struct {
        const char *json;
        const char *where;
        Text text;
    } places[] = {
        {R"({"channels": [{"channel": 9, "rx": %1}]})", "Channel 9, \"rx\"",
         [](const RadioDocument &d) {
             return d.channels.text(9, ChannelColumn::Receive);
         }},
        {R"({"channels": [{"channel": 9, "tx": %1}]})", "Channel 9, \"tx\"",
         [](const RadioDocument &d) {
             return d.channels.text(9, ChannelColumn::Transmit);
         }},
        {R"({"frequency_mode": {"frequency": %1}})", "Frequency mode, \"frequency\"",
         [](const RadioDocument &d) {
             return d.frequencyMode[FrequencyModeField::Frequency];
         }},
        {R"({"frequency_mode": {"offset": %1}})", "Frequency mode, \"offset\"",
         [](const RadioDocument &d) {
             return d.frequencyMode[FrequencyModeField::Offset];
         }},
    };
    // Qt's own writer quotes and escapes the typed text, so texts with blanks or non-ASCII
    // characters reach the template as valid JSON.
    const QByteArray value =
        QJsonDocument(QJsonObject{{QStringLiteral("v"), typed}}).toJson(QJsonDocument::Compact);
    // The compact form is {"v":"..."}. Dropping the 5 leading bytes and the closing brace leaves
    // the quoted value with its quotes.
    const QByteArray quoted = value.mid(5, value.size() - 6); // {"v":"..."} -> "..."
    for (const auto &place : places) {
        // %1 is replaced byte for byte with the quoted value, not with QString::arg.
        const QByteArray json = QByteArray(place.json).replace("%1", quoted);
        RadioDocument doc = richDocument();
        const QString error = JsonDocument::read(json, doc).error;
        if (stored.isNull()) {
            QVERIFY2(error.startsWith(QString::fromLatin1(place.where)), qPrintable(error));
            // A refused value must leave the whole document as it was, not just the one field.
            QVERIFY(doc == richDocument());
        } else {
            QVERIFY2(error.isEmpty(), qPrintable(error));
            QCOMPARE(place.text(doc), stored);
        }
    }
}

void TestJsonDocument::readChannelTones_data()
{
    QTest::addColumn<QString>("tone");
    QTest::addColumn<bool>("taken");
    // A radio can hold tones that the list does not offer; reading its file keeps them, so the
    // JSON takes them too. "OFF" (letter O) is the classic typo for "0FF" and never a tone text.
    for (const char *tone : {"0FF", "", "67.0HZ", "250.3HZ", "D023N", "D754I", "67.5HZ", "69.5HZ", "299.9HZ",
                             "D024N", "D777I", "FF.FHZ", "1G0.0HZ", "ab.cHZ", "\xE9\xE9.0HZ"})
        QTest::addRow("taken %s", tone) << QString::fromLatin1(tone) << true;
    for (const char *tone : {"OFF", "off", "0ff", "67.0Hz", "67.0", "67HZ", "D23N", "D0234N", "D023X", "3000",
                             " 67.0HZ", "67.0HZ ", "FF.FHz"})
        QTest::addRow("refused %s", tone) << QString::fromLatin1(tone) << false;
}

void TestJsonDocument::readChannelTones()
{
    QFETCH(QString, tone);
    QFETCH(bool, taken);
    // The same tone text is tried in both tone columns of channel 4, each time on a fresh rich
    // document.
    for (const char *key : {"decode", "encode"}) {
        const QJsonObject channel{{QStringLiteral("channel"), 4}, {QString::fromLatin1(key), tone}};
        const QJsonObject root{{QStringLiteral("channels"), QJsonArray{channel}}};
        RadioDocument doc = richDocument();
        // The JSON is built with Qt's writer, so non-Latin-1 characters and escapes in the tone
        // reach the reader as valid JSON.
        const QString error = JsonDocument::read(QJsonDocument(root).toJson(), doc).error;
        const ChannelColumn column =
            qstrcmp(key, "decode") == 0 ? ChannelColumn::Decode : ChannelColumn::Encode;
        if (taken) {
            QVERIFY2(error.isEmpty(), qPrintable(error));
            QCOMPARE(doc.channels.text(4, column), tone);
        } else {
            // The error must name the channel and the key in the form 'Channel 4, "decode"'.
            QVERIFY2(error.startsWith(QStringLiteral("Channel 4, \"%1\"").arg(QLatin1String(key))),
                     qPrintable(error));
            QVERIFY(doc == richDocument());
        }
    }
}

void TestJsonDocument::readRefuses_data()
{
    QTest::addColumn<QByteArray>("json");
    QTest::addColumn<QStringList>("fragments");
    // Each row gives the JSON and the fragments that the error must all contain. The fragments are
    // read as UTF-8.
    auto row = [](const char *name, const char *json, std::initializer_list<const char *> fragments) {
        QStringList list;
        for (const char *f : fragments)
            list << QString::fromUtf8(f);
        QTest::newRow(name) << QByteArray(json) << list;
    };
    // Most documents change something valid before the fault, which must not stay applied.
    row("unknown channel key", R"({"channels": [{"channel": 1, "rx": "145"}, {"channel": 3, "rxx": "1"}]})",
        {"Channel 3", "rxx"});
    row("unknown top-level key", R"({"chanels": []})", {"chanels"});
    row("unknown option key",
        R"({"channels": [{"channel": 1, "rx": "145"}], "function_options": {"volume": "1"}})",
        {"Function options", "volume"});
    row("unknown frequency-mode key", R"({"frequency_mode": {"frequency": "145", "Step": "5K"}})",
        {"Frequency mode", "Step"});
    row("number for a text", R"({"channels": [{"channel": 1, "rx": "145"}, {"channel": 2, "rx": 438.5}]})",
        {"Channel 2", "rx"});
    row("null for a text", R"({"function_options": {"voice": null}})", {"Function options", "voice"});
    // Before a channel's number is known, errors name the entry by its position in the array
    // instead.
    row("text for a channel number", R"({"channels": [{"channel": "2"}]})", {"Channel entry 1", "channel"});
    row("channel number missing", R"({"channels": [{"channel": 1}, {"rx": "145"}]})", {"Channel entry 2"});
    // The error quotes the refused text and suggests the digit-zero form, while the scan row below
    // suggests the letter-O form for a switch.
    row("letter O in a tone column",
        R"({"channels": [{"channel": 1, "rx": "145"}, {"channel": 6, "decode": "OFF"}]})",
        {"Channel 6", "decode", "\"OFF\"", "Did you mean \"0FF\", with the digit zero?"});
    row("digit 0 in the scan column", R"({"channels": [{"channel": 1, "rx": "145", "scan": "0FF"}]})",
        {"Channel 1", "scan", "Did you mean \"OFF\", with the letter O?"});
    row("letter O in a frequency-mode tone", R"({"frequency_mode": {"rx_tone": "OFF"}})",
        {"Frequency mode", "rx_tone", "0FF"});
    row("tone without its unit", R"({"channels": [{"channel": 2, "encode": "88.5"}]})",
        {"Channel 2", "encode", "Did you mean \"88.5HZ\"?"});
    row("DCS code without its D", R"({"channels": [{"channel": 2, "decode": "754I"}]})",
        {"Channel 2", "decode", "Did you mean \"D754I\"?"});
    // This row pins the whole sentence, including its closing explanation.
    row("blank inside a frequency", R"({"channels": [{"channel": 3, "rx": "145 500"}]})",
        {"Channel 3, \"rx\": \"145 500\" is not a frequency: a frequency has no blanks inside."});
    // Channel tone cells accept texts outside the list (see readChannelTones), but the
    // frequency-mode tones in this row are held to the panel's list.
    row("tone outside the panel's list", R"({"frequency_mode": {"tx_tone": "67.5HZ"}})",
        {"Frequency mode", "tx_tone"});
    // A file gives one character per byte, so no decoded tone text holds a character beyond U+00FF;
    // lone surrogates would not even survive being written as UTF-8.
    row("tone with lone surrogates", R"({"channels": [{"channel": 1, "decode": "\ud800\ud800.0HZ"}]})",
        {"Channel entry 1, \"decode\": \\ud800 (line 1) is half of a character"});
    row("tone with Chinese characters",
        "{\"channels\": [{\"channel\": 1, \"encode\": \"\u4e2d\u6587.0HZ\"}]}", {"Channel 1", "encode"});
    // Switch texts are case-sensitive. The error suggests the upper-case form.
    row("lower case", R"({"channels": [{"channel": 12, "busy_lockout": "on"}]})",
        {"Channel 12", "busy_lockout", "Did you mean \"ON\"?"});
    // The accepted text has two blanks after "or", as in the written rich document.
    row("one blank after or",
        R"({"channels": [{"channel": 8, "silent_mode": "QT/DQT or Receives signaling"}]})",
        {"Channel 8", "silent_mode"});
    row("group 9", R"({"channels": [{"channel": 8, "rx_signaling": "Dual audio group 9"}]})",
        {"Channel 8", "rx_signaling"});
    row("step in lower case", R"({"frequency_mode": {"frequency": "145", "step": "25k"}})",
        {"Frequency mode", "step", "25K"});
    // The channel number option may be at most 128, the number of channels.
    row("channel number beyond the list", R"({"function_options": {"channel_number": "129"}})",
        {"Function options", "channel_number"});
    row("DTMF lower case", R"({"channels": [{"channel": 1, "rx": "145"}], "dtmf_groups": ["123", "abc"]})",
        {"Dual audio group 2", "abc"});
    // The row shows that eight characters are refused; the rich document's seven-character group
    // is accepted.
    row("DTMF eight characters", R"({"dtmf_groups": ["12345678"]})", {"Dual audio group 1", "12345678"});
    row("DTMF number", R"({"dtmf_groups": [123]})", {"Dual audio group 1"});
    // A ninth entry is refused because the document has eight groups.
    row("nine DTMF groups", R"({"dtmf_groups": ["", "", "", "", "", "", "", "", ""]})", {"dtmf_groups"});
    // A duplicate is refused even when the two entries set different columns.
    row("channel twice", R"({"channels": [{"channel": 4, "rx": "145"}, {"channel": 4, "tx": "145"}]})",
        {"Channel 4 is listed twice"});
    row("channel 0", R"({"channels": [{"channel": 0}]})", {"from 1 to 128"});
    row("channel 129", R"({"channels": [{"channel": 1, "rx": "145"}, {"channel": 129}]})", {"from 1 to 128"});
    row("channel 1.5", R"({"channels": [{"channel": 1.5}]})", {"from 1 to 128"});
    row("channel -1", R"({"channels": [{"channel": -1}]})", {"from 1 to 128"});
    // Huge and fractional numbers fall under the same range message as 0 and 129, so they are
    // never cast to an integer unchecked.
    row("channel 1e300", R"({"channels": [{"channel": 1e300}]})", {"from 1 to 128"});
    row("channel -1e300", R"({"channels": [{"channel": -1e300}]})", {"from 1 to 128"});
    row("channels not a list", R"({"channels": {"channel": 1}})", {"channels"});
    row("channel not an object", R"({"channels": ["1"]})", {"Channel entry 1"});
    row("options not an object", R"({"function_options": ["ON"]})", {"function_options"});
    row("frequency mode not an object", R"({"frequency_mode": "145"})", {"frequency_mode"});
    // A valid channel change after an unknown version must not be applied.
    row("version 2",
        R"({"format": "radioprog-document", "version": 2, "channels": [{"channel": 1, "rx": "145"}]})",
        {"version 2"});
    row("version as text", R"({"version": "1"})", {"version"});
    row("wrong format", R"({"format": "radioprog-doc", "version": 1})", {"format", "radioprog-document"});
    row("format not a text", R"({"format": 1})", {"format"});
    // The closing brace is missing.
    row("syntax error", R"({"channels": [{"channel": 1, "rx": "145"})", {"Not a JSON document"});
    row("trailing comma", R"({"channels": [],})", {"Not a JSON document"});
    row("empty input", "", {"Not a JSON document"});
    row("top level list", R"([{"channel": 1}])", {"top level must be an object"});
    row("name of 17 characters",
        R"({"channels": [{"channel": 1, "rx": "145"}, {"channel": 9, "name": "ABCDEFGHIJKLMNOPQ"}]})",
        {"Channel 9, \"name\": \"ABCDEFGHIJKLMNOPQ\" is not a channel name (at most 16 characters, no tabs "
         "or line "
         "breaks)."});
    // The tab is shown as \x09 in the quoted name, not as a raw tab.
    row("name with a tab", R"({"channels": [{"channel": 9, "name": "A\tB"}]})", {"Channel 9", "\"A\\x09B\""});
    // The parser would keep the last of two members with the same key; the document says two things.
    row("rx twice", "{\"channels\": [\n{\"channel\": 1, \"rx\": \"145\", \"rx\": \"146\"}]}",
        {"Channel entry 1: the key \"rx\" is given twice (line 2); give each key once."});
    row("channels twice", R"({"channels": [{"channel": 1, "rx": "145"}], "dtmf_groups": [], "channels": []})",
        {"Document: the key \"channels\" is given twice"});
    row("key twice, once escaped",
        R"({"channels": [{"channel": 2}, {"channel": 1, "name": "a", "nam\u0065": "b"}]})",
        {"Channel entry 2: the key \"name\" is given twice"});
    row("option twice", R"({"function_options": {"voice": "ON", "voice": "OFF"}})",
        {"Function options: the key \"voice\" is given twice"});
    row("frequency-mode key twice", R"({"frequency_mode": {"step": "5K", "step": "25K"}})",
        {"Frequency mode: the key \"step\" is given twice"});
    // The parser turns half of a character into a replacement character.
    row("lone high surrogate in a name", R"({"channels": [{"channel": 9, "name": "A\ud800"}]})",
        {"Channel entry 1, \"name\": \\ud800 (line 1) is half of a character"});
    // A lone low surrogate between other characters is refused in the same way as a lone high one.
    row("lone low surrogate in a name", R"({"channels": [{"channel": 9, "name": "A\uDC00B"}]})",
        {"Channel entry 1, \"name\": \\udc00"});
    // The two halves are in reverse order, so they do not form a pair and the first one is
    // reported.
    row("surrogates in the wrong order", R"({"channels": [{"channel": 9, "name": "\udcfb\ud83d"}]})",
        {"\\udcfb", "half of a character"});
    // Keys are checked for surrogates as well as values.
    row("lone surrogate in a key", R"({"channels": [{"channel": 9, "\ud800": "x"}]})",
        {"Channel entry 1: \\ud800"});
    row("name with a line separator", R"({"channels": [{"channel": 9, "name": "A\u2028B"}]})",
        {"Channel 9", "\"A\\u2028B\" is not a channel name"});
    row("name with a paragraph separator", "{\"channels\": [{\"channel\": 9, \"name\": \"A\xE2\x80\xA9\"}]}",
        {"Channel 9", "\"A\\u2029\" is not a channel name"});
    // These bytes encode a surrogate, which is not valid UTF-8, so the parser refuses the document
    // itself and its error names UTF8.
    row("surrogate as raw bytes", "{\"channels\": [{\"channel\": 9, \"name\": \"A\xED\xA0\x80\"}]}",
        {"Not a JSON document", "UTF8"});
    row("name as a number", R"({"channels": [{"channel": 9, "name": 7}]})", {"Channel 9", "text in quotes"});
}

// Names are kept apart from the radio's fields: written only when there is one, and a channel
// listed without one has none.
void TestJsonDocument::names_data()
{
    QTest::addColumn<QByteArray>("json");
    QTest::addColumn<QStringList>("names"); // of channels 7 and 8 afterwards; before: "Old 7", "Old 8"

    // The names of channels that are not listed stay as they were.
    QTest::newRow("not listed: kept") << QByteArray(R"({"channels": [{"channel": 1, "rx": "145"}]})")
                                      << QStringList{QStringLiteral("Old 7"), QStringLiteral("Old 8")};
    // Listing a channel without "name" clears its name, unlike other missing keys, which keep
    // their cells.
    QTest::newRow("listed without a name: none")
        << QByteArray(R"({"channels": [{"channel": 7, "rx": "145"}]})")
        << QStringList{QString(), QStringLiteral("Old 8")};
    // The escaped pair and the four UTF-8 bytes in the expected text are the same single
    // character. The blank and the escaped quotes are kept as they are.
    QTest::newRow("renamed, any Unicode")
        << QByteArray(R"({"channels": [{"channel": 8, "name": "\u4e2d\u7ee7 \ud83d\udcfb \"A\""}]})")
        << QStringList{QStringLiteral("Old 7"), QStringLiteral("中继 ") +
                                                    QString::fromUtf8("\xF0\x9F\x93\xBB") +
                                                    QStringLiteral(" \"A\"")};
    // Keys inside a text are text: only members count.
    QTest::newRow("what looks like keys twice, inside a name")
        << QByteArray(R"({"channels": [{"channel": 8, "name": "{\"a\":1,\"a\":2}"}]})")
        << QStringList{QStringLiteral("Old 7"), QStringLiteral("{\"a\":1,\"a\":2}")};
    // Each of these characters is two UTF-16 units, so the name is 32 QChars long yet accepted:
    // the 16-character limit counts characters, while the 17-character row in readRefuses is
    // refused.
    QTest::newRow("sixteen characters beyond the BMP")
        << "{\"channels\": [{\"channel\": 8, \"name\": \"" + QByteArray("\xF0\x9F\x93\xBB").repeated(16) +
               "\"}]}"
        << QStringList{QStringLiteral("Old 7"), QString::fromUtf8("\xF0\x9F\x93\xBB").repeated(16)};
}

void TestJsonDocument::names()
{
    QFETCH(QByteArray, json);
    QFETCH(QStringList, names);
    RadioDocument doc = richDocument();
    // Names are set after richDocument(), so the rows can tell kept names apart from cleared ones.
    doc.channels.setText(7, ChannelColumn::Name, QStringLiteral("Old 7"));
    doc.channels.setText(8, ChannelColumn::Name, QStringLiteral("Old 8"));
    QCOMPARE(JsonDocument::read(json, doc).error, QString());
    QCOMPARE(
        (QStringList{doc.channels.text(7, ChannelColumn::Name), doc.channels.text(8, ChannelColumn::Name)}),
        names);

    // Written back: the key only where there is a name, after the radio's fields.
    const QList<QByteArray> lines = linesOf(JsonDocument::write(doc));
    for (int channel : {7, 8}) {
        // Channel 7's row is at index 10 (4 header lines + 6), so channel c is at 3 + c.
        const QByteArray &line = lines.at(3 + channel);
        const QString name = names.at(channel - 7);
        // The "name" key is present exactly when the name is non-empty, so the writer never puts
        // out an empty name.
        QCOMPARE(line.contains("\"name\""), !name.isEmpty());
        if (!name.isEmpty())
            QVERIFY2(line.indexOf("\"name\"") > line.indexOf("\"tx_end_signaling\""), line.constData());
    }
    // Reading onto the startup document must bring back the names along with every radio field.
    RadioDocument back = RadioDocument::startup();
    QCOMPARE(JsonDocument::read(JsonDocument::write(doc), back).error, QString());
    QVERIFY2(back == doc, qPrintable(difference(back, doc)));
}

void TestJsonDocument::readRefuses()
{
    QFETCH(QByteArray, json);
    QFETCH(QStringList, fragments);
    RadioDocument doc = richDocument();
    const QString error = JsonDocument::read(json, doc).error;
    // Each row must fail. An empty error would mean the JSON was accepted.
    QVERIFY(!error.isEmpty());
    for (const QString &fragment : fragments)
        QVERIFY2(error.contains(fragment), qPrintable(error));
    // Nothing may be applied when reading fails, even the valid parts that come before the fault.
    QVERIFY2(doc == richDocument(), qPrintable(difference(doc, richDocument())));
}

void TestJsonDocument::readWhatTheDecodersMake_data()
{
    // Texts that the .dat decoders put into a document (a radio or a hand-made file can hold
    // codes the list has no entry for) are texts the editor holds; their JSON reads back.
    QTest::addColumn<QString>("record"); // channel 1's record
    // The rows share this start of channel 1's record and differ after it, except the last row,
    // which gives its whole record.
    const QString head = QStringLiteral("57040010029D1910029D1910");
    QTest::newRow("tone 67.5") << head + QStringLiteral("06750675070000FF");
    QTest::newRow("tone AB.C") << head + QStringLiteral("0ABC0ABC070000FF");
    QTest::newRow("DCS D999N") << head + QStringLiteral("89998999070000FF");
    QTest::newRow("no tone 3000") << head + QStringLiteral("30003000070000FF");
    QTest::newRow("flags with high bits") << head + QStringLiteral("FFFFFFFFF09999FF");
    QTest::newRow("tone ab.c") << head + QStringLiteral("0abc0abc070000FF");
    QTest::newRow("frequency ffffffff") << QStringLiteral("57040010ffffffff029D1910FFFFFFFF070000FF");
}

void TestJsonDocument::readWhatTheDecodersMake()
{
    QFETCH(QString, record);
    RadioDocument decoded = RadioDocument::startup();
    // The record is hex text, so it is handed to the decoder as Latin-1 bytes.
    QCOMPARE(DatFile::apply(record.toLatin1(), decoded).error, QString());
    // This guards against a record that changes nothing, which would make the round trip below
    // compare the startup document with itself.
    QVERIFY(decoded != RadioDocument::startup());

    RadioDocument doc = RadioDocument::startup();
    // Whatever the decoder stored, the writer must put out and the reader must accept, so a
    // radio's file can always be saved as JSON and opened again.
    const QString error = JsonDocument::read(JsonDocument::write(decoded), doc).error;
    QVERIFY2(error.isEmpty(), qPrintable(error));
    QVERIFY2(doc == decoded, qPrintable(difference(doc, decoded)));
}

// This supplies main() with a QCoreApplication, so no GUI is needed to run the tests.
QTEST_GUILESS_MAIN(TestJsonDocument)
#include "tst_jsondocument.moc"
