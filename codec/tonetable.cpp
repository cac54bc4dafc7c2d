#include "codec/tonetable.h"

#include "codec/hextext.h"

#include <algorithm>
#include <vector>

namespace {

const QString kOffCode = QStringLiteral("FFFF");

constexpr int kCtcssTenths[ToneTable::kCtcssCount] = {
    670,  693,  719,  744,  770,  797,  825,  854,  885,  915,  948,  974,  1000,
    1035, 1072, 1109, 1148, 1188, 1230, 1273, 1318, 1365, 1413, 1462, 1514, 1567,
    1622, 1679, 1738, 1799, 1862, 1928, 2035, 2107, 2181, 2257, 2336, 2418, 2503};

// DCS codes as their three octal digits.
constexpr const char *kDcsCodes[ToneTable::kDcsCount] = {
    "023", "025", "026", "031", "032", "043", "047", "051", "054", "065", "071", "072", "073", "074",
    "114", "115", "116", "125", "131", "132", "134", "143", "152", "155", "156", "162", "165", "172",
    "174", "205", "223", "226", "243", "244", "245", "251", "261", "263", "265", "271", "306", "311",
    "315", "331", "343", "346", "351", "364", "365", "371", "411", "412", "413", "423", "431", "432",
    "445", "464", "465", "466", "503", "506", "516", "532", "546", "565", "606", "612", "624", "627",
    "631", "632", "654", "662", "664", "703", "712", "723", "731", "732", "734", "743", "754"};

QStringList buildEntries()
{
    QStringList list;
    list.reserve(ToneTable::kEntryCount);
    list << QStringLiteral("0FF");
    for (int tenths : kCtcssTenths)
        list << QStringLiteral("%1.%2HZ").arg(tenths / 10).arg(tenths % 10);
    for (const char *code : kDcsCodes)
        list << QStringLiteral("D%1N").arg(QLatin1String(code));
    for (const char *code : kDcsCodes)
        list << QStringLiteral("D%1I").arg(QLatin1String(code));
    return list;
}

// The length rule of the radio's code: which characters of the text make the four digits.
QString codeByLength(const QString &text)
{
    switch (text.size()) {
    case 5: // DCS: "D023N" / "D023I"
        return (text[4] == QLatin1Char('N') ? QStringLiteral("8") : QStringLiteral("C")) + text.mid(1, 3);
    case 6: // CTCSS below 100 Hz: "67.0HZ"
        return QStringLiteral("0") + text.mid(0, 2) + text[3];
    case 7: // CTCSS from 100 Hz: "100.0HZ"
        return text.mid(0, 3) + text[4];
    default:
        return {};
    }
}

// The list entries by the four digits the radio stores for them, ordered by value.
struct CodedEntry {
    quint16 code;
    int index;
};

const std::vector<CodedEntry> &entriesByCode()
{
    static const std::vector<CodedEntry> table = [] {
        std::vector<CodedEntry> all;
        const QStringList &list = ToneTable::entries();
        for (int i = 1; i < list.size(); ++i)
            all.push_back({static_cast<quint16>(HexText::leadingValue(codeByLength(list.at(i)))), i});
        std::sort(all.begin(), all.end(), [](CodedEntry a, CodedEntry b) { return a.code < b.code; });
        return all;
    }();
    return table;
}

} // namespace

namespace ToneTable {

int entryIndexOf(QStringView code)
{
    if (code.size() != 4 || !HexText::isUpperHex(code))
        return -1;
    const auto value = static_cast<quint16>(HexText::leadingValue(code));
    const std::vector<CodedEntry> &table = entriesByCode();
    const auto it = std::lower_bound(table.begin(), table.end(), value,
                                     [](CodedEntry e, quint16 v) { return e.code < v; });
    return it != table.end() && it->code == value ? it->index : -1;
}

} // namespace ToneTable

namespace {

QString joined(std::initializer_list<QStringView> pieces)
{
    QString text;
    text.reserve(8);
    for (QStringView piece : pieces)
        text.append(piece);
    return text;
}

} // namespace

namespace ToneTable {

const QStringList &entries()
{
    static const QStringList list = buildEntries();
    return list;
}

} // namespace ToneTable

bool isOffTone(const QString &text)
{
    return text.isEmpty() || text == QLatin1String("0FF") || text == QLatin1String("OFF");
}

bool hasToneCode(const QString &text)
{
    if (text.isEmpty() || text.size() == 3)
        return isOffTone(text);
    const QString code = codeByLength(text);
    return HexText::isUpperHex(code) && code != kOffCode && decodeTone(code, QString()) == text;
}

bool isDecodedToneText(const QString &text)
{
    // A file is read one character per byte, so nothing beyond Latin-1 ever comes out of it.
    for (QChar c : text) {
        if (c.unicode() > 0xFF)
            return false;
    }
    const QString code = codeByLength(text);
    return code.size() == 4 && code != kOffCode && decodeTone(code, QString()) == text;
}

QString encodeTone(const QString &text)
{
    if (text.isEmpty() || text.size() == 3 || !hasToneCode(text))
        return kOffCode;
    return codeByLength(text);
}

QString decodeTone(QStringView code, const QString &offText)
{
    if (code == kOffCode)
        return offText;
    if (code.isEmpty())
        return {};
    // Decoding a record mostly meets list entries; handing out the shared entry spares building
    // its text again.
    if (const int index = ToneTable::entryIndexOf(code); index >= 0)
        return ToneTable::entries().at(index);
    // Anything else is spelled out by the same rule, whatever its characters.
    const QChar top = code[0];
    if (top == QLatin1Char('0'))
        return joined({code.mid(1, 2), u".", code.mid(3, 1), u"HZ"});
    if (top == QLatin1Char('1') || top == QLatin1Char('2'))
        return joined({code.mid(0, 3), u".", code.mid(3, 1), u"HZ"});
    if (top == QLatin1Char('8'))
        return joined({u"D", code.mid(1, 3), u"N"});
    if (top == QLatin1Char('C'))
        return joined({u"D", code.mid(1, 3), u"I"});
    return {};
}
